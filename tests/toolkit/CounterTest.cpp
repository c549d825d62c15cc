/*
 * Tests `TCounter` and `TSineCounter` by calling `Manage` once per tick and checking `Counter`,
 * `ratio`, `Active` and the expiry signal. The fixture clears the global sound player after each
 * test.
 */
#include <string>
#include <vector>

#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/TCounter.h"
#include "toolkit/TSineCounter.h"
#include "toolkit/ToolkitSound.h"

class CounterTest : public ToolkitTest {
protected:
    // Clears the global sound player set by toolkit code so it does not outlive this test.
    void TearDown() override {
        ToolkitSoundPlayer = nullptr;
        ToolkitTest::TearDown();
    }
};

// After 5 of the 10 ticks the ratio is 0.5. The tenth `Manage` returns 1 exactly once, resets
// `Counter` to 0 and deactivates the counter, so later calls return 0.
TEST_F(CounterTest, CounterExpiresOnceAfterItsLength) {
    TCounter c;
    c.Create(52, 1);  // 10.4 ticks, truncated to 10
    EXPECT_EQ(c.CounterLength, 10);
    EXPECT_EQ(c.Active, 1);
    int expired = 0;
    for (int i = 0; i < 5; ++i) expired += c.Manage();
    EXPECT_FLOAT_EQ(c.GetRatio(), 0.5f);
    for (int i = 0; i < 4; ++i) expired += c.Manage();
    EXPECT_EQ(expired, 0);
    EXPECT_EQ(c.Manage(), 1);
    EXPECT_EQ(c.Active, 0);
    EXPECT_FLOAT_EQ(c.Counter, 0);
    EXPECT_EQ(c.Manage(), 0);
}

TEST_F(CounterTest, CounterCreatedInactiveDoesNothingUntilActivated) {
    TCounter c;
    c.Create(50, 0);
    EXPECT_EQ(c.Manage(), 0);
    c.Activate();
    c.Stop(0);
    EXPECT_FLOAT_EQ(c.Counter, 10);
    EXPECT_EQ(c.Active, 0);
}

TEST_F(CounterTest, SineCounterWrapsOrStopsOnItsEnd) {
    // `ratio` follows the sine of `Counter` in degrees: 40 degrees gives about 0.6428.
    auto wrap = TSineCounter::Create(0, 360, 100, 0);
    for (int i = 0; i < 4; ++i) wrap->Manage();
    EXPECT_FLOAT_EQ(wrap->Counter, 40);
    EXPECT_NEAR(wrap->ratio, 0.642788f, 1e-5);

    // A counter that stops is clamped at its end, 90, giving a ratio of 1, and then does nothing
    // more.
    auto once = TSineCounter::Create(0, 90, 40, 1);
    for (int i = 0; i < 3; ++i) once->Manage();
    EXPECT_FLOAT_EQ(once->Counter, 90);
    EXPECT_FLOAT_EQ(once->ratio, 1);
    EXPECT_EQ(once->Active, 0);
    EXPECT_EQ(once->Manage(), 0);

    auto backwards = TSineCounter::Create(0, 360, -50, 1);
    backwards->Manage();
    EXPECT_FLOAT_EQ(backwards->Counter, 0);
    EXPECT_EQ(backwards->Active, 0);

    auto set = TSineCounter::Create(0, 360, 1, 0);
    // 270 degrees gives a ratio of -1, and `Reset` puts `Counter` back to its start of 0.
    set->SetCounter(270);
    EXPECT_FLOAT_EQ(set->ratio, -1);
    set->Reset();
    EXPECT_FLOAT_EQ(set->Counter, 0);
}
