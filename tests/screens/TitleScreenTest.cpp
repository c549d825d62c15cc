/*
 * Tests the title screen and the player manager it opens. They drive the game's own logic loop
 * with injected keys, characters and clicks over the shipped data, and keep profiles in a
 * temporary folder. The fixture installs the text and sound hooks, loads the fonts and the title's
 * sounds, resets progression and registers probe screens for play and map. A test can then tell
 * where the title leads by checking the fade's destination. Show stands in for the loading screen,
 * Run and RunUntil advance LogicWrapper, and Settle waits out a dialog's slide so keys reach it.
 */
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cards/ShopItemID.h"
#include "framework/Keyboard.h"
#include "framework/ProfileSelection.h"
#include "framework/TEventSource.h"
#include "framework/TGameText.h"
#include "framework/TProfile.h"
#include "framework/TRandom.h"
#include "platform/Keys.h"
#include "progression/ProgressionModule.h"
#include "progression/TGameState.h"
#include "progression/TPlayer.h"
#include "progression/TProfileBinding.h"
#include "progression/TSaveData.h"
#include "screens/frontdoor/PlayerSelection.h"
#include "screens/frontdoor/TTitleScreen.h"
#include "tests/screens/ShippedDataFixture.h"
#include "toolkit/GameFonts.h"
#include "toolkit/ToolkitSound.h"
#include "toolkit/ToolkitText.h"

namespace fs = std::filesystem;

namespace {

// Letter keys are taken as consecutive codes from KEY_A, so 'Y' is KEY_A + 24 and 'N' is KEY_A +
// 13.
constexpr int KEY_Y = platform::keys::KEY_A + ('Y' - 'A');
constexpr int KEY_N = platform::keys::KEY_A + ('N' - 'A');

// The title over the generated data folder with the profiles in a temp folder; where it leads
// is a probe standing in for the play screen.
class TitleScreenTest : public ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        // The lambda reads GameText when it is called, not when it is installed, so installing it
        // before GameText.Read still yields the loaded strings.
        ToolkitTextLookup = [](const std::string& key) { return GameText.FindString(key); };
        ToolkitSoundPlayer = [](const std::string&, float) {};
        GameText.Read("gametext.txt");
        LoadGameFonts();
        // What the loading screen loads for the title.
        for (const char* s : {"crow", "creak", "wind", "lightning"})
            SoundBank.Load(std::string("TitleScreen/") + s);
        ResetProgressionModule();
        TProfileBinding::Install();
        TProfile::ProfileUseBackup = 1;
        // The trailing slash matters because Exists and the tests join ProfilePath straight to a
        // file name, as in ProfilePath + "Anne" + ".dat".
        Game->ProfilePath = dir.File("profiles") + "/";
        fs::create_directories(Game->ProfilePath);
        timedMode = 1;
        // With the probes registered, going to play or to the map lands on a probe and not on a
        // real screen, and LeavingFor compares against their addresses.
        Screens().Put(ScreenId::Play, play);
        Screens().Put(ScreenId::Map, map);
    }
    void TearDown() override {
        // Teardown runs roughly in reverse of setup: the title is killed first, then the profile
        // hooks and progression are cleared, then the text and sound hooks, then the base fixture.
        title.Kill();
        ProfileRecordSaveFunction = nullptr;
        ProfileRecordLoadFunction = nullptr;
        TProfile::ProfileCreatedHook = nullptr;
        ResetProgressionModule();
        GameText.Clear();
        ToolkitTextLookup = nullptr;
        ToolkitSoundPlayer = nullptr;
        ShippedDataTest::TearDown();
    }

    // The title as the loading screen leaves it: loaded on the first showing, then started.
    void Show() {
        // The first argument marks the first showing, and tests that load the title only for its
        // art pass 0 instead.
        title.LoadSpecial(1, 0);
        title.PreStart();
        // The fade is finished and SuspendedEvent cleared before any tick, so the following ticks
        // run the title's own logic and not a fade.
        Game->GameFade.Finish();
        Game->SuspendedEvent = 0;
        Run(2);
    }
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) Game->LogicWrapper();
    }
    void RunUntil(const std::function<bool()>& done) {
        // The loop is capped at 2000 ticks and then asserts, so a condition that never comes fails
        // instead of hanging. A fatal assert only leaves this helper, which is why callers wrap it
        // in ASSERT_NO_FATAL_FAILURE.
        for (int i = 0; i < 2000 && !done(); ++i) Game->LogicWrapper();
        ASSERT_TRUE(done());
    }
    // Until the dialog has slid in and answers.
    void Settle(TDialog& d) {
        RunUntil([&] { return !d.Transitioning; });
    }
    void Key(int code) {
        TEventSource::InjectKey(code);
        Run(2);
    }
    void Type(const std::string& text) {
        // One KeyChar event is queued per character, then size + 2 ticks are run; "anne" gets 6
        // ticks.
        for (char c : text) TEventSource::Inject({platform::Event::Type::KeyChar, c, 0, 0});
        Run(static_cast<int>(text.size()) + 2);
    }
    void ClickButton(TMenu& menu, const std::string& name) {
        auto b = menu.FindButton(name);
        ASSERT_TRUE(b) << name;
        // The click goes to the button's centre, truncated to whole pixels.
        TEventSource::InjectClick(static_cast<int>(b->x + b->w / 2),
                                  static_cast<int>(b->y + b->h / 2));
        Run(3);
    }
    bool LeavingFor(TScreen* screen) const {
        // This is true only while a fade is active. Looping tests finish the fade and put the
        // title back as the current screen before the next round.
        return Game->GameFade.Active && Game->DestinationTScreen == screen;
    }
    static bool Exists(const std::string& name) {
        return fs::exists(Game->ProfilePath + name + ".dat");
    }
    // Players on disk, made as a new player is, the current one last.
    static void MakePlayers(const std::vector<std::string>& names) {
        // Each successful SelectPlayer leaves that player current, so the last name given is the
        // current player afterwards.
        for (const auto& n : names) ASSERT_EQ(SelectPlayer(n), 1) << n;
    }

    ProbeScreen play{"game"}, map{"map"};
    TTitleScreen title;
};

TEST_F(TitleScreenTest, AFirstPlayerGivesTheirNameAndDifficultyBeforeTheMenuAnswers) {
    struct Case {
        int key;
        int timer;
    };
    // KEY_Y must end with timer 0 and KEY_N with timer 1, traced as "Normal" and "Hard".
    for (const Case c : {Case{KEY_Y, 0}, Case{KEY_N, 1}}) {
        SCOPED_TRACE(c.timer ? "Hard" : "Normal");
        // Each round wipes the profiles and forgets the current one, so the title again sees no
        // player at all.
        fs::remove_all(Game->ProfilePath);
        fs::create_directories(Game->ProfilePath);
        Game->CurrentProfile.reset();
        Game->ProfileName.clear();
        title.Kill();
        Show();
        ASSERT_TRUE(title.EnterName()) << "no player yet: the name is asked at once";
        ASSERT_NO_FATAL_FAILURE(Settle(*title.EnterName()));
        // The menu under the prompt ignores the mouse.
        ASSERT_NO_FATAL_FAILURE(ClickButton(*title.Buttons, "play"));
        Run(20);
        EXPECT_FALSE(Game->GameFade.Active);
        EXPECT_TRUE(title.EnterName());

        Type("anne");
        Key(platform::keys::ENTER);
        ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return title.DifficultyDialog() != nullptr; }));
        EXPECT_FALSE(Exists("Anne")) << "the player is made once the difficulty is known";
        ASSERT_NO_FATAL_FAILURE(Settle(*title.DifficultyDialog()));
        // Escape is pressed only after the dialog has settled, so that it is the dialog, not its
        // slide, that ignores it; the title is then run for 60 ticks.
        Key(platform::keys::ESCAPE);
        Run(60);
        EXPECT_TRUE(title.DifficultyDialog()) << "Escape is not a choice of difficulty";
        Key(c.key);
        ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !title.DialogOpen(); }));

        EXPECT_TRUE(Exists("Anne")) << "the first letter is made upper case";
        EXPECT_EQ(Game->ProfileName, "Anne");
        EXPECT_EQ(SaveData->timer, c.timer);
        ASSERT_TRUE(title.Welcome);
        EXPECT_EQ(title.Welcome->Text, GameText.FindString("Welcome") + " Anne");
    }
}

TEST_F(TitleScreenTest, WithPlayersButNoneChosenTheFirstShowingOffersThem) {
    // Bea is made first and Anne last, so Anne is on disk and current when the test begins.
    ASSERT_NO_FATAL_FAILURE(MakePlayers({"Bea", "Anne"}));
    // The settings named a player whose profile is gone.
    Game->ProfileName = "Clara";
    // A return of 0 with no CurrentProfile is the state "players exist, none chosen" that the
    // title must handle.
    EXPECT_EQ(SelectStartingPlayer(), 0);
    EXPECT_FALSE(Game->CurrentProfile);
    Show();
    ASSERT_TRUE(title.PlayerManager()) << "not asked to invent a new name";
    EXPECT_FALSE(title.EnterName());
    ASSERT_NO_FATAL_FAILURE(Settle(*title.PlayerManager()));
    // Anne is offered first even though Bea was made first; the manager's list is in name order,
    // as the deletion test also shows.
    EXPECT_EQ(title.PlayerManager()->ListBox.SelectedItem(), "Anne");
    Key(platform::keys::ENTER);
    ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !title.PlayerManager(); }));
    EXPECT_EQ(Game->ProfileName, "Anne");
    // Choosing a listed player never creates the stale name from the settings.
    EXPECT_FALSE(Exists("Clara"));
}

TEST_F(TitleScreenTest, EnterClicksPlayAndANewChapterLeadsToTheMap) {
    ASSERT_NO_FATAL_FAILURE(MakePlayers({"Anne"}));
    Show();
    // MakePlayers has already chosen Anne, so Show must not open any dialog.
    EXPECT_FALSE(title.DialogOpen()) << "a known player is not asked again";
    Key(platform::keys::ENTER);
    // A fresh player's hand has no saved progress, so Enter goes straight to the map with no
    // resume question.
    EXPECT_TRUE(LeavingFor(&map));
    EXPECT_FALSE(title.ResumeDialog());
}

TEST_F(TitleScreenTest, EscapeAsksBeforeLeavingAndEscapeAgainKeepsTheTitle) {
    ASSERT_NO_FATAL_FAILURE(MakePlayers({"Anne"}));
    Show();
    Key(platform::keys::ESCAPE);
    ASSERT_TRUE(title.ExitDialog());
    EXPECT_EQ(title.ExitDialog()->Caption->Text, GameText.FindString("Game Exit"));
    ASSERT_NO_FATAL_FAILURE(Settle(*title.ExitDialog()));
    // A second Escape answers the exit dialog with No.
    Key(platform::keys::ESCAPE);
    ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !title.ExitDialog(); }));
    Run(20);
    EXPECT_FALSE(Game->GameFade.Active) << "No keeps the title";
    EXPECT_EQ(Game->CurrentTScreen, &title);

    // The exit button opens the same dialog, and Y there leads to the game's exit screen.
    ASSERT_NO_FATAL_FAILURE(ClickButton(*title.Buttons, "exit"));
    ASSERT_TRUE(title.ExitDialog());
    ASSERT_NO_FATAL_FAILURE(Settle(*title.ExitDialog()));
    Key(KEY_Y);
    ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !title.ExitDialog(); }));
    EXPECT_TRUE(LeavingFor(Game->ExitScreen.get()));
}

TEST_F(TitleScreenTest, AHalfPlayedChapterAsksToResumeAndNoStartsItAfresh) {
    struct Case {
        int key;
        int hand;
    };
    // KEY_Y keeps hand 3 and goes to play; KEY_N resets the chapter to hand 1 and goes to the map.
    for (const Case c : {Case{KEY_Y, 3}, Case{KEY_N, 1}}) {
        SCOPED_TRACE(c.key == KEY_Y ? "resume" : "start afresh");
        // Anne persists between rounds, so MakePlayers re-selects her and must still return 1. The
        // saved hand of 3 is then written again over what the previous round chose.
        title.Kill();
        ASSERT_NO_FATAL_FAILURE(MakePlayers({"Anne"}));
        Player->Level = 4;
        Player->Unlocked = 4;
        SaveData->hand = 3;
        Player->WriteProfile(Game->CurrentProfile.get());
        Show();
        ASSERT_NO_FATAL_FAILURE(ClickButton(*title.Buttons, "play"));
        ASSERT_TRUE(title.ResumeDialog());
        ASSERT_NO_FATAL_FAILURE(Settle(*title.ResumeDialog()));
        // As in the first test, Escape after settling must leave the question open.
        Key(platform::keys::ESCAPE);
        Run(60);
        ASSERT_TRUE(title.ResumeDialog()) << "Escape never throws a chapter's hands away";
        Key(c.key);
        ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !title.ResumeDialog(); }));
        EXPECT_EQ(SaveData->hand, c.hand);
        // Either answer keeps the chapter reached (level 4); only the hand changes.
        EXPECT_EQ(Player->Level, 4);
        // A chapter resumed goes on in play; one started afresh begins at the map.
        EXPECT_TRUE(LeavingFor(c.hand >= 2 ? static_cast<TScreen*>(&play) : &map));
        // What the player chose is on disk.
        ASSERT_EQ(SelectPlayer("Anne"), 1);
        EXPECT_EQ(SaveData->hand, c.hand);
        // The round ends with the fade finished and the title current, so the next Show starts
        // from the title and not from a probe.
        Game->GameFade.Finish();
        Game->CurrentTScreen = &title;
    }
}

TEST_F(TitleScreenTest, PlayGivesTheFreeItemsOfTheChaptersReached) {
    struct Case {
        int unlocked;
        bool fan, cupid;
    };
    // The free items depend on Unlocked: 1 gives neither, 2 gives the fan, and 3 gives both the
    // fan and the cupid.
    for (const Case c : {Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
        SCOPED_TRACE(c.unlocked);
        title.Kill();
        // The folder is wiped each round so items granted earlier are not already on Anne's
        // record.
        fs::remove_all(Game->ProfilePath);
        fs::create_directories(Game->ProfilePath);
        ASSERT_NO_FATAL_FAILURE(MakePlayers({"Anne"}));
        Player->Unlocked = c.unlocked;
        Player->WriteProfile(Game->CurrentProfile.get());
        Show();
        // The items must be granted by the time Enter has led away from the title.
        Key(platform::keys::ENTER);
        EXPECT_EQ(SaveData->IsPurchased(SHOP_FAN1), c.fan);
        EXPECT_EQ(SaveData->IsPurchased(SHOP_CUPID), c.cupid);
        Game->GameFade.Finish();
        Game->CurrentTScreen = &title;
    }
}

TEST_F(TitleScreenTest, TheOakTheWaveAndTheLightningMoveOnlyWhenTheCloudsStepAPixel) {
    // The title is loaded only for its lightning art, which is shared with a separate screen t so
    // that t's animation can be stepped by hand.
    title.LoadSpecial(0, 0);
    TTitleScreen t;
    t.lightning = title.lightning;
    t.PostFadeIn();
    t.handTimer = 1.5f;  // the lady is waving
    // A fixed seed makes the 1000 ticks the same on each run.
    EffectsRandom.Seed(9);
    int steps = 0, swayed = 0;
    bool waved = false, flashed = false;
    for (int tick = 1; tick <= 1000; ++tick) {
        const float pixel = std::floor(t.cloudsX);
        const TTitleScreen::Moment before = t.drawn;
        t.MoveScene();
        // A tick in which the cloud layer stays in the same whole pixel must leave the oak's sway,
        // the wave and the flash exactly as they were.
        if (std::floor(t.cloudsX) == pixel) {
            ASSERT_EQ(t.drawn.sway, before.sway) << "tick " << tick;
            ASSERT_EQ(t.drawn.wave, before.wave) << "tick " << tick;
            ASSERT_EQ(t.drawn.flash, before.flash) << "tick " << tick;
            continue;
        }
        ++steps;
        if (t.drawn.sway != before.sway) ++swayed;
        waved = waved || t.drawn.wave != 0;
        flashed = flashed || t.drawn.flash > 0;
    }
    // Steps are ticks in which floor(cloudsX) changed. Their count must be within 2 of 1000 ×
    // CLOUD_SPEED, which allows for the partial pixel at each end.
    EXPECT_NEAR(steps, 1000 * TTitleScreen::CLOUD_SPEED, 2);
    EXPECT_EQ(swayed, steps) << "the oak moves on at every step of the clouds";
    EXPECT_TRUE(waved);
    EXPECT_TRUE(flashed);
}

TEST_F(TitleScreenTest, TheFirstLightningComesAtOnceCentredAndTheCrowWaitsForItsTimers) {
    const int blinkTicks = 300;  // the blink timer reaches -2 s from -0.5 s
    title.LoadSpecial(0, 0);
    // Three seeds guard against a result that only one random sequence happens to give.
    for (uint64_t seed : {1u, 77u, 2024u}) {
        SCOPED_TRACE(seed);
        TTitleScreen t;
        t.lightning = title.lightning;
        t.PostFadeIn();
        EffectsRandom.Seed(seed);
        int firstFlash = -1, secondFlash = -1, firstCrow = -1, firstCaw = -1;
        for (int tick = 1; tick <= 3000; ++tick) {
            // The timers are sampled before ManageAnimations, so a change seen afterwards belongs
            // to this tick. A rise in lightningTimer marks a flash.
            float before = t.lightningTimer;
            int crowChance = t.crowChance;
            bool crowStill = t.crowBlinkTimer <= 0 && t.crowLookTimer <= 0;
            t.ManageAnimations();
            if (t.lightningTimer > before) {
                if (firstFlash < 0) {
                    firstFlash = tick;
                    // The first flash is fixed: 100 to the left of the middle of the virtual
                    // width, unflipped, after which lightningChance becomes 5000.
                    EXPECT_EQ(t.lightningX, VirtualWidth / 2 - 100);
                    EXPECT_EQ(t.lightningFlip, 0);
                    EXPECT_EQ(t.lightningChance, 5000);
                } else if (secondFlash < 0) {
                    secondFlash = tick;
                }
            }
            // The crow counts as having moved when its caw timer is running, or when a blink or
            // look timer starts from a state in which both were idle.
            bool crowMoved =
                t.crowCawTimer > 0 || (crowStill && (t.crowBlinkTimer > 0 || t.crowLookTimer > 0));
            if (crowMoved && firstCrow < 0) firstCrow = tick;
            // The first caw shows as crowChance going from 100 to 4000 within a single tick.
            if (crowChance == 100 && t.crowChance == 4000) firstCaw = tick;
            if (tick == 200) {
                EXPECT_GE(t.creakTimer, 1500) << "the first creak comes at 200 ticks";
                EXPECT_GE(t.windTimer, 1500);
            }
        }
        // firstFlash, firstCrow and firstCaw stay -1 if their event never happens, so these checks
        // also require each to happen within the 3000 ticks.
        EXPECT_GE(firstFlash, 1);
        EXPECT_LE(firstFlash, 5) << "a first flash at ten chances in eleven per tick";
        EXPECT_TRUE(secondFlash < 0 || secondFlash > firstFlash + 1150)
            << "the next flash waits 5.8 s at least";
        EXPECT_GE(firstCrow, blinkTicks) << "the crow is still until its timers run out";
        EXPECT_GE(firstCaw, blinkTicks);
        EXPECT_LT(firstCaw, blinkTicks + 200) << "the first caw is likely (10 in 101 a tick)";
    }
}

// --- The player manager, opened from the title

class PlayerManagerTest : public TitleScreenTest {
protected:
    // Opens the manager through the title's "changeplayer" button and waits until it can take
    // input.
    void Open() {
        Show();
        ASSERT_NO_FATAL_FAILURE(ClickButton(*title.Buttons, "changeplayer"));
        ASSERT_TRUE(title.PlayerManager());
        ASSERT_NO_FATAL_FAILURE(Settle(*title.PlayerManager()));
    }
    TPlayerManager& Manager() { return *title.PlayerManager(); }
    // This yields an empty string when no OK dialog is open or the dialog has no caption, so a
    // comparison with a real message then fails instead of crashing.
    std::string Message() const {
        auto& d = title.PlayerManager()->DialogOK;
        return d && d->Caption ? d->Caption->Text : "";
    }
};

TEST_F(PlayerManagerTest, TheEleventhPlayerAndRemovingTheLastAreRefused) {
    std::vector<std::string> ten;
    // These are the names Player0 to Player9, enough to fill the list.
    for (int i = 0; i < 10; ++i) ten.push_back("Player" + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(MakePlayers(ten));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Manager().ListBox.Items.size(), 10u);
    ASSERT_NO_FATAL_FAILURE(ClickButton(*Manager().Menu, "Create"));
    EXPECT_EQ(Message(), GameText.FindString("Cannot Create"));
    // After refusing, the manager never opens the name prompt.
    EXPECT_FALSE(Manager().EnterName);

    title.Kill();
    // A single player is then set up afresh, so the refusal seen is the one for deleting the last
    // player and not the one for the full list.
    fs::remove_all(Game->ProfilePath);
    fs::create_directories(Game->ProfilePath);
    ASSERT_NO_FATAL_FAILURE(MakePlayers({"Anne"}));
    ASSERT_NO_FATAL_FAILURE(Open());
    // The Delete key behaves like the Delete button here, refused before any confirmation is
    // asked.
    Key(platform::keys::DELETE);
    EXPECT_EQ(Message(), GameText.FindString("Cannot Delete"));
    EXPECT_FALSE(Manager().DialogYesNo);
    EXPECT_TRUE(Exists("Anne"));
}

TEST_F(PlayerManagerTest, RemovingTheCurrentPlayerThenCancellingChoosesTheFirstLeft) {
    // Bea is made last and so is current; her saved hand of 2 later tells her record apart from
    // Anne's.
    ASSERT_NO_FATAL_FAILURE(MakePlayers({"Cleo", "Anne", "Bea"}));
    SaveData->hand = 2;
    Player->WriteProfile(Game->CurrentProfile.get());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Manager().ListBox.Items, (std::vector<std::string>{"Anne", "Bea", "Cleo"}));
    EXPECT_EQ(Manager().ListBox.SelectedItem(), "Bea") << "the current player is highlighted";
    ASSERT_NO_FATAL_FAILURE(ClickButton(*Manager().Menu, "Delete"));
    ASSERT_TRUE(Manager().DialogYesNo);
    EXPECT_EQ(Manager().DialogYesNo->Caption->Text, GameText.FindString("Confirm Delete"));
    ASSERT_NO_FATAL_FAILURE(Settle(*Manager().DialogYesNo));
    Key(KEY_Y);
    ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !Manager().DialogYesNo; }));
    EXPECT_FALSE(Exists("Bea"));
    // Bea's row was index 1; after deletion the list reads Anne, Cleo, and index 1 is now Cleo.
    EXPECT_EQ(Manager().ListBox.SelectedItem(), "Cleo") << "the same row stays selected";

    // Closing with the current player gone must choose the first player left, Anne, and load her
    // own record in place of the hand Bea left in SaveData.
    Key(platform::keys::ESCAPE);
    ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !title.PlayerManager(); }));
    EXPECT_EQ(Game->ProfileName, "Anne");
    ASSERT_TRUE(Game->CurrentProfile);
    EXPECT_EQ(Game->CurrentProfile->Name, "Anne");
    EXPECT_EQ(SaveData->hand, 1) << "Anne's own record is loaded";
    EXPECT_EQ(title.Welcome->Text, GameText.FindString("Welcome") + " Anne");
}

// The dialog says the player will be forgotten: every file of theirs goes (their backup
// would otherwise be given to a new player of the name), and no one else's.
TEST_F(PlayerManagerTest, DeletingAPlayerLeavesNothingOfTheirsAndTakesNothingOfAnyoneElse) {
    // The player "Bea.achievements" has a name that starts like Bea's own files, which is what a
    // deletion by prefix would wrongly catch.
    ASSERT_NO_FATAL_FAILURE(MakePlayers({"Bea.achievements", "Bea", "Anne"}));
    auto file = [](const std::string& name) { return Game->ProfilePath + name; };
    // A file is written for every extension a player can own, so each one must go.
    for (const char* extension : TProfile::PLAYER_FILE_EXTENSIONS)
        testsupport::WriteFile(file("Bea." + std::string(extension)), "Bea's");
    // What an earlier version kept as Bea's achievement backup is the other player's backup.
    testsupport::WriteFile(file("Bea.achievements.backup"), "the other player's backup");
    ASSERT_NO_FATAL_FAILURE(Open());
    // In name order the list reads Anne, Bea, Bea.achievements, so row 1 is Bea.
    Manager().ListBox.Select(1);
    ASSERT_EQ(Manager().ListBox.SelectedItem(), "Bea");
    ASSERT_NO_FATAL_FAILURE(ClickButton(*Manager().Menu, "Delete"));
    ASSERT_NO_FATAL_FAILURE(Settle(*Manager().DialogYesNo));
    Key(KEY_Y);
    ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !Manager().DialogYesNo; }));
    for (const char* extension : TProfile::PLAYER_FILE_EXTENSIONS)
        EXPECT_FALSE(fs::exists(file("Bea." + std::string(extension)))) << extension;
    EXPECT_TRUE(Exists("Anne"));
    EXPECT_TRUE(Exists("Bea.achievements"));
    // The other player's file keeps its exact content, not just its existence.
    EXPECT_EQ(testsupport::ReadFile(file("Bea.achievements.backup")), "the other player's backup");
}

TEST_F(PlayerManagerTest, ANewPlayerIsNamedGivenADifficultyAndChosen) {
    ASSERT_NO_FATAL_FAILURE(MakePlayers({"Anne"}));
    Player->Level = 6;
    Player->WriteProfile(Game->CurrentProfile.get());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ClickButton(*Manager().Menu, "Create"));
    ASSERT_TRUE(Manager().EnterName);
    ASSERT_NO_FATAL_FAILURE(Settle(*Manager().EnterName));
    // A name taken in another letter case is refused with the game's message.
    Type("ANNE");
    Key(platform::keys::ENTER);
    ASSERT_TRUE(Manager().EnterName);
    ASSERT_TRUE(Manager().EnterName->DialogOK);
    EXPECT_EQ(Manager().EnterName->DialogOK->Caption->Text, GameText.FindString("Profile Exists"));
    ASSERT_NO_FATAL_FAILURE(Settle(*Manager().EnterName->DialogOK));
    Key(platform::keys::ENTER);
    ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !Manager().EnterName->DialogOK; }));

    // Four backspaces clear the four letters of "ANNE" before "bea" is typed.
    for (int i = 0; i < 4; ++i) Key(platform::keys::BACKSPACE);
    Type("bea");
    Key(platform::keys::ENTER);
    ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return Manager().NewPlayerQuestion != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(Settle(*Manager().NewPlayerQuestion));
    // As on the title, N gives timer 1.
    Key(KEY_N);
    ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !title.PlayerManager(); }));
    EXPECT_TRUE(Exists("Bea"));
    EXPECT_EQ(Game->ProfileName, "Bea") << "a new player is chosen at once";
    EXPECT_EQ(SaveData->timer, 1);
    EXPECT_EQ(Player->Level, 1);

    // Anne's progress is untouched; a double click chooses her again.
    ASSERT_NO_FATAL_FAILURE(ClickButton(*title.Buttons, "changeplayer"));
    ASSERT_NO_FATAL_FAILURE(Settle(*title.PlayerManager()));
    auto& list = Manager().ListBox;
    // Both clicks hit the first row, which is Anne in name order; the three ticks between them
    // keep them close enough to count as a double click.
    TEventSource::InjectClick(static_cast<int>(list.x + 50), static_cast<int>(list.y + 10));
    Run(3);
    TEventSource::InjectClick(static_cast<int>(list.x + 50), static_cast<int>(list.y + 10));
    ASSERT_NO_FATAL_FAILURE(RunUntil([&] { return !title.PlayerManager(); }));
    EXPECT_EQ(Game->ProfileName, "Anne");
    // Anne's level of 6 comes back, showing that creating Bea did not touch her record.
    EXPECT_EQ(Player->Level, 6);
}

}  // namespace
