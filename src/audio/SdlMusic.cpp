#include "audio/SdlMusic.h"

#include "audio/AudioOutput.h"
#include "audio/MidiLength.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <filesystem>

namespace quorvane {

SdlMusic::SdlMusic(AudioOutput& output, std::string soundFont)
    : output_(output)
    , soundFont_(std::move(soundFont)) {
    std::error_code error;
    if (!output_.IsOpen() || soundFont_.empty()
        || !std::filesystem::is_regular_file(soundFont_, error))
        return;
    // The SoundFont must be named through the mixer: SDL_SOUNDFONTS alone is not read.
    midi_ = (Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) != 0
        && Mix_SetSoundFonts(soundFont_.c_str()) != 0 && Mix_HasMusicDecoder("FLUIDSYNTH");
}

SdlMusic::~SdlMusic() {
    Close();
}

bool SdlMusic::SoundFontMissing() {
    return output_.IsOpen() && soundFont_.empty();
}

bool SdlMusic::MidiAvailable() {
    return midi_;
}

bool SdlMusic::Play(const std::string& path) {
    Close();
    if (!midi_)
        return false;
    // The mixer's MIDI decoder knows no length and reports the end seconds late, so the length
    // comes from the file's own events and tempo map.
    const int length = MidiLengthMs(path);
    if (length < 0)
        return false;
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_)
        return false;
    startFrame_ = output_.FramesMixed();
    if (Mix_PlayMusic(music_, 0) != 0) {
        Close();
        return false;
    }
    lengthMs_ = length;
    return true;
}

int SdlMusic::PositionMs() {
    if (!music_)
        return 0;
    return static_cast<int>((output_.FramesMixed() - startFrame_) * 1000 / AudioOutput::Rate);
}

bool SdlMusic::Stopped() {
    if (!music_ || !Mix_PlayingMusic())
        return true;
    const std::int64_t played = output_.FramesMixed() - startFrame_;
    return played * 1000 >= static_cast<std::int64_t>(lengthMs_) * AudioOutput::Rate;
}

void SdlMusic::Close() {
    if (!music_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    lengthMs_ = 0;
}

void SdlMusic::ArmTimer(int intervalMs) {
    intervalMs_ = intervalMs > 0 ? intervalMs : 1;
    due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(intervalMs_);
}

void SdlMusic::DisarmTimer() {
    intervalMs_ = 0;
}

bool SdlMusic::TimerDue() {
    if (intervalMs_ == 0 || std::chrono::steady_clock::now() < due_)
        return false;
    due_ += std::chrono::milliseconds(intervalMs_);
    return true;
}

void SdlMusic::EnableMusicPlaying(bool enabled) {
    if (onMusicPlaying)
        onMusicPlaying(enabled);
}

} // namespace quorvane
