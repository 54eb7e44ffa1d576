#include "audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace quorvane {

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    // A wave output device is there when SDL can name at least one, or when the driver has only
    // its default one (it then reports no count at all).
    if (SDL_GetNumAudioDevices(0) == 0
        || Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Channels, 1024, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(3);
    Mix_ReserveChannels(3);
    Mix_Volume(SpeechChannel, SpeechVolume);
    Mix_VolumeMusic(MusicVolume);
    Mix_SetPostMix(&AudioOutput::CountFrames, this);
    open_ = true;
}

AudioOutput::~AudioOutput() {
    if (!open_)
        return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::CountFrames(void* self, std::uint8_t*, int bytes) {
    static_cast<AudioOutput*>(self)->framesMixed_ += bytes / (Channels * 2);
}

int AudioOutput::OnSilence(std::function<void()> release) {
    silence_.emplace_back(++silenceIds_, std::move(release));
    return silenceIds_;
}

void AudioOutput::ForgetSilence(int id) {
    std::erase_if(silence_, [id](const auto& entry) { return entry.first == id; });
}

void AudioOutput::FellSilent() {
    for (const auto& [id, release] : silence_)
        release();
}

void AudioOutput::Idle() {
    if (pump_)
        pump_();
    SDL_Delay(1);
}

} // namespace quorvane
