// What start-up and shutdown ask of the Main window and of the process around it.
#pragma once

#include <string>

namespace quorvane {

class ShellWindow {
public:
    virtual ~ShellWindow() = default;

    // Start-up.
    virtual void Load() = 0; // the window loaded, hidden; fonts recorded for the others
    virtual void InitialLayout() = 0; // sized and centred for the screen, standard card metrics,
                                      // the status bar laid out
    virtual bool LoadCardImages() = 0; // the standard-size card sheet; false when it is missing
    virtual void ShowStatusBar() = 0;
    virtual void LoadEffectPictures() = 0; // window and mat pictures; each reports a missing file
    virtual void ShowTable() = 0;
    virtual void DrawPanels() = 0; // title-bar scores, score sheet, the Table's border, the panels
    virtual bool IsVisible() = 0;
    virtual void Show() = 0;
    virtual void ShowDeckBox() = 0;

    // Shutdown.
    virtual void UnloadPreferencesWindow() = 0;
    virtual void UnloadDialogs() = 0; // the message dialog and the Scoreboard window

    // The process.
    // A plain system message box with one OK button, for use before anything else is loaded.
    virtual void SystemNotice(const std::string& text, const std::string& title) = 0;
    // A speech engine is installed (whether there is a wave output is asked of the sounds).
    virtual bool SpeechEngineInstalled() = 0;
    // Stops what is being said and drops what waits to be said.
    virtual void PurgeSpeech() = 0;
    // Ends the process once the current event returns.
    virtual void EndProcess() = 0;
};

} // namespace quorvane
