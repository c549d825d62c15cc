// A hand's layout ("levels/C-H.txt"), dealt as a tutorial hand and as a late one (the pack
// differs: wildcards and jokers join from chapter 2), then asked what the rules ask first.
#include "cards/CardsModule.h"
#include "cards/TLevel.h"
#include "framework/AssetBanks.h"
#include "framework/TRandom.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto& deal : {std::pair{1, 1}, std::pair{12, 5}}) {
        const int chapter = deal.first, hand = deal.second;
        fuzz::FreshGame();
        // No pictures are loaded: cards keep none, as in the rules' own tests.
        FatalMissingAssets = 0;
        ResetCardsModule();
        RulesRandom.Seed(12345);
        EffectsRandom.Seed(999);
        fuzz::WriteScratch(
            "levels/" + std::to_string(chapter) + "-" + std::to_string(hand) + ".txt", data, size);
        CurrentLevel = std::make_shared<TLevel>();
        fuzz::Run([&] {
            CurrentLevel->Load(chapter, hand);
            CurrentLevel->CountValidPlays();
            CurrentLevel->GetLockList();
            CurrentLevel->RegalLocksAreBeatable(0);
        });
        ResetCardsModule();
    }
    return 0;
}
