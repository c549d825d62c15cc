/*
 * A sprite that moves, scales and rotates for a set animation time, picks its frame from the
 * falling counter, and leaves its explosion list when the time runs out.
 */
#include "toolkit/TExplosion.h"

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "toolkit/TExplosionList.h"

void TExplosion::StartAnim(int ms, int frames) {
    // ms is converted by CalcAnimLength, and the counter then falls by Delta on each Manage.
    AnimLength = static_cast<int>(Game->CalcAnimLength(static_cast<float>(ms)));
    AnimCounter = static_cast<float>(AnimLength);
    FramesTotal = frames;
    frame = 0;
}

void TExplosion::Manage() {
    Move();
    ManageScale();
    ManageRotation();
    AnimCounter -= Delta;
    if (AnimCounter <= 0) {
        // The return skips the frame update for a killed explosion.
        Kill();
        return;
    }
    // Frames run first to last as the counter falls.
    frame = FrameFromCounter(AnimCounter, AnimLength, FramesTotal, 0);
}

void TExplosion::Kill() {
    TSprite::Kill();
    if (Explosions) {
        TExplosionList* list = Explosions;
        // The list pointer is cleared before Remove, so a second Kill does not remove it again.
        Explosions = nullptr;
        list->Remove(this);
    }
}
