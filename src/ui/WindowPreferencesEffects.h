// What applying, previewing and cancelling the Preferences does to the Main window and the music.
#pragma once

#include "prefs/PreferencesEffects.h"

namespace quorvane {

class MainWindow;
struct GameContext;

// Callers can work through the PreferencesEffects interface and need not know that a Main window
// stands behind it.
class WindowPreferencesEffects : public PreferencesEffects {
public:
    WindowPreferencesEffects(GameContext& ctx, MainWindow& window)
        : ctx_(ctx)
        , window_(window) { }

    long DisplayColours() override;
    void ReloadTableEffect() override;
    void ReloadMatEffect() override;
    void Redraw3DBorders() override;
    void RedrawStatusBar() override;
    void ReloadCardBack() override;
    void RelayoutOpponentArea() override;
    void RedrawScoreSheet() override;
    void RedrawRulesPanel() override;
    void ShowColours() override;
    void RebuildTable() override;
    void StartMusic(const std::string& file, int method, bool musicOn) override;
    void PlayMusicTest(const std::string& file) override;
    void StopMusic() override;
    void ResumeMusic(const std::string& piece) override;

private:
    // Not an override, so it can be called from inside this class but not through
    // PreferencesEffects.
    void Relayout();

    // Both references are borrowed from the constructor's caller, so the context and the window
    // must outlive this object.
    GameContext& ctx_;
    MainWindow& window_;
};

} // namespace quorvane
