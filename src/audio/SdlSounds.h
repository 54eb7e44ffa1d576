// The sound effects on the shared audio output: wave files by name, the card sound from memory,
// waiting for silence and the bell.
#pragma once

#include "ports/Sounds.h"

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace quorvane {

class AudioOutput;

class SdlSounds : public Sounds {
public:
    explicit SdlSounds(AudioOutput& output);
    ~SdlSounds() override;
    SdlSounds(const SdlSounds&) = delete;
    SdlSounds& operator=(const SdlSounds&) = delete;

    bool WaveAvailable() override;
    void PlayFile(const std::string& path, bool toEnd) override;
    void PlayCached(const std::string& path) override;
    void AwaitSilence() override;
    void Beep() override;
    // An effect's decoded samples are held (until it is replaced, or all has fallen silent).
    bool HoldsEffect() const { return playingOwned_ && playing_; }

private:
    // One effect at a time, as on the platform the game was made for: a new one replaces it.
    void Start(Mix_Chunk* chunk, bool owned);

    AudioOutput& output_;
    Mix_Chunk* playing_ = nullptr; // the effect last started, freed when replaced if owned
    bool playingOwned_ = false;
    // CardSoundCache: the card sound's path and bytes, decoded once from memory.
    std::string cachedPath_;
    std::string cachedBytes_;
    Mix_Chunk* cachedChunk_ = nullptr;
    std::vector<std::int16_t> bellSamples_;
    Mix_Chunk* bell_ = nullptr;
    int silenceId_ = 0;
};

} // namespace quorvane
