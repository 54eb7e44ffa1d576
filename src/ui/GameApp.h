// The program a player launches, assembled: the Main window, the message dialog, the Intro
// window, the menus, the real sound, music and speech, the settings store, the players' folders,
// the opponent and the Assistant, all wired into one game context and started in order.
#pragma once

#include "audio/AudioDevices.h"
#include "game/GameContext.h"
#include "game/PlayTrace.h"
#include "opponent/ComputerOpponent.h"
#include "players/PlayerRecords.h"
#include "prefs/PlayerProfile.h"
#include "prefs/QtSettingsStore.h"
#include "shell/EngineAssistant.h"
#include "shell/RoundKeeper.h"
#include "shell/Shutdown.h"
#include "shell/Startup.h"
#include "shell/qt/QtInstanceLock.h"
#include "table/TableInteraction.h"
#include "ui/AppCommandWindows.h"
#include "ui/AppPorts.h"
#include "ui/DialogWindow.h"
#include "ui/MainShellWindow.h"
#include "ui/MainWindow.h"
#include "ui/MenuBuilder.h"
#include "ui/QtIntroWindow.h"
#include "ui/WindowSettingsEffects.h"

#include <QString>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace quorvane {

struct AppOptions {
    QString programFolder; // the cards, sounds, music ...
    std::string configDir; // the settings store's folder; empty for the per-user default
    std::string lockPath; // the one-copy lock; empty for this user's default
    std::optional<std::uint64_t> seed;
    std::string tracePath; // a trace of every play goes here; empty for none
};

class GameApp {
public:
    explicit GameApp(const AppOptions& options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The start-up in its order; Running when the event loop should go on.
    StartupResult Start();
    // Whether the trace asked for could not be opened.
    bool TraceFailed() const { return traceFailed_; }
    // Whether a write to the trace failed (a full disk, /dev/full) since it was opened.
    bool TraceWriteFailed() const { return traceFile_.is_open() && !traceFile_; }
    // The exit has run: the process is ending.
    bool Ended() const { return shellWindow_.Ended(); }
    // The system asks the process to end (SIGTERM, SIGHUP): the exit of a window closed by the
    // system runs at once, whatever window is open, keeping what a close keeps without asking
    // (nobody may be there to answer), and the process ends here, never going back into the
    // window that was open. Should the exit itself stall, the process ends within two seconds.
    // A second signal while it runs does nothing more.
    void EndOnSignal();

    GameContext& Ctx() { return ctx_; }
    PlayerProfile& Profile() { return profile_; }
    AppState& App() { return app_; }
    MainWindow& Window() { return window_; }
    DialogWindow& Dialog() { return dialog_; }
    QtIntroWindow& Intro() { return intro_; }
    MenuBuilder& Menus() { return menus_; }
    AppCommandWindows& CommandWindows() { return commandWindows_; }
    const QtSettingsStore& Store() const { return store_; }

private:
    QtSettingsStore store_;
    MainWindow window_;
    DialogWindow dialog_;
    WindowDialogs dialogs_;
    EventLoopClock clock_;
    AudioDevices audio_;
    WindowMusic music_;
    ComputerOpponent opponent_;
    PlayerRecords records_;
    ShellExit shell_;
    std::ofstream traceFile_;
    std::string tracePath_;
    std::optional<PlayTrace> trace_;
    bool traceFailed_ = false;
    bool endingOnSignal_ = false;
    GameContext ctx_;
    // The current player: his scoreboard, settings store, folders and settings flags.
    PlayerProfile profile_;
    // Start-up, shutdown and the menus: the machine's devices, the menu items, their windows.
    AppState app_;

    QtIntroWindow intro_;
    QtInstanceLock lock_;
    MenuBuilder menus_;
    MainShellWindow shellWindow_;
    AppCommandWindows commandWindows_;
    EngineAssistant assistant_;
    AppSettingsEffects restEffects_;
    WindowSettingsEffects effects_;
    WindowPlayerWindows playerWindows_;
    TableInteraction interaction_;
    // Keeps the round in progress on the disk; hands every play on to the trace.
    std::optional<RoundKeeper> keeper_;
};

} // namespace quorvane
