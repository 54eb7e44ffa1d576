// What loading the preferences does to the Main window: its size, the card size, the back and
// the colours. Everything else (music, speech, the Intro and Preferences windows) goes to the
// effects given for the rest.
#pragma once

#include "ports/SettingsEffects.h"

namespace quorvane {

class MainWindow;

class WindowSettingsEffects : public SettingsEffects {
public:
    WindowSettingsEffects(MainWindow& window, SettingsEffects& rest)
        : window_(window)
        , rest_(rest) { }

    long DisplayColours() override;
    int UsableScreenWidth() override;
    int UsableScreenHeight() override;
    bool MidiAvailable() override { return rest_.MidiAvailable(); }
    void CloseIntro() override { rest_.CloseIntro(); }
    void ShowIntroStatus(const std::string& text) override { rest_.ShowIntroStatus(text); }
    void ResetSpeech() override { rest_.ResetSpeech(); }
    void StopMusic() override { rest_.StopMusic(); }
    void StartMusicAtLoad() override { rest_.StartMusicAtLoad(); }

    void PrepareCustomSize(int width, int height) override;
    void ApplyWindowPreset(int preset) override;
    void ApplyMaximizedLayout() override;
    void LoadCustomBack(const std::string& path) override;
    int FitCardSize(int resizeMode, int size) override;
    void SetCardSize(int size) override;
    void PrepareMeldTint(Colour tint) override;
    void RecolourTable() override;

    void FillPreferences() override { rest_.FillPreferences(); }

private:
    MainWindow& window_;
    SettingsEffects& rest_;
};

} // namespace quorvane
