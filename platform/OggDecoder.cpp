#include "platform/OggDecoder.h"

#include <algorithm>
#include <cstring>

#include "platform/OggStream.h"

namespace platform {

bool OggDecoder::IsOgg(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

namespace {

// Decodes the whole stream, into pcm when given; samples counts what it held.
bool DecodeThrough(const std::vector<unsigned char>& bytes, std::vector<int16_t>* pcm,
                   int& channels, int& rate, size_t& samples, std::string& error) {
    // The stream only borrows the bytes for this call.
    OggStream stream(
        std::shared_ptr<const std::vector<unsigned char>>(std::shared_ptr<void>(), &bytes));
    if (!stream.Open(error)) return false;
    channels = stream.Channels();
    rate = stream.Rate();
    // The length comes from the last page, which a damaged file can set to anything: it is
    // only a hint, and the decode itself stops at the limit.
    const size_t limit = size_t(OggDecoder::MAX_SECONDS) * size_t(rate) * size_t(channels);
    const int64_t total = stream.ClaimedFrames();
    if (pcm) {
        pcm->clear();
        // Vorbis packs far fewer than 64 samples into a byte.
        if (total > 0)
            pcm->reserve(std::min({size_t(total) * size_t(channels), limit, bytes.size() * 64}));
    }
    std::vector<int16_t> chunk(8192);
    samples = 0;
    for (;;) {
        const long got = stream.Read(chunk.data(), chunk.size(), error);
        if (got == 0) break;
        if (got < 0) return false;
        if (samples + size_t(got) > limit) {
            error = "Ogg Vorbis stream is longer than " + std::to_string(OggDecoder::MAX_SECONDS) +
                    " seconds";
            return false;
        }
        if (pcm) pcm->insert(pcm->end(), chunk.begin(), chunk.begin() + got);
        samples += size_t(got);
    }
    // A stream cut inside a frame leaves a partial frame.
    samples -= samples % size_t(channels);
    if (pcm) pcm->resize(samples);
    return true;
}

}  // namespace

bool OggDecoder::Decode(const std::vector<unsigned char>& bytes, std::vector<int16_t>& pcm,
                        int& channels, int& rate, std::string& error) {
    size_t samples = 0;
    return DecodeThrough(bytes, &pcm, channels, rate, samples, error);
}

bool OggDecoder::Check(const std::vector<unsigned char>& bytes, int& channels, int& rate,
                       size_t& frames, std::string& error) {
    size_t samples = 0;
    if (!DecodeThrough(bytes, nullptr, channels, rate, samples, error)) return false;
    frames = samples / size_t(channels);
    return true;
}

}  // namespace platform
