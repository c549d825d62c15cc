#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"

namespace {

using platform::BlendMode;
using platform::ContextSettings;
using platform::Graphics;
using platform::Image;
using platform::Pixmap;

using Rgb = std::array<int, 3>;

// {-1, -1, -1} outside the picture (so an empty grab fails the comparison, not the test run).
Rgb At(const Pixmap& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.Width() || y >= p.Height()) return {-1, -1, -1};
    const uint8_t* px = p.At(x, y);
    return {px[0], px[1], px[2]};
}

// Renderers differ by a unit or two in blending.
::testing::AssertionResult Near(const Rgb& got, const Rgb& want, int tolerance = 2) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(got[i] - want[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "got " << got[0] << "," << got[1] << "," << got[2] << " want " << want[0]
                   << "," << want[1] << "," << want[2];
        }
    }
    return ::testing::AssertionSuccess();
}

Pixmap Solid(int w, int h, Rgb c, int alpha = 255) {
    Pixmap p(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* px = p.At(x, y);
            px[0] = static_cast<uint8_t>(c[0]);
            px[1] = static_cast<uint8_t>(c[1]);
            px[2] = static_cast<uint8_t>(c[2]);
            px[3] = static_cast<uint8_t>(alpha);
        }
    }
    return p;
}

// Draws the same small scene: a cleared frame with one square.
void Scene(Graphics& g, Image& square, float x) {
    g.ResetState();
    g.Cls();
    g.DrawImage(square, x, 10);
}

class GraphicsTest : public ::testing::Test {
protected:
    void Open(int w, int h) {
        ContextSettings settings;
        settings.width = w;
        settings.height = h;
        settings.vsync = false;
        settings.title = "test";
        // A check under a real display names the renderer to hold to the same rules.
        if (const char* driver = std::getenv("ROSEWICK_TEST_RENDERER")) settings.driver = driver;
        std::string error;
        ASSERT_TRUE(g.Open(settings, error)) << error;
        g.SetVirtualResolution(static_cast<float>(w), static_cast<float>(h));
        g.SetViewport(0, 0, w, h);
        g.SetClsColor(0, 0, 0);
        g.Cls();
    }

    // A 64x48 window showing Scene with an 8x8 square at x 10; the square.
    std::unique_ptr<Image> ShowSquareScene() {
        Open(64, 48);
        auto square = Image::FromPixmap(Solid(8, 8, {200, 40, 40}), 0);
        g.Flip(0);
        Scene(g, *square, 10);
        g.Flip(0);
        return square;
    }

    Graphics g;
};

TEST_F(GraphicsTest, OpensUnderTheDummyDriverWithTheSoftwareRenderer) {
    Open(320, 200);
    EXPECT_TRUE(g.IsOpen());
    EXPECT_EQ(g.OutputWidth(), 320);
    EXPECT_EQ(g.OutputHeight(), 200);
    const char* video = std::getenv("SDL_VIDEODRIVER");
    if (video && std::string(video) == "dummy") {
        EXPECT_EQ(g.RendererName(), "software");
    }
    EXPECT_TRUE(Graphics::DriverExists("software"));
    EXPECT_FALSE(Graphics::DriverExists("direct3d 7"));
    g.Close();
    EXPECT_FALSE(g.IsOpen());
    EXPECT_TRUE(g.Grab().Empty());
}

TEST_F(GraphicsTest, VirtualUnitsAreScaledOntoTheRealOutput) {
    Open(2048, 1536);
    g.SetVirtualResolution(1024, 768);
    g.SetViewport(0, 0, 1024, 768);
    g.SetColor(255, 0, 0);
    g.DrawRect(10, 10, 10, 10);
    g.SetColor(255, 255, 255);
    auto image = Image::FromPixmap(Solid(2, 2, {0, 255, 0}), 0);
    g.DrawImage(*image, 100, 50);
    const Pixmap shot = g.Grab();
    ASSERT_EQ(shot.Width(), 2048);
    ASSERT_EQ(shot.Height(), 1536);
    struct Probe {
        int x, y;
        Rgb colour;
    };
    const Probe probes[] = {
        {20, 20, {255, 0, 0}},   {39, 39, {255, 0, 0}}, {19, 20, {0, 0, 0}},
        {40, 39, {0, 0, 0}},     {39, 40, {0, 0, 0}},   {200, 100, {0, 255, 0}},
        {203, 103, {0, 255, 0}}, {204, 100, {0, 0, 0}}, {199, 100, {0, 0, 0}},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(Near(At(shot, p.x, p.y), p.colour)) << p.x << "," << p.y;
    }
}

TEST_F(GraphicsTest, OriginShiftsDrawingButNotTheViewport) {
    Open(100, 100);
    g.SetOrigin(30, 20);
    float ox = 0, oy = 0;
    g.GetOrigin(ox, oy);
    EXPECT_EQ(ox, 30);
    EXPECT_EQ(oy, 20);
    g.SetColor(0, 0, 255);
    g.DrawRect(0, 0, 5, 5);
    const Pixmap shot = g.Grab();
    EXPECT_TRUE(Near(At(shot, 30, 20), {0, 0, 255}));
    EXPECT_TRUE(Near(At(shot, 34, 24), {0, 0, 255}));
    EXPECT_TRUE(Near(At(shot, 0, 0), {0, 0, 0}));
}

TEST_F(GraphicsTest, ColourAlphaAndBlendShowInTheBackBuffer) {
    Open(64, 64);
    struct Case {
        const char* name;
        BlendMode blend;
        float alpha;
        Rgb tint;
        Rgb source;
        int sourceAlpha;
        Rgb want;
    };
    const Rgb ground{100, 100, 100};
    const Case cases[] = {
        {"alpha opaque",
         BlendMode::Alpha,
         1.0f,
         {255, 255, 255},
         {200, 100, 50},
         255,
         {200, 100, 50}},
        {"alpha half",
         BlendMode::Alpha,
         0.5f,
         {255, 255, 255},
         {200, 100, 50},
         255,
         {150, 100, 75}},
        {"pixel alpha",
         BlendMode::Alpha,
         1.0f,
         {255, 255, 255},
         {200, 100, 50},
         128,
         {150, 100, 75}},
        {"tinted", BlendMode::Alpha, 1.0f, {255, 0, 128}, {200, 100, 50}, 255, {200, 0, 25}},
        {"solid ignores alpha",
         BlendMode::Solid,
         0.25f,
         {255, 255, 255},
         {200, 100, 50},
         0,
         {200, 100, 50}},
        {"light adds",
         BlendMode::Light,
         1.0f,
         {255, 255, 255},
         {200, 100, 50},
         255,
         {255, 200, 150}},
        {"light by alpha",
         BlendMode::Light,
         0.5f,
         {255, 255, 255},
         {200, 100, 50},
         255,
         {200, 150, 125}},
        {"overlay multiplies",
         BlendMode::Overlay,
         1.0f,
         {255, 255, 255},
         {200, 100, 50},
         255,
         {78, 39, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.SetClsColor(ground[0], ground[1], ground[2]);
        g.Cls();
        auto image = Image::FromPixmap(Solid(8, 8, c.source, c.sourceAlpha), 0);
        g.SetBlend(c.blend);
        g.SetAlpha(c.alpha);
        g.SetColor(c.tint[0], c.tint[1], c.tint[2]);
        g.DrawImage(*image, 10, 10);
        // The same state on a filled rectangle: the tint is its colour.
        g.SetColor(c.source[0] * c.tint[0] / 255, c.source[1] * c.tint[1] / 255,
                   c.source[2] * c.tint[2] / 255);
        if (c.sourceAlpha == 255) g.DrawRect(30, 30, 8, 8);
        g.ResetState();
        const Pixmap shot = g.Grab();
        EXPECT_TRUE(Near(At(shot, 14, 14), c.want)) << "image";
        if (c.sourceAlpha == 255) {
            EXPECT_TRUE(Near(At(shot, 34, 34), c.want)) << "rect";
        }
        EXPECT_TRUE(Near(At(shot, 2, 2), ground));
    }
}

TEST_F(GraphicsTest, ResetStatePutsBackTheDefaults) {
    g.SetColor(1, 2, 3);
    g.SetAlpha(0.2f);
    g.SetScale(2, 3);
    g.SetRotation(45);
    g.SetBlend(BlendMode::Light);
    g.ResetState();
    int r, gr, b;
    float sx, sy;
    g.GetColor(r, gr, b);
    g.GetScale(sx, sy);
    EXPECT_EQ((Rgb{r, gr, b}), (Rgb{255, 255, 255}));
    EXPECT_EQ(g.GetAlpha(), 1.0f);
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(sy, 1.0f);
    EXPECT_EQ(g.GetRotation(), 0.0f);
    EXPECT_EQ(g.GetBlend(), BlendMode::Alpha);
}

TEST_F(GraphicsTest, HandleScaleFlipAndRotationPlaceTheImage) {
    Open(100, 100);
    // Left half red, right half green; handle in the middle.
    Pixmap pixels = Solid(10, 4, {255, 0, 0});
    for (int y = 0; y < 4; ++y) {
        for (int x = 5; x < 10; ++x) pixels.At(x, y)[0] = 0, pixels.At(x, y)[1] = 255;
    }
    auto image = Image::FromPixmap(pixels, 0);
    // Off centre, so a mirror that ignored the handle would land elsewhere.
    image->SetHandle(2, 2);
    struct Case {
        const char* name;
        float sx, sy, rotation;
        int redX, redY, greenX, greenY;
    };
    const Case cases[] = {
        {"plain", 1, 1, 0, 49, 50, 55, 50},         {"doubled", 2, 2, 0, 50, 47, 60, 52},
        {"mirrored", -1, 1, 0, 50, 50, 45, 50},     {"upside down", 1, -1, 0, 49, 51, 55, 51},
        {"quarter turn", 1, 1, 90, 50, 50, 50, 55}, {"half turn", 1, 1, 180, 50, 50, 45, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.Cls();
        g.SetScale(c.sx, c.sy);
        g.SetRotation(c.rotation);
        g.DrawImage(*image, 50, 50);
        g.ResetState();
        const Pixmap shot = g.Grab();
        EXPECT_TRUE(Near(At(shot, c.redX, c.redY), {255, 0, 0}));
        EXPECT_TRUE(Near(At(shot, c.greenX, c.greenY), {0, 255, 0}));
    }
    // Outside the unscaled image (48..57 x 48..51) nothing was drawn.
    g.Cls();
    g.DrawImage(*image, 50, 50);
    const Pixmap shot = g.Grab();
    EXPECT_TRUE(Near(At(shot, 48, 48), {255, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 57, 51), {0, 255, 0}));
    EXPECT_TRUE(Near(At(shot, 47, 50), {0, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 58, 50), {0, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 50, 47), {0, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 50, 52), {0, 0, 0}));
}

TEST_F(GraphicsTest, APictureWithClearMarginsDrawsAsItsMiddleAlone) {
    // A 6x4 block of two colours, alone and inside a clear 20x16 picture: drawn with the same
    // handle on the block, held, mirrored, doubled and turned, the two land pixel for pixel
    // alike, whichever part of the picture the renderer is given.
    Open(80, 80);
    Pixmap block = Solid(6, 4, {255, 0, 0});
    for (int y = 0; y < 4; ++y)
        for (int x = 3; x < 6; ++x) block.At(x, y)[0] = 0, block.At(x, y)[2] = 255;
    Pixmap framed(20, 16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) std::copy_n(block.At(x, y), 4, framed.At(x + 9, y + 7));
    auto alone = Image::FromPixmap(block, 0);
    auto inside = Image::FromPixmap(framed, 0);
    alone->SetHandle(1, 2);
    inside->SetHandle(10, 9);
    struct Case {
        const char* name;
        float sx, sy, rotation;
    };
    const Case cases[] = {{"plain", 1, 1, 0},
                          {"mirrored", -1, 1, 0},
                          {"doubled, upside down", 2, -2, 0},
                          {"turned", 1, 1, 30},
                          {"doubled and turned", 2, 2, -75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pixmap shots[2];
        for (int which = 0; which < 2; ++which) {
            g.SetClsColor(0, 0, 0);
            g.Cls();
            g.SetScale(c.sx, c.sy);
            g.SetRotation(c.rotation);
            g.DrawImage(which == 0 ? *alone : *inside, 40, 40);
            g.ResetState();
            shots[which] = g.Grab();
        }
        int lit = 0, differ = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                if (At(shots[0], x, y) != Rgb{0, 0, 0}) ++lit;
                if (!Near(At(shots[1], x, y), At(shots[0], x, y), 0)) ++differ;
            }
        }
        EXPECT_GE(lit, 20);
        // Upright, alike to the pixel. Turned, our software path works a turn out on a grid
        // of angles set by the picture's size, so an edge pixel may fall the other way; a
        // misplaced handle would move the whole block.
        EXPECT_LE(differ, c.rotation == 0 ? 0 : lit / 8);
    }
}

TEST_F(GraphicsTest, TwoHalvesOfABandMeetWithoutSeamEitherSideOfZero) {
    // A see-through band drawn twice, end to end, as a drifting sky is: where the halves
    // meet, no column is covered twice or left out, whether the join lies at a fraction of a
    // pixel on the left of the window or on its right.
    Open(40, 10);
    auto half = Image::FromPixmap(Solid(40, 4, {255, 255, 255}, 128), 0);
    for (float join : {4.5f, 4.25f, 4.75f, 20.5f}) {
        SCOPED_TRACE(join);
        for (float stretch : {1.0f, 1.5f}) {
            g.SetClsColor(0, 0, 0);
            g.Cls();
            g.SetScale(stretch, 1);
            g.DrawImage(*half, join, 2);
            g.DrawImage(*half, join - 40 * stretch, 2);
            g.ResetState();
            const Pixmap shot = g.Grab();
            const Rgb once = At(shot, 0, 3);
            EXPECT_GT(once[0], 100);
            for (int x = 0; x < 40; ++x) EXPECT_TRUE(Near(At(shot, x, 3), once)) << x;
        }
    }
}

TEST_F(GraphicsTest, ATurnedSolidPictureLeavesTheCornersOfItsBoxAlone) {
    Open(100, 100);
    g.SetClsColor(0, 0, 255);
    g.Cls();
    auto image = Image::FromPixmap(Solid(20, 20, {255, 0, 0}), Image::MID_HANDLE);
    g.SetBlend(BlendMode::Solid);
    g.SetRotation(45);  // a diamond reaching 14 pixels from the centre each way
    g.DrawImage(*image, 50, 50);
    g.ResetState();
    const Pixmap shot = g.Grab();
    EXPECT_TRUE(Near(At(shot, 50, 50), {255, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 50, 38), {255, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 39, 39), {0, 0, 255}));  // inside the box, outside the diamond
    EXPECT_TRUE(Near(At(shot, 61, 61), {0, 0, 255}));
}

TEST_F(GraphicsTest, PicturesAndShapesLandInTheOrderDrawn) {
    Open(60, 20);
    auto red = Image::FromPixmap(Solid(20, 20, {255, 0, 0}), 0);
    g.SetColor(0, 255, 0);
    g.DrawRect(0, 0, 40, 20);  // green under the picture on the left
    g.SetColor(255, 255, 255);
    g.DrawImage(*red, 0, 0);
    g.SetColor(0, 255, 0);
    g.DrawRect(20, 0, 40, 20);  // green over the picture on the right
    g.SetColor(255, 255, 255);
    g.SetRotation(90);
    g.DrawImage(*red, 60, 0);  // turned, under nothing
    g.ResetState();
    const Pixmap shot = g.Grab();
    EXPECT_TRUE(Near(At(shot, 10, 10), {255, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 30, 10), {0, 255, 0}));
    EXPECT_TRUE(Near(At(shot, 50, 10), {255, 0, 0}));
}

TEST_F(GraphicsTest, RotationStaysTrueOnAStretchedVirtualResolution) {
    Open(200, 100);
    g.SetVirtualResolution(100, 100);  // two real pixels a unit across, one down
    g.SetViewport(0, 0, 100, 100);
    auto image = Image::FromPixmap(Solid(10, 2, {255, 0, 0}), 0);
    g.SetRotation(90);  // 10 units long, now downwards: real y 50..59, x 96..99
    g.DrawImage(*image, 50, 50);
    g.SetColor(0, 255, 0);
    g.DrawRect(20, 50, 10, 2);  // the same shape as a rectangle
    g.ResetState();
    const Pixmap shot = g.Grab();
    for (int offset : {0, -60}) {
        SCOPED_TRACE(offset);
        const Rgb ink = offset == 0 ? Rgb{255, 0, 0} : Rgb{0, 255, 0};
        EXPECT_TRUE(Near(At(shot, 98 + offset, 51), ink));
        EXPECT_TRUE(Near(At(shot, 98 + offset, 58), ink));
        EXPECT_TRUE(Near(At(shot, 98 + offset, 62), {0, 0, 0}));
        EXPECT_TRUE(Near(At(shot, 94 + offset, 55), {0, 0, 0}));
    }
}

TEST_F(GraphicsTest, RectAndOvalFollowScaleAndRotation) {
    Open(100, 100);
    g.SetColor(255, 255, 0);
    g.SetRotation(90);  // (x, y) is the pivot: a 20 x 10 rect turns to lie left of x
    g.DrawRect(50, 50, 20, 10);
    g.ResetState();
    Pixmap shot = g.Grab();
    EXPECT_TRUE(Near(At(shot, 45, 60), {255, 255, 0}));
    EXPECT_TRUE(Near(At(shot, 55, 55), {0, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 45, 75), {0, 0, 0}));

    g.Cls();
    g.SetScale(2, 1);
    g.DrawOval(10, 10, 20, 20);  // 40 x 20 ellipse from (10, 10)
    g.ResetState();
    shot = g.Grab();
    EXPECT_TRUE(Near(At(shot, 30, 20), {255, 255, 255}));
    EXPECT_TRUE(Near(At(shot, 47, 20), {255, 255, 255}));
    EXPECT_TRUE(Near(At(shot, 12, 12), {0, 0, 0}));  // outside the curve, inside the box
    EXPECT_TRUE(Near(At(shot, 52, 20), {0, 0, 0}));

    g.Cls();
    g.DrawLine(5, 90, 95, 90);
    shot = g.Grab();
    EXPECT_TRUE(Near(At(shot, 50, 90), {255, 255, 255}));
    EXPECT_TRUE(Near(At(shot, 50, 92), {0, 0, 0}));
}

TEST_F(GraphicsTest, TheViewportClipsDrawingAndCls) {
    Open(200, 200);
    g.SetVirtualResolution(100, 100);  // two real pixels a unit
    g.SetClsColor(0, 0, 80);
    g.Cls();
    g.SetViewport(10, 20, 30, 40);
    int x, y, w, h;
    g.GetViewport(x, y, w, h);
    EXPECT_EQ((std::array{x, y, w, h}), (std::array{10, 20, 30, 40}));
    g.SetClsColor(0, 80, 0);
    g.Cls();
    g.SetColor(255, 0, 0);
    g.DrawRect(30, 0, 100, 100);
    const Pixmap shot = g.Grab();
    struct Probe {
        int x, y;
        Rgb colour;
    };
    const Probe probes[] = {
        {20, 40, {0, 80, 0}}, {59, 40, {0, 80, 0}},  {60, 40, {255, 0, 0}}, {79, 119, {255, 0, 0}},
        {80, 60, {0, 0, 80}}, {60, 120, {0, 0, 80}}, {19, 40, {0, 0, 80}},  {60, 39, {0, 0, 80}},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(Near(At(shot, p.x, p.y), p.colour)) << p.x << "," << p.y;
    }
}

TEST_F(GraphicsTest, ImagesStayDrawableAcrossAReopen) {
    Open(64, 64);
    auto image = Image::FromPixmap(Solid(4, 4, {255, 0, 255}), 0);
    auto strip = Image::FromFrames({Solid(2, 2, {0, 255, 0}), Solid(2, 2, {0, 0, 255})}, 0);
    g.Upload(*strip);
    g.DrawImage(*image, 1, 1);
    const unsigned first = g.Generation();
    for (int size : {80, 48}) {
        Open(size, size);
        EXPECT_NE(g.Generation(), first);
        g.DrawImage(*image, 1, 1);
        g.DrawImage(*strip, 10, 10, 1);
        const Pixmap shot = g.Grab();
        EXPECT_TRUE(Near(At(shot, 2, 2), {255, 0, 255})) << size;
        EXPECT_TRUE(Near(At(shot, 11, 11), {0, 0, 255})) << size;
    }
    // An image may outlive the context (its textures went with the renderer) and one may be
    // freed while it is open; neither frees a texture twice.
    auto early = Image::FromPixmap(Solid(2, 2, {1, 2, 3}), 0);
    g.DrawImage(*early, 0, 0);
    early.reset();
    g.Close();
    // Each new Graphics counts its generations afresh, so two in turn share generation 1;
    // the image still knows its textures are not the second one's.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Graphics other;
        ContextSettings settings;
        settings.width = settings.height = 32;
        std::string error;
        ASSERT_TRUE(other.Open(settings, error)) << error;
        ASSERT_EQ(other.Generation(), 1u);
        other.SetVirtualResolution(32, 32);
        other.SetViewport(0, 0, 32, 32);
        other.Cls();
        other.DrawImage(*image, 1, 1);
        EXPECT_TRUE(Near(At(other.Grab(), 2, 2), {255, 0, 255}));
    }
    image.reset();
}

TEST_F(GraphicsTest, FilteredImagesScaleSmoothlyAndOthersKeepHardEdges) {
    Open(60, 20);
    Pixmap pixels = Solid(2, 1, {255, 255, 255});
    pixels.At(0, 0)[0] = pixels.At(0, 0)[1] = pixels.At(0, 0)[2] = 0;
    for (int flags : {0, static_cast<int>(Image::FILTERED)}) {
        SCOPED_TRACE(flags);
        auto image = Image::FromPixmap(pixels, flags);
        g.Cls();
        g.SetScale(20, 10);
        g.DrawImage(*image, 5, 5);
        g.ResetState();
        const Pixmap shot = g.Grab();
        int between = 0;
        for (int x = 5; x < 45; ++x) {
            const int v = At(shot, x, 10)[0];
            between += v > 20 && v < 235;
        }
        if (flags) {
            EXPECT_GT(between, 2);
        } else {
            EXPECT_EQ(between, 0);
        }
        EXPECT_TRUE(Near(At(shot, 6, 10), {0, 0, 0}));
        EXPECT_TRUE(Near(At(shot, 44, 10), {255, 255, 255}));
    }
}

TEST_F(GraphicsTest, SubImageRectDrawsPartOfTheFrameWhereItSitsInTheImage) {
    Open(100, 100);
    Pixmap pixels = Solid(10, 10, {255, 0, 0});
    for (int y = 5; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) pixels.At(x, y)[0] = 0, pixels.At(x, y)[2] = 255;
    }
    auto image = Image::FromPixmap(pixels, 0);
    // The lower (blue) half at its own place under the handle, then stretched to 10 x 10.
    g.DrawSubImageRect(*image, 20, 20, 10, 5, 0, 5, 10, 5);
    g.DrawImageRect(*image, 50, 50, 20, 40);
    const Pixmap shot = g.Grab();
    EXPECT_TRUE(Near(At(shot, 25, 22), {0, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 25, 27), {0, 0, 255}));
    EXPECT_TRUE(Near(At(shot, 25, 31), {0, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 69, 55), {255, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 69, 89), {0, 0, 255}));
    EXPECT_TRUE(Near(At(shot, 71, 60), {0, 0, 0}));
}

TEST_F(GraphicsTest, TextIsDrawnInTheCurrentColourWithinItsMeasuredBox) {
    Open(200, 60);
    const std::string text = "Score 42!";
    EXPECT_EQ(Graphics::TextWidth(text),
              static_cast<int>(text.size()) * platform::ImageFont::CellWidth());
    EXPECT_EQ(Graphics::TextHeight(text), platform::ImageFont::CellHeight());
    EXPECT_EQ(Graphics::TextHeight("a\nb"), 2 * platform::ImageFont::CellHeight());
    EXPECT_EQ(Graphics::TextWidth("ab\ncdef"), 4 * platform::ImageFont::CellWidth());
    EXPECT_EQ(Graphics::TextWidth("\xc3\xa9t\xc3\xa9"), 3 * platform::ImageFont::CellWidth());
    g.SetColor(0, 255, 0);
    g.DrawText(text, 10, 10);
    const Pixmap shot = g.Grab();
    int inside = 0, outside = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            const Rgb c = At(shot, x, y);
            if (c == Rgb{0, 0, 0}) continue;
            EXPECT_EQ(c[0], 0);
            EXPECT_EQ(c[2], 0);
            bool in = x >= 10 && x < 10 + Graphics::TextWidth(text) && y >= 10 &&
                      y < 10 + Graphics::TextHeight(text);
            (in ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

TEST_F(GraphicsTest, GrabReadsARectangleClippedToTheOutput) {
    Open(50, 40);
    g.SetColor(10, 20, 30);
    g.DrawRect(5, 6, 1, 1);
    Pixmap part = g.Grab(5, 6, 3, 2);
    ASSERT_EQ(part.Width(), 3);
    ASSERT_EQ(part.Height(), 2);
    EXPECT_TRUE(Near(At(part, 0, 0), {10, 20, 30}, 0));
    EXPECT_TRUE(Near(At(part, 1, 0), {0, 0, 0}, 0));
    EXPECT_EQ(part.At(0, 0)[3], 255);
    Pixmap edge = g.Grab(45, 30, 100, 100);
    EXPECT_EQ(edge.Width(), 5);
    EXPECT_EQ(edge.Height(), 10);
    EXPECT_TRUE(g.Grab(60, 0, 5, 5).Empty());
}

TEST_F(GraphicsTest, ModesComeFromTheDisplayAndFullScreenOpensAtOne) {
    const auto modes = Graphics::Modes();
    ASSERT_FALSE(modes.empty());
    const auto desktop = Graphics::DesktopMode();
    EXPECT_GT(desktop.width, 0);
    EXPECT_GT(desktop.height, 0);
    const auto& mode = modes.front();
    EXPECT_TRUE(Graphics::ModeExists(mode.width, mode.height, mode.depth, mode.hertz));
    EXPECT_FALSE(Graphics::ModeExists(mode.width + 1, mode.height, mode.depth, mode.hertz));
    EXPECT_FALSE(Graphics::ModeExists(mode.width, mode.height, 8, mode.hertz));

    ContextSettings settings;
    settings.width = mode.width;
    settings.height = mode.height;
    settings.depth = mode.depth;
    settings.hertz = mode.hertz;
    std::string error;
    ASSERT_TRUE(g.Open(settings, error)) << error;
    EXPECT_EQ(g.OutputWidth(), mode.width);
    EXPECT_EQ(g.Settings().depth, mode.depth);

    settings.width = 123;
    EXPECT_FALSE(g.Open(settings, error));
    EXPECT_NE(error.find("123x"), std::string::npos) << error;
    EXPECT_FALSE(g.IsOpen());
}

TEST_F(GraphicsTest, UnknownDriverFallsBackToAWorkingWindowAndRenderer) {
    ContextSettings settings;
    settings.width = 40;
    settings.height = 30;
    settings.driver = "no such driver";
    settings.borderless = true;
    settings.title = "first";
    std::string error;
    ASSERT_TRUE(g.Open(settings, error)) << error;
    EXPECT_FALSE(g.RendererName().empty());
    g.SetWindowTitle("second");
    EXPECT_EQ(g.Settings().title, "second");
    EXPECT_TRUE(g.Settings().borderless);
    g.SetWindowPosition(30, 40);
    int x = 0, y = 0;
    g.WindowPosition(x, y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
}

TEST_F(GraphicsTest, FlipMinusOnePacesFramesToAboutSixtyHertz) {
    Open(40, 30);
    g.Flip(-1);
    const double start = platform::Clock::MillisecsPrecise();
    for (int i = 0; i < 6; ++i) g.Flip(-1);
    // The first paced wait may end early when the opening flip was slow (a loaded machine),
    // so only five whole frames are certain; without pacing this takes a millisecond or two.
    EXPECT_GE(platform::Clock::MillisecsPrecise() - start, 5 * 1000.0 / 60 - 2);
}

TEST_F(GraphicsTest, AFrameThatDrawsWhatTheWindowShowsIsNotDrawnAgain) {
    Open(64, 48);
    auto square = Image::FromPixmap(Solid(8, 8, {200, 40, 40}), 0);
    g.Flip(0);
    const uint64_t drawn = g.FramesDrawn();
    Scene(g, *square, 10);
    g.Flip(0);
    EXPECT_EQ(g.FramesDrawn(), drawn + 1);
    for (int i = 0; i < 3; ++i) {
        Scene(g, *square, 10);
        g.Flip(0);
    }
    EXPECT_EQ(g.FramesDrawn(), drawn + 1);
    EXPECT_EQ(g.FramesUnchanged(), 3u);
    // The window still shows the square.
    EXPECT_TRUE(Near(At(g.Grab(), 12, 12), {200, 40, 40}));

    struct Change {
        const char* what;
        void (*apply)(Graphics&, Image&);
    };
    const Change changes[] = {{"moved", [](Graphics& gr, Image& im) { Scene(gr, im, 11); }},
                              {"tinted",
                               [](Graphics& gr, Image& im) {
                                   gr.ResetState();
                                   gr.Cls();
                                   gr.SetColor(100, 255, 255);
                                   gr.DrawImage(im, 10, 10);
                               }},
                              {"a new picture in the same place",
                               [](Graphics& gr, Image&) {
                                   auto other = Image::FromPixmap(Solid(8, 8, {200, 40, 40}), 0);
                                   Scene(gr, *other, 10);
                               }},
                              {"asked for again", [](Graphics& gr, Image& im) {
                                   Graphics::RequestRedraw();
                                   Scene(gr, im, 10);
                               }}};
    for (const Change& change : changes) {
        Scene(g, *square, 10);
        g.Flip(0);
        const uint64_t before = g.FramesDrawn();
        change.apply(g, *square);
        g.Flip(0);
        EXPECT_EQ(g.FramesDrawn(), before + 1) << change.what;
    }
}

TEST_F(GraphicsTest, APictureFreedBeforeTheFrameEndsIsStillDrawn) {
    Open(64, 48);
    g.Flip(0);
    g.Cls();
    {
        auto brief = Image::FromPixmap(Solid(8, 8, {40, 200, 40}), 0);
        g.DrawImage(*brief, 20, 20);
    }
    auto after = Image::FromPixmap(Solid(8, 8, {40, 40, 200}), 0);
    g.DrawImage(*after, 40, 20);
    g.Flip(0);
    const Pixmap shot = g.Grab();
    EXPECT_TRUE(Near(At(shot, 23, 23), {40, 200, 40}));
    EXPECT_TRUE(Near(At(shot, 43, 23), {40, 40, 200}));
}

TEST_F(GraphicsTest, AnUnchangedFrameStillWaitsForItsTime) {
    Open(40, 30);
    g.Flip(0);
    const uint64_t unchanged = g.FramesUnchanged();
    const double start = platform::Clock::MillisecsPrecise();
    for (int i = 0; i < 6; ++i) {
        g.Cls();
        g.Flip(0);
    }
    EXPECT_EQ(g.FramesUnchanged(), unchanged + 6);
    // Nothing to draw must not turn the frame loop into a spin.
    EXPECT_GE(platform::Clock::MillisecsPrecise() - start, 5 * 1000.0 / 60 - 2);
}

// Where two pictures first differ, or nothing when they are the same.
::testing::AssertionResult SamePicture(const Pixmap& got, const Pixmap& want) {
    if (got.Width() != want.Width() || got.Height() != want.Height()) {
        return ::testing::AssertionFailure() << "sizes differ";
    }
    for (int y = 0; y < want.Height(); ++y) {
        for (int x = 0; x < want.Width(); ++x) {
            if (At(got, x, y) != At(want, x, y)) {
                return ::testing::AssertionFailure() << "first differs at " << x << "," << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Shows scene(before), then scene(after), which must be drawn in part and look as the same
// frame drawn whole. Gives the picture drawn in part and the pixels its draws were given.
std::pair<Pixmap, uint64_t> DrawnInPart(Graphics& g, const std::function<void(int)>& scene,
                                        int before, int after) {
    g.Flip(0);
    scene(before);
    g.Flip(0);
    const uint64_t parts = g.FramesInPart(), filled = g.PixelsFilled();
    scene(after);
    g.Flip(0);
    EXPECT_EQ(g.FramesInPart(), parts + 1);
    std::pair<Pixmap, uint64_t> shown{g.Grab(), g.PixelsFilled() - filled};
    Graphics::RequestRedraw();
    scene(after);
    g.Flip(0);
    EXPECT_TRUE(SamePicture(shown.first, g.Grab()));
    return shown;
}

TEST_F(GraphicsTest, APartDrawnAgainLooksAsTheWholeFrameDrawnAgain) {
    Open(96, 64);
    auto back = Image::FromPixmap(Solid(96, 64, {30, 60, 90}), 0);
    // Striped, so a pane a pixel off shows inside a part as well as at its edges.
    Pixmap stripes = Solid(20, 20, {250, 250, 250}, 128);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; x += 2) stripes.At(x, y)[1] = 120;
    }
    auto glass = Image::FromPixmap(stripes, 0);
    auto dot = Image::FromPixmap(Solid(6, 6, {200, 40, 40}), 0);
    // A backdrop, a see-through pane the dot passes under, a turned square and some text:
    // a part drawn again over what it showed would blend the pane twice. The pane also
    // shifts by under a pixel (30.6 to 31.3), which the software renderer
    // would draw a pixel over: where the dot's part reaches it, it is drawn where it is
    // shown, or it would be cut at the part's edge.
    auto scene = [&](float dotX, float turn, float glassX = 30.6f) {
        g.ResetState();
        g.Cls();
        g.DrawImage(*back, 0, 0);
        g.DrawImage(*dot, dotX, 25);
        g.SetAlpha(0.5f);
        g.DrawImage(*glass, glassX, 20);
        g.ResetState();
        g.SetRotation(turn);
        g.SetColor(240, 200, 60);
        g.DrawRect(76, 40, 8, 8);
        g.ResetState();
        g.DrawText("hi", 4, 48);
    };
    g.Flip(0);
    scene(6, 0);
    g.Flip(0);
    const struct {
        float dotX, turn, glassX;
    } steps[] = {
        {8, 0, 30.6f}, {33, 0, 31.3f}, {41.5f, 0, 31.3f}, {41.5f, 20, 31.3f}, {70, 45, 31.3f}};
    for (const auto& step : steps) {
        const uint64_t parts = g.FramesInPart();
        scene(step.dotX, step.turn, step.glassX);
        g.Flip(0);
        EXPECT_EQ(g.FramesInPart(), parts + 1) << "dot at " << step.dotX;
        const Pixmap inPart = g.Grab();
        Graphics::RequestRedraw();
        scene(step.dotX, step.turn, 30.6f);
        g.Flip(0);
        EXPECT_EQ(g.FramesInPart(), parts + 1) << "asked for again, drawn whole";
        EXPECT_TRUE(SamePicture(inPart, g.Grab())) << "dot at " << step.dotX;
    }
    EXPECT_TRUE(Near(At(g.Grab(), 72, 27), {200, 40, 40}));
    EXPECT_TRUE(Near(At(g.Grab(), 9, 27), {30, 60, 90}));

    struct Whole {
        const char* what;
        void (*draw)(Graphics&, Image&);
    };
    const Whole wholes[] = {{"most of it changes",
                             [](Graphics& gr, Image& backdrop) {
                                 gr.ResetState();
                                 gr.Cls();
                                 gr.SetColor(120, 255, 255);
                                 gr.DrawImage(backdrop, 0, 0);
                             }},
                            {"no clearing first", [](Graphics& gr, Image& backdrop) {
                                 gr.ResetState();
                                 gr.DrawImage(backdrop, 0, 0);
                                 gr.DrawRect(1, 1, 2, 2);
                             }}};
    for (const Whole& whole : wholes) {
        scene(6, 0);
        g.Flip(0);
        const uint64_t drawn = g.FramesDrawn(), parts = g.FramesInPart();
        whole.draw(g, *back);
        g.Flip(0);
        EXPECT_EQ(g.FramesDrawn(), drawn + 1) << whole.what;
        EXPECT_EQ(g.FramesInPart(), parts) << whole.what;
    }
}

TEST_F(GraphicsTest, AChangeOverMoreThanHalfTheWindowIsStillDrawnInPart) {
    Open(100, 100);
    auto back = Image::FromPixmap(Solid(100, 100, {30, 60, 90}), 0);
    auto pane = Image::FromPixmap(Solid(70, 70, {200, 40, 40}), 0);
    auto scene = [&](int green) {
        g.ResetState();
        g.Cls();
        g.DrawImage(*back, 0, 0);
        g.SetColor(255, green, 255);
        g.DrawImage(*pane, 10, 10);
    };
    // The pane and its margin are over half the window.
    DrawnInPart(g, scene, 255, 120);
}

TEST_F(GraphicsTest, TwoPartsThatOverlapDrawTheirSharedPixelsOnce) {
    // A bar across and a bar down, meeting at a corner: joined, their parts would be a square
    // mostly unchanged, so they stay two, and the corner they share is drawn in one of them.
    Open(100, 100);
    auto across = Image::FromPixmap(Solid(60, 6, {200, 40, 40}), 0);
    auto down = Image::FromPixmap(Solid(6, 60, {40, 200, 40}), 0);
    auto scene = [&](int blue) {
        g.ResetState();
        g.Cls();
        g.SetColor(255, 255, blue);
        g.DrawImage(*across, 10, 10);
        g.DrawImage(*down, 10, 10);
    };
    const auto [inPart, filled] = DrawnInPart(g, scene, 255, 100);
    // What a draw may change reaches 2 pixels past its picture: the bars' boxes are 64x10 and
    // 10x64 and share 10x10. The clearing fills both once; each bar fills its own box.
    const uint64_t both = 64 * 10 * 2 - 10 * 10;
    EXPECT_EQ(filled, both + 64 * 10 + 10 * 64);
    EXPECT_TRUE(Near(At(inPart, 12, 40), {40, 200, 16}));
}

TEST_F(GraphicsTest, WhatASolidPictureHidesIsNotDrawnUnderIt) {
    // A sky, a ground that is clear in its top 40 rows and solid below, and a dot: the sky
    // is drawn only above the ground's solid rows, and the clearing not at all.
    Open(100, 100);
    auto sky = Image::FromPixmap(Solid(100, 100, {40, 60, 160}), 0);
    Pixmap groundPixels = Solid(100, 100, {60, 140, 40});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x) groundPixels.At(x, y)[3] = 0;
    }
    auto ground = Image::FromPixmap(groundPixels, 0);
    auto dot = Image::FromPixmap(Solid(6, 6, {220, 200, 40}), 0);
    auto scene = [&](float dotY) {
        g.ResetState();
        g.Cls();
        g.SetBlend(BlendMode::Solid);
        g.DrawImage(*sky, 0, 0);
        g.SetBlend(BlendMode::Alpha);
        g.DrawImage(*ground, 0, 0);
        g.DrawImage(*dot, 20, dotY);
    };
    auto looksRight = [&](float dotY) {
        const Pixmap shot = g.Grab();
        const int top = static_cast<int>(dotY);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const bool onDot = x >= 20 && x < 26 && y >= top && y < top + 6;
                const Rgb want = onDot    ? Rgb{220, 200, 40}
                                 : y < 40 ? Rgb{40, 60, 160}
                                          : Rgb{60, 140, 40};
                ASSERT_TRUE(Near(At(shot, x, y), want)) << x << "," << y << " dot at " << dotY;
            }
        }
    };
    g.Flip(0);
    Graphics::RequestRedraw();
    uint64_t filled = g.PixelsFilled();
    scene(10);
    g.Flip(0);
    looksRight(10);
    // Whole: the sky above row 41 (the ground's first solid row, a pixel in for smoothing),
    // the ground, the dot's box.
    EXPECT_EQ(g.PixelsFilled() - filled, 100u * 41 + 100 * 100 + 10 * 10);

    // In part: where the dot was, the sky, the ground's clear rows and the dot's old box are
    // gone; where it is, over the ground, the sky is not drawn.
    filled = g.PixelsFilled();
    const uint64_t parts = g.FramesInPart();
    scene(60);
    g.Flip(0);
    EXPECT_EQ(g.FramesInPart(), parts + 1);
    looksRight(60);
    EXPECT_EQ(g.PixelsFilled() - filled, (10u * 10 + 10 * 10) + (10 * 10 + 10 * 10));
}

TEST_F(GraphicsTest, AMoveOfUnderAPixelWaitsUntilItReachesTheNextPixel) {
    auto square = ShowSquareScene();
    const uint64_t drawn = g.FramesDrawn(), unchanged = g.FramesUnchanged();
    for (float x : {10.2f, 10.3f, 10.4f}) {
        Scene(g, *square, x);
        g.Flip(0);
    }
    EXPECT_EQ(g.FramesDrawn(), drawn);
    EXPECT_EQ(g.FramesUnchanged(), unchanged + 3);
    Scene(g, *square, 11);
    g.Flip(0);
    EXPECT_EQ(g.FramesDrawn(), drawn + 1);
    // Drawn where it is now: a whole pixel on.
    const Pixmap shot = g.Grab();
    EXPECT_TRUE(Near(At(shot, 10, 12), {0, 0, 0}));
    EXPECT_TRUE(Near(At(shot, 18, 12), {200, 40, 40}));

    // Fading is a change as soon as the alpha reaches another step.
    for (float alpha : {0.999f, 0.99f}) {
        g.ResetState();
        g.Cls();
        g.SetAlpha(alpha);
        g.DrawImage(*square, 11, 10);
        g.Flip(0);
    }
    EXPECT_EQ(g.FramesDrawn(), drawn + 2);
    EXPECT_EQ(g.FramesUnchanged(), unchanged + 4);
}

TEST_F(GraphicsTest, AChangeOutOfSightIsNotShown) {
    auto square = ShowSquareScene();
    const uint64_t drawn = g.FramesDrawn(), unchanged = g.FramesUnchanged();
    // A picture wholly off the window, then moved further off: nothing to see either time.
    for (float x : {-40.0f, -60.0f}) {
        Scene(g, *square, 10);
        g.DrawImage(*square, x, 10);
        g.Flip(0);
    }
    EXPECT_EQ(g.FramesDrawn(), drawn);
    EXPECT_EQ(g.FramesUnchanged(), unchanged + 2);
    EXPECT_TRUE(Near(At(g.Grab(), 12, 12), {200, 40, 40}));
}

TEST_F(GraphicsTest, AClearingUnderASolidBackdropStillClearsAllAroundIt) {
    // The clearing leaves what a solid picture drawn next paints over; the rest of the window
    // must still be cleared, so nothing of the frame before shows round the picture.
    Open(64, 48);
    auto backdrop = Image::FromPixmap(Solid(20, 16, {40, 160, 60}), 0);
    auto glass = Image::FromPixmap(Solid(20, 16, {40, 160, 60}, 128), 0);
    struct Case {
        const char* name;
        Image* image;
        float x, y, scaleX, scaleY;
        int left, top, right, bottom;  // the real pixels the picture paints
    };
    const Case cases[] = {
        {"upright", backdrop.get(), 10, 8, 1, 1, 10, 8, 30, 24},
        {"stretched, off the pixel grid", backdrop.get(), 5.5f, 4.25f, 2, 1.5f, 6, 5, 45, 28},
        {"mirrored", backdrop.get(), 40, 8, -1, 1, 20, 8, 40, 24},
        {"see-through", glass.get(), 10, 8, 1, 1, 10, 8, 30, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.SetClsColor(255, 0, 0);
        g.Cls();
        g.Flip(0);
        g.SetClsColor(0, 0, 80);
        g.Cls();
        g.SetScale(c.scaleX, c.scaleY);
        g.DrawImage(*c.image, c.x, c.y);
        g.SetScale(1, 1);
        g.Flip(0);
        const Pixmap shot = g.Grab();
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool in = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                const bool rim = x >= c.left - 1 && x <= c.right && y >= c.top - 1 && y <= c.bottom;
                if (in || rim) {
                    // Inside (or on the rounding edge): never the old frame's red.
                    EXPECT_LT(At(shot, x, y)[0], 100) << x << "," << y;
                } else {
                    ASSERT_TRUE(Near(At(shot, x, y), {0, 0, 80})) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
