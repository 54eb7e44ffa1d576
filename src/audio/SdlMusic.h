// Background music on the shared audio output: MIDI files played by our own FluidSynth synthesiser
// with a General MIDI SoundFont, mixed in through the mixer's music hook, their length taken from
// the files themselves.
#pragma once

#include "audio/MidiLength.h"
#include "ports/Music.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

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

    // The synthesiser's voices at once, enough for the game's pieces (FluidSynth's default is 256).
    static constexpr int Polyphony = 64;

private:
    // The synthesiser, made at the first piece and kept for the next.
    bool OpenSynth();
    // The SoundFont with the presets of the piece's programs: those loaded when they cover them,
    // else only the presets of these programs in their place (the whole file when it cannot be
    // read so). The samples are read only as a piece asks for them.
    bool LoadSoundFont(const Programs& programs);
    void UnloadSoundFont();
    static void Render(void* self, std::uint8_t* stream, int bytes);

    AudioOutput& output_;
    std::string soundFont_;
    bool midi_ = false;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    bool synthFailed_ = false;
    bool soundFontFailed_ = false;
    int soundFontId_ = -1; // the SoundFont loaded, -1 while none
    std::string soundFontName_; // the name it was loaded under
    Programs soundFontPrograms_; // the programs its presets cover
    fluid_player_t* player_ = nullptr; // the piece open, rendered by the hook while set
    int lengthMs_ = 0;
    std::int64_t startFrame_ = 0;
    int intervalMs_ = 0; // 0 while disarmed
    std::chrono::steady_clock::time_point due_;
};

} // namespace quorvane
