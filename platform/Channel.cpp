#include "platform/Channel.h"

#include <AL/al.h>

#include <array>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/OggStream.h"

namespace platform {

namespace {

// NaN and out-of-range values from callers become the nearest valid one.
float Clamp(float value, float low, float high) {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

ALint SourceState(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

// A streamed sample being played: its decoder and the few buffers that take turns in the
// source's queue, each about a third of a second.
struct Channel::Stream {
    static constexpr size_t BUFFERS = 4;
    static constexpr size_t FRAMES_PER_BUFFER = 16384;
    explicit Stream(const Sample& sample)
        : ogg(sample.Encoded()), looped(sample.Looped()), path(sample.Path()) {}
    OggStream ogg;
    bool looped;
    std::string path;
    std::array<ALuint, BUFFERS> buffers{};
    unsigned generation = 0;
    bool ended = false;  // all decoded (not looped), or a fault stopped it
    std::vector<int16_t> chunk;

    // Decodes the next piece into the buffer; false when nothing is left.
    bool Fill(ALuint buffer) {
        if (ended) return false;
        const size_t want = FRAMES_PER_BUFFER * size_t(ogg.Channels());
        chunk.resize(want);
        size_t have = 0;
        bool rewound = false, readSince = false;
        while (have < want) {
            std::string error;
            const long got = ogg.Read(chunk.data() + have, want - have, error);
            if (got < 0) {
                std::cerr << "Music " << path << " could not be played on: " << error << std::endl;
                ended = true;
                break;
            }
            if (got == 0) {
                // Round again, unless the stream gives nothing even from its start.
                if (!looped || (rewound && !readSince) || !ogg.Rewind()) {
                    ended = true;
                    break;
                }
                rewound = true;
                readSince = false;
                continue;
            }
            readSince = true;
            have += size_t(got);
        }
        have -= have % size_t(ogg.Channels());
        if (have == 0) return false;
        alBufferData(buffer, ogg.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     chunk.data(), ALsizei(have * sizeof(int16_t)), ogg.Rate());
        return alGetError() == AL_NO_ERROR;
    }
};

Channel::Channel() = default;

Channel::~Channel() {
    if (SourceLive()) {
        ALuint name = source;
        alSourceStop(name);
        alDeleteSources(1, &name);
        alGetError();
    }
    DropStream();
}

void Channel::DropStream() {
    if (!stream) return;
    // Buffers of an older device went with it; these are free of the source by now.
    if (stream->generation == AudioDevice::Generation() && AudioDevice::IsOpen()) {
        alDeleteBuffers(ALsizei(stream->buffers.size()), stream->buffers.data());
        alGetError();
    }
    stream.reset();
}

void Channel::StartStream() {
    auto made = std::make_unique<Stream>(*sample);
    std::string error;
    if (!made->ogg.Open(error)) {
        std::cerr << "Music " << sample->Path() << " could not be played: " << error << std::endl;
        return;
    }
    alGetError();
    alGenBuffers(ALsizei(made->buffers.size()), made->buffers.data());
    if (alGetError() != AL_NO_ERROR) return;
    made->generation = AudioDevice::Generation();
    stream = std::move(made);
    for (ALuint buffer : stream->buffers) {
        if (!stream->Fill(buffer)) break;
        alSourceQueueBuffers(source, 1, &buffer);
    }
    alSourcei(source, AL_LOOPING, AL_FALSE);
}

void Channel::Update() {
    if (!stream || !SourceLive() || stream->generation != AudioDevice::Generation()) return;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (alGetError() != AL_NO_ERROR) break;
        if (stream->Fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
    }
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    // Run dry while the game was held up (a long load): it goes on from where it was.
    if (!paused && queued > 0 && SourceState(source) == AL_STOPPED) alSourcePlay(source);
    alGetError();
}

bool Channel::SourceLive() const {
    return source != 0 && sourceGeneration == AudioDevice::Generation() && AudioDevice::IsOpen();
}

void Channel::EnsureSource() {
    if (SourceLive()) return;
    // An older generation's source went away with its device: forget it, never free it.
    source = 0;
    if (!AudioDevice::IsOpen()) return;
    alGetError();
    ALuint name = 0;
    alGenSources(1, &name);
    if (alGetError() != AL_NO_ERROR) return;
    source = name;
    sourceGeneration = AudioDevice::Generation();
    // Pan is a position around a listener at the origin, one unit away, with no distance
    // attenuation: the gain is ours alone.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    ApplySettings();
}

void Channel::ApplySettings() {
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, rate);
    alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    alGetError();
}

void Channel::Play(std::shared_ptr<Sample> newSample, bool startPaused) {
    EnsureSource();
    if (SourceLive()) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    DropStream();
    sample = std::move(newSample);
    paused = startPaused;
    if (!sample || !SourceLive()) return;
    if (sample->Streamed()) {
        StartStream();
        alSourceRewind(source);
        if (!paused && stream) alSourcePlay(source);
        alGetError();
        return;
    }
    const ALuint buffer = sample->Buffer();
    if (buffer == 0) return;
    alSourcei(source, AL_BUFFER, ALint(buffer));
    alSourcei(source, AL_LOOPING, sample->Looped() ? AL_TRUE : AL_FALSE);
    // Rewound is the cued state: attached, at the start, not yet heard.
    alSourceRewind(source);
    if (!paused) alSourcePlay(source);
    alGetError();
}

void Channel::Pause() {
    paused = true;
    if (SourceLive() && SourceState(source) == AL_PLAYING) alSourcePause(source);
}

void Channel::Resume() {
    const bool wasPaused = paused;
    paused = false;
    if (!sample) return;
    if (!SourceLive()) {
        // The device changed while the sample was held paused: start it again on the new
        // one (the old position went with the old device).
        if (wasPaused && AudioDevice::IsOpen()) Play(sample, false);
        return;
    }
    const ALint state = SourceState(source);
    if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlay(source);
}

void Channel::Stop() {
    if (SourceLive()) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alGetError();
    }
    DropStream();
    sample.reset();
    paused = false;
}

bool Channel::Playing() const {
    if (!sample || !SourceLive()) return false;
    if (sample->Streamed()) {
        if (!stream || stream->generation != AudioDevice::Generation()) return false;
        // Not yet all decoded: still playing, even if it ran dry a moment ago.
        if (!stream->ended) return true;
        ALint queued = 0;
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        return queued > 0 && SourceState(source) != AL_STOPPED;
    }
    ALint attached = 0;
    alGetSourcei(source, AL_BUFFER, &attached);
    return attached != 0 && SourceState(source) != AL_STOPPED;
}

void Channel::SetVolume(float value) {
    volume = Clamp(value, 0.0f, 1.0f);
    EnsureSource();
    if (SourceLive()) alSourcef(source, AL_GAIN, volume);
}

void Channel::SetPan(float value) {
    pan = Clamp(value, -1.0f, 1.0f);
    EnsureSource();
    if (SourceLive()) alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
}

void Channel::SetRate(float value) {
    // OpenAL refuses infinities; no sound is ever wanted faster than this.
    rate = Clamp(value, 0.0f, 100.0f);
    EnsureSource();
    if (SourceLive()) alSourcef(source, AL_PITCH, rate);
}

}  // namespace platform
