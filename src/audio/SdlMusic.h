// Background music on the shared audio output: MIDI files played by SDL_mixer through FluidSynth
// with a General MIDI SoundFont, their length taken from the files themselves.
#pragma once

#include "ports/Music.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

typedef struct _Mix_Music Mix_Music;

namespace quorvane {

class AudioOutput;

class SdlMusic : public Music {
public:
    // Plays with the General MIDI SoundFont given; without one (empty) there is no MIDI output.
    SdlMusic(AudioOutput& output, std::string soundFont);
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    bool MidiAvailable() override;
    bool SoundFontMissing() override;
    const std::string& SoundFont() const { return soundFont_; }
    bool Play(const std::string& path) override;
    int LengthMs() override { return lengthMs_; }
    int PositionMs() override;
    bool Stopped() override;
    void Close() override;
    // A plain timer for programs without a window loop: they poll TimerDue. The window replaces
    // these with its own timer.
    void ArmTimer(int intervalMs) override;
    void DisarmTimer() override;
    bool TimerDue();
    void EnableMusicPlaying(bool enabled) override;

    // Told when the Music Playing menu item should be enabled or disabled.
    std::function<void(bool)> onMusicPlaying;

private:
    AudioOutput& output_;
    std::string soundFont_;
    bool midi_ = false;
    Mix_Music* music_ = nullptr;
    int lengthMs_ = 0;
    std::int64_t startFrame_ = 0;
    int intervalMs_ = 0; // 0 while disarmed
    std::chrono::steady_clock::time_point due_;
};

} // namespace quorvane
