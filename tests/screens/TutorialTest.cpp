// The tutorial's tips over the real play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "cards/ShopItemID.h"
#include "cards/TLyreHUD.h"
#include "framework/Keyboard.h"
#include "framework/TGameText.h"
#include "framework/TImageBank.h"
#include "framework/TProfile.h"
#include "platform/Keys.h"
#include "screens/play/THintScreen.h"
#include "screens/play/TTutorial.h"
#include "tests/screens/PlayScreenFixture.h"

namespace {

// The fixture builds on the play-screen fixture and adds the game text, the tip images and a fresh
// profile with tips on. Hint scrolls 1 to 6 are marked as read so that, unless a test clears a
// flag, no scroll holds up a deal.
class TutorialTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        GameText.Read("gametext.txt");
        // Keys in extraTexts win over GameText. The lambda captures this, so entries a test adds
        // after SetUp are still seen.
        ToolkitTextLookup = [this](const std::string& key) {
            if (auto it = extraTexts.find(key); it != extraTexts.end()) return it->second;
            return GameText.FindString(key);
        };
        for (const char* image :
             {"Hints/TipWithClose", "Hints/TipGlow", "Hints/UpArrow", "Hints/DownArrow",
              "Hints/LeftArrow", "Hints/RightArrow", "Hints/ArrowSmall"})
            ImageBank.Load(image);
        Game->CurrentProfile = TProfile::Create("Tess");
        SaveData->showTips = 1;
        // The hint scrolls are read already, except where a test says otherwise.
        for (int hint = 1; hint <= 6; ++hint)
            Game->CurrentProfile->HintsShown[THintScreen::PROFILE_HINT_BASE + hint] = 1;
    }
    void TearDown() override {
        ToolkitTextLookup = nullptr;
        GameText.Clear();
        PlayScreenTest::TearDown();
    }
    // Deals the hand with the open layout and runs its intro, where the hand's tip comes.
    void Deal(int chapter, int hand) {
        // Deal skips the story, starts the hand and then drops the "goals" and "plaincards"
        // questions from screen->question, so the tutorial's tips are what is left to check.
        UseOpenLayout(chapter, hand);
        screen->showStoryOnHand1 = 0;
        ASSERT_NO_FATAL_FAILURE(StartHand(chapter, hand));
        screen->question.Drop("goals");
        screen->question.Drop("plaincards");
    }

    std::map<std::string, std::string> extraTexts;
};

TEST_F(TutorialTest, TheFirstHandsTipPointsAtAPlayableCardUnlessTheWindowClearedCards) {
    for (int window : {0, 1}) {
        // Shop status 2 for the window, and 0 without it, decides whether the first hand opens
        // with cards already cleared.
        SaveData->SetShopItemStatus(SHOP_WINDOW, window ? 2 : 0);
        ASSERT_NO_FATAL_FAILURE(Deal(1, 1));
        if (window) {
            EXPECT_EQ(Tutorial.TipsCount, 0) << "no tip when the window took cards";
            EXPECT_EQ(Tutorial.TipArrowsCount, 0);
        } else {
            ASSERT_EQ(Tutorial.TipsCount, 1);
            ASSERT_EQ(Tutorial.TipArrowsCount, 1);
            EXPECT_EQ(Tutorial.Tips[0]->_headerText, GameText.FindString("Hint 1-1 Header"));
            // The first hand's tip cannot be closed by the player.
            EXPECT_FALSE(Tutorial.Tips[0]->CanClose());
            // The arrow stands under a card that plays now, pointing up at it.
            const auto& arrow = *Tutorial.TipArrows[0];
            // The arrow bounces upward (-1) and must sit at the x of a card that is in play and a
            // valid play, 100 below that card's y, both compared as whole pixels.
            EXPECT_EQ(arrow._bounceDirectionY, -1);
            bool underPlayable = false;
            for (const auto& c : Tableau())
                if (CurrentLevel->cardList->ValidPlay(*c) && c->inPlay &&
                    static_cast<int>(c->x) == static_cast<int>(arrow.x) &&
                    static_cast<int>(c->y) + 100 == static_cast<int>(arrow.y))
                    underPlayable = true;
            EXPECT_TRUE(underPlayable);
        }
        screen->Kill();
    }
}

TEST_F(TutorialTest, AFirstHandsScrollHoldsTheDealUntilItIsReadOncePerPlayer) {
    // Only scroll 1 is marked unread, so only the first hand's scroll is offered.
    Game->CurrentProfile->HintsShown[THintScreen::PROFILE_HINT_BASE + 1] = 0;
    UseOpenLayout(1, 1);
    screen->showStoryOnHand1 = 0;
    for (int round = 0; round < 2; ++round) {
        Player->Level = 1;
        SaveData->hand = 1;
        screen->Start();
        // The fade is switched off by hand after Start so that the ticks run the intro.
        Game->GameFade.Active = 0;
        auto& hint = *screen->HintScreen;
        if (round == 1) {
            EXPECT_FALSE(hint.Active) << "read once, not offered again";
            screen->Kill();
            break;
        }
        ASSERT_TRUE(hint.Active);
        EXPECT_EQ(hint.Hint, 1);
        ASSERT_FALSE(CurrentLevel->flyingCards.empty());
        const float waiting = CurrentLevel->flyingCards[0]->y;
        // For 300 ticks the intro must stay running with the first flying card frozen, and the
        // "hohoho" sound played exactly once.
        for (int i = 0; i < 300; ++i) Tick();
        EXPECT_TRUE(screen->IntroRunning());
        EXPECT_FLOAT_EQ(CurrentLevel->flyingCards[0]->y, waiting) << "the cards wait meanwhile";
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "hohoho"), 1);
        ClickAt(200, 200);  // anywhere rolls it up
        for (int i = 0; i < 300 && hint.Active; ++i) Tick();
        EXPECT_FALSE(hint.Active);
        EXPECT_EQ(Game->CurrentProfile->HintsShown[THintScreen::PROFILE_HINT_BASE + 1], 1);
        // Once the scroll is gone the intro must finish within 3000 ticks.
        for (int i = 0; i < 3000 && screen->IntroRunning(); ++i) Tick();
        EXPECT_FALSE(screen->IntroRunning()) << "the deal goes on";
        screen->Kill();
    }
}

TEST_F(TutorialTest, EveryHintsWordsEndAboveItsOKButton) {
    UseOpenLayout(1, 1);
    ASSERT_NO_FATAL_FAILURE(StartHand(1, 1));
    auto& scroll = *screen->HintScreen;
    for (int hint = 1; hint <= 6; ++hint) {
        // Each of hints 1 to 6 must show; SetMenuY then places the OK button for that hint's text.
        ASSERT_TRUE(scroll.Show(hint, 0)) << "hint " << hint;
        scroll.SetMenuY();
        auto ok = scroll.Buttons->FindButton("ok");
        ASSERT_TRUE(ok);
        ASSERT_FALSE(scroll.Text.empty()) << "hint " << hint;
        // The band of the last line ends above the button's top.
        const float lastBand =
            scroll.MenuY + THintScreen::BODY_DROP +
            (static_cast<float>(scroll.Text.size()) - 0.5f) * THintScreen::BODY_GAP;
        EXPECT_LE(lastBand, ok->y) << "hint " << hint << " has " << scroll.Text.size() << " lines";
        scroll.Hide();
    }
    screen->Kill();
}

TEST_F(TutorialTest, ChapterTwosSecondHandOffersPlainCardsOnce) {
    UseOpenLayout(2, 2);
    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(StartHand(2, 2));
        if (round == 1) {
            EXPECT_FALSE(screen->plainCardsDialog()) << "offered once";
            break;
        }
        ASSERT_TRUE(screen->plainCardsDialog());
        screen->question.Drop("goals");
        for (int i = 0; i < 200 && screen->plainCardsDialog()->Transitioning; ++i) Tick();
        // Counting a Y key hit directly answers the plain-cards dialog once it has finished
        // sliding in.
        KeyHitCounts[platform::keys::KEY_A + ('Y' - 'A')]++;
        for (int i = 0; i < 200 && screen->plainCardsDialog(); ++i) Tick();
        EXPECT_EQ(SaveData->plainCards, 1);
        SaveData->plainCards = 0;  // so that only the once-rule keeps it away
        screen->Kill();
    }
}

TEST_F(TutorialTest, TheLyreTipChargesItOnlyWithTipsOn) {
    // The harpist is owned in both rounds, so only showTips differs.
    SaveData->SetShopItemStatus(SHOP_HARPIST, 2);
    for (int tips : {0, 1}) {
        SaveData->showTips = tips;
        // The lyre's charge is cleared before each round, so any charge seen comes from the tip.
        THUDPowerup::SetCharge(TPowerupKind::Lyre, 0);
        ASSERT_NO_FATAL_FAILURE(Deal(5, 2));
        if (!tips) {
            EXPECT_EQ(Tutorial.TipsCount + Tutorial.TipArrowsCount, 0);
            EXPECT_EQ(THUDPowerup::GetCharge(TPowerupKind::Lyre), 0) << "no charge without tips";
            // With tips off, the lyre hint is never marked as shown.
            EXPECT_NE(Game->CurrentProfile->HintsShown[TTutorial::LYRE_HINT], 1);
        } else {
            ASSERT_EQ(Tutorial.TipsCount, 1);
            EXPECT_EQ(Tutorial.Tips[0]->_headerText, GameText.FindString("Hint Lyre Header"));
            EXPECT_TRUE(THUDPowerup::Lyre()->IsCharged());
            EXPECT_EQ(Game->CurrentProfile->HintsShown[TTutorial::LYRE_HINT], 1);
        }
        screen->Kill();
    }
}

TEST_F(TutorialTest, AHandWithWordsButNoPlaceForThemShowsNothing) {
    // Hand 5-2 gets texts that the tutorial has no tip position for; they must produce neither a
    // tip nor an arrow.
    extraTexts["Hint 5-2 Header"] = "A Word";
    extraTexts["Hint 5-2 Body"] = "Words for a hand the tutorial has no place for.";
    ASSERT_NO_FATAL_FAILURE(Deal(5, 2));
    EXPECT_EQ(Tutorial.TipsCount, 0);
    EXPECT_EQ(Tutorial.TipArrowsCount, 0);
}

TEST_F(TutorialTest, ClickingACloseableTipFadesItAndTheCardBelowStays) {
    ASSERT_NO_FATAL_FAILURE(Deal(5, 2));
    MakeRun();
    auto card = Tableau().front();
    ASSERT_TRUE(CurrentLevel->cardList->ValidPlay(*card));
    // The tip is created at the card's own position; the final argument 1 is what this test treats
    // as closeable.
    auto tip = Tutorial.CreateDynamicTip("A tip", "Click me away.", static_cast<int>(card->x),
                                         static_cast<int>(card->y), 0, 1);
    ASSERT_TRUE(tip);
    // The tip is given 40 ticks to fade in before the click.
    for (int i = 0; i < 40; ++i) Tick();  // it fades in
    Click(card);
    EXPECT_TRUE(tip->_fade) << "the tip fades";
    Settle();
    // The click is taken by the tip: the card is still on the tableau after Settle.
    EXPECT_TRUE(card->tableau) << "the click did not reach the card";
    for (int i = 0; i < 100 && Tutorial.TipsCount; ++i) Tick();
    EXPECT_EQ(Tutorial.TipsCount, 0);
}

}  // namespace
