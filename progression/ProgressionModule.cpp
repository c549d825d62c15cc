#include "progression/ProgressionModule.h"

#include <memory>

#include "cards/CardsModule.h"
#include "progression/TPlayer.h"
#include "progression/TProgressLinks.h"
#include "progression/TSaveData.h"

void ResetProgressionModule() {
    ResetCardsModule();
    ProgressLinks.Reset();
    Player = std::make_shared<TPlayer>();
    SaveData = std::make_shared<TSaveData>();
}
