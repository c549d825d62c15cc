#include "platform/Sample.h"

#include <AL/al.h>

#include <limits>

#include "platform/AudioDevice.h"
#include "platform/FileBytes.h"
#include "platform/OggDecoder.h"
#include "platform/WavDecoder.h"

namespace platform {

Sample::Sample(std::vector<int16_t> pcmData, int channelCount, int sampleRate, bool loop)
    : pcm(std::move(pcmData)),
      channels(channelCount == 2 ? 2 : 1),
      rate(sampleRate > 0 ? sampleRate : 44100),
      looped(loop) {
    pcm.resize(pcm.size() - pcm.size() % size_t(channels));
    frames = pcm.size() / size_t(channels);
}

Sample::~Sample() {
    // A buffer from an older generation went away with its device.
    if (buffer != 0 && bufferGeneration == AudioDevice::Generation() && AudioDevice::IsOpen()) {
        ALuint name = buffer;
        alDeleteBuffers(1, &name);
        alGetError();
    }
}

namespace {

bool ReadSoundFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error) {
    std::string readError;
    if (ReadFileBytes(path, bytes, Sample::MAX_SOUND_FILE_BYTES, readError)) return true;
    error = path + ": " + readError;
    return false;
}

// WAV or Ogg Vorbis, told apart by content; error without the path.
bool DecodeBytes(const std::vector<unsigned char>& bytes, std::vector<int16_t>& pcm, int& channels,
                 int& rate, std::string& error) {
    if (WavDecoder::IsWav(bytes)) return WavDecoder::Decode(bytes, pcm, channels, rate, error);
    if (OggDecoder::IsOgg(bytes)) return OggDecoder::Decode(bytes, pcm, channels, rate, error);
    error = "neither a WAV nor an Ogg Vorbis file";
    return false;
}

}  // namespace

bool Sample::Decode(const std::string& path, std::vector<int16_t>& pcm, int& channels, int& rate,
                    std::string& error) {
    std::vector<unsigned char> bytes;
    if (!ReadSoundFile(path, bytes, error)) return false;
    std::string why;
    if (DecodeBytes(bytes, pcm, channels, rate, why)) return true;
    error = path + ": " + why;
    return false;
}

std::shared_ptr<Sample> Sample::Load(const std::string& path, bool looped, std::string& error) {
    std::vector<int16_t> pcm;
    int channels = 0;
    int rate = 0;
    if (!Decode(path, pcm, channels, rate, error)) return nullptr;
    auto sample = FromPcm(std::move(pcm), channels, rate, looped);
    sample->path = path;
    return sample;
}

std::shared_ptr<Sample> Sample::LoadStreamed(const std::string& path, bool looped,
                                             std::string& error) {
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    if (!ReadSoundFile(path, *bytes, error)) return nullptr;
    std::string why;
    int channels = 0, rate = 0;
    if (!OggDecoder::IsOgg(*bytes)) {
        // A WAV is read whole, as Load reads it.
        std::vector<int16_t> pcm;
        if (!DecodeBytes(*bytes, pcm, channels, rate, why)) {
            error = path + ": " + why;
            return nullptr;
        }
        auto sample = FromPcm(std::move(pcm), channels, rate, looped);
        sample->path = path;
        return sample;
    }
    // Decoded once through, so a damaged file is refused now and not part way through the
    // music; only its length is kept.
    size_t frames = 0;
    if (!OggDecoder::Check(*bytes, channels, rate, frames, why)) {
        error = path + ": " + why;
        return nullptr;
    }
    auto sample = FromPcm({}, channels, rate, looped);
    sample->frames = frames;
    sample->path = path;
    sample->encoded = std::move(bytes);
    return sample;
}

const std::vector<int16_t>& Sample::Pcm() const {
    if (pcm.empty() && frames > 0 && !path.empty() && !encoded) {
        int c = 0, r = 0;
        std::string error;
        std::vector<int16_t> again;
        // The file must still give the sound it gave at first.
        if (Decode(path, again, c, r, error) && (c == 2 ? 2 : 1) == channels && r == rate &&
            again.size() / size_t(channels) == frames) {
            pcm = std::move(again);
            pcm.resize(frames * size_t(channels));
        }
    }
    return pcm;
}

std::shared_ptr<Sample> Sample::FromPcm(std::vector<int16_t> pcm, int channels, int rate,
                                        bool looped) {
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<Sample>(new Sample(std::move(pcm), channels, rate, looped));
}

double Sample::Seconds() const {
    return double(Frames()) / double(rate);
}

unsigned Sample::Buffer() {
    if (!AudioDevice::IsOpen() || encoded) return 0;
    if (buffer != 0 && bufferGeneration == AudioDevice::Generation()) return buffer;
    const std::vector<int16_t>& data = Pcm();
    if (data.empty() && frames > 0) return 0;
    if (data.size() > size_t(std::numeric_limits<ALsizei>::max()) / sizeof(int16_t)) return 0;
    // An older generation's name is simply forgotten: its device freed it.
    buffer = 0;
    alGetError();
    ALuint name = 0;
    alGenBuffers(1, &name);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(name, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                 ALsizei(data.size() * sizeof(int16_t)), rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &name);
        alGetError();
        return 0;
    }
    buffer = name;
    bufferGeneration = AudioDevice::Generation();
    // OpenAL keeps its own copy; ours can be decoded again for another device.
    if (!path.empty()) {
        pcm.clear();
        pcm.shrink_to_fit();
    }
    return buffer;
}

}  // namespace platform
