/*
 * Tests the game's particle effects on a TParticleList. Every picture they use is registered as a
 * 20 by 20 white image and every generator kind is loaded, so effects run without the data folder.
 * Each effect function adds particles, and often generators and sounds, to the list. The tests
 * then call list.Manage once per tick and watch counts, positions, alpha and callbacks until the
 * list empties. Sounds are captured in played through ToolkitSoundPlayer. CountOf and TicksToEmpty
 * are the two probes: how many live particles show a given picture, and how many ticks pass until
 * nothing is left.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/AssetBanks.h"
#include "framework/TFatalExit.h"
#include "framework/TImageBank.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/GameEffects.h"
#include "toolkit/TGeneratorBank.h"
#include "toolkit/ToolkitSound.h"

class EffectTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Loading a generator kind whose picture is missing is fatal, so every picture the effects
        // and kinds look up is registered before GeneratorBank.Load runs.
        for (const char* n : {"burningcard",
                              "lock card",
                              "MagicHighlight",
                              "pearl",
                              "crosshair",
                              "ArrowUp",
                              "Lightning",
                              "blank key card",
                              "ParticleRingWhite",
                              "crown",
                              "regal card0",
                              "bow",
                              "ParticleRingPink",
                              "NoStars",
                              "BronzeStarMedium",
                              "Good",
                              "SilverStarMedium",
                              "Great",
                              "GoldStarMedium",
                              "GoldStarBig",
                              "Perfect",
                              "clausparkle",
                              "sparkle",
                              "sparklegold",
                              "GoldDust",
                              "WhiteDust",
                              "RedBall",
                              "ParticleRing",
                              "coin"})
            ImageBank.Add(n, SolidImage(20, 20, 255, 255, 255, 1));
        GeneratorBank.Load(TGeneratorBank::Names());
        ToolkitSoundPlayer = [this](const std::string& n, float) { played.push_back(n); };
    }
    // Clears both banks and the sound hook, so the next test starts from the same empty state and
    // its SetUp can add the same names again.
    void TearDown() override {
        ToolkitSoundPlayer = nullptr;
        GeneratorBank.Clear();
        ImageBank.Clear();
        ToolkitTest::TearDown();
    }
    // Particles of the named picture now in the list.
    int CountOf(const std::string& picture) {
        // Matches on image pointers, so this relies on Find giving back the same shared image for
        // a name each time.
        auto image = ImageBank.Find(picture);
        int n = 0;
        list.ForEach([&](TParticle& p) { n += p.image == image ? 1 : 0; });
        return n;
    }
    // Ticks until the list is empty; -1 when it never empties.
    int TicksToEmpty(int limit = 2000) {
        // Manage runs before the check, so a list that empties on the first tick gives 1, never 0.
        for (int t = 1; t <= limit; ++t) {
            list.Manage();
            if (list.Empty()) return t;
        }
        return -1;
    }
    TParticleList list;
    std::vector<std::string> played;
};

TEST_F(EffectTest, EveryEffectMakesParticlesThatEndByThemselves) {
    std::vector<std::pair<std::string, std::function<void()>>> effects = {
        {"burning card", [&] { EffectBurningCard(list, 500, 400, 10); }},
        {"falling card", [&] { EffectFallingCard(list, SolidImage(80, 120), 500, 400, -5); }},
        {"gold coin", [&] { EffectGoldCoin(list, SolidImage(20, 20), 500, 400, 100, 50, 2); }},
        {"end of combo", [&] { EffectEndOfCombo(list, 500, 400); }},
        {"five times", [&] { EffectFiveTimesMultiplier(list, 500, 400); }},
        {"cupid", [&] { EffectCupid(list, 500, 400); }},
        {"lightning", [&] { EffectLightning(list, 500, 400); }},
        {"key", [&] { EffectKeyPickedUp(list, 500, 400); }},
        {"lock", [&] { EffectLockUnlocked(list, 500, 400, 3); }},
        {"lock counters", [&] { EffectLockCountersReduced(list, 500, 400); }},
        {"regal", [&] { EffectRegalCard(list, 500, 400); }},
        {"bow", [&] { EffectBow(list, 500, 400); }},
        {"story item", [&] { EffectStoryItemRevealed(list, SolidImage(190, 190), 500, 400); }},
        {"powerup", [&] { EffectPowerupCharged(list, 500, 400); }},
        {"goal", [&] { EffectGoalComplete(list, 500, 400); }},
        {"no stars", [&] { EffectHandEndStars(list, 0, 500, 400); }},
        {"three stars", [&] { EffectHandEndStars(list, 3, 500, 400); }},
        {"stake", [&] { EffectStake(list, 500, 400); }},
    };
    // Each effect must add something at once, last more than 10 ticks and leave nothing within
    // 2000; Kill clears any leftovers before the next effect.
    for (auto& [name, make] : effects) {
        SCOPED_TRACE(name);
        make();
        EXPECT_FALSE(list.Empty());
        int ticks = TicksToEmpty();
        EXPECT_GT(ticks, 10);
        EXPECT_NE(ticks, -1);
        list.Kill();
    }
}

TEST_F(EffectTest, EffectsPlayTheirSoundsByName) {
    using Names = std::vector<std::string>;
    struct Case {
        std::string name;
        std::function<void()> make;
        Names sounds;
    };
    // Seven stars plays the three-star sound, so counts above three are treated as three; the goal
    // effect plays no sound at all.
    std::vector<Case> cases = {
        {"five times",
         [&] { EffectFiveTimesMultiplier(list, 500, 400); },
         {"fivexmultiplier", "shortpearl"}},
        {"bow", [&] { EffectBow(list, 500, 400); }, {"magicreleased"}},
        {"no stars", [&] { EffectHandEndStars(list, 0, 500, 400); }, {"LevelEnd_0Stars"}},
        {"one star", [&] { EffectHandEndStars(list, 1, 500, 400); }, {"LevelEnd_1Star"}},
        {"two stars", [&] { EffectHandEndStars(list, 2, 500, 400); }, {"LevelEnd_2Stars"}},
        {"three stars", [&] { EffectHandEndStars(list, 3, 500, 400); }, {"LevelEnd_3Stars"}},
        {"more than three", [&] { EffectHandEndStars(list, 7, 500, 400); }, {"LevelEnd_3Stars"}},
        {"hand start", [&] { EffectHandStart(); }, {"LevelStart"}},
        {"stake", [&] { EffectStake(list, 500, 400); }, {"stake"}},
        {"goal", [&] { EffectGoalComplete(list, 500, 400); }, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        played.clear();
        c.make();
        EXPECT_EQ(played, c.sounds);
        list.Kill();
    }
}

TEST_F(EffectTest, HandEndShowsOneMedalPerStarAndTheWord) {
    for (int stars = 0; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        // Zero stars gives a single particle, the word; three stars gives 3 + 1 + 1 = 5.
        EffectHandEndStars(list, stars, 500, 400);
        // Medals, the big star on a perfect hand, and the word.
        EXPECT_EQ(list.Count(), stars + (stars == 3 ? 1 : 0) + 1);
        list.Kill();
    }
}

TEST_F(EffectTest, GoldCoinWaitsFliesToTheCounterAndRests) {
    std::vector<float> endsAt;
    int tick = 0;
    // The callback records the tick on which each stage of the coin ends: the unseen wait, the
    // flight to (100, 50) and the rest there.
    auto coin = EffectGoldCoin(list, SolidImage(20, 20), 500, 400, 100, 50, 2,
                               [&](TParticle&) { endsAt.push_back(static_cast<float>(tick)); });
    // The coin is invisible through its 40-tick wait and fully shown once the wait ends.
    EXPECT_FLOAT_EQ(coin->Alpha, 0);
    for (tick = 1; tick <= 40; ++tick) list.Manage();
    EXPECT_FLOAT_EQ(coin->Alpha, 1);
    for (; tick <= 100; ++tick) list.Manage();  // a 300 ms flight
    EXPECT_EQ(endsAt, (std::vector<float>{40, 100}));
    EXPECT_NEAR(coin->x, 100, 1e-3);
    EXPECT_NEAR(coin->y, 50, 1e-3);
    // The rest lasts 50 more ticks and its end makes the third callback; tick is no longer
    // advanced here, so only the count of calls is checked.
    int left = TicksToEmpty();
    EXPECT_EQ(left, 50);
    EXPECT_EQ(endsAt.size(), 3u);
}

TEST_F(EffectTest, BurningCardCallsBackOnceAsItBurnsOut) {
    int burnt = 0;
    auto card = std::make_shared<int>(7);
    // The card object rides on the particle as DataObject. The callback runs once, when the burn
    // ends on tick 100. The particle then drops its reference, leaving card as the only owner.
    EffectBurningCard(
        list, 500, 400, 0, 0.789f, 500,
        [&](TParticle& p) {
            burnt++;
            EXPECT_EQ(*std::static_pointer_cast<int>(p.DataObject), 7);
        },
        card);
    EXPECT_EQ(TicksToEmpty(), 100);
    EXPECT_EQ(burnt, 1);
    EXPECT_EQ(card.use_count(), 1);  // the particle let go of it
}

TEST_F(EffectTest, FallingCardStaysOpaqueThenFades) {
    // The card stays fully opaque for its first 60 ticks and has faded below 0.6 by tick 110.
    auto p = EffectFallingCard(list, SolidImage(80, 120), 500, 100, 4);
    EXPECT_FLOAT_EQ(p->ygravity, 0.04f);
    EXPECT_EQ(p->DoRotate, 1);
    for (int i = 0; i < 60; ++i) list.Manage();
    EXPECT_GE(p->FadeAlpha(), 1);
    for (int i = 0; i < 50; ++i) list.Manage();
    EXPECT_LT(p->FadeAlpha(), 0.6f);
}

TEST_F(EffectTest, TheParticlesSettingScalesWhatTheEmittersMake) {
    struct Case {
        int setting;
        int sparks;  // of the twelve the end of a combo sprays
    };
    // Sparks scale with the setting and the results match rounding to nearest: 12 × 0.8 = 9.6
    // gives 10, 12 × 0.5 gives 6, 12 × 0.1 = 1.2 gives 1 and 0 gives none.
    for (Case c : {Case{100, 12}, Case{80, 10}, Case{50, 6}, Case{10, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.setting);
        Game->Particles = c.setting;
        EffectEndOfCombo(list, 500, 400);
        // At one spark each 20 ms (4 ticks), the twelfth comes out on tick 44, so the highest
        // count seen over ticks 0 to 50 is the full number made.
        int most = 0;
        for (int t = 0; t <= 50; ++t) {
            most = std::max(most, CountOf("sparklegold"));
            list.Manage();
        }
        // One every 20 ms: all are out within 50 ticks and none has died yet.
        EXPECT_EQ(most, c.sparks);
        EXPECT_EQ(CountOf("pearl") > 0, true) << "the effect itself is never thinned";
        list.Kill();
    }
}

TEST_F(EffectTest, EmittersRideWithTheirParticleAndStopWhenItDies) {
    Game->Particles = 100;
    auto host = list.AddNew(100, 100, ImageBank.Find("pearl"), 2, 0);
    // NoOutOfBounds keeps the host alive wherever its motion takes it during the test.
    host->NoOutOfBounds = 1;
    // Attach returns the quantity it will make: five dust particles, the first at once and then
    // one every 50 ms.
    EXPECT_EQ(GeneratorBank.Attach(*host, "WhiteDust", 5, 50), 5);
    EXPECT_EQ(CountOf("WhiteDust"), 1) << "the first at once";
    for (int t = 0; t < 10; ++t) list.Manage();  // 50 ms
    EXPECT_EQ(CountOf("WhiteDust"), 2);
    // The emitter moved along with its host, so the second dust starts near it.
    float newestX = 0;
    list.ForEach([&](TParticle& p) {
        if (p.image == ImageBank.Find("WhiteDust")) newestX = p.x;
    });
    EXPECT_NEAR(newestX, host->x, 20 + 1);
    host->Kill();
    // Forty ticks would span four more intervals, but none come because the emitter dies with its
    // host.
    for (int t = 0; t < 40; ++t) list.Manage();
    EXPECT_EQ(CountOf("WhiteDust"), 2) << "no more once the host is gone";
}

TEST_F(EffectTest, AKindNotInTheParticleListIsFatal) {
    // A name must match a known kind exactly: a near miss such as an added space is as fatal as an
    // unknown name, both when making and when loading.
    for (const char* name : {"Glitter", "sparkle gold"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(GeneratorBank.Make(name, list, 0, 0), TFatalExit);
        EXPECT_THROW(GeneratorBank.Load({name}), TFatalExit);
    }
    // After Clear, even a known kind must be loaded again before Make, and loading it fails once
    // its picture is gone.
    GeneratorBank.Clear();
    EXPECT_THROW(GeneratorBank.Make("Sparkle", list, 0, 0), TFatalExit) << "known, not loaded";
    ImageBank.Clear();
    EXPECT_THROW(GeneratorBank.Load({"Sparkle"}), TFatalExit) << "its picture is missing";
}
