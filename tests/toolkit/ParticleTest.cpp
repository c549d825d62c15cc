/*
 * Tests TParticleList and its particles tick by tick: each Manage moves, ages, fades and animates
 * every live particle once, then removes the ones that died and runs their callbacks. Times are
 * given in milliseconds and become ticks of 5 ms, so 50 ms is 10 ticks. The later tests cover
 * TParticleGenerator and TParticleGeneratorList, which call a user function a set number of times
 * at a fixed interval and then finish, either on their own or carried by a particle.
 */
#include <string>
#include <vector>

#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/TParticleGeneratorList.h"
#include "toolkit/TParticleList.h"

class ParticleTest : public ToolkitTest {
protected:
    std::shared_ptr<TParticle> Add(float x = 500, float y = 400) {
        return list.AddNew(x, y, SolidImage(10, 10, 255, 255, 255, 1));
    }
    TParticleList list;
};

// Particles 1, 2 and 3 die this tick, and 3's kill callback kills 5 before its turn comes. The
// survivors 0 and 4 keep their order and each moved once, while 5 never moved.
TEST_F(ParticleTest, ParticlesDyingDuringTheWalkLeaveAndTheRestMoveOnce) {
    std::vector<std::shared_ptr<TParticle>> all;
    for (int i = 0; i < 6; ++i) {
        auto p = Add(100.0f + i, 100);
        p->dx = 1;
        all.push_back(p);
    }
    all[1]->LifeCounter = 1;  // dies this tick
    all[2]->LifeCounter = 1;
    // Dying, the fourth takes the last one with it.
    all[3]->LifeCounter = 1;
    all[3]->UserKill = [&](TParticle&) { all[5]->Kill(); };
    list.Manage();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items[0], all[0]);
    EXPECT_EQ(list.Items[1], all[4]);
    EXPECT_FLOAT_EQ(all[0]->x, 101);
    EXPECT_FLOAT_EQ(all[4]->x, 105);
    EXPECT_FLOAT_EQ(all[5]->x, 105);  // killed before its turn: never moved
    // A dead particle no longer points back at its list and is marked inactive.
    EXPECT_EQ(all[3]->Particles, nullptr);
    EXPECT_EQ(all[3]->active, 0);
}

TEST_F(ParticleTest, AddFirstGoesUnderTheOthers) {
    auto a = Add();
    // This call asks for the particle to be added first, so b lands at the front of Items even
    // though a was added before it.
    auto b = list.AddNew(0, 0, nullptr, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1);
    EXPECT_EQ(list.Items.front(), b);
    EXPECT_EQ(list.Items.back(), a);
}

TEST_F(ParticleTest, AFadeCounterStartedPastItsLengthStaysOpaqueThenFades) {
    auto p = list.AddNew(500, 400, SolidImage(10, 10), 0, 0, 0, 500);  // 100 ticks
    // The fade counter starts at 160 ticks (800 ms), past the 100-tick length, so alpha stays at 1
    // until the counter falls to 100 after 60 ticks. By tick 110 the counter is 50 and alpha is
    // 0.5, and the particle dies on tick 160.
    p->FadeCounter = Game->CalcAnimLength(800);
    int tick = 0;
    for (; tick < 60; ++tick) {
        EXPECT_GE(p->FadeAlpha(), 1.0f) << tick;
        list.Manage();
    }
    EXPECT_FLOAT_EQ(p->FadeAlpha(), 1.0f);
    for (; tick < 110; ++tick) list.Manage();
    EXPECT_NEAR(p->FadeAlpha(), 0.5f, 1e-4);
    for (; tick < 159; ++tick) list.Manage();
    EXPECT_EQ(list.Count(), 1);
    list.Manage();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FLOAT_EQ(p->Alpha, 0);
}

TEST_F(ParticleTest, FadeInThenSustainThenOut) {
    auto p = Add();
    p->SetFade(50, 50, 50, -1, 0.8f);  // 10 ticks each
    // Alpha climbs from 0 to 0.8 over 10 ticks, holds for 10, then falls over 10, and the end of
    // the fade-out removes the particle.
    EXPECT_FLOAT_EQ(p->Alpha, 0);
    for (int i = 0; i < 5; ++i) list.Manage();
    EXPECT_NEAR(p->FadeAlpha(), 0.4f, 1e-5);  // half way to the sustain alpha
    for (int i = 0; i < 5; ++i) list.Manage();
    EXPECT_EQ(p->FadeIn, 0);
    EXPECT_NEAR(p->FadeAlpha(), 0.8f, 1e-5);
    for (int i = 0; i < 10; ++i) list.Manage();
    EXPECT_NEAR(p->FadeAlpha(), 0.8f, 1e-5);
    EXPECT_TRUE(p->IsFadingOut());
    for (int i = 0; i < 5; ++i) list.Manage();
    EXPECT_NEAR(p->FadeAlpha(), 0.4f, 1e-5);
    for (int i = 0; i < 5; ++i) list.Manage();
    EXPECT_TRUE(list.Empty());
}

TEST_F(ParticleTest, ADelayedParticleNeitherMovesNorShowsUntilItsTime) {
    auto p = Add(100, 100);
    p->dx = 2;
    int finished = 0;
    p->DelayFinished = [&](TParticle&) { finished++; };
    p->SetDelay(25);  // 5 ticks
    for (int i = 0; i < 4; ++i) {
        list.Manage();
        EXPECT_EQ(p->Hidden, 1);
        EXPECT_FLOAT_EQ(p->x, 100);
    }
    // On the fifth tick the delay ends: the particle shows, DelayFinished runs once and it moves
    // in that same tick, to x 102.
    list.Manage();
    EXPECT_EQ(p->Hidden, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(p->x, 102);
}

TEST_F(ParticleTest, HiddenParticlesDrawNothing) {
    OpenGraphics();
    auto p = list.AddNew(100, 100, SolidImage(10, 10));
    p->SetDelay(25);
    list.Draw();
    // Black means nothing was drawn, because the delayed particle is still hidden.
    EXPECT_EQ(PixelAt(105, 105).r, 0);
    for (int i = 0; i < 5; ++i) list.Manage();
    list.Draw();
    EXPECT_EQ(PixelAt(105, 105).r, 255);
    // Drawing leaves the blend mode at Alpha.
    EXPECT_EQ(Game->Gfx->GetBlend(), platform::BlendMode::Alpha);
}

TEST_F(ParticleTest, KillOnScaleZeroDiesOnTheTickItReachesZero) {
    // A scale of 1 falling 0.25 a tick reaches 0 on the fourth Manage, which removes the particle.
    auto p = list.AddNew(500, 400, SolidImage(10, 10), 0, 0, 0, 0, 0, 0, 0, 1.0f, -0.25f);
    for (int i = 0; i < 3; ++i) list.Manage();
    EXPECT_EQ(list.Count(), 1);
    list.Manage();
    EXPECT_EQ(list.Count(), 0);

    auto kept = list.AddNew(500, 400, SolidImage(10, 10), 0, 0, 0, 0, 0, 0, 0, 1.0f, -0.25f);
    // With KillOnScaleZero cleared, the particle stays even after its scale passes zero.
    kept->KillOnScaleZero = 0;
    for (int i = 0; i < 6; ++i) list.Manage();
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ParticleTest, LeavingTheScreenKillsUnlessExempt) {
    // Starting at x 1020 and moving 30, both particles leave the screen in one tick; only
    // NoOutOfBounds keeps exempt alive.
    auto gone = Add(1020, 100);
    gone->dx = 30;
    auto exempt = Add(1020, 100);
    exempt->dx = 30;
    exempt->NoOutOfBounds = 1;
    list.Manage();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items[0], exempt);
}

TEST_F(ParticleTest, ReachingTheDestinationCallsBackAndKills) {
    auto p = Add(100, 100);
    p->dx = 10;
    p->dy = -10;
    p->DestX = 130;
    p->DestY = 75;
    int reached = 0;
    p->DestinationReached = [&](TParticle& me) {
        reached++;
        // StopAtDestination snaps the particle onto (130, 75), which is why y ends at 75 and not
        // at 70.
        me.StopAtDestination();
    };
    p->KillOnDestinationReached = 1;
    // Neither axis reaches its target in the first two ticks: after two, x is 120 and y is 80.
    list.Manage();
    list.Manage();
    EXPECT_EQ(reached, 0);
    list.Manage();  // x 130, y 70: both reached
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(list.Empty());
    EXPECT_FLOAT_EQ(p->x, 130);
    EXPECT_FLOAT_EQ(p->y, 75);
}

TEST_F(ParticleTest, PhasesRunInTurnCallingBackAtEachEnd) {
    auto p = Add(100, 100);
    std::vector<std::string> ends;
    auto wait = p->AddPhase(50);  // 10 ticks, unseen
    wait->Alpha = 0;
    wait->UserFunction = [&](TParticle&) { ends.push_back("wait"); };
    auto fly = p->AddPhase(100);  // 20 ticks
    fly->dx = 5;
    fly->Alpha = 1;
    fly->UserFunction = [&](TParticle&) { ends.push_back("fly"); };
    auto rest = p->AddPhase(25);
    rest->FadeMS = 25;
    rest->UserFunction = [&](TParticle&) { ends.push_back("rest"); };
    // Starting the phases applies the first one at once, so its alpha of 0 holds before any tick
    // runs.
    p->StartPhases();
    EXPECT_FLOAT_EQ(p->Alpha, 0);
    for (int i = 0; i < 10; ++i) list.Manage();
    EXPECT_EQ(ends, (std::vector<std::string>{"wait"}));
    EXPECT_FLOAT_EQ(p->Alpha, 1);
    for (int i = 0; i < 20; ++i) list.Manage();
    EXPECT_FLOAT_EQ(p->x, 100 + 20 * 5);  // from the tick the flight began
    EXPECT_FLOAT_EQ(p->dx, 0);
    // The rest phase lasts 5 ticks (25 ms); its end callback and KillOn behaviour leave the list
    // empty within that.
    for (int i = 0; i < 5 && !list.Empty(); ++i) list.Manage();
    EXPECT_EQ(ends, (std::vector<std::string>{"wait", "fly", "rest"}));
    EXPECT_TRUE(list.Empty());
}

TEST_F(ParticleTest, APhaseWithoutAlphaLeavesItAlone) {
    auto p = Add();
    p->Alpha = 0.3f;
    auto phase = p->AddPhase(100);
    phase->ScaleX = 2;
    phase->DoScale2 = 1;
    p->StartPhases();
    // Fields a phase leaves unset are untouched: Alpha stays 0.3, and ScaleY stays 0 although
    // ScaleX becomes 2.
    EXPECT_FLOAT_EQ(p->Alpha, 0.3f);
    EXPECT_FLOAT_EQ(p->ScaleX, 2);
    EXPECT_FLOAT_EQ(p->ScaleY, 0);
}

TEST_F(ParticleTest, KillAfterAnimEndsWithTheFrames) {
    auto p = Add();
    // Four frames over 50 ms (10 ticks) give frame 3 after 9 ticks; the tenth tick ends the
    // animation and, with KillAfterAnim, the particle.
    p->SetupAnim(4, 50, 0, 0, 0, 0, 0);  // 10 ticks
    p->KillAfterAnim = 1;
    for (int i = 0; i < 9; ++i) list.Manage();
    EXPECT_EQ(p->frame, 3);
    list.Manage();
    EXPECT_TRUE(list.Empty());
}

TEST_F(ParticleTest, ColourFadesByItsDeltas) {
    auto p = Add();
    p->SetColorFade(TColor(100, 200, 0), 10, -20, 2.5f);
    // After three ticks: 100 + 3 × 10 = 130, 200 − 3 × 20 = 140 and 0 + 3 × 2.5 = 7.5, which is
    // stored as 7.
    for (int i = 0; i < 3; ++i) list.Manage();
    EXPECT_EQ(p->Color->R, 130);
    EXPECT_EQ(p->Color->G, 140);
    EXPECT_EQ(p->Color->B, 7);
}

TEST_F(ParticleTest, RotationWrapsBothWays) {
    auto cw = list.AddNew(500, 400, SolidImage(4, 4), 0, 0, 0, 0, 0, 1, 200);
    auto ccw = list.AddNew(500, 400, SolidImage(4, 4), 0, 0, 0, 0, 0, -1, 100);
    // The expected angles fit two steps of 200 one way, where 400 wraps to 40, and two of 100 the
    // other way, where −200 wraps to 160.
    list.Manage();
    list.Manage();
    EXPECT_FLOAT_EQ(cw->Rotation, 40);
    EXPECT_FLOAT_EQ(ccw->Rotation, 160);
}

TEST_F(ParticleTest, FadeAllStartsEveryFadeOut) {
    Add();
    Add();
    // A 50 ms fade-out on every particle empties the list in 10 ticks.
    list.FadeAll(50);
    for (int i = 0; i < 10; ++i) list.Manage();
    EXPECT_TRUE(list.Empty());
}

TEST_F(ParticleTest, AGeneratorOfOneMakesOneAndIsNotKept) {
    TParticleGeneratorList generators;
    int made = 0;
    // With a quantity of 1, the one call happens inside Add and the generator is never stored.
    generators.Add(0, 0, 1, 100, [&](TParticleGenerator&) { made++; });
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(generators.Empty());
}

TEST_F(ParticleTest, AGeneratorMakesItsQuantityAtItsInterval) {
    TParticleGeneratorList generators;
    std::vector<int> madeAt;
    int tick = 0;
    // Three calls at 25 ms (5 ticks) apart: the first inside Add at tick 0, then at ticks 5 and
    // 10, after which the list drops the finished generator.
    generators.Add(10, 20, 3, 25, [&](TParticleGenerator& g) {
        madeAt.push_back(tick);
        EXPECT_FLOAT_EQ(g.x, 10);
    });
    for (tick = 1; tick <= 20; ++tick) generators.Manage();
    EXPECT_EQ(madeAt, (std::vector<int>{0, 5, 10}));
    EXPECT_TRUE(generators.Empty());
}

TEST_F(ParticleTest, AGeneratorWithHalfATickIntervalMakesTwoATick) {
    int made = 0;
    // An interval of 2.5 ms is half a 5 ms tick, so each Manage makes two; once finished the
    // generator goes inactive and Manage returns -1.
    auto g = TParticleGenerator::Create(
        0, 0, 9, 2.5f, [&](TParticleGenerator&) { made++; }, 0, 0, 0);
    g->Manage();
    EXPECT_EQ(made, 2);
    g->Manage();
    EXPECT_EQ(made, 4);
    for (int i = 0; i < 5; ++i) g->Manage();
    EXPECT_EQ(made, 8);
    EXPECT_EQ(g->Active, 0);
    EXPECT_EQ(g->Manage(), -1);
}

TEST_F(ParticleTest, ACarriedGeneratorRunsWithItsParticle) {
    auto p = Add();
    int made = 0;
    p->ParticleGenerator = TParticleGenerator::Create(
        0, 0, 3, 5, [&](TParticleGenerator&) { made++; }, 0, 0, 0);
    // A generator held in ParticleGenerator is managed by the list along with its particle, and
    // killing the particle releases it.
    for (int i = 0; i < 5; ++i) list.Manage();
    EXPECT_EQ(made, 2);
    p->Kill();
    EXPECT_EQ(p->ParticleGenerator, nullptr);
}
