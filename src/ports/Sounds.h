// The wave output the game's sound effects play through.
#pragma once

#include <string>

namespace quorvane {

class Sounds {
public:
    virtual ~Sounds() = default;
    virtual bool WaveAvailable() = 0;
    // Plays a wave file by name, asynchronously or to its end; failures play nothing.
    virtual void PlayFile(const std::string& path, bool toEnd) = 0;
    // Plays the card sound from memory, loading the file once per path; always asynchronous.
    virtual void PlayCached(const std::string& path) = 0;
    // Returns when no sound is playing, processing window events meanwhile.
    virtual void AwaitSilence() = 0;
    // The system beep.
    virtual void Beep() = 0;
};

// No wave output (the simulator): silence, and no bell either.
class NullSounds : public Sounds {
public:
    bool WaveAvailable() override { return false; }
    void PlayFile(const std::string&, bool) override { }
    void PlayCached(const std::string&) override { }
    void AwaitSilence() override { }
    void Beep() override { }
};

} // namespace quorvane
