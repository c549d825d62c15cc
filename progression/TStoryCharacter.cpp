/*
 * Drives one story portrait tick by tick. StartSlide, StartFadeOut, ShowBubble and HideBubble only
 * set counters and states. Manage advances those counters by Delta each tick, calling
 * TextWasKilled once the bubble has faded out and WasKilled once the portrait has. The draw
 * methods turn the same counters into alpha. Every length is floored at one tick, so no ratio
 * divides by zero.
 */
#include "progression/TStoryCharacter.h"

#include <algorithm>

#include "framework/Globals.h"

void TStoryCharacter::StartSlide(float fromX, float toX, float lengthTicks) {
    startX = fromX;
    destX = toX;
    x = fromX;
    // A zero or negative length becomes one tick, which keeps 90 / slideLength finite.
    slideLength = std::max(1.0f, lengthTicks);
    // A quarter of a sine wave: quick off the edge, easing into place.
    sineCounter.Init(0, 90, 90.0f / slideLength, 1);
}

void TStoryCharacter::StartFadeOut(float lengthTicks) {
    leaving = 1;
    // The counter runs down from fadeOutLength to 0, and DrawPortrait uses counter / length as the
    // portrait's alpha.
    fadeOutLength = std::max(1.0f, lengthTicks);
    fadeOutCounter = fadeOutLength;
    // A leaving portrait takes its bubble with it over the same length.
    if (dialog) HideBubble(lengthTicks);
}

void TStoryCharacter::ShowBubble(std::shared_ptr<TParticle> bubble, float lengthTicks) {
    dialog = std::move(bubble);
    bubbleLength = std::max(1.0f, lengthTicks);
    bubbleCounter = 0;
    bubbleState = BUBBLE_IN;
}

void TStoryCharacter::HideBubble(float lengthTicks) {
    // With no bubble there is nothing to fade, and TextWasKilled is not called again.
    if (bubbleState == BUBBLE_NONE) return;
    float shown = BubbleAlpha();
    bubbleLength = std::max(1.0f, lengthTicks);
    // The fade-out starts from the alpha showing now. A bubble half faded in (0.5) and hidden over
    // 20 ticks starts at 10, so it never jumps to full.
    bubbleCounter = shown * bubbleLength;
    bubbleState = BUBBLE_OUT;
}

float TStoryCharacter::BubbleAlpha() const {
    switch (bubbleState) {
        case BUBBLE_IN:
        case BUBBLE_OUT:
            return std::clamp(bubbleCounter / bubbleLength, 0.0f, 1.0f);
        case BUBBLE_UP:
            return 1;
        default:
            return 0;
    }
}

void TStoryCharacter::Manage() {
    if (sineCounter.Active) {
        sineCounter.Manage();
        x = startX + (destX - startX) * sineCounter.ratio;
    }
    if (bubbleState == BUBBLE_IN) {
        bubbleCounter += Delta;
        if (bubbleCounter >= bubbleLength) bubbleState = BUBBLE_UP;
    } else if (bubbleState == BUBBLE_OUT) {
        bubbleCounter -= Delta;
        if (bubbleCounter <= 0) {
            bubbleState = BUBBLE_NONE;
            // The bubble and labels are dropped before the callback, so a callback that shows the
            // next line on this character keeps its new bubble.
            dialog.reset();
            textLabel.reset();
            nameLabel.reset();
            if (TextWasKilled) TextWasKilled(*this);
        }
    }
    // Once the counter reaches 0 it is no longer decremented, so WasKilled fires only once.
    if (leaving && fadeOutCounter > 0) {
        fadeOutCounter -= Delta;
        if (fadeOutCounter <= 0 && WasKilled) WasKilled(*this);
    }
}

bool TStoryCharacter::InMotion() const {
    return sineCounter.Active || bubbleState == BUBBLE_IN || bubbleState == BUBBLE_OUT ||
           (leaving && fadeOutCounter > 0);
}

void TStoryCharacter::DrawPortrait(float alpha) {
    // The portrait's own fade is multiplied by the scene's alpha.
    float own = leaving ? std::clamp(fadeOutCounter / fadeOutLength, 0.0f, 1.0f) : 1.0f;
    Alpha = alpha * own;
    if (Alpha <= 0) return;
    Draw();
}

void TStoryCharacter::DrawBubble(float alpha) {
    if (!dialog) return;
    float a = alpha * BubbleAlpha();
    if (a <= 0) return;
    dialog->Alpha = a;
    dialog->Draw();
    if (nameLabel) {
        nameLabel->Alpha = a;
        nameLabel->Draw(0, 0, 1);
    }
    if (textLabel) {
        textLabel->Alpha = a;
        textLabel->Draw(0, 0, 1);
    }
}
