#pragma once
#include <functional>
#include <memory>
#include <string>

#include "toolkit/TLabel.h"
#include "toolkit/TParticle.h"
#include "toolkit/TSineCounter.h"

// One portrait of a story scene: it slides in from its side of the screen, speaks in a
// speech bubble beside it, and fades away when someone takes its place.
class TStoryCharacter : public TParticle {
public:
    std::string characterName;
    int side = 0;
    float startX = 0;
    float destX = 0;                    // where the slide ends
    std::shared_ptr<TParticle> dialog;  // the speech bubble, while one is up
    std::shared_ptr<TLabel> nameLabel, textLabel;
    TSineCounter sineCounter;

    // Ticks: the slide, the portrait's fade-out and the bubble's fade either way.
    float slideLength = 1;
    float fadeOutCounter = 0, fadeOutLength = 1;
    float bubbleCounter = 0, bubbleLength = 1;
    enum BubbleState { BUBBLE_NONE, BUBBLE_IN, BUBBLE_UP, BUBBLE_OUT };
    BubbleState bubbleState = BUBBLE_NONE;
    int leaving = 0;

    // Called when the portrait has faded away, and when its bubble has.
    std::function<void(TStoryCharacter&)> WasKilled, TextWasKilled;

    void StartSlide(float fromX, float toX, float lengthTicks);
    void StartFadeOut(float lengthTicks);
    void ShowBubble(std::shared_ptr<TParticle> bubble, float lengthTicks);
    void HideBubble(float lengthTicks);
    // One tick of the slide and fades.
    void Manage();
    // Sliding, fading or its bubble coming or going.
    bool InMotion() const;
    bool BubbleUp() const { return bubbleState == BUBBLE_UP; }
    void DrawPortrait(float alpha);
    void DrawBubble(float alpha);
    float BubbleAlpha() const;
};
