/*
 * A sprite's position, motion, image and timed effects. The Manage methods each tick advance
 * counters by Delta: the animation counter is bounced, wrapped or stopped at its ends and turned
 * into a frame, and the glow, rotation and scale counters move the same way. DoDraw sets scale,
 * rotation, alpha and colour, draws the shadow, the image and the label, then restores those
 * settings. DrawLight repeats the picture additively for glow, and DrawWithOffset draws in
 * scrolled coordinates.
 */
#include "toolkit/TSprite.h"

#include <cmath>
#include <numbers>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TGameImage.h"
#include "framework/TRandom.h"
#include "toolkit/TLabel.h"

namespace {
float SinDeg(float d) {
    return std::sin(d * std::numbers::pi_v<float> / 180.0f);
}
float CosDeg(float d) {
    return std::cos(d * std::numbers::pi_v<float> / 180.0f);
}
// Rounds halves up: 2.5 gives 3 and -2.5 gives -2.
float RoundHalfUp(float v) {
    return std::floor(v + 0.5f);
}
// Null when there is no game or no graphics; every draw method returns early then.
platform::Graphics* Gfx() {
    return Game && Game->Gfx ? Game->Gfx.get() : nullptr;
}
}  // namespace

TSprite::TSprite() : GlowCounter(std::make_shared<TSineCounter>()) {}

// Builds an uppercase key: ASCII a-z drop by 32, and the listed two-byte sequences are mapped; all
// other bytes are copied. Example: "ship2" becomes "SHIP2".
std::string SpriteNameKey(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < name.size()) {
            // Latin-1 small letters U+00E0-U+00FE (not the division sign) and y-diaeresis.
            unsigned char d = static_cast<unsigned char>(name[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) {
                out += static_cast<char>(c);
                out += static_cast<char>(d - 0x20);
            } else if (d == 0xBF) {
                out += "\xC5\xB8";
            } else {
                out += static_cast<char>(c);
                out += static_cast<char>(d);
            }
            // Skips the second byte so it is never read again as a character on its own; a 0xC3 in
            // the last place is copied as is.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool TSprite::MidHandled() const {
    return image && image->midhandled;
}

int TSprite::FrameFromCounter(float counter, int animLength, int framesTotal, int dir) {
    // Guards the division by the length and gives 0 when there are no frames.
    if (framesTotal < 1 || animLength == 0) return 0;
    // r x frames, or frames x (1 - r), with r = counter / length; multiplied out first so
    // whole frames land exactly on their boundaries.
    float len = static_cast<float>(animLength), frames = static_cast<float>(framesTotal);
    // Example: counter 250, length 1000, 8 frames: counting up gives 250 * 8 / 1000 = 2, counting
    // down gives 750 * 8 / 1000 = 6.
    float value = dir ? counter * frames / len : (len - counter) * frames / len;
    int f = static_cast<int>(std::floor(value));
    if (f < 0) f = 0;
    // A counter equal to the length would give 8 of 8 frames; the clamp turns that into the last
    // frame, 7.
    if (f > framesTotal - 1) f = framesTotal - 1;
    return f;
}

void TSprite::CallAnimStopped() {
    if (AnimStoppedFunction) AnimStoppedFunction(*this);
}

int TSprite::AnimBoundsCheckLower() {
    if (AnimCounter > 0) return 0;
    if (PingPong) {
        // The overshoot is mirrored and moved one frame in. The 0.01 floor keeps AnimCounter above
        // 0, which the draw paths test to use the animated frame rather than ImageFrame.
        AnimCounter = -AnimCounter + FrameLength;
        // Turn so the clock runs up again, whichever way it counts for forward play.
        AnimReverse = AnimCounterDir == 1 ? 0 : 1;
        if (AnimCounter == 0) AnimCounter = 0.01f;
        return 1;
    }
    if (Loop) {
        // LoopCount counts the loops left; reaching 0 stops at the start without calling
        // AnimStoppedFunction. A count of 0 or less loops forever.
        if (LoopCount > 0) {
            LoopCount--;
            if (LoopCount == 0) {
                Loop = 0;
                AnimCounter = 0.01f;
                return 1;
            }
        }
        // Wrapping keeps the overshoot, and the stop callback runs on every wrap.
        AnimCounter += static_cast<float>(AnimLength);
        CallAnimStopped();
        return 1;
    }
    AnimCounter = 0.01f;
    CallAnimStopped();
    return 1;
}

int TSprite::AnimBoundsCheckUpper() {
    float len = static_cast<float>(AnimLength);
    if (AnimCounter < len) return 0;
    if (PingPong) {
        // Example: length 1000, counter 1010, FrameLength 125 give 1000 - 10 - 125 = 865, which is
        // frame 6 of 8, so the turn does not show frame 7 twice.
        AnimCounter = len - (AnimCounter - len) - FrameLength;
        AnimReverse = AnimCounterDir == 1 ? 1 : 0;
        return 1;
    }
    if (Loop) {
        if (LoopCount > 0) {
            LoopCount--;
            if (LoopCount == 0) {
                Loop = 0;
                AnimCounter = len;
                return 1;
            }
        }
        AnimCounter -= len;
        CallAnimStopped();
        return 1;
    }
    AnimCounter = len;
    CallAnimStopped();
    return 1;
}

void TSprite::BoundsCheck() {
    float sw = static_cast<float>(VirtualWidth), sh = static_cast<float>(VirtualHeight);
    // Clamps x to [w2, width - w2] and y likewise, which keeps a mid-handled sprite wholly on the
    // virtual screen.
    if (x < w2) x = w2;
    if (x > sw - w2) x = sw - w2;
    if (y < h2) y = h2;
    if (y > sh - h2) y = sh - h2;
}

void TSprite::CalcBoundingBox() {
    if (!BoundingBox) BoundingBox = std::make_shared<TBox>();
    // A mid-handled image is drawn about its centre, so the box's corner sits half a size up and
    // left.
    if (MidHandled())
        BoundingBox->Init(x - w2, y - h2, static_cast<float>(w), static_cast<float>(h));
    else
        BoundingBox->Init(x, y, static_cast<float>(w), static_cast<float>(h));
    // Init drops any colour the box had; a hit box is never drawn.
}

void TSprite::Centre() {
    if (image) image->MidHandle(1);
    // Integer division: a width of 801 gives x 400.
    x = static_cast<float>(VirtualWidth / 2);
    y = static_cast<float>(VirtualHeight / 2);
}

void TSprite::CentreX(float py) {
    if (image) image->MidHandle(1);
    x = static_cast<float>(VirtualWidth / 2);
    y = py;
}

std::shared_ptr<TSprite> TSprite::Create(std::shared_ptr<TGameImage> img, float px, float py) {
    auto s = std::make_shared<TSprite>();
    s->SetImage(std::move(img));
    s->SetPosition(px, py);
    return s;
}

std::shared_ptr<TSprite> TSprite::CreateFromFile(const std::string& file, float px, float py,
                                                 int centre, int midHandle) {
    std::string folder = Game ? Game->ImagePath : std::string();
    // .png is always added here, even when the name already has an extension.
    auto s = Create(TGameImage::Create(folder + file + ".png", -1, midHandle), px, py);
    // Centring overrides the px and py already given to Create.
    if (centre) s->SetPosition(VirtualWidth / 2, VirtualHeight / 2);
    return s;
}

bool TSprite::CollideWithPixel(float px, float py) const {
    float bx, by, bw, bh;
    if (BoundingBox) {
        bx = BoundingBox->X;
        by = BoundingBox->Y;
        bw = BoundingBox->W;
        bh = BoundingBox->H;
    } else {
        bx = MidHandled() ? x - w2 : x;
        by = MidHandled() ? y - h2 : y;
        bw = static_cast<float>(w);
        bh = static_cast<float>(h);
    }
    // The point is taken as its whole pixel cell and tested for overlap with the box. Example:
    // with a box from x 10 to 20, px 9.7 falls in cell 9 to 10, and 10 < 10 fails, so there is no
    // hit, while 19.9 hits.
    float qx = std::trunc(px), qy = std::trunc(py);
    return qx < bx + bw && bx < qx + 1 && qy < by + bh && by < qy + 1;
}

void TSprite::DoDraw() {
    if (!visible) return;
    platform::Graphics* g = Gfx();
    if (!g) return;
    g->SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    g->SetRotation(Rotation);
    if (UseAlpha) {
        g->SetAlpha(Alpha);
        // The label follows the sprite's alpha for this draw only.
        if (Label) Label->Alpha = Alpha;
    }
    if (Color) Color->ApplyNoAlpha();
    if (RoundCoords)
        DrawRounded();
    else
        DrawNormal();
    // Scale, rotation, alpha and colour are reset so the next thing drawn is unaffected.
    g->SetScale(1, 1);
    g->SetRotation(0);
    if (UseAlpha) {
        g->SetAlpha(1);
        if (Label) Label->Alpha = 1;
    }
    if (Color) g->SetColor(255, 255, 255);
}

void TSprite::Draw() {
    DoDraw();
    // The glow overlay is drawn after the sprite whenever any glow mode is set, at the current
    // Glow strength.
    if (GlowMode != GLOW_NONE) DrawLight(Glow, 1, 1, 1, nullptr);
}

void TSprite::DrawLight(float alpha, float r, float g, float b,
                        std::shared_ptr<TGameImage> lightImage) {
    if (!visible) return;
    platform::Graphics* gfx = Gfx();
    if (!gfx) return;
    gfx->SetBlend(platform::BlendMode::Light);
    // The colour is scaled by alpha because additive blending has no separate fade. Example: alpha
    // 0.5 on white gives 127 per channel.
    gfx->SetColor(static_cast<int>(r * (alpha * 255)), static_cast<int>(g * (alpha * 255)),
                  static_cast<int>(b * (alpha * 255)));
    auto saved = AlternativeImage;
    // A null lightImage leaves no alternative, so the sprite's own image is redrawn; the saved one
    // is restored afterwards.
    AlternativeImage = std::move(lightImage);
    // The overlay is the picture alone: a shadow or label drawn additively would only glare.
    lightPass = true;
    DoDraw();
    lightPass = false;
    AlternativeImage = saved;
    gfx->SetBlend(platform::BlendMode::Alpha);
    gfx->SetColor(255, 255, 255);
}

void TSprite::DrawImageAt(TGameImage* img, int fr, float px, float py) {
    if (img) img->Draw(px, py, fr);
}

void TSprite::DrawNormal() {
    // Only an animating sprite, whose counter is above 0, shows frame; otherwise ImageFrame is
    // shown.
    int fr = AnimCounter > 0 ? frame : ImageFrame;
    TGameImage* img = AlternativeImage ? AlternativeImage.get() : image.get();
    float px = x, py = y;
    if (UseOffset) {
        px += offx;
        py += offy;
    }
    // The shadow goes first so the image covers it.
    if (!lightPass) DrawShadow(img, fr, false);
    DrawImageAt(img, fr, px, py);
    if (Label && !lightPass) Label->Draw(UseOffset ? offx : 0, UseOffset ? offy : 0, 1);
}

void TSprite::DrawRounded() {
    int fr = AnimCounter > 0 ? frame : ImageFrame;
    TGameImage* img = AlternativeImage ? AlternativeImage.get() : image.get();
    float px = UseOffset ? RoundHalfUp(x + offx) : RoundHalfUp(x);
    float py = UseOffset ? RoundHalfUp(y + offy) : RoundHalfUp(y);
    if (!lightPass && Shadow && img) {
        // The shadow lands on whole pixels too.
        float sx = x, sy = y;
        // DrawShadow reads x and y, so they are rounded for that call and put back at once.
        x = RoundHalfUp(x);
        y = RoundHalfUp(y);
        DrawShadow(img, fr, false);
        x = sx;
        y = sy;
    }
    DrawImageAt(img, fr, px, py);
    if (Label && !lightPass) Label->Draw(UseOffset ? offx : 0, UseOffset ? offy : 0, 1);
}

void TSprite::DrawShadow(TGameImage* img, int fr, bool scrolled) {
    if (!Shadow || !img) return;
    platform::Graphics* g = Gfx();
    if (!g) return;
    int r, gr, b;
    // The colour is saved so it can be restored after the black shadow when no Color is set. Alpha
    // is left at Alpha, not at its earlier value.
    g->GetColor(r, gr, b);
    g->SetColor(0, 0, 0);
    g->SetAlpha(ShadowAlpha * Alpha);
    float px = x + ShadowX, py = y + ShadowY;
    if (UseOffset) {
        px += offx;
        py += offy;
    }
    if (scrolled && Game) {
        px -= Game->ScrollX;
        py -= Game->ScrollY;
    }
    img->Draw(px, py, fr);
    if (Color)
        Color->ApplyNoAlpha();
    else
        g->SetColor(r, gr, b);
    g->SetAlpha(Alpha);
}

void TSprite::DrawWithOffset() {
    if (!visible) return;
    platform::Graphics* g = Gfx();
    if (!g) return;
    g->SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    g->SetRotation(Rotation);
    if (UseAlpha) g->SetAlpha(Alpha);
    if (Color) Color->ApplyNoAlpha();
    int fr = AnimCounter > 0 ? frame : ImageFrame;
    TGameImage* img = AlternativeImage ? AlternativeImage.get() : image.get();
    DrawShadow(img, fr, true);
    // World coordinates become screen ones by subtracting the game's scroll. This path draws
    // neither the label nor the glow.
    float px = x - Game->ScrollX, py = y - Game->ScrollY;
    if (UseOffset) {
        px += offx;
        py += offy;
    }
    DrawImageAt(img, fr, px, py);
    g->SetScale(1, 1);
    g->SetRotation(0);
    if (UseAlpha) g->SetAlpha(1);
    if (Color) g->SetColor(255, 255, 255);
}

int TSprite::GetAnimFrame() const {
    return FrameFromCounter(AnimCounter, AnimLength, FramesTotal, AnimCounterDir);
}

void TSprite::GetSize() {
    if (!image) return;
    w = image->w;
    h = image->h;
    w2 = image->w2;
    h2 = image->h2;
}

void TSprite::Kill() {
    if (AttachedSprite) {
        if (KillAttachedSprite == 1) AttachedSprite->Kill();
        AttachedSprite.reset();
    }
    if (BoundingBox) {
        BoundingBox->Kill();
        BoundingBox.reset();
    }
}

int TSprite::ManageAnim() {
    // With fewer than two frames there is nothing to animate and the counter stands still.
    if (FramesTotal < 2) return 0;
    // With AnimCounterDir 1, forward play counts up; with 0 it counts down. AnimReverse flips
    // either.
    bool down = AnimCounterDir == 1 ? AnimReverse != 0 : AnimReverse == 0;
    int acted;
    if (down) {
        AnimCounter -= Delta;
        acted = AnimBoundsCheckLower();
    } else {
        AnimCounter += Delta;
        acted = AnimBoundsCheckUpper();
    }
    frame = GetAnimFrame();
    return acted;
}

void TSprite::ManageGlow() {
    if (GlowMode == GLOW_FADING) {
        if (Glow > 0) {
            Glow -= GlowSpeed * Delta;
            if (Glow < 0) Glow = 0;
        }
    } else if (GlowMode == GLOW_PULSING && GlowCounter) {
        GlowCounter->Manage();
        // Example: min 0.2 and max 1 give a range of 0.8, so a ratio of -0.5 gives 0.2 + 0.4 =
        // 0.6.
        Glow = GlowMin + GlowRange * std::fabs(GlowCounter->ratio);
    }
}

void TSprite::ManageRotation() {
    // A looping rotation is kept within [0, 360). A timed one turns only while its counter lasts,
    // without wrapping.
    if (RotationLoop) {
        Rotation += RotationSpeed * Delta;
        if (Rotation >= 360) Rotation -= 360;
        if (Rotation < 0) Rotation += 360;
    } else if (RotationCounter > 0) {
        RotationCounter -= Delta;
        Rotation += RotationSpeed * Delta;
    }
}

void TSprite::ManageScale() {
    if (ScaleCounter <= 0) return;
    ScaleCounter -= Delta;
    ScaleX += ScaleXSpeed * Delta;
    ScaleY += ScaleYSpeed * Delta;
}

void TSprite::Move() {
    float mx = dx * Delta, my = dy * Delta;
    x += mx;
    y += my;
    if (Label) {
        Label->X += mx;
        Label->Y += my;
    }
    // Gravity changes the velocity after this tick's move, so it shows from the next tick.
    if (xgravity != 0) dx += xgravity * Delta;
    if (ygravity != 0) dy += ygravity * Delta;
}

void TSprite::MoveAttachedSprite() {
    if (!AttachedSprite) return;
    AttachedSprite->x += dx * Delta;
    AttachedSprite->y += dy * Delta;
}

void TSprite::MoveDown() {
    y += yspeed * Delta;
    BoundsCheck();
}

void TSprite::MoveForward() {
    // 0 degrees points up the screen. Example: rotation 90 and speed 2 give dx 2 and dy about 0.
    dx = SinDeg(Rotation) * speed;
    dy = -CosDeg(Rotation) * speed;
    Move();
}

void TSprite::MoveLeft() {
    x -= xspeed * Delta;
    BoundsCheck();
}

void TSprite::MoveOriginalCoords() {
    // Moves the ox/oy pair rather than x and y, with the same gravity steps as Move.
    ox += dx * Delta;
    oy += dy * Delta;
    if (xgravity != 0) dx += xgravity * Delta;
    if (ygravity != 0) dy += ygravity * Delta;
}

void TSprite::MoveRight() {
    x += xspeed * Delta;
    BoundsCheck();
}

void TSprite::MoveUp() {
    y -= yspeed * Delta;
    BoundsCheck();
}

bool TSprite::OutOfBounds() const {
    float sw = static_cast<float>(VirtualWidth), sh = static_cast<float>(VirtualHeight);
    if (MidHandled()) return x < -w2 || x > sw + w2 || y < -h2 || y > sh + h2;
    return x < -w || x > sw || y < -h || y > sh;
}

void TSprite::RandomiseAnimPos() {
    // The 0.01 lower bound keeps the counter above 0 so the animated frame is drawn.
    AnimCounter = EffectsRandom.RndFloat(0.01f, static_cast<float>(AnimLength));
}

void TSprite::SetGlow(GlowModes mode, float glow, float glowSpeed, float min, float max) {
    GlowMode = mode;
    Glow = glow;
    GlowSpeed = glowSpeed;
    GlowMin = min;
    GlowMax = max;
    // The range is stored so the pulse can use it without recomputing max - min.
    GlowRange = max - min;
    if (mode == GLOW_PULSING) {
        if (!GlowCounter) GlowCounter = std::make_shared<TSineCounter>();
        GlowCounter->Init(0, 360, glowSpeed, 0);
    }
}

void TSprite::SetImage(std::shared_ptr<TGameImage> img) {
    image = std::move(img);
    // Refreshes w, h and the halves from the new image; a null image leaves the old sizes.
    GetSize();
}

void TSprite::SetName(const std::string& n) {
    name = SpriteNameKey(n);
}

void TSprite::SetScaleXY(float sx, float sy) {
    ScaleX = sx;
    // A y scale of 0 means use the same scale as x.
    ScaleY = sy == 0 ? sx : sy;
}

void TSprite::SetShadow(int on, float sx, float sy, float alpha) {
    Shadow = on;
    ShadowX = sx;
    ShadowY = sy;
    ShadowAlpha = alpha;
}

void TSprite::SetupAnim(int frames, int ms, int dir, int reverse, int randomStart, int pingPong,
                        int loop) {
    frame = 0;
    FramesTotal = frames;
    AnimLength = static_cast<int>(Game->CalcAnimLength(static_cast<float>(ms)));
    AnimCounterDir = dir;
    AnimReverse = reverse;
    PingPong = pingPong;
    // The animation length divided evenly between frames. Example: 1000 over 8 frames gives 125,
    // the step ping-pong uses at each turn.
    FrameLength = frames != 0 ? static_cast<float>(AnimLength) / static_cast<float>(frames) : 0;
    Loop = loop;
    if (randomStart) {
        RandomiseAnimPos();
    } else if (dir) {
        // Forward play starts at whichever end it counts away from. A start at 0 shows ImageFrame
        // until the first tick moves the counter.
        AnimCounter = reverse ? static_cast<float>(AnimLength) : 0;
    } else {
        AnimCounter = reverse ? 0.01f : static_cast<float>(AnimLength);
    }
}

void TSprite::SetupRotation(float rotationSpeed, int ms, int loop, int randomStart) {
    RotationSpeed = rotationSpeed;
    // A looping rotation ignores ms; a timed one runs for ms turned into ticks by the game.
    if (loop) {
        RotationLoop = 1;
        if (randomStart) Rotation = EffectsRandom.RndFloat(0, 360);
    } else {
        RotationLength = static_cast<int>(Game->CalcAnimLength(static_cast<float>(ms)));
        RotationCounter = static_cast<float>(RotationLength);
    }
}

void TSprite::SetupScale(float sxSpeed, float sySpeed, int ms) {
    ScaleXSpeed = sxSpeed;
    ScaleYSpeed = sySpeed;
    ScaleLength = static_cast<int>(Game->CalcAnimLength(static_cast<float>(ms)));
    // Scaling runs until this counter, counted down by ManageScale, reaches 0.
    ScaleCounter = static_cast<float>(ScaleLength);
}
