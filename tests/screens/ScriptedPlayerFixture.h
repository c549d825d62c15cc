#pragma once

#include <memory>

#include "framework/TChannelArray.h"
#include "framework/TGame.h"
#include "framework/TGameText.h"
#include "framework/TSoundBank.h"
#include "progression/TSaveData.h"
#include "screens/frontdoor/TGameLoader.h"
#include "tests/screens/PlayScreenFixture.h"
#include "tests/screens/PushedInput.h"
#include "tests/support/ScriptedPlayer.h"

// The play screen with every picture and sound loaded, reached through the loading screen as
// the game does, and a scripted player at it.
class ScriptedPlayerTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        FatalMissingAssets = 1;
        ToolkitSoundPlayer = [](const std::string& name, float volume) {
            auto sound = SoundBank.Find(name);
            if (sound && Game->Channels) Game->Channels->PlayGameSound(*sound, nullptr, volume);
        };
        Screens().Put(ScreenId::Play, *screen);
        loader.FirstScreen = ScreenId::Play;
        loader.Run();
        ToolkitTextLookup = [](const std::string& key) { return GameText.FindString(key); };
        Game->SuspendedEvent = 0;
        // The loading screen waits for a click.
        PushClick(512, 725);
        for (int i = 0; i < 400 && Game->CurrentTScreen != screen.get(); ++i) Frame();
        ASSERT_EQ(Game->CurrentTScreen, screen.get());
        player = std::make_unique<ScriptedPlayer>(*screen);
        player->Frame = [this] { Frame(); };
    }
    void TearDown() override {
        player.reset();
        PlayScreenTest::TearDown();
    }

    static void PushClick(int vx, int vy) { pushed::Click(vx, vy); }

    // One logic tick of the frame loop, and now and then a drawn frame.
    void Frame() {
        Game->LogicWrapper();
        if (++frames % 100 == 0) Game->ScreenDraw();
    }

    bool PlayHand(int chapter, int hand, bool allShop) {
        bool ended = player->PlayHand(chapter, hand, allShop);
        EXPECT_EQ(player->Violation, "");
        return ended;
    }

    TGameLoader loader;
    int frames = 0;
    std::unique_ptr<ScriptedPlayer> player;
};
