// A scripted player plays whole hands on the real play screen, with every picture and sound
// loaded, through the window system's own event queue, and checks the cards after every tick.
#include <gtest/gtest.h>

#include "tests/screens/ScriptedPlayerFixture.h"

TEST_F(ScriptedPlayerTest, PlaysThirtyHandsAcrossTheChaptersWithAndWithoutTheShop) {
    int played = 0;
    for (int i = 0; i < 30; ++i) {
        int chapter = 1 + (i * 7) % MAX_CHAPTERS;
        int hands = handsPerChapter[static_cast<size_t>(chapter - 1)];
        int hand = 1 + (i * 3) % hands;
        bool shop = i % 2 == 1;
        ASSERT_TRUE(PlayHand(chapter, hand, shop))
            << "hand " << chapter << "-" << hand << " never ended: " << player->State();
        played++;
    }
    EXPECT_EQ(played, 30);
    EXPECT_GT(player->actions, 30 * 20);
    EXPECT_GT(player->powerupsFired, 0) << "with the shop bought the powerups charge and are used";
    EXPECT_GT(player->powerupShots, 0) << "Cupid's arrows were shot";
}

TEST_F(ScriptedPlayerTest, PlaysAWholeChapterThroughTheHandCompletePanelAtBothDifficulties) {
    for (int hard : {0, 1}) {
        player->failedGoalsSeen = 0;
        ASSERT_TRUE(player->PlayChapter(2, hard))
            << (hard ? "hard" : "normal") << " play got stuck";
        EXPECT_EQ(player->panelsShown, 3) << "a panel after each of the chapter's three hands";
        if (hard && player->failedGoalsSeen) {
            EXPECT_EQ(Player->Level, 2) << "hard play restarts a chapter whose goals failed";
        } else {
            EXPECT_EQ(Player->Level, 3) << "normal play goes on to the next chapter";
        }
        EXPECT_EQ(SaveData->hand, 1);
    }
}

// Pictures of the busy moments of play, to look at: ROSEWICK_SHOTS=folder test_screens
// --gtest_filter=*PlayScreenshots.
TEST_F(ScriptedPlayerTest, PlayScreenshots) {
    const char* folder = std::getenv("ROSEWICK_SHOTS");
    if (!folder) GTEST_SKIP() << "ROSEWICK_SHOTS not set";
    for (int i = 0; i < TSaveData::SHOP_ITEMS; ++i)
        SaveData->shopPurchases[static_cast<size_t>(i)] = 2;
    Player->Level = 6;
    SaveData->hand = 4;
    screen->StartLevel();
    auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) Frame();
    };
    auto shoot = [&](const std::string& name) {
        Game->ScreenDraw();
        std::string error;
        EXPECT_TRUE(Game->Gfx->Grab().SavePng(std::string(folder) + "/" + name, 6, true, error))
            << error;
    };
    run(150);
    shoot("play_deal.png");
    run(400);
    shoot("play_hand.png");
    Player->Combo = 9;
    screen->StartCombo();
    run(80);
    shoot("play_combo.png");
    screen->StartEndComboAnim();
    run(140);
    shoot("play_banking.png");
    run(200);
    auto fire = [&](const std::shared_ptr<THUDPowerup>& p) {
        p->ChargeFully();
        THUDPowerup::ManageHUDClicks(p->HUDLocation.X + 50, p->HUDLocation.Y + 60);
    };
    fire(THUDPowerup::Powerups[2]);
    run(60);
    shoot("play_phoenix.png");
    run(400);
    fire(THUDPowerup::Powerups[1]);
    run(200);
    shoot("play_lyre.png");
    run(500);
    fire(THUDPowerup::Powerups[0]);
    for (const auto& c : CurrentLevel->cardList->cards)
        if (c->tableau && c->inPlay && c->specialType == 0) {
            Game->Mouse.MoveTo(static_cast<int>(c->x), static_cast<int>(c->y));
            break;
        }
    run(5);
    shoot("play_cupid_armed.png");
    // Fired: the crosshair closes on the card while the arrow flies.
    PushClick(Game->Mouse.x, Game->Mouse.y);
    run(16);
    shoot("play_cupid_fired.png");
    run(66);
    shoot("play_cupid_hit.png");
    run(334);
    // A stock card on its way onto the stacked foundation: the pile shows beneath it.
    CurrentLevel->DrawCardFromStock(0);
    run(30);
    shoot("play_foundation.png");
}
