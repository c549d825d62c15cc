#pragma once

// One logic step of a tip's or an arrow's fade: in up to full, out down to nothing, and the
// time limit (ms) counted while it shows.
enum class TipFadeStep { SHOWING, FADED, TIME_UP };
TipFadeStep StepTipFade(int fade, int fadeIn, float& level, float inSpeed, float outSpeed,
                        int timeLimit, float& timeCounter);
