/*
 * Tests TSprite's per-tick behaviour and drawing: movement, timed scale and rotation, glow, frame
 * animation driven by a counter, hit tests, bounds checks, Kill, and the drawing state a sprite
 * leaves behind. Each Manage call is one tick scaled by the global Delta, and lengths in
 * milliseconds become ticks of 5 ms. Drawing tests open graphics, draw and read pixels back with
 * PixelAt.
 */
#include <cmath>
#include <vector>

#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/TLabel.h"
#include "toolkit/TSprite.h"

class SpriteTest : public ToolkitTest {};

TEST_F(SpriteTest, MoveStepsThePositionBeforeTheVelocity) {
    TSprite s;
    s.dx = 2;
    s.dy = -1;
    s.ygravity = 0.5f;
    s.Label = TLabel::CreateSpecial("x", 10, 20, 0, 0, 0);
    // Move adds velocity to position first and only then adds gravity to velocity, so the first
    // step uses dy −1 and the second −0.5. The label moves by the same step, from (10, 20) to (12,
    // 19).
    s.Move();
    EXPECT_FLOAT_EQ(s.x, 2);
    EXPECT_FLOAT_EQ(s.y, -1);
    EXPECT_FLOAT_EQ(s.dy, -0.5f);
    EXPECT_FLOAT_EQ(s.Label->X, 12);
    EXPECT_FLOAT_EQ(s.Label->Y, 19);
    s.Move();
    EXPECT_FLOAT_EQ(s.y, -1.5f);
    EXPECT_FLOAT_EQ(s.dy, 0);
}

TEST_F(SpriteTest, MoveScalesByDelta) {
    Delta = 0.5f;
    TSprite s;
    s.dx = 4;
    s.xgravity = 2;
    // Delta 0.5 halves both steps: x gains 4 × 0.5 = 2 and dx gains 2 × 0.5 = 1.
    s.Move();
    EXPECT_FLOAT_EQ(s.x, 2);
    EXPECT_FLOAT_EQ(s.dx, 5);
}

TEST_F(SpriteTest, MoveForwardHeadsUpAtRotationZeroAndRightAtNinety) {
    TSprite s;
    s.speed = 3;
    // Rotation 0 points up the screen, toward negative y, and 90 points right.
    s.MoveForward();
    EXPECT_NEAR(s.x, 0, 1e-5);
    EXPECT_NEAR(s.y, -3, 1e-5);
    s.Rotation = 90;
    s.MoveForward();
    EXPECT_NEAR(s.x, 3, 1e-5);
    EXPECT_NEAR(s.y, -3, 1e-5);
}

TEST_F(SpriteTest, DirectionalMovesStayOnScreen) {
    TSprite s;
    s.SetImage(SolidImage(20, 10, 255, 255, 255, 1));
    s.xspeed = 50;
    s.yspeed = 50;
    s.SetPosition(30, 30);
    // The 20 by 10 image has its handle in the middle, so each move stops when an edge meets the
    // screen edge. Left stops at x 10, half the width, and up stops at y 5. Right stops at 1024 −
    // 10 = 1014 and down at 768 − 5 = 763.
    s.MoveLeft();
    EXPECT_FLOAT_EQ(s.x, 10);
    s.MoveUp();
    EXPECT_FLOAT_EQ(s.y, 5);
    s.SetPosition(1000, 750);
    s.MoveRight();
    EXPECT_FLOAT_EQ(s.x, 1014);
    s.MoveDown();
    EXPECT_FLOAT_EQ(s.y, 763);
}

TEST_F(SpriteTest, SetScaleXYWithZeroYIsUniform) {
    TSprite s;
    s.SetScaleXY(2, 0);
    EXPECT_FLOAT_EQ(s.ScaleX, 2);
    EXPECT_FLOAT_EQ(s.ScaleY, 2);
    s.SetScaleXY(2, 3);
    EXPECT_FLOAT_EQ(s.ScaleY, 3);
}

TEST_F(SpriteTest, NamesAreUpperCasedWithAccents) {
    TSprite s;
    // Upper-casing covers accented letters too, including ÿ, whose capital Ÿ lies outside Latin-1.
    s.SetName("résumé ÿ ok");
    EXPECT_EQ(s.name, "RÉSUMÉ Ÿ OK");
}

TEST_F(SpriteTest, TimedScaleAndRotationRunForTheirLength) {
    TSprite s;
    s.SetupScale(0.1f, -0.05f, 50);  // 10 ticks
    s.SetupRotation(3, 25, 0, 0);    // 5 ticks
    // Twenty ticks outlast both setups, so the values stop at their ends: scale 1 + 10 × 0.1 = 2
    // and 1 − 10 × 0.05 = 0.5, and rotation 5 × 3 = 15.
    for (int i = 0; i < 20; ++i) {
        s.ManageScale();
        s.ManageRotation();
    }
    EXPECT_NEAR(s.ScaleX, 2.0f, 1e-4);
    EXPECT_NEAR(s.ScaleY, 0.5f, 1e-4);
    EXPECT_NEAR(s.Rotation, 15, 1e-4);
}

TEST_F(SpriteTest, LoopedRotationWrapsIntoTheCircle) {
    TSprite s;
    s.SetupRotation(-100, 0, 1, 0);
    // −100 from 0 wraps to 260; adding 150 gives 410, which wraps to 50.
    s.ManageRotation();
    EXPECT_FLOAT_EQ(s.Rotation, 260);
    s.RotationSpeed = 150;
    s.ManageRotation();
    EXPECT_FLOAT_EQ(s.Rotation, 50);
}

TEST_F(SpriteTest, FadingGlowStopsAtZeroAndPulsingGlowStaysInRange) {
    TSprite s;
    s.SetGlow(TSprite::GLOW_FADING, 0.25f, 0.1f, 0, 1);
    // 0.25 falling 0.1 a tick would go negative on the third tick, but it stops at 0.
    for (int i = 0; i < 5; ++i) s.ManageGlow();
    EXPECT_FLOAT_EQ(s.Glow, 0);
    s.SetGlow(TSprite::GLOW_PULSING, 0, 30, 0.2f, 0.6f);
    float lo = 1, hi = 0;
    // Twenty-four ticks at 30 degrees cover two full turns, so both ends of the range are reached.
    for (int i = 0; i < 24; ++i) {
        s.ManageGlow();
        lo = std::min(lo, s.Glow);
        hi = std::max(hi, s.Glow);
    }
    EXPECT_NEAR(lo, 0.2f, 1e-4);  // at 180 degrees
    EXPECT_NEAR(hi, 0.6f, 1e-4);  // at 90 and 270
}

TEST_F(SpriteTest, OneFrameNeverAnimates) {
    TSprite s;
    s.SetupAnim(1, 100, 0, 0, 0, 0, 1);
    s.frame = 0;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(s.ManageAnim(), 0);
    EXPECT_EQ(s.frame, 0);
}

TEST_F(SpriteTest, FramesFollowTheCounterInBothDirections) {
    // 4 frames over 100 ms = 20 ticks, 5 ticks a frame.
    TSprite down;
    down.SetupAnim(4, 100, 0, 0, 0, 0, 1);
    TSprite up;
    up.SetupAnim(4, 100, 1, 0, 0, 0, 1);
    std::vector<int> seenDown, seenUp;
    for (int i = 0; i < 20; ++i) {
        down.ManageAnim();
        up.ManageAnim();
        seenDown.push_back(down.frame);
        seenUp.push_back(up.frame);
    }
    // The counter moves one a tick and each frame spans 5 of it. The first change lands on tick 5
    // and the wrap back to frame 0 on tick 20, in either direction.
    std::vector<int> expected = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 0};
    EXPECT_EQ(seenDown, expected);
    EXPECT_EQ(seenUp, expected);
}

TEST_F(SpriteTest, LoopCountThreeWrapsTwiceThenHoldsThenCallsEveryTick) {
    TSprite s;
    int calls = 0;
    s.AnimStoppedFunction = [&](TSprite&) { calls++; };
    s.SetupAnim(2, 50, 1, 0, 0, 0, 1);  // 10 ticks, counter up from 0
    s.LoopCount = 3;
    std::vector<int> callsAt;
    for (int tick = 1; tick <= 32; ++tick) {
        int before = calls;
        s.ManageAnim();
        if (calls != before) callsAt.push_back(tick);
    }
    // Wraps at ticks 10 and 20 with a callback; holds silently at 30; from 31 on every tick.
    EXPECT_EQ(callsAt, (std::vector<int>{10, 20, 31, 32}));
    // After the last loop, Loop is 0 and the frame holds on the last one.
    EXPECT_EQ(s.Loop, 0);
    EXPECT_EQ(s.frame, 1);
}

TEST_F(SpriteTest, NonLoopingAnimationCallsBackEveryTickAtItsEnd) {
    TSprite s;
    int calls = 0;
    s.AnimStoppedFunction = [&](TSprite& me) {
        // Without looping, the callback runs on every tick past the end until StopAnim, which
        // leaves a single frame.
        if (++calls == 3) me.StopAnim();
    };
    s.SetupAnim(4, 50, 0, 0, 0, 0, 0);
    for (int i = 0; i < 30; ++i) s.ManageAnim();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(s.FramesTotal, 1);
}

TEST_F(SpriteTest, PingPongReflectsTheOvershootOneFrameAway) {
    struct Case {
        int dir;
        float atFirstBound, atSecondBound;
    } cases[] = {{0, 5, 15}, {1, 15, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        TSprite s;
        int calls = 0;
        s.AnimStoppedFunction = [&](TSprite&) { calls++; };
        s.SetupAnim(4, 100, c.dir, 0, 0, 1, 1);  // 20 ticks, frame length 5
        for (int i = 0; i < 19; ++i) s.ManageAnim();
        EXPECT_EQ(s.frame, 3);
        s.ManageAnim();  // reaches the end and turns a frame's length back
        EXPECT_FLOAT_EQ(s.AnimCounter, c.atFirstBound);
        s.ManageAnim();
        EXPECT_EQ(s.frame, 2);
        for (int i = 0; i < 14; ++i) s.ManageAnim();  // back at the start: turns again
        EXPECT_FLOAT_EQ(s.AnimCounter, c.atSecondBound);
        EXPECT_EQ(s.frame, 1);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(SpriteTest, SetupAnimStartsTheCounterAtTheRightEnd) {
    struct Case {
        int dir, reverse;
        float counter;
    } cases[] = {{1, 0, 0}, {1, 1, 20}, {0, 1, 0.01f}, {0, 0, 20}};
    for (const Case& c : cases) {
        TSprite s;
        s.SetupAnim(4, 100, c.dir, c.reverse, 0, 0, 1);
        EXPECT_FLOAT_EQ(s.AnimCounter, c.counter) << c.dir << c.reverse;
        EXPECT_FLOAT_EQ(s.FrameLength, 5);
    }
}

TEST_F(SpriteTest, RandomStartLiesInsideTheAnimation) {
    for (int i = 0; i < 20; ++i) {
        TSprite s;
        s.SetupAnim(4, 100, 0, 0, 1, 0, 1);
        EXPECT_GE(s.AnimCounter, 0.01f);
        EXPECT_LE(s.AnimCounter, 20.0f);
    }
}

TEST_F(SpriteTest, CollideWithPixelIsARectangleTest) {
    TSprite none;
    EXPECT_FALSE(none.CollideWithPixel(0, 0));

    TSprite s;
    s.SetImage(SolidImage(10, 6, 255, 255, 255, 1));
    s.SetPosition(100, 100);
    // The centred 10 by 6 image covers x from 95 up to but not including 105, and y from 97 up to
    // but not including 103; the right and bottom edges are outside.
    EXPECT_TRUE(s.CollideWithPixel(95, 97));
    EXPECT_TRUE(s.CollideWithPixel(104.9f, 102.9f));
    EXPECT_FALSE(s.CollideWithPixel(105, 100));
    EXPECT_FALSE(s.CollideWithPixel(94.5f, 100));

    s.CalcBoundingBox();
    EXPECT_FLOAT_EQ(s.BoundingBox->X, 95);
    // Once set, the bounding box replaces the image's rectangle in the hit test.
    s.BoundingBox->Init(0, 0, 2, 2);
    EXPECT_TRUE(s.CollideWithPixel(1, 1));
    EXPECT_FALSE(s.CollideWithPixel(100, 100));
}

TEST_F(SpriteTest, OutOfBoundsNeedsTheWholeImageOffScreen) {
    struct Case {
        int mid;
        float x, y;
        bool out;
    } cases[] = {
        {1, -9, 100, false},  {1, -11, 100, true}, {1, 1033, 100, false}, {1, 1035, 100, true},
        {0, -19, 100, false}, {0, -21, 100, true}, {0, 1024, 100, false}, {0, 1025, 100, true},
        {0, 100, -11, true},  {0, 100, 769, true}, {1, 100, 772, false},  {1, 100, 774, true},
    };
    for (const Case& c : cases) {
        TSprite s;
        s.SetImage(SolidImage(20, 10, 255, 255, 255, c.mid));
        s.SetPosition(c.x, c.y);
        EXPECT_EQ(s.OutOfBounds(), c.out) << c.mid << " " << c.x << " " << c.y;
    }
}

TEST_F(SpriteTest, KillDropsTheBoxAndKillsTheAttachedSprite) {
    // Counts each Kill made on the attached sprite before doing the normal kill.
    struct Tracker : TSprite {
        int* kills;
        explicit Tracker(int* k) : kills(k) {}
        void Kill() override {
            ++*kills;
            TSprite::Kill();
        }
    };
    int kills = 0;
    TSprite s;
    s.AttachedSprite = std::make_shared<Tracker>(&kills);
    s.CalcBoundingBox();
    s.Kill();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(s.AttachedSprite, nullptr);
    EXPECT_EQ(s.BoundingBox, nullptr);

    s.AttachedSprite = std::make_shared<Tracker>(&kills);
    // With KillAttachedSprite cleared, Kill leaves the attached sprite alone, so the count stays
    // 1.
    s.KillAttachedSprite = 0;
    s.Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(SpriteTest, ShadowAlphaIsMultipliedByTheSpriteAlpha) {
    OpenGraphics();
    TSprite s;
    s.SetImage(SolidImage(20, 20, 255, 255, 255));
    s.SetPosition(100, 100);
    s.SetShadow(1, 30, 0, 0.5f);
    s.Alpha = 0.5f;
    Game->Gfx->SetClsColor(200, 200, 200);
    Game->Gfx->Cls();
    s.Draw();
    // The shadow alone: black at 0.25 over grey 200 gives 150.
    Rgb shadow = PixelAt(145, 110);
    EXPECT_NEAR(shadow.r, 150, 2);
    // The sprite: white at 0.5 over grey.
    Rgb body = PixelAt(105, 110);
    // 0.5 × 255 + 0.5 × 200 = 227.5.
    EXPECT_NEAR(body.r, 227, 2);
    // Drawing puts alpha and scale back to 1 after the shadow pass.
    EXPECT_FLOAT_EQ(Game->Gfx->GetAlpha(), 1);
    float sx, sy;
    Game->Gfx->GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1);
}

TEST_F(SpriteTest, TintAndGlowLeaveTheDrawingStateAsTheyFoundIt) {
    OpenGraphics();
    TSprite s;
    s.SetImage(SolidImage(20, 20, 255, 255, 255));
    s.SetPosition(300, 300);
    s.Color = TColor::Create(255, 0, 0);
    s.SetGlow(TSprite::GLOW_STEADY, 0.5f, 0, 0, 1);
    s.Rotation = 10;
    s.Draw();
    int r, g, b;
    Game->Gfx->GetColor(r, g, b);
    // The tint is undone: colour back to white (255 × 3 = 765), blend back to Alpha and rotation
    // back to 0.
    EXPECT_EQ(r + g + b, 765);
    EXPECT_EQ(Game->Gfx->GetBlend(), platform::BlendMode::Alpha);
    EXPECT_FLOAT_EQ(Game->Gfx->GetRotation(), 0);
}

TEST_F(SpriteTest, InvisibleOrImagelessSpritesDrawNothing) {
    OpenGraphics();
    TSprite s;
    s.SetPosition(50, 50);
    // With no image, Draw simply draws nothing.
    s.Draw();
    s.SetImage(SolidImage(10, 10));
    s.visible = 0;
    s.Draw();
    EXPECT_EQ(PixelAt(55, 55).r, 0);
    s.visible = 1;
    s.Draw();
    EXPECT_EQ(PixelAt(55, 55).r, 255);
}

TEST_F(SpriteTest, RoundedAndScrolledDrawingLandOnTheirPixels) {
    OpenGraphics();
    TSprite s;
    s.SetImage(SolidImage(10, 10));
    s.SetPosition(100.6f, 100.4f);
    s.RoundCoords = 1;
    // RoundCoords puts 100.6 at 101 and 100.4 at 100, so the square covers x 101 to 110 and y 100
    // to 109.
    s.Draw();
    EXPECT_EQ(PixelAt(100, 100).r, 0);
    EXPECT_EQ(PixelAt(101, 100).r, 255);
    EXPECT_EQ(PixelAt(110, 109).r, 255);
    EXPECT_EQ(PixelAt(111, 109).r, 0);

    Game->Gfx->Cls();
    Game->ScrollX = 50;
    Game->ScrollY = 20;
    s.SetPosition(300, 300);
    // DrawWithOffset subtracts the scroll, giving 300 − 50 = 250 and 300 − 20 = 280, so the square
    // covers (255, 285) and not (305, 305).
    s.DrawWithOffset();
    EXPECT_EQ(PixelAt(255, 285).r, 255);
    EXPECT_EQ(PixelAt(305, 305).r, 0);
}

TEST_F(SpriteTest, GlowAddsLightInItsStrength) {
    OpenGraphics();
    TSprite s;
    s.SetImage(SolidImage(10, 10, 100, 100, 100));
    s.SetPosition(200, 200);
    s.SetGlow(TSprite::GLOW_STEADY, 0.5f, 0, 0, 1);
    s.Draw();
    // 100 plus the picture lit at half strength: 100 + 100 x 0.5.
    EXPECT_NEAR(PixelAt(205, 205).r, 150, 2);
}
