/*
 * Gives sound tests a Game whose audio is ready to use. SetUp runs the framework setup first,
 * clears the asset banks and opens the named sound device, aborting the test if the device reports
 * any other name. It then points the sound and music paths into the test's temporary folder and
 * gives music, speech and escape fresh channels, so nothing carries over between tests. WriteWav
 * builds a PCM WAV file byte by byte into that folder for the code under test to load, and
 * ErrorLog reads back what the run logged.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/AssetBanks.h"
#include "framework/FrameworkModule.h"
#include "platform/AudioDevice.h"
#include "platform/Sample.h"
#include "tests/framework/FrameworkFixture.h"

// A sample that plays until stopped.
inline std::shared_ptr<platform::Sample> Drone() {
    // 22050 samples at 22050 Hz in one channel make one second at a constant level of 1000.
    return platform::Sample::FromPcm(std::vector<int16_t>(22050, 1000), 1, 22050, true);
}

// A Game with the null sound device open, empty asset banks, and sound files written on
// demand into the test's folder.
class AudioTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetAssetBanks();
        // ASSERT ends SetUp at once if the device opens under another name, so no test runs
        // without sound.
        ASSERT_EQ(platform::AudioDevice::Open("OpenAL Generic Software"),
                  "OpenAL Generic Software");
        Game->SoundDriver = "OpenAL Generic Software";
        Game->SetSoundPath(dir.Path().string() + "/sound");
        Game->SetMusicPath(dir.Path().string() + "/music");
        // Each test gets new channel objects, so a sound left playing by an earlier test cannot
        // show up here.
        Game->MusicChannel = std::make_shared<platform::Channel>();
        Game->SpeechChannel = std::make_shared<platform::Channel>();
        Game->EscapeChannel = std::make_shared<platform::Channel>();
    }
    void TearDown() override { FrameworkTest::TearDown(); }

    // A mono 16-bit WAV tone of the given length at path (relative to the test folder).
    std::string WriteWav(const std::string& relative, double seconds) {
        const int rate = 22050;
        // The sample count is truncated: 0.5 seconds gives 11025 samples, and any length under
        // 1/22050 s gives an empty data chunk.
        std::vector<int16_t> pcm(static_cast<size_t>(seconds * rate));
        for (size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = static_cast<int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
        // Writes v as `bytes` little-endian bytes, the byte order WAV headers use. For example,
        // le(16, 2) gives the bytes 0x10, 0x00.
        auto le = [](uint32_t v, int bytes) {
            std::string s;
            for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
            return s;
        };
        // Two bytes per 16-bit sample, copied straight from the vector's memory.
        std::string data(reinterpret_cast<const char*>(pcm.data()), pcm.size() * 2);
        // The 16-byte fmt chunk holds: format 1 (PCM), 1 channel, the sample rate, the byte rate
        // (rate × 2 = 44100), block align 2 and 16 bits per sample.
        std::string fmt =
            le(1, 2) + le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2);
        std::string body = "WAVE" + std::string("fmt ") + le(16, 4) + fmt + "data" +
                           le(static_cast<uint32_t>(data.size()), 4) + data;
        // The RIFF size counts every byte after the size field, which is "WAVE" plus both chunks,
        // so for 0.5 s it is 4 + 24 + 8 + 22050 = 22086.
        std::string file = "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body;
        testsupport::WriteFile(dir.Path() / relative, file);
        return dir.File(relative);
    }

    // The framework writes ErrorLog.txt into the test folder, so a test can check that a bad sound
    // file was reported.
    std::string ErrorLog() { return testsupport::ReadFile(dir.Path() / "ErrorLog.txt"); }
};
