// TGame: sound effects, speech, music and the sound driver.
#include "framework/TGame.h"

#include <algorithm>

#include "framework/AssetBanks.h"
#include "framework/Globals.h"
#include "framework/Messages.h"
#include "platform/AudioDevice.h"

namespace {

// Music named "none" (or nothing) is silence, never a file.
bool IsSilence(const std::string& file) {
    // Compares the key AssetKey makes of the name rather than the name as typed, so whatever
    // AssetKey maps to "NONE" counts as silence, as does an empty name.
    return file.empty() || AssetKey(file) == "NONE";
}

int ClampVolume(int v) {
    // Every volume setting is a percentage: 120 becomes 100 and -5 becomes 0.
    return std::clamp(v, 0, 100);
}

// (L - counter) / L for a fade of ms; a fade too short to last a tick is complete.
float FadeShare(const TGame& game, float ms, float counter) {
    float length = game.CalcAnimLength(static_cast<int>(ms));
    if (length <= 0) return 1.0f;
    // Share of the fade already done, in ticks from CalcAnimLength. For example, a length of 500
    // and a counter of 100 give 0.8, and a counter of 0 gives 1.
    return (length - counter) / length;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sound effects

std::shared_ptr<platform::Channel> TGame::SoundPlay(std::shared_ptr<platform::Sample> sample) {
    if (!Sound || !sample) return nullptr;
    // Channels whose sound has ended are let go here, so the list stays short.
    std::erase_if(LooseChannels, [](auto& c) { return !c->Playing(); });
    auto channel = std::make_shared<platform::Channel>();
    channel->SetVolume(SoundVolume / 100.0f);
    channel->Play(std::move(sample));
    // The list holds a shared reference, so the channel plays on after the caller drops the
    // returned pointer, until a later call finds it silent and lets it go.
    LooseChannels.push_back(channel);
    return channel;
}

void TGame::SoundPlaySameChannel(std::shared_ptr<platform::Channel>& channel,
                                 std::shared_ptr<platform::Sample> sample) {
    if (!Sound || !sample) return;
    // A null handle gets a fresh channel that the caller keeps through the reference, so later
    // calls with the same handle reuse it.
    if (!channel) channel = std::make_shared<platform::Channel>();
    if (channel->Playing()) channel->SetVolume(0.1f);
    channel->SetVolume(SoundVolume / 100.0f);
    channel->Play(std::move(sample));
}

void TGame::SoundPlayReturnChannel(std::shared_ptr<platform::Channel>& channel,
                                   std::shared_ptr<platform::Sample> sample, float rate) {
    if (!Sound || !sample) return;
    // The caller's handle is always replaced by a fresh channel, even when it already held one.
    channel = std::make_shared<platform::Channel>();
    channel->SetVolume(SoundVolume / 100.0f);
    channel->SetRate(rate);
    channel->Play(std::move(sample));
}

void TGame::GameSoundPlay(std::shared_ptr<platform::Channel>& channel, TGameSound& gameSound,
                          float pan, float volume) {
    if (!Sound || !gameSound.sound) return;
    if (!channel) channel = std::make_shared<platform::Channel>();
    if (channel->Playing()) channel->SetVolume(0.1f);
    // A negative volume means the sound's own volume. For example, own volume 0.5 and SoundVolume
    // 80 give 0.4, and 0.2 while GameFade is active at ratio 0.5.
    float v = (volume < 0 ? gameSound.volume : volume) * SoundVolume / 100.0f;
    if (GameFade.Active) v *= GameFade.Ratio;
    channel->SetVolume(v);
    channel->SetPan(pan);
    channel->SetRate(gameSound.pitch);
    channel->Play(gameSound.sound);
}

void TGame::SoundSetVolume(int v, int save) {
    SoundVolume = ClampVolume(v);
    // Only save == 1 writes the settings and restarts the fixed-rate timing; any other value just
    // sets the volume.
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::SoundChangeVolume(int d) {
    // Relative changes always save.
    SoundSetVolume(SoundVolume + d, 1);
}

void TGame::ToggleSound() {
    Sound ? SoundOff() : SoundOn();
    IniUpdate(0);
    FixedRateLogic.Init();
}

void TGame::SoundOff() {
    Sound = 0;
}

void TGame::SoundOn() {
    Sound = 1;
}

void TGame::ChannelsCreate(int n) {
    Channels = TChannelArray::Create(n);
    // MaxVol is the channel count, so eight channels give 8.0.
    Channels->MaxVol = static_cast<float>(n);
}

void TGame::ChannelsKill() {
    if (Channels) Channels->Kill();
    Channels.reset();
}

void TGame::ChangeSoundDriver(const std::string& name, int save) {
    // Every driver name is an OpenAL device here, so there is no back end to switch first.
    SoundDriver = platform::AudioDevice::Open(name);
    IniUpdate(save);
    FixedRateLogic.Init();
}

void TGame::SetEscapeSound(const std::string& name) {
    // The name comes without folder or extension: SoundPath and ".wav" are added here.
    EscapeSound = TGameSound::Create(SoundPath + name + ".wav");
}

void TGame::EscapeSoundPlay() {
    if (!EscapeSound) return;
    // Reuses EscapeChannel at centre pan, so each new escape sound replaces the last on that
    // channel.
    GameSoundPlay(EscapeChannel, *EscapeSound, 0.0f);
}

void TGame::StopChannels() {
    if (MusicChannel) MusicChannel->Stop();
    // Stopped channels are swapped for fresh ones because the speech and music calls do nothing
    // without a channel.
    MusicChannel = std::make_shared<platform::Channel>();
    if (SpeechChannel) SpeechChannel->Stop();
    SpeechChannel = std::make_shared<platform::Channel>();
}

// ---------------------------------------------------------------------------------------------
// Speech

void TGame::SpeechPlay(TGameSound& gameSound, int interrupt) {
    if (!Speech || !SpeechChannel || !gameSound.sound) return;
    // Without interrupt, a line already speaking wins and the new one is dropped.
    if (SpeechChannel->Playing() && !interrupt) return;
    SpeechChannel->SetVolume(SpeechVolume / 100.0f);
    SpeechChannel->Play(gameSound.sound);
    // Cleared so that SpeechOn resumes this line after a SpeechOff.
    SpeechStopped = 0;
}

void TGame::SpeechStop() {
    if (!SpeechChannel || !SpeechChannel->Playing()) return;
    SpeechChannel->Stop();
    // A fresh channel, so a later SpeechPlay starts clean.
    SpeechChannel = std::make_shared<platform::Channel>();
}

void TGame::SpeechOff() {
    Speech = 0;
    // Pausing keeps the position, and SpeechOn resumes from it.
    if (SpeechChannel) SpeechChannel->Pause();
}

void TGame::SpeechOn() {
    // A second SpeechOn does nothing, so it never resumes a line twice.
    if (Speech) return;
    Speech = 1;
    if (SpeechChannel && !SpeechStopped) SpeechChannel->Resume();
}

void TGame::SpeechSetVolume(int v, int save) {
    SpeechVolume = ClampVolume(v);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::SpeechChangeVolume(int d) {
    SpeechSetVolume(SpeechVolume + d, 1);
}

// ---------------------------------------------------------------------------------------------
// Music

void TGame::MusicLoad(const std::string& file, int looped) {
    // With music off, only the name, the looping and the restart flag are kept, so MusicOn can
    // load the file later.
    if (Music) {
        MusicStop();
        // The old sample goes first, so after a failed load MusicSample is empty and MusicPlay
        // does nothing.
        MusicSample.reset();
        if (!IsSilence(file)) {
            std::string path = MusicPath + file;
            std::string error;
            MusicSample = platform::Sample::LoadStreamed(ResolveDataPath(path), looped != 0, error);
            if (!MusicSample) ShowMessage("Error loading sample " + path, 1, 1);
        }
    }
    MusicLooped = looped;
    // 1 marks a piece that is not yet started; only MusicPlay clears it.
    MusicRestart = 1;
    MusicFileName = file;
}

void TGame::MusicSet(std::shared_ptr<platform::Sample> sample, const std::string& name,
                     int looped) {
    if (Music) {
        MusicStop();
        MusicSample = std::move(sample);
    }
    MusicLooped = looped;
    MusicRestart = 1;
    MusicFileName = name;
}

void TGame::MusicPlay(int fadeIn, int customVolume, int startSilent) {
    CustomMusicVolume = customVolume;
    if (Music) {
        if (MusicChannel && MusicSample) {
            // The counter starts at the length of one millisecond less than the fade, so FadeShare
            // starts near 0 and the volume rises to full as the counter reaches 0.
            MusicFadeInCounter = fadeIn ? CalcAnimLength(static_cast<int>(MusicFadeIn - 1)) : 0.0f;
            MusicChannel->Cue(MusicSample);
            // The starting fade volume is set before Resume, so the first sound heard is already
            // faded.
            MusicFadeInApply();
            // Overrides the fade volume just set; the next MusicFadeInApply raises it again.
            if (startSilent) MusicChannel->SetVolume(0);
            MusicChannel->Resume();
            MusicRestart = 0;
            MusicStopped = 0;
        }
    } else {
        // With music off, the flag stays set, so MusicOn starts the piece later.
        MusicRestart = 1;
    }
    // Records the requested piece even when music is off.
    MusicName = MusicFileName;
}

void TGame::MusicNone() {
    // The piece that was playing goes too: the state says there is no music.
    MusicStop();
    MusicFileName = MusicName = "none";
    MusicRestart = 1;
    MusicSample.reset();
}

void TGame::MusicStop() {
    // Current() also catches a piece that is cued but paused, not only one that is playing.
    if (Music && MusicChannel && (MusicChannel->Playing() || MusicChannel->Current())) {
        MusicChannel->Stop();
        MusicChannel = std::make_shared<platform::Channel>();
    }
    // Any stop, even with nothing playing, marks the music for a fresh start.
    MusicRestart = 1;
}

bool TGame::MusicIsPlaying() const {
    return MusicChannel && MusicChannel->Playing();
}

bool TGame::MusicIsAudible() const {
    // Means the setting allows sound, not that anything is playing.
    return Music == 1 && MusicVolume > 0;
}

int TGame::GetMusicVolume() const {
    // CustomMusicVolume 0 means none. For example, MusicVolume 80 with custom 50 gives 40.
    if (CustomMusicVolume == 0) return MusicVolume;
    return MusicVolume * CustomMusicVolume / 100;
}

float TGame::MusicFadeInCalc() const {
    return FadeShare(*this, MusicFadeIn, MusicFadeInCounter);
}

float TGame::MusicFadeOutCalc() const {
    return FadeShare(*this, MusicFadeOut, MusicFadeOutCounter);
}

void TGame::MusicFadeInApply() {
    // With no fade length, the volume is full.
    float share = MusicFadeIn > 0 ? MusicFadeInCalc() : 1.0f;
    if (MusicChannel) MusicChannel->SetVolume(GetMusicVolume() / 100.0f * share);
}

void TGame::MusicFadeOutApply() {
    float share = MusicFadeOut > 0 ? MusicFadeOutCalc() : 1.0f;
    // Volume follows counter / L: with L 500 and counter 100 the share is 0.8, so the volume is at
    // 0.2 of the music volume.
    if (MusicChannel) MusicChannel->SetVolume(GetMusicVolume() / 100.0f * (1.0f - share));
}

void TGame::MusicFadeInManage() {
    // The delay is used up first, and the fade counter does not move until it reaches zero.
    if (MusicFadeInDelay > 0) {
        MusicFadeInDelay -= Delta;
        return;
    }
    if (MusicFadeInCounter > 0) {
        // Clamped at 0, so the last apply gives exactly full volume.
        MusicFadeInCounter = std::max(0.0f, MusicFadeInCounter - Delta);
        MusicFadeInApply();
    }
}

void TGame::MusicFadeOutManage() {
    if (MusicFadeOutCounter > 0) {
        MusicFadeOutCounter = std::max(0.0f, MusicFadeOutCounter - Delta);
        MusicFadeOutApply();
    }
}

void TGame::MusicFadeOutSet(int ms) {
    MusicFadeOut = static_cast<float>(ms);
    // The counter starts at the full length, so the share starts at 0 and MusicFadeOutApply begins
    // at full volume.
    MusicFadeOutCounter = CalcAnimLength(ms);
}

void TGame::MusicSetVolume(int v, int save) {
    MusicVolume = ClampVolume(v);
    // Applied at once with no fade share; a custom volume still scales it.
    if (MusicChannel) MusicChannel->SetVolume(GetMusicVolume() / 100.0f);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic.Init();
    }
}

void TGame::MusicChangeVolume(int d) {
    MusicSetVolume(MusicVolume + d, 1);
}

void TGame::ToggleMusic() {
    // Ignored while paused.
    if (Paused) return;
    Music ? MusicOff() : MusicOn();
    IniUpdate(0);
    FixedRateLogic.Init();
}

int TGame::MusicOff() {
    if (SpecialChannel) SpecialChannel->Pause();
    // With nothing started there is nothing to pause, but the setting still goes off, so that
    // switching music off on a silent screen holds.
    Music = 0;
    // Returns 0 when nothing was started and 1 when a piece was paused.
    if (MusicRestart == 1) return 0;
    if (MusicChannel) MusicChannel->Pause();
    MusicRestart = 0;
    return 1;
}

int TGame::MusicOn() {
    if (SpecialChannel) SpecialChannel->Resume();
    // Returns 0 when music is already on.
    if (Music == 1) return 0;
    Music = 1;
    // A piece not yet started, or a missing channel, means loading again from the stored name and
    // playing with fade-in, unless the name is none.
    if (MusicRestart == 1 || !MusicChannel) {
        MusicLoad(MusicFileName, MusicLooped);
        if (AssetKey(MusicName) != "NONE") MusicPlay(1, 0, 0);
    } else if (MusicLooped || !MusicStopped) {
        MusicChannel->Resume();
    }
    return 1;
}

float TGame::PauseFadeCalc() const {
    return FadeShare(*this, PauseFadeLength, PauseFadeCounter);
}

void TGame::PauseFadeApply() {
    float f = 1.0f;
    if (PauseFadeLength > 0) {
        f = PauseFadeCalc();
        // Direction 0 gives counter / L, falling to silence as the counter runs out; any other
        // direction rises from silence to full.
        if (PauseFadeDirection == 0) f = 1.0f - f;
    }
    if (MusicChannel) MusicChannel->SetVolume(GetMusicVolume() / 100.0f * f);
}

void TGame::PauseFadeManage() {
    // The counter never goes below 0, so the last apply is final.
    PauseFadeCounter = std::max(0.0f, PauseFadeCounter - Delta);
    PauseFadeApply();
}
