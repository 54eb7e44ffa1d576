#include "audio/SdlMusic.h"

#include "audio/AudioOutput.h"
#include "audio/MidiLength.h"
#include "audio/SoundFontSubset.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <filesystem>
#include <fluidsynth.h>

namespace quorvane {

namespace {
// The music's level: the mixer's volume of MusicVolume as its FluidSynth decoder set it (a gain
// of 1.2 at full volume), so that the music lies where it always lay under speech.
float MusicGain() {
    return static_cast<float>(AudioOutput::MusicVolume * 1.2 / MIX_MAX_VOLUME);
}

} // namespace

SdlMusic::SdlMusic(AudioOutput& output, std::string soundFont)
    : output_(output)
    , soundFont_(std::move(soundFont)) {
    std::error_code error;
    midi_ = output_.IsOpen() && !soundFont_.empty()
        && std::filesystem::is_regular_file(soundFont_, error);
}

SdlMusic::~SdlMusic() {
    Close();
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
    WithdrawSoundFontSubset(soundFontName_);
}

bool SdlMusic::SoundFontMissing() {
    return output_.IsOpen() && soundFont_.empty();
}

bool SdlMusic::MidiAvailable() {
    return midi_;
}

bool SdlMusic::OpenSynth() {
    if (synth_ || synthFailed_)
        return synth_ != nullptr;
    synthFailed_ = true;
    // FluidSynth tells its troubles on the standard error; the player learns them from Play.
    for (int level : { FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG })
        fluid_set_log_function(level, nullptr, nullptr);
    settings_ = new_fluid_settings();
    if (!settings_)
        return false;
    fluid_settings_setnum(settings_, "synth.sample-rate", AudioOutput::Rate);
    fluid_settings_setint(settings_, "synth.polyphony", Polyphony);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(settings_, "synth.gain", MusicGain());
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    synth_ = new_fluid_synth(settings_);
    if (!synth_)
        return false;
    // Tried before FluidSynth's own loader, which the synthesiser has already.
    fluid_sfloader_t* subsets = NewSoundFontSubsetLoader(settings_);
    if (!subsets)
        return false;
    fluid_synth_add_sfloader(synth_, subsets);
    synthFailed_ = false;
    return true;
}

bool SdlMusic::LoadSoundFont(const Programs& programs) {
    if (soundFontFailed_)
        return false;
    if (soundFontId_ >= 0 && (programs & ~soundFontPrograms_).none())
        return true;
    UnloadSoundFont();
    if (auto subset = SoundFontSubset::Make(soundFont_, programs)) {
        const Programs kept = subset->Kept();
        const std::string name = OfferSoundFontSubset(std::move(*subset));
        soundFontId_ = fluid_synth_sfload(synth_, name.c_str(), 1);
        if (soundFontId_ != FLUID_FAILED) {
            soundFontName_ = name;
            soundFontPrograms_ = kept;
            return true;
        }
        WithdrawSoundFontSubset(name);
    }
    soundFontId_ = fluid_synth_sfload(synth_, soundFont_.c_str(), 1);
    if (soundFontId_ == FLUID_FAILED) {
        soundFontId_ = -1;
        soundFontFailed_ = true; // the file is no SoundFont: no piece will play
        return false;
    }
    soundFontName_.clear();
    soundFontPrograms_.set();
    return true;
}

void SdlMusic::UnloadSoundFont() {
    if (soundFontId_ < 0)
        return;
    fluid_synth_sfunload(synth_, soundFontId_, 1);
    WithdrawSoundFontSubset(soundFontName_);
    soundFontId_ = -1;
    soundFontName_.clear();
    soundFontPrograms_.reset();
}

bool SdlMusic::Play(const std::string& path) {
    Close();
    if (!midi_)
        return false;
    // The length comes from the file's own events and tempo map: the player reports none, and
    // the notes' release goes on after the last event.
    const int length = MidiLengthMs(path);
    const auto programs = MidiPrograms(path);
    if (length < 0 || !programs || !fluid_is_midifile(path.c_str()) || !OpenSynth()
        || !LoadSoundFont(*programs))
        return false;
    fluid_player_t* player = new_fluid_player(synth_);
    if (!player)
        return false;
    if (fluid_player_add(player, path.c_str()) != FLUID_OK
        || fluid_player_play(player) != FLUID_OK) {
        delete_fluid_player(player);
        fluid_synth_system_reset(synth_);
        return false;
    }
    player_ = player;
    lengthMs_ = length;
    startFrame_ = output_.FramesMixed();
    // The hook is set under the mixer's lock: the output's thread sees the player whole.
    Mix_HookMusic(&SdlMusic::Render, this);
    return true;
}

void SdlMusic::Render(void* self, std::uint8_t* stream, int bytes) {
    auto& music = *static_cast<SdlMusic*>(self);
    const int frames = bytes / (AudioOutput::Channels * 2);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    if (!music.synth_
        || fluid_synth_write_s16(music.synth_, frames, samples, 0, 2, samples, 1, 2) != FLUID_OK)
        SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
}

int SdlMusic::PositionMs() {
    if (!player_)
        return 0;
    return static_cast<int>((output_.FramesMixed() - startFrame_) * 1000 / AudioOutput::Rate);
}

bool SdlMusic::Stopped() {
    if (!player_)
        return true;
    const std::int64_t played = output_.FramesMixed() - startFrame_;
    return played * 1000 >= static_cast<std::int64_t>(lengthMs_) * AudioOutput::Rate;
}

void SdlMusic::Close() {
    if (!player_)
        return;
    // Once the hook is gone (under the mixer's lock) the output's thread no longer renders.
    Mix_HookMusic(nullptr, nullptr);
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    fluid_synth_system_reset(synth_);
    lengthMs_ = 0;
}

void SdlMusic::ArmTimer(int intervalMs) {
    // Zero marks a disarmed timer, so an interval of zero or less becomes 1.
    intervalMs_ = intervalMs > 0 ? intervalMs : 1;
    due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(intervalMs_);
}

void SdlMusic::DisarmTimer() {
    intervalMs_ = 0;
}

bool SdlMusic::TimerDue() {
    if (intervalMs_ == 0 || std::chrono::steady_clock::now() < due_)
        return false;
    // The next due time follows from the last one rather than from now, so late polls cause no
    // drift; missed ticks are delivered one per poll.
    due_ += std::chrono::milliseconds(intervalMs_);
    return true;
}

void SdlMusic::EnableMusicPlaying(bool enabled) {
    if (onMusicPlaying)
        onMusicPlaying(enabled);
}

} // namespace quorvane
