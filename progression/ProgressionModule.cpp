#include "progression/ProgressionModule.h"

#include <memory>

#include "cards/CardsModule.h"
#include "progression/LevelDialogs.h"
#include "progression/TPlayer.h"
#include "progression/TProgressLinks.h"
#include "progression/TSaveData.h"
#include "progression/TStoryMode.h"

void ResetProgressionModule() {
    ResetCardsModule();
    ProgressLinks.Reset();
    Player = std::make_shared<TPlayer>();
    SaveData = std::make_shared<TSaveData>();
    StoryMode.Unload();
    LevelDialogs::Clear();
}
