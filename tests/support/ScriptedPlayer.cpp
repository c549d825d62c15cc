/*
 * Drives the real play screen the way a person would. Clicks and key presses go onto the platform
 * input queue, and the game's own frame loop reads them; `Frame` runs one tick of that loop. While
 * the object lives, `CardLinks.Screen` is wired to it, so every card-side call passes through here
 * to the screen. On the way it counts the Bow and Burn effects that change how many ordinary cards
 * there should be. `PlayHand` records the starting counts, runs `CheckCards` after every tick and
 * acts after three idle ticks. `PlayChapter` plays all of a chapter's hands, story scenes and
 * hand-complete panels.
 */
#include "tests/support/ScriptedPlayer.h"

#include <algorithm>
#include <sstream>

#include "cards/TCardLinks.h"
#include "cards/THUDPowerup.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"
#include "framework/TGame.h"
#include "platform/Event.h"
#include "platform/Keys.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "progression/TStoryMode.h"
#include "screens/play/TGameScreen.h"
#include "screens/play/TLevelCompleteScreen.h"
#include "toolkit/TButton.h"
#include "toolkit/TDialogYesNo.h"

namespace {

// Only normal, non-special, non-wild cards count as ordinary; they are the cards `CheckCards`
// expects to be conserved.
bool Ordinary(const TCard& c) {
    return c.normal && c.specialType == 0 && !c.wildcard;
}

// At rest means no move, flip, wildcard expand or pause, or fan transfer is running. Only such
// cards must lie in exactly one place, since a card in transit can be briefly in two places or
// none.
bool AtRest(const TCard& c) {
    return !c.moving && !c.IsFlipping() && c.wildcardExpandCounter <= 0 &&
           c.wildcardPauseCounter <= 0 && c.tableauToFanCounter <= 0 && c.stockToFanCounter <= 0;
}

// A hand that has not ended after this many ticks (over 16 minutes of play) is stuck.
constexpr int HAND_TICK_LIMIT = 200000;
// One limit covers the whole chapter, shared by all of its hands, not a limit per hand.
constexpr int CHAPTER_TICK_LIMIT = 400000;

}  // namespace

// Wiring `CardLinks.Screen` to this object routes every card-side call through the overrides below
// before it reaches the real screen.
ScriptedPlayer::ScriptedPlayer(TGameScreen& s) : screen(s) {
    Frame = [] { Game->LogicWrapper(); };
    CardLinks.Screen.Wire(*this);
}

// Wires the links back to the real screen so nothing calls this object after it is gone. It also
// drops the `HandFinished` callback that `PlayHand` set, which captures `this`.
ScriptedPlayer::~ScriptedPlayer() {
    CardLinks.Screen.Wire(screen);
    screen.HandFinished = nullptr;
}

void ScriptedPlayer::EndHand() {
    screen.EndHand();
}
void ScriptedPlayer::FlushMouse() {
    screen.FlushMouse();
}
bool ScriptedPlayer::EndComboButtonActive() const {
    return screen.EndComboButtonActive();
}
void ScriptedPlayer::ClickEndCombo() {
    screen.ClickEndCombo();
}
// A Bow adds one expected ordinary card and a Burn of an ordinary card removes one, so
// `CheckCards` expects `ordinaryAtStart + bowCopies - burnt`. For example, 40 cards at the start
// and one Bow means 41 are expected.
void ScriptedPlayer::StartEffect(TCardEffect effect, const TCard& card) {
    if (effect == TCardEffect::Bow) bowCopies++;
    if (effect == TCardEffect::Burn && Ordinary(card)) burnt++;
    screen.StartEffect(effect, card);
}
void ScriptedPlayer::SetKeyPointer(bool key) {
    screen.SetKeyPointer(key);
}
void ScriptedPlayer::UnblockInput() {
    screen.UnblockInput();
}
void ScriptedPlayer::SetPowerupPointer(const std::string& image, TPowerupKind kind) {
    screen.SetPowerupPointer(image, kind);
}
void ScriptedPlayer::ClearPowerupPointer() {
    screen.ClearPowerupPointer();
}
void ScriptedPlayer::DisableUndo() {
    screen.DisableUndo();
}
void ScriptedPlayer::PlaySound(const std::string& name, float volume, float pan, float rate) {
    screen.PlaySound(name, volume, pan, rate);
}

// Converts virtual coordinates to window coordinates, then queues a move, a press and a release of
// button 1 at that point. A refused push is stored in `Violation`, which `PlayHand` reports on its
// next tick.
void ScriptedPlayer::Click(int vx, int vy) {
    int wx = 0, wy = 0;
    Game->VirtualToWindow(vx, vy, wx, wy);
    using T = platform::Event::Type;
    if (!platform::Input::Push({T::MouseMove, 0, wx, wy}) ||
        !platform::Input::Push({T::MouseDown, 1, wx, wy}) ||
        !platform::Input::Push({T::MouseUp, 1, wx, wy}))
        Violation = "the input queue refused a click";
}

void ScriptedPlayer::ClickCard(const TCard& c) {
    Click(static_cast<int>(c.x), static_cast<int>(c.y));
}

// Key events carry no position. A refusal is recorded just as in `Click`.
void ScriptedPlayer::Key(int code) {
    using T = platform::Event::Type;
    if (!platform::Input::Push({T::KeyDown, code, 0, 0}) ||
        !platform::Input::Push({T::KeyUp, code, 0, 0}))
        Violation = "the input queue refused a key";
}

int ScriptedPlayer::CountOrdinary() const {
    int n = 0;
    for (const auto& c : CurrentLevel->cardList->cards)
        if (Ordinary(*c)) n++;
    return n;
}

int ScriptedPlayer::CountWildcards() const {
    int n = 0;
    for (const auto& c : CurrentLevel->cardList->cards)
        if (c->wildcard) n++;
    return n;
}

// Returns the first broken rule, or an empty string. No card pointer may appear twice, each
// resting card must be in exactly one place, the ordinary count must match the expected count, and
// no new wildcards may appear.
std::string ScriptedPlayer::CheckCards() {
    seen.clear();
    for (const auto& c : CurrentLevel->cardList->cards) seen.push_back(c.get());
    std::sort(seen.begin(), seen.end());
    // Sorting puts any duplicate pointers side by side, so `adjacent_find` catches a card listed
    // twice.
    if (std::adjacent_find(seen.begin(), seen.end()) != seen.end()) return "a card is listed twice";
    for (const auto& c : CurrentLevel->cardList->cards) {
        if (!AtRest(*c)) continue;
        // Sums the four place flags. For example, a card flagged both tableau and fan gives 2 and
        // is reported.
        int places = c->tableau + c->stock + c->foundation + c->fan;
        if (places != 1)
            return "card " + std::to_string(c->value) + " lies in " + std::to_string(places) +
                   " places";
    }
    // Ordinary cards reported by `BurningCards` stay in `takenOff` for the rest of the hand and
    // are added to the live count. Being a set, each card is counted once however many ticks it
    // burns.
    for (const auto& c : THUDPowerup::BurningCards())
        if (Ordinary(*c)) takenOff.insert(c.get());
    int ordinary = CountOrdinary() + static_cast<int>(takenOff.size());
    if (ordinary != ordinaryAtStart + bowCopies - burnt)
        return "an ordinary card was lost or duplicated (" + std::to_string(ordinary) + " for " +
               std::to_string(ordinaryAtStart + bowCopies - burnt) + ")";
    // The wildcard count may fall during a hand but never rise above its starting value.
    if (CountWildcards() > wildcardsAtStart) return "a wildcard appeared from nowhere";
    return {};
}

bool ScriptedPlayer::Asked() const {
    return screen.MessageDialog() || screen.GoalsDialog() || screen.plainCardsDialog();
}

// Idle means no intro or outro, no powerup running (unless Cupid is armed and waiting for a
// target), nothing moving, no banking, no stock delay and no input block of any kind.
bool ScriptedPlayer::Idle() const {
    return !screen.IntroRunning() && !screen.OutroRunning() &&
           (!THUDPowerup::HUDPowerupIsActive() || THUDPowerup::CupidArmed()) &&
           !PlayState.HUDPowerupBlockInput && CurrentLevel->CountMoving(1) == 0 &&
           !screen.Banking() && !screen.BlockInput && !PlayState.storyItemAnimInProgress &&
           PlayState.StockPileDelay <= 0 && !PlayState.BlockStockInput &&
           !PlayState.BlockTableauInput;
}

// Takes at most one action per call, in this order: answer a message or goals dialog with Enter,
// decline plain faces with N, aim Cupid, fire a charged powerup, play a valid card, then end the
// combo, draw from stock or end the hand.
void ScriptedPlayer::Act() {
    if (screen.MessageDialog() || screen.GoalsDialog()) {
        Key(platform::keys::ENTER);
        return;
    }
    // The offer of plain faces, once per player: kept as they are.
    if (screen.plainCardsDialog()) {
        // This is the N key, reached as `KEY_A` plus 13.
        Key(platform::keys::KEY_A + ('N' - 'A'));
        return;
    }
    auto& list = *CurrentLevel->cardList;
    // With Cupid armed, an arrow for a free card.
    if (THUDPowerup::CupidArmed()) {
        // Aims at the first tableau card in list order that is in play, not special and not yet
        // targeted.
        for (const auto& c : list.cards)
            if (c->tableau && c->inPlay && c->specialType == 0 && !c->targeted) {
                ClickCard(*c);
                powerupShots++;
                return;
            }
    }
    // A charged powerup is fired as soon as it can be.
    for (const auto& p : THUDPowerup::Powerups) {
        // Skips empty slots, level-0 or uncharged powerups, those without a valid move, and every
        // powerup while another one is running.
        if (!p || p->GetPowerLevel() < 1 || !p->IsCharged() || !p->HasValidMove() ||
            THUDPowerup::HUDPowerupIsActive())
            continue;
        Click(p->HUDLocation.X + 50, p->HUDLocation.Y + 60);
        powerupsFired++;
        return;
    }
    std::shared_ptr<TCard> play;
    bool lockedOut = CurrentLevel->CountLocks(0) > 0 && CurrentLevel->CountLocks(1) == 0;
    // The loop does not stop at a match, so the last valid card in list order is the one played.
    for (const auto& c : list.cards) {
        if (!c->inPlay || !c->tableau || c->moving || !list.ValidPlay(*c)) continue;
        // A person does not keep clicking what the table refuses.
        if (c->specialType == TCard::SPECIAL_KEY && lockedOut) continue;
        // A wildcard is skipped when `GetFanSlot` for its value is negative.
        if (c->wildcard && CardLinks.Progress->GetFanSlot(c->value) < 0) continue;
        play = c;
    }
    if (!play) {
        // A fan wildcard that fits.
        for (const auto& c : list.cards)
            if (c->fan && c->inPlay && list.ValidPlay(*c)) play = c;
    }
    // Counts every call that reaches this point, even one where no button is active and nothing is
    // clicked.
    actions++;
    if (play) {
        ClickCard(*play);
    } else if (screen.EndComboActive()) {
        // Clicks the centre of the button: its x plus half its width, and its y plus half its
        // height.
        Click(static_cast<int>(screen.EndComboButton->x + screen.EndComboButton->w / 2),
              static_cast<int>(screen.EndComboButton->y + screen.EndComboButton->h / 2));
    } else if (CurrentLevel->topStockCard) {
        ClickCard(*CurrentLevel->topStockCard);
    } else if (screen.EndHandButton->Active) {
        Click(static_cast<int>(screen.EndHandButton->x + screen.EndHandButton->w / 2),
              static_cast<int>(screen.EndHandButton->y + screen.EndHandButton->h / 2));
    }
}

// Prints every condition `Idle` tests, plus the stock and tableau counts. It then adds one line
// per moving or flipping card with its place flags and position. The three block flags are printed
// run together, for example "block 010".
std::string ScriptedPlayer::State() const {
    std::ostringstream out;
    out << "intro " << screen.IntroRunning() << " outro " << screen.OutroRunning() << " moving "
        << CurrentLevel->CountMoving(1) << " banking " << screen.Banking() << " block "
        << screen.BlockInput << PlayState.BlockStockInput << PlayState.BlockTableauInput
        << " hudblock " << PlayState.HUDPowerupBlockInput << " powerup active "
        << THUDPowerup::HUDPowerupIsActive() << " cupid " << THUDPowerup::CupidArmed() << " story "
        << PlayState.storyItemAnimInProgress << " key " << PlayState.PointerIsKey << " stock "
        << CurrentLevel->CountStock() << " tableau " << CurrentLevel->CountTableau() << " endhand "
        << screen.EndHandButton->Active << " endcombo " << screen.EndComboActive() << " dialog "
        << (screen.MessageDialog() || screen.GoalsDialog());
    for (const auto& c : CurrentLevel->cardList->cards)
        if (c->moving || c->IsFlipping())
            out << "\n  moving card " << c->value << " t" << c->tableau << " s" << c->stock << " f"
                << c->foundation << " fan" << c->fan << " at " << c->x << "," << c->y;
    return out.str();
}

// OK (Next), then Next again when the chapter's goals failed in normal play, OK in hard play,
// Continue after a first hand.
void ScriptedPlayer::ActOnPanel() {
    // Checked in order of precedence: the failed-goals dialog, then any OK dialog or message, then
    // the tally's OK button once it has slid in, then Continue on the wallpaper step.
    auto& panel = *screen.LevelComplete;
    if (panel.failedGoalsDialog()) {
        failedGoalsSeen = 1;
        // A yes/no question is answered No (the N key), and any other dialog with Enter.
        bool question = dynamic_cast<TDialogYesNo*>(panel.failedGoalsDialog()) != nullptr;
        Key(question ? platform::keys::KEY_A + ('N' - 'A') : platform::keys::ENTER);
    } else if (panel.DialogOK() || panel.CurrentMessage()) {
        Key(platform::keys::ENTER);
    } else if (panel.Active == TLevelCompleteScreen::TALLY && panel.OKButton &&
               panel.OKButton->Active && !panel.OKButton->Disabled && !panel.SlidingIn()) {
        const auto& b = *panel.OKButton;
        Click(static_cast<int>(b.x + b.w / 2), static_cast<int>(b.y + b.h / 2));
    } else if (panel.Active == TLevelCompleteScreen::WALLPAPER_STEP && panel.ContinueButton &&
               panel.ContinueButton->Active) {
        const auto& b = *panel.ContinueButton;
        Click(static_cast<int>(b.x + b.w / 2), static_cast<int>(b.y + b.h / 2));
    }
}

// `handsPerChapter` is indexed by `chapter - 1`, so chapters start at 1. Hands are counted by the
// intro switching on: `wasIntro` starts true, so the first hand's intro is not counted again. With
// 3 hands, the fourth intro makes `started` 4 and the chapter returns true.
bool ScriptedPlayer::PlayChapter(int chapter, int hard) {
    // Clears any finish callback left by `PlayHand`, because chapter play moves on through the
    // panel instead.
    screen.HandFinished = nullptr;
    SaveData->timer = hard;
    Player->Level = chapter;
    SaveData->hand = 1;
    screen.StartLevel();
    int hands = handsPerChapter[static_cast<size_t>(chapter - 1)];
    int started = 1;
    bool wasIntro = true;
    int idleTicks = 0;
    for (int tick = 0; tick < CHAPTER_TICK_LIMIT; ++tick) {
        Frame();
        ticks++;
        // Ticks spent on another screen only advance the game.
        if (Game->CurrentTScreen != &screen) continue;  // passing through
        // The chapter's scenes are skipped as soon as they allow; one before a hand is part of
        // its start, and one after is the road's.
        if (StoryMode.enabled) {
            // Story scenes are hidden as soon as they play, and no other action is taken while
            // story mode is on.
            if (StoryMode.Playing()) StoryMode.Hide(1);
            continue;
        }
        bool intro = screen.IntroRunning();
        if (intro && !wasIntro) started++;
        wasIntro = intro;
        if (started > hands) return true;
        // Acts at most once every fourth on-screen tick. The counter resets after each chance
        // whether or not anything was done.
        if (++idleTicks < 4) continue;
        idleTicks = 0;
        if (screen.LevelComplete->Active) {
            // Keeps the highest hand number whose panel has appeared.
            panelsShown = std::max(panelsShown, started);
            ActOnPanel();
        } else if (Idle() || Asked()) {
            Act();
        }
    }
    return false;
}

// Every shop item is set to 2 or 0 before the level starts. The counts are taken after
// `StartLevel`, so they describe the table as dealt.
bool ScriptedPlayer::PlayHand(int chapter, int hand, bool allShop) {
    for (int i = 0; i < TSaveData::SHOP_ITEMS; ++i)
        SaveData->shopPurchases[static_cast<size_t>(i)] = allShop ? 2 : 0;
    Player->Level = chapter;
    SaveData->hand = hand;
    screen.HandFinished = [this] { finished = 1; };
    screen.StartLevel();
    // Reset after `StartLevel`, so only a finish during the loop's frames ends the hand.
    finished = 0;
    bowCopies = burnt = 0;
    takenOff.clear();
    ordinaryAtStart = CountOrdinary();
    wildcardsAtStart = CountWildcards();
    int idleTicks = 0;
    for (int tick = 0; tick < HAND_TICK_LIMIT && !finished; ++tick) {
        Frame();
        ticks++;
        // A finished hand's table is not checked.
        if (finished) break;
        // A card rule broken this tick, or a refusal left by `Click` or `Key`, is reported with
        // its place, for example "hand 2-3 (shop) tick 118: a card is listed twice".
        if (auto wrong = CheckCards(); !wrong.empty()) Violation = wrong;
        if (!Violation.empty()) {
            std::ostringstream where;
            where << "hand " << chapter << "-" << hand << (allShop ? " (shop)" : "") << " tick "
                  << tick << ": " << Violation;
            Violation = where.str();
            return false;
        }
        // `idleTicks` is reset only after acting, so it counts idle or asked ticks since the last
        // action, which need not be consecutive.
        if (Idle() || Asked()) {
            if (++idleTicks >= 3) {
                Act();
                idleTicks = 0;
            }
        }
    }
    // Also false when `HAND_TICK_LIMIT` runs out without a finish.
    return finished != 0;
}
