#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/AssetBanks.h"
#include "framework/Globals.h"
#include "framework/ProfileSelection.h"
#include "framework/TGameText.h"
#include "framework/TProfile.h"
#include "platform/Keys.h"
#include "platform/Wallpaper.h"
#include "progression/ProgressionModule.h"
#include "progression/TGoalsDisplay.h"
#include "progression/TPlayer.h"
#include "progression/TProfileBinding.h"
#include "progression/TSaveData.h"
#include "screens/frontdoor/TGameLoader.h"
#include "screens/play/TLevelCompleteScreen.h"
#include "tests/progression/FakeProgressLinks.h"
#include "tests/screens/ShippedDataFixture.h"
#include "toolkit/TDialogYesNo.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the play screen: drives the panel as an overlay while it is active.
class HostScreen : public TScreen {
public:
    explicit HostScreen(TLevelCompleteScreen& p) : panel(p) { name = "play"; }
    TLevelCompleteScreen& panel;
    int starts = 0;
    void Start() override {
        // Each start is counted before anything else, since RunUntilBackInPlay and NextHands
        // compare these counts.
        starts++;
        TScreen::Start();
        Game->GameFade.Init(static_cast<float>(FadeLength), 0, nullptr, 1);
    }
    void Logic() override {
        // The panel only runs while Active is non-zero; once it is hidden the host does nothing
        // each frame.
        if (panel.Active) panel.Logic();
    }
    void Draw() override {
        Game->Gfx->ResetState();
        Game->Gfx->SetColor(40, 70, 60);
        Game->Gfx->DrawRect(0, 0, 1024, 768);
        Game->Gfx->ResetState();
        // The background is loaded once, on the first draw after it is set, and then drawn over
        // the flat fill; the panel is drawn last so it sits over both.
        if (!background.empty()) {
            if (!Image) ImageLoad(background, 0, 0);
            TScreen::Draw();
        }
        if (panel.Active) panel.Draw();
    }
    std::string background;
};

// Stands in for the play screen's side of the panel.
class FakePanelHost final : public TPanelHost {
public:
    std::string HandBackground() const override { return background; }
    int CardsLeft() const override { return cardsLeft; }
    // Returning false means no new-item message is pending, so it never changes the flow under
    // test.
    bool ShownNewItemMessage() const override { return false; }
    void SetShowStoryOnHand1(int show) override { showStoryOnHand1 = show; }
    // No closing scene here: the road goes on at once.
    void StartClosingStory(int) override {
        if (panel) panel->ShowNextScreen();
    }

    // The fixture sets this in SetUp; while it is null, StartClosingStory does nothing.
    TLevelCompleteScreen* panel = nullptr;
    std::string background = "Backgrounds/bg3.jpg";
    int cardsLeft = 0;
    int showStoryOnHand1 = -1;
};

}  // namespace

class LevelCompleteTest : public ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        ToolkitTextLookup = [](const std::string& key) { return GameText.FindString(key); };
        ToolkitSoundPlayer = [this](const std::string& n, float) { played.push_back(n); };
        // The host is registered as the play screen and the loader starts on it. The settings then
        // give 20 chapters, no retry delay and a profile folder under the fixture's dir.
        Screens().Put(ScreenId::Play, host);
        loader.FirstScreen = ScreenId::Play;
        loader.Run();
        Game->MaxLevels = 20;
        Game->Ini.RetryDelayMs = 0;
        Game->ProfilePath = dir.File("profiles") + "/";
        fs::create_directories(Game->ProfilePath);

        // The module is reset before the fake links are wired, so achievements reported by the
        // panel reach the achievements vector.
        ResetProgressionModule();
        events.WireAll();
        events.onUnlockAchievement = [this](const std::string& n) { achievements.push_back(n); };
        TProfileBinding::Install();
        Game->ProfileName = "Tester";
        LoadCurrentProfile();
        // The profile named Tester is loaded and read into Player, and SaveData then starts from
        // Init.
        Player->ReadProfile(Game->CurrentProfile.get(), 0);
        SaveData->Init();
        SaveData->timer = 0;  // normal play unless a test says otherwise
        gameFinished = 0;

        // With no wallpaper program found, the wallpaper step takes the path that saves a file,
        // unless a test replaces this hook.
        platform::Wallpaper::HasProgram = [](const std::string&) { return false; };

        fake.panel = &panel;
        // The host is started and its fade finished; SuspendedEvent is zeroed and the panel
        // loaded, so each test begins on the host with the panel ready.
        host.PreStart();
        Game->GameFade.Finish();
        Game->SuspendedEvent = 0;
        panel.Load();
    }
    void TearDown() override {
        panel.Kill();
        host.Kill();
        Game->CurrentProfile.reset();
        ProfileRecordSaveFunction = nullptr;
        ProfileRecordLoadFunction = nullptr;
        TProfile::ProfileCreatedHook = nullptr;
        ResetProgressionModule();
        platform::Wallpaper::HasProgram = platform::Wallpaper::ProgramExists;
        platform::Wallpaper::Run = platform::Wallpaper::RunProgram;
        ToolkitTextLookup = nullptr;
        ToolkitSoundPlayer = nullptr;
        gameFinished = 0;
        ShippedDataTest::TearDown();
    }

    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) Game->LogicWrapper();
    }
    // A hand of chapter `chapter` about to be scored, as the play screen leaves it.
    void PlayHand(int chapter, int hand, int gold, int stage, int left) {
        Player->Level = chapter;
        if (Player->Unlocked < chapter) Player->Unlocked = chapter;
        SaveData->hand = hand;
        SaveData->CreateGoals();
        // Only a chapter's first hand clears the chapter stats. Every hand clears its own stats
        // and backs up the chapter's, and that backup is what a retry restores.
        if (hand == 1) SaveData->ClearChapterStats(1);
        SaveData->ClearHandStats();
        SaveData->BackupChapterStats();
        Player->InitNewLevelStats();
        // This is the gold collected during play; the panel adds the multiplier and star bonus on
        // top of it.
        Player->LogGoldCollected(gold, 0);
        Player->MultiplierStage = stage;
        // The panel reads the cards left through the fake's CardsLeft.
        fake.cardsLeft = left;
    }
    // Shows the panel and lets it slide in and save.
    void ShowAndSlideIn() {
        panel.Show();
        // Eighty frames is enough for the slide, which the slide test shows reaching a top of 0
        // after 20 + 60 frames.
        Run(80);
    }
    void ClickOK() {
        ASSERT_TRUE(panel.OKButton);
        // The click lands at x + w2, y + h2 of the button, and three frames then let the panel act
        // on it.
        TEventSource::InjectClick(static_cast<int>(panel.OKButton->x + panel.OKButton->w2),
                                  static_cast<int>(panel.OKButton->y + panel.OKButton->h2));
        Run(3);
    }
    void ClickRetry() {
        ASSERT_TRUE(panel.RetryButton);
        TEventSource::InjectClick(static_cast<int>(panel.RetryButton->x + panel.RetryButton->w2),
                                  static_cast<int>(panel.RetryButton->y + panel.RetryButton->h2));
        Run(3);
    }
    // Runs until the play screen has started again through the redirection.
    bool RunUntilBackInPlay(int limit = 400) {
        int before = host.starts;
        for (int i = 0; i < limit; ++i) {
            Game->LogicWrapper();
            // Both a new start and the host being current are needed; the function gives up with
            // false after limit frames.
            if (host.starts > before && Game->CurrentTScreen == &host) return true;
        }
        return false;
    }
    bool Achieved(const std::string& name) const {
        return std::find(achievements.begin(), achievements.end(), name) != achievements.end();
    }

    TGameLoader loader;
    FakePanelHost fake;
    TLevelCompleteScreen panel{fake};
    HostScreen host{panel};
    // Hands dealt again through the redirection since the first start.
    int NextHands() const { return host.starts - 1; }
    std::vector<std::string> played, achievements;
    TFakeProgressLinks events;
};

TEST_F(LevelCompleteTest, TheCardsLeftRateTheHand) {
    struct Case {
        int left, stars, perfect, bonus;
    };
    // Hand 3 puts the results at index 2, the hand minus one. With stage 0 no multiplier is added,
    // so for one card left the total is 120 + 250 = 370.
    for (const Case& c : {Case{0, 3, 1, 500}, Case{1, 2, 0, 250}, Case{2, 1, 0, 100},
                          Case{3, 0, 0, 0}, Case{12, 0, 0, 0}}) {
        // Clearing the stats before each case keeps one case's stars from counting in the next.
        SaveData->ClearChapterStats(0);
        PlayHand(4, 3, 120, 0, c.left);
        panel.Show();
        EXPECT_EQ(SaveData->chapterStars[2], c.stars) << c.left << " cards left";
        EXPECT_EQ(SaveData->chapterPerfects[2], c.perfect) << c.left << " cards left";
        EXPECT_EQ(panel.BonusGold, c.bonus) << c.left << " cards left";
        EXPECT_EQ(panel.HandGoldTotal, 120 + c.bonus) << c.left << " cards left";
        EXPECT_EQ(panel.statStrings[2], std::to_string(c.bonus) + "  (" +
                                            GameText.FindString("Cards Left Lower Case") + ": " +
                                            std::to_string(c.left) + ")");
        panel.Hide();
    }
}

TEST_F(LevelCompleteTest, TheJumpToTheEndCountsAsPerfect) {
    PlayHand(4, 2, 0, 0, 9);
    // The jump flag is set directly; with 9 cards left the hand would otherwise earn no stars.
    panel.JumpToLevelEndUsed = 1;
    panel.Show();
    EXPECT_EQ(SaveData->chapterStars[1], 3);
    EXPECT_EQ(SaveData->chapterPerfects[1], 1);
    panel.Load();
    EXPECT_EQ(panel.JumpToLevelEndUsed, 0) << "loading clears it";
}

TEST_F(LevelCompleteTest, TheMultiplierPaysOnTheCollectedGoldBeforeTheStarBonus) {
    // 100 gold at stage 15 (2.5): 150 more from the multiplier.
    struct Case {
        int stage, gold, left, total;
    };
    // Tracing the cases: 50 gold at stage 3 gets 15 more, for 65; 40 at stage 30 gets 160 more,
    // for 200; with no cards left, 250 + 500 gives 750.
    for (const Case& c : {Case{15, 100, 5, 250}, Case{15, 100, 0, 750}, Case{0, 80, 3, 80},
                          Case{30, 40, 4, 200}, Case{3, 50, 4, 65}}) {
        SaveData->ClearChapterStats(0);
        PlayHand(5, 4, c.gold, c.stage, c.left);
        int chapterBefore = SaveData->chapterGold;
        int bankBefore = SaveData->goldCollected;
        ShowAndSlideIn();
        EXPECT_EQ(panel.HandGoldTotal, c.total) << "stage " << c.stage;
        // The base gold went in during play; the panel adds the rest.
        EXPECT_EQ(SaveData->chapterGold, chapterBefore + c.total - c.gold);
        EXPECT_EQ(SaveData->goldCollected, bankBefore + c.total) << "banked on sliding in";
        panel.Hide();
    }
}

TEST_F(LevelCompleteTest, ThreeOrMoreCardsLeftEarnNoStarsButKeepTheGold) {
    // Stage 15 with 100 gold gives 250, as in the multiplier test, and the fresh profile's bank
    // starts at 0, so it ends at 250.
    PlayHand(6, 1, 100, 15, 3);
    ShowAndSlideIn();
    EXPECT_EQ(SaveData->chapterStars[0], 0);
    EXPECT_EQ(SaveData->chapterPerfects[0], 0);
    EXPECT_EQ(panel.BonusGold, 0);
    EXPECT_EQ(panel.HandGoldTotal, 250);
    EXPECT_EQ(SaveData->goldCollected, 250);
}

TEST_F(LevelCompleteTest, TheTallyShowsItsFiveRows) {
    PlayHand(4, 7, 90, 12, 1);
    Player->bestCombo = 9;
    SaveData->recordCombo = 14;
    ShowAndSlideIn();
    const std::vector<std::string> labels = {"Gold", "Multiplier", "Bonus", "Hand Total",
                                             "Chapter Total"};
    // Rows are looked up by their index, 0 to TOTAL_STATS - 1, through GetStringForIDX.
    for (int i = 0; i < TLevelCompleteScreen::TOTAL_STATS; ++i)
        EXPECT_EQ(panel.GetStringForIDX(i), GameText.FindString(labels[static_cast<size_t>(i)]));
    // 90 + round(1.2 x 90 = 108) + 250.
    EXPECT_EQ(panel.statStrings[0], "90");
    // The row shows this hand's best combo, 9, not the record of 14.
    EXPECT_EQ(panel.statStrings[1],
              "2.2  (" + GameText.FindString("Best Combo Lower Case") + ": 9)");
    EXPECT_EQ(panel.statStrings[3], "448");
    EXPECT_EQ(panel.statStrings[4], std::to_string(SaveData->chapterGold));
    // MessageHand and MessageLevel keep the hand that was scored, even though SaveData->hand has
    // already moved on.
    EXPECT_EQ(panel.MessageHand, 7);
    EXPECT_EQ(panel.MessageLevel, 4);
    EXPECT_EQ(SaveData->hand, 8) << "the progress moved on to the next hand";
}

TEST_F(LevelCompleteTest, SlidingInSavesTheProfileAndReportsTheChapterAchievements) {
    PlayHand(8, 10, 100, 0, 0);
    // Nine earlier perfect hands of three stars plus this one make 10 perfects and 30 stars. With
    // 100 gold and no cards left the hand makes 600, so the chapter reaches 6100.
    for (int i = 0; i < 9; ++i) {
        SaveData->chapterPerfects[static_cast<size_t>(i)] = 1;
        SaveData->chapterStars[static_cast<size_t>(i)] = 3;
    }
    SaveData->chapterGold = 5500;
    ShowAndSlideIn();
    EXPECT_TRUE(Achieved("Perfect10"));
    EXPECT_TRUE(Achieved("Stars20"));
    EXPECT_TRUE(Achieved("Gold5000"));
    EXPECT_TRUE(Achieved("Gold6000")) << "5500 + the hand's 600";
    // Hand 10 closes chapter 8, so the progress moves on to chapter 9, hand 1.
    EXPECT_EQ(Player->Level, 9);
    EXPECT_EQ(SaveData->hand, 1);
    EXPECT_EQ(Player->chapterJustCompleted, 1);

    // What was saved is what a fresh load reads back.
    SaveData = std::make_shared<TSaveData>();
    LoadCurrentProfile();
    auto reread = Game->CurrentProfile;
    EXPECT_EQ(reread->CurrentLevel, 9);
    EXPECT_EQ(SaveData->goldCollected, 600);
    EXPECT_EQ(SaveData->hand, 1);
}

TEST_F(LevelCompleteTest, EscapeOnTheTallyActsAsOK) {
    PlayHand(4, 3, 50, 0, 1);
    ShowAndSlideIn();
    ASSERT_TRUE(panel.OKButton);
    // Because the framework ignores Escape here, the key reaches the panel instead of leaving the
    // play screen.
    EXPECT_EQ(Game->IgnoreEscapeKey, 1) << "the panel reads Escape itself";
    Key(platform::keys::ESCAPE);
    Run(2);
    EXPECT_TRUE(panel.SlidingOut());
    EXPECT_EQ(Game->CurrentTScreen, &host) << "Escape did not leave the play screen";
    EXPECT_FALSE(Game->Fading() && Game->DestinationTScreen != &panel.Redirection);
    EXPECT_TRUE(RunUntilBackInPlay());
    EXPECT_EQ(panel.revertChapterStatsFlag, 0);
    // Hand 3 of chapter 4 is not a first hand, so no wallpaper step comes between OK and the next
    // hand.
    EXPECT_EQ(SaveData->hand, 4);
    EXPECT_EQ(panel.Active, TLevelCompleteScreen::HIDDEN);
    EXPECT_EQ(NextHands(), 1);
}

TEST_F(LevelCompleteTest, ShowSlideInOKSlideOutAndCloseReachTheNextHand) {
    PlayHand(4, 5, 70, 4, 2);
    // Standard output is captured to find the line the redirection screen prints when it starts.
    testing::internal::CaptureStdout();
    panel.Show();
    EXPECT_TRUE(panel.SlidingIn());
    EXPECT_FALSE(panel.OKButton) << "the buttons wait for the panel";
    float first = panel.GetTopY();
    Run(20);
    float middle = panel.GetTopY();
    // The top edge moves down as the panel slides in, and stays at 0 once it is in.
    EXPECT_LT(first, middle);
    Run(60);
    EXPECT_FLOAT_EQ(panel.GetTopY(), 0);
    ASSERT_TRUE(panel.OKButton);
    ASSERT_TRUE(panel.RetryButton);
    EXPECT_EQ(panel.OKButton->Caption->Text, GameText.FindString("Button Next"));
    EXPECT_EQ(panel.RetryButton->Caption->Text, GameText.FindString("Button Retry"));

    ClickOK();
    EXPECT_TRUE(panel.SlidingOut());
    EXPECT_EQ(panel.OKButton->Disabled, 1);
    EXPECT_NE(std::find(played.begin(), played.end(), "SlideOut"), played.end());
    // Seventy frames after OK the slide-out is over.
    Run(70);
    EXPECT_EQ(panel.Active, TLevelCompleteScreen::CLOSING)
        << "after the slide-out of a later hand the panel closes";
    EXPECT_EQ(Game->DestinationTScreen, &panel.Redirection);
    bool back = RunUntilBackInPlay();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(back);
    EXPECT_NE(out.find("Screen started: redirection"), std::string::npos);
    EXPECT_EQ(NextHands(), 1);
    // The panel tells the host to show the story on hand 1 once it goes on after OK.
    EXPECT_EQ(fake.showStoryOnHand1, 1);
    EXPECT_EQ(SaveData->hand, 6);
    EXPECT_EQ(panel.Active, TLevelCompleteScreen::HIDDEN);
}

TEST_F(LevelCompleteTest, RetryingAPerfectHandTakesBackItsStarsMarkAndGold) {
    PlayHand(4, 1, 100, 0, 0);
    // Hand 1 leads to the wallpaper step, so Enter continues from it before hand 2 is played.
    ShowAndSlideIn();  // hand 1: three stars
    ClickOK();
    Run(70);
    ASSERT_EQ(panel.Active, TLevelCompleteScreen::WALLPAPER_STEP);
    Key(platform::keys::ENTER);
    ASSERT_TRUE(RunUntilBackInPlay());

    PlayHand(4, 2, 120, 10, 0);
    // The backup is taken after these values are set, so a retry restores a best combo of 8 and
    // the story item as found.
    SaveData->chapterMaxCombo = 8;
    SaveData->chapterStoryItemFound = 1;
    SaveData->BackupChapterStats();
    const int chapterGold = SaveData->chapterGold;
    const int bank = SaveData->goldCollected;
    const int unlocked = Player->Unlocked;
    ShowAndSlideIn();
    ASSERT_EQ(SaveData->chapterStars[1], 3);
    ASSERT_EQ(SaveData->chapterPerfects[1], 1);
    ASSERT_GT(SaveData->goldCollected, bank);
    // Values changed after the backup stand for this hand's own records, and a retry throws them
    // away.
    SaveData->chapterMaxCombo = 11;  // this hand's records
    SaveData->chapterMaxMultiplierSlot = 10;

    ClickRetry();
    EXPECT_TRUE(panel.SlidingOut());
    ASSERT_TRUE(RunUntilBackInPlay());
    EXPECT_EQ(SaveData->chapterStars[1], 0);
    EXPECT_EQ(SaveData->chapterPerfects[1], 0);
    EXPECT_EQ(SaveData->chapterStars[0], 3) << "the earlier hand keeps its stars";
    // The bank and the chapter gold drop back to what they were before this hand's 120 gold,
    // multiplier and 500 bonus were added.
    EXPECT_EQ(SaveData->goldCollected, bank);
    EXPECT_EQ(SaveData->chapterGold, chapterGold);
    EXPECT_EQ(SaveData->chapterMaxCombo, 8);
    EXPECT_EQ(SaveData->chapterStoryItemFound, 1);
    EXPECT_EQ(SaveData->chapterMaxMultiplierSlot, 0);
    EXPECT_EQ(SaveData->hand, 2);
    EXPECT_EQ(Player->Level, 4);
    EXPECT_EQ(Player->Unlocked, unlocked);
    // Retrying a later hand still leaves the story flag at 1; only a retried first hand sets it to
    // 0.
    EXPECT_EQ(fake.showStoryOnHand1, 1);

    // The retry is in the profile too.
    SaveData = std::make_shared<TSaveData>();
    LoadCurrentProfile();
    auto reread = Game->CurrentProfile;
    EXPECT_EQ(SaveData->hand, 2);
    EXPECT_EQ(SaveData->goldCollected, bank);
}

TEST_F(LevelCompleteTest, ARetriedFirstHandDoesNotReplayTheOpeningStory) {
    PlayHand(3, 1, 40, 0, 2);
    ShowAndSlideIn();
    ClickRetry();
    ASSERT_TRUE(RunUntilBackInPlay());
    EXPECT_EQ(fake.showStoryOnHand1, 0);
    EXPECT_EQ(SaveData->hand, 1);
    // The hand's 40 gold plus the 100 bonus for two cards left is taken back, leaving the bank at
    // 0.
    EXPECT_EQ(SaveData->goldCollected, 0);
}

TEST_F(LevelCompleteTest, TheWallpaperStepFollowsOnlyAChaptersFirstHand) {
    for (int hand : {1, 2}) {
        PlayHand(5, hand, 30, 0, 1);
        ShowAndSlideIn();
        ClickOK();
        Run(70);
        if (hand == 1) {
            // After a first hand the panel waits on the wallpaper step with no fade until the
            // player clicks or keys, and a click anywhere goes on.
            EXPECT_EQ(panel.Active, TLevelCompleteScreen::WALLPAPER_STEP);
            ASSERT_TRUE(panel.WallpaperButton);
            ASSERT_TRUE(panel.ContinueButton);
            EXPECT_EQ(panel.WallpaperButton->Caption->Text,
                      GameText.FindString("Set Wallpaper Button"));
            EXPECT_FALSE(Game->Fading()) << "the step waits for the player";
            Run(50);
            EXPECT_EQ(panel.Active, TLevelCompleteScreen::WALLPAPER_STEP);
            TEventSource::InjectClick(100, 100);  // anywhere
            Run(2);
        } else {
            // Later hands go straight to CLOSING, with no wallpaper button made.
            EXPECT_EQ(panel.Active, TLevelCompleteScreen::CLOSING) << "hand " << hand;
            EXPECT_FALSE(panel.WallpaperButton);
        }
        EXPECT_TRUE(RunUntilBackInPlay()) << "hand " << hand;
    }
    EXPECT_EQ(NextHands(), 2);
}

TEST_F(LevelCompleteTest, WithoutADesktopWayTheWallpaperIsSavedAndTheDialogSaysWhere) {
    PlayHand(2, 1, 30, 0, 1);
    ShowAndSlideIn();
    ClickOK();
    Run(70);
    ASSERT_EQ(panel.Active, TLevelCompleteScreen::WALLPAPER_STEP);
    ASSERT_TRUE(panel.WallpaperButton);
    // Clicking 20 pixels inside the button's corner is enough to press it.
    TEventSource::InjectClick(static_cast<int>(panel.WallpaperButton->x + 20),
                              static_cast<int>(panel.WallpaperButton->y + 20));
    Run(2);
    EXPECT_EQ(panel.SetWallpaperCounter, 1) << "asked for; one frame shows it first";
    // Drawing one frame moves the counter from 1 to 2, and the wallpaper is then taken on the
    // following frames.
    host.Draw();
    EXPECT_EQ(panel.SetWallpaperCounter, 2);
    Run(2);
    ASSERT_TRUE(panel.DialogOK());
    const std::string bmp = Game->ProfilePath + "Rosewick.bmp";
    EXPECT_EQ(panel.WallpaperPath, bmp);
    // An empty WallpaperWay means no desktop program was used, so the image was only saved.
    EXPECT_EQ(panel.WallpaperWay, "");
    EXPECT_EQ(panel.DialogOK()->Caption->Text, ToolkitTextWith("Wallpaper Saved", bmp));
    ASSERT_TRUE(fs::exists(bmp));
    const std::string bytes = testsupport::ReadFile(bmp);
    // A BMP file starts with "BM"; 54 header bytes plus 1024 x 768 pixels of 3 bytes make 2359350
    // bytes.
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes.size(), 54u + 1024u * 3u * 768u) << "the whole background, 24 bits";

    // Closing the message leaves the step open; Continue then goes on.
    Run(60);
    Key(platform::keys::ENTER);
    Run(80);
    EXPECT_FALSE(panel.DialogOK());
    EXPECT_EQ(panel.Active, TLevelCompleteScreen::WALLPAPER_STEP);
    // With the message closed, Space continues from the wallpaper step.
    Key(platform::keys::SPACE);
    EXPECT_TRUE(RunUntilBackInPlay());
}

TEST_F(LevelCompleteTest, AWallpaperTheDesktopTookIsReportedAsDone) {
    std::vector<std::string> ran;
    // Only feh is reported as present. Run records the program name and returns 0 as a success,
    // and DISPLAY is set so the panel tries the desktop.
    platform::Wallpaper::HasProgram = [](const std::string& p) { return p == "feh"; };
    platform::Wallpaper::Run = [&](const std::vector<std::string>& argv, std::string*) {
        ran.push_back(argv[0]);
        return 0;
    };
    const char* display = std::getenv("DISPLAY");
    const std::string oldDisplay = display ? display : "";
    setenv("DISPLAY", ":98", 1);
    PlayHand(2, 1, 30, 0, 1);
    ShowAndSlideIn();
    ClickOK();
    Run(70);
    ASSERT_EQ(panel.Active, TLevelCompleteScreen::WALLPAPER_STEP);
    panel.SetWallpaper();
    // DISPLAY is put back as it was, or removed if it was unset, right after SetWallpaper and
    // before the checks.
    if (display)
        setenv("DISPLAY", oldDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
    EXPECT_EQ(panel.WallpaperWay, "feh");
    ASSERT_TRUE(panel.DialogOK());
    EXPECT_EQ(panel.DialogOK()->Caption->Text, GameText.FindString("Wallpaper Done"));
    EXPECT_EQ(ran, std::vector<std::string>{"feh"});
}

TEST_F(LevelCompleteTest, AfterTheLastChapterTheProgressStartsAgainAtChapterOneHandOne) {
    // Chapter 20 is the last, since SetUp sets MaxLevels to 20; its 10th hand with one card left
    // adds 200 + 250 gold.
    PlayHand(20, 10, 200, 0, 1);
    // The chapter's goals met: 27 stars, a run of 25, 5700 gold.
    for (size_t i = 0; i < 9; ++i) SaveData->chapterStars[i] = 3;
    SaveData->chapterMaxCombo = 25;
    SaveData->chapterGold = 5700;
    Player->Unlocked = 20;
    // Writing the profile first means Unlocked 20 is on disk before the panel saves over it.
    Player->WriteProfile(Game->CurrentProfile.get());
    ShowAndSlideIn();
    EXPECT_EQ(gameFinished, 1);
    EXPECT_EQ(Player->Level, 1);
    EXPECT_EQ(SaveData->hand, 1);
    EXPECT_EQ(Game->CurrentProfile->CurrentLevel, 1);
    EXPECT_EQ(Game->CurrentProfile->LockedLevel, 21) << "every chapter stays open";
    EXPECT_EQ(SaveData->goldCollected, panel.HandGoldTotal) << "the gold is banked";
    ClickOK();
    EXPECT_TRUE(RunUntilBackInPlay());
    EXPECT_EQ(Player->Level, 1);
    EXPECT_EQ(SaveData->hand, 1);
    EXPECT_EQ(Player->Unlocked, 20);
}

// Chapter 3 asks for 4 stars and 1200 gold in normal play, 9 and 1700 in hard.
TEST_F(LevelCompleteTest, GoalsAreJudgedOnlyAfterTheChaptersLastHand) {
    PlayHand(3, 2, 30, 0, 6);  // far from both goals
    // Two goals are set for chapter 3, stars and gold.
    ASSERT_EQ(SaveData->totalGoals, 2);
    ShowAndSlideIn();
    ClickOK();
    // Hand 2 is not judged: OK starts the slide-out at once.
    EXPECT_FALSE(panel.failedGoalsDialog()) << "hand 2 of 5 is not judged";
    EXPECT_TRUE(panel.SlidingOut());
    ASSERT_TRUE(RunUntilBackInPlay());
    EXPECT_EQ(SaveData->hand, 3);

    PlayHand(3, 5, 30, 0, 6);
    ShowAndSlideIn();
    ClickOK();
    ASSERT_TRUE(panel.failedGoalsDialog());
    EXPECT_FALSE(panel.SlidingOut()) << "the panel waits for the answer";
    // The dynamic_cast tells a yes/no question apart from a plain message.
    auto* question = dynamic_cast<TDialogYesNo*>(panel.failedGoalsDialog());
    ASSERT_NE(question, nullptr) << "normal play asks";
    EXPECT_EQ(question->TextHeader->Text, GameText.FindString("Failed Goals Header"));
    EXPECT_EQ(question->Caption->Text, GameText.FindString("Failed Goals Body2"));
    EXPECT_EQ(question->Menu->FindButton("Yes")->Caption->Text,
              GameText.FindString("Button Retry"));
    EXPECT_EQ(question->Menu->FindButton("No")->Caption->Text, GameText.FindString("Button Next"));
}

TEST_F(LevelCompleteTest, InNormalPlayFailedGoalsOfferRetryOrNext) {
    // An answer of 1 presses Y, the Yes button captioned Retry, and -1 presses N for Next. Run(60)
    // lets the dialog come up before the key.
    for (int answer : {-1, 1}) {
        PlayHand(3, 5, 30, 0, 6);
        Player->Unlocked = 3;
        SaveData->goldCollected = 1000;
        ShowAndSlideIn();
        const int bank = SaveData->goldCollected;
        ClickOK();
        ASSERT_TRUE(panel.failedGoalsDialog());
        Run(60);
        Key(platform::keys::KEY_A + ((answer == 1 ? 'Y' : 'N') - 'A'));
        ASSERT_TRUE(RunUntilBackInPlay()) << answer;
        EXPECT_EQ(panel.resetChapterFlag, answer == 1 ? 1 : 0);
        // Next goes on to the next chapter; Retry starts this one again, its gold kept.
        EXPECT_EQ(Player->Level, answer == 1 ? 3 : 4) << answer;
        EXPECT_EQ(SaveData->hand, 1);
        EXPECT_EQ(Player->Unlocked, answer == 1 ? 3 : 4);
        // Normal play never takes gold back, whichever answer is given.
        EXPECT_EQ(SaveData->goldCollected, bank);
    }
}

TEST_F(LevelCompleteTest, InHardPlayFailedGoalsForceTheRestartAndCostTheChaptersGold) {
    SaveData->timer = 1;
    SaveData->goldCollected = 5000;
    // Hand 1 with 300 gold and no cards left makes 800. Hands 2 to 5 each leave 3 cards and make
    // 100, so the chapter totals 1200 gold with 3 stars.
    PlayHand(3, 1, 300, 0, 0);
    ShowAndSlideIn();
    ClickOK();
    Run(70);
    Key(platform::keys::ENTER);
    ASSERT_TRUE(RunUntilBackInPlay());
    for (int hand = 2; hand <= 5; ++hand) {
        PlayHand(3, hand, 100, 0, 3);
        ShowAndSlideIn();
        if (hand < 5) {
            ClickOK();
            ASSERT_TRUE(RunUntilBackInPlay());
        }
    }
    // Hard play asks for 9 stars and 1700 gold: the chapter made 3 stars and 1200 gold.
    ASSERT_FALSE(SaveData->AllGoalsComplete()) << SaveData->chapterGold;
    const int chapterGold = SaveData->chapterGold;
    const int bank = SaveData->goldCollected;
    ClickOK();
    ASSERT_TRUE(panel.failedGoalsDialog());
    // A null result from the cast means a plain message was shown, not a question.
    EXPECT_EQ(dynamic_cast<TDialogYesNo*>(panel.failedGoalsDialog()), nullptr)
        << "hard play only tells";
    EXPECT_EQ(panel.failedGoalsDialog()->Caption->Text, GameText.FindString("Failed Goals Body"));
    Run(60);
    Key(platform::keys::ESCAPE);  // whatever the answer
    ASSERT_TRUE(RunUntilBackInPlay());
    EXPECT_EQ(panel.resetChapterFlag, 1);
    EXPECT_EQ(Player->Level, 3);
    EXPECT_EQ(SaveData->hand, 1);
    // The 1200 gold the chapter made is taken out of the bank.
    EXPECT_EQ(SaveData->goldCollected, bank - chapterGold);
    EXPECT_EQ(Game->CurrentProfile->CurrentLevel, 3) << "the restart is saved";
}

TEST_F(LevelCompleteTest, MetGoalsOrTheJumpToTheEndPassTheLastHand) {
    for (int jump : {0, 1}) {
        PlayHand(1, 2, 30, 0, 4);
        // In the first pass the story item is found; in the second only the jump is used. Either
        // way no failed-goals dialog appears and chapter 2 follows, so hand 2 is chapter 1's last.
        SaveData->chapterStoryItemFound = jump ? 0 : 1;
        panel.JumpToLevelEndUsed = jump;
        ShowAndSlideIn();
        ClickOK();
        EXPECT_FALSE(panel.failedGoalsDialog()) << jump;
        ASSERT_TRUE(RunUntilBackInPlay());
        EXPECT_EQ(Player->Level, 2);
        panel.JumpToLevelEndUsed = 0;
    }
}

TEST_F(LevelCompleteTest, AGoalThisHandMeetsIsAnnouncedOnceThePanelIsIn) {
    // Chapter 3: 4 stars; two hands of two stars.
    PlayHand(3, 1, 30, 0, 1);
    ShowAndSlideIn();
    ClickOK();
    Run(70);
    Key(platform::keys::ENTER);
    ASSERT_TRUE(RunUntilBackInPlay());
    PlayHand(3, 2, 30, 0, 1);
    played.clear();
    panel.Show();
    // Show marks the stars goal as just completed, and once the slide-in ends the mark clears to
    // -1 and GoalDone plays.
    EXPECT_EQ(panel.completedGoalIndex, SaveData->GetStarsGoalIndex());
    Run(80);
    EXPECT_EQ(panel.completedGoalIndex, -1);
    EXPECT_NE(std::find(played.begin(), played.end(), "GoalDone"), played.end());
    ASSERT_TRUE(panel.goalsDisplay);
    // Labels 0 and 1 exist for the two goals; index 2 has none.
    EXPECT_TRUE(panel.goalsDisplay->GetLabel(0));
    EXPECT_TRUE(panel.goalsDisplay->GetLabel(1));
    EXPECT_FALSE(panel.goalsDisplay->GetLabel(2));
}

TEST_F(LevelCompleteTest, TheRedirectionFadesStraightBackIntoItsTarget) {
    TRedirectionScreen redirection;
    int left = 0;
    redirection.Target = &host;
    redirection.OnLeave = [&] { left++; };
    int before = host.starts;
    // The redirection must start the host exactly once, and call OnLeave exactly once, on its way
    // out.
    Game->FadeTo(&redirection, 0, 1);
    int ticks = 0;
    while (host.starts == before && ticks < 200) {
        Game->LogicWrapper();
        ticks++;
    }
    EXPECT_EQ(host.starts, before + 1);
    EXPECT_EQ(left, 1);
    // One 300 ms fade out of the play screen, then 25 ms out of the blank one.
    EXPECT_LT(ticks, 60 + 5 + 10);
}

// Pictures of the panel for a person to look at: set ROSEWICK_SHOTS to a folder (and, to
// see it through a real window, SDL_VIDEODRIVER=x11 with an X display).
TEST_F(LevelCompleteTest, Screenshots) {
    const char* folder = std::getenv("ROSEWICK_SHOTS");
    if (!folder) GTEST_SKIP() << "ROSEWICK_SHOTS not set";
    host.background = "Backgrounds/bg3.jpg";
    SaveData->recordCombo = 17;
    PlayHand(4, 1, 80, 0, 0);
    ShowAndSlideIn();
    ClickOK();
    Run(70);
    Key(platform::keys::ENTER);
    ASSERT_TRUE(RunUntilBackInPlay());
    PlayHand(4, 2, 60, 0, 1);
    ShowAndSlideIn();
    ClickOK();
    ASSERT_TRUE(RunUntilBackInPlay());
    PlayHand(4, 3, 130, 12, 2);
    Player->bestCombo = 11;
    ShowAndSlideIn();
    ClickOK();
    ASSERT_TRUE(RunUntilBackInPlay());
    PlayHand(4, 4, 90, 15, 5);
    Player->bestCombo = 7;
    panel.Show();
    // Each shot draws the host with the panel over it, then grabs the frame and saves it as a PNG
    // in the given folder.
    auto shoot = [&](const std::string& name) {
        host.Draw();
        std::string error;
        EXPECT_TRUE(Game->Gfx->Grab().SavePng(std::string(folder) + "/" + name, 6, true, error))
            << error;
    };
    Run(25);
    shoot("levelend_sliding.png");
    Run(60);
    shoot("levelend_tally.png");
    ClickOK();
    ASSERT_TRUE(RunUntilBackInPlay());

    // A chapter's last hand short of its goals, and the wallpaper step of the next chapter.
    SaveData->ClearChapterStats(0);
    PlayHand(3, 5, 60, 4, 2);
    ShowAndSlideIn();
    ClickOK();
    Run(60);
    shoot("levelend_failed.png");
    // N answers Next, which leads on to chapter 4 and the wallpaper step of its first hand.
    Key(platform::keys::KEY_A + ('N' - 'A'));
    ASSERT_TRUE(RunUntilBackInPlay());
    PlayHand(4, 1, 60, 4, 0);
    ShowAndSlideIn();
    ClickOK();
    Run(70);
    shoot("levelend_wallpaper.png");
}
