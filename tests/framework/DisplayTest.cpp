/*
 * Tests display sizing and the input and setting paths that depend on it. The parameterised suites
 * feed desktop and window sizes straight into TDisplayGeometry: ChooseSize picks a window size,
 * and Compute derives the virtual area, bar offsets, viewport and scale ratios. The DisplayTest
 * fixture then drives the Game itself. It opens graphics with either driver, checks that an
 * impossible desktop size is a logged fatal exit, and checks screen shake, the clamped settings
 * and their saved marker file. It also maps coordinates across a pillar box, places the pointer on
 * a press, and handles the Alt+Enter chord.
 */
#include <string>

#include "framework/TDisplayGeometry.h"
#include "framework/TFatalExit.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

// One desktop and its settings, together with the window size ChooseSize should pick for them.
struct SizeCase {
    const char* name;
    int desktopW, desktopH, fullScreen, useDesktop, aspect;
    int width, height;  // 0x0: nothing fits
};

class ChooseSize : public ::testing::TestWithParam<SizeCase> {};

// ChooseSize reports whether any size fit. The chosen width and height are only checked when the
// case expects one, because w and h mean nothing after a failure.
TEST_P(ChooseSize, TakesTheLargestCandidateThatFits) {
    const SizeCase& c = GetParam();
    TDisplayGeometry::Display d;
    d.desktopWidth = c.desktopW;
    d.desktopHeight = c.desktopH;
    d.fullScreen = c.fullScreen;
    d.useDesktopResolution = c.useDesktop;
    int w = 0, h = 0;
    EXPECT_EQ(TDisplayGeometry::ChooseSize(d, c.aspect, w, h), c.width != 0);
    if (c.width == 0) return;
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ChooseSize,
    ::testing::Values(SizeCase{"RoomyDesktop", 1920, 1080, 0, 0, 0, 1024, 768},
                      // 700 - 70 leaves no room for 768 lines in a window.
                      SizeCase{"ShortDesktopWindowed", 1024, 700, 0, 0, 0, 800, 600},
                      SizeCase{"ShortDesktopFullScreen", 1024, 700, 1, 0, 0, 800, 600},
                      SizeCase{"ExactDesktopFullScreen", 1024, 768, 1, 0, 0, 1024, 768},
                      SizeCase{"ExactDesktopWindowed", 1024, 768, 0, 0, 0, 800, 600},
                      SizeCase{"WideCandidates", 1366, 700, 0, 0, 1, 1024, 576},
                      SizeCase{"DesktopSized", 2560, 1440, 1, 1, 0, 2560, 1440},
                      SizeCase{"NothingFits", 600, 400, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Full screen with wide screen on a desktop of another shape.
struct BoxCase {
    // Expected results of Compute for one full-screen wide-screen desktop. The xOff and yOff
    // offsets are in virtual units, while the view fields are in virtual pixels.
    const char* name;
    int width, height;
    float virtualWidth, virtualHeight, xOff, yOff;
    int viewX, viewY, viewW, viewH;
};

class BoxedFullScreen : public ::testing::TestWithParam<BoxCase> {};

// The origin must equal the bar offsets, and each ratio maps window pixels to virtual units. For
// example, in the 16:9 case RatioX is 1364/1920 and RatioY is 768/1080.
TEST_P(BoxedFullScreen, PlacesTheAreaBetweenBars) {
    const BoxCase& c = GetParam();
    TDisplayGeometry::Display d;
    d.fullScreen = d.wideScreen = 1;
    d.windowWidth = d.desktopWidth = c.width;
    d.windowHeight = d.desktopHeight = c.height;
    TDisplayGeometry g = TDisplayGeometry::Compute(d);
    EXPECT_EQ(g.Using, 1);
    EXPECT_FLOAT_EQ(g.VirtualWidth, c.virtualWidth);
    EXPECT_FLOAT_EQ(g.VirtualHeight, c.virtualHeight);
    EXPECT_FLOAT_EQ(g.XOff, c.xOff);
    EXPECT_FLOAT_EQ(g.YOff, c.yOff);
    EXPECT_EQ(g.ViewX, c.viewX);
    EXPECT_EQ(g.ViewY, c.viewY);
    EXPECT_EQ(g.ViewW, c.viewW);
    EXPECT_EQ(g.ViewH, c.viewH);
    EXPECT_FLOAT_EQ(g.OriginX, c.xOff);
    EXPECT_FLOAT_EQ(g.OriginY, c.yOff);
    EXPECT_FLOAT_EQ(g.RatioX, c.virtualWidth / c.width);
    EXPECT_FLOAT_EQ(g.RatioY, c.virtualHeight / c.height);
}

// Pillar box: xOff = (1364 − 1024) / 2 = 170, and the view starts at 171 and is 1022 wide, one
// unit in from each side. Letter box: yOff = (818 − 768) / 2 = 25, and the view is 26 down and 766
// tall.
INSTANTIATE_TEST_SUITE_P(
    Displays, BoxedFullScreen,
    ::testing::Values(
        // floor(1365.33 - 1) = 1364, already even.
        BoxCase{"PillarBoxed16x9", 1920, 1080, 1364, 768, 170, 0, 171, 0, 1022, 768},
        // floor(819.2 - 1) = 818.
        BoxCase{"LetterBoxed5x4", 1280, 1024, 1024, 818, 0, 25, 0, 26, 1024, 766}),
    [](const auto& info) { return std::string(info.param.name); });

// 800x600 has the area's 4:3 shape, so it is scaled by 1024/800 = 1.28 with no bars. At exactly
// 1024x768 no virtual resolution is used at all.
TEST(DisplayGeometryTest, AWindowOfTheAreasShapeIsStretchedAndOneOfItsSizeIsDrawnAsIs) {
    TDisplayGeometry::Display d;
    d.windowWidth = 800;
    d.windowHeight = 600;
    TDisplayGeometry g = TDisplayGeometry::Compute(d);
    EXPECT_EQ(g.Using, 1);
    EXPECT_FLOAT_EQ(g.VirtualWidth, 1024);
    EXPECT_FLOAT_EQ(g.RatioX, 1024.0f / 800);
    EXPECT_EQ(g.ViewW, 1024);
    d.windowWidth = 1024;
    d.windowHeight = 768;
    EXPECT_EQ(TDisplayGeometry::Compute(d).Using, 0);
}

// At 1600x600 the virtual height stays 768 and the width grows to keep units square, so bars sit
// at the sides (XOff > 0). At 600x900 the width stays 1024 and the bars move to the top and
// bottom.
TEST(DisplayGeometryTest, AResizedWindowIsBoxedByItsOwnShapeSoTheAreaNeverDistorts) {
    TDisplayGeometry::Display d;
    d.windowWidth = 1600;  // dragged wider than 4:3
    d.windowHeight = 600;
    TDisplayGeometry g = TDisplayGeometry::Compute(d);
    EXPECT_EQ(g.Using, 1);
    EXPECT_FLOAT_EQ(g.VirtualHeight, 768);
    // One virtual unit is as wide as it is tall on the screen, but for the unit or two the
    // even-width rule trims.
    EXPECT_NEAR(g.RatioX / g.RatioY, 1.0, 0.005);
    EXPECT_GT(g.XOff, 0);
    d.windowWidth = 600;  // and taller than 4:3
    d.windowHeight = 900;
    g = TDisplayGeometry::Compute(d);
    EXPECT_FLOAT_EQ(g.VirtualWidth, 1024);
    EXPECT_NEAR(g.RatioX / g.RatioY, 1.0, 0.005);
    EXPECT_GT(g.YOff, 0);
}

}  // namespace

// A windowed game on a 1920x1080 desktop, the RoomyDesktop case above, so GraphicsCreate(0) should
// open at 1024x768.
class DisplayTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Game->Ini.RetryDelayMs = 0;
        Game->FirstTime = 0;
        Game->DesktopWidth = 1920;
        Game->DesktopHeight = 1080;
        Game->FullScreen = 0;
    }
};

// With driver 0 the window matches the area exactly, which is the case above where Compute reports
// Using 0.
TEST_F(DisplayTest, AWindowOpensAtTheAreasSizeWithoutScaling) {
    Game->GraphicsCreate(0);
    EXPECT_EQ(Game->WindowWidth, 1024);
    EXPECT_EQ(Game->WindowHeight, 768);
    EXPECT_EQ(Game->DriverDX9, 1);
    EXPECT_EQ(Game->UsingVirtualResolution, 0);
    EXPECT_FALSE(Game->DirectXVersion.empty()) << "the renderer's name stands for the version";
}

// GetActiveWindowSafe returns 0 both before any window exists and after Close, and the open
// window's handle in between.
TEST_F(DisplayTest, TheActiveWindowIsNoneWithoutGraphicsAndTheOpenWindowAfter) {
    EXPECT_EQ(Game->GetActiveWindowSafe(), 0u);
    Game->GraphicsCreate(0);
    EXPECT_NE(Game->GetActiveWindowSafe(), 0u);
    EXPECT_EQ(Game->WindowHandle, Game->GetActiveWindowSafe());
    Game->Gfx->Close();
    EXPECT_EQ(Game->GetActiveWindowSafe(), 0u) << "a closed window is none, not a fault";
}

// Driver 1 on a desktop 700 high picks 800 wide, as in ShortDesktopWindowed, and sets no virtual
// resolution.
TEST_F(DisplayTest, TheOlderDriverOpensAtTheChosenSizeWithoutAVirtualResolution) {
    Game->DesktopHeight = 700;
    Game->GraphicsCreate(1);
    EXPECT_EQ(Game->DriverDX7, 1);
    EXPECT_EQ(Game->WindowWidth, 800);
    EXPECT_EQ(Game->UsingVirtualResolution, 0);
}

// A 600x400 desktop fits no candidate, so GraphicsCreate throws TFatalExit. The same text, with
// the desktop size, must also reach ErrorLog.txt.
TEST_F(DisplayTest, ADesktopTooSmallForAnyWindowIsFatalAndLogged) {
    Game->DesktopWidth = 600;
    Game->DesktopHeight = 400;
    try {
        Game->GraphicsCreate(0);
        FAIL() << "expected a fatal exit";
    } catch (const TFatalExit& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot find a suitable resolution. Desktop Resolution= 600x400");
    }
    EXPECT_NE(
        testsupport::ReadFile(dir.Path() / "ErrorLog.txt").find("Desktop Resolution= 600x400"),
        std::string::npos);
}

// With the setting at 50 the shake is scaled by one half: the delta is −1 × 0.5 = −0.5, and the
// range is 10 × 0.5 = 5 less one step taken at once, giving 4.5. The counter of 3 then runs out
// after two more ticks, and the drawing origin goes back to 0,0.
TEST_F(DisplayTest, ScreenShakeIsScaledByTheSettingAndEndsWithItsCounter) {
    Game->GraphicsCreate(0);
    Game->screenShake = 0;
    Game->SetScreenShake(10, 0, 5);
    EXPECT_EQ(Game->screenShakeRange, 0) << "switched off";

    Game->screenShake = 50;
    Game->SetScreenShake(10, -1, 3);
    EXPECT_FLOAT_EQ(Game->screenShakeDelta, -0.5f);
    EXPECT_FLOAT_EQ(Game->screenShakeRange, 4.5f) << "one step already taken";
    Game->DoScreenShake();
    EXPECT_GT(Game->screenShakeRange, 0);
    Game->DoScreenShake();  // the third tick ends it
    EXPECT_EQ(Game->screenShakeRange, 0);
    float ox = -1, oy = -1;
    Game->Gfx->GetOrigin(ox, oy);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 0);
}

// 250 clamps to 100 and −4 clamps to 0. The call with 1 must leave the inichanged.dat marker.
TEST_F(DisplayTest, TheShakeSettingIsClampedAndSavedAsADisplayChange) {
    Game->ScreenShakeSetIniValue(250, 1);
    EXPECT_EQ(Game->screenShake, 100);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "inichanged.dat"));
    Game->ScreenShakeSetIniValue(-4, 0);
    EXPECT_EQ(Game->screenShake, 0);
}

// The marker is removed before each change, so its presence shows that this change saved. Even 0 +
// 0 = 0 saves and writes PARTICLES=0 to the ini file. Afterwards, ParticlesSet(250, 0) clamps to
// 100 without creating the marker.
TEST_F(DisplayTest, TheParticleSettingIsClampedAndSavedWhenChanged) {
    struct Case {
        int start, change, expected;
    };
    for (Case c : {Case{80, 10, 90}, Case{95, 10, 100}, Case{5, -10, 0}, Case{0, 0, 0}}) {
        Game->ParticlesSet(c.start, 0);
        std::filesystem::remove(dir.Path() / "inichanged.dat");
        Game->ParticlesChange(c.change);
        EXPECT_EQ(Game->Particles, c.expected) << c.start << " + " << c.change;
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / "inichanged.dat"));
        EXPECT_NE(testsupport::ReadFile(Game->SettingsBasePath() + ".ini")
                      .find("PARTICLES=" + std::to_string(c.expected)),
                  std::string::npos);
    }
    std::filesystem::remove(dir.Path() / "inichanged.dat");
    Game->ParticlesSet(250, 0);
    EXPECT_EQ(Game->Particles, 100);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "inichanged.dat")) << "not saved";
}

// The game is given the pillar-box geometry of 1920x1080 by hand instead of opening a window. The
// window centre maps to (960 × 1364/1920 − 170, 540 × 768/1080) = (512, 384). Window x 239 gives
// about −0.2, which must come out as 0 and map back to 239.
TEST_F(DisplayTest, WindowAndGameCoordinatesMapBothWaysOnAPillarBox) {
    TDisplayGeometry::Display d;
    d.fullScreen = d.wideScreen = 1;
    d.windowWidth = d.desktopWidth = 1920;
    d.windowHeight = d.desktopHeight = 1080;
    const TDisplayGeometry g = TDisplayGeometry::Compute(d);
    Game->UsingVirtualResolution = 1;
    Game->VirtualRatioX = g.RatioX;
    Game->VirtualRatioY = g.RatioY;
    Game->vxOff = g.XOff;
    Game->vyOff = g.YOff;
    struct Point {
        int wx, wy, vx, vy;
    };
    // The window's middle; the game area's top-left corner, just right of the bar.
    for (const Point& p : {Point{960, 540, 512, 384}, Point{239, 0, 0, 0}}) {
        int vx = -1, vy = -1, wx = -1, wy = -1;
        Game->WindowToVirtual(p.wx, p.wy, vx, vy);
        EXPECT_EQ(vx, p.vx);
        EXPECT_EQ(vy, p.vy);
        Game->VirtualToWindow(p.vx, p.vy, wx, wy);
        EXPECT_EQ(wx, p.wx);
        EXPECT_EQ(wy, p.wy);
    }
}

// Only a press is injected, with no motion event before it, yet the mouse position must still take
// the press's coordinates.
TEST_F(DisplayTest, APressWithoutMotionStillPlacesThePointer) {
    Game->GraphicsCreate(0);
    TEventSource::Inject({platform::Event::Type::MouseDown, 1, 300, 200});
    Game->DoPeekEvent();
    EXPECT_EQ(Game->Mouse.x, 300);
    EXPECT_EQ(Game->Mouse.y, 200);
}

// Pressing Alt+Enter must count as a display change, shown by the marker file, even though Alt is
// already released when the tick reads the events. The window ends either full screen or forced
// windowed.
TEST_F(DisplayTest, AltEnterTogglesEvenWhenAltIsUpBeforeTheKeysAreRead) {
    using T = platform::Event::Type;
    using namespace platform::keys;
    Game->GraphicsCreate(0);
    ProbeScreen screen("screen");
    screen.PreStart();
    // A quick chord: all four events arrive within one tick.
    for (auto [type, code] : {std::pair{T::KeyDown, LALT}, std::pair{T::KeyDown, ENTER},
                              std::pair{T::KeyUp, ENTER}, std::pair{T::KeyUp, LALT}})
        TEventSource::Inject({type, code, 0, 0});
    // One tick of the game loop reads every queued event.
    Game->LogicWrapper();
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "inichanged.dat")) << "no display change";
    EXPECT_TRUE(Game->FullScreen || Game->ForceWindowedMode);

    // Enter alone does nothing.
    std::filesystem::remove(dir.Path() / "inichanged.dat");
    Key(ENTER);
    Game->LogicWrapper();
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "inichanged.dat"));
}
