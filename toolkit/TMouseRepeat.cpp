/*
 * Turns a held mouse button into a stream of events. Step returns 1 on the press, 2 once the
 * initial delay has run out, then 2 again every repeat delay, and 0 on all other ticks; releasing
 * the button resets it.
 */
#include "toolkit/TMouseRepeat.h"

#include "framework/Globals.h"
#include "framework/TGame.h"

void TMouseRepeat::Create(int initialMs, int repeatMs) {
    InitialDelayLength = initialMs;
    DelayLength = repeatMs;
    InitialDelayCounter = 0;
    DelayCounter = 0;
    LastState = 0;
}

int TMouseRepeat::GetButton() {
    return Step(Game && Game->Mouse.GetMb());
}

int TMouseRepeat::Step(bool down) {
    if (!down) {
        LastState = 0;
        InitialDelayCounter = 0;
        DelayCounter = 0;
        return 0;
    }
    if (!LastState) {
        LastState = 1;
        InitialDelayCounter = Game->CalcAnimLength(static_cast<float>(InitialDelayLength));
        DelayCounter = 0;
        return 1;
    }
    if (InitialDelayCounter > 0) {
        InitialDelayCounter -= Delta;
        if (InitialDelayCounter > 0) return 0;
        DelayCounter = Game->CalcAnimLength(static_cast<float>(DelayLength));
        return 2;
    }
    DelayCounter -= Delta;
    if (DelayCounter > 0) return 0;
    // Adding to the counter keeps any overshoot, so repeats do not drift later when Delta does not
    // divide the delay.
    DelayCounter += Game->CalcAnimLength(static_cast<float>(DelayLength));
    return 2;
}
