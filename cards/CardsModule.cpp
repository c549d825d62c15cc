/*
 * Puts the cards layer's module-wide objects back to start, then lists by name, one a line,
 * whichever still differ: the current level, any non-null powerup slot, a play state unequal to a
 * default one, and any wired link.
 */
#include "cards/CardsModule.h"

#include <algorithm>

#include "cards/TCardLinks.h"
#include "cards/THUDPowerup.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"

void ResetCardsModule() {
    CurrentLevel.reset();
    THUDPowerup::KillAll();
    PlayState.ResetState();
    CardLinks.Reset();
}

std::string CardsModuleChanges() {
    std::string changes;
    if (CurrentLevel) changes += "CurrentLevel\n";
    if (std::any_of(THUDPowerup::Powerups.begin(), THUDPowerup::Powerups.end(),
                    [](const auto& p) { return p != nullptr; }))
        changes += "THUDPowerup::Powerups\n";
    if (!(PlayState == TPlayState())) changes += "PlayState\n";
    if (CardLinks.AnyWired()) changes += "CardLinks\n";
    return changes;
}
