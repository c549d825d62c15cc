/*
 * Tests of the card list's play rules and table upkeep: which card may go on the foundation,
 * including special cards, the key, the armed Cupid and the stock, what a play frees and turns
 * over, lock counters, wiggles after a missed play, fan ordering, centring, gold, random flips and
 * burns, and the stock draw with its delay.
 */
#include "cards/ShopItemID.h"
#include "cards/TCupidHUD.h"
#include "cards/THUDPowerup.h"
#include "platform/Keys.h"
#include "tests/cards/CardsFixture.h"

namespace {

class CardListTest : public CardsTest {};

// A special card on the tableau marked not normal; its value and position stay at their defaults.
std::shared_ptr<TCard> Special(int kind) {
    auto c = std::make_shared<TCard>();
    c->specialType = kind;
    c->normal = 0;
    c->tableau = 1;
    return c;
}

TEST_F(CardListTest, PlayRuleOneStepWithAceKingWrap) {
    struct Case {
        int v, f;
        bool valid;
    } cases[] = {
        {1, 13, true},  {13, 1, true},   {2, 1, true},   {12, 13, true},
        {7, 8, true},   {9, 8, true},    {8, 8, false},  {3, 1, false},
        {1, 12, false}, {13, 11, false}, {2, 13, false}, {12, 1, false},
    };
    auto top = SetFoundation(1);
    auto c = AddTableau(1, 300, 300);
    for (const auto& k : cases) {
        // The same two cards are reused, so each case only rewrites the foundation's and the
        // tableau card's values.
        top->value = k.f;
        c->value = k.v;
        EXPECT_EQ(List().ValidPlay(*c) != 0, k.valid) << k.v << " on " << k.f;
    }
    // Suits play no part.
    top->value = 4;
    top->suit = 0;
    for (int s = 0; s < 4; ++s) {
        c->value = 5;
        c->suit = s;
        EXPECT_TRUE(List().ValidPlay(*c));
    }
}

TEST_F(CardListTest, PlayRuleForSpecialCardsAndItsOrder) {
    auto top = SetFoundation(0, 1);  // a joker
    auto ordinary = AddTableau(9, 300, 300);
    auto lock = Special(TCard::SPECIAL_LOCK);
    auto key = Special(TCard::SPECIAL_KEY);
    auto event = Special(TCard::SPECIAL_EVENT);
    auto story = Special(TCard::SPECIAL_STORY);
    auto wild = TCard::CreateWildCard(3);
    wild->tableau = 1;
    for (auto& c : {lock, key, event, story, wild}) List().AddLast(c);

    // Anything ordinary plays on a joker; a lock only with the Wig.
    EXPECT_TRUE(List().ValidPlay(*ordinary));
    EXPECT_FALSE(List().ValidPlay(*lock));
    bool wig = false;
    // The lambda reads wig by reference, so turning wig on afterwards changes the answer without
    // installing a new callback.
    links.onShopItemBought = [&](int i) { return wig && i == SHOP_WIG; };
    wig = true;
    EXPECT_TRUE(List().ValidPlay(*lock));
    EXPECT_TRUE(List().ValidPlay(*key));
    EXPECT_TRUE(List().ValidPlay(*event));
    // Even on a joker a story card is never a valid play.
    EXPECT_FALSE(List().ValidPlay(*story));
    EXPECT_TRUE(List().ValidPlay(*wild));

    // With the key carried only a lock is valid, whatever else would play.
    PlayState.PointerIsKey = 1;
    EXPECT_FALSE(List().ValidPlay(*ordinary));
    EXPECT_FALSE(List().ValidPlay(*wild));
    EXPECT_TRUE(List().ValidPlay(*lock));
    PlayState.PointerIsKey = 0;

    // The armed Cupid takes any ordinary tableau card, even one that does not play.
    top->wildcard = 0;
    top->normal = 1;
    top->value = 2;
    // The powerups must exist before Cupid() is used.
    THUDPowerup::CreateAll();
    auto& cupid = *THUDPowerup::Cupid();
    cupid.isActive = 1;
    cupid.arrowsLeft = 1;
    EXPECT_TRUE(List().ValidPlay(*ordinary));
    EXPECT_FALSE(List().ValidPlay(*key));
    cupid.isActive = 0;
    EXPECT_FALSE(List().ValidPlay(*ordinary));

    // The top stock card is always valid.
    auto stock = std::make_shared<TCard>();
    stock->value = 9;
    List().AddLast(stock);
    stock->PlaceOnStock(0);
    EXPECT_TRUE(List().ValidPlay(*stock));
}

TEST_F(CardListTest, ClickWithTheKeyOnAnOrdinaryCardIsInvalid) {
    SetFoundation(5);
    auto c = AddTableau(6, 300, 300);
    c->inPlay = 1;
    // With the key carried the 6 is not valid on the 5, so the click leaves it on the tableau and
    // only wiggles it.
    PlayState.PointerIsKey = 1;
    Game->Mouse.x = 300;
    Game->Mouse.y = 300;
    Game->Mouse.h1 = 1;
    List().CheckMouse();
    EXPECT_EQ(c->tableau, 1);
    EXPECT_GT(c->wiggleCounter, 0);
    // Without the key the same click plays it.
    PlayState.PointerIsKey = 0;
    // The wiggle is cleared and the click is set again, so the second CheckMouse is judged afresh.
    c->ClearWiggle();
    Game->Mouse.h1 = 1;
    List().CheckMouse();
    EXPECT_EQ(c->foundation, 1);
}

TEST_F(CardListTest, PlayingACardFreesAndFlipsWhatItCovered) {
    SetFoundation(5);
    auto down = AddTableau(9, 270, 300, 0);
    auto up = AddTableau(2, 390, 300, 1);
    // The 6 lies over both the face-down 9 and the face-up 2; the 7 at x 800 lies under nothing it
    // touches.
    auto top = AddTableau(6, 330, 320, 1);
    auto far = AddTableau(7, 800, 300, 0);
    top->inPlay = 1;
    top->StartTableauToFoundationAnim(1, 1, 1, 1);
    // Freeing sorts what the played card covered: the face-down card goes to lastFlipped and
    // starts turning, the face-up one goes to lastMadeInPlay and joins play at once.
    List().UnblockCards(*top);
    ASSERT_EQ(List().lastFlipped.size(), 1u);
    EXPECT_EQ(List().lastFlipped[0], down);
    ASSERT_EQ(List().lastMadeInPlay.size(), 1u);
    EXPECT_EQ(List().lastMadeInPlay[0], up);
    EXPECT_EQ(up->inPlay, 1);
    EXPECT_EQ(far->flipCounter, 0);
    // The turn itself is animated, so the card is face up only once the animations have run.
    RunUntilIdle();
    EXPECT_EQ(down->faceUp, 1);
}

TEST_F(CardListTest, LockCountersCountDownAndBackUp) {
    auto locked = AddTableau(4, 300, 300, 0);
    locked->lockCounter = locked->originalLockCounter = 2;
    auto upLocked = AddTableau(4, 600, 300, 1);
    upLocked->lockCounter = upLocked->originalLockCounter = 1;
    List().ReduceLockCounters();
    EXPECT_EQ(locked->lockCounter, 1);
    EXPECT_EQ(upLocked->lockCounter, 0);
    EXPECT_EQ(upLocked->inPlay, 1);  // laid out face up: in play through RemoveLockCounter only
    // Both counters ticked down once, so the trigger counts two ticks.
    EXPECT_EQ(PlayState.regalTickTrigger, 2);
    List().ReduceLockCounters();
    EXPECT_EQ(locked->lockCounter, 0);
    EXPECT_GT(locked->flipCounter, 0);  // it turns itself up
    RunUntilIdle();
    EXPECT_EQ(locked->faceUp, 1);
    EXPECT_EQ(locked->inPlay, 1);
    // On the second pass the face-up card's counter drops from 0 to -1, but as the trigger shows,
    // a counter going below 0 does not tick.
    EXPECT_EQ(upLocked->lockCounter, -1);
    EXPECT_EQ(PlayState.regalTickTrigger, 3);  // the one below 0 no longer ticks

    // Each counter steps back up by one: 0 to 1 takes the card out of play again, and -1 to 0 for
    // the other.
    List().RestoreLockCounters();
    EXPECT_EQ(locked->lockCounter, 1);
    EXPECT_EQ(locked->inPlay, 0);
    RunUntilIdle();
    EXPECT_EQ(locked->faceUp, 0);  // laid out face down: turned back
    EXPECT_EQ(upLocked->lockCounter, 0);
}

TEST_F(CardListTest, MissedPlaysWiggleAfterAStockDraw) {
    SetFoundation(5);
    auto miss = AddTableau(6, 200, 300);
    auto other = AddTableau(9, 400, 300);
    auto locked = AddTableau(4, 600, 300);
    locked->lockCounter = 1;
    auto key = Special(TCard::SPECIAL_KEY);
    key->x = 800;
    key->y = 300;
    List().AddLast(key);
    for (auto& c : {miss, other, locked, key}) c->inPlay = 1;
    int tips = 0;
    links.onShowUndoTip = [&] { tips++; };
    links.onUndosLeft = [] { return 1; };
    Level().chapter = 2;
    // Only the 6 could have gone on the 5, and the key plays on anything, so those two wiggle; the
    // 9 cannot play and the locked 4 is passed over.
    List().WiggleMissedCards();
    EXPECT_GT(miss->wiggleCounter, 0);
    EXPECT_EQ(miss->wigglefast, 1);
    EXPECT_FLOAT_EQ(other->wiggleCounter, 0);
    EXPECT_FLOAT_EQ(locked->wiggleCounter, 0);
    EXPECT_GT(key->wiggleCounter, 0);
    // The undo tip comes on chapter 2 with an undo left; on chapter 3 the same wiggle does not
    // show it.
    EXPECT_EQ(tips, 1);
    Level().chapter = 3;
    List().WiggleMissedCards();
    EXPECT_EQ(tips, 1);
}

TEST_F(CardListTest, FanCardsGoLastInSlotOrder) {
    std::vector<std::shared_ptr<TCard>> fan;
    for (int slot : {3, 0, 2}) {
        auto w = TCard::CreateWildCard(slot + 1);
        w->fan = 1;
        w->fanSlot = slot;
        List().AddLast(w);
        fan.push_back(w);
    }
    auto t = AddTableau(5, 300, 300);
    // Fan cards move after every other card, in rising slot order, whatever order they were added
    // in.
    List().ZOrderFanCards();
    ASSERT_EQ(List().Count(), 4);
    EXPECT_EQ(List().cards[0], t);
    EXPECT_EQ(List().cards[1]->fanSlot, 0);
    EXPECT_EQ(List().cards[2]->fanSlot, 2);
    EXPECT_EQ(List().cards[3]->fanSlot, 3);
    EXPECT_EQ(List().GetCardAtWildcardSlot(2), fan[2]);
    // No fan card holds slot 1, so that lookup is empty.
    EXPECT_FALSE(List().GetCardAtWildcardSlot(1));
}

TEST_F(CardListTest, CentreMovesTheBoxOfCentres) {
    AddTableau(1, 100, 100);
    AddTableau(2, 301, 201);
    List().Centre();
    // Box 201 x 101: dx = 512 - 100 - 100 = 312, dy = 384 - 50 - 100 - 55 = 179.
    EXPECT_FLOAT_EQ(List().cards[0]->x, 412);
    EXPECT_FLOAT_EQ(List().cards[0]->y, 279);
    EXPECT_FLOAT_EQ(List().cards[1]->x, 613);
    EXPECT_FLOAT_EQ(List().cards[1]->y, 380);
}

TEST_F(CardListTest, GoldGoesOnCardsThatCoverNothing) {
    auto a = AddTableau(1, 300, 300);
    auto b = AddTableau(2, 320, 300);
    auto c = AddTableau(3, 800, 300);
    auto story = AddTableau(4, 100, 100);
    story->specialType = TCard::SPECIAL_STORY;
    // The 2 lies on the 1, so the 1 and the lone 3 each get 10 and the total is 20; a story card
    // gets none even though nothing lies on it.
    EXPECT_EQ(List().ApplyGoldToStacks(), 20);
    EXPECT_EQ(a->goldAward, 10);
    EXPECT_EQ(b->goldAward, 0);
    EXPECT_EQ(c->goldAward, 10);
    EXPECT_EQ(story->goldAward, 0);
}

TEST_F(CardListTest, RandomFlipsTurnTheirShareOfFaceDownCards) {
    struct Case {
        std::vector<int> items;
        int flipped;
    } cases[] = {{{}, 0},
                 {{SHOP_PORTRAIT1}, 2},
                 {{SHOP_PORTRAIT2}, 4},
                 {{SHOP_PORTRAIT1, SHOP_RIGHT_CANDELABRA}, 3},
                 {{SHOP_PORTRAIT2, SHOP_RIGHT_CANDELABRA}, 5},
                 {{SHOP_RIGHT_CANDELABRA}, 1}};
    for (const auto& k : cases) {
        List().Clear();
        // Ten face-down cards in a row, 95 apart, plus a locked one that never turns up.
        for (int i = 0; i < 10; ++i) AddTableau(i + 1, 60.0f + 95 * i, 300, 0);
        auto locked = AddTableau(1, 500, 600, 0);
        locked->lockCounter = 1;
        links.onShopItemBought = [&](int i) {
            return std::find(k.items.begin(), k.items.end(), i) != k.items.end();
        };
        List().FlipUpRandomCards();
        int n = 0;
        for (const auto& c : List().cards)
            if (c->flipCounter > 0) {
                n++;
                // A flipped card is also recorded as laid out face up.
                EXPECT_EQ(c->originalFaceUp, 1);
            }
        // The portraits turn 2 or 4 cards and the right candelabra adds one more, as the cases
        // show: 2 + 1 = 3 and 4 + 1 = 5.
        EXPECT_EQ(n, k.flipped);
        EXPECT_FLOAT_EQ(locked->flipCounter, 0);
    }
}

TEST_F(CardListTest, RandomPlayBurnsAnUnbowedCardAndFreesItsStack) {
    SetFoundation(5);
    auto under = AddTableau(3, 300, 300, 0);
    auto c = AddTableau(4, 310, 300, 1);
    c->inPlay = 1;
    int combos = 0;
    links.onIncreaseCombo = [&] { combos++; };
    // The burnt card leaves the list without reaching the foundation, which stays a 5, yet it
    // counts as a combo step and a drop-off.
    auto played = List().RemoveRandomCard(0, 1);
    ASSERT_EQ(played, c);
    EXPECT_EQ(List().GetCardIndex(c.get()), -1);
    EXPECT_GT(under->flipCounter, 0);
    EXPECT_EQ(combos, 1);
    EXPECT_EQ(PlayState.dropOffTrigger, 1);
    // A burn cannot be undone as a play, so the flip record from the card it freed is not kept.
    EXPECT_TRUE(List().lastFlipped.empty());  // the undo memory is cleared
    EXPECT_EQ(Level().topFoundationCard->value, 5);
}

TEST_F(CardListTest, StockDrawByClickOrSpaceWaitsForTheDelay) {
    SetFoundation(5);
    auto six = AddTableau(6, 300, 300);
    six->inPlay = 1;
    std::vector<std::shared_ptr<TCard>> stock;
    for (int v : {2, 3, 4}) {
        auto c = std::make_shared<TCard>();
        c->value = v;
        List().AddLast(c);
        c->PlaceOnStock(0);
        stock.push_back(c);
    }
    Level().topStockCard = List().GetTopStockCard();
    Level().topStockCard->inPlay = 1;
    int cleared = 0;
    links.onClearCombo = [&] { cleared++; };

    // The last card placed on the stock is its top card, so the click lands on the 4.
    Game->Mouse.x = static_cast<int>(stock[2]->x);
    Game->Mouse.y = static_cast<int>(stock[2]->y);
    Game->Mouse.h1 = 1;
    Level().Manage();
    EXPECT_EQ(stock[2]->foundation, 1);
    EXPECT_EQ(cleared, 1);
    // A stock draw ends the combo and wiggles the 6, which could have played on the 5, and blocks
    // tableau clicks while the drawn card moves.
    EXPECT_GT(six->wiggleCounter, 0);  // the 6 could have gone on the 5
    EXPECT_EQ(PlayState.BlockTableauInput, 1);
    EXPECT_EQ(Level().topStockCard, stock[1]);
    EXPECT_FLOAT_EQ(PlayState.StockPileDelay, Game->CalcAnimLength(200));

    // The space bar draws too, but not before the delay has run out.
    KeyHitCounts[platform::keys::SPACE] = 1;
    Level().Manage();
    EXPECT_EQ(stock[1]->stock, 1);
    while (PlayState.StockPileDelay > 0 || stock[2]->moving) Level().Manage();
    EXPECT_EQ(Level().topFoundationCard, stock[2]);
    EXPECT_EQ(PlayState.BlockTableauInput, 0);
    // Once the delay is over, space draws the next stock card and ends the combo a second time.
    KeyHitCounts[platform::keys::SPACE] = 1;
    Level().Manage();
    EXPECT_EQ(stock[1]->foundation, 1);
    EXPECT_EQ(cleared, 2);
}

}  // namespace
