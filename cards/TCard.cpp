/*
 * Implements a card's behaviour: hit testing and blocking against other tableau cards in the
 * current level's list, face and back image naming, moves between tableau, stock, foundation and
 * the wildcard fan, and the matching undo flights. Each flight is begun by a Start method that
 * sets a countdown and velocity. Manage runs Move, then ManageAnims, which counts every countdown
 * down by Delta and calls the matching End method when it reaches zero. The card reads and writes
 * the shared PlayState flags and the level's top stock and foundation pointers. Draw overrides
 * rotation, scale, alpha and colour for flips, wiggles and tints only while it draws.
 */
#include "cards/TCard.h"

#include <cmath>
#include <vector>

#include "cards/TCardLinks.h"
#include "cards/TCardList.h"
#include "cards/THUDPowerup.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"
#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TImageBank.h"
#include "framework/TRandom.h"
#include "platform/Graphics.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;
float Rad(float deg) {
    return deg * kPi / 180.0f;
}

// The current level's card list, or nullptr when there is no level or it has no list; every caller
// below checks the result.
TCardList* List() {
    return CurrentLevel && CurrentLevel->cardList ? CurrentLevel->cardList.get() : nullptr;
}

// The game's graphics device, or nullptr when there is none; the draw methods return early on
// nullptr.
platform::Graphics* Gfx() {
    return Game && Game->Gfx ? Game->Gfx.get() : nullptr;
}

}  // namespace

TCard::TCard() = default;

// A wildcard is marked not normal and keeps only its value; value 0 gives it the joker face in
// FaceImageName.
std::shared_ptr<TCard> TCard::CreateWildCard(int v) {
    auto card = std::make_shared<TCard>();
    card->wildcard = 1;
    card->normal = 0;
    card->value = v;
    return card;
}

// --- Geometry -------------------------------------------------------------------------

THandRules::Shape TCard::Footprint() const {
    // The hit shape uses the visible width and height, not the image size, together with the
    // card's position and rotation.
    return {x, y, static_cast<float>(visibleW), static_cast<float>(visibleH), Rotation};
}

bool TCard::Overlaps(const TCard& o) const {
    return THandRules::Overlap(Footprint(), o.Footprint());
}

int TCard::IsUnblocked() const {
    // Only tableau cards later in list order (a higher listPosition) can lie on this one. Their
    // list indices go to THandRules::IsFree together with the lock counter. With no list, nothing
    // covers the card.
    const TCardList* list = List();
    std::vector<int> over;  // later tableau cards lying on this one
    if (list)
        for (size_t k = 0; k < list->cards.size(); ++k) {
            const auto& c = list->cards[k];
            if (c.get() == this || !c->tableau || c->listPosition <= listPosition) continue;
            if (Overlaps(*c)) over.push_back(static_cast<int>(k));
        }
    return THandRules::IsFree(lockCounter, over, {}) ? 1 : 0;
}

int TCard::IsBottomOfStack() const {
    // The mirror test: the card is at the bottom when no earlier tableau card overlaps it. With no
    // list it counts as the bottom, so AwardGoldCoin is not held back.
    const TCardList* list = List();
    if (!list) return 1;
    for (const auto& c : list->cards) {
        if (c.get() == this || !c->tableau || c->listPosition >= listPosition) continue;
        if (Overlaps(*c)) return 0;
    }
    return 1;
}

int TCard::MouseOver(float mx, float my, int onlyInPlay) const {
    // With onlyInPlay set, a card out of play never counts as under the mouse.
    if (onlyInPlay && !inPlay) return 0;
    return THandRules::Contains(Footprint(), mx, my) ? 1 : 0;
}

int TCard::UpdateMouseOver(float mx, float my) {
    // Hover succeeds only for a card in play that the list's ValidPlay accepts and whose area is
    // not blocked. Stock and fan cards are blocked while BlockStockInput is set, and tableau and
    // fan cards while BlockTableauInput is set. On success it flags the card and restarts its
    // glow.
    if (!inPlay) return 0;
    TCardList* list = List();
    if (!list || !list->ValidPlay(*this)) return 0;
    if (PlayState.BlockStockInput && (stock || fan)) return 0;
    if (PlayState.BlockTableauInput && (tableau || fan)) return 0;
    if (!MouseOver(mx, my, 1)) return 0;
    mouseOverCard = 1;
    SetMouseOverGlow();
    return 1;
}

void TCard::SetMouseOverGlow() {
    // ManageAnims counts this down, and Draw fades the glow by the share of this length still
    // left.
    mouseOverGlow = Game->CalcAnimLength(MOUSE_OVER_GLOW_MS);
}

float TCard::CalcPan() const {
    // Maps x across the virtual width to a stereo pan: x 0 gives -1, the middle gives 0, and
    // VirtualWidth gives 1.
    return x / static_cast<float>(VirtualWidth) * 2.0f - 1.0f;
}

float TCard::CalcTotalRotation(float angle, int toTableau) const {
    float total;
    // Cards moving right spin positive and others negative, and the loops add or remove whole
    // turns until the spin is at least ROTATION_TOTAL in size. Outward (toTableau 0), a spin
    // started from angle ends at ±ROTATION_TOTAL. Back (toTableau 1), a spin started from 0 ends
    // at angle ± ROTATION_TOTAL. Example: angle 10 moving right outward gives ROTATION_TOTAL - 10,
    // which is below ROTATION_TOTAL, so one turn is added, making ROTATION_TOTAL + 350.
    if (dx > 0) {
        total = toTableau ? angle + ROTATION_TOTAL : ROTATION_TOTAL - angle;
        while (total < ROTATION_TOTAL) total += 360;
    } else {
        total = toTableau ? -(ROTATION_TOTAL - angle) : -(angle + ROTATION_TOTAL);
        while (total > -ROTATION_TOTAL) total -= 360;
    }
    return total;
}

// --- Faces ------------------------------------------------------------------------------

std::string TCard::FaceImageName() const {
    // Wildcards are named by value, with value 0 the joker. Special types share one face each,
    // except story items, which are numbered by value. Other cards are value plus a suit letter
    // from suit & 3, so value 7 with suit 1 gives "7d", with "p" added when Progress reports plain
    // cards.
    if (wildcard) return value == 0 ? "joker" : "w" + std::to_string(value);
    switch (specialType) {
        case SPECIAL_KEY:
            return "key card";
        case SPECIAL_LOCK:
            return "lock card";
        case SPECIAL_EVENT:
            return "event card";
        case SPECIAL_STORY:
            return "storyitem" + std::to_string(value);
        default:
            break;
    }
    static const char kSuits[4] = {'h', 'd', 's', 'c'};
    std::string name = std::to_string(value) + kSuits[suit & 3];
    if (CardLinks.Progress->UsesPlainCards()) name += "p";
    return name;
}

std::string TCard::BackImageName() {
    // The back comes from the current level's cardBackIndex, or index 0 when there is no level.
    int index = CurrentLevel ? CurrentLevel->cardBackIndex : 0;
    return "Card Back" + std::to_string(index);
}

std::shared_ptr<TGameImage> TCard::SetFaceUpImage(int apply) {
    // With apply 0 the card's image is left unchanged and the looked-up face is only returned.
    auto img = ImageBank.Find(FaceImageName());
    if (apply) SetImage(img);
    return img;
}

void TCard::SetFaceDownImage() {
    SetImage(ImageBank.Find(BackImageName()));
}

void TCard::CalcImage() {
    if (faceUp)
        SetFaceUpImage(1);
    else
        SetFaceDownImage();
}

void TCard::SetFaceUp(int setInPlay) {
    // setInPlay 0 turns the face without making the card playable; the placing methods pass 0 and
    // set inPlay themselves.
    faceUp = 1;
    if (setInPlay) inPlay = 1;
    SetFaceUpImage(1);
}

void TCard::SetFaceDown() {
    faceUp = 0;
    SetFaceDownImage();
}

// --- Copies -----------------------------------------------------------------------------

void TCard::CopyFields(TCard& t, int all, int refreshImage) const {
    // The identity and lock fields always go over; all adds position, size, face, places and
    // origins. The target's ox and oy take this card's current x and y, not its ox and oy.
    // refreshImage 0 hands this card's current image to SetImage, while 1 recomputes the image
    // from the copied face state.
    t.value = value;
    t.suit = suit;
    t.lockCounter = lockCounter;
    t.originalLockCounter = originalLockCounter;
    t.normal = normal;
    t.specialType = specialType;
    t.wildcard = wildcard;
    if (all) {
        t.Rotation = Rotation;
        t.x = x;
        t.y = y;
        t.ox = x;
        t.oy = y;
        t.visibleW = visibleW;
        t.visibleH = visibleH;
        t.faceUp = faceUp;
        t.goldAward = goldAward;
        t.inPlay = inPlay;
        t.originalRotation = originalRotation;
        t.bow = bow;
        t.originalBow = originalBow;
        t.fanSlot = fanSlot;
        t.fan = fan;
        t.foundation = foundation;
        t.tableau = tableau;
        t.stock = stock;
        t.fromFan = fromFan;
        t.fromStock = fromStock;
        t.fromTableau = fromTableau;
    }
    if (refreshImage)
        t.CalcImage();
    else
        t.SetImage(image);
}

// A full copy keeping this card's image; RemoveBow uses it as the unbowed card left in the list.
std::shared_ptr<TCard> TCard::MakeCopy() const {
    auto copy = std::make_shared<TCard>();
    CopyFields(*copy, 1, 0);
    return copy;
}

// --- Location ---------------------------------------------------------------------------

void TCard::ClearLocation() {
    // The placing methods clear all four flags before setting one, so a card reports at most one
    // place.
    fan = foundation = tableau = stock = 0;
}

void TCard::ClearSpecialFeatures() {
    bow = originalBow = testBow = 0;
    lockCounter = originalLockCounter = testLockCounter = 0;
    specialType = 0;
}

// Besides stopping velocity, gravity and spin, this resets the scale to 1, which ends a wildcard's
// enlarged size.
void TCard::StopMoving() {
    moving = 0;
    dx = dy = 0;
    xgravity = ygravity = 0;
    rotationDelta = 0;
    ScaleX = ScaleY = 1;
}

void TCard::MarkAsFoundation(int setTop, int moveToEnd) {
    // The card becomes the foundation's top only when setTop is set and a level exists. moveToEnd
    // also moves it to the list's top.
    ClearLocation();
    foundation = 1;
    inPlay = 0;
    mouseOverCard = 0;
    if (setTop && CurrentLevel) {
        TCardList* list = List();
        CurrentLevel->topFoundationCard = list ? list->Find(this) : nullptr;
        if (moveToEnd && list) list->MoveCardToTop(this);
    }
}

void TCard::MarkAndPlaceOnFoundation() {
    MarkAsFoundation(1, 1);
    PlaceOnFoundation(0, 0);
}

void TCard::PlaceOnFoundation(int landSound, int tipCheck) {
    // The undo flag is left alone while a story item plays or this card revealed one. Otherwise a
    // set lastMoveBlocksUndo is consumed and turns undo off this once, and any other landing turns
    // undo on.
    x = static_cast<float>(FOUNDATION_X);
    y = static_cast<float>(FOUNDATION_Y);
    StopMoving();
    Rotation = 0;
    if (!faceUp) SetFaceUp(0);
    inPlay = 0;
    if (CurrentLevel) CurrentLevel->CheckLevelEnd();
    if (!PlayState.storyItemAnimInProgress && !thisCardRevealedStoryItem) {
        TCardList* list = List();
        if (list && list->lastMoveBlocksUndo) {
            list->lastMoveBlocksUndo = 0;
            PlayState.undoEnabled = 0;
        } else {
            PlayState.undoEnabled = 1;
        }
    }
    if (landSound) {
        PlayState.landSoundTrigger++;
        PlayState.landSoundPan = 0;
    }
    // In the first hand of chapter 1, a landing that leaves no valid play shows the stock tip.
    if (tipCheck && CurrentLevel && CurrentLevel->chapter == 1 && CurrentLevel->hand == 1 &&
        CurrentLevel->CountValidPlays() == 0)
        CardLinks.Tips->ShowStockTip();
}

void TCard::PlaceOnStock(int landSound) {
    // Stock cards lie face down at the level's next stock x (STOCK_X when there is no level) and
    // become the level's top stock card.
    ClearLocation();
    stock = 1;
    x = CurrentLevel ? static_cast<float>(CurrentLevel->GetNextStockX()) : STOCK_X;
    y = static_cast<float>(STOCK_Y);
    StopMoving();
    Rotation = 0;
    SetFaceDown();
    if (CurrentLevel) {
        TCardList* list = List();
        CurrentLevel->topStockCard = list ? list->Find(this) : nullptr;
    }
    if (landSound) {
        PlayState.landSoundTrigger++;
        // A stock landing pans by the card's x, while foundation landings use a centred pan of 0.
        PlayState.landSoundPan = CalcPan();
    }
}

void TCard::SetFanCoords() {
    // A card with no fan slot (fanSlot below 0) keeps its position.
    if (fanSlot < 0) return;
    x = static_cast<float>(TLevel::CalcFanWildcardX(fanSlot));
    y = static_cast<float>(TLevel::CalcFanWildcardY(fanSlot));
    Rotation = TLevel::CalcFanWildcardRotation(fanSlot);
}

void TCard::PlaceOnFan() {
    TCardList* list = List();
    // A card arriving in flight (moving) must first be accepted by Progress's InsertWildcard. A
    // card that is not moving skips the insert and is placed directly.
    int placed = 1;
    if (moving) {
        placed = CardLinks.Progress->InsertWildcard(*this);
        StopMoving();
        Rotation = 0;
        PlayState.landSoundTrigger++;
        PlayState.landSoundPan = CalcPan();
    }
    if (placed) {
        ClearLocation();
        fan = 1;
        SetFanCoords();
        if (list) list->ZOrderFanCards();
        if (!faceUp) SetFaceUp(0);
        inPlay = 1;
        // Tips show only in set chapters: the wildcard tip for a valued wildcard in chapters 2 and
        // 3, and the joker tip in chapters 2 to 4.
        int ch = CurrentLevel ? CurrentLevel->chapter : 0;
        if (wildcard && value > 0 && (ch == 2 || ch == 3)) CardLinks.Tips->ShowWildcardTip();
        if (IsJoker() && ch >= 2 && ch <= 4) CardLinks.Tips->ShowJokerTip();
    } else if (list) {
        // The fan filled up during the flight: the card has nowhere to go.
        list->Remove(this);
    }
    if (CurrentLevel) CurrentLevel->CheckLevelEnd();
    // After a fan landing, undo is on only for a card that came from the stock.
    PlayState.undoEnabled = fromStock ? 1 : 0;
    CardLinks.Screen->UnblockInput();
    CardLinks.Screen->FlushMouse();
}

// --- Flip -------------------------------------------------------------------------------

void TCard::StartFlipAnim(int inPlayAfter) {
    // The counter runs in animation steps. ManageAnims turns the face at the half-way ratio and,
    // when it ends, sets inPlay only if inPlayAfter was set.
    flipCounter = Game->CalcAnimLength(FLIP_ANIM_LENGTH);
    inPlayAfterFlip = inPlayAfter;
    PlayState.flipSoundTrigger++;
    PlayState.flipSoundPan += CalcPan();
    ClearReveal();
    ClearWiggle();
}

void TCard::StartFlipBackAnim() {
    // Flipping back takes the card out of play at once. The face turns down at half way, and input
    // is unblocked when the flip ends.
    flipBackCounter = Game->CalcAnimLength(FLIP_ANIM_LENGTH);
    inPlay = 0;
    PlayState.flipSoundTrigger++;
    PlayState.flipSoundPan += CalcPan();
    ClearReveal();
    ClearWiggle();
}

bool TCard::IsFlipping() const {
    return flipCounter > 0 || flipBackCounter > 0;
}

namespace {
// Progress runs from 0 at the start to 1 at the end: a counter of 30 out of 60 steps gives 0.5. A
// length that converts to 0 steps counts as finished.
float Ratio(float counter, int ms) {
    float steps = Game->CalcAnimLength(ms);
    return steps > 0 ? 1.0f - counter / steps : 1.0f;
}
}  // namespace

float TCard::GetFanToStockAnimRatio() const {
    return Ratio(fanToStockCounter, FAN_TO_STOCK_ANIM_LENGTH);
}
float TCard::GetFlipAnimRatio() const {
    return Ratio(flipCounter, FLIP_ANIM_LENGTH);
}
float TCard::GetFlipBackAnimRatio() const {
    return Ratio(flipBackCounter, FLIP_ANIM_LENGTH);
}
float TCard::GetFoundationToStockAnimRatio() const {
    return Ratio(foundationToStockCounter, STOCK_TO_FOUNDATION_ANIM_LENGTH);
}
float TCard::GetFoundationToTableauAnimRatio() const {
    return Ratio(foundationToTableauCounter, TABLEAU_TO_FOUNDATION_ANIM_LENGTH);
}
float TCard::GetStockToFanAnimRatio() const {
    return Ratio(stockToFanCounter, STOCK_TO_FAN_ANIM_LENGTH);
}
float TCard::GetStockToFoundationAnimRatio() const {
    return Ratio(stockToFoundationCounter, STOCK_TO_FOUNDATION_ANIM_LENGTH);
}
float TCard::GetTableauToFoundationAnimRatio() const {
    return Ratio(tableauToFoundationCounter, TABLEAU_TO_FOUNDATION_ANIM_LENGTH);
}

bool TCard::FlipScale(float& sx, float& sy) const {
    float r;
    if (flipCounter > 0)
        r = GetFlipAnimRatio();
    else if (flipBackCounter > 0)
        r = GetFlipBackAnimRatio();
    else if (stockToFoundationCounter > 0)
        r = GetStockToFoundationAnimRatio();
    else if (foundationToStockCounter > 0)
        r = GetFoundationToStockAnimRatio();
    else if (fanToStockCounter > 0)
        r = GetFanToStockAnimRatio();
    else
        return false;
    float edge = std::fabs(1.0f - 2.0f * r);
    sx = edge;
    sy = 1.0f + (1.0f - edge) * 0.1f;
    return true;
}

// --- Flights ----------------------------------------------------------------------------

void TCard::FlyTo(float tx, float ty, float angle, float steps) {
    // Per-step velocity and spin reach (tx, ty, angle) after steps steps. A count of 0 or less is
    // treated as 1, so nothing divides by zero.
    moving = 1;
    if (steps <= 0) steps = 1;
    dx = (tx - x) / steps;
    dy = (ty - y) / steps;
    xgravity = ygravity = 0;
    rotationDelta = (angle - Rotation) / steps;
}

void TCard::StartTableauToFoundationAnim(int countPlay, int setTop, int removeBow, int fadeTips) {
    TCardList* list = List();
    // A bowed card played with removeBow leaves an unbowed copy behind instead of paying gold.
    // Otherwise the last bow record is dropped and any gold is paid.
    if (bow && removeBow) {
        RemoveBow();
    } else {
        if (list) list->lastBowCard = nullptr;
        AwardGoldCoin();
    }
    MarkAsFoundation(setTop, 1);
    // Over T steps, dx covers the horizontal gap evenly, and dy solves y + dy*T +
    // FLIGHT_GRAVITY*T*T/2 = FOUNDATION_Y, so the arc rises and comes down on the foundation.
    float T = Game->CalcAnimLength(TABLEAU_TO_FOUNDATION_ANIM_LENGTH);
    tableauToFoundationCounter = T;
    moving = 1;
    ygravity = FLIGHT_GRAVITY;
    xgravity = 0;
    dx = (static_cast<float>(FOUNDATION_X) - x) / T;
    dy = -(FLIGHT_GRAVITY / 2 * T * T + y - static_cast<float>(FOUNDATION_Y)) / T;
    rotationDelta = 0;
    // ManageAnims applies this as originalRotation plus the flight ratio times totalRotation.
    totalRotation = CalcTotalRotation(originalRotation, 0);
    ClearWiggle();
    ClearReveal();
    // Only counted plays make an arc sound (and only when setTop is set), raise the combo and
    // charge the powerups.
    if (countPlay) {
        if (setTop) {
            // Which arc is heard is eye candy; it must not move the deal's stream.
            std::string sound = EffectsRandom.Rand(0, 100) < 50 ? "arc1" : "arc2";
            CardLinks.Screen->Sound(sound, EffectsRandom.RndFloat(0.9f, 1.0f), CalcPan(),
                                    EffectsRandom.RndFloat(0.9f, 1.1f));
        }
        CardLinks.Player->IncreaseCombo();
        THUDPowerup::ChargeAllPowerups();
    }
    // Playing a card for which IsCourt holds lowers the list's lock counters;
    // EndFoundationToTableau restores them on undo.
    if (IsCourt() && list) list->ReduceLockCounters();
    if (list) {
        list->lastMoveWasStockWildcardToFan = 0;
        list->lastFanWildcard = nullptr;
    }
    // Stock input stays blocked until EndTableauToFoundation clears it on landing.
    PlayState.BlockStockInput = 1;
    if (fadeTips) CardLinks.Tips->FadeTips();
}

void TCard::RemoveBow() {
    // The copy takes this card's list place, keeps its glow and test lock counter, and loses every
    // bow flag. It is remembered as lastBowCard so an undo can swap the two back. This card loses
    // only bow and keeps originalBow, which the undo reads.
    TCardList* list = List();
    auto copy = MakeCopy();
    copy->bow = 0;
    copy->originalBow = 0;
    copy->testBow = 0;
    copy->mouseOverGlow = mouseOverGlow;
    copy->testLockCounter = testLockCounter;
    if (list) {
        list->InsertBefore(this, copy);
        list->lastBowCard = copy;
        list->CalcListPositions();
    }
    bow = 0;
    CardLinks.Screen->StartEffect(TCardEffect::Bow, *this);
}

void TCard::AwardGoldCoin() {
    // Gold is paid only by a card with a positive award that no earlier tableau card overlaps;
    // goldPaid lets an undo take the coins back.
    if (goldAward <= 0 || !IsBottomOfStack()) return;
    CardLinks.Player->LogCoinCollected(goldAward, 1);
    goldPaid = true;
    CardLinks.Screen->StartEffect(TCardEffect::GoldCoin, *this);
}

void TCard::StartStockToFoundationAnim() {
    // Wildcards and event cards fly to the foundation without becoming its top. The card is raised
    // to the list's top only when its face turns at half way.
    bool special = wildcard || specialType == SPECIAL_EVENT;
    MarkAsFoundation(special ? 0 : 1, 0);
    float T = Game->CalcAnimLength(STOCK_TO_FOUNDATION_ANIM_LENGTH);
    stockToFoundationCounter = T;
    FlyTo(static_cast<float>(FOUNDATION_X), static_cast<float>(FOUNDATION_Y), 0, T);
    faceTurnedInFlight = false;
    PlayState.BlockTableauInput = 1;
}

void TCard::EndStockToFoundation() {
    // A wildcard only passes through the foundation and goes on into the fan.
    if (wildcard) {
        StartStockToFanAnim();
        return;
    }
    PlaceOnFoundation(1, 0);
    PlayState.BlockTableauInput = 0;
}

void TCard::StartStockToFanAnim() {
    int slot = CardLinks.Progress->GetFanSlot(value);
    // A full fan still takes the card into slot 0; the insert then refuses it.
    fanSlot = slot < 0 ? 0 : slot;
    // The fan flight begins standing still at the foundation while the card grows;
    // ManageWildcardFlight starts the actual flight after the pause.
    ClearLocation();
    inPlay = 0;
    x = static_cast<float>(FOUNDATION_X);
    y = static_cast<float>(FOUNDATION_Y);
    moving = 1;
    dx = dy = 0;
    rotationDelta = 0;
    fromStockToFan = true;
    wildcardExpandCounter = Game->CalcAnimLength(WILDCARD_EXPAND_ANIM_LENGTH);
    stockToFanCounter = Game->CalcAnimLength(STOCK_TO_FAN_ANIM_LENGTH);
    if (!faceUp) SetFaceUp(0);
    // Remembered as the last move; tableau plays and story items clear both records again.
    if (TCardList* list = List()) {
        list->lastMoveWasStockWildcardToFan = 1;
        list->lastFanWildcard = list->Find(this);
        list->MoveCardToTop(this);
    }
    PlayState.BlockStockInput = 1;
    PlayState.BlockTableauInput = 1;
}

int TCard::StartTableauToFanAnim() {
    // Unlike the stock path, a full fan refuses a tableau card at once with the invalid-click
    // response and a return of 0.
    int slot = CardLinks.Progress->GetFanSlot(value);
    if (slot < 0) {
        InvalidClick();
        return 0;
    }
    fanSlot = slot;
    ClearLocation();
    inPlay = 0;
    moving = 1;
    // fromStockToFan false makes ManageAnims use the tableau-to-fan counter and pause length.
    fromStockToFan = false;
    wildcardExpandCounter = Game->CalcAnimLength(WILDCARD_EXPAND_ANIM_LENGTH);
    tableauToFanCounter = Game->CalcAnimLength(TABLEAU_TO_FAN_ANIM_LENGTH);
    ClearWiggle();
    ClearReveal();
    if (TCardList* list = List()) list->MoveCardToTop(this);
    PlayState.BlockStockInput = 1;
    PlayState.BlockTableauInput = 1;
    return 1;
}

void TCard::StartWildcardFlight(float steps) {
    // steps is the flight counter's value, which is still untouched when the pause ends, so the
    // flight takes as long as the counter has left to run.
    FlyTo(static_cast<float>(TLevel::CalcFanWildcardX(fanSlot)),
          static_cast<float>(TLevel::CalcFanWildcardY(fanSlot)),
          TLevel::CalcFanWildcardRotation(fanSlot), steps);
    CardLinks.Screen->Sound("arc2", 1.0f, CalcPan());
}

void TCard::ManageWildcardFlight(float& flightCounter, int flightMs, int pauseMs) {
    // Three phases run in turn: the card grows to 1 + WILDCARD_EXPANDED_SCALE over the expand
    // time, stands still and upright for the pause, then flies while shrinking back toward scale
    // 1. Only one phase advances per call. Half-way through the expand, the scale is 1 + 0.5 *
    // WILDCARD_EXPANDED_SCALE.
    if (wildcardExpandCounter > 0) {
        wildcardExpandCounter -= Delta;
        float grown;
        if (wildcardExpandCounter <= 0) {
            wildcardExpandCounter = 0;
            grown = 1.0f + WILDCARD_EXPANDED_SCALE;
            wildcardPauseCounter = Game->CalcAnimLength(pauseMs);
            dx = dy = 0;
            xgravity = ygravity = 0;
            rotationDelta = 0;
            Rotation = 0;
        } else {
            grown = 1.0f + (1.0f - wildcardExpandCounter /
                                       Game->CalcAnimLength(WILDCARD_EXPAND_ANIM_LENGTH)) *
                               WILDCARD_EXPANDED_SCALE;
        }
        ScaleX = ScaleY = grown;
    } else if (wildcardPauseCounter > 0) {
        wildcardPauseCounter -= Delta;
        if (wildcardPauseCounter <= 0) {
            wildcardPauseCounter = 0;
            StartWildcardFlight(flightCounter);
        }
    } else if (flightCounter > 0) {
        flightCounter -= Delta;
        // On arrival the card is set exactly on its slot, even if the per-step moves did not add
        // up, before PlaceOnFan runs.
        if (flightCounter <= 0) {
            flightCounter = 0;
            SetFanCoords();
            PlaceOnFan();
            return;
        }
        // The shrink mirrors the grow: the scale falls from 1 + WILDCARD_EXPANDED_SCALE at flight
        // start to 1 at arrival.
        ScaleX = ScaleY =
            1.0f + flightCounter / Game->CalcAnimLength(flightMs) * WILDCARD_EXPANDED_SCALE;
    }
}

void TCard::StartFanToFoundationAnim() {
    // The slot is given back before the flight. fanSlot -1 also stops SetFanCoords and the fan
    // tilt in wiggles.
    if (fanSlot >= 0) CardLinks.Progress->RemoveWildcard(fanSlot);
    fanSlot = -1;
    ClearLocation();
    inPlay = 0;
    mouseOverCard = 0;
    float T = Game->CalcAnimLength(FAN_TO_FOUNDATION_ANIM_LENGTH);
    fanToFoundationCounter = T;
    FlyTo(static_cast<float>(FOUNDATION_X), static_cast<float>(FOUNDATION_Y), 0, T);
    if (TCardList* list = List()) list->MoveCardToTop(this);
    PlayState.BlockStockInput = 1;
    PlayState.BlockTableauInput = 1;
}

void TCard::EndFanToFoundation() {
    // After this landing, the from flags say fan only.
    MarkAsFoundation(1, 1);
    fromFan = 1;
    fromStock = 0;
    fromTableau = 0;
    PlaceOnFoundation(1, 0);
    CardLinks.Screen->UnblockInput();
}

// --- Undo flights -----------------------------------------------------------------------

void TCard::StartFoundationToTableauAnim() {
    // The undo arc starts upright from the foundation and uses the same gravity formula as the
    // play, aimed at the remembered ox, oy.
    ClearLocation();
    inPlay = 0;
    float T = Game->CalcAnimLength(TABLEAU_TO_FOUNDATION_ANIM_LENGTH);
    foundationToTableauCounter = T;
    moving = 1;
    xgravity = 0;
    ygravity = FLIGHT_GRAVITY;
    dx = (ox - x) / T;
    dy = -(FLIGHT_GRAVITY / 2 * T * T + y - oy) / T;
    rotationDelta = 0;
    Rotation = 0;
    totalRotation = CalcTotalRotation(originalRotation, 1);
    // Lets ManageAnims play the lock tick once, at 85% of this flight.
    playedLockCounterUndoSound = 0;
}

void TCard::EndFoundationToTableau() {
    TCardList* list = List();
    // Coins are taken back only if this card's play paid them.
    if (goldPaid && goldAward > 0) CardLinks.Player->LogCoinCollected(-goldAward, -1);
    goldPaid = false;
    StopMoving();
    // The card returns to its remembered origin and angle, face up and in play on the tableau.
    x = ox;
    y = oy;
    Rotation = originalRotation;
    ClearLocation();
    tableau = 1;
    inPlay = 1;
    if (!faceUp) SetFaceUp(0);
    if (originalBow && !bow) {
        bow = 1;
        // The unbowed copy left by the first play goes, and the card takes back its place.
        if (list && list->lastBowCard) {
            // The copy's index is first only checked to be present. After Remove shifts the list,
            // it is looked up again, and this card takes the copy's slot.
            int at = list->GetCardIndex(list->lastBowCard.get());
            auto self = list->Find(this);
            if (at >= 0 && self) {
                list->Remove(this);
                at = list->GetCardIndex(list->lastBowCard.get());
                list->cards[static_cast<size_t>(at)] = self;
            }
            list->lastBowCard = nullptr;
        }
    }
    if (IsCourt() && list) list->RestoreLockCounters();
    bool flippedBack = false;
    if (list) {
        list->ZOrderFanCards();
        list->CalcListPositions();
        if (CurrentLevel) CurrentLevel->topFoundationCard = list->GetTopFoundationCard();
        // Cards the undone play turned face up flip back, and cards it made playable lose inPlay.
        // When a flip back runs, its end unblocks input instead of this method.
        for (const auto& c : list->lastFlipped) {
            c->StartFlipBackAnim();
            flippedBack = true;
        }
        for (const auto& c : list->lastMadeInPlay) c->inPlay = 0;
    }
    if (!flippedBack) CardLinks.Screen->UnblockInput();
}

void TCard::StartFoundationToStockAnim() {
    // The reverse of a stock draw: the card flies to its remembered x at the stock's y and turns
    // face down at half way.
    ClearLocation();
    inPlay = 0;
    float T = Game->CalcAnimLength(STOCK_TO_FOUNDATION_ANIM_LENGTH);
    foundationToStockCounter = T;
    FlyTo(ox, static_cast<float>(STOCK_Y), 0, T);
    faceTurnedInFlight = false;
}

void TCard::EndFoundationToStock() {
    PlaceOnStock(1);
    // A card undone to the stock is playable again, so inPlay is set after PlaceOnStock has placed
    // it.
    inPlay = 1;
    TCardList* list = List();
    if (CurrentLevel && list) CurrentLevel->topFoundationCard = list->GetTopFoundationCard();
    PlayState.endHandButtonVisible = 0;
    CardLinks.Player->RestoreCombo();
    CardLinks.Screen->UnblockInput();
}

void TCard::StartFanToStockAnim() {
    if (fanSlot >= 0) CardLinks.Progress->RemoveWildcard(fanSlot);
    fanSlot = -1;
    ClearLocation();
    inPlay = 0;
    float T = Game->CalcAnimLength(FAN_TO_STOCK_ANIM_LENGTH);
    fanToStockCounter = T;
    FlyTo(ox, static_cast<float>(STOCK_Y), 0, T);
    faceTurnedInFlight = false;
    if (TCardList* list = List()) list->MoveCardToTop(this);
}

void TCard::EndFanToStock() {
    EndFoundationToStock();
    Rotation = 0;
}

void TCard::StartFoundationToFanAnim() {
    int slot = CardLinks.Progress->GetFanSlot(value);
    // A full fan still sends the card toward slot 0, and PlaceOnFan's insert then decides.
    fanSlot = slot < 0 ? 0 : slot;
    ClearLocation();
    inPlay = 0;
    float T = Game->CalcAnimLength(FAN_TO_FOUNDATION_ANIM_LENGTH);
    foundationToFanCounter = T;
    FlyTo(static_cast<float>(TLevel::CalcFanWildcardX(fanSlot)),
          static_cast<float>(TLevel::CalcFanWildcardY(fanSlot)),
          TLevel::CalcFanWildcardRotation(fanSlot), T);
}

void TCard::EndFoundationToFan() {
    moving = 1;  // so the fan takes it back in
    PlaceOnFan();
    TCardList* list = List();
    if (CurrentLevel && list) CurrentLevel->topFoundationCard = list->GetTopFoundationCard();
    CardLinks.Screen->UnblockInput();
}

void TCard::EndTableauToFoundation() {
    PlaceOnFoundation(1, 1);
    PlayState.BlockStockInput = 0;
}

// --- Wiggle, invalid click, reveal ------------------------------------------------------

void TCard::Wiggle(int fast) {
    wiggleCounter = Game->CalcAnimLength(WIGGLE_LENGTH);
    wigglefast = fast;
}

// A damped sine. The slow wiggle makes 2 swings whose size falls from 10 to 3, the fast one 4
// swings falling from 5 to 1.5. At c = 0 both give sin(-180) = 0, so the card starts from its
// resting angle.
float TCard::WiggleOffset() const {
    if (wiggleCounter <= 0) return 0;
    float c = 1.0f - wiggleCounter / Game->CalcAnimLength(WIGGLE_LENGTH);
    if (wigglefast) return std::sin(Rad(-180.0f + c * 360.0f * 4)) * (5.0f - 3.5f * c);
    return std::sin(Rad(-180.0f + c * 360.0f * 2)) * (10.0f - 7.0f * c);
}

// The resting angle for the card's place, which the wiggle swings around.
float TCard::wiggleBaseRotation() const {
    if (fan && fanSlot >= 0) return TLevel::CalcFanWildcardRotation(fanSlot);
    if (foundation) return 0;
    return originalRotation;
}

void TCard::ClearWiggle() {
    // Only a running wiggle is cleared. A fan card always gets its slot tilt back; others get
    // their resting angle only when not moving, since a flight sets Rotation itself.
    if (wiggleCounter <= 0) return;
    wiggleCounter = 0;
    if (fan && fanSlot >= 0)
        Rotation = TLevel::CalcFanWildcardRotation(fanSlot);
    else if (foundation && !moving)
        Rotation = 0;
    else if (!moving)
        Rotation = originalRotation;
}

void TCard::InvalidClick() {
    // The wiggle is skipped while either input block is set, but the sound still plays.
    if (!PlayState.BlockStockInput && !PlayState.BlockTableauInput) Wiggle(0);
    CardLinks.Screen->Sound("InvalidClick", 1.0f, CalcPan());
}

void TCard::BoostReveal() {
    // The reveal first waits: revealAlphaDelay climbs 0.02 per step to 1 (50 steps at Delta 1),
    // and only then does revealAlpha climb 0.005 per step (200 more steps).
    if (revealAlphaDelay < 1.0f) {
        revealAlphaDelay += 0.02f * Delta;
        if (revealAlphaDelay > 1.0f) revealAlphaDelay = 1.0f;
        return;
    }
    revealAlpha += 0.005f * Delta;
    if (revealAlpha > 1.0f) revealAlpha = 1.0f;
}

void TCard::FadeReveal() {
    // Fades at 0.02 per step, four times the show rate, and resets both values once alpha drops
    // below 0.
    if (revealAlpha <= 0 && revealAlphaDelay <= 0) return;
    revealAlpha -= 0.02f * Delta;
    if (revealAlpha < 0) ClearReveal();
}

void TCard::ClearReveal() {
    revealAlpha = 0;
    revealAlphaDelay = 0;
}

// --- Special cards ----------------------------------------------------------------------

namespace {
// Takes the card off the table: drawn over everything for its effect, then gone.
void LeaveTable(TCard& card, TCardEffect effect) {
    card.ClearLocation();
    card.inPlay = 0;
    card.mouseOverCard = 0;
    CardLinks.Screen->StartEffect(effect, card);
    if (TCardList* list = List()) {
        list->MoveCardToTop(&card);
        list->Remove(&card);
    }
}
}  // namespace

int TCard::StartPickupKey() {
    TCardList* list = List();
    // Three cases by lock count. With no locks, the key is wasted, undo is cleared, and if cards
    // are still moving the next landing is kept from enabling undo. If locks exist but
    // CountLocks(1) finds none, the click is refused with 0 and the card stays. Otherwise the
    // pointer becomes a key. The card leaves the table in the first and last cases.
    int locks = CurrentLevel ? CurrentLevel->CountLocks(0) : 0;
    if (locks == 0) {
        CardLinks.Screen->StartEffect(TCardEffect::KeyWasted, *this);
        if (list) list->ClearUndoVariables();
        PlayState.undoEnabled = 0;
        if (list && CurrentLevel && CurrentLevel->CountMoving(0) > 0) list->lastMoveBlocksUndo = 1;
        CardLinks.Screen->Sound("keywasted", 1.0f, CalcPan());
    } else if (CurrentLevel && CurrentLevel->CountLocks(1) == 0) {
        InvalidClick();
        return 0;
    } else {
        CardLinks.Screen->SetKeyPointer(true);
        PlayState.PointerIsKey = 1;
        CardLinks.Screen->Sound("key", 1.0f, CalcPan());
        if (list) list->ClearUndoVariables();
        PlayState.undoEnabled = 0;
    }
    AwardGoldCoin();
    LeaveTable(*this, TCardEffect::Key);
    return 1;
}

void TCard::StartUnlockLock() {
    TCardList* list = List();
    // A lock opened while the pointer is a key turns the pointer back; otherwise the foundation's
    // top card is taken as the opener.
    if (PlayState.PointerIsKey) {
        CardLinks.Screen->SetKeyPointer(false);
        PlayState.PointerIsKey = 0;
    } else if (CurrentLevel && CurrentLevel->topFoundationCard && list) {
        // Opened by a joker: the joker burns away and the card below it is the top again.
        auto joker = CurrentLevel->topFoundationCard;
        CardLinks.Screen->StartEffect(TCardEffect::Burn, *joker);
        list->Remove(joker.get());
        CurrentLevel->topFoundationCard = list->GetTopFoundationCard();
    }
    AwardGoldCoin();
    CardLinks.Screen->Sound("lock", 1.0f, CalcPan());
    if (list) list->ClearUndoVariables();
    PlayState.undoEnabled = 0;
    LeaveTable(*this, TCardEffect::Lock);
}

void TCard::StartPickupEventCard() {
    AwardGoldCoin();
    if (TCardList* list = List()) list->ClearUndoVariables();
    PlayState.undoEnabled = 0;
    CardLinks.Tips->FadeTips();
    LeaveTable(*this, TCardEffect::EventCard);
}

void TCard::StartStoryItemRevealed() {
    // A story item turns undo off, drops the fan wildcard record, and blocks stock and tableau
    // input. Meanwhile storyItemAnimInProgress keeps PlaceOnFoundation from touching undo.
    TCardList* list = List();
    PlayState.undoEnabled = 0;
    if (list) {
        list->lastMoveWasStockWildcardToFan = 0;
        list->lastFanWildcard = nullptr;
    }
    PlayState.BlockStockInput = 1;
    PlayState.BlockTableauInput = 1;
    PlayState.storyItemAnimInProgress = 1;
    CardLinks.Screen->Sound("storyitem", 1.0f, CalcPan());
    CardLinks.Player->FoundStoryItem();
    CardLinks.Screen->StartEffect(TCardEffect::StoryItem, *this);
    ClearLocation();
    inPlay = 0;
    if (list) list->Remove(this);
}

void TCard::RemoveLockCounter() {
    // The effect and sound come first; the card then joins play face up, flipping first if it is
    // face down.
    lockCounter = 0;
    CardLinks.Screen->StartEffect(TCardEffect::Unlock, *this);
    CardLinks.Screen->Sound("regalunlocked", 1.0f, CalcPan());
    // A freed card that other cards still cover waits for them like any other.
    if (tableau && !IsUnblocked()) return;
    if (!faceUp)
        StartFlipAnim(1);
    else
        inPlay = 1;
}

void TCard::SnapToEditorGridPosition(float gx, float gy) {
    // Rounds to the nearest grid multiple: with gx 20, x 47 becomes 40 and x 51 becomes 60. A grid
    // of 0 or less leaves that axis alone.
    if (gx > 0) x = std::floor(x / gx + 0.5f) * gx;
    if (gy > 0) y = std::floor(y / gy + 0.5f) * gy;
}

// --- Per step ---------------------------------------------------------------------------

void TCard::ManageAnims() {
    // Every counter here falls by Delta per step. Each flight counter is clamped to 0 when it
    // ends, so its End method runs once.
    if (mouseOverGlow > 0) {
        mouseOverGlow -= Delta;
        if (mouseOverGlow < 0) mouseOverGlow = 0;
    }
    if (wiggleCounter > 0) {
        wiggleCounter -= Delta;
        if (wiggleCounter <= 0) {
            wiggleCounter = 1;  // ClearWiggle acts only on a running wiggle
            ClearWiggle();
        }
    }
    if (burnCounter > 0) {
        burnCounter -= Delta;
        if (burnCounter < 0) burnCounter = 0;
    }
    if (flipCounter > 0) {
        flipCounter -= Delta;
        // The face turns at half way, when FlipScale has squashed the card to width 0.
        if (GetFlipAnimRatio() > 0.5f && !faceUp) SetFaceUp(0);
        if (flipCounter <= 0) {
            flipCounter = 0;
            if (!faceUp) SetFaceUp(0);
            if (inPlayAfterFlip) inPlay = 1;
            inPlayAfterFlip = 0;
            moving = 0;
        }
    }
    if (flipBackCounter > 0) {
        flipBackCounter -= Delta;
        if (GetFlipBackAnimRatio() > 0.5f && faceUp) SetFaceDown();
        if (flipBackCounter <= 0) {
            flipBackCounter = 0;
            if (faceUp) SetFaceDown();
            inPlay = 0;
            CardLinks.Screen->UnblockInput();
        }
    }
    if (stockToFoundationCounter > 0) {
        stockToFoundationCounter -= Delta;
        // faceTurnedInFlight makes the half-way turn happen once; at that moment the card is also
        // raised to the list's top.
        if (!faceTurnedInFlight && GetStockToFoundationAnimRatio() > 0.5f) {
            faceTurnedInFlight = true;
            SetFaceUp(0);
            if (TCardList* list = List()) list->MoveCardToTop(this);
        }
        if (stockToFoundationCounter <= 0) {
            stockToFoundationCounter = 0;
            // A step long enough to pass half way and the end at once still lands face up.
            if (!faceUp) SetFaceUp(0);
            EndStockToFoundation();
        }
    }
    if (foundationToStockCounter > 0) {
        foundationToStockCounter -= Delta;
        if (!faceTurnedInFlight && GetFoundationToStockAnimRatio() > 0.5f) {
            faceTurnedInFlight = true;
            SetFaceDown();
        }
        if (foundationToStockCounter <= 0) {
            foundationToStockCounter = 0;
            EndFoundationToStock();
        }
    }
    if (fanToStockCounter > 0) {
        fanToStockCounter -= Delta;
        if (!faceTurnedInFlight && GetFanToStockAnimRatio() > 0.5f) {
            faceTurnedInFlight = true;
            SetFaceDown();
        }
        if (fanToStockCounter <= 0) {
            fanToStockCounter = 0;
            EndFanToStock();
        }
    }
    if (fanToFoundationCounter > 0) {
        fanToFoundationCounter -= Delta;
        if (fanToFoundationCounter <= 0) {
            fanToFoundationCounter = 0;
            EndFanToFoundation();
        }
    }
    if (foundationToFanCounter > 0) {
        foundationToFanCounter -= Delta;
        if (foundationToFanCounter <= 0) {
            foundationToFanCounter = 0;
            EndFoundationToFan();
        }
    }
    if (foundationToTableauCounter > 0) {
        foundationToTableauCounter -= Delta;
        float r = GetFoundationToTableauAnimRatio();
        // The undo spin starts from 0 and reaches totalRotation on landing. At ratio 0.85, a court
        // card triggers the lock tick once if the level still has lock counters.
        Rotation = r * totalRotation;
        if (r >= 0.85f && !playedLockCounterUndoSound && IsCourt() && CurrentLevel &&
            CurrentLevel->LockCountersExist()) {
            playedLockCounterUndoSound = 1;
            PlayState.regalTickUndoTrigger++;
        }
        if (foundationToTableauCounter <= 0) {
            foundationToTableauCounter = 0;
            EndFoundationToTableau();
        }
    }
    if (tableauToFoundationCounter > 0) {
        tableauToFoundationCounter -= Delta;
        Rotation = originalRotation + GetTableauToFoundationAnimRatio() * totalRotation;
        if (tableauToFoundationCounter <= 0) {
            tableauToFoundationCounter = 0;
            EndTableauToFoundation();
        }
    }
    // fromStockToFan chooses which wildcard flight this card runs, passing that flight's own
    // counter and lengths to ManageWildcardFlight.
    if (fromStockToFan &&
        (wildcardExpandCounter > 0 || wildcardPauseCounter > 0 || stockToFanCounter > 0))
        ManageWildcardFlight(stockToFanCounter, STOCK_TO_FAN_ANIM_LENGTH,
                             WILDCARD_STOCK_PAUSE_ANIM_LENGTH);
    else if (!fromStockToFan &&
             (wildcardExpandCounter > 0 || wildcardPauseCounter > 0 || tableauToFanCounter > 0))
        ManageWildcardFlight(tableauToFanCounter, TABLEAU_TO_FAN_ANIM_LENGTH,
                             WILDCARD_TABLEAU_PAUSE_ANIM_LENGTH);
}

void TCard::Manage() {
    // Move runs first, then ManageAnims may end a flight and set the card's final place;
    // rotationDelta is added last.
    Move();
    ManageAnims();
    if (specialType == SPECIAL_STORY && fadeInCounter > 0) {
        // Story cards fade in at 0.01 per step (100 steps from 1). Any fading card loses 0.02 per
        // step and turns invisible at the end.
        fadeInCounter -= 0.01f * Delta;
        if (fadeInCounter < 0) fadeInCounter = 0;
    }
    if (fadeOutCounter > 0) {
        fadeOutCounter -= 0.02f * Delta;
        if (fadeOutCounter < 0) {
            fadeOutCounter = 0;
            visible = 0;
        }
    }
    Rotation += rotationDelta * Delta;
}

// --- Drawing ----------------------------------------------------------------------------

void TCard::Draw() {
    if (!visible) return;
    platform::Graphics* g = Gfx();
    if (!g) return;
    if (IsHiddenInPile()) return;
    // Flip squash, wiggle, tint and fades apply only to this draw; the saved values are restored
    // at the end, so the per-step logic never sees them.
    float savedRotation = Rotation, savedSX = ScaleX, savedSY = ScaleY, savedAlpha = Alpha;
    auto savedColor = Color;
    float fsx, fsy;
    if (FlipScale(fsx, fsy)) {
        ScaleX = fsx;
        ScaleY = fsy;
    }
    if (wiggleCounter > 0) Rotation = wiggleBaseRotation() + WiggleOffset();
    static const std::shared_ptr<TColor> kOutOfPlayTint = TColor::Create(230, 230, 230);
    // Cards out of play and off the foundation draw with kOutOfPlayTint; story items keep their
    // colour.
    if (!inPlay && !foundation && specialType != SPECIAL_STORY) Color = kOutOfPlayTint;
    // fadeInCounter runs from 1 toward 0, so alpha rises as it falls.
    if (specialType == SPECIAL_STORY && fadeInCounter > 0)
        Alpha = std::min(1.0f, std::max(0.0f, 1.0f - fadeInCounter));
    if (fadeOutCounter > 0) Alpha = std::min(1.0f, fadeOutCounter);

    // A burning card draws only the top burnCounter / burnCounterMax share of its image: with half
    // the counter left, the upper half shows.
    if (burnCounter > 0 && burnCounterMax > 0 && image && image->image) {
        float part = burnCounter / burnCounterMax;
        g->SetScale(ScaleX, ScaleY);
        g->SetRotation(Rotation);
        g->SetAlpha(Alpha);
        if (Color) Color->ApplyNoAlpha();
        g->DrawSubImageRect(*image->image, DrawnX(), DrawnY(), static_cast<float>(w), h * part, 0,
                            0, static_cast<float>(w), h * part);
        g->ResetState();
    } else {
        TSprite::DoDraw();
    }
    if (mouseOverGlow > 0) {
        // The glow fades by the share of its time left; story items get a light instead of the
        // card glow image.
        float a = mouseOverGlow / Game->CalcAnimLength(MOUSE_OVER_GLOW_MS);
        if (specialType == SPECIAL_STORY) {
            DrawLight(a * 0.4f, 1, 1, 1, nullptr);
        } else if (auto glow = ImageBank.Find("cardglow", 1); glow && glow->image) {
            g->SetBlend(platform::BlendMode::Light);
            g->SetAlpha(a);
            g->SetScale(ScaleX, ScaleY);
            g->SetRotation(Rotation);
            g->DrawImage(*glow->image, DrawnX(), DrawnY());
            g->ResetState();
        }
    }
    DrawBow();
    DrawLockedCounter();
    Rotation = savedRotation;
    ScaleX = savedSX;
    ScaleY = savedSY;
    Alpha = savedAlpha;
    Color = savedColor;
}

bool TCard::IsHiddenInPile() const {
    // The lyre spreads the piles, so every card shows then.
    if (THUDPowerup::LyreActive() || !CurrentLevel) return false;
    const auto& top = CurrentLevel->topStockCard;
    // Cards lying exactly beneath the top stock card, or beneath the static top foundation card at
    // the foundation spot, are not drawn.
    if (stock && top && top.get() != this && x == top->x && y == top->y) return true;
    const auto& stat = CurrentLevel->topStaticFoundationCard;
    return foundation && stat && stat.get() != this && x == FOUNDATION_X && y == FOUNDATION_Y;
}

void TCard::DrawBow() {
    if (!bow || !visible) return;
    platform::Graphics* g = Gfx();
    auto img = ImageBank.Find("bow", 1);
    if (!g || !img || !img->image) return;
    // Out of play, the bow is tinted 200, 200, 200.
    if (!inPlay) g->SetColor(200, 200, 200);
    g->SetAlpha(Alpha);
    g->SetScale(ScaleX, ScaleY);
    g->SetRotation(Rotation);
    g->DrawImage(*img->image, DrawnX(), DrawnY());
    g->ResetState();
}

void TCard::DrawLockedCounter() {
    // The counter image is capped at MAX_LOCK_COUNTER and is hidden during a flip back.
    if (lockCounter <= 0 || !visible || flipBackCounter > 0) return;
    platform::Graphics* g = Gfx();
    auto img =
        ImageBank.Find("regal card" + std::to_string(std::min(lockCounter, MAX_LOCK_COUNTER)), 1);
    if (!g || !img || !img->image) return;
    g->SetAlpha(Alpha);
    g->SetScale(ScaleX, ScaleY);
    g->SetRotation(Rotation);
    g->DrawImage(*img->image, DrawnX(), DrawnY());
    g->ResetState();
}

void TCard::DrawReveal() {
    // The reveal draws the face image, tinted, over a face-down card at revealAlpha.
    if (revealAlpha <= 0 || faceUp || !visible) return;
    platform::Graphics* g = Gfx();
    auto face = ImageBank.Find(FaceImageName(), 1);
    if (!g || !face || !face->image) return;
    g->SetColor(180, 180, 180);
    g->SetAlpha(revealAlpha);
    g->SetScale(ScaleX, ScaleY);
    g->SetRotation(Rotation);
    g->DrawImage(*face->image, DrawnX(), DrawnY());
    g->ResetState();
}

void TCard::Kill() {
    TSprite::Kill();
}
