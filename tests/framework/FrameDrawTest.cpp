/*
 * Draws whole frames on SDL's dummy video driver and checks the result by reading back pixels from
 * a grabbed copy of the picture. Each test builds a ColourScreen and starts it with PreStart. It
 * then runs ScreenDraw, or the fade, pause or panel path it is about, and samples pixels at
 * virtual positions. The fixture first opens a 1024x768 window and sets CustomMousePointer to 0.
 * The fill colour 200,100,50 makes fades, pause dimming and overlays show up as predictable
 * fractions of known values. Message panel tests feed injected key and close events, then read the
 * error log or captured standard error.
 */
#include <filesystem>
#include <regex>

#include "framework/Messages.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

// Fills the whole virtual area with one colour.
struct ColourScreen : ProbeScreen {
    ColourScreen() : ProbeScreen("colour") {}
    // The base Draw runs first so the probe's draws counter still counts this frame. ResetState
    // afterwards keeps the fill colour from carrying into whatever draws next.
    void Draw() override {
        ProbeScreen::Draw();
        Game->Gfx->SetColor(200, 100, 50);
        // The rectangle spans the whole 1024x768 virtual area, so any sampled point inside it
        // reads 200,100,50 unless something is drawn over it.
        Game->Gfx->DrawRect(0, 0, 1024, 768);
        Game->Gfx->ResetState();
    }
};

struct Rgb {
    int r, g, b;
};

// Every call grabs a new copy of the whole picture, so each sample reflects the latest frame. The
// first three bytes at (x,y) are read as red, green and blue.
Rgb PixelAt(int x, int y) {
    platform::Pixmap shot = Game->Gfx->Grab();
    const uint8_t* p = shot.At(x, y);
    return {p[0], p[1], p[2]};
}

}  // namespace

class FrameDrawTest : public FrameworkTest {
protected:
    void SetUp() override {
        // The base SetUp creates Game and the stepped clock, which OpenGraphics needs before it
        // can create the window.
        FrameworkTest::SetUp();
        OpenGraphics();
        Game->CustomMousePointer = 0;
    }
};

TEST_F(FrameDrawTest, AFrameShowsTheCurrentScreen) {
    ColourScreen screen;
    screen.PreStart();
    Game->ScreenDraw();
    Rgb p = PixelAt(500, 400);
    EXPECT_EQ(p.r, 200);
    EXPECT_EQ(p.g, 100);
    EXPECT_EQ(p.b, 50);
    // One ScreenDraw calls the current screen's Draw exactly once.
    EXPECT_EQ(screen.draws, 1);
}

TEST_F(FrameDrawTest, HalfwayThroughAFadeOutThePictureIsHalfCovered) {
    ColourScreen screen;
    screen.PreStart();
    ProbeScreen next("next");
    // The fade to the probe screen has length 100. The test then runs ten logic steps and expects
    // the cover to be about halfway: red 200 drops to about 100 and green 100 to about 50, within
    // 2 either way.
    Game->FadeTo(&next, 100, 0);
    for (int i = 0; i < 10; ++i) Game->LogicWrapper();
    Game->ScreenDraw();
    Rgb p = PixelAt(500, 400);
    EXPECT_NEAR(p.r, 100, 2);
    EXPECT_NEAR(p.g, 50, 2);
}

TEST_F(FrameDrawTest, PausedDimsThePicture) {
    ColourScreen screen;
    screen.PreStart();
    // Pausing halves the picture. Red 200 becomes about 100 and blue 50 about 25. The sample at
    // (10,10) sits near the corner, so the dimming covers the whole picture and not only its
    // middle.
    Game->TogglePause();
    Game->ScreenDraw();
    Rgb p = PixelAt(10, 10);
    EXPECT_NEAR(p.r, 100, 2);
    EXPECT_NEAR(p.b, 25, 2);
}

TEST_F(FrameDrawTest, NoDrawSkipsOneFrame) {
    ColourScreen screen;
    screen.PreStart();
    // NoDraw set to 1 makes the next ScreenDraw skip calling Draw and clear NoDraw back to 0, so
    // only one frame is lost.
    Game->NoDraw = 1;
    Game->ScreenDraw();
    EXPECT_EQ(screen.draws, 0);
    EXPECT_EQ(Game->NoDraw, 0);
    Game->ScreenDraw();
    EXPECT_EQ(screen.draws, 1);
}

TEST_F(FrameDrawTest, ScreenshotsAreNamedByDateAndTime) {
    Game->UseCorrectPath = 1;
    ColourScreen screen;
    screen.PreStart();
    Game->ScreenDraw();
    Game->TakeScreenshot();
    int found = 0;
    // Four-digit year, month and day, a space, six digits of time, then " screenshot.png". Other
    // files in the temp folder, such as the error log, fail the match and are skipped.
    std::regex name(R"(\d{4}-\d\d-\d\d \d{6} screenshot\.png)");
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        std::string file = entry.path().filename().string();
        if (!std::regex_match(file, name)) continue;
        found++;
        platform::Pixmap shot;
        std::string error;
        ASSERT_TRUE(platform::Pixmap::Load(entry.path().string(), shot, error)) << error;
        // The saved file has the window's size in real pixels, checked against WindowWidth and
        // WindowHeight rather than the virtual 1024x768.
        EXPECT_EQ(shot.Width(), Game->WindowWidth);
        EXPECT_EQ(shot.Height(), Game->WindowHeight);
    }
    EXPECT_EQ(found, 1);
}

TEST_F(FrameDrawTest, TheMessagePanelWaitsForAKeyThenLogs) {
    ColourScreen screen;
    screen.PreStart();
    // The key is queued before the panel opens, so the panel finds it at once. Afterwards the
    // queue must be empty, and the panel's text must also appear in the error log.
    Key('K');
    ShowMessage("Something the player should read.", 0, 1);
    EXPECT_FALSE(TEventSource::HasInjected()) << "the panel took the key";
    std::string log = testsupport::ReadFile(dir.Path() / "ErrorLog.txt");
    EXPECT_NE(log.find("Something the player should read."), std::string::npos);
}

// Nobody can answer a panel without a display: it is written to standard error and the
// game goes on.
TEST_F(FrameDrawTest, WithoutADisplayThePanelWaitsForNobody) {
    ColourScreen screen;
    screen.PreStart();
    // Standard error is captured only around the panel so the check can search its text.
    testing::internal::CaptureStderr();
    ShowMessage("Saved progress is damaged: fan slot 1 holds 99, outside -1 to 13.", 0, 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("fan slot 1 holds 99"),
              std::string::npos);
}

// A close request (the window's, or SIGTERM) ends the panel, reaches the game, and no later
// panel waits: the game is on its way out.
TEST_F(FrameDrawTest, ACloseRequestEndsThePanelAndEveryLaterOne) {
    ColourScreen screen;
    screen.PreStart();
    // The close event is queued ahead of the key. The first panel takes the close request and
    // leaves the key queued. The second panel must not wait, so the key is still there afterwards.
    // The next logic step then sends the game to ExitScreen.
    TEventSource::Inject({platform::Event::Type::WindowClose, 0, 0, 0});
    Key('K');
    testing::internal::CaptureStderr();
    ShowMessage("first", 0, 0);
    EXPECT_EQ(Game->CloseRequested, 1);
    EXPECT_EQ(Game->TerminatedEvent, 1);
    ShowMessage("second", 0, 0);
    // Ends the capture begun before the first panel; its text is not checked here.
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(TEventSource::HasInjected()) << "the second panel waited for the key";
    Game->LogicWrapper();
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen.get()) << "the game ends";
}

TEST_F(FrameDrawTest, ThePanelIsAGreyBoxWithAShadowCentred) {
    Game->ClsWithColor();
    // A 600x100 panel centred in 1024x768 starts at x (1024-600)/2 = 212 and y (768-100)/2 = 334.
    // Its middle, 512,384, reads red 150. The point 813,436 lies just past its right and bottom
    // edges, where the shadow reads red 0. The screen was cleared, so 100,100 outside also reads
    // 0.
    DrawMessagePanel("Hello", 600, 100);
    EXPECT_EQ(PixelAt(212 + 300, 334 + 50).r, 150);  // inside the grey box
    EXPECT_EQ(PixelAt(212 + 601, 334 + 102).r, 0);   // its shadow
    EXPECT_EQ(PixelAt(100, 100).r, 0);               // outside
}

TEST_F(FrameDrawTest, TheDebugOverlayDrawsWhenOn) {
    ColourScreen screen;
    screen.PreStart();
    Game->Debug = 1;
    // The overlay sits at 5,5 and is 350 wide, so x=340 falls inside it and x=600 falls outside,
    // where the picture keeps its full red 200.
    Game->DebugDisplayX = Game->DebugDisplayY = 5;
    Game->ScreenDraw();
    Rgb panel = PixelAt(340, 200);  // inside the 350-wide panel, between lines of text
    EXPECT_LT(panel.r, 200) << "the panel darkens the picture";
    EXPECT_EQ(PixelAt(600, 200).r, 200);
}
