/*
 * Drives the play screen through single hands to check dealing, the stock, combos and their
 * banking into multiplier stages. It also covers undo, the end of a hand, sound grouping, the Ctrl
 * cheat keys and the tooltips. Most tests deal the open layout for chapter 1, hand 2, build a run
 * with MakeRun and play it card by card. They then tick or settle the screen until its animations
 * end. Parameterised suites cover the banking counts, the Ctrl keys and the tooltip regions, each
 * naming its cases from its own fields.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cards/ShopItemID.h"
#include "framework/Keyboard.h"
#include "platform/Keys.h"
#include "tests/screens/PlayScreenFixture.h"

namespace {
// The chapter and hand that most tests below give to UseOpenLayout and StartHand.
constexpr int OPEN_CHAPTER = 1;
constexpr int OPEN_HAND = 2;
}  // namespace

TEST_F(PlayScreenTest, StartingAHandDealsItAndGivesThePlayerTheirUndos) {
    // Two of SHOP_GLOVES1 bought, which this test expects to give two undos.
    SaveData->shopPurchases[SHOP_GLOVES1] = 2;
    StartHand(3, 2);
    EXPECT_EQ(screen->Chapter(), 3);
    EXPECT_EQ(screen->Hand(), 2);
    EXPECT_GT(CurrentLevel->CountTableau(), 0);
    EXPECT_TRUE(CurrentLevel->topFoundationCard);
    EXPECT_EQ(Player->UndosLeft, 2);
    EXPECT_EQ(screen->UndoButton->Caption->Text, "2");
    // Chapter 3 picks bg3 as its background.
    EXPECT_EQ(screen->BackgroundFileName, "Backgrounds/bg3.jpg");
    // Cards that lie free are face up and in play once the intro is over.
    for (const auto& c : Tableau()) {
        if (c->IsUnblocked() && c->lockCounter == 0) {
            EXPECT_TRUE(c->faceUp && c->inPlay);
        }
    }
}

TEST_F(PlayScreenTest, TwoStockClicksWithin200MsDrawOneCard) {
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    int stock = CurrentLevel->CountStock();
    ClickStock();
    // Ten ticks are 50 ms, so this second click falls inside the 200 ms window and is ignored.
    for (int i = 0; i < 10; ++i) Tick();  // 50 ms: the first card still flies
    ClickStock();
    Settle();
    EXPECT_EQ(CurrentLevel->CountStock(), stock - 1);
    // After the delay the stock answers again.
    ClickStock();
    Settle();
    EXPECT_EQ(CurrentLevel->CountStock(), stock - 2);
}

TEST_F(PlayScreenTest, SpaceBarDrawsOrPressesEndCombo) {
    UseOpenLayout(OPEN_CHAPTER, OPEN_HAND);
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    int stock = CurrentLevel->CountStock();
    KeyHitCounts[platform::keys::SPACE] = 1;
    Tick();
    Settle();
    EXPECT_EQ(CurrentLevel->CountStock(), stock - 1) << "space draws";

    // After a six-card run End Combo covers the stock, so the same key now presses it and banks
    // one stage.
    MakeRun();
    PlayRun(6);
    ASSERT_TRUE(screen->EndComboActive());
    KeyHitCounts[platform::keys::SPACE] = 1;
    Tick();
    EXPECT_TRUE(screen->Banking()) << "space presses End Combo while it covers the stock";
    Settle();
    EXPECT_EQ(Player->MultiplierStage, 1);
}

// The stage expected after banking is one per card past five, so a run of 6 banks 1 and a run of
// 12 banks 7. A run of 5 offers no End Combo, and drawing banks none.
struct ComboCase {
    int run;
    bool endCombo;  // bank with End Combo, else draw (the button would bank instead)
    int stage;
};

class ComboBanking : public PlayScreenTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboBanking, AddsOneStagePerCardFromTheMinimum) {
    UseOpenLayout(OPEN_CHAPTER, OPEN_HAND);
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    MakeRun();
    const ComboCase& c = GetParam();
    PlayRun(c.run);
    EXPECT_EQ(Player->Combo, c.run);
    if (c.endCombo) {
        ASSERT_TRUE(screen->EndComboActive());
        ClickButton(screen->EndComboButton);
    } else {
        ASSERT_FALSE(screen->EndComboActive());
        ClickStock();
    }
    Settle();
    EXPECT_EQ(Player->MultiplierStage, c.stage);
    EXPECT_EQ(Player->Combo, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, ComboBanking,
                         ::testing::Values(ComboCase{5, false, 0}, ComboCase{6, true, 1},
                                           ComboCase{12, true, 7}),
                         [](const auto& info) {
                             return "Run" + std::to_string(info.param.run) +
                                    (info.param.endCombo ? "EndCombo" : "Draw");
                         });

TEST_F(PlayScreenTest, BankingStopsAtTheTopStageWithTheRemainingPearls) {
    UseOpenLayout(OPEN_CHAPTER, OPEN_HAND);
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    // Two stages short of 30, where banking stops in this test.
    Player->MultiplierStage = 28;
    MakeRun();
    // Ten cards are worth five stages, but only two fit: 28 + 2 = 30.
    PlayRun(10);  // five stages' worth
    ASSERT_TRUE(screen->EndComboActive());
    ClickButton(screen->EndComboButton);
    EXPECT_EQ(Player->IncreaseMultiplierValue, 5);
    int pearls = 0;
    for (int i = 0; i < 2000 && screen->Banking(); ++i) {
        Tick();
        // The highest stage shown above 28 counts the pearls that flew.
        pearls = std::max(pearls, screen->ShownStage() - 28);
    }
    EXPECT_EQ(pearls, 2);
    EXPECT_EQ(Player->MultiplierStage, 30);
    EXPECT_FLOAT_EQ(Player->MultiplierValues[static_cast<size_t>(Player->MultiplierStage)], 5.0f);
    EXPECT_EQ(Count("pearl"), 0) << "pearls flew";
}

TEST_F(PlayScreenTest, UndoOfTheCardThatMadeTheComboHidesThePanel) {
    UseOpenLayout(OPEN_CHAPTER, OPEN_HAND);
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    MakeRun();
    PlayRun(6);
    ASSERT_TRUE(screen->showComboPanel);
    // While the combo runs, the stock card is out of play; undo must restore it.
    ASSERT_FALSE(CurrentLevel->topStockCard->inPlay) << "the stock is out of play in a combo";
    ClickButton(screen->UndoButton);
    Settle();
    // Undoing the sixth card leaves a run of five, below the minimum, so the panel and End Combo
    // go.
    EXPECT_EQ(Player->Combo, 5);
    EXPECT_FALSE(screen->showComboPanel);
    EXPECT_FALSE(screen->EndComboActive());
    EXPECT_TRUE(CurrentLevel->topStockCard->inPlay);
    EXPECT_EQ(Player->UndosLeft, 0);
    // Five played cards stay off the tableau after the undo.
    EXPECT_EQ(CurrentLevel->CountTableau(), OPEN_CARDS - 5);
}

TEST_F(PlayScreenTest, UndoOfTheDrawAfterBankingGivesTheComboBack) {
    UseOpenLayout(OPEN_CHAPTER, OPEN_HAND);
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    MakeRun();
    PlayRun(7);
    ClickButton(screen->EndComboButton);
    Settle();
    // Seven cards bank 7 - 5 = 2 stages.
    ASSERT_EQ(Player->MultiplierStage, 2);
    ClickButton(screen->UndoButton);
    Settle();
    EXPECT_EQ(Player->Combo, 7);
    EXPECT_EQ(Player->MultiplierStage, 0) << "the banked stages come off again";
    EXPECT_TRUE(screen->EndComboActive());
}

TEST_F(PlayScreenTest, UndoTakesBackTheCoinOfTheCardItReturns) {
    UseOpenLayout(OPEN_CHAPTER, OPEN_HAND);
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    MakeRun();
    auto played = Tableau().front();
    ASSERT_EQ(played->goldAward, 10) << "a card that covers nothing carries a coin";
    int gold = Player->levelGoldCollected;
    Click(played);
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_EQ(Player->levelGoldCollected, gold + 10);
    // Gold is counted at once, but the shown total waits for the coin to land.
    EXPECT_EQ(screen->ShownGold(), gold) << "the coin is still on its way";
    Settle();
    for (int i = 0; i < 200; ++i) Tick();
    EXPECT_EQ(screen->ShownGold(), gold + 10) << "the coin has landed";
    ASSERT_TRUE(PlayState.undoEnabled);
    ClickButton(screen->UndoButton);
    Settle();
    EXPECT_EQ(Player->levelGoldCollected, gold);
    EXPECT_TRUE(played->tableau && played->inPlay);
    // The foundation goes back to one below the returned card, with an ace giving back a king:
    // value 1 gives 13, value 7 gives 6.
    EXPECT_EQ(CurrentLevel->topFoundationCard->value, played->value == 1 ? 13 : played->value - 1);
    EXPECT_FALSE(PlayState.undoEnabled) << "one undo per hand";
}

TEST_F(PlayScreenTest, WithTheStockEmptyTheHandGoesOnUntilEndHand) {
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    // Draws until no stock card is left, settling after each draw.
    while (CurrentLevel->topStockCard) {
        ClickStock();
        Settle();
    }
    ASSERT_GT(CurrentLevel->CountTableau(), 0);
    // 400 ticks with cards still on the tableau and no stock: the hand waits for End Hand.
    for (int i = 0; i < 400; ++i) Tick();
    EXPECT_FALSE(screen->OutroRunning());
    EXPECT_TRUE(screen->EndHandButton->Active);
    ClickButton(screen->EndHandButton);
    EXPECT_TRUE(screen->OutroRunning());
    // Up to 3000 ticks for the outro to finish and the hand to be counted.
    for (int i = 0; i < 3000 && handsFinished == 0; ++i) Tick();
    EXPECT_EQ(handsFinished, 1);
}

TEST_F(PlayScreenTest, ClearingTheTableauEndsTheHandAndLeavesNoUndo) {
    UseOpenLayout(OPEN_CHAPTER, OPEN_HAND);
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    MakeRun();
    PlayRun(OPEN_CARDS - 1);
    ASSERT_FALSE(screen->OutroRunning());
    auto last = Tableau().front();
    Click(last);
    Settle(200);
    EXPECT_TRUE(screen->OutroRunning());
    ClickButton(screen->UndoButton);
    Tick();
    EXPECT_EQ(Player->UndosLeft, 1) << "the hand is over: undo does nothing";
    for (int i = 0; i < 3000 && handsFinished == 0; ++i) Tick();
    EXPECT_EQ(handsFinished, 1);
    // A run of all OPEN_CARDS cards banks OPEN_CARDS - 5 stages.
    EXPECT_EQ(Player->MultiplierStage, OPEN_CARDS - 5)
        << "the running combo was banked by the outro";
}

TEST_F(PlayScreenTest, AKeyWastedInAHandWithoutLocksKeepsUndoDisabled) {
    UseOpenLayout(OPEN_CHAPTER, OPEN_HAND);
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    MakeRun();
    PlayRun(1);
    ASSERT_TRUE(PlayState.undoEnabled);
    auto key = Tableau().back();
    // The last tableau card becomes a key; with no locks in the hand, playing it wastes it.
    key->specialType = TCard::SPECIAL_KEY;
    key->normal = 0;
    Click(key);
    Settle();
    EXPECT_FALSE(key->tableau);
    EXPECT_FALSE(PlayState.PointerIsKey) << "wasted: the pointer stays";
    EXPECT_FALSE(PlayState.undoEnabled);
    EXPECT_EQ(Count("keywasted"), 1);
    ClickButton(screen->UndoButton);
    Settle();
    EXPECT_EQ(Player->UndosLeft, 1);
}

TEST_F(PlayScreenTest, ManyFlipsInOneStepSoundOnce) {
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    // Every tableau card starts flipping in the same tick.
    for (const auto& c : Tableau()) c->StartFlipAnim(0);
    Tick();
    EXPECT_EQ(Count("flip"), 1);
}

struct CtrlKeyCase {
    const char* name;
    int key;
    bool ctrl;
    const char* line;  // printed by the key, or "" when it does nothing
    bool dealtAgain, ended;
    int jumpUsed;
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CtrlKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class CtrlKeys : public PlayScreenTest, public ::testing::WithParamInterface<CtrlKeyCase> {};

TEST_P(CtrlKeys, RestartAndJumpToTheEnd) {
    const CtrlKeyCase& c = GetParam();
    UseOpenLayout(OPEN_CHAPTER, OPEN_HAND);
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    MakeRun();
    PlayRun(2);
    ASSERT_EQ(CurrentLevel->CountTableau(), OPEN_CARDS - 2);
    ASSERT_GT(SaveData->chapterGold, 0);
    int gold = SaveData->chapterGold;

    // Left Control is held only for the Ctrl cases and released after the key is handled.
    KeyDownStates[platform::keys::LCONTROL] = c.ctrl ? 1 : 0;
    KeyHitCounts[c.key] = 1;
    // The output of SpecificKeys is captured so the printed line can be matched.
    testing::internal::CaptureStdout();
    screen->SpecificKeys();
    std::string out = testing::internal::GetCapturedStdout();
    KeyDownStates[platform::keys::LCONTROL] = 0;

    // An empty line means the key must print nothing.
    if (*c.line) {
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
    } else {
        EXPECT_EQ(out, "");
    }
    EXPECT_EQ(CurrentLevel->CountTableau(), c.dealtAgain ? OPEN_CARDS : OPEN_CARDS - 2);
    EXPECT_EQ(screen->IntroRunning(), c.dealtAgain);
    // Dealing again clears the hand's chapter gold to 0; otherwise the gold is untouched.
    EXPECT_EQ(SaveData->chapterGold, c.dealtAgain ? 0 : gold) << "the hand's gold goes with it";
    EXPECT_EQ(screen->OutroRunning(), c.ended);
    EXPECT_EQ(screen->JumpToLevelEndUsed, c.jumpUsed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CtrlKeys,
    ::testing::Values(CtrlKeyCase{"CtrlRDealsAgain", 'R', true, "Hand restarted", true, false, 0},
                      CtrlKeyCase{"CtrlJEndsAsCleared", 'J', true, "Hand ended: 1-2 cards left 0 ",
                                  false, true, 1},
                      CtrlKeyCase{"CtrlKEndsWithTheCardsLeft", 'K', true,
                                  "Hand ended: 1-2 cards left 12 ", false, true, 0},
                      CtrlKeyCase{"RAloneDoesNothing", 'R', false, "", false, false, 0},
                      CtrlKeyCase{"JAloneDoesNothing", 'J', false, "", false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct TipCase {
    int x, y;
    int shopItem, shopItem2;  // bought first, or -1
    const char* key;
};

class ToolTips : public PlayScreenTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(ToolTips, ShowTheKeyOfTheRegionUnderThePointer) {
    SaveData->showTips = 1;
    const TipCase& c = GetParam();
    for (int item : {c.shopItem, c.shopItem2})
        if (item >= 0) SaveData->shopPurchases[static_cast<size_t>(item)] = 2;
    StartHand(OPEN_CHAPTER, OPEN_HAND);
    screen->question.Drop("message");
    Game->Mouse.MoveTo(c.x, c.y);
    // One tick after the pointer moves, the tooltip must show that region's key.
    Tick();
    ASSERT_TRUE(screen->toolTip);
    EXPECT_EQ(screen->toolTip->Text, c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, ToolTips,
    ::testing::Values(TipCase{50, 700, -1, -1, "Tooltip Keep Playing"},
                      TipCase{50, 700, SHOP_CUPID, -1, "Tooltip Cupid 1"},
                      TipCase{50, 700, SHOP_CUPID, SHOP_CUPID_GOLD, "Tooltip Cupid 2"},
                      TipCase{150, 700, SHOP_HARPIST, -1, "Tooltip Shuffle"},
                      TipCase{260, 700, SHOP_PHOENIX, -1, "Tooltip Phoenix 1"},
                      TipCase{260, 700, SHOP_PHOENIX, SHOP_PHOENIX_GOLD, "Tooltip Phoenix 2"},
                      TipCase{340, 660, -1, -1, "Tooltip Keep Playing"},
                      TipCase{340, 660, SHOP_BALLROOM_DRESS, -1, "Tooltip Stock Cards Left"},
                      TipCase{660, 660, -1, -1, "Tooltip Undo Button"},
                      TipCase{180, 40, -1, -1, "Tooltip Gold Multiplier"}),
    [](const auto& info) {
        // Keys repeat across cases, so the index keeps each name unique once the spaces are
        // dropped.
        std::string name = info.param.key;
        std::erase(name, ' ');
        return name + "_" + std::to_string(info.index);
    });
