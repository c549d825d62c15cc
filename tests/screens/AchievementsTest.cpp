/*
 * Tests the achievement list end to end on a play screen. It covers the game moment at which each
 * achievement is earned, and the dated record written at once to the current player's file. It
 * also covers recovery from a damaged file through its backup, player names whose files cannot
 * collide, a failed write retried at the next profile save, and removal with a deleted player. The
 * fixture extends the play-screen fixture, puts profiles in a temporary folder, installs the
 * profile binding, loads a profile and wires a list with a fixed clock into the progress links.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cards/TCardLinks.h"
#include "framework/AssetBanks.h"
#include "framework/ProfileSelection.h"
#include "framework/TProfile.h"
#include "progression/ShopItem.h"
#include "progression/TProfileBinding.h"
#include "progression/TProgressLinks.h"
#include "progression/TSteamAchievementList.h"
#include "screens/pages/TGameFinishedScreen.h"
#include "screens/play/TLevelCompleteScreen.h"
#include "tests/screens/PlayScreenFixture.h"

namespace fs = std::filesystem;

namespace {

class AchievementsTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        // No wait between retries, so the file failures these tests cause do not slow them.
        Game->Ini.RetryDelayMs = 0;
        Game->ProfilePath = dir.File("profiles") + "/";
        fs::create_directories(Game->ProfilePath);
        // Install sets the global profile hooks that teardown clears.
        TProfileBinding::Install();
        Game->ProfileName = "Tester";
        LoadCurrentProfile();
        list = std::make_unique<TSteamAchievementList>();
        // A fixed clock makes every earned date comparable in the checks.
        list->Now = [] { return std::string("2024-05-01 10:00:00"); };
        // Wired before loading, so achievements the game reports reach this list.
        ProgressLinks.Achievements.Wire(*list);
        list->LoadAchievements();
    }
    void TearDown() override {
        // Clearing the profile hooks and the current profile here keeps them from running in later
        // tests that never installed the binding.
        finished.Kill();
        list.reset();
        Game->CurrentProfile.reset();
        ProfileRecordSaveFunction = nullptr;
        ProfileRecordLoadFunction = nullptr;
        TProfile::ProfileCreatedHook = nullptr;
        PlayScreenTest::TearDown();
    }
    std::string ErrorLog() const { return testsupport::ReadFile(dir.Path() / "ErrorLog.txt"); }
    int EarnedCount() const {
        int n = 0;
        for (const auto& a : list->Achievements()) n += a.earned;
        return n;
    }
    // A hand of open cards in a run, with n of them played, the combo still going.
    void PlayCombo(int chapter, int n) {
        UseOpenLayout(chapter, 2);
        StartHand(chapter, 2);
        MakeRun();
        PlayRun(n);
    }
    // End Combo covers the stock once a combo is running.
    void EndCombo() {
        ASSERT_TRUE(screen->EndComboActive());
        ClickButton(screen->EndComboButton);
        Settle();
    }

    // The panel's save of a scored hand, as when it slides in.
    void ScoreHand() {
        // With no gold from the hand, the chapter totals the save checks are the ones each case
        // sets.
        Game->MaxLevels = 20;
        Player->Level = 5;
        screen->LevelComplete->HandGoldTotal = 0;
        screen->LevelComplete->SaveProfile();
    }
    void ShowFinished() {
        // Killing first lets PreStart run afresh, so every call can report; the fade is then
        // switched off.
        finished.Kill();
        finished.PreStart();
        Game->GameFade.Active = 0;
    }

    std::unique_ptr<TSteamAchievementList> list;
    TGameFinishedScreen finished;
};

struct Moment {
    const char* name;
    // Brings the game to just before the moment; nothing may be reported yet.
    std::function<void()> before;
    // The moment itself.
    std::function<void()> moment;
};

}  // namespace

TEST_F(AchievementsTest, EachIsReportedAtItsMomentAndNotBefore) {
    // Each before stops short so the test can show nothing was reported early. The combo ones are
    // earned on ending the combo, not when the count or stage is set.
    const Moment moments[] = {
        {"ComboFirst", [this] { PlayCombo(1, 7); }, [this] { EndCombo(); }},
        {"Combo20",
         [this] {
             PlayCombo(1, 7);
             // The combo count is set directly after seven cards, so ending the combo reports the
             // threshold reached.
             Player->Combo = 20;
         },
         [this] { EndCombo(); }},
        {"Combo35",
         [this] {
             PlayCombo(1, 7);
             Player->Combo = 35;
         },
         [this] { EndCombo(); }},
        {"Multiplier2x",
         [this] {
             PlayCombo(1, 7);
             Player->MultiplierStage = 8;
         },
         [this] { EndCombo(); }},
        {"Multiplier5x",
         [this] {
             PlayCombo(1, 7);
             Player->MultiplierStage = 28;
         },
         [this] { EndCombo(); }},
        {"VisitLondon",
         [this] {
             // Chapter 6 and the other chapter 7 hand are played first, and starting the chapter 7
             // hand with 1 is the moment.
             UseOpenLayout(6, 1);
             StartHand(6, 1);
             UseOpenLayout(7, 2);
             StartHand(7, 2);
             UseOpenLayout(7, 1);
         },
         [this] { StartHand(7, 1); }},
        {"Tea",
         [this] {
             // The story item revealed in chapter 11 does not earn it; revealing the one in
             // chapter 12 does.
             UseOpenLayout(11, 2);
             StartHand(11, 2);
             Tableau()[0]->StartStoryItemRevealed();
             UseOpenLayout(12, 2);
             StartHand(12, 2);
         },
         [this] { Tableau()[0]->StartStoryItemRevealed(); }},
        {"PowerupsUsed",
         [this] {
             // Two of the three powerup kinds are used first, and the third completes the set.
             Player->UsedPowerup(TPowerupKind::Cupid);
             Player->UsedPowerup(TPowerupKind::Lyre);
         },
         [this] { Player->UsedPowerup(TPowerupKind::Phoenix); }},
        {"FanFull",
         [this] {
             // Ten fan slots are filled with wildcards 1 to 10; inserting the wildcard for 13 into
             // its fan slot is the moment.
             for (int i = 0; i < 10; ++i) SaveData->wildcards[static_cast<size_t>(i)] = i + 1;
         },
         [this] {
             auto w = TCard::CreateWildCard(13);
             w->fanSlot = SaveData->GetFanSlot(13);
             SaveData->InsertWildcard(*w);
         }},
        {"Save25000", [this] { SaveData->CollectGold(25000); },
         [this] { SaveData->CollectGold(1); }},
        // The hand-complete panel reports these as it saves the scored hand.
        {"Perfect10",
         [this] {
             // Nine perfect chapters, then the tenth at the moment, each saved through the
             // hand-complete panel.
             for (size_t i = 0; i < 9; ++i) SaveData->chapterPerfects[i] = 1;
             ScoreHand();
         },
         [this] {
             SaveData->chapterPerfects[9] = 1;
             ScoreHand();
         }},
        {"Stars20",
         [this] {
             // Six chapters at three stars and one at one star make 19, and the extra star at the
             // moment makes 20.
             for (size_t i = 0; i < 6; ++i) SaveData->chapterStars[i] = 3;
             SaveData->chapterStars[6] = 1;
             ScoreHand();
         },
         [this] {
             SaveData->chapterStars[7] = 1;
             ScoreHand();
         }},
        {"Gold5000",
         [this] {
             // 4999 saved does not earn it and 5000 does, so the bound is inclusive; the 6000 case
             // follows the same pattern.
             SaveData->chapterGold = 4999;
             ScoreHand();
         },
         [this] {
             SaveData->chapterGold = 5000;
             ScoreHand();
         }},
        {"Gold6000",
         [this] {
             SaveData->chapterGold = 5999;
             ScoreHand();
         },
         [this] {
             SaveData->chapterGold = 6000;
             ScoreHand();
         }},
        // The game-finished screen reports the difficulty the game was finished at.
        {"BeatNormal",
         [this] {
             // A finish with timer 1 must not report the normal one; timer 0, set after it, is
             // what the moment finishes with.
             SaveData->timer = 1;
             ShowFinished();
             SaveData->timer = 0;
         },
         [this] { ShowFinished(); }},
        {"BeatHard",
         [this] {
             // The reverse: a finish with timer 0 must not report the hard one, and the moment
             // finishes with timer 1.
             SaveData->timer = 0;
             ShowFinished();
             SaveData->timer = 1;
         },
         [this] { ShowFinished(); }},
        {"PurchasedAll",
         [this] {
             // All chapters open and ample gold; five rounds in strip order reach items whose
             // requirements come later in the strip.
             Player->Unlocked = 20;
             SaveData->goldCollected = 1000000;
         },
         [this] {
             for (int round = 0; round < 5; ++round)
                 for (int i : ShopItem::StripOrder()) SaveData->PurchaseItem(i);
         }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        // Every moment starts from reset progress with tips off and the game and list rewired. The
        // list is loaded, its file removed and loaded again, so nothing an earlier moment earned
        // remains.
        ResetProgressionModule();
        SaveData->showTips = 0;
        WireGame(*screen);
        ProgressLinks.Achievements.Wire(*list);
        list->LoadAchievements();
        fs::remove(TSteamAchievementList::FilePath());
        list->LoadAchievements();
        m.before();
        // GetAchievement gives 1 for earned and 0 otherwise.
        EXPECT_EQ(list->GetAchievement(m.name), 0);
        m.moment();
        EXPECT_EQ(list->GetAchievement(m.name), 1);
        // Earned is written at once, dated.
        TSteamAchievementList reread;
        // A second list reading the file shows the earning was saved at once, dated by the fixed
        // clock.
        reread.LoadAchievements();
        EXPECT_EQ(reread.GetAchievement(m.name), 1);
        ASSERT_NE(reread.Find(m.name), nullptr);
        EXPECT_EQ(reread.Find(m.name)->when, "2024-05-01 10:00:00");
    }
}

TEST_F(AchievementsTest, ReportingAgainChangesNothingAndTheListSurvivesARestart) {
    // UnlockAchievement returns 1 only when first earned. A second report under a later clock
    // returns 0 and keeps the first date, and an unknown name returns 0.
    EXPECT_EQ(ProgressLinks.Achievements->UnlockAchievement("Tea"), 1);
    list->Now = [] { return std::string("2030-01-01 00:00:00"); };
    EXPECT_EQ(ProgressLinks.Achievements->UnlockAchievement("Tea"), 0);
    EXPECT_EQ(ProgressLinks.Achievements->UnlockAchievement("NoSuchThing"), 0);
    EXPECT_EQ(list->Find("Tea")->when, "2024-05-01 10:00:00");

    // A new game: the profile and the list read afresh.
    list.reset();
    Game->CurrentProfile.reset();
    LoadCurrentProfile();
    TSteamAchievementList restarted;
    restarted.LoadAchievements();
    EXPECT_EQ(restarted.GetAchievement("Tea"), 1);
    EXPECT_EQ(restarted.GetAchievement("ComboFirst"), 0);

    // Another player has their own.
    Game->ProfileName = "Other";
    LoadCurrentProfile();
    restarted.LoadAchievements();
    EXPECT_EQ(restarted.GetAchievement("Tea"), 0);
}

TEST_F(AchievementsTest, ADamagedFileLosesNeitherTheProfileNorTheGame) {
    // The message as before the window opens: a system box, not a panel waiting for a key.
    GraphicsOpen = 0;
    list->UnlockAchievement("Tea");
    list->UnlockAchievement("FanFull");  // the Tea-only file becomes the backup
    const std::string path = TSteamAchievementList::FilePath();
    const struct {
        const char* what;
        std::string text;
        int fromBackup;
    } cases[] = {
        {"garbage", "\x01\x02 not ours", 1},
        {"unknown name",
         std::string(TSteamAchievementList::FILE_HEADER) + "\nWizard 2024-01-01 00:00:00\n", 1},
        {"no date", std::string(TSteamAchievementList::FILE_HEADER) + "\nTea yesterday\n", 1},
        {"absurdly large", std::string(TSteamAchievementList::MAX_FILE_BYTES + 1, 'x'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A good backup for the first cases; none for the last.
        if (!c.fromBackup) fs::remove(TSteamAchievementList::FilePath("backup"));
        fs::remove(dir.Path() / "ErrorLog.txt");
        // The damaged text replaces the file. Loading returns 0, logs the player's name and keeps
        // the damaged copy as the bad file. It falls back to the backup, which holds only Tea.
        testsupport::WriteFile(path, c.text);
        EXPECT_EQ(list->LoadAchievements(), 0);
        EXPECT_NE(ErrorLog().find("The achievements of Tester could not be read"),
                  std::string::npos);
        EXPECT_TRUE(fs::exists(TSteamAchievementList::FilePath("bad")));
        EXPECT_EQ(list->GetAchievement("Tea"), c.fromBackup);
        // The profile itself still loads, and the game goes on earning.
        EXPECT_EQ(Game->CurrentProfile->Load(), 1);
        EXPECT_EQ(list->UnlockAchievement("Stars20"), 1);
        EXPECT_EQ(list->LoadAchievements(), 1);
        EXPECT_EQ(list->GetAchievement("Stars20"), 1);
        // The bad copy is removed so each case's existence check is its own.
        fs::remove(TSteamAchievementList::FilePath("bad"));
    }
}

// No name gives a file that another player's file uses, however the names are chosen.
TEST_F(AchievementsTest, NoTwoPlayersNamesShareAFile) {
    // Each name is joined with every player file extension, and the map records which player's key
    // first claimed each file key.
    const std::vector<std::string> names = {"X",
                                            "X.achievements",
                                            "X.achievements-backup",
                                            "X.dat",
                                            "X.backup",
                                            "X.bad",
                                            "X.achievements.backup",
                                            "X-backup",
                                            "x.ACHIEVEMENTS"};
    std::map<std::string, std::string> owner;
    for (const std::string& name : names)
        for (const char* extension : TProfile::PLAYER_FILE_EXTENSIONS) {
            const std::string key = AssetKey(name + "." + extension);
            // Names differing only in letter case are one player (refused when made).
            auto [at, fresh] = owner.emplace(key, AssetKey(name));
            // A repeated key passes only if it has the same owner, as X.achievements and
            // x.ACHIEVEMENTS do once AssetKey folds letter case.
            EXPECT_TRUE(fresh || at->second == AssetKey(name))
                << name << "." << extension << " is also " << at->second << "'s";
        }
}

// A player named after another's achievements ("Tester.achievements") keeps their own
// backup: the other's achievement saves never write over it, and a damaged profile falls
// back to the player's own progress.
TEST_F(AchievementsTest, APlayerNamedAfterAnothersFilesKeepsTheirOwnBackup) {
    // The second player's progress is saved and backed up at level 9, and the backup's bytes are
    // kept to compare later.
    GraphicsOpen = 0;
    Game->ProfileName = "Tester.achievements";
    LoadCurrentProfile();
    Game->CurrentProfile->CurrentLevel = 9;
    Game->CurrentProfile->Save();
    Game->CurrentProfile->Backup();
    const std::string backup = Game->CurrentProfile->FilePath("backup");
    const std::string saved = testsupport::ReadFile(backup);

    // Three earnings by the first player give more than one achievement save, enough to leave an
    // achievement backup; that backup must not be the other player's file.
    Game->ProfileName = "Tester";
    LoadCurrentProfile();
    list->LoadAchievements();
    list->UnlockAchievement("Tea");
    list->UnlockAchievement("FanFull");
    list->UnlockAchievement("Stars20");
    ASSERT_TRUE(fs::exists(TSteamAchievementList::FilePath("backup")));
    EXPECT_EQ(testsupport::ReadFile(backup), saved);

    Game->ProfileName = "Tester.achievements";
    LoadCurrentProfile();
    // With the profile file damaged, Load still returns 1 and reads level 9 from this player's own
    // backup.
    testsupport::WriteFile(Game->CurrentProfile->FilePath(), "damaged");
    EXPECT_EQ(Game->CurrentProfile->Load(), 1);
    EXPECT_EQ(Game->CurrentProfile->CurrentLevel, 9);
}

// An achievement earned while its file cannot be written is written by the next save of the
// profile; the player is told once, as for the profile.
TEST_F(AchievementsTest, AnAchievementWhoseSaveFailedIsWrittenAtTheNextSave) {
    std::vector<std::string> told;
    list->SaveFailed = [&](const std::string& path) { told.push_back(path); };
    const std::string path = TSteamAchievementList::FilePath();
    const std::string blocker = path + ".tmp";
    fs::create_directory(blocker);  // nothing can be written beside the file
    // Both earnings succeed in memory though nothing is written, and the failure is reported once,
    // not once per achievement.
    EXPECT_EQ(list->UnlockAchievement("PurchasedAll"), 1);
    EXPECT_EQ(list->UnlockAchievement("Tea"), 1);
    EXPECT_EQ(told, std::vector<std::string>{path});
    EXPECT_FALSE(fs::exists(path));
    EXPECT_NE(ErrorLog().find("Could not create file '" + path + "'"), std::string::npos);
    // A profile save also tries the pending achievements; with the blocker still in place, the
    // file stays absent.
    Game->CurrentProfile->Save();
    EXPECT_FALSE(fs::exists(path)) << "still full";

    fs::remove(blocker);
    // With the blocker gone, the profile save writes both pending achievements, and no new notice
    // is given.
    Game->CurrentProfile->Save();
    TSteamAchievementList restarted;
    restarted.LoadAchievements();
    EXPECT_EQ(restarted.GetAchievement("PurchasedAll"), 1);
    EXPECT_EQ(restarted.GetAchievement("Tea"), 1);
    EXPECT_EQ(told.size(), 1u);

    // Told again once it fails again after a save that worked.
    fs::create_directory(blocker);
    list->UnlockAchievement("Stars20");
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(AchievementsTest, DeletingAPlayerTakesTheirAchievements) {
    list->UnlockAchievement("Tea");
    list->UnlockAchievement("FanFull");
    ASSERT_TRUE(fs::exists(TSteamAchievementList::FilePath("backup")));
    // RemoveFiles takes the player's name and deletes both the main and backup files, so reloading
    // finds nothing earned.
    TSteamAchievementList::RemoveFiles("Tester");
    EXPECT_FALSE(fs::exists(TSteamAchievementList::FilePath()));
    EXPECT_FALSE(fs::exists(TSteamAchievementList::FilePath("backup")));
    list->LoadAchievements();
    EXPECT_EQ(list->GetAchievement("Tea"), 0);
}
