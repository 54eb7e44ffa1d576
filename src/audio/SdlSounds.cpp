#include "audio/SdlSounds.h"

#include "audio/AudioOutput.h"
#include "audio/WaveFile.h"
#include "core/FileReading.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace quorvane {

namespace {
// Far longer than any sound effect; a larger file is not read.
constexpr std::streamoff LargestSoundFile = 64 << 20;

// The file's bytes with the wave header's lengths held to the file; empty when it cannot be read
// or is too large.
std::string SoundFileBytes(const std::string& path) {
    // Never waits on a pipe in the file's place.
    std::string bytes;
    if (ReadFileUpTo(path, static_cast<std::size_t>(LargestSoundFile), bytes) != FileRead::Read
        || bytes.empty())
        return {};
    return WaveLengthsWithinFile(std::move(bytes));
}

// SDL_mixer (2.6.2) never frees the stream it was handed for a file shorter than the twelve bytes
// it tells the kinds apart by (from a file, an open descriptor each time); no sound is that short.
constexpr std::size_t ShortestSoundFile = 12;

Mix_Chunk* Decode(const std::string& bytes) {
    if (bytes.size() < ShortestSoundFile)
        return nullptr;
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
}

// A short, soft two-tone beep stands in for the system bell, which a desktop may not have.
std::vector<std::int16_t> BellSamples() {
    // This is 5292 frames, or 0.12 seconds.
    const int frames = AudioOutput::Rate * 12 / 100;
    std::vector<std::int16_t> samples;
    samples.reserve(frames * AudioOutput::Channels);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / AudioOutput::Rate;
        // The volume climbs from zero over 5 ms, which avoids a click, then decays to about a
        // tenth by the end.
        const double envelope = std::min(1.0, t / 0.005) * std::exp(-t / 0.05);
        // The two tones add up to at most 1.5, so the peak stays below 0.45 of full scale and fits
        // 16 bits.
        const double v = 0.3 * envelope
            * (std::sin(2 * std::numbers::pi * 880 * t)
                + 0.5 * std::sin(2 * std::numbers::pi * 1320 * t));
        for (int c = 0; c < AudioOutput::Channels; ++c)
            samples.push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
    }
    return samples;
}
} // namespace

SdlSounds::SdlSounds(AudioOutput& output)
    : output_(output) {
    if (!output_.IsOpen())
        return;
    // An effect played out holds its decoded samples (hundreds of kilobytes) for nothing.
    silenceId_ = output_.OnSilence([this] {
        if (playingOwned_)
            Start(nullptr, false);
    });
    bellSamples_ = BellSamples();
    bell_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(bellSamples_.data()),
        static_cast<Uint32>(bellSamples_.size() * sizeof(std::int16_t)));
}

SdlSounds::~SdlSounds() {
    if (!output_.IsOpen())
        return;
    output_.ForgetSilence(silenceId_);
    Mix_HaltChannel(AudioOutput::EffectsChannel);
    Mix_HaltChannel(AudioOutput::BellChannel);
    if (playingOwned_)
        Mix_FreeChunk(playing_);
    if (cachedChunk_)
        Mix_FreeChunk(cachedChunk_);
    if (bell_)
        Mix_FreeChunk(bell_);
}

bool SdlSounds::WaveAvailable() {
    return output_.IsOpen();
}

void SdlSounds::Start(Mix_Chunk* chunk, bool owned) {
    // The channel must be silent before its chunk is freed.
    Mix_HaltChannel(AudioOutput::EffectsChannel);
    if (playingOwned_)
        Mix_FreeChunk(playing_);
    playing_ = chunk;
    playingOwned_ = owned;
    if (chunk)
        Mix_PlayChannel(AudioOutput::EffectsChannel, chunk, 0);
}

void SdlSounds::PlayFile(const std::string& path, bool toEnd) {
    if (!output_.IsOpen() || path.empty())
        return;
    Mix_Chunk* chunk = Decode(SoundFileBytes(path));
    if (!chunk)
        return;
    Start(chunk, true);
    while (toEnd && Mix_Playing(AudioOutput::EffectsChannel))
        output_.Idle();
}

void SdlSounds::PlayCached(const std::string& path) {
    if (!output_.IsOpen() || path.empty())
        return;
    if (path != cachedPath_) {
        // Nothing may still play the old sound when it is freed.
        if (playing_ == cachedChunk_)
            Start(nullptr, false);
        if (cachedChunk_)
            Mix_FreeChunk(cachedChunk_);
        cachedChunk_ = nullptr;
        cachedPath_.clear();
        cachedBytes_ = SoundFileBytes(path);
        cachedChunk_ = Decode(cachedBytes_);
        if (!cachedChunk_)
            return;
        cachedPath_ = path;
    }
    Start(cachedChunk_, false);
}

void SdlSounds::AwaitSilence() {
    if (!output_.IsOpen())
        return;
    while (Mix_Playing(-1) > 0)
        output_.Idle();
    output_.FellSilent();
}

void SdlSounds::Beep() {
    if (bell_)
        Mix_PlayChannel(AudioOutput::BellChannel, bell_, 0);
}

} // namespace quorvane
