#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "cards/TCardLinks.h"
#include "cards/TLevel.h"
#include "cards/TPlayState.h"
#include "framework/AssetBanks.h"
#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TRandom.h"
#include "progression/ProgressionModule.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "tests/TestSupport.h"
#include "tests/progression/FakeProgressLinks.h"

// An empty hand played against the real shop record and the real player, wired through the
// card links as the game wires them; the level's chatter to stdout is swallowed.
class RealProgressTest : public ::testing::Test {
protected:
    explicit RealProgressTest(uint64_t rulesSeed) : seed(rulesSeed) {}

    void SetUp() override {
        FatalMissingAssets = 0;
        Delta = 1.0f;
        Game = std::make_unique<TGame>();  // 5 ms ticks at normal speed, no window
        ResetProgressionModule();
        CardLinks.Player.Wire(*Player);
        CardLinks.Progress.Wire(*SaveData);
        events.WireAll();
        CurrentLevel = std::make_shared<TLevel>();
        CurrentLevel->SetGlobals();
        RulesRandom.Seed(seed);
        testing::internal::CaptureStdout();
    }
    void TearDown() override {
        testing::internal::GetCapturedStdout();
        testsupport::ResetModules();
    }

    TFakeProgressLinks events;

private:
    uint64_t seed;
};
