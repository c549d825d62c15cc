/*
 * Checks that Sample decodes WAV and Ogg Vorbis files back to the PCM they were made from,
 * choosing the decoder by the file's content and not its extension. Each test builds file bytes
 * with the audiotest helpers, writes them with testsupport::TempDir and WriteFile, then calls
 * Sample::Load or LoadStreamed with an error string that must name the path whenever loading
 * fails. A table of broken files and two hand-damaged Ogg streams, whose page checksums OggCrc and
 * Reseal recompute, drive the refusal paths. The last tests open and close AudioDevice by name to
 * check when a Sample holds an OpenAL buffer and when its PCM is decoded again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "platform/AudioDevice.h"
#include "platform/Sample.h"
#include "tests/TestSupport.h"
#include "tests/platform/AudioTestSupport.h"

namespace {

using audiotest::Chunk;
using audiotest::Fmt;
using audiotest::PcmBytes;
using audiotest::Riff;
using platform::AudioDevice;
using platform::Sample;

struct WavCase {
    int channels;
    int bits;
    int rate;
};

// gtest finds this overload by argument-dependent lookup and uses it in failure messages, so a
// failing case shows as, for example, "2 ch, 8 bit, 22050 Hz" rather than raw bytes.
void PrintTo(const WavCase& c, std::ostream* out) {
    *out << c.channels << " ch, " << c.bits << " bit, " << c.rate << " Hz";
}

class SampleWavRoundTrip : public ::testing::TestWithParam<WavCase> {};

TEST_P(SampleWavRoundTrip, DecodesWhatWasWritten) {
    const WavCase c = GetParam();
    const std::vector<int16_t> pcm = audiotest::Tone(440, 0.05, c.channels, c.rate);
    testsupport::TempDir dir;
    const std::string path = dir.File("tone.wav");
    testsupport::WriteFile(path, audiotest::Wav(pcm, c.channels, c.bits, c.rate));

    std::string error;
    auto sample = Sample::Load(path, true, error);
    // ASSERT rather than EXPECT, because the checks below dereference the sample and would crash
    // on a null result.
    ASSERT_TRUE(sample) << error;
    EXPECT_EQ(sample->ChannelCount(), c.channels);
    EXPECT_EQ(sample->Rate(), c.rate);
    EXPECT_TRUE(sample->Looped());
    // The tolerance is one frame: at 11025 Hz, 0.05 s is 551.25 frames, so a whole-frame count can
    // differ from 0.05 s by less than 1/rate.
    EXPECT_NEAR(sample->Seconds(), 0.05, 1.0 / c.rate);
    std::vector<int16_t> expected = pcm;
    // 8-bit files keep only the high byte.
    if (c.bits == 8)
        for (int16_t& s : expected) s = int16_t((s >> 8) * 256);
    EXPECT_EQ(sample->Pcm(), expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, SampleWavRoundTrip,
                         ::testing::Values(WavCase{1, 8, 11025}, WavCase{2, 8, 22050},
                                           WavCase{1, 16, 44100}, WavCase{2, 16, 48000}),
                         [](const auto& info) {
                             // gtest test names may hold only letters, digits and underscores, so
                             // the case {1, 8, 11025} is named "1ch8bit11025".
                             return std::to_string(info.param.channels) + "ch" +
                                    std::to_string(info.param.bits) + "bit" +
                                    std::to_string(info.param.rate);
                         });

TEST(SampleTest, SkipsUnknownAndOddSizedChunksAndTrailingBytes) {
    const std::vector<int16_t> pcm = {1000, -1000, 32767, -32768, 0};
    // An odd-sized LIST chunk comes before fmt and a 7-byte junk chunk sits between fmt and data;
    // the loader must step over both by their sizes, then ignore the text that follows the RIFF.
    const std::string file =
        Riff(Chunk("LIST", "abc") + Chunk("fmt ", Fmt(1, 16, 8000)) +
             Chunk("junk", std::string(7, 'x')) + Chunk("data", PcmBytes(pcm, 16))) +
        "ID3 tag appended by some tool";
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("chunks.wav"), file);
    std::string error;
    auto sample = Sample::Load(dir.File("chunks.wav"), false, error);
    ASSERT_TRUE(sample) << error;
    EXPECT_EQ(sample->Pcm(), pcm);
    // Load's second argument reaches Looped(), here false.
    EXPECT_FALSE(sample->Looped());
}

TEST(SampleTest, ReadsExtensibleFormatHeader) {
    // WAVE_FORMAT_EXTENSIBLE, as OpenAL's own wave writer emits: the PCM sub-format GUID
    // carries the real tag.
    std::string fmt = Fmt(2, 16, 44100, 0xFFFE);
    fmt += std::string("\x16\x00\x10\x00\x03\x00\x00\x00", 8);  // cbSize, valid bits, mask
    fmt += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 16);
    const std::vector<int16_t> pcm = {1, 2, 3, 4};
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("ext.wav"),
                           Riff(Chunk("fmt ", fmt) + Chunk("data", PcmBytes(pcm, 16))));
    std::string error;
    auto sample = Sample::Load(dir.File("ext.wav"), false, error);
    ASSERT_TRUE(sample) << error;
    EXPECT_EQ(sample->ChannelCount(), 2);
    EXPECT_EQ(sample->Pcm(), pcm);
}

struct BadFile {
    const char* name;
    std::string bytes;
};

std::vector<BadFile> BadFiles() {
    // good.size() / 2 cuts this 16-bit mono file through its sample bytes; the first 30 bytes end
    // while the header is still being read.
    const std::string good = audiotest::Wav(audiotest::Tone(440, 0.1, 1, 8000), 1, 16, 8000);
    const std::string data = Chunk("data", PcmBytes({1, 2}, 16));
    const std::string hugeChunk =
        Riff(Chunk("fmt ", Fmt(1, 16, 8000)) + "data" + "\xf0\xff\xff\xff" + "xx");
    // Between them the files cover truncation, sizes beyond the end, missing chunks, unsupported
    // sample formats and tags, a zero rate, non-audio bytes and broken Ogg data; each one must be
    // refused.
    return {
        {"cut_in_data.wav", good.substr(0, good.size() / 2)},
        {"cut_in_fmt.wav", good.substr(0, 30)},
        {"chunk_larger_than_file.wav", hugeChunk},
        {"no_data.wav", Riff(Chunk("fmt ", Fmt(1, 16, 8000)))},
        {"no_fmt.wav", Riff(data)},
        {"short_fmt.wav", Riff(Chunk("fmt ", Fmt(1, 16, 8000).substr(0, 12)) + data)},
        {"24bit.wav", Riff(Chunk("fmt ", Fmt(1, 24, 8000)) + data)},
        {"3channels.wav", Riff(Chunk("fmt ", Fmt(3, 16, 8000)) + data)},
        {"adpcm.wav", Riff(Chunk("fmt ", Fmt(1, 16, 8000, 2)) + data)},
        {"bad_block.wav", Riff(Chunk("fmt ", Fmt(1, 16, 8000, 1, 3)) + data)},
        {"rate0.wav", Riff(Chunk("fmt ", Fmt(1, 16, 0)) + data)},
        {"empty.wav", ""},
        {"garbage.wav", "this is no sound file at all"},
        {"garbage.ogg", "OggS" + std::string(200, '\x5a')},
        {"header_only.ogg", "OggS"},
    };
}

TEST(SampleTest, BrokenFilesGiveAnErrorNamingThePath) {
    testsupport::TempDir dir;
    // SCOPED_TRACE adds the file's name to any failure inside this loop, so a miss points at one
    // entry of the table.
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.name);
        const std::string path = dir.File(bad.name);
        testsupport::WriteFile(path, bad.bytes);
        std::string error;
        EXPECT_FALSE(Sample::Load(path, false, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    // A path that does not exist goes through the same check: no sample, and the path appears in
    // the message.
    std::string error;
    const std::string missing = dir.File("missing.wav");
    EXPECT_FALSE(Sample::Load(missing, false, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
}

TEST(SampleTest, OggDecodesToAboutItsLengthAndIsNotSilent) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const std::vector<int16_t> pcm = audiotest::Tone(440, 0.5, channels, 44100);
        const std::string ogg = audiotest::Ogg(pcm, channels, 44100);
        ASSERT_FALSE(ogg.empty());
        testsupport::TempDir dir;
        // Named .wav on purpose: the content decides the decoder.
        testsupport::WriteFile(dir.File("tone.wav"), ogg);
        std::string error;
        auto sample = Sample::Load(dir.File("tone.wav"), false, error);
        ASSERT_TRUE(sample) << error;
        EXPECT_EQ(sample->ChannelCount(), channels);
        EXPECT_EQ(sample->Rate(), 44100);
        // The Ogg length only has to be within 10 ms of the 0.5 s that was encoded, not exact as
        // for WAV.
        EXPECT_NEAR(sample->Seconds(), 0.5, 0.01);
        // A sine at half scale has an RMS of about 0.35 of full scale.
        const size_t frames = sample->Pcm().size() / size_t(channels);
        // Half of full scale divided by the square root of two is 32767 × 0.5 / 1.414 ≈ 11585; the
        // margin of 1500 allows for the lossy codec's error.
        EXPECT_NEAR(audiotest::Rms(sample->Pcm(), channels, 0, 0, frames), 11585, 1500);
    }
}

// Ogg's page checksum (polynomial 0x04c11db7, not reflected), over the page with its own
// checksum field zeroed.
uint32_t OggCrc(const std::string& page) {
    // The CRC runs most significant bit first, starts at zero and has no final XOR.
    uint32_t crc = 0;
    for (unsigned char byte : page) {
        crc ^= uint32_t(byte) << 24;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// Rewrites the checksum of the page starting at `at` after its bytes were changed.
void Reseal(std::string& ogg, size_t at) {
    // Byte 26 of an Ogg page header is the segment count, and the lacing table of that many bytes
    // starts at 27; the page is the header plus the sum of those lacing values.
    const auto segments = static_cast<unsigned char>(ogg[at + 26]);
    size_t length = 27 + segments;
    for (size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(ogg[at + 27 + i]);
    // The checksum field at offset 22 is zeroed first, because the CRC is defined over the page
    // with that field as zero.
    for (int i = 0; i < 4; ++i) ogg[at + 22 + i] = 0;
    const uint32_t crc = OggCrc(ogg.substr(at, length));
    // The CRC is stored little-endian, low byte first.
    for (int i = 0; i < 4; ++i) ogg[at + 22 + i] = static_cast<char>(crc >> (8 * i));
}

// A damaged header or last page must give a message naming the file, never a negative rate
// or a reservation of the size the last page claims.
TEST(SampleTest, AnOggWithAnAbsurdRateOrLengthFailsNamingTheFile) {
    const std::string ogg = audiotest::Ogg(audiotest::Tone(440, 3.0, 1, 44100), 1, 44100);
    ASSERT_FALSE(ogg.empty());
    // The rate follows "\x01vorbis", the version and the channel count, little-endian.
    std::string badRate = ogg;
    const size_t id = badRate.find("\x01vorbis");
    ASSERT_NE(id, std::string::npos);
    // "\x01vorbis" is 7 bytes and the version 4 more, followed by 1 channel byte, so the rate
    // starts at offset 12; bytes 00 00 00 80 read little-endian give 2^31 = 2147483648, which is
    // negative as a signed 32-bit value.
    for (int i = 0; i < 4; ++i) badRate[id + 12 + i] = i == 3 ? '\x80' : '\0';
    // Without a valid checksum the damaged page could be dropped as corrupt, and the test would no
    // longer reach the rate check; the identification header lies on the page at offset 0.
    Reseal(badRate, 0);
    // The last page's granule position (the stream's length in frames) set to 2^40.
    std::string badLength = ogg;
    const size_t last = badLength.rfind("OggS");
    // Setting byte 5 of the 8-byte granule field at page offset 6 to one, with the rest zero,
    // gives 2^40.
    for (int i = 0; i < 8; ++i) badLength[last + 6 + i] = i == 5 ? '\x01' : '\0';
    Reseal(badLength, last);

    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("rate.ogg"), badRate);
    testsupport::WriteFile(dir.File("length.ogg"), badLength);
    std::string error;
    EXPECT_FALSE(Sample::Load(dir.File("rate.ogg"), false, error));
    EXPECT_NE(error.find(dir.File("rate.ogg")), std::string::npos) << error;
    // The message must show the rate as unsigned, not as a negative number.
    EXPECT_NE(error.find("2147483648 Hz"), std::string::npos) << error;
    // Music, kept encoded, is refused the same way when it is read, not when it plays.
    error.clear();
    EXPECT_FALSE(Sample::LoadStreamed(dir.File("rate.ogg"), true, error));
    EXPECT_NE(error.find(dir.File("rate.ogg")), std::string::npos) << error;
    EXPECT_NE(error.find("2147483648 Hz"), std::string::npos) << error;
    error.clear();
    std::shared_ptr<Sample> sample;
    // Either outcome passes, as long as no exception escapes, for example from allocating 2^40
    // frames: a sample whose length comes from the decoded audio (about 3 s), or a refusal that
    // names the file.
    EXPECT_NO_THROW(sample = Sample::Load(dir.File("length.ogg"), false, error));
    if (sample) {
        EXPECT_NEAR(sample->Seconds(), 3.0, 0.05);
    } else {
        EXPECT_NE(error.find(dir.File("length.ogg")), std::string::npos) << error;
    }
}

TEST(SampleTest, WavNamedOggIsStillAWav) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("really.ogg"), audiotest::Wav({5, 6, 7}, 1, 16, 8000));
    std::string error;
    auto sample = Sample::Load(dir.File("really.ogg"), false, error);
    ASSERT_TRUE(sample) << error;
    EXPECT_EQ(sample->Pcm(), (std::vector<int16_t>{5, 6, 7}));
}

TEST(SampleTest, FromPcmKeepsFramesAndDropsAPartialOne) {
    // Five samples in stereo make two whole frames; the fifth sample, half a frame, is dropped.
    auto stereo = Sample::FromPcm({1, 2, 3, 4, 5}, 2, 22050, true);
    EXPECT_EQ(stereo->ChannelCount(), 2);
    EXPECT_EQ(stereo->Pcm(), (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(stereo->Frames(), 2u);
    EXPECT_DOUBLE_EQ(stereo->Seconds(), 2.0 / 22050);
    EXPECT_TRUE(stereo->Looped());
}

TEST(SampleTest, BufferExistsOnlyWhileADeviceIsOpen) {
    auto sample = Sample::FromPcm(audiotest::Tone(440, 0.05, 1, 44100), 1, 44100, false);
    // With the "None" device open, Buffer() returns 0, meaning no buffer.
    ASSERT_EQ(AudioDevice::Open("None"), "None");
    EXPECT_EQ(sample->Buffer(), 0u);

    ASSERT_EQ(AudioDevice::Open("OpenAL Generic Software"), "OpenAL Generic Software");
    const unsigned first = sample->Buffer();
    EXPECT_NE(first, 0u);
    // A second call on the same device returns the handle it made the first time, not a new one.
    EXPECT_EQ(sample->Buffer(), first);

    // A new device needs a new buffer; an empty sample gets one too.
    ASSERT_EQ(AudioDevice::Open("FreeAudio"), "FreeAudio");
    EXPECT_NE(sample->Buffer(), 0u);
    // Even a sample with no frames gets a non-zero handle.
    EXPECT_NE(Sample::FromPcm({}, 1, 44100, false)->Buffer(), 0u);

    AudioDevice::Close();
    // After Close, no device is open, and Buffer() returns 0 again.
    EXPECT_EQ(sample->Buffer(), 0u);
}

TEST(SampleTest, ASoundFromAFileLetsItsPcmGoToOpenALAndDecodesItAgainForANewDevice) {
    const std::vector<int16_t> pcm = audiotest::Tone(440, 0.05, 2, 22050);
    testsupport::TempDir dir;
    const std::string path = dir.File("tone.wav");
    testsupport::WriteFile(path, audiotest::Wav(pcm, 2, 16, 22050));
    std::string error;
    auto sample = Sample::Load(path, false, error);
    ASSERT_TRUE(sample) << error;
    ASSERT_EQ(AudioDevice::Open("OpenAL Generic Software"), "OpenAL Generic Software");
    ASSERT_NE(sample->Buffer(), 0u);
    EXPECT_EQ(sample->Frames(), pcm.size() / 2);
    // After the upload the PCM is released, so Pcm() decodes the file again; it must still match
    // what was written.
    EXPECT_EQ(sample->Pcm(), pcm);  // decoded again when asked for
    // A new device's buffer, and the PCM let go again.
    ASSERT_EQ(AudioDevice::Open("FreeAudio"), "FreeAudio");
    EXPECT_NE(sample->Buffer(), 0u);
    // Gone from the disk: no buffer for the next device, and no crash.
    std::filesystem::remove(path);
    ASSERT_EQ(AudioDevice::Open("OpenAL Generic Software"), "OpenAL Generic Software");
    EXPECT_EQ(sample->Buffer(), 0u);
    // The length is still known without the file.
    EXPECT_NEAR(sample->Seconds(), 0.05, 1.0 / 22050);
    AudioDevice::Close();
}

}  // namespace
