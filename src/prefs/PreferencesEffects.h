// What applying, previewing and cancelling the Preferences asks of the Main window and the
// music, beyond the table view's own redraws. The window implements it.
#pragma once

#include <string>

namespace quorvane {

class PreferencesEffects {
public:
    virtual ~PreferencesEffects() = default;

    virtual long DisplayColours() = 0;

    // The Main window.
    virtual void ReloadTableEffect() = 0;
    virtual void ReloadMatEffect() = 0;
    virtual void Redraw3DBorders() = 0;
    virtual void RedrawStatusBar() = 0;
    // The back in use loaded again and every card on the table redrawn with it.
    virtual void ReloadCardBack() = 0;
    virtual void RelayoutOpponentArea() = 0;
    virtual void RedrawScoreSheet() = 0;
    virtual void RedrawRulesPanel() = 0;
    // The running colours shown on every area (after a commit, a preview or a cancel).
    virtual void ShowColours() = 0;
    // The table hidden, the card size loaded and the window size applied from the running
    // preferences, then drawn again.
    virtual void RebuildTable() = 0;

    // Music: the preferences applied, a piece played or stopped (also with music off).
    virtual void StartMusic(const std::string& file, int method, bool musicOn) = 0;
    virtual void PlayMusicTest(const std::string& file) = 0;
    virtual void StopMusic() = 0;
    virtual void ResumeMusic(const std::string& piece) = 0;
};

// Applying the preferences with no window to redraw (the simulator, the tests).
class NullPreferencesEffects : public PreferencesEffects {
public:
    long DisplayColours() override { return 16777216; }
    void ReloadTableEffect() override { }
    void ReloadMatEffect() override { }
    void Redraw3DBorders() override { }
    void RedrawStatusBar() override { }
    void ReloadCardBack() override { }
    void RelayoutOpponentArea() override { }
    void RedrawScoreSheet() override { }
    void RedrawRulesPanel() override { }
    void ShowColours() override { }
    void RebuildTable() override { }
    void StartMusic(const std::string&, int, bool) override { }
    void PlayMusicTest(const std::string&) override { }
    void StopMusic() override { }
    void ResumeMusic(const std::string&) override { }
};

} // namespace quorvane
