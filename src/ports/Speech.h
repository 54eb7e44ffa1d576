// The text-to-speech engine the game's announcements are spoken through.
#pragma once

#include <string>

namespace quorvane {

// What the game keeps about its use of the engine.
struct SpeechSessionState {
    bool SpeechOpen = false; // the engine is open with the current voice and dictionary
    int SavedVolume = 0; // the volume in force before ours, put back on reset
};

class Speech {
public:
    virtual ~Speech() = default;
    // The game's session on the engine, kept with the engine.
    SpeechSessionState session;
    // A speech engine is installed and there is a wave output to speak through.
    virtual bool SpeechAvailable() = 0;
    // Loads the pronunciation dictionary; false when it cannot be read.
    virtual bool LoadDictionary(const std::string& path) = 0;
    // Opens the engine with the voice the voice font file names; false when that fails.
    virtual bool OpenSpeech(const std::string& voiceFontPath) = 0;
    // Pitch, tempo and volume on the settings' scale (50 low, 150 medium, 250 high).
    virtual void SetPitch(int pitch) = 0;
    virtual void SetTempo(int tempo) = 0;
    virtual void SetVolume(int volume) = 0;
    virtual int GetVolume() = 0;
    // Speaks asynchronously; a failing engine says nothing.
    virtual void Speak(const std::string& text) = 0;
    // Stops what is being said and drops anything waiting to be said.
    virtual void PurgeAll() = 0;
};

// No speech engine (the simulator): nothing is said.
class NullSpeech : public Speech {
public:
    bool SpeechAvailable() override { return false; }
    bool LoadDictionary(const std::string&) override { return false; }
    bool OpenSpeech(const std::string&) override { return false; }
    void SetPitch(int) override { }
    void SetTempo(int) override { }
    void SetVolume(int) override { }
    int GetVolume() override { return 0; }
    void Speak(const std::string&) override { }
    void PurgeAll() override { }
};

} // namespace quorvane
