#include "audio/EspeakSpeech.h"

#include "audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstring>
#include <espeak-ng/speak_lib.h>

namespace quorvane {

namespace {
// The engine keeps one state per process; it is started once and reused.
int StartEngine() {
    static const int rate
        = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    return rate > 0 ? rate : 0;
}

int Collect(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0 && events) {
        auto* phrase = static_cast<std::vector<short>*>(events->user_data);
        phrase->insert(phrase->end(), samples, samples + count);
    }
    return 0;
}

// The settings' scale (50 low, 150 medium, 250 high) onto the engine's own ranges: medium
// tempo and pitch are the engine's usual voice, loud its usual volume, so nothing clips.
int Scaled(int setting, double at0, double perUnit, int low, int high) {
    return std::clamp(static_cast<int>(at0 + perUnit * setting + 0.5), low, high);
}
} // namespace

EspeakSpeech::EspeakSpeech(AudioOutput& output)
    : output_(output) {
    if (output_.IsOpen())
        engineRate_ = StartEngine();
    // A phrase said holds its samples until the next one, unless let go of once all is silent.
    silenceId_ = output_.OnSilence([this] { Release(); });
}

EspeakSpeech::~EspeakSpeech() {
    output_.ForgetSilence(silenceId_);
    Release();
}

bool EspeakSpeech::SpeechAvailable() {
    return output_.IsOpen() && engineRate_ > 0;
}

bool EspeakSpeech::LoadDictionary(const std::string& path) {
    auto loaded = Pronunciations::Load(path);
    if (!loaded)
        return false;
    dictionary_ = std::move(*loaded);
    return true;
}

bool EspeakSpeech::OpenSpeech(const std::string& voiceFontPath) {
    open_ = false;
    if (!SpeechAvailable())
        return false;
    const auto font = VoiceFont::Load(voiceFontPath);
    // Voices are chosen by name: choosing by file fails on long or mixed-case paths.
    if (!font || espeak_SetVoiceByName(font->Name().c_str()) != EE_OK)
        return false;
    open_ = true;
    return true;
}

void EspeakSpeech::Speak(const std::string& text) {
    if (!open_ || text.empty())
        return;
    espeak_SetSynthCallback(&Collect);
    espeak_SetParameter(espeakRATE, Scaled(tempo_, 100, 0.5, 80, 450), 0);
    espeak_SetParameter(espeakPITCH, Scaled(pitch_, 20, 0.2, 0, 100), 0);
    espeak_SetParameter(espeakVOLUME, Scaled(volume_, 40, 0.24, 0, 100), 0);

    const std::string said = dictionary_.Apply(phrasebook_ ? phrasebook_(text) : text);
    std::vector<short> samples;
    // Synchronous synthesis returns with the whole phrase rendered; nothing is left to cancel.
    if (espeak_Synth(
            said.c_str(), said.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples)
            != EE_OK
        || samples.empty())
        return;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, engineRate_, AUDIO_S16SYS, AudioOutput::Channels,
            AudioOutput::Rate)
        < 0)
        return;
    Release();
    const int bytes = static_cast<int>(samples.size() * sizeof(short));
    sound_.assign(static_cast<std::size_t>(bytes) * cvt.len_mult, 0);
    std::memcpy(sound_.data(), samples.data(), bytes);
    cvt.buf = sound_.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return;
    sound_.resize(cvt.needed ? cvt.len_cvt : bytes);
    chunk_ = Mix_QuickLoad_RAW(sound_.data(), static_cast<Uint32>(sound_.size()));
    if (chunk_)
        Mix_PlayChannel(AudioOutput::SpeechChannel, chunk_, 0);
}

void EspeakSpeech::PurgeAll() {
    Release();
}

void EspeakSpeech::Release() {
    if (!output_.IsOpen())
        return;
    Mix_HaltChannel(AudioOutput::SpeechChannel);
    if (chunk_)
        Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    sound_ = {};
}

} // namespace quorvane
