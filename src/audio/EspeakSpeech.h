// Speech on eSpeak NG: phrases are synthesised at once (far faster than they are spoken) and
// played through the shared audio output, so speaking never holds up the window.
#pragma once

#include "audio/Pronunciations.h"
#include "ports/Speech.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace quorvane {

class AudioOutput;

class EspeakSpeech : public Speech {
public:
    explicit EspeakSpeech(AudioOutput& output);
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    bool SpeechAvailable() override;
    bool LoadDictionary(const std::string& path) override;
    bool OpenSpeech(const std::string& voiceFontPath) override;
    void SetPitch(int pitch) override { pitch_ = pitch; }
    void SetTempo(int tempo) override { tempo_ = tempo; }
    void SetVolume(int volume) override { volume_ = volume; }
    int GetVolume() override { return volume_; }
    void Speak(const std::string& text) override;
    void PurgeAll() override;
    // A phrase's samples are held (until the next one, or all has fallen silent).
    bool HoldsPhrase() const { return chunk_ != nullptr; }
    // The phrases come in English; this gives each in the language spoken (none: English).
    void SetPhrasebook(std::function<std::string(const std::string&)> phrasebook) {
        phrasebook_ = std::move(phrasebook);
    }

private:
    void Release();

    AudioOutput& output_;
    int engineRate_ = 0; // the engine's sample rate; 0 when it could not start
    bool open_ = false;
    Pronunciations dictionary_;
    int pitch_ = 150;
    int tempo_ = 150;
    int volume_ = 250;
    std::vector<std::uint8_t> sound_; // the phrase on the speech channel, in the output's format
    Mix_Chunk* chunk_ = nullptr;
    int silenceId_ = 0;
    std::function<std::string(const std::string&)> phrasebook_;
};

} // namespace quorvane
