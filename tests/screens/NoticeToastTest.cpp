// The notice in the top right corner: an achievement, or a word the player must hear.
#include <gtest/gtest.h>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "screens/TNoticeToast.h"
#include "tests/screens/PlayScreenFixture.h"

class NoticeToastTest : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        UseMenuBasics();
        Delta = 1;
    }
    // Whole ticks for ms of game time.
    static void Run(TNoticeToast& toast, int ms) {
        const int ticks = static_cast<int>(Game->CalcAnimLength(static_cast<float>(ms)));
        for (int i = 0; i < ticks; ++i) toast.Logic();
    }
};

TEST_F(NoticeToastTest, ANoticeSlidesInStaysItsTimeAndGivesWayToTheNext) {
    TNoticeToast toast;
    toast.ShowNotice("Save Failed Caption", "Save Failed Text");
    toast.Show("Tea");
    const float hidden = static_cast<float>(VirtualWidth);
    toast.Logic();
    EXPECT_EQ(toast.Current(), "Save Failed Caption");
    EXPECT_EQ(toast.Waiting(), 1);
    Run(toast, TNoticeToast::SLIDE_MS + 100);
    EXPECT_FLOAT_EQ(toast.PanelX(), hidden - TNoticeToast::NOTICE_WIDTH - TNoticeToast::MARGIN);
    // A notice stays longer than an achievement: it has more to say.
    Run(toast, TNoticeToast::SHOW_MS + 200);
    EXPECT_EQ(toast.Current(), "Save Failed Caption");
    Run(toast, TNoticeToast::NOTICE_SHOW_MS - TNoticeToast::SHOW_MS + TNoticeToast::SLIDE_MS);
    toast.Logic();
    EXPECT_EQ(toast.Current(), "Tea");
    EXPECT_EQ(toast.Waiting(), 0);
    Run(toast, 2 * TNoticeToast::SLIDE_MS + TNoticeToast::SHOW_MS + 100);
    EXPECT_EQ(toast.Current(), "");
    EXPECT_FLOAT_EQ(toast.PanelX(), hidden);
}
