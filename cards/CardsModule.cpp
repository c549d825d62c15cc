#include "cards/CardsModule.h"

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
