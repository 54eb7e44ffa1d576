// What start-up and shutdown do with the Main window and the process: the window loaded, laid
// out and shown step by step, the close button and the end of the session turned into the exit,
// and the process ended by leaving the event loop.
#pragma once

#include "ports/ShellWindow.h"

#include <QObject>
#include <QString>

namespace quorvane {

struct AppState;
struct GameContext;
struct PlayerProfile;
class DialogWindow;
class MainWindow;
class Speech;

class MainShellWindow : public QObject, public ShellWindow {
public:
    MainShellWindow(GameContext& ctx, PlayerProfile& profile, AppState& app, MainWindow& window,
        DialogWindow& dialog, Speech& speech, QString programFolder);

    void Load() override;
    void InitialLayout() override;
    bool LoadCardImages() override;
    void ShowStatusBar() override;
    void LoadEffectPictures() override;
    void ShowTable() override;
    void DrawPanels() override;
    bool IsVisible() override;
    void Show() override;
    void ShowDeckBox() override;
    void UnloadPreferencesWindow() override { }
    void UnloadDialogs() override;
    void SystemNotice(const std::string& text, const std::string& title) override;
    bool SpeechEngineInstalled() override;
    void PurgeSpeech() override;
    void EndProcess() override;

    // The exit has run (or the start ended): the event loop is left and stays left.
    bool Ended() const { return ended_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Until the status bar handles its own presses, a press on it starts the waiting game or
    // stops the AutoPlayer, as its start and stop buttons do.
    bool StatusBarPress();

    GameContext& ctx_;
    PlayerProfile& profile_;
    AppState& app_;
    MainWindow& window_;
    DialogWindow& dialog_;
    Speech& speech_;
    QString programFolder_;
    bool ended_ = false;
};

} // namespace quorvane
