/*
 * Runs the Cupid powerup: a click on its button arms the pointer with one or two arrows, and each
 * click on a playable card launches a TArrow towards it. Update counts each arrow's elapsed time
 * against its steps, and when an arrow arrives it takes the card off the table and calls
 * ArrowHitCard. arrowsLeft, arrowsInAir and arrowWasWasted decide when Finish runs: Finish runs
 * only once nothing is left to shoot and nothing is still flying. A leftover arrow with no target
 * is wasted, which refunds half the charge, and DrawArrows draws each arrow partway along its
 * path.
 */
#include "cards/TCupidHUD.h"

#include <algorithm>
#include <cmath>

#include "cards/ShopItemID.h"
#include "cards/TCard.h"
#include "cards/TCardLinks.h"
#include "cards/TCardList.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"
#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TImageBank.h"
#include "platform/Graphics.h"

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

TCupidHUD::TCupidHUD()
    : THUDPowerup("Cupid", CHARGE_REQUIRED, SHOP_CUPID, HUD_X, HUD_Y_POS, GAUGE_BORDER) {}

// Targets at x 400 or more take the full ARROW_FLIGHT_MS; further left the time scales from half
// at x 0 to full at x 400, then shrinks linearly below height g. Example: x 200, y 600, height 768
// gives 500 * 0.75 = 375, g = 234, factor 1 - 366/534 ≈ 0.315, about 117.98 ms, truncated to 117.
int TCupidHUD::ArrowFlightMs(int x, int y, int screenHeight) {
    float ms = static_cast<float>(ARROW_FLIGHT_MS);
    if (x < 400) {
        ms *= (static_cast<float>(x) / 400.0f) / 2.0f + 0.5f;
        float h = static_cast<float>(screenHeight);
        float g = h / 2.0f - 150.0f;
        if (static_cast<float>(y) > g) ms *= 1.0f - (static_cast<float>(y) - g) / (h - g);
    }
    // A target at or below the screen bottom makes the factor zero or negative, so the result is
    // held at 0.
    return std::max(0, static_cast<int>(ms));
}

void TCupidHUD::OnClicked() {
    DeactivateAll();
    isActive = 1;
    // Level 2 gives two arrows; the in-air count and the waste flag start clean so nothing carries
    // over from an earlier use.
    arrowsLeft = GetPowerLevel() >= 2 ? 2 : 1;
    arrowsInAir = 0;
    arrowWasWasted = 0;
    CardLinks.Screen->SetPowerupPointer(arrowsLeft == 2 ? "TwoArrowCursor" : "OneArrowCursor",
                                        TPowerupKind::Cupid);
}

int TCupidHUD::Activate(const std::shared_ptr<TCard>& card, int x, int y) {
    if (!card || !IsArmed() || !CurrentLevel) return 0;
    // targeted marks a card that already has an arrow on the way, so one card cannot take two
    // arrows.
    if (!CurrentLevel->cardList->ValidPlay(*card) || card->targeted) {
        card->InvalidClick();
        return 0;
    }
    card->targeted = 1;
    arrowsInAir++;
    arrowsLeft--;
    // After the first of two arrows the cursor drops to one arrow; after the last one it is
    // cleared and HUDPowerupBlockInput holds play until the arrows land.
    if (arrowsLeft == 1) {
        CardLinks.Screen->SetPowerupPointer("OneArrowCursor", TPowerupKind::Cupid);
    } else {
        CardLinks.Screen->ClearPowerupPointer();
        PlayState.HUDPowerupBlockInput = 1;
    }
    TArrow arrow;
    arrow.card = card;
    arrow.fromX = static_cast<float>(ARROW_START_X);
    arrow.fromY = static_cast<float>(ARROW_START_Y);
    arrow.toX = static_cast<float>(x);
    arrow.toY = static_cast<float>(y);
    // steps is in the same units that Update adds through delta, so the flight ends when elapsed
    // reaches it.
    arrow.steps = Game->CalcAnimLength(ArrowFlightMs(x, y, VirtualHeight));
    arrows.push_back(arrow);
    CardLinks.Screen->StartEffect(TCardEffect::Cupid, *card);
    CardLinks.Screen->Sound("arrow2");
    CardLinks.Screen->Sound("arrow");
    // Each arrow shot calls RecordUse, which turns undo off.
    RecordUse();
    return 1;
}

void TCupidHUD::Update(float delta) {
    THUDPowerup::Update(delta);
    // A hit may finish the powerup, so the arrows that arrived are taken out first.
    std::vector<TArrow> arrived;
    for (auto it = arrows.begin(); it != arrows.end();) {
        it->elapsed += delta;
        if (it->elapsed >= it->steps) {
            arrived.push_back(*it);
            it = arrows.erase(it);
        } else {
            ++it;
        }
    }
    // Each landed arrow burns its card, then updates the counts, then lets the level check whether
    // the table is cleared.
    for (const auto& a : arrived) {
        TakeOffCard(a.card);
        ArrowHitCard();
        if (CurrentLevel) CurrentLevel->CheckLevelEnd();
    }
}

// Example with two arrows both shot: the first landing leaves arrowsInAir at 1 and does nothing;
// the second brings it to 0 with arrowsLeft 0, so Finish runs. With one arrow still unshot and no
// target left, it is wasted; the input and motion checks are skipped here.
void TCupidHUD::ArrowHitCard() {
    if (arrowsInAir > 0) arrowsInAir--;
    if (arrowsInAir == 0 && arrowsLeft == 0) {
        Finish();
    } else if (arrowsLeft > 0 && !HasValidMoveCore(0)) {
        WasteArrow();
    }
}

void TCupidHUD::DropArrow() {
    if (!IsArmed()) return;
    // At level 2 with one arrow already gone, dropping the second wastes it; with no arrow shot
    // yet the whole use is reverted.
    if (GetPowerLevel() >= 2 && arrowsLeft == 1)
        WasteArrow();
    else
        RevertArrow();
}

void TCupidHUD::RevertArrow() {
    // Disarms without Finish, so the charge stays full and undo is not touched.
    isActive = 0;
    arrowsLeft = 0;
    CardLinks.Screen->ClearPowerupPointer();
}

void TCupidHUD::WasteArrow() {
    // If an arrow is still flying, Finish waits for ArrowHitCard to run it.
    arrowsLeft = 0;
    arrowWasWasted = 1;
    CardLinks.Screen->ClearPowerupPointer();
    if (arrowsInAir == 0)
        Finish();
    else
        PlayState.HUDPowerupBlockInput = 1;  // the arrow in the air still has to land
}

void TCupidHUD::Finish() {
    // The base Finish zeroes the charge first, so the refund applies afterwards: with
    // CHARGE_REQUIRED 45 it gives floor(22.5 + 0.5) = 23.
    THUDPowerup::Finish();
    // A wasted arrow gives half the charge back.
    if (arrowWasWasted)
        CurrentCharge = static_cast<int>(std::floor(GetChargeRequired() / 2.0f + 0.5f));
    arrowsLeft = 0;
    arrowsInAir = 0;
    arrowWasWasted = 0;
}

int TCupidHUD::HasValidMove() const {
    // The Cupid target check with input checks must pass, and so must the base rules, which also
    // reject any working powerup.
    return HasValidMoveCore(1) && THUDPowerup::HasValidMove();
}

// checkInput 0 skips the block flags and moving cards, for use while arrows are landing. A target
// exists if CountInPlay finds one, or if a tableau card with specialType 0 is mid-flip, will be in
// play after it, and is not already targeted.
int TCupidHUD::HasValidMoveCore(int checkInput) const {
    if (!IsCharged() || !CurrentLevel) return 0;
    if (checkInput && (PlayState.BlockStockInput || PlayState.BlockTableauInput ||
                       CurrentLevel->CountMoving(1) > 0))
        return 0;
    if (CurrentLevel->CountInPlay(1, 1) > 0) return 1;
    for (const auto& c : CurrentLevel->cardList->cards)
        if (c->tableau && c->specialType == 0 && c->flipCounter > 0 && c->inPlayAfterFlip &&
            !c->targeted)
            return 1;
    return 0;
}

void TCupidHUD::Reset() {
    THUDPowerup::Reset();
    arrowsLeft = arrowsInAir = arrowWasWasted = 0;
    arrows.clear();
}

void TCupidHUD::DrawArrows() const {
    platform::Graphics* g = Game && Game->Gfx ? Game->Gfx.get() : nullptr;
    if (!g || arrows.empty()) return;
    auto img = ImageBank.Find("ArrowUp", 1);
    if (!img || !img->image) return;
    for (const auto& a : arrows) {
        // r is flight progress clamped to 1; an arrow with no steps is drawn at its target.
        float r = a.steps > 0 ? std::min(1.0f, a.elapsed / a.steps) : 1.0f;
        float x = a.fromX + (a.toX - a.fromX) * r;
        float y = a.fromY + (a.toY - a.fromY) * r;
        // The picture points up; it turns to face the card.
        float angle = std::atan2(a.toX - a.fromX, a.fromY - a.toY) * 180.0f / kPi;
        g->SetRotation(angle);
        g->DrawImage(*img->image, x, y);
    }
    // Reset once after the loop so the rotation does not leak into later drawing.
    g->ResetState();
}
