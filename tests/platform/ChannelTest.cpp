/*
 * Tests that a Channel plays, stops, pauses, cues and replaces Samples on an audio device, and
 * that its volume, pan and rate are clamped and kept. SetUp opens a device for each test and
 * TearDown closes it. Several tests open a different device part way through, to check that the
 * channel drops what it was playing and can play again. Timing checks poll Playing() through
 * WaitUntilStopped. The streamed-music tests write an Ogg file, load it streamed and keep calling
 * Update through FeedUntilStopped, so the channel's queue gets refilled.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/AudioDevice.h"
#include "platform/Channel.h"
#include "tests/TestSupport.h"
#include "tests/platform/AudioTestSupport.h"

namespace {

using platform::AudioDevice;
using platform::Channel;
using platform::Sample;
using namespace std::chrono_literals;

// The null device mixes in real time, so a sample ends after its length, give or take
// a mixing period and a loaded machine.
bool WaitUntilStopped(const Channel& channel, std::chrono::milliseconds limit = 3000ms) {
    // The deadline is taken once from the steady clock, so changes to the wall clock cannot
    // stretch or cut the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (channel.Playing()) {
        // Returns false rather than waiting forever, so a sample that never ends fails the
        // caller's ASSERT instead of hanging the run.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::shared_ptr<Sample> Beep(double seconds, bool looped, int channels = 1) {
    // The same channel count and 44100 rate go to both Tone and FromPcm, so the sample lasts the
    // given number of seconds.
    return Sample::FromPcm(audiotest::Tone(440, seconds, channels, 44100), channels, 44100, looped);
}

class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Open returns the name of the device it opened; a fatal failure here means the test body
        // does not run.
        ASSERT_EQ(AudioDevice::Open("OpenAL Generic Software"), "OpenAL Generic Software");
    }
    void TearDown() override { AudioDevice::Close(); }
};

TEST_F(ChannelTest, PlaysUntilTheSampleEnds) {
    Channel channel;
    EXPECT_FALSE(channel.Playing());
    auto beep = Beep(0.05, false);
    // The start time is taken before Play, so the bound below covers the whole sample.
    const auto start = std::chrono::steady_clock::now();
    channel.Play(beep);
    EXPECT_TRUE(channel.Playing());
    EXPECT_FALSE(channel.Paused());
    EXPECT_EQ(channel.Current(), beep);
    ASSERT_TRUE(WaitUntilStopped(channel));
    // A 50 ms sample checked against 40 ms leaves 10 ms of slack for the mixer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 40ms);
}

TEST_F(ChannelTest, StopEndsPlaybackAndLetsGoOfTheSample) {
    // Both kinds of sample must stop at once; SCOPED_TRACE shows which one failed.
    for (bool looped : {false, true}) {
        SCOPED_TRACE(looped);
        Channel channel;
        channel.Play(Beep(1.0, looped));
        ASSERT_TRUE(channel.Playing());
        channel.Stop();
        EXPECT_FALSE(channel.Playing());
        // After Stop the channel holds no reference to the sample.
        EXPECT_EQ(channel.Current(), nullptr);
        // Resume does not bring a stopped sample back.
        channel.Resume();
        EXPECT_FALSE(channel.Playing());
    }
}

TEST_F(ChannelTest, LoopedSampleKeepsPlayingPastItsLength) {
    Channel channel;
    channel.Play(Beep(0.03, true));
    // 200 ms is more than six times the 30 ms length, so a sample that did not loop would have
    // ended.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(channel.Playing());
    channel.Stop();
    EXPECT_FALSE(channel.Playing());
}

TEST_F(ChannelTest, PausedSampleHoldsItsPlaceUntilResumed) {
    Channel channel;
    channel.Play(Beep(0.08, false));
    channel.Pause();
    EXPECT_TRUE(channel.Paused());
    // 250 ms is over three times the 80 ms length, so the sample only survives if it is held in
    // place.
    std::this_thread::sleep_for(250ms);
    // Still busy: a paused voice is not a free one.
    EXPECT_TRUE(channel.Playing());
    channel.Resume();
    EXPECT_FALSE(channel.Paused());
    EXPECT_TRUE(channel.Playing());
    EXPECT_TRUE(WaitUntilStopped(channel));
}

TEST_F(ChannelTest, CuedSampleWaitsForResume) {
    Channel channel;
    channel.Cue(Beep(0.05, false));
    EXPECT_TRUE(channel.Paused());
    // 150 ms is three times the 50 ms sample, so this checks that a cued sample does not play on
    // its own.
    std::this_thread::sleep_for(150ms);
    EXPECT_TRUE(channel.Playing());
    channel.Resume();
    // Taken after Resume, so the 30 ms bound measures only what plays from then on.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitUntilStopped(channel));
    // The whole sample was still to come.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
}

TEST_F(ChannelTest, PlayReplacesWhatTheChannelPlays) {
    Channel channel;
    auto longOne = Beep(2.0, false);
    // The replacing sample is stereo, so replacement also works across channel counts.
    auto shortOne = Beep(0.05, false, 2);
    channel.Play(longOne);
    channel.Play(shortOne);
    EXPECT_EQ(channel.Current(), shortOne);
    // The limit is shorter than the 2 s sample, so passing shows the long sample no longer plays.
    EXPECT_TRUE(WaitUntilStopped(channel, 1500ms));
}

TEST_F(ChannelTest, SettingsAreClampedAndKept) {
    struct Case {
        // `given` goes to all three setters; the other fields are the values expected back. For
        // example, -2 gives volume 0, pan -1 and rate 0.
        float given, volume, pan, rate;
    };
    // Volume is clamped to 0..1 and pan to -1..1, and rate is floored at 0, but a rate of 3 is
    // kept as it is.
    const Case cases[] = {
        {0.5f, 0.5f, 0.5f, 0.5f},
        {-2.0f, 0.0f, -1.0f, 0.0f},
        {3.0f, 1.0f, 1.0f, 3.0f},
    };
    Channel channel;
    channel.Play(Beep(1.0, true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        channel.SetVolume(c.given);
        channel.SetPan(c.given);
        channel.SetRate(c.given);
        EXPECT_FLOAT_EQ(channel.Volume(), c.volume);
        EXPECT_FLOAT_EQ(channel.Pan(), c.pan);
        EXPECT_FLOAT_EQ(channel.Rate(), c.rate);
    }
    // Changing settings does not interrupt the looped sample.
    EXPECT_TRUE(channel.Playing());
}

TEST_F(ChannelTest, FasterRateEndsSooner) {
    Channel channel;
    // Rate is set before Play, and the channel applies it to the sample it plays next.
    channel.SetRate(4.0f);
    channel.Play(Beep(0.8, false));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitUntilStopped(channel));
    // At 4x, an 0.8 s sample takes about 0.2 s; 600 ms is still below its unscaled 800 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 600ms);
}

TEST_F(ChannelTest, SamplesPlayAgainAfterTheDeviceIsReopened) {
    auto beep = Beep(0.05, false);
    Channel channel;
    channel.SetVolume(0.25f);
    channel.Play(beep);
    ASSERT_TRUE(channel.Playing());
    // Opening another device while the channel plays leaves the channel silent.
    ASSERT_EQ(AudioDevice::Open("DirectSound"), "DirectSound");
    EXPECT_FALSE(channel.Playing());
    channel.Play(beep);
    EXPECT_TRUE(channel.Playing());
    // The volume set before the reopen is kept.
    EXPECT_FLOAT_EQ(channel.Volume(), 0.25f);
    EXPECT_TRUE(WaitUntilStopped(channel));
}

TEST_F(ChannelTest, PausedChannelStartsOverOnANewDevice) {
    Channel channel;
    channel.Play(Beep(0.5, false));
    channel.Pause();
    ASSERT_EQ(AudioDevice::Open("FreeAudio"), "FreeAudio");
    // After the device changes, Resume still gives a playing channel rather than a lost voice.
    channel.Resume();
    EXPECT_TRUE(channel.Playing());
}

TEST_F(ChannelTest, SilentDriverKeepsStateAndReportsNothingPlaying) {
    // Under this driver Playing() stays false, while pause state, sample and settings are still
    // tracked.
    ASSERT_EQ(AudioDevice::Open("None"), "None");
    Channel channel;
    auto beep = Beep(0.05, true);
    channel.SetVolume(0.3f);
    channel.SetPan(-0.5f);
    channel.Cue(beep);
    EXPECT_TRUE(channel.Paused());
    EXPECT_FALSE(channel.Playing());
    channel.Resume();
    EXPECT_FALSE(channel.Paused());
    EXPECT_FALSE(channel.Playing());
    EXPECT_EQ(channel.Current(), beep);
    EXPECT_FLOAT_EQ(channel.Volume(), 0.3f);
    EXPECT_FLOAT_EQ(channel.Pan(), -0.5f);
    channel.Pause();
    channel.Stop();
    EXPECT_EQ(channel.Current(), nullptr);

    // The same channel plays once a device is there.
    ASSERT_EQ(AudioDevice::Open("FreeAudio"), "FreeAudio");
    // The sample and channel kept from the silent device play once a real one is open.
    channel.Play(beep);
    EXPECT_TRUE(channel.Playing());
}

// Music as the game plays it: an Ogg Vorbis file kept encoded and decoded as it plays. At
// 96 kHz the channel's queue holds under 0.7 s, so a second of music needs refilling.
std::shared_ptr<Sample> Music(const testsupport::TempDir& dir, double seconds, bool looped) {
    const std::string path = dir.File("music.ogg");
    // A 96 kHz stereo tone encoded as Ogg, so one second exceeds what the first fill holds.
    testsupport::WriteFile(path, audiotest::Ogg(audiotest::Tone(440, seconds, 2, 96000), 2, 96000));
    std::string error;
    // Failure is reported through `error`; the EXPECT prints it, and the caller's ASSERT stops the
    // test.
    auto music = Sample::LoadStreamed(path, looped, error);
    EXPECT_TRUE(music) << error;
    return music;
}

// Calls Update as the game's frames do, until the channel stops or the time is up.
std::chrono::steady_clock::duration FeedUntilStopped(Channel& channel,
                                                     std::chrono::milliseconds limit) {
    const auto start = std::chrono::steady_clock::now();
    // The time limit also ends the loop, so a channel that never stops cannot hang the test.
    while (channel.Playing() && std::chrono::steady_clock::now() - start < limit) {
        // Update refills the streamed queue; without these calls playback would stop after the
        // first fill.
        channel.Update();
        std::this_thread::sleep_for(5ms);
    }
    return std::chrono::steady_clock::now() - start;
}

TEST_F(ChannelTest, StreamedMusicPlaysItsWholeLengthWhileFed) {
    testsupport::TempDir dir;
    auto music = Music(dir, 1.0, false);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->Streamed());
    EXPECT_TRUE(music->Pcm().empty()) << "no decoded copy is kept";
    // The length is read from the encoded file, within 20 ms.
    EXPECT_NEAR(music->Seconds(), 1.0, 0.02);
    Channel channel;
    channel.Play(music);
    ASSERT_TRUE(channel.Playing());
    const auto played = FeedUntilStopped(channel, 4000ms);
    EXPECT_FALSE(channel.Playing());
    // Past what the first fill holds: the refills were heard.
    EXPECT_GE(played, 900ms);
}

TEST_F(ChannelTest, LoopedStreamedMusicGoesRoundAndStops) {
    testsupport::TempDir dir;
    auto music = Music(dir, 0.3, true);
    ASSERT_TRUE(music);
    Channel channel;
    channel.Cue(music);
    channel.Resume();
    // 1200 ms is four times the 0.3 s length, so Playing() after it shows the music went round.
    FeedUntilStopped(channel, 1200ms);
    EXPECT_TRUE(channel.Playing());
    channel.Pause();
    EXPECT_TRUE(channel.Paused());
    channel.Resume();
    FeedUntilStopped(channel, 300ms);
    EXPECT_TRUE(channel.Playing());
    channel.Stop();
    EXPECT_FALSE(channel.Playing());
    EXPECT_EQ(channel.Current(), nullptr);
}

}  // namespace
