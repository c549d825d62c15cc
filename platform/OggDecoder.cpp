#include "platform/OggDecoder.h"

#include <algorithm>
#include <cstring>

#include "platform/OggStream.h"

namespace platform {

bool OggDecoder::IsOgg(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

bool OggDecoder::Decode(const std::vector<unsigned char>& bytes, std::vector<int16_t>& pcm,
                        int& channels, int& rate, std::string& error) {
    // The stream only borrows the bytes for this call.
    OggStream stream(
        std::shared_ptr<const std::vector<unsigned char>>(std::shared_ptr<void>(), &bytes));
    if (!stream.Open(error)) return false;
    channels = stream.Channels();
    rate = stream.Rate();

    pcm.clear();
    // The length comes from the last page, which a damaged file can set to anything: it is
    // only a hint, and the decode itself stops at the limit.
    const size_t limit = size_t(MAX_SECONDS) * size_t(rate) * size_t(channels);
    const int64_t total = stream.ClaimedFrames();
    // Vorbis packs far fewer than 64 samples into a byte.
    if (total > 0)
        pcm.reserve(std::min({size_t(total) * size_t(channels), limit, bytes.size() * 64}));
    std::vector<int16_t> chunk(8192);
    for (;;) {
        const long got = stream.Read(chunk.data(), chunk.size(), error);
        if (got == 0) break;
        if (got < 0) return false;
        const size_t at = pcm.size();
        if (at + size_t(got) > limit) {
            error = "Ogg Vorbis stream is longer than " + std::to_string(MAX_SECONDS) + " seconds";
            return false;
        }
        pcm.resize(at + size_t(got));
        std::memcpy(pcm.data() + at, chunk.data(), size_t(got) * sizeof(int16_t));
    }
    // A stream cut inside a frame leaves a partial frame.
    pcm.resize(pcm.size() - pcm.size() % size_t(channels));
    return true;
}

}  // namespace platform
