/*
 * Builds the game's particle flourishes: each public Effect function adds particles to the
 * caller's list, sets their motion, scale, fade or phases, and may attach GeneratorBank emitters
 * and play a sound through PlayToolkitSound. The helpers in the anonymous namespace do the shared
 * work: Spawn fetches the picture and sets its fade, Grow gives a constant scale speed, PopIn runs
 * a grow phase then a hold-and-fade phase, and Ring and Burst build the common ring and radial
 * spray. Random spreads come from EffectsRandom, and millisecond spans become ticks through
 * Game->CalcAnimLength wherever a per-tick speed is derived from them.
 */
#include "toolkit/GameEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "framework/TImageBank.h"
#include "framework/TRandom.h"
#include "toolkit/TGeneratorBank.h"
#include "toolkit/ToolkitSound.h"

namespace {

std::shared_ptr<TGameImage> Image(const std::string& name) {
    return ImageBank.Find(name);
}

// A particle of a named picture that lives lifeMs and fades over its last fadeMs.
std::shared_ptr<TParticle> Spawn(TParticleList& list, const std::string& name, float x, float y,
                                 float lifeMs, float fadeMs, int light = 0) {
    auto p = list.AddNew(x, y, Image(name));
    p->DoLightBlend = light;
    p->NoOutOfBounds = 1;
    // The fade holds for lifeMs minus fadeMs, never less than zero, then runs fadeMs; Ring's 600
    // and 450 give 150 ms opaque and 450 ms fading.
    p->SetFade(0, std::max(0.0f, lifeMs - fadeMs), fadeMs);
    return p;
}

// Grows from scale `from` at speed per tick.
void Grow(TParticle& p, float from, float speed) {
    // Scale changes by a fixed amount each tick with no end value; a negative speed shrinks, as
    // the cupid crosshair does.
    p.ScaleX = p.ScaleY = from;
    p.ScaleXSpeed = p.ScaleYSpeed = speed;
    p.DoScale = 1;
}

// Grows from scale `from` to 1 over growMs, holds holdMs, fades over fadeMs, then dies.
void PopIn(TParticle& p, float from, float growMs, float holdMs, float fadeMs) {
    // Existing phases are dropped first so the grow and hold phases below are the only ones run.
    p.KillPhases();
    auto grow = p.AddPhase(growMs);
    grow->DoScale = 1;
    grow->Scale = from;
    // Spreading the remaining growth over the phase's tick count makes the scale reach 1 as
    // growing ends; from 0.3 over, say, 18 ticks the speed is 0.7 / 18, about 0.039 a tick.
    grow->ScaleSpeed = (1 - from) / Game->CalcAnimLength(growMs);
    grow->Alpha = 1;
    // This phase spans hold plus fade, and its fade sustain of holdMs puts the fading at its tail.
    auto hold = p.AddPhase(holdMs + fadeMs);
    hold->DoScale = 1;
    hold->Scale = 1;
    hold->FadeSustainMS = holdMs;
    hold->FadeMS = fadeMs;
    p.StartPhases();
}

std::shared_ptr<TParticle> Ring(TParticleList& list, const std::string& name, float x, float y,
                                float delayMs) {
    // A light-blended ring growing from 0.3 at 0.012 a tick for 600 ms, opaque for the first 150;
    // a positive delayMs holds it back.
    auto p = Spawn(list, name, x, y, 600, 450, 1);
    Grow(*p, 0.3f, 0.012f);
    if (delayMs > 0) p->SetDelay(delayMs);
    return p;
}

// Returns the last particle of the burst (none for count 0).
std::shared_ptr<TParticle> Burst(TParticleList& list, const std::string& name, float x, float y,
                                 int count, float speed, float lifeMs, float scale = 1.0f) {
    std::shared_ptr<TParticle> last;
    for (int i = 0; i < count; ++i) {
        // Angles are spread evenly and jittered by up to 10 degrees; count 4 gives bases 0, 90,
        // 180 and 270, and 0 degrees means dx 0, dy -s. Division by count happens only inside the
        // loop, so count 0 spawns nothing and returns null.
        float angle = 360.0f * i / count + EffectsRandom.RndFloat(-10, 10);
        float rad = angle * std::numbers::pi_v<float> / 180.0f;
        float s = speed * EffectsRandom.RndFloat(0.7f, 1.3f);
        auto p = Spawn(list, name, x, y, lifeMs, lifeMs * 0.6f, 1);
        p->dx = std::sin(rad) * s;
        p->dy = -std::cos(rad) * s;
        p->ScaleX = p->ScaleY = scale;
        last = p;
    }
    return last;
}

}  // namespace

std::shared_ptr<TParticle> EffectBurningCard(TParticleList& list, float x, float y, float rotation,
                                             float scale, int lengthMs, TParticle::Callback onBurnt,
                                             std::shared_ptr<void> card) {
    // The particle keeps the card alive through DataObject and hands onBurnt to UserKill; the
    // 40-frame strip plays once over lengthMs and the particle dies with its last frame.
    auto p = list.AddNew(x, y, Image("burningcard"));
    p->NoOutOfBounds = 1;
    p->Rotation = rotation;
    p->ScaleX = p->ScaleY = scale;
    p->SetupAnim(40, lengthMs, 1, 0, 0, 0, 0);
    p->KillAfterAnim = 1;
    p->UserKill = std::move(onBurnt);
    p->DataObject = std::move(card);
    return p;
}

std::shared_ptr<TParticle> EffectFallingCard(TParticleList& list, std::shared_ptr<TGameImage> image,
                                             float x, float y, float tilt) {
    auto p = list.AddNew(x, y, std::move(image), EffectsRandom.RndFloat(-0.6f, 0.6f),
                         EffectsRandom.RndFloat(-1.5f, -0.5f), 0.04f, 500);
    // Opaque for the first 300 ms: the counter starts past the fade's length.
    p->FadeCounter = Game->CalcAnimLength(800);
    p->Rotation = tilt;
    // The spin follows the tilt's sign, so a tilt of 0 turns the positive way.
    p->DoRotate = tilt < 0 ? -1 : 1;
    p->RotationSpeed = EffectsRandom.RndFloat(0.2f, 0.6f);
    return p;
}

std::shared_ptr<TParticle> EffectGoldCoin(TParticleList& list, std::shared_ptr<TGameImage> coin,
                                          float x, float y, float targetX, float targetY, int index,
                                          const TParticle::Callback& onPhaseEnd) {
    auto p = list.AddNew(x, y, std::move(coin));
    p->NoOutOfBounds = 1;
    if (p->image && p->image->Frames() >= 2) p->SetupAnim(p->image->Frames(), 400, 1, 0, 1, 0, 1);
    // Index staggers the coins: index 3 stays invisible for 300 ms before flying.
    auto wait = p->AddPhase(100.0f * index);
    wait->Alpha = 0;
    wait->UserFunction = onPhaseEnd;
    auto fly = p->AddPhase(300);
    fly->Alpha = 1;
    // The per-tick step is the whole distance over the phase's length, so the coin covers it
    // exactly: 300 pixels over a Length of 18 gives about 16.7 a tick.
    fly->dx = (targetX - x) / fly->Length;
    fly->dy = (targetY - y) / fly->Length;
    fly->UserFunction = onPhaseEnd;
    auto rest = p->AddPhase(250);
    // The rest phase places the coin exactly on the target, removing any drift left by the stepped
    // flight, and fades it there.
    rest->SetCoords = 1;
    rest->SetX = targetX;
    rest->SetY = targetY;
    rest->FadeMS = 250;
    rest->Alpha = 1;
    rest->UserFunction = onPhaseEnd;
    // Ends by its phases, not by its fade.
    p->KillOnFade = 0;
    p->StartPhases();
    return p;
}

void EffectEndOfCombo(TParticleList& list, float x, float y) {
    auto flash = Spawn(list, "MagicHighlight", x, y, 500, 400, 1);
    Grow(*flash, 0.5f, 0.01f);
    GeneratorBank.Attach(*flash, "sparklegold", 12, 20);
    Burst(list, "pearl", x, y, 12, 3.0f, 600);
}

void EffectFiveTimesMultiplier(TParticleList& list, float x, float y) {
    PlayToolkitSound("fivexmultiplier");
    PlayToolkitSound("shortpearl");
    // Long pearls fly far; a ring of small ones stays close and dies early.
    auto far = Burst(list, "pearl", x, y, 10, 3.5f, 700);
    Burst(list, "pearl", x, y, 14, 1.6f, 350, 0.55f);
    // One of the far pearls trails gold dust.
    if (far) GeneratorBank.Attach(*far, "GoldDust", 16, 30);
}

void EffectCupid(TParticleList& list, float targetX, float targetY, int flightMs) {
    // The crosshair closes on the card while the arrow is on its way and fades once it hits.
    float lockMs = static_cast<float>(std::max(flightMs, 200));
    auto cross = Spawn(list, "crosshair", targetX, targetY, lockMs + 300, 300, 0);
    // Alive lockMs plus 300 and fading over the last 300, the crosshair is opaque for lockMs;
    // shrinking by 1 over lockMs worth of ticks brings it from 2.0 to 1 just then, and it keeps
    // shrinking as it fades.
    Grow(*cross, 2.0f, -1.0f / Game->CalcAnimLength(lockMs));
    cross->DoRotate = 1;
    cross->RotationSpeed = 2;
    GeneratorBank.Attach(*cross, "ClauSparkle", 8, lockMs / 8);
    // On the hit the arrow goes through the card and on up, scattering red sparks.
    auto arrow = Spawn(list, "ArrowUp", targetX, targetY - 20, 350, 250, 0);
    arrow->dy = -2.5f;
    // The arrow waits the real flightMs, not lockMs, so with a short flight it appears before the
    // crosshair finishes closing.
    arrow->SetDelay(static_cast<float>(flightMs));
    GeneratorBank.Attach(*arrow, "RedBall", 10, 10);
}

void EffectLightning(TParticleList& list, float x, float y) {
    // The bolt sits 140 pixels above the point, plays its 4 frames once over 300 ms and is removed
    // after them.
    auto bolt = list.AddNew(x, y - 140, Image("Lightning"));
    bolt->NoOutOfBounds = 1;
    bolt->DoLightBlend = 1;
    bolt->SetupAnim(4, 300, 1, 0, 0, 0, 0);
    bolt->KillAfterAnim = 1;
}

void EffectKeyPickedUp(TParticleList& list, float x, float y) {
    auto key = Spawn(list, "blank key card", x, y, 700, 500);
    key->dy = -1.2f;
    Grow(*key, 1.0f, 0.004f);
    GeneratorBank.Attach(*key, "ClauSparkle", 6, 80);
}

void EffectLockUnlocked(TParticleList& list, float x, float y, float tilt) {
    auto ring = Ring(list, "ParticleRingWhite", x, y, 0);
    GeneratorBank.Attach(*ring, "WhiteDust", 10, 30);
    EffectFallingCard(list, Image("lock card"), x, y, tilt);
}

void EffectLockCountersReduced(TParticleList& list, float x, float y) {
    auto glow = Spawn(list, "MagicHighlight", x, y, 400, 300, 1);
    Grow(*glow, 0.6f, 0.006f);
    GeneratorBank.Attach(*glow, "MagicHighlight", 2, 150);
    auto crown = Spawn(list, "crown", x, y - 40, 800, 400);
    crown->dy = -0.6f;
    GeneratorBank.Attach(*crown, "sparklegold", 6, 80);
}

void EffectRegalCard(TParticleList& list, float x, float y) {
    auto face = Spawn(list, "regal card0", x, y, 500, 500, 1);
    Grow(*face, 1.0f, 0.006f);
}

void EffectBow(TParticleList& list, float x, float y) {
    auto bow = Spawn(list, "bow", x, y, 800, 500);
    bow->dy = -0.8f;
    bow->DoRotate = EffectsRandom.RndFloat(0, 1) < 0.5f ? -1 : 1;
    bow->RotationSpeed = 0.4f;
    GeneratorBank.Attach(*bow, "Sparkle", 8, 60);
    PlayToolkitSound("magicreleased");
}

void EffectStoryItemRevealed(TParticleList& list, std::shared_ptr<TGameImage> largeItem, float x,
                             float y) {
    auto item = list.AddNew(x, y, std::move(largeItem));
    item->NoOutOfBounds = 1;
    PopIn(*item, 0.3f, 300, 1000, 500);
}

void EffectPowerupCharged(TParticleList& list, float x, float y) {
    auto ring = Ring(list, "ParticleRingPink", x, y, 0);
    GeneratorBank.Attach(*ring, "particlering", 2, 120);
}

void EffectGoalComplete(TParticleList& list, float x, float y) {
    auto ring = Ring(list, "ParticleRingPink", x, y, 0);
    GeneratorBank.Attach(*ring, "ClauSparkle", 8, 40);
    Ring(list, "ParticleRingPink", x, y, 200);
}

void EffectHandEndStars(TParticleList& list, int stars, float x, float y) {
    // Each table is indexed by the clamped star count; medals[0] is never read because the loop
    // runs only when stars is at least 1.
    static const char* const medals[] = {nullptr, "BronzeStarMedium", "SilverStarMedium",
                                         "GoldStarMedium"};
    static const char* const words[] = {"NoStars", "Good", "Great", "Perfect"};
    static const char* const fanfares[] = {"LevelEnd_0Stars", "LevelEnd_1Star", "LevelEnd_2Stars",
                                           "LevelEnd_3Stars"};
    if (stars < 0) stars = 0;
    if (stars > 3) stars = 3;
    for (int i = 0; i < stars; ++i) {
        // Every star uses the picture for the total, so two stars show two silver medals; they are
        // centred on x, 80 pixels apart (-80, 0, +80 for three, -40 and +40 for two), popping in
        // 200 ms apart.
        auto star = Spawn(list, medals[stars], x + (i - (stars - 1) / 2.0f) * 80, y - 90, 0, 0);
        PopIn(*star, 0.2f, 250, 1200, 400);
        star->SetDelay(200.0f * i);
    }
    // Three stars add the big gold star at 600 ms, after the third medal's 400 ms delay.
    if (stars == 3) {
        auto big = Spawn(list, "GoldStarBig", x, y - 90, 0, 0, 1);
        PopIn(*big, 0.5f, 300, 800, 500);
        big->SetDelay(600);
    }
    auto word = Spawn(list, words[stars], x, y, 0, 0);
    PopIn(*word, 0.4f, 250, 1200, 400);
    // The word waits 200 ms per star, after the last medal starts; with no stars it shows at once.
    word->SetDelay(200.0f * stars);
    PlayToolkitSound(fanfares[stars]);
}

void EffectHandStart() {
    PlayToolkitSound("LevelStart");
}

void EffectStake(TParticleList& list, float x, float y) {
    auto ring = Ring(list, "ParticleRingPink", x, y, 0);
    GeneratorBank.Attach(*ring, "Coin", 6, 30);
    PlayToolkitSound("stake");
}
