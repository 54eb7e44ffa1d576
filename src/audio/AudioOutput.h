// The program's one audio output: SDL's audio device opened through SDL_mixer, shared by the
// sound effects, the music and speech.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace quorvane {

class AudioOutput {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2; // 16-bit signed samples, interleaved
    // Mixer channels with fixed roles; nothing is played on a channel picked at random.
    static constexpr int SpeechChannel = 0;
    static constexpr int EffectsChannel = 1;
    static constexpr int BellChannel = 2;
    // Mixer volumes (of 128) that leave the mix headroom: music lies about 10 dB under speech,
    // and speech at its loudest over the loudest music stays below full scale. The effects keep
    // the full volume; their files peak at -4 dBFS or less.
    static constexpr int SpeechVolume = 100; // -2.1 dB
    static constexpr int MusicVolume = 43; // -9.5 dB

    // Opens the default output; without a usable audio device the output stays closed and
    // everything played through it is silently dropped.
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return open_; }
    // Frames handed to the device since it opened; playing positions are measured in these,
    // since the device may run faster or slower than the wall clock.
    std::int64_t FramesMixed() const { return framesMixed_.load(); }

    // Whoever owns the window sets this so that waiting for a sound keeps the window alive.
    void SetEventPump(std::function<void()> pump) { pump_ = std::move(pump); }
    // Processes pending window events and yields a moment; used inside every wait.
    void Idle();
    // What a device lets go of once the output has fallen silent (a sound played out): told
    // whenever a wait for silence ends, until the device forgets it with the number returned.
    int OnSilence(std::function<void()> release);
    void ForgetSilence(int id);
    void FellSilent();

private:
    static void CountFrames(void* self, std::uint8_t* stream, int bytes);
    bool open_ = false;
    std::atomic<std::int64_t> framesMixed_ { 0 };
    std::function<void()> pump_;
    std::vector<std::pair<int, std::function<void()>>> silence_;
    int silenceIds_ = 0;
};

} // namespace quorvane
