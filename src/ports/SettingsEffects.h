// What loading the preferences does to the world around the engine: the window and card size,
// the card back, the table's colours, music, speech and the Preferences window. The windows and
// devices implement it; NullSettingsEffects stands in where there are none.
#pragma once

#include "core/Preferences.h"

#include <string>

namespace quorvane {

class SettingsEffects {
public:
    virtual ~SettingsEffects() = default;

    // What the machine offers.
    virtual long DisplayColours() = 0; // colours the display shows
    virtual int UsableScreenWidth() = 0; // pixels
    virtual int UsableScreenHeight() = 0;
    virtual bool MidiAvailable() = 0;

    // The Intro window, while it shows; both do nothing once it has closed.
    virtual void CloseIntro() = 0;
    virtual void ShowIntroStatus(const std::string& text) = 0;

    virtual void ResetSpeech() = 0;
    virtual void StopMusic() = 0;
    // Starts the music as at a load: the notice of a missing file, the first piece.
    virtual void StartMusicAtLoad() = 0;

    // The window and the cards.
    virtual void PrepareCustomSize(int width, int height) = 0; // the custom entry of the size list
    // Applies a window preset: 640, 800, 1024, 1280, 0 custom, -1 maximized (once visible).
    virtual void ApplyWindowPreset(int preset) = 0;
    // The maximized layout, when the Main window is visible.
    virtual void ApplyMaximizedLayout() = 0;
    virtual void LoadCustomBack(const std::string& path) = 0;
    // Fits the card size to the window in the resize mode (10 per window size, 20 largest
    // possible), from the size the preferences allow; returns the size 1..4 chosen.
    virtual int FitCardSize(int resizeMode, int size) = 0;
    virtual void SetCardSize(int size) = 0;
    virtual void PrepareMeldTint(Colour tint) = 0;
    virtual void RecolourTable() = 0;

    // Sets every control of the Preferences window from the running preferences.
    virtual void FillPreferences() = 0;
};

// No window and no devices: a true-colour screen wide enough for every preset, no MIDI output.
class NullSettingsEffects : public SettingsEffects {
public:
    long DisplayColours() override { return 16777216; }
    int UsableScreenWidth() override { return 1280; }
    int UsableScreenHeight() override { return 1024; }
    bool MidiAvailable() override { return false; }
    void CloseIntro() override { }
    void ShowIntroStatus(const std::string&) override { }
    void ResetSpeech() override { }
    void StopMusic() override { }
    void StartMusicAtLoad() override { }
    void PrepareCustomSize(int, int) override { }
    void ApplyWindowPreset(int) override { }
    void ApplyMaximizedLayout() override { }
    void LoadCustomBack(const std::string&) override { }
    int FitCardSize(int, int size) override { return size; }
    void SetCardSize(int) override { }
    void PrepareMeldTint(Colour) override { }
    void RecolourTable() override { }
    void FillPreferences() override { }
};

} // namespace quorvane
