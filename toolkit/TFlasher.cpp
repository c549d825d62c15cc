/*
 * Timed on/off blinking. Create converts a total time, on and off lengths and a start delay with
 * CalcAnimLength. Manage counts down, toggles FlashState after the delay, plays FlashSound at each
 * switch on, and returns 1 once the total time is spent.
 */
#include "toolkit/TFlasher.h"

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "toolkit/ToolkitSound.h"

void TFlasher::Create(int totalMs, int onMs, int offMs, int delayMs) {
    AnimCounter = Game->CalcAnimLength(static_cast<float>(totalMs));
    OnLength = static_cast<int>(Game->CalcAnimLength(static_cast<float>(onMs)));
    OffLength = static_cast<int>(Game->CalcAnimLength(static_cast<float>(offMs)));
    FlashCounter = static_cast<float>(OnLength);
    FlashState = 1;
    // DelayEnd is the counter value at which flashing starts; e.g. a total of 1000 and a delay of
    // 200 (after conversion) give 800.
    DelayEnd = static_cast<int>(AnimCounter - Game->CalcAnimLength(static_cast<float>(delayMs)));
}

int TFlasher::Manage() {
    if (AnimCounter > 0) {
        AnimCounter -= Delta;
        // Clamping at 0 makes Manage return 1 from then on and stop counting.
        if (AnimCounter < 0) AnimCounter = 0;
        if (AnimCounter <= DelayEnd) {
            FlashCounter -= Delta;
            // The state changes only once FlashCounter drops below zero, and the overshoot is not
            // carried into the next length.
            if (FlashCounter < 0) {
                if (FlashState) {
                    FlashState = 0;
                    FlashCounter = static_cast<float>(OffLength);
                } else {
                    FlashState = 1;
                    FlashCounter = static_cast<float>(OnLength);
                    PlayToolkitSound(FlashSound);
                }
            }
        }
    }
    return AnimCounter <= 0 ? 1 : 0;
}

void TFlasher::SetToOff() {
    FlashCounter = static_cast<float>(OffLength);
    FlashState = 0;
}
