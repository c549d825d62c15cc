#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// An Ogg Vorbis file (mono or stereo; chained streams must keep the layout) decoded piece by
// piece from its encoded bytes, which it shares.
class OggStream {
public:
    // Bounds a damaged header cannot take us beyond.
    static constexpr long MIN_RATE = 1000, MAX_RATE = 192000;

    explicit OggStream(std::shared_ptr<const std::vector<unsigned char>> bytes);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // False with error (saying what is wrong, without a path) when the headers are unusable.
    bool Open(std::string& error);
    int Channels() const { return channels; }
    int Rate() const { return rate; }
    // The length the last page claims (a damaged file may claim anything), or -1.
    int64_t ClaimedFrames() const;
    // Up to max interleaved samples into out (max at least 4096 and a multiple of the
    // channels); 0 at the end; -1 with error on a fault.
    long Read(int16_t* out, size_t max, std::string& error);
    // Back to the first sample; false when the stream cannot seek.
    bool Rewind();

private:
    struct File;
    std::shared_ptr<const std::vector<unsigned char>> bytes;
    std::unique_ptr<File> file;
    int channels = 0;
    int rate = 0;
};

}  // namespace platform
