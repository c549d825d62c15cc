/*
 * Advances one logic step of a tip's or arrow's fade: while fading out it reports FADED at zero;
 * otherwise it fades in, caps at 1 and reports TIME_UP once the limit passes.
 */
#include "screens/play/TipFading.h"

#include <algorithm>

#include "framework/Globals.h"
#include "framework/TGame.h"

TipFadeStep StepTipFade(int fade, int fadeIn, float& level, float inSpeed, float outSpeed,
                        int timeLimit, float& timeCounter) {
    if (fade) {
        level -= outSpeed * Delta;
        if (level <= 0) {
            level = 0;
            return TipFadeStep::FADED;
        }
        return TipFadeStep::SHOWING;
    }
    if (fadeIn) level = std::min(1.0f, level + inSpeed * Delta);
    if (timeLimit > 0) {
        // Delta times the fixed logic step length gives the ms added per step, or 5 per unit of
        // Delta when there is no game.
        timeCounter += Delta * (Game ? Game->FixedRateLogic.MS : 5.0f);
        if (timeCounter >= static_cast<float>(timeLimit)) return TipFadeStep::TIME_UP;
    }
    return TipFadeStep::SHOWING;
}
