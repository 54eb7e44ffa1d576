// The program assembled: the game context wired to the Main window, the message dialog, the
// devices, the settings store and the lock, the trace file attached when asked for, and the start.
#include "ui/GameApp.h"

#include "core/Utilities.h"
#include "players/Roster.h"
#include "prefs/Settings.h"
#include "shell/CommandLine.h"
#include "shell/Commands.h"
#include "shell/UserFolders.h"
#include "ui/DealcutWindow.h"
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <thread>
#include <unistd.h>

namespace quorvane {

namespace {
std::string StoreFolder(const std::string& configDir) {
    return configDir.empty() ? QtSettingsStore::DefaultFolder() : configDir;
}
} // namespace

GameApp::GameApp(const AppOptions& options)
    : store_(StoreFolder(options.configDir))
    , window_(options.programFolder)
    , dialog_(&window_)
    , dialogs_(dialog_)
    , audio_(options.programFolder.toStdString())
    , music_(audio_.music)
    , ctx_(Ports { dialogs_, window_, audio_.sounds, audio_.speech, clock_, opponent_, records_,
               shell_, music_ },
          RandomSource(options.seed))
    , lock_(options.lockPath.empty() ? DefaultInstanceLockPath(StoreFolder(options.configDir))
                                     : options.lockPath)
    , menus_(ctx_, profile_, app_, &window_)
    , shellWindow_(ctx_, profile_, app_, window_, dialog_, audio_.speech, options.programFolder)
    , commandWindows_(ctx_, profile_, app_, &window_)
    , assistant_(ctx_, profile_)
    , restEffects_(ctx_, profile_, app_)
    , effects_(window_, restEffects_)
    , playerWindows_(window_, &intro_)
    , interaction_(ctx_, window_.Display()) {
    // A new account has none of the folders the game writes into (the lock's among them): they
    // are made, private, before anything is written there.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    MakeUserFolders({ FolderOf(store_.FilePath()), UserDataFolder(),
        cache.isEmpty() ? std::string() : QDir(cache).filePath(ProductName).toStdString() });
    // The lock comes before anything is opened: a copy refused as a second one must not cut
    // the running copy's trace. Refused here, the start says so.
    if (lock_.TryLock() && !options.tracePath.empty()) {
        tracePath_ = options.tracePath;
        traceFile_.open(options.tracePath, std::ios::out | std::ios::trunc);
        traceFailed_ = !traceFile_.is_open();
        if (!traceFailed_) {
            // Line by line, so the trace is whole up to the last play however the program ends.
            traceFile_ << std::unitbuf;
            trace_.emplace(traceFile_, options.seed);
            ctx_.observer = &*trace_;
        }
    }
    keeper_.emplace(ctx_, profile_);
    window_.Attach(ctx_, profile_);
    window_.AttachShell(app_);
    records_.Bind(ctx_, profile_);
    shell_.Attach(ctx_, profile_, app_);
    music_.Bind(ctx_, app_);
    // Waiting for a sound keeps the window alive.
    audio_.speech.SetPhrasebook(
        [](const std::string& text) { return Translated(text).toStdString(); });
    audio_.output.SetEventPump([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); });

    dialogs_.Follow(ctx_.prefs, [this] { return window_.FontPoints(); });
    // A message hides the table's tip; while the AutoPlayer runs its pointer stays busy.
    dialog_.onOpened = [this] {
        window_.HideTip();
        if (ctx_.autoPlay.AutoPlayerRunning)
            dialog_.setCursor(Qt::WaitCursor);
    };

    UseStandardFolders(profile_, options.programFolder.toStdString());
    profile_.store = &store_;
    profile_.effects = &effects_;
    profile_.windows = &playerWindows_;

    AppState& app = app_;
    app.intro = &intro_;
    app.window = &shellWindow_;
    app.lock = &lock_;
    app.menuBar = &menus_;
    app.commandWindows = &commandWindows_;
    app.assistant = &assistant_;

    dialogs_.dealCut = DealcutHook(window_);
    // "Scores" leaves the message open: the AutoPlayer's games while it plays, else this game's
    // rounds.
    dialog_.onScores = [this] {
        commandWindows_.OpenScoreboard(ctx_.autoPlay.AutoPlayerRunning
                ? ScoreboardMode::GameScores
                : ScoreboardMode::RoundScores);
    };
    // The message's "Assist" button opens the Explain window over it.
    dialog_.onAssist = [this] { commandWindows_.Explain(); };
    commandWindows_.toggleRulesPanel = [this] { window_.ToggleRulesPanel(); };
    commandWindows_.help.contentsCommand
        = [this] { RunCommand(ctx_, profile_, app_, MenuItem::menuHelpContents); };

    window_.setMenuBar(menus_.Bar());
    window_.popupMenu
        = [this](CardCode card) { return menus_.ExecPopup(card, window_.PopupPlace()); };
    window_.saveWindowSettings = [this] {
        if (!profile_.LoadingSettings)
            SaveSettings(ctx_, profile_);
    };
    window_.SetInteraction(&interaction_);
    // The card sheets are read while the Intro window shows and the player is found.
    window_.ReadCardSheetsAhead();
}

GameApp::~GameApp() {
    window_.SetInteraction(nullptr);
    window_.popupMenu = nullptr;
    app_.menuBar = nullptr;
    app_.window = nullptr;
}

void GameApp::EndOnSignal() {
    if (endingOnSignal_)
        return;
    endingOnSignal_ = true;
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1800));
        ::_exit(0);
    }).detach();
    if (!Ended()) {
        app_.EndingOnSignal = true;
        // A failed save's notice is not waited on either: it answers as over another message.
        ctx_.message.Open = true;
        ExitProgram(ctx_, profile_, app_, ExitMode::WindowClosedBySystem);
    }
    if (traceFile_.is_open())
        traceFile_.flush();
    if (TraceWriteFailed())
        std::fprintf(
            stderr, "quorvane: the trace could not be written to %s\n", tracePath_.c_str());
    lock_.Release();
    std::fflush(nullptr);
    ::_exit(0);
}

StartupResult GameApp::Start() {
    const StartupResult result = StartProgram(ctx_, profile_, app_);
    window_.ForgetSheetsReadAhead();
    // The sheets read and dropped at start-up leave free memory in the heaps of the threads that
    // read them; it goes back to the system rather than staying with the idle table.
    malloc_trim(0);
    window_.startupDone = true;
    return result;
}

} // namespace quorvane
