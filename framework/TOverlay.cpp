/*
 * A destroyed overlay clears Game->Overlay if it still points there.
 */
#include "framework/TOverlay.h"

#include "framework/TGame.h"

TOverlay::~TOverlay() {
    if (Game && Game->Overlay == this) Game->Overlay = nullptr;
}
