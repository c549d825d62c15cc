#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/Pixmap.h"
#include "platform/TransformedSprites.h"

namespace {

using platform::Pixmap;
using platform::Sprite;
using platform::TransformedSprites;

void Set(Pixmap& p, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* px = p.At(x, y);
    px[0] = r;
    px[1] = g;
    px[2] = b;
    px[3] = a;
}

// 2x2: red, green / blue, white; all solid.
Pixmap Quad() {
    Pixmap p(2, 2);
    Set(p, 0, 0, 255, 0, 0, 255);
    Set(p, 1, 0, 0, 255, 0, 255);
    Set(p, 0, 1, 0, 0, 255, 255);
    Set(p, 1, 1, 255, 255, 255, 255);
    return p;
}

TransformedSprites::Request Plain(const Pixmap& pixels) {
    TransformedSprites::Request r;
    r.source = 1;
    r.pixels = &pixels;
    r.src.w = pixels.Width();
    r.src.h = pixels.Height();
    return r;
}

constexpr uint32_t RED = 0xffff0000u, GREEN = 0xff00ff00u, BLUE = 0xff0000ffu, WHITE = 0xffffffffu;

TEST(TransformedSpritesTest, StretchFlipAndTintWithHardEdges) {
    const Pixmap quad = Quad();
    struct Case {
        const char* name;
        bool flipX, flipY;
        uint8_t tint;
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"as it is", false, false, 255, RED, GREEN, BLUE, WHITE},
        {"mirrored", true, false, 255, GREEN, RED, WHITE, BLUE},
        {"upside down", false, true, 255, BLUE, WHITE, RED, GREEN},
        // 128 of 255 halves every colour channel, never alpha.
        {"tinted", false, false, 128, 0xff800000u, 0xff008000u, 0xff000080u, 0xff808080u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Plain(quad);
        request.flipX = c.flipX;
        request.flipY = c.flipY;
        request.r = request.g = request.b = c.tint;
        // Unsmoothed, each source pixel becomes a 2x2 block.
        auto out =
            TransformedSprites::Stretch(request, TransformedSprites::Premultiplied(quad), 4, 4);
        ASSERT_EQ(out.size(), 16u);
        EXPECT_EQ(out[0], c.topLeft);
        EXPECT_EQ(out[1 * 4 + 1], c.topLeft);
        EXPECT_EQ(out[3], c.topRight);
        EXPECT_EQ(out[3 * 4 + 0], c.bottomLeft);
        EXPECT_EQ(out[2 * 4 + 3], c.bottomRight);
    }
}

TEST(TransformedSpritesTest, SmoothStretchMixesNeighboursByTheirCoverage) {
    // Solid black beside clear white: smoothing must not let the clear pixel's colour bleed.
    Pixmap p(2, 1);
    Set(p, 0, 0, 0, 0, 0, 255);
    Set(p, 1, 0, 255, 255, 255, 0);
    auto request = Plain(p);
    request.smooth = true;
    auto out = TransformedSprites::Stretch(request, TransformedSprites::Premultiplied(p), 4, 1);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], 0xff000000u);  // edge pixels clamp to the edge
    EXPECT_EQ(out[3], 0u);
    const uint32_t middle = out[1];
    EXPECT_GT(middle >> 24, 0x80u);
    EXPECT_LT(middle >> 24, 0xffu);
    EXPECT_EQ(middle & 0xffffff, 0u);  // still black, however see-through
}

TEST(TransformedSpritesTest, TurnedAQuarterTheCornersMoveClockwise) {
    const Pixmap quad = Quad();
    auto request = Plain(quad);
    request.angle = 90;
    // The pivot at the picture's centre, on the corner between four real pixels.
    request.centreX = 1;
    request.centreY = 1;
    auto out = TransformedSprites::Turn(request, TransformedSprites::Premultiplied(quad), 0, 0, -1,
                                        -1, 2, 2);
    ASSERT_EQ(out.size(), 4u);
    // Clockwise on screen: the top-left red goes to the top-right.
    EXPECT_EQ(out[0], BLUE);
    EXPECT_EQ(out[1], RED);
    EXPECT_EQ(out[2], WHITE);
    EXPECT_EQ(out[3], GREEN);
}

TEST(TransformedSpritesTest, ATurnedSpriteHasSoftEdgesAndASolidMiddle) {
    Pixmap p(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) Set(p, x, y, 200, 100, 50, 255);
    TransformedSprites cache;
    auto request = Plain(p);
    request.smooth = true;
    request.angle = 30;
    request.centreX = request.centreY = 10;
    request.atX = 50;
    request.atY = 50;
    int x = 0, y = 0;
    const Sprite* sprite = cache.Get(request, x, y);
    ASSERT_NE(sprite, nullptr);
    // The box of a 20-pixel square turned 30 degrees is about 27.3 pixels wide, around 50.
    EXPECT_NEAR(x + sprite->Width() / 2.0, 50, 1.5);
    EXPECT_GE(sprite->Width(), 28);
    EXPECT_LE(sprite->Width(), 31);
    EXPECT_EQ(sprite->At(sprite->Width() / 2, sprite->Height() / 2), 0xffc86432u);
    EXPECT_EQ(sprite->At(0, 0), 0u);  // the box's corner lies outside the turned square
    int soft = 0;
    for (int i = 0; i < sprite->Width(); ++i) {
        const uint32_t a = sprite->At(i, sprite->Height() / 2) >> 24;
        if (a > 0 && a < 255) ++soft;
    }
    EXPECT_GE(soft, 2);  // one smoothed pixel at least on each side
}

// Turned, scaled and flipped, each pixel shows the picture where its centre lands back on it:
// solid a good half pixel inside the edges, clear a good half pixel outside, part see-through
// between. The picture is two ramps (red 6 a pixel across, green 8 a pixel down), so a sample
// half a pixel out is off by three or four.
TEST(TransformedSpritesTest, EveryTurnedPixelShowsWhereItsCentreLandsBack) {
    constexpr int W = 40, H = 30;
    Pixmap ramps(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            Set(ramps, x, y, static_cast<uint8_t>(6 * x + 3), static_cast<uint8_t>(8 * y + 4), 0,
                255);
    const auto premul = TransformedSprites::Premultiplied(ramps);
    struct Case {
        float angle, ax, ay;
        bool flipX, flipY, smooth;
    };
    for (const Case& c :
         {Case{30, 1, 1, false, false, true}, Case{-60, 1.3f, 0.8f, true, false, true},
          Case{135, 0.789f, 0.789f, false, true, true}, Case{200, 2, 1.5f, true, true, true},
          Case{17, 1.7f, 1.2f, false, false, false}}) {
        SCOPED_TRACE(c.angle);
        auto request = Plain(ramps);
        request.angle = c.angle;
        request.ax = c.ax;
        request.ay = c.ay;
        request.flipX = c.flipX;
        request.flipY = c.flipY;
        request.smooth = c.smooth;
        request.centreX = 17 * c.ax;
        request.centreY = 11 * c.ay;
        const int x0 = -90, y0 = -90, size = 180;
        const auto out =
            TransformedSprites::Turn(request, premul, 0.25f, -0.5f, x0, y0, size, size);
        ASSERT_EQ(out.size(), static_cast<size_t>(size * size));
        const double t = c.angle * 3.14159265358979 / 180;
        int solid = 0, soft = 0;
        for (int j = 0; j < size; ++j) {
            for (int i = 0; i < size; ++i) {
                // The pixel's centre turned back about the pivot, in picture pixels.
                const double dx = x0 + i + 0.5 - 0.25, dy = y0 + j + 0.5 + 0.5;
                double u = (std::cos(t) * dx + std::sin(t) * dy + request.centreX) / c.ax;
                double v = (-std::sin(t) * dx + std::cos(t) * dy + request.centreY) / c.ay;
                if (c.flipX) u = W - u;
                if (c.flipY) v = H - v;
                // How far inside the nearer edge, in screen pixels (negative: outside).
                const double inside =
                    std::min(std::min(u, W - u) * c.ax, std::min(v, H - v) * c.ay);
                const uint32_t pixel = out[static_cast<size_t>(j) * size + i];
                const uint32_t a = pixel >> 24;
                if (inside <= -0.55) {
                    ASSERT_EQ(pixel, 0u) << i << "," << j;
                } else if (inside > -0.45 && inside < 0.45 && c.smooth) {
                    ASSERT_GT(a, 0u) << i << "," << j;
                    ASSERT_LT(a, 255u) << i << "," << j;
                    ++soft;
                } else if (inside >= 0.55) {
                    ASSERT_EQ(a, 255u) << i << "," << j;
                    double red = 6 * std::clamp(u, 0.5, W - 0.5),
                           green = 8 * std::clamp(v, 0.5, H - 0.5);
                    if (!c.smooth) {
                        red = 6 * std::floor(u) + 3;
                        green = 8 * std::floor(v) + 4;
                        // A centre on a pixel's border may go either way.
                        if (std::abs(u - std::round(u)) < 0.01 ||
                            std::abs(v - std::round(v)) < 0.01)
                            continue;
                    }
                    ASSERT_NEAR((pixel >> 16) & 255, red, 1.5) << i << "," << j;
                    ASSERT_NEAR((pixel >> 8) & 255, green, 1.5) << i << "," << j;
                    ++solid;
                }
            }
        }
        EXPECT_GT(solid, 400);
        if (c.smooth) {
            EXPECT_GT(soft, 40);
        }
    }
}

// A w x h picture of one colour.
Pixmap Solid(int w, int h) {
    Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Set(p, x, y, 200, 100, 50, 255);
    return p;
}

TEST(TransformedSpritesTest, AnUnchangedDrawIsWorkedOutOnce) {
    const Pixmap square = Solid(40, 40);
    TransformedSprites cache;
    auto request = Plain(square);
    request.angle = 10;
    request.atX = 20.2f;
    int x = 0, y = 0;
    const Sprite* first = cache.Get(request, x, y);
    ASSERT_NE(first, nullptr);
    const int firstX = x;
    // Moved by a whole pixel: the same picture, moved.
    request.atX = 21.2f;
    EXPECT_EQ(cache.Get(request, x, y), first);
    EXPECT_EQ(x, firstX + 1);
    // A new angle (beyond the grid's step, 1.5 degrees here) or tint is a new picture.
    request.angle = 12;
    EXPECT_NE(cache.Get(request, x, y), first);
    request.angle = 10;
    request.r = 10;
    EXPECT_NE(cache.Get(request, x, y), first);
    EXPECT_EQ(cache.Size(), 3u);
}

TEST(TransformedSpritesTest, ASwayingPictureIsTurnedOnceForEachPixelItsCornerMoves) {
    // 420 x 640 turned about the middle of its foot: the far corners are 674 pixels away.
    const Pixmap tree = Solid(420, 640);
    TransformedSprites cache(64u << 20);
    auto request = Plain(tree);
    request.centreX = 210;
    request.centreY = 632;
    request.atX = 300;
    request.atY = 700;
    int x = 0, y = 0;
    std::set<const Sprite*> pictures;
    // Three swings of 1.5 degrees either way, 600 frames.
    for (int frame = 0; frame < 600; ++frame) {
        request.angle = 1.5f * std::sin(static_cast<float>(frame % 200) * 0.0314159f);
        pictures.insert(cache.Get(request, x, y));
        cache.EndFrame();
    }
    // Each grid step moves the far corner 1.5 pixels: 3 degrees are about 35 pixels there.
    EXPECT_GE(pictures.size(), 20u);
    EXPECT_LE(pictures.size(), 26u);
    EXPECT_EQ(cache.Size(), pictures.size());
    // A turn within the step reaches the same picture; its corners are off by under a pixel.
    request.angle = 0.9f;
    const Sprite* at = cache.Get(request, x, y);
    request.angle = 0.94f;
    EXPECT_EQ(cache.Get(request, x, y), at);
}

TEST(TransformedSpritesTest, OverItsBudgetTheLeastLatelyDrawnGoButNotWhatTheLastFrameDrew) {
    const Pixmap quad = Quad();
    // Room for three 10x10 pictures.
    TransformedSprites cache(300);
    auto request = Plain(quad);
    request.ax = request.ay = 5;
    int x = 0, y = 0;
    auto draw = [&](uint8_t tint) {
        request.r = tint;
        return cache.Get(request, x, y);
    };
    const Sprite* a = draw(1);
    cache.EndFrame();
    draw(2);
    cache.EndFrame();
    draw(3);
    cache.EndFrame();
    for (int i = 0; i < 5; ++i) cache.EndFrame();
    EXPECT_EQ(cache.Size(), 3u);  // under the budget nothing goes for a while
    EXPECT_EQ(draw(1), a);        // and is found again as it was
    cache.EndFrame();
    const Sprite* d = draw(4);
    draw(5);
    cache.EndFrame();
    // 500 pixels: down to 225 at most, the least lately drawn first (2, 3, then 1); 4 and 5
    // were drawn in the frame just shown, so they stay even over the budget.
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(draw(4), d);
    draw(1);
    EXPECT_EQ(cache.Size(), 3u);  // 1 worked out afresh
}

TEST(TransformedSpritesTest, APictureLeftUndrawnForLongGoesHoweverMuchRoomThereIs) {
    const Pixmap quad = Quad();
    TransformedSprites cache;
    auto request = Plain(quad);
    request.ax = request.ay = 5;
    int x = 0, y = 0;
    ASSERT_NE(cache.Get(request, x, y), nullptr);
    for (uint64_t i = 1; i < TransformedSprites::KEPT_FRAMES; ++i) cache.EndFrame();
    EXPECT_EQ(cache.Size(), 1u);
    // Gone at the first look for old pictures after its time.
    for (uint64_t i = 0; i < TransformedSprites::SWEEP_FRAMES; ++i) cache.EndFrame();
    EXPECT_EQ(cache.Size(), 0u);
}

// The frames of an animation: squares of a side, each solid in its own shade of red.
std::vector<Pixmap> Animation(int frames, int side) {
    std::vector<Pixmap> out;
    for (int f = 0; f < frames; ++f) {
        Pixmap p(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                Set(p, x, y, static_cast<uint8_t>(100 + 40 * f), 0, 0, 255);
        out.push_back(std::move(p));
    }
    return out;
}

// Frame `frame` drawn turned as a flame on a tilted card is, its next frame told.
const Sprite* DrawFrame(TransformedSprites& cache, const std::vector<Pixmap>& frames, int frame,
                        float angle = 20, uint64_t source = 1) {
    auto request = Plain(frames[static_cast<size_t>(frame)]);
    request.source = source;
    request.frame = frame;
    request.angle = angle;
    request.centreX = request.centreY = static_cast<float>(request.src.w) / 2;
    request.smooth = true;
    if (static_cast<size_t>(frame) + 1 < frames.size())
        request.next = &frames[static_cast<size_t>(frame) + 1];
    int x = 0, y = 0;
    return cache.Get(request, x, y);
}

TEST(TransformedSpritesTest, AnAnimationPlayedForwardHasItsNextPictureMadeInAFrameWithTimeToSpare) {
    // 160 pixels turned 20 degrees: a box of some 43,000 pixels, under half of AHEAD_PIXELS.
    const auto frames = Animation(4, 160);
    TransformedSprites cache;
    DrawFrame(cache, frames, 0);
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 1u);  // a frame drawn alone (one face of many) asks for nothing
    DrawFrame(cache, frames, 1);
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 3u);  // the frame before was drawn alike: the next one is made
    const Sprite* two = DrawFrame(cache, frames, 2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(cache.Size(), 3u);  // found, not made
    EXPECT_EQ(two->At(two->Width() / 2, two->Height() / 2), 0xffb40000u);
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 4u);  // and the one after it, the last
    DrawFrame(cache, frames, 3);
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 4u);

    // Small pictures cost little when first drawn: none is made ahead.
    const auto sparks = Animation(3, 40);
    TransformedSprites small;
    DrawFrame(small, sparks, 0);
    DrawFrame(small, sparks, 1);
    small.EndFrame();
    EXPECT_EQ(small.Size(), 2u);
}

TEST(TransformedSpritesTest, AFrameThatMadeMuchLeavesThePictureAheadToAQuieterOneButNotForLong) {
    // 250 pixels turned 20 degrees: a box of some 105,000 pixels, more than AHEAD_PIXELS.
    const auto frames = Animation(3, 250);
    TransformedSprites cache;
    DrawFrame(cache, frames, 0);
    cache.EndFrame();
    DrawFrame(cache, frames, 1);
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 2u);  // no time to spare
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 3u);  // a quiet frame made it
    DrawFrame(cache, frames, 2);
    EXPECT_EQ(cache.Size(), 3u);

    // Asked for, then busy frames one after another: given up.
    TransformedSprites busy;
    DrawFrame(busy, frames, 0);
    busy.EndFrame();
    DrawFrame(busy, frames, 1);
    busy.EndFrame();
    for (uint64_t i = 0; i < TransformedSprites::AHEAD_FRAMES; ++i) {
        DrawFrame(busy, frames, 0, 30.0f + 10.0f * static_cast<float>(i));
        busy.EndFrame();
    }
    busy.EndFrame();
    const size_t before = busy.Size();
    DrawFrame(busy, frames, 2);
    EXPECT_EQ(busy.Size(), before + 1);  // made only now

    // Each waiting picture holds a copy of its frame: a crowd of animations keeps only a few
    // waiting, here ten flames of their own set, each with a next frame asked for.
    TransformedSprites crowd;
    const auto flames = Animation(3, 160);
    for (int frame = 0; frame < 2; ++frame) {
        for (uint64_t flame = 1; flame <= 10; ++flame)
            ASSERT_NE(DrawFrame(crowd, flames, frame, 20, flame), nullptr);
        crowd.EndFrame();
    }
    for (int quiet = 0; quiet < 3; ++quiet) crowd.EndFrame();  // three at most in each
    EXPECT_EQ(crowd.Size(), 20 + TransformedSprites::AHEAD_WAITING);
}

TEST(TransformedSpritesTest, OutsideTheFrameOrHugeGivesNothing) {
    const Pixmap quad = Quad();
    TransformedSprites cache;
    int x = 0, y = 0;
    auto request = Plain(quad);
    request.src.x = request.src.y = 5;  // wholly off the picture
    request.ax = 2;
    EXPECT_EQ(cache.Get(request, x, y), nullptr);
    request = Plain(quad);
    request.ax = request.ay = 3000;  // a zoom far beyond any screen
    EXPECT_EQ(cache.Get(request, x, y), nullptr);
    request.ax = request.ay = 0.1f;  // shrunk to nothing
    EXPECT_EQ(cache.Get(request, x, y), nullptr);
}

}  // namespace
