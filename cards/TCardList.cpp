/*
 * Keeps the hand's cards in one ordered vector of shared pointers; a later entry lies above an
 * earlier one, so the top stock, foundation or tableau card is found by searching from the end.
 * Each step Manage lets every card animate itself, and CheckMouse turns a click or the space key
 * into a play, after which UnblockCards frees or turns up the tableau cards the played card was
 * covering. ValidPlay and OneStep decide what may be played from the level's top foundation and
 * stock cards, the PlayState flags and the armed powerup. The other members apply shop bonuses at
 * hand start, keep the undo record and make bulk changes to position, offset, visibility and
 * images.
 */
#include "cards/TCardList.h"

#include <algorithm>

#include "cards/ShopItemID.h"
#include "cards/TCardLinks.h"
#include "cards/THUDPowerup.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"
#include "framework/Diagnostics.h"
#include "framework/Globals.h"
#include "framework/Keyboard.h"
#include "framework/TGame.h"
#include "framework/TRandom.h"
#include "platform/Keys.h"

namespace {
// Milliseconds between two stock draws; Game->CalcAnimLength turns this into ticks before it is
// stored in PlayState.StockPileDelay.
constexpr int STOCK_DELAY_MS = 200;

// A normal card with no special kind, the only kind that follows the one-step rule.
bool Ordinary(const TCard& c) {
    return c.normal && c.specialType == 0;
}
}  // namespace

TCardList::~TCardList() {
    Clear();
}

// --- The ordered container --------------------------------------------------------------

void TCardList::AddLast(CardPtr card) {
    cards.push_back(std::move(card));
}

void TCardList::AddFirst(CardPtr card) {
    cards.insert(cards.begin(), std::move(card));
}

// Removes only the first entry with that pointer; a card that is not in the list is ignored.
void TCardList::Remove(const TCard* card) {
    auto it = std::find_if(cards.begin(), cards.end(),
                           [card](const CardPtr& c) { return c.get() == card; });
    if (it != cards.end()) cards.erase(it);
}

TCardList::CardPtr TCardList::ValueAtIndex(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return cards[static_cast<size_t>(index)];
}

// When `at` is not in the list, find_if returns end() and the card is appended.
void TCardList::InsertBefore(const TCard* at, CardPtr card) {
    auto it =
        std::find_if(cards.begin(), cards.end(), [at](const CardPtr& c) { return c.get() == at; });
    cards.insert(it, std::move(card));
}

// An out-of-range index appends the card. Otherwise the card goes just after the index, so index 2
// in a list of 5 puts it at position 3.
void TCardList::InsertAfterIndex(int index, CardPtr card) {
    if (index < 0 || index >= Count()) {
        cards.push_back(std::move(card));
        return;
    }
    cards.insert(cards.begin() + index + 1, std::move(card));
}

TCardList::CardPtr TCardList::Find(const TCard* card) const {
    for (const auto& c : cards)
        if (c.get() == card) return c;
    return nullptr;
}

int TCardList::GetCardIndex(const TCard* card) const {
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].get() == card) return static_cast<int>(i);
    return -1;
}

// --- Queries ----------------------------------------------------------------------------

void TCardList::CalcListPositions() {
    // The blocking tests read listPosition, and inserts or removals shift indices, so callers
    // refresh this before they ask IsUnblocked or IsBottomOfStack.
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->listPosition = static_cast<int>(i);
}

TCardList::CardPtr TCardList::GetCardAtWildcardSlot(int slot) const {
    for (const auto& c : cards)
        if (c->fan && c->fanSlot == slot) return c;
    return nullptr;
}

TCardList::CardPtr TCardList::GetFirstTableauCard() const {
    for (const auto& c : cards)
        if (c->tableau) return c;
    return nullptr;
}

TCardList::CardPtr TCardList::GetLastTableauCard() const {
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if ((*it)->tableau) return *it;
    return nullptr;
}

TCardList::CardPtr TCardList::GetTopFoundationCard() const {
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if ((*it)->foundation) return *it;
    return nullptr;
}

TCardList::CardPtr TCardList::GetTopStockCard() const {
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if ((*it)->stock) return *it;
    return nullptr;
}

// True when the values differ by one, with king and ace joined: (5,6), (6,5), (13,1) and (1,13)
// pass, and (7,7) fails.
bool TCardList::OneStep(int v, int f) {
    return v == f + 1 || f == v + 1 || (v == 1 && f == 13) || (v == 13 && f == 1);
}

// Each test returns at once, so an earlier rule wins. With the key pointer, only a lock is
// playable. A lock on a joker is playable once the wig is bought. With Cupid armed, only a plain
// tableau card is playable.
int TCardList::ValidPlay(const TCard& card) const {
    const TLevel* level = CurrentLevel.get();
    const TCard* top = level ? level->topFoundationCard.get() : nullptr;
    bool lock = card.specialType == TCard::SPECIAL_LOCK;
    if (PlayState.PointerIsKey) return lock ? 1 : 0;
    if (lock && top && top->IsJoker() && CardLinks.Progress->IsPurchased(SHOP_WIG)) return 1;
    if (THUDPowerup::CupidArmed()) return card.tableau && card.specialType == 0 ? 1 : 0;
    // The top stock card, any wildcard, and key and event cards are always playable. Other
    // specials and non-normal cards never are. A plain card needs a foundation top: a joker
    // accepts anything, otherwise one step is needed, so a 1 on a 13 passes.
    if (level && level->topStockCard.get() == &card) return 1;
    if (card.wildcard) return 1;
    if (card.specialType == TCard::SPECIAL_KEY || card.specialType == TCard::SPECIAL_EVENT)
        return 1;
    if (card.specialType != 0 || !card.normal) return 0;
    if (!top) return 0;
    if (top->IsJoker()) return 1;
    return OneStep(card.value, top->value) ? 1 : 0;
}

// --- Per step ---------------------------------------------------------------------------

void TCardList::Manage() {
    // A card may leave the list while it is managed (a refused fan card, a removed special).
    auto snapshot = cards;
    // The copy also holds a shared pointer to each card, so a card removed from the list is not
    // destroyed while its own Manage is still running.
    for (const auto& c : snapshot) c->Manage();
}

void TCardList::CheckMouse() {
    if (!Game) return;
    auto& mouse = Game->Mouse;
    float mx = static_cast<float>(mouse.x), my = static_cast<float>(mouse.y);
    bool click = mouse.GetLeftClick();
    bool cupid = THUDPowerup::CupidArmed();

    CardPtr under;
    // Every card loses its hover flag. Because the loop runs to the end, `under` ends up as the
    // last in-play card under the pointer, which is the topmost one.
    for (const auto& c : cards) {
        c->mouseOverCard = 0;
        if (c->MouseOver(mx, my, 1)) under = c;
    }
    // A click acts only when UpdateMouseOver accepts the card; otherwise the same click is turned
    // into InvalidClick below.
    if (under && under->UpdateMouseOver(mx, my)) {
        if (click) {
            if (cupid) {
                THUDPowerup::ActivateCupid(under);
            } else if (under->stock) {
                // A draw needs the stock unblocked, the previous delay run out and a current
                // level; the delay then restarts at 200 ms worth of ticks.
                if (!PlayState.BlockStockInput && PlayState.StockPileDelay <= 0 && CurrentLevel) {
                    CurrentLevel->DrawCardFromStock(0);
                    PlayState.StockPileDelay = Game->CalcAnimLength(STOCK_DELAY_MS);
                }
            } else if (under->wildcard && under->tableau) {
                // Cards beneath are freed only when the flight starts; a full fan returns 0 and
                // nothing changes.
                if (!PlayState.BlockTableauInput && under->StartTableauToFanAnim())
                    UnblockCards(*under);
            } else if (under->wildcard && under->fan) {
                // A fan wildcard leaves for the foundation only while the level's CountMoving(0)
                // reports 0.
                if (CurrentLevel && CurrentLevel->CountMoving(0) == 0)
                    under->StartFanToFoundationAnim();
            } else if (!PlayState.BlockTableauInput && ValidPlay(*under)) {
                // Only a key pickup can report 0 (an invalid click), and then no cards are freed.
                int played = 1;
                switch (under->specialType) {
                    case TCard::SPECIAL_KEY:
                        played = under->StartPickupKey();
                        break;
                    case TCard::SPECIAL_LOCK:
                        under->StartUnlockLock();
                        break;
                    case TCard::SPECIAL_EVENT:
                        under->StartPickupEventCard();
                        break;
                    default:
                        // Arguments in declaration order: count the play, set the foundation top,
                        // remove a bow, fade the tips.
                        under->StartTableauToFoundationAnim(1, 1, 1, 1);
                        break;
                }
                if (played) UnblockCards(*under);
            }
        }
    } else if (under) {
        if (click) under->InvalidClick();
    } else if (click) {
        // A click on no in-play card searches all cards, and again the last hit is the top one. A
        // locked or foundation card gets invalid-click feedback. Otherwise an armed Cupid drops
        // its arrow, unless the pointer is over a powerup button.
        CardPtr any;
        for (const auto& c : cards)
            if (c->MouseOver(mx, my, 0)) any = c;
        if (any && (any->lockCounter > 0 || any->foundation)) {
            any->InvalidClick();
        } else if (cupid && !THUDPowerup::OverAnyButton(mouse.x, mouse.y)) {
            THUDPowerup::DropCupidArrow();
        }
    }

    // Space draws from the stock when its top card is in play and the delay has run out; otherwise
    // it presses end combo when that button is active. A stock block, an armed Cupid or a working
    // powerup stops both.
    if (KeyHit(platform::keys::SPACE) && !PlayState.BlockStockInput && !cupid &&
        PlayState.HUDPowerupBlockInput == 0 && CurrentLevel && CurrentLevel->topStockCard) {
        if (CurrentLevel->topStockCard->inPlay && PlayState.StockPileDelay <= 0) {
            CurrentLevel->DrawCardFromStock(0);
            PlayState.StockPileDelay = Game->CalcAnimLength(STOCK_DELAY_MS);
        } else if (CardLinks.Screen->EndComboButtonActive()) {
            CardLinks.Screen->ClickEndCombo();
        }
    }
}

// Starts a fresh record of this play's changes. Every other tableau card that overlaps the played
// card and is now unblocked is handled one of three ways: a story item is revealed, a face-up card
// goes into play and is listed in lastMadeInPlay, or a face-down card that is not already flipping
// starts a flip that ends in play and is listed in lastFlipped.
void TCardList::UnblockCards(const TCard& played) {
    CalcListPositions();
    lastFlipped.clear();
    lastMadeInPlay.clear();
    // `played` is const, so the list's own pointer is used to mark it; it is null when the card is
    // no longer listed, and then no mark is set.
    TCard* playedCard = Find(&played).get();
    auto snapshot = cards;
    for (const auto& c : snapshot) {
        if (!c->tableau || c.get() == &played) continue;
        if (!c->Overlaps(played) || !c->IsUnblocked()) continue;
        // A story item is found as soon as it is uncovered, whichever way up it was laid.
        if (c->specialType == TCard::SPECIAL_STORY) {
            if (playedCard) playedCard->thisCardRevealedStoryItem = 1;
            c->StartStoryItemRevealed();
            continue;
        }
        if (c->faceUp) {
            if (!c->inPlay) {
                c->inPlay = 1;
                lastMadeInPlay.push_back(c);
            }
        } else if (c->flipCounter <= 0) {
            c->StartFlipAnim(1);
            lastFlipped.push_back(c);
        }
    }
    CalcListPositions();
}

// Every card that was dealt with a lock counter counts down by one, even past zero. Going from 2
// to 1 ticks and shows a Tick effect. Going from 1 to 0 removes the counter and ticks with no
// effect. Going from 0 to -1 does nothing more.
void TCardList::ReduceLockCounters() {
    auto snapshot = cards;
    for (const auto& c : snapshot) {
        if (c->originalLockCounter < 1) continue;
        int before = c->lockCounter;
        c->lockCounter = before - 1;
        if (before == 1) c->RemoveLockCounter();
        if (c->lockCounter >= 0) {
            PlayState.regalTickTrigger++;
            if (c->lockCounter > 0) CardLinks.Screen->StartEffect(TCardEffect::Tick, *c);
        }
    }
}

// Reverses one countdown: every counter goes up by one. A tableau card at 0, freed by the last
// play, leaves play. If it was dealt face down but has turned or is turning, its flip is cancelled
// and it flips back.
void TCardList::RestoreLockCounters() {
    for (const auto& c : cards) {
        if (c->originalLockCounter < 1) continue;
        if (c->lockCounter == 0 && c->tableau) {
            c->inPlay = 0;
            if (!c->originalFaceUp && (c->faceUp || c->flipCounter > 0)) {
                c->flipCounter = 0;
                c->inPlayAfterFlip = 0;
                c->StartFlipBackAnim();
            }
        }
        c->lockCounter++;
    }
}

// Fast-wiggles in-play, unlocked tableau cards that could have been played. Wildcards, keys and
// events always wiggle. Ordinary cards one step from the top, or any ordinary card on a joker,
// wiggle and count as missed. A miss in chapter 1 or 2 with undos left shows the undo tip.
void TCardList::WiggleMissedCards() {
    const TCard* top = CurrentLevel ? CurrentLevel->topFoundationCard.get() : nullptr;
    int missed = 0;
    for (const auto& c : cards) {
        if (!c->inPlay || !c->tableau || c->lockCounter > 0) continue;
        if (c->wildcard || c->specialType == TCard::SPECIAL_KEY ||
            c->specialType == TCard::SPECIAL_EVENT) {
            c->Wiggle(1);
        } else if (Ordinary(*c) && top && (top->IsJoker() || OneStep(c->value, top->value))) {
            c->Wiggle(1);
            missed++;
        }
    }
    int chapter = CurrentLevel ? CurrentLevel->chapter : 0;
    if (missed > 0 && (chapter == 1 || chapter == 2) && CardLinks.Player->UndosRemaining() > 0)
        CardLinks.Tips->ShowUndoTip();
}

void TCardList::RevealCards() {
    if (!Game || !CurrentLevel) return;
    float mx = static_cast<float>(Game->Mouse.x), my = static_cast<float>(Game->Mouse.y);
    // The chandelier brightens a face-down, still top stock card while the pointer is on it and
    // the stock is open; otherwise the reveal fades. The mirror does the same for face-down
    // tableau wildcards, keys and events.
    if (CardLinks.Progress->IsPurchased(SHOP_CHANDELIER)) {
        if (auto top = CurrentLevel->topStockCard) {
            if (!top->faceUp && !top->moving && !PlayState.BlockStockInput &&
                top->MouseOver(mx, my, 0))
                top->BoostReveal();
            else
                top->FadeReveal();
        }
    }
    if (CardLinks.Progress->IsPurchased(SHOP_MIRROR)) {
        for (const auto& c : cards) {
            if (!c->tableau || c->faceUp) continue;
            if (!c->wildcard && c->specialType != TCard::SPECIAL_EVENT &&
                c->specialType != TCard::SPECIAL_KEY)
                continue;
            if (!PlayState.BlockTableauInput && c->MouseOver(mx, my, 0))
                c->BoostReveal();
            else
                c->FadeReveal();
        }
    }
}

void TCardList::RevealOff() {
    for (const auto& c : cards) c->ClearReveal();
}

// --- Shop bonuses at hand start ---------------------------------------------------------

void TCardList::FlipUpRandomCards() {
    // Hundredths, so 35% of 10 cards is exactly 3.5 and rounds up.
    int percent = 0;
    // Portrait 2 gives 35 and replaces portrait 1's 15; the right candelabra adds 10, so at most
    // 45.
    if (CardLinks.Progress->IsPurchased(SHOP_PORTRAIT2))
        percent = 35;
    else if (CardLinks.Progress->IsPurchased(SHOP_PORTRAIT1))
        percent = 15;
    if (CardLinks.Progress->IsPurchased(SHOP_RIGHT_CANDELABRA)) percent += 10;
    if (percent <= 0) return;
    std::vector<CardPtr> candidates;
    for (const auto& c : cards) {
        if (!c->tableau || c->faceUp || c->lockCounter > 0) continue;
        if (Ordinary(*c) || c->wildcard || c->specialType == TCard::SPECIAL_EVENT ||
            c->specialType == TCard::SPECIAL_KEY)
            candidates.push_back(c);
    }
    // Rounds to the nearest card: 15% of 9 candidates gives (135+50)/100 = 1, and 45% of 7 gives
    // (315+50)/100 = 3.
    int count = (percent * static_cast<int>(candidates.size()) + 50) / 100;
    Say("flipped " + std::to_string(count) + " cards");
    // Picks without repeats. Each card flips without going into play and is marked as dealt face
    // up, which RestoreLockCounters reads before flipping a card back.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        int index = RulesRandom.Rand(0, static_cast<int>(candidates.size()) - 1);
        auto c = candidates[static_cast<size_t>(index)];
        candidates.erase(candidates.begin() + index);
        c->StartFlipAnim(0);
        c->originalFaceUp = 1;
    }
}

// Chooses an in-play, unlocked, ordinary tableau card whose bow equals `bowed`, or returns null. A
// bowed pick first passes a coin toss of about one half, and a second toss when only one bowed
// card is left. Up to three draws try for a value below 11, so a court card is kept only when all
// three land on court cards.
TCardList::CardPtr TCardList::RemoveRandomCard(int bowed, int playIt) {
    if (bowed && RulesRandom.Rand(0, 10000) < 5000) return nullptr;
    std::vector<CardPtr> candidates;
    for (const auto& c : cards)
        if (c->inPlay && c->tableau && Ordinary(*c) && c->lockCounter <= 0 && c->bow == bowed)
            candidates.push_back(c);
    if (candidates.empty()) return nullptr;
    if (bowed && candidates.size() == 1 && RulesRandom.Rand(0, 10000) < 5000) return nullptr;
    CardPtr card;
    for (int attempt = 0; attempt < 3; ++attempt) {
        card = candidates[static_cast<size_t>(
            RulesRandom.Rand(0, static_cast<int>(candidates.size()) - 1))];
        if (card->value < 11) break;
    }
    // The foundation flight is started and then cut off, so the card burns where it lies. The
    // cards beneath are freed, the card leaves the list, and the undo record that UnblockCards
    // just filled is cleared. The returned pointer keeps the card alive.
    if (playIt) {
        card->StartTableauToFoundationAnim(1, 0, 1, 0);
        PlayState.BlockStockInput = 0;
        card->tableauToFoundationCounter = 0;
        card->StopMoving();
        CardLinks.Screen->StartEffect(TCardEffect::Burn, *card);
        UnblockCards(*card);
        Remove(card.get());
        ClearUndoVariables();
        if (!bowed) PlayState.dropOffTrigger++;
    }
    return card;
}

void TCardList::RemoveRandomCards() {
    // The window removes an unbowed card and the conservatory a bowed one, each only when a card
    // is chosen.
    if (CardLinks.Progress->IsPurchased(SHOP_WINDOW)) RemoveRandomCard(0, 1);
    if (CardLinks.Progress->IsPurchased(SHOP_CONSERVATORY)) RemoveRandomCard(1, 1);
}

// --- Bulk operations --------------------------------------------------------------------

int TCardList::ApplyGoldToStacks() {
    // Every tableau card except a story item that is the bottom of its stack gets 10 gold; the sum
    // is returned, so 4 stacks give 40.
    CalcListPositions();
    int total = 0;
    for (const auto& c : cards) {
        if (!c->tableau || c->specialType == TCard::SPECIAL_STORY) continue;
        if (c->IsBottomOfStack()) {
            c->goldAward = 10;
            total += 10;
        }
    }
    return total;
}

// Shifts the box around all card positions to the middle of the virtual screen, 55 px higher. For
// example, minX 100 and maxX 500 on a width of 1024 give mx = 512-200-100 = 212. The original
// positions ox/oy move as well.
void TCardList::Centre() {
    if (cards.empty()) return;
    int minX = 9999, minY = 9999, maxX = 0, maxY = 0;
    for (const auto& c : cards) {
        int cx = static_cast<int>(c->x), cy = static_cast<int>(c->y);
        minX = std::min(minX, cx);
        minY = std::min(minY, cy);
        maxX = std::max(maxX, cx);
        maxY = std::max(maxY, cy);
    }
    int mx = VirtualWidth / 2 - (maxX - minX) / 2 - minX;
    int my = VirtualHeight / 2 - (maxY - minY) / 2 - minY - 55;
    for (const auto& c : cards) {
        c->x += static_cast<float>(mx);
        c->y += static_cast<float>(my);
        c->ox += static_cast<float>(mx);
        c->oy += static_cast<float>(my);
    }
}

void TCardList::Clear() {
    // Each card is killed before the list drops its pointers.
    for (const auto& c : cards) c->Kill();
    ClearUndoVariables();
    cards.clear();
}

void TCardList::ClearMultiSelect() {
    for (const auto& c : cards) c->multiSelect = 0;
}

void TCardList::ClearUndoVariables() {
    lastFlipped.clear();
    lastMadeInPlay.clear();
    lastBowCard = nullptr;
    lastMoveWasStockWildcardToFan = 0;
    lastFanWildcard = nullptr;
    lastMoveBlocksUndo = 0;
}

void TCardList::ClearWiggle() {
    for (const auto& c : cards) c->ClearWiggle();
}

// Only face-up cards go into play; face-down unblocked cards stay as they are.
void TCardList::EnableAllTopCards() {
    CalcListPositions();
    for (const auto& c : cards)
        if (c->tableau && c->faceUp && c->IsUnblocked()) c->inPlay = 1;
}

// Every unblocked tableau card turns face up in play and counts as dealt face up.
void TCardList::UnblockAllTopCards() {
    CalcListPositions();
    for (const auto& c : cards) {
        if (!c->tableau || !c->IsUnblocked()) continue;
        c->SetFaceUp(1);
        c->originalFaceUp = 1;
    }
}

// Only the first story card fades in, from a counter of 1.3.
void TCardList::FadeInStoryItem() {
    for (const auto& c : cards)
        if (c->specialType == TCard::SPECIAL_STORY) {
            c->visible = 1;
            c->fadeInCounter = 1.3f;
            return;
        }
}

void TCardList::FadeInBows() {
    for (const auto& c : cards)
        if (c->bow) c->fadeInCounter = 1;
}

// Unlike Centre, this leaves ox/oy where they were.
void TCardList::MoveBy(float mx, float my, int selectedOnly) {
    for (const auto& c : cards) {
        if (selectedOnly && !c->multiSelect) continue;
        c->x += mx;
        c->y += my;
    }
}

void TCardList::MoveCardToTop(const TCard* card) {
    // The pointer is kept before Remove so the card survives being re-appended as the top.
    auto c = Find(card);
    if (!c) return;
    Remove(card);
    cards.push_back(c);
}

void TCardList::ResetCardBackImages() {
    for (const auto& c : cards)
        if (!c->faceUp) c->SetFaceDownImage();
}

void TCardList::UpdateImages() {
    for (const auto& c : cards)
        if (c->faceUp) c->SetFaceUpImage(1);
}

void TCardList::Rotate(float angle) {
    for (const auto& c : cards)
        if (c->multiSelect) c->Rotation += angle;
}

// The offset takes effect through UseOffset, which DrawnX/DrawnY add to the card's place.
void TCardList::SetFoundationCardsOffsetY(float offset) {
    for (const auto& c : cards)
        if (c->foundation) {
            c->UseOffset = 1;
            c->offy = offset;
        }
}

void TCardList::SetStockCardsOffsetY(float offset) {
    for (const auto& c : cards)
        if (c->stock) {
            c->UseOffset = 1;
            c->offy = offset;
        }
}

void TCardList::SetWildcardsOffsetX(float offset) {
    for (const auto& c : cards)
        if (c->fan) {
            c->UseOffset = 1;
            c->offx = offset;
        }
}

void TCardList::SetVisible(int flag) {
    for (const auto& c : cards) c->visible = flag;
}

// Non-fan cards keep their order, and fan cards move above them all in rising slot order; the
// stable sort keeps equal slots in their earlier order.
void TCardList::ZOrderFanCards() {
    std::vector<CardPtr> rest, fanCards;
    for (const auto& c : cards) (c->fan ? fanCards : rest).push_back(c);
    std::stable_sort(fanCards.begin(), fanCards.end(),
                     [](const CardPtr& a, const CardPtr& b) { return a->fanSlot < b->fanSlot; });
    rest.insert(rest.end(), fanCards.begin(), fanCards.end());
    cards = std::move(rest);
}
