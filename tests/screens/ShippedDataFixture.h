#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "framework/AssetBanks.h"
#include "framework/FrameworkModule.h"
#include "framework/ProfileSelection.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "framework/TSoundBank.h"
#include "platform/AudioDevice.h"
#include "platform/Channel.h"
#include "progression/ProgressionModule.h"
#include "progression/TPlayer.h"
#include "progression/TProfileBinding.h"
#include "screens/TScreenTable.h"
#include "tests/framework/FrameworkFixture.h"
#include "toolkit/GameFonts.h"
#include "toolkit/TGeneratorBank.h"

// A Game on the dummy display with real audio on OpenAL's null backend, its paths pointing
// at the generated data folder, and empty banks: what start-up sets up before loading.
class ShippedDataTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Screens().Clear();
        ResetAssetBanks();
        GeneratorBank.Clear();
        platform::AudioDevice::Open("OpenAL Generic Software");
        Game->DataPrefix = std::string(ROSEWICK_BUILD_DIR) + "/";
        Game->SetDefaultPaths();
        ImageBank.SetPath(Game->ImagePath);
        SoundBank.SetPath(Game->SoundPath);
        Game->MusicChannel = std::make_shared<platform::Channel>();
        Game->SpeechChannel = std::make_shared<platform::Channel>();
        Game->EscapeChannel = std::make_shared<platform::Channel>();
        Game->ChannelsCreate(16);
        OpenGraphics();
    }

    // A player whose profile is kept on disk, and read, as the game keeps it.
    void UsePlayerOnDisk(const std::string& name) {
        Game->ProfilePath = dir.File("profiles") + "/";
        std::filesystem::create_directories(Game->ProfilePath);
        Game->Ini.RetryDelayMs = 0;
        TProfileBinding::Install();
        Game->ProfileName = name;
        LoadCurrentProfile();
        if (Player) Player->ReadProfile(Game->CurrentProfile.get(), 0);
    }
    // What a restart finds: nothing kept in memory, the progress read afresh from the disk.
    static void ReloadPlayerFromDisk() {
        ResetProgressionModule();
        LoadCurrentProfile();
        if (Player) Player->ReadProfile(Game->CurrentProfile.get(), 0);
    }
    void TearDown() override { FrameworkTest::TearDown(); }
};
