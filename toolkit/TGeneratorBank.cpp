/*
 * Named particle kinds, each an image name plus a shape function that sets a new particle's
 * motion, scale, spin, blend and fade. Load checks requested names against the kind table and the
 * image bank and records the AssetKey of each in loaded. Make builds only loaded kinds: it adds a
 * particle to a list and shapes it. Attach gives a host particle a TParticleGenerator whose
 * callback calls Make at the generator's position. ScaledCount scales quantities by
 * Game->Particles.
 */
#include "toolkit/TGeneratorBank.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/AssetBanks.h"
#include "framework/Messages.h"
#include "framework/TGame.h"
#include "framework/TImageBank.h"
#include "framework/TRandom.h"
#include "toolkit/TParticleGenerator.h"

TGeneratorBank GeneratorBank;

namespace {

using Shape = void (*)(TParticle&);

struct Kind {
    const char* name;
    const char* image;
    Shape shape;
};

// Every shape draws its randomness from EffectsRandom through this.
float Rnd(float lo, float hi) {
    return EffectsRandom.RndFloat(lo, hi);
}

// Lives lifeMs, the last fadeMs of it fading.
void Life(TParticle& p, float lifeMs, float fadeMs) {
    // The second argument is life minus fade, floored at 0: 700 and 300 give 400, while 200 and
    // 300 give 0.
    p.SetFade(0, std::max(0.0f, lifeMs - fadeMs), fadeMs);
}

void Outward(TParticle& p, float minSpeed, float maxSpeed) {
    // An angle of 0 gives dx 0 and dy -s; an angle of pi/2 gives dx s and dy 0.
    float a = Rnd(0, 2 * std::numbers::pi_v<float>);
    float s = Rnd(minSpeed, maxSpeed);
    p.dx = std::sin(a) * s;
    p.dy = -std::cos(a) * s;
}

void Spin(TParticle& p, float maxSpeed) {
    // Either direction is equally likely, and the speed lies between a third of the maximum and
    // the maximum; e.g. 3 gives 1 to 3.
    p.DoRotate = Rnd(0, 1) < 0.5f ? -1 : 1;
    p.RotationSpeed = Rnd(maxSpeed / 3, maxSpeed);
}

void Shrink(TParticle& p, float from, float perTick) {
    p.ScaleX = p.ScaleY = from;
    // A negative perTick shrinks the particle each tick and a positive one grows it.
    p.ScaleXSpeed = p.ScaleYSpeed = perTick;
    p.DoScale = 1;
}

// A twinkle that hangs where it is made.
void ClauSparkle(TParticle& p) {
    p.x += Rnd(-14, 14);
    p.y += Rnd(-14, 14);
    p.dx = Rnd(-0.2f, 0.2f);
    p.dy = Rnd(-0.3f, 0.1f);
    p.DoLightBlend = 1;
    Shrink(p, Rnd(0.5f, 0.9f), -0.004f);
    Spin(p, 3);
    Life(p, Rnd(400, 700), 300);
}

// Drifts down like snow.
void Sparkle(TParticle& p) {
    p.dx = Rnd(-0.25f, 0.25f);
    p.dy = Rnd(0.2f, 0.6f);
    p.DoLightBlend = 1;
    p.ScaleX = p.ScaleY = Rnd(0.5f, 1.0f);
    Spin(p, 1.5f);
    Life(p, Rnd(900, 1500), 600);
}

// Sprays out and burns down.
void SparkleGold(TParticle& p) {
    Outward(p, 1.0f, 2.5f);
    p.DoLightBlend = 1;
    Shrink(p, 1.0f, -0.006f);
    Life(p, Rnd(500, 800), 400);
}

// Tossed up a little, then falls.
void GoldDust(TParticle& p) {
    p.dx = Rnd(-0.6f, 0.6f);
    p.dy = Rnd(-1.0f, 0.0f);
    p.ygravity = 0.03f;
    p.DoLightBlend = 1;
    Life(p, Rnd(700, 1000), 500);
}

// A soft flash that swells.
void MagicHighlight(TParticle& p) {
    p.DoLightBlend = 1;
    Shrink(p, 0.3f, 0.01f);
    Life(p, 400, 300);
}

// Rises slowly and thins away.
void WhiteDust(TParticle& p) {
    p.x += Rnd(-20, 20);
    p.dx = Rnd(-0.3f, 0.3f);
    p.dy = Rnd(-0.8f, -0.3f);
    Life(p, Rnd(800, 1200), 600);
}

// Bursts out and drops.
void RedBall(TParticle& p) {
    Outward(p, 1.5f, 3.0f);
    p.ygravity = 0.02f;
    p.DoLightBlend = 1;
    Shrink(p, Rnd(0.6f, 1.0f), -0.003f);
    Life(p, Rnd(600, 900), 400);
}

// Spreads from the centre.
void ParticleRing(TParticle& p) {
    p.DoLightBlend = 1;
    Shrink(p, 0.3f, 0.012f);
    Life(p, 600, 450);
}

// Tossed up turning, falls away.
void Coin(TParticle& p) {
    p.dx = Rnd(-1.0f, 1.0f);
    p.dy = Rnd(-2.5f, -1.5f);
    p.ygravity = 0.06f;
    // Only images with at least two frames are animated; others stay still.
    if (p.image && p.image->Frames() >= 2) p.SetupAnim(p.image->Frames(), 400, 1, 0, 1, 0, 1);
    Life(p, 900, 300);
}

// Names are compared through AssetKey, but image names are passed to the image bank exactly as
// written here.
const Kind kKinds[] = {
    {"ClauSparkle", "clausparkle", ClauSparkle},
    {"Sparkle", "sparkle", Sparkle},
    {"sparklegold", "sparklegold", SparkleGold},
    {"GoldDust", "GoldDust", GoldDust},
    {"MagicHighlight", "MagicHighlight", MagicHighlight},
    {"WhiteDust", "WhiteDust", WhiteDust},
    {"RedBall", "RedBall", RedBall},
    {"particlering", "ParticleRing", ParticleRing},
    {"Coin", "coin", Coin},
};

const Kind* FindKind(const std::string& key) {
    // Linear search; the first matching entry wins.
    for (const auto& k : kKinds)
        if (AssetKey(k.name) == key) return &k;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& TGeneratorBank::Names() {
    // The list is built once, on first call, in table order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& k : kKinds) all.emplace_back(k.name);
        return all;
    }();
    return names;
}

void TGeneratorBank::Load(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        std::string key = AssetKey(name);
        const Kind* kind = FindKind(key);
        if (!kind) {
            // After the message the loop goes on with the next name.
            ShowMessage("Particle generator '" + key + "' is not a kind of particle", 1, 1);
            continue;
        }
        if (!ImageBank.Contains(kind->image)) {
            ShowMessage("Particle generator '" + key + "' has no picture '" +
                            std::string(kind->image) + "' in the ImageBank",
                        1, 1);
            continue;
        }
        // A name given twice is stored only once.
        if (!Contains(key)) loaded.push_back(key);
    }
}

bool TGeneratorBank::Contains(const std::string& name) const {
    // The argument is normalised, so any spelling that AssetKey maps to the same key matches.
    return std::find(loaded.begin(), loaded.end(), AssetKey(name)) != loaded.end();
}

std::shared_ptr<TParticle> TGeneratorBank::Make(const std::string& name, TParticleList& list,
                                                float x, float y) const {
    std::string key = AssetKey(name);
    // A real kind that was never loaded counts as missing.
    const Kind* kind = Contains(key) ? FindKind(key) : nullptr;
    if (!kind) {
        // Like a missing picture: fatal unless the caller runs without the game's assets.
        if (FatalMissingAssets)
            ShowMessage("Particle generator '" + key + "' was not found in the particle list", 1,
                        1);
        return nullptr;
    }
    auto p = list.AddNew(x, y, ImageBank.Find(kind->image));
    p->NoOutOfBounds = 1;
    kind->shape(*p);
    return p;
}

int TGeneratorBank::Attach(TParticle& host, const std::string& name, int qty,
                           float intervalMs) const {
    // A quantity that scales to 0 or less, or a host with no list, attaches nothing and returns 0.
    int n = ScaledCount(qty);
    TParticleList* list = host.Particles;
    if (n <= 0 || !list) return 0;
    // The host owns the emitter and its list owns the host, so the list outlives both.
    auto make = [this, name, list](TParticleGenerator& g) { Make(name, *list, g.x, g.y); };
    auto g = TParticleGenerator::Create(host.x, host.y, n, intervalMs, make);
    // The generator starts with the host's velocity.
    g->dx = host.dx;
    g->dy = host.dy;
    // This replaces any generator the host already held.
    host.ParticleGenerator = std::move(g);
    return n;
}

int TGeneratorBank::ScaledCount(int qty) {
    // Without a Game the quantity is kept as it is; negative values become 0.
    if (!Game || qty <= 0) return std::max(qty, 0);
    // Rounds half up: qty 5 at 50 gives 2.5+0.5, floored to 3; at 100 it stays 5; at 0 it gives 0.
    return static_cast<int>(std::floor(static_cast<float>(qty) * Game->Particles / 100.0f + 0.5f));
}
