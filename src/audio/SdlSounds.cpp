/*
 * Plays wave effects one at a time on one mixer channel and a synthesised bell on another, so a
 * beep does not cut off an effect. PlayFile and PlayCached both go through Start, which halts the
 * channel and releases the previous chunk if it was owned. Chunks from PlayFile belong to the
 * playing slot, while the cached chunk belongs to the cache and stays loaded until a different
 * path is asked for or the object is destroyed.
 */
#include "audio/SdlSounds.h"

#include "audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace quorvane {

namespace {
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
    bellSamples_ = BellSamples();
    // The mixer plays straight from this buffer without copying it, so bellSamples_ must stay
    // unchanged for as long as bell_ exists.
    bell_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(bellSamples_.data()),
        static_cast<Uint32>(bellSamples_.size() * sizeof(std::int16_t)));
}

SdlSounds::~SdlSounds() {
    if (!output_.IsOpen())
        return;
    Mix_HaltChannel(AudioOutput::EffectsChannel);
    Mix_HaltChannel(AudioOutput::BellChannel);
    // If the cached chunk was the last effect started, it is not owned here, so it is freed only
    // once, below.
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
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        return;
    // The running effect is replaced only after the new file has loaded; a failed load leaves it
    // playing.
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
        std::ifstream in(path, std::ios::binary);
        cachedBytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof())
            cachedBytes_.clear();
        if (cachedBytes_.empty())
            return;
        cachedChunk_ = Mix_LoadWAV_RW(
            SDL_RWFromConstMem(cachedBytes_.data(), static_cast<int>(cachedBytes_.size())), 1);
        if (!cachedChunk_)
            return;
        // The path is recorded only on success, so a sound that failed to load is tried again on
        // the next call.
        cachedPath_ = path;
    }
    Start(cachedChunk_, false);
}

void SdlSounds::AwaitSilence() {
    if (!output_.IsOpen())
        return;
    // Channel -1 asks about all mixer channels, so speech and the bell are waited for as well;
    // music is played outside the channels and does not count.
    while (Mix_Playing(-1) > 0)
        output_.Idle();
}

void SdlSounds::Beep() {
    if (bell_)
        Mix_PlayChannel(AudioOutput::BellChannel, bell_, 0);
}

} // namespace quorvane
