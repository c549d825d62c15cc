#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Decoded sound: 16-bit PCM, mono or stereo, handed to OpenAL on use. Samples outlive device
// changes: the OpenAL buffer is remade for each newly opened device. A sound read from a file
// lets its PCM go once OpenAL holds its own copy, and decodes the file again for a new device.
class Sample {
public:
    // Our longest piece of music is under 1 MB; a file far beyond that is damaged.
    static constexpr std::uintmax_t MAX_SOUND_FILE_BYTES = 64u << 20;

    // WAV (PCM 8/16-bit) or OGG Vorbis, told apart by content. Null with error (naming the
    // path) when the file cannot be read or decoded.
    static std::shared_ptr<Sample> Load(const std::string& path, bool looped, std::string& error);
    // Music: an Ogg Vorbis file is checked through to its end here but kept encoded, and a
    // Channel decodes it piece by piece as it plays (a WAV is read whole, as Load does).
    static std::shared_ptr<Sample> LoadStreamed(const std::string& path, bool looped,
                                                std::string& error);
    // pcm holds interleaved frames; channels is 1 or 2 (anything else is taken as 1) and a
    // trailing partial frame is dropped.
    static std::shared_ptr<Sample> FromPcm(std::vector<int16_t> pcm, int channels, int rate,
                                           bool looped);

    ~Sample();
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    bool Looped() const { return looped; }
    int ChannelCount() const { return channels; }
    int Rate() const { return rate; }
    // The PCM, decoded again from the file when it was let go (empty when that fails).
    const std::vector<int16_t>& Pcm() const;
    size_t Frames() const { return frames; }
    double Seconds() const;

    // The OpenAL buffer for the open device (created on first use; 0 when silent or
    // streamed).
    unsigned Buffer();
    // A streamed sample has no PCM of its own (Pcm() is empty): its encoded file instead.
    bool Streamed() const { return encoded != nullptr; }
    const std::shared_ptr<const std::vector<unsigned char>>& Encoded() const { return encoded; }
    const std::string& Path() const { return path; }

private:
    Sample(std::vector<int16_t> pcm, int channels, int rate, bool looped);
    static bool Decode(const std::string& path, std::vector<int16_t>& pcm, int& channels, int& rate,
                       std::string& error);
    mutable std::vector<int16_t> pcm;
    std::string path;  // where the PCM can be decoded again; "" for made sounds
    std::shared_ptr<const std::vector<unsigned char>> encoded;  // streamed only
    size_t frames = 0;
    int channels = 1;
    int rate = 44100;
    bool looped = false;
    unsigned buffer = 0;
    unsigned bufferGeneration = 0;
};

}  // namespace platform
