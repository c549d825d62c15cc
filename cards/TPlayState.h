#pragma once

// The state of the hand in progress that the cards, the powerups and the play screen share:
// input blocks, animations under way and the sound triggers played once at the end of a tick.
class TPlayState {
public:
    // --- Input blocks and animations under way
    int BlockStockInput = 0;
    int BlockTableauInput = 0;
    int PointerIsKey = 0;
    int storyItemAnimInProgress = 0;
    int introAnimInProgress = 0;
    int outroAnimInProgress = 0;
    float StockPileDelay = 0;  // ticks before a click may draw from the stock again
    // A powerup is working: no card input until it finishes.
    int HUDPowerupBlockInput = 0;

    // --- Sound triggers, played once at the end of the tick
    int flipSoundTrigger = 0;
    // Sum of the pans of the cards that flipped this tick; the screen plays their mean.
    float flipSoundPan = 0;
    int landSoundTrigger = 0;
    float landSoundPan = 0;
    int regalTickTrigger = 0;
    int regalTickUndoTrigger = 0;
    int dropOffTrigger = 0;
    // A gauge became full this tick: "GaugeFull" plays once.
    int hudChargedTrigger = 0;

    // --- Buttons
    int undoEnabled = 0;
    int endHandButtonVisible = 0;

    // Back to a fresh hand.
    void ResetState() { *this = TPlayState(); }
    bool operator==(const TPlayState&) const = default;
};

extern TPlayState PlayState;
