#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Ogg Vorbis (mono or stereo; chained streams must keep the layout) to 16-bit PCM.
class OggDecoder {
public:
    static constexpr int MAX_SECONDS = 15 * 60;

    static bool IsOgg(const std::vector<unsigned char>& bytes);
    // On failure returns false with error saying what is wrong (without the path).
    static bool Decode(const std::vector<unsigned char>& bytes, std::vector<int16_t>& pcm,
                       int& channels, int& rate, std::string& error);
    // Decodes through as Decode does, with the same checks, keeping only the length.
    static bool Check(const std::vector<unsigned char>& bytes, int& channels, int& rate,
                      size_t& frames, std::string& error);
};

}  // namespace platform
