/*
 * Exercises the click-to-continue button built straight from the menus image folder. Its caption
 * wraps to a width and splits on line breaks. A click inside it is taken once, while one outside
 * stays with the screen. Its caption scale pulses in a few held steps. Each test builds its own
 * button from the one shared image.
 */
#include <set>

#include "framework/AssetBanks.h"
#include "framework/FrameworkModule.h"
#include "framework/TImageBank.h"
#include "screens/frontdoor/TClickToContinue.h"
#include "tests/framework/FrameworkFixture.h"

class ClickToContinueTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Emptied first so the image loaded below is not one left by an earlier test.
        ResetAssetBanks();
        ImageBank.SetPath(std::string(ROSEWICK_BUILD_DIR) + "/data/menus");
        up = ImageBank.Load("ClickToContinue");
    }
    void TearDown() override {
        ResetAssetBanks();
        FrameworkTest::TearDown();
    }
    std::unique_ptr<TClickToContinue> Make(const std::string& caption) {
        // The one image serves as all three states; the two trailing pointers stay null.
        return std::make_unique<TClickToContinue>(up, up, up, nullptr, nullptr, caption);
    }
    // A full press and release, which leaves a mouse hit for the next Manage to see.
    void PointAt(int x, int y) {
        Game->Mouse.MoveTo(x, y);
        Game->Mouse.ButtonDown(1);
        Game->Mouse.ButtonUp(1);
    }
    std::shared_ptr<TGameImage> up;
};

TEST_F(ClickToContinueTest, TheCaptionWrapsAt314PixelsAtItsScale) {
    auto button = Make("Click anywhere to begin the first of many evenings at the ball");
    ASSERT_GT(button->CaptionLines().size(), 1u);
    for (const auto& line : button->CaptionLines())
        EXPECT_LE(platform::Graphics::TextWidth(line) * TClickToContinue::CAPTION_SCALE *
                      TClickToContinue::FONT_FACTOR,
                  314.0f)
            << line;
    // A CR LF pair splits the caption into two lines, with neither character kept.
    EXPECT_EQ(Make("Line one\r\nLine two")->CaptionLines(),
              (std::vector<std::string>{"Line one", "Line two"}));
}

TEST_F(ClickToContinueTest, AClickOnItIsTakenAndOneElsewhereIsLeftForTheScreen) {
    auto button = Make("Go");
    PointAt(10, 10);
    EXPECT_EQ(button->Manage(0, 0), 0);
    EXPECT_FALSE(button->Over());
    EXPECT_TRUE(Game->Mouse.GetMh(false)) << "the screen still sees the click";
    // Cleared so the hit left for the screen does not count in the next press.
    Game->Mouse.ClearMouseHit();

    PointAt(512 + 160, 725 + 30);
    EXPECT_EQ(button->Manage(0, 0), 1);
    EXPECT_TRUE(button->Over());
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(button->Manage(0, 0), 0) << "one click, one press";
}

TEST_F(ClickToContinueTest, TheCaptionPulsesGentlyAroundItsScale) {
    auto button = Make("Go");
    // These start outside any expected scale so the first reading replaces both.
    float low = 10, high = 0;
    std::set<float> sizes;
    int changes = 0;
    for (int i = 0; i < 400; ++i) {
        const float before = button->CaptionScale();
        button->ManageNoSound(0, 0);
        low = std::min(low, button->CaptionScale());
        high = std::max(high, button->CaptionScale());
        sizes.insert(button->CaptionScale());
        if (button->CaptionScale() != before) ++changes;
    }
    const float scale = TClickToContinue::CAPTION_SCALE * TClickToContinue::FONT_FACTOR;
    EXPECT_NEAR(low, scale * 0.96f, 1e-3);
    EXPECT_NEAR(high, scale * 1.04f, 1e-3);
    // A few sizes, each held for a while: the widest line's ends move about a pixel a step
    // (half of 314 pixels times 4% is about six), so the pulse asks for few new frames.
    EXPECT_EQ(sizes.size(), 13u);
    EXPECT_EQ(changes, 24) << "over one pulse of two seconds";
}
