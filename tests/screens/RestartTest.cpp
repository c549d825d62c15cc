// The real program started, left and started again, as a player does: what it keeps across a
// restart comes only from the profile on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "cards/ShopItemID.h"
#include "cards/TCard.h"
#include "cards/TCardList.h"
#include "cards/TCupidHUD.h"
#include "cards/THUDPowerup.h"
#include "cards/TLevel.h"
#include "framework/AssetBanks.h"
#include "framework/FrameworkModule.h"
#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TGameText.h"
#include "framework/TProfile.h"
#include "platform/AudioDevice.h"
#include "platform/Event.h"
#include "platform/Keys.h"
#include "progression/ProgressionModule.h"
#include "progression/TPlayer.h"
#include "progression/TSaveData.h"
#include "progression/TStoryMode.h"
#include "screens/TProgram.h"
#include "screens/frontdoor/TIntroScreen.h"
#include "screens/frontdoor/TTitleScreen.h"
#include "screens/mapshop/TMapScreen.h"
#include "screens/mapshop/TShopScreen.h"
#include "screens/play/TGameScreen.h"
#include "screens/play/THintScreen.h"
#include "screens/play/TLevelCompleteScreen.h"
#include "tests/TestSupport.h"
#include "tests/screens/PushedInput.h"
#include "toolkit/GameFonts.h"

namespace {

class RestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh player's data folder; no developer start-up shortcut.
        setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
        // Its own single-instance lock, so two such tests may run at once.
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) savedRuntime = runtime;
        setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
        setenv("ROSEWICK_NO_MESSAGE_BOX", "1", 1);
        setenv("ROSEWICK_SEED", "4242", 1);
        unsetenv("ROSEWICK_START");
        unsetenv("ROSEWICK_SHOP");
        testing::internal::CaptureStdout();
    }
    void TearDown() override {
        Stop();
        // The game's diagnostic lines, and gtest's own report, are shown only on a failure.
        std::string out = printed + testing::internal::GetCapturedStdout();
        if (HasFailure()) std::cout << out;
        unsetenv("XDG_DATA_HOME");
        if (savedRuntime.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
        unsetenv("ROSEWICK_SEED");
        testsupport::ResetModules();
    }

    // The start-up of a new process: nothing kept in memory from the last run. Past the
    // loading screen the title asks a first player's name and difficulty (answered with
    // "Anne" and Normal), then "play" (Enter) resumes or starts the chapter.
    void Start() {
        ResetProgressionModule();
        ResetAssetBanks();
        ClearGameFonts();
        program = std::make_unique<TProgram>();
        program->Loader().RunSplashSequence = [] {};  // seconds of fading, checked on their own
        ASSERT_TRUE(program->Startup());
        Game->SuspendedEvent = 0;  // the dummy display never gives the window focus
        for (int i = 0; i < 200; ++i) Tick();
        pushed::Click(512, 725);  // the loading screen waits for a click
        TTitleScreen* title = FindScreen<TTitleScreen>(ScreenId::Title);
        ASSERT_NO_FATAL_FAILURE(Await([&] {
            return OnTitle() &&
                   (!title->DialogOpen() || title->EnterName() || title->PlayerManager());
        }));
        if (title->PlayerManager()) {
            // Players there but none chosen: OK takes the one highlighted.
            ASSERT_NO_FATAL_FAILURE(Settle(*title->PlayerManager()));
            pushed::Key(platform::keys::ENTER);
            ASSERT_NO_FATAL_FAILURE(Await([&] { return !title->DialogOpen(); }));
        }
        if (title->EnterName()) {
            ASSERT_NO_FATAL_FAILURE(Settle(*title->EnterName()));
            pushed::Type("anne");
            pushed::Key(platform::keys::ENTER);
            ASSERT_NO_FATAL_FAILURE(Await([&] { return title->DifficultyDialog() != nullptr; }));
            ASSERT_NO_FATAL_FAILURE(Settle(*title->DifficultyDialog()));
            pushed::Key(platform::keys::KEY_A + ('Y' - 'A'));
            ASSERT_NO_FATAL_FAILURE(Await([&] { return !title->DialogOpen(); }));
        }
        pushed::Key(platform::keys::ENTER);
        // A chapter left half played asks to resume; a fresh one goes by the intro, skipped
        // with a click, and the map.
        bool chosen = false;
        for (int i = 0; i < 800 && !Playing(); ++i) {
            Tick();
            if (Game->CurrentTScreen == FindScreen<TIntroScreen>(ScreenId::Intro) &&
                !Game->GameFade.Active) {
                pushed::Click(512, 400);
                Tick();
            }
            if (title->ResumeDialog() && !title->ResumeDialog()->Transitioning) {
                pushed::Key(platform::keys::KEY_A + ('Y' - 'A'));
                Tick();
            }
            if (!chosen && Game->CurrentTScreen == FindScreen<TMapScreen>(ScreenId::Map) &&
                !Game->GameFade.Active) {
                pushed::Key(platform::keys::ENTER);
                chosen = true;
            }
        }
        ASSERT_NO_FATAL_FAILURE(AwaitHand());
        ASSERT_TRUE(Playing()) << "never reached the hand: "
                               << (Game->CurrentTScreen ? Game->CurrentTScreen->name : "none")
                               << " fade " << Game->GameFade.Active << " intro "
                               << FindScreen<TGameScreen>(ScreenId::Play)->IntroRunning();
    }
    bool OnTitle() const {
        return Game->CurrentTScreen == FindScreen<TTitleScreen>(ScreenId::Title) &&
               !Game->GameFade.Active;
    }
    // Ticks until done() holds (at most 4000).
    template <typename F>
    void Await(F done) {
        for (int i = 0; i < 4000 && !done(); ++i) Tick();
        ASSERT_TRUE(done()) << "on " << (Game->CurrentTScreen ? Game->CurrentTScreen->name : "-");
    }
    // Ticks until a dialog has slid in and answers keys.
    void Settle(TDialog& d) {
        for (int i = 0; i < 400 && d.Transitioning; ++i) Tick();
        ASSERT_FALSE(d.Transitioning);
    }
    // The process ends: nothing it held in memory is left for the next start.
    void Stop() {
        if (!program) return;
        if (Game) Game->Shutdown();
        program.reset();
        testsupport::ResetModules();
    }

    bool Playing() const {
        auto* play = FindScreen<TGameScreen>(ScreenId::Play);
        return Game->CurrentTScreen == play && !play->IntroRunning() && !StoryMode.enabled &&
               !Game->GameFade.Active;
    }
    // Ticks until the hand is the player's, skipping a chapter's opening scene once it plays.
    void AwaitHand() {
        auto* play = FindScreen<TGameScreen>(ScreenId::Play);
        for (int i = 0; i < 6000 && !Playing(); ++i) {
            if (StoryMode.Playing()) pushed::Key(platform::keys::ESCAPE);
            // A first hand's hint scroll: read, then rolled up with a click.
            if (play->HintScreen && play->HintScreen->Active && !play->HintScreen->Unroll.Active)
                pushed::Click(512, 400);
            Tick();
        }
        ASSERT_TRUE(Playing());
    }
    // One logic tick of the frame loop, and now and then a drawn frame.
    int Tick() {
        int result = Game->LogicWrapper();
        if (++ticks % 40 == 0) Game->ScreenDraw();
        return result;
    }

    // Plays n tableau cards, turning the stock when none plays; waits for each to land.
    int PlayCards(int n) {
        int played = 0;
        for (int step = 0; step < 60 && played < n; ++step) {
            auto& list = *CurrentLevel->cardList;
            std::shared_ptr<TCard> pick;
            for (const auto& c : list.cards)
                if (c->inPlay && c->tableau && !c->moving && c->normal && list.ValidPlay(*c))
                    pick = c;
            if (!pick && !CurrentLevel->topStockCard) break;
            if (pick) played++;
            const auto& at = pick ? pick : CurrentLevel->topStockCard;
            pushed::Click(static_cast<int>(at->x), static_cast<int>(at->y));
            for (int i = 0; i < 600; ++i) Tick();
        }
        return played;
    }

    // Ends the hand at once (Ctrl+J) and steps through the hand-complete panel with Escape
    // until the game has moved on from it.
    void EndHandAndGoOn() {
        using T = platform::Event::Type;
        auto* play = FindScreen<TGameScreen>(ScreenId::Play);
        ASSERT_TRUE(platform::Input::Push({T::KeyDown, platform::keys::LCONTROL, 0, 0}));
        pushed::Key('J');
        ASSERT_TRUE(platform::Input::Push({T::KeyUp, platform::keys::LCONTROL, 0, 0}));
        ASSERT_NO_FATAL_FAILURE(Await([&] { return play->LevelComplete->Active != 0; }));
        auto onPanel = [&] { return play->LevelComplete->Active && Game->CurrentTScreen == play; };
        for (int i = 0; i < 40 && onPanel(); ++i) {
            for (int t = 0; t < 250; ++t) Tick();
            if (onPanel() && !Game->GameFade.Active) pushed::Key(platform::keys::ESCAPE);
        }
        ASSERT_FALSE(onPanel());
    }
    bool On(TScreen* screen) const {
        return Game->CurrentTScreen == screen && !Game->GameFade.Active;
    }

    // What the game has printed so far.
    const std::string& Printed() {
        printed += testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        return printed;
    }
    static int Count(const std::string& text, const std::string& line) {
        int n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            n++;
        return n;
    }

    testsupport::TempDir dir;
    std::string printed;
    std::unique_ptr<TProgram> program;
    int ticks = 0;
    std::string savedRuntime;
};

TEST_F(RestartTest, ClosingTheWindowMidHandKeepsThePlaceButNotTheHandsGains) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Earlier hands of chapter 5 earned their part; the player is on its third hand.
    Player->Level = 5;
    SaveData->hand = 3;
    SaveData->chapterGold = 500;
    SaveData->chapterMaxCombo = 7;
    SaveData->chapterMaxMultiplierSlot = 2;
    FindScreen<TGameScreen>(ScreenId::Play)->StartLevel();
    for (int i = 0; i < 4000 && !Playing(); ++i) Tick();
    ASSERT_TRUE(Playing());
    const int chapter = Player->Level;
    const int hand = SaveData->hand;
    const int goldBefore = SaveData->chapterGold;
    const int comboBefore = SaveData->chapterMaxCombo;
    const int stageBefore = SaveData->chapterMaxMultiplierSlot;
    const int storyBefore = SaveData->chapterStoryItemFound;
    // Cupid is bought and charging: its charge is the player's to keep.
    SaveData->SetShopItemStatus(SHOP_CUPID, 2);
    THUDPowerup::SetCharge(TPowerupKind::Cupid, 9);
    ASSERT_EQ(PlayCards(6), 6);
    ASSERT_GT(SaveData->chapterGold, goldBefore) << "the hand earned nothing to lose";
    const int charge = THUDPowerup::GetCharge(TPowerupKind::Cupid);
    ASSERT_GT(charge, 9);

    ASSERT_TRUE(platform::Input::Push({platform::Event::Type::WindowClose, 0, 0, 0}));
    int result = 0;
    for (int i = 0; i < 100 && result != -1; ++i) result = Tick();
    ASSERT_EQ(result, -1) << "the window close did not end the loop";
    Stop();

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Player->Level, chapter);
    EXPECT_EQ(SaveData->hand, hand);
    EXPECT_EQ(SaveData->chapterGold, goldBefore);
    EXPECT_EQ(SaveData->chapterMaxCombo, comboBefore);
    EXPECT_EQ(SaveData->chapterMaxMultiplierSlot, stageBefore);
    EXPECT_EQ(SaveData->chapterStoryItemFound, storyBefore);
    EXPECT_TRUE(SaveData->IsPurchased(SHOP_CUPID));
    EXPECT_EQ(THUDPowerup::GetCharge(TPowerupKind::Cupid), charge)
        << "the powerup charges were lost";
}

TEST_F(RestartTest, ANewPlayerGoesFromChapterOneThroughTheShopAndTheMapToChapterTwo) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Player->Level, 1);
    ASSERT_NO_FATAL_FAILURE(EndHandAndGoOn());
    ASSERT_NO_FATAL_FAILURE(AwaitHand());
    EXPECT_EQ(SaveData->hand, 2);
    ASSERT_NO_FATAL_FAILURE(EndHandAndGoOn());

    // Chapter 2 reached: its items are on sale, and the gift fan must be taken.
    TShopScreen* shop = FindScreen<TShopScreen>(ScreenId::Shop);
    ASSERT_NO_FATAL_FAILURE(Await([&] { return On(shop); }));
    EXPECT_EQ(Player->Unlocked, 2);
    // The story's word for the new chapter comes first.
    ASSERT_NO_FATAL_FAILURE(Await([&] { return shop->MessageDialog() != nullptr; }));
    EXPECT_EQ(shop->MessageDialog()->Caption->Text, GameText.FindString("ShopMessage1"));
    ASSERT_NO_FATAL_FAILURE(Settle(*shop->MessageDialog()));
    pushed::Key(platform::keys::ENTER);
    ASSERT_NO_FATAL_FAILURE(Await([&] { return !shop->MessageDialog(); }));
    pushed::Key(platform::keys::ESCAPE);
    ASSERT_NO_FATAL_FAILURE(Await([&] { return shop->MessageDialog() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(Settle(*shop->MessageDialog()));
    pushed::Key(platform::keys::ENTER);
    ASSERT_NO_FATAL_FAILURE(Await([&] { return !shop->MessageDialog(); }));
    EXPECT_TRUE(On(shop)) << "kept in the shop without the fan";
    ASSERT_EQ(shop->CurrentItems.front(), SHOP_FAN1);
    pushed::Click(static_cast<int>(shop->GetImagePos(0)), TShopScreen::STRIP_Y);
    ASSERT_NO_FATAL_FAILURE(Await([&] { return shop->PurchaseDialog() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(Settle(*shop->PurchaseDialog()));
    pushed::Key(platform::keys::ENTER);
    ASSERT_NO_FATAL_FAILURE(Await([&] { return !shop->PurchaseDialog(); }));
    EXPECT_TRUE(SaveData->IsPurchased(SHOP_FAN1));

    // The map opens on chapter 2, which Enter plays after the zoom.
    pushed::Key(platform::keys::ESCAPE);
    TMapScreen* map = FindScreen<TMapScreen>(ScreenId::Map);
    ASSERT_NO_FATAL_FAILURE(Await([&] { return On(map); }));
    EXPECT_EQ(map->Level, 2);
    for (int i = 0; i < 200; ++i) Tick();
    pushed::Key(platform::keys::ENTER);
    ASSERT_NO_FATAL_FAILURE(Await([&] { return map->ZoomIn == 0; }));
    ASSERT_NO_FATAL_FAILURE(AwaitHand());
    EXPECT_EQ(Player->Level, 2);
    EXPECT_EQ(SaveData->hand, 1);
    EXPECT_TRUE(SaveData->IsPurchased(SHOP_FAN1)) << "the fan is the heroine's in play";
}

TEST_F(RestartTest, ASettingsFileNamingAPathOutsideTheProfilesTouchesNothingThere) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string settings = Game->SettingsBasePath() + ".ini";
    const std::filesystem::path profiles = Game->ProfilePath;
    Stop();
    std::string text = testsupport::ReadFile(settings);
    const std::string line = "PROFILE NAME=Anne";
    ASSERT_NE(text.find(line), std::string::npos);
    text.replace(text.find(line), line.size(), "PROFILE NAME=../../x");
    testsupport::WriteFile(settings, text);

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(std::filesystem::exists(profiles / ".." / ".." / "x.dat"));
    EXPECT_FALSE(std::filesystem::exists(profiles / ".." / ".." / "x.backup"));
    EXPECT_EQ(Game->ProfileName, "Anne") << "the player on disk is offered instead";
    EXPECT_EQ(testsupport::ReadFile(settings).find("../../x"), std::string::npos);
}

// A damaged profile read at start-up is told, and the game goes on: without a display nobody
// could answer the message, so none waits.
TEST_F(RestartTest, ADamagedProfileAtStartIsToldWithoutWaitingAndKeptAsBad) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string profile = Game->CurrentProfile->FilePath();
    const std::string bad = Game->CurrentProfile->FilePath("bad");
    std::filesystem::remove(Game->CurrentProfile->FilePath("backup"));
    Stop();
    std::string bytes = testsupport::ReadFile(profile);
    // The first fan slot, after the header, the hints and seven values of the record.
    const size_t fanSlot = TProfile::HEADER_BYTES + TProfile::MAX_HINTS * 4 + 7 * 4;
    ASSERT_GT(bytes.size(), fanSlot + 4);
    bytes.replace(fanSlot, 4, std::string("\x63\0\0\0", 4));  // 99
    testsupport::WriteFile(profile, bytes);

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(std::filesystem::exists(bad));
    const std::string log = testsupport::ReadFile(Game->SubPath + "ErrorLog.txt");
    EXPECT_NE(log.find("fan slot 1 holds 99"), std::string::npos) << log;
}

}  // namespace

TEST_F(RestartTest, ASaveTheDiskRefusesIsToldOnceInTheGameAndTheNextGoodSaveKeepsTheHand) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Player->Level, 1);
    const std::string path = Game->CurrentProfile->FilePath();
    const std::string before = testsupport::ReadFile(path);
    // A folder where the save's temporary file would go: every save fails.
    const std::string blocker = path + ".tmp";
    std::filesystem::create_directory(blocker);
    ASSERT_NO_FATAL_FAILURE(EndHandAndGoOn());
    ASSERT_NO_FATAL_FAILURE(AwaitHand());
    EXPECT_EQ(SaveData->hand, 2);
    EXPECT_EQ(testsupport::ReadFile(path), before) << "the last good file must stay";
    // Told once, over the game, which goes on; not again for the saves after.
    EXPECT_EQ(Count(Printed(), "Profile: could not save " + path), 1) << Printed();
    Game->CurrentProfile->Save();
    EXPECT_EQ(Count(Printed(), "Profile: could not save"), 1);
    EXPECT_TRUE(Playing());

    // Room again: the save on leaving keeps the hand reached.
    std::filesystem::remove(blocker);
    ASSERT_TRUE(platform::Input::Push({platform::Event::Type::WindowClose, 0, 0, 0}));
    int result = 0;
    for (int i = 0; i < 100 && result != -1; ++i) result = Tick();
    ASSERT_EQ(result, -1);
    Stop();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(SaveData->hand, 2);
}
