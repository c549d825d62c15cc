/*
 * A sprite whose Move runs a fixed pipeline each tick: a start delay, scripted phases, movement,
 * destination, off-screen and fade checks, then rotation, scale, life, colour drift and a carried
 * generator. Every timer counts down, or up for fade-in, by Delta. User callbacks and several
 * stages can kill the particle, so Move checks killed after each of them and stops. Kill runs only
 * once; it detaches the particle from its list and drops the generator, attached particle and data
 * it holds. Draw turns the fade counters into Alpha and restores alpha blending afterwards.
 */
#include "toolkit/TParticle.h"

#include <cmath>

#include "framework/Globals.h"
#include "framework/TGame.h"
#include "toolkit/TLabel.h"
#include "toolkit/TParticleGenerator.h"
#include "toolkit/TParticleList.h"

TParticle::~TParticle() = default;

std::shared_ptr<TParticle> TParticle::CreateSpecial(std::shared_ptr<TGameImage> img, float px,
                                                    float py, float vx, float vy, float gravity,
                                                    float fadeMs, int lightBlend, int rotate,
                                                    float rotationSpeed, float scale,
                                                    float scaleSpeed, float lifeMs) {
    auto p = std::make_shared<TParticle>();
    p->SetImage(std::move(img));
    p->SetPosition(px, py);
    p->dx = vx;
    p->dy = vy;
    // A lifeMs of zero or less leaves the life timer untouched, so Move's life stage does not
    // start it.
    if (lifeMs > 0) p->LifeCounter = Game->CalcAnimLength(lifeMs);
    // The fade-out counter starts full, so the particle fades from InitialAlpha over fadeMs from
    // creation; a fade of 0 leaves UseAlpha unchanged.
    p->FadeLength = p->FadeCounter = Game->CalcAnimLength(std::trunc(fadeMs));
    if (p->FadeLength > 0) p->UseAlpha = 1;
    p->DoLightBlend = lightBlend;
    p->ygravity = gravity;
    p->DoRotate = rotate;
    p->RotationSpeed = rotationSpeed;
    p->ScaleX = p->ScaleY = scale;
    // A scaleSpeed of zero leaves DoScale as it was.
    if (scaleSpeed != 0) {
        p->ScaleXSpeed = p->ScaleYSpeed = scaleSpeed;
        p->DoScale = 1;
    }
    p->active = 1;
    return p;
}

void TParticle::SetDelay(float ms) {
    DelayCounter = Game->CalcAnimLength(ms);
    // A positive delay hides the particle; Move shows it again and starts the phases once the
    // delay has run out.
    if (DelayCounter > 0) Hidden = 1;
}

std::shared_ptr<TParticlePhase> TParticle::AddPhase(float ms) {
    auto phase = std::make_shared<TParticlePhase>();
    phase->Length = Game->CalcAnimLength(ms);
    PhaseList.push_back(phase);
    return phase;
}

void TParticle::StartPhases() {
    if (PhaseList.empty()) return;
    CurrentPhaseIndex = 0;
    // Move calls this when a start delay ends; without a delay, phases begin only when StartPhases
    // is called directly.
    ApplyPhase(PhaseList.front());
}

void TParticle::KillPhases() {
    PhaseList.clear();
    CurrentPhase.reset();
    CurrentPhaseIndex = 0;
}

void TParticle::ApplyPhase(const std::shared_ptr<TParticlePhase>& phase) {
    CurrentPhase = phase;
    // Each phase is timed from its own start.
    PhaseCounter = 0;
    const TParticlePhase& ph = *phase;
    Hidden = ph.Hidden;
    dx = ph.dx;
    dy = ph.dy;
    if (ph.SetCoords == 1) SetPosition(ph.SetX, ph.SetY);
    xgravity = ph.xgravity;
    ygravity = ph.ygravity;
    // Every phase restarts the fade with a sustain alpha of 1.
    SetFade(std::trunc(ph.FadeInMS), std::trunc(ph.FadeSustainMS), std::trunc(ph.FadeMS), ph.Alpha,
            1.0f);
    DoRotate = ph.DoRotate;
    RotationSpeed = ph.RotationSpeed;
    if (ph.DoScale) {
        DoScale = 1;
        ScaleXSpeed = ScaleYSpeed = ph.ScaleSpeed;
        // A Scale of 0 keeps the current size and changes only the speed.
        if (ph.Scale != 0) ScaleX = ScaleY = ph.Scale;
    } else if (ph.DoScale2) {
        DoScale = 1;
        ScaleXSpeed = ph.ScaleXSpeed;
        ScaleYSpeed = ph.ScaleYSpeed;
        if (ph.ScaleX != 0 || ph.ScaleY != 0) {
            ScaleX = ph.ScaleX;
            ScaleY = ph.ScaleY;
        }
    }
    // This runs after SetFade, so an explicit phase Alpha overrides the 0 that a fade-in sets; -1
    // leaves it as SetFade left it.
    if (ph.Alpha != -1.0f) Alpha = ph.Alpha;
    if (ph.SetAngle) Rotation = ph.Angle;
}

void TParticle::SetColorFade(const TColor& colour, float dR, float dG, float dB) {
    Color = std::make_shared<TColor>(colour);
    ColorFade = 1;
    ColorDeltaR = dR;
    ColorDeltaG = dG;
    ColorDeltaB = dB;
    ColorCurrentR = static_cast<float>(colour.R);
    ColorCurrentG = static_cast<float>(colour.G);
    ColorCurrentB = static_cast<float>(colour.B);
}

void TParticle::SetFade(float inMs, float sustainMs, float outMs, float initialAlpha,
                        float sustainAlpha) {
    FadeInLength = Game->CalcAnimLength(inMs);
    FadeSustainCounter = Game->CalcAnimLength(sustainMs);
    FadeLength = Game->CalcAnimLength(outMs);
    // With a fade-in, alpha counts up from 0 and then the fade-out starts from full. Without one,
    // FadeCounter starts at FadeLength. Example: in 0, out 1000 ms fades straight from
    // InitialAlpha down to 0.
    if (inMs > 0) {
        FadeIn = 1;
        Alpha = 0;
        FadeCounter = 0;
        if (sustainAlpha != 1.0f) SustainAlpha = InitialAlpha = sustainAlpha;
    } else {
        FadeIn = 0;
        FadeCounter = FadeLength;
        if (initialAlpha != -1.0f) InitialAlpha = initialAlpha;
    }
    if (inMs > 0 || outMs > 0) UseAlpha = 1;
}

void TParticle::StopAtDestination() {
    dx = dy = 0;
    xgravity = ygravity = 0;
    // The offset is taken before snapping, so an attached label moves by exactly the distance the
    // particle jumped.
    float mx = DestX - x, my = DestY - y;
    x = static_cast<float>(DestX);
    y = static_cast<float>(DestY);
    if (Label) {
        Label->X += mx;
        Label->Y += my;
    }
}

void TParticle::EndWithPhaseFunction() {
    // The current phase's function runs before the kill, for example to spawn follow-up effects.
    if (CurrentPhase && CurrentPhase->UserFunction) CurrentPhase->UserFunction(*this);
    Kill();
}

int TParticle::ManagePhases() {
    if (!CurrentPhase) return 0;
    PhaseCounter += Delta;
    if (PhaseCounter < CurrentPhase->Length) return 0;
    if (CurrentPhase->UserFunction) CurrentPhase->UserFunction(*this);
    // The phase function may have killed the particle; returning 1 makes Move stop.
    if (killed) return 1;
    CurrentPhaseIndex++;
    // Running past the last phase ends the particle.
    if (CurrentPhaseIndex >= static_cast<int>(PhaseList.size())) {
        Kill();
        return 1;
    }
    ApplyPhase(PhaseList[CurrentPhaseIndex]);
    return 0;
}

bool TParticle::ReachedDestination() const {
    // The side to test comes from the sign of the velocity, and zero counts as moving toward lower
    // values. Example: dx 2 and DestX 100 give false at x 99 and true at x 101.
    bool rx = dx > 0 ? x >= DestX : x <= DestX;
    bool ry = dy > 0 ? y >= DestY : y <= DestY;
    return rx && ry;
}

void TParticle::Move() {
    if (killed) return;
    // 1. A pending delay: hidden and still.
    if (DelayCounter > 0) {
        DelayCounter -= Delta;
        if (DelayCounter > 0) {
            Hidden = 1;
            return;
        }
        DelayCounter = 0;
        Hidden = 0;
        StartPhases();
        if (DelayFinished) DelayFinished(*this);
        if (killed) return;
    }
    // 2. Scripted phases.
    if (!PhaseList.empty() && ManagePhases()) return;
    if (killed) return;
    // 3. Movement.
    if (UserMove)
        UserMove(*this);
    else if (UpdateOriginalCoords)
        MoveOriginalCoords();
    else
        TSprite::Move();
    if (killed) return;
    // 4. Destination.
    if ((DestinationReached || KillOnDestinationReached) && ReachedDestination()) {
        if (DestinationReached) DestinationReached(*this);
        if (killed) return;
        if (KillOnDestinationReached) {
            Kill();
            return;
        }
    }
    // 5. Off screen.
    if (!NoOutOfBounds && OutOfBounds()) {
        Kill();
        return;
    }
    // 6. Fade.
    if (FadeIn) {
        FadeCounter += Delta;
        // At the end of the fade-in, alpha is full and the counter is set up for a later fade-out.
        if (FadeCounter >= FadeInLength) {
            FadeCounter = FadeLength;
            FadeIn = 0;
            Alpha = 1;
        }
    } else if (FadeSustainCounter > 0) {
        FadeSustainCounter -= Delta;
        // When the sustain ends, the fade-out starts again from full.
        if (FadeSustainCounter <= 0) {
            FadeSustainCounter = 0;
            FadeCounter = FadeLength;
        }
    } else if (FadeCounter > 0) {
        FadeCounter -= Delta;
        if (FadeCounter <= 0) {
            FadeCounter = 0;
            Alpha = 0;
            if (KillOnFade) {
                EndWithPhaseFunction();
                return;
            }
        }
    }
    // 7. Rotation.
    if (DoRotate > 0) {
        Rotation += RotationSpeed * Delta;
        // One wrap per tick keeps the angle within 0 to 360.
        if (Rotation >= 360) Rotation -= 360;
    } else if (DoRotate < 0) {
        Rotation -= RotationSpeed * Delta;
        if (Rotation < 0) Rotation += 360;
    }
    // 8. Scale.
    if (DoScale == 1) {
        ScaleX += ScaleXSpeed * Delta;
        ScaleY += ScaleYSpeed * Delta;
        if (KillOnScaleZero && (ScaleX <= 0 || ScaleY <= 0)) {
            EndWithPhaseFunction();
            return;
        }
    }
    // 9. Life.
    if (LifeCounter > 0) {
        LifeCounter -= Delta;
        if (LifeCounter <= 0) {
            LifeCounter = 0;
            EndWithPhaseFunction();
            return;
        }
    }
    // 10. Colour.
    if (ColorFade) {
        // Colour builds up in floats so small steps add up: at 0.3 per tick, the integer channel
        // changes about every third or fourth tick.
        ColorCurrentR += ColorDeltaR * Delta;
        ColorCurrentG += ColorDeltaG * Delta;
        ColorCurrentB += ColorDeltaB * Delta;
        if (!Color) Color = std::make_shared<TColor>();
        Color->R = static_cast<int>(ColorCurrentR);
        Color->G = static_cast<int>(ColorCurrentG);
        Color->B = static_cast<int>(ColorCurrentB);
    }
    // 11. A carried emitter.
    if (ParticleGenerator) ParticleGenerator->Manage();
}

float TParticle::FadeAlpha() const {
    // Example: FadeLength 60, FadeCounter 30 and InitialAlpha 1 give 0.5.
    if (FadeCounter <= 0) return Alpha;
    if (FadeIn) return FadeInLength != 0 ? FadeCounter / FadeInLength * SustainAlpha : Alpha;
    return FadeLength != 0 ? FadeCounter / FadeLength * InitialAlpha : Alpha;
}

void TParticle::Draw() {
    if (!active || Hidden || killed) return;
    if (FadeCounter > 0) Alpha = FadeAlpha();
    platform::Graphics* g = Game && Game->Gfx ? Game->Gfx.get() : nullptr;
    if (g && DoLightBlend) g->SetBlend(platform::BlendMode::Light);
    // If both blend flags are set, overlay is applied last and wins.
    if (g && DoOverlayBlend) g->SetBlend(platform::BlendMode::Overlay);
    if (UserDraw)
        UserDraw(*this);
    else
        TSprite::Draw();
    if (g) g->SetBlend(platform::BlendMode::Alpha);
}

void TParticle::Kill() {
    // Callbacks in Move and EndWithPhaseFunction may already have killed the particle; a second
    // call does nothing.
    if (killed) return;
    killed = true;
    TSprite::Kill();
    if (UserKill) UserKill(*this);
    active = 0;
    if (Particles) {
        TParticleList* list = Particles;
        // The list pointer is cleared before Remove, so it is never used again.
        Particles = nullptr;
        list->Remove(this);
    }
    ParticleGenerator.reset();
    if (AttachedParticle) {
        // An attached particle is killed only when KillAttachedParticle is 1; otherwise it is just
        // released.
        if (KillAttachedParticle == 1) AttachedParticle->Kill();
        AttachedParticle.reset();
    }
    DataObject.reset();
}
