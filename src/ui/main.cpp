// The game's entry point: the program a player launches, or pictures of the table at every
// window preset and card size for review.
#include "audio/AudioDevices.h"
#include "core/LanguageInUse.h"
#include "game/GameContext.h"
#include "opponent/ComputerOpponent.h"
#include "prefs/PlayerProfile.h"
#include "prefs/QtSettingsStore.h"
#include "shell/CommandLine.h"
#include "shell/HomeFolder.h"
#include "shell/Language.h"
#include "ui/AppPorts.h"
#include "ui/DialogWindow.h"
#include "ui/GameApp.h"
#include "ui/MainWindow.h"
#include "ui/ProgramIcon.h"
#include "ui/Snapshots.h"
#include "ui/TerminationSignal.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <dlfcn.h>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

using namespace quorvane;

namespace {

// The program folder: the one the command line names, else share/quorvane beside an installed
// program, else the source tree's data.
QString FindProgramFolder(const CommandLineOptions& options) {
    if (!options.dataDir.empty())
        return QDir(QString::fromStdString(options.dataDir)).absolutePath();
    const QString installed
        = QDir(QCoreApplication::applicationDirPath()).filePath("../share/quorvane");
    if (QFileInfo(installed).isDir())
        return QDir(installed).absolutePath();
    return QStringLiteral(QUORVANE_SOURCE_DATA_DIR);
}

// The dialogs of a picture run answer themselves with their default button.
class AnsweringDialogs : public Dialogs {
public:
    int ShowMessage(const MessageRequest& request) override {
        std::cerr << request.title << ": " << request.text << "\n";
        return request.defaultButton;
    }
    SideCode RunDealCut() override { return SideCode::Player; }
};

// Pictures of a seeded table at every preset and card size, made without sound or questions.
int Snapshots(const QString& programFolder, const CommandLineOptions& options) {
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    MainWindow window(programFolder);
    AnsweringDialogs dialogs;
    EventLoopClock clock(true);
    AudioDevices audio(programFolder.toStdString());
    ComputerOpponent opponent;
    UnrecordedGames records;
    QuitShell shell;
    GameContext ctx(Ports { dialogs, window, audio.sounds, audio.speech, clock, opponent, records,
                        shell, audio.music },
        RandomSource(options.seed));
    PlayerProfile profile;
    window.Attach(ctx, profile);
    window.SetScreen({ 1280, 1024, 0 });
    window.InitialWindowSize();
    window.LoadWindowEffect();
    window.LoadMatEffect();
    if (!window.SetCardSizeChoice(2, false))
        return 1; // without card pictures there is no game
    window.show();
    window.SetLayoutSuppressed(false);
    const int written = WriteSnapshots(window, ctx, QString::fromStdString(options.snapshotDir),
        options.seed.value_or(1), options.turns);
    return written > 0 ? 0 : 1;
}

int ExitCodeOf(StartupResult result) {
    switch (result) {
    case StartupResult::Running:
    case StartupResult::Exited:
        return 0;
    case StartupResult::AlreadyRunning:
        return 3;
    case StartupResult::MissingCardImages:
        return 1;
    }
    return 1;
}

// The font library reads its configuration and caches the first time a window measures a text,
// some milliseconds of the start: it does so beside the start instead. The library is the one the
// windows load, found by name; without it nothing is done.
class FontConfigurationAhead {
public:
    FontConfigurationAhead() {
        if (auto* init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit")))
            reader_ = std::thread(init);
    }
    ~FontConfigurationAhead() {
        if (reader_.joinable())
            reader_.join();
    }
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

private:
    std::thread reader_;
};

} // namespace

int main(int argc, char* argv[]) {
    const CommandLineOptions options
        = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty() || options.help) {
        // Told in the desktop's language, from a terminal of that desktop: the catalogs need an
        // application object, not a display, and nothing of the player's is read for it.
        const QCoreApplication words(argc, argv);
        InstallTranslations(QString::fromStdString(DesktopLanguage()), FindProgramFolder(options));
        const std::string usage = Translated(UsageText()).toStdString();
        if (!options.error.empty()) {
            std::cerr << "quorvane: " << Translated(options.error).toStdString() << "\n" << usage;
            return 2;
        }
        std::cout << usage;
        return 0;
    }
    if (options.version) {
        std::cout << VersionText();
        return 0;
    }

    // Every folder of the game is found from the home, never the working folder or the root;
    // a file size limit is a failed write to tell, never the end of the process (a library
    // stretches a shared-memory file of 64 MB at the start).
    if (std::string error; !PrepareProcess(error)) {
        std::cerr << "quorvane: " << error << "\n";
        return 2;
    }
    // The window, not the sound library, decides what a request to end the process does.
    if (qEnvironmentVariableIsEmpty("SDL_NO_SIGNAL_HANDLERS"))
        qputenv("SDL_NO_SIGNAL_HANDLERS", "1");
    // Every window draws with the raster engine: the X platform's OpenGL integration, which the
    // first window would otherwise load with the system's GL libraries, is left out.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    const FontConfigurationAhead fonts;
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(ProductName);
    QApplication::setApplicationVersion(ProductVersion);
    // The program ends through its exit, never because a window happened to be the last one.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString programFolder = FindProgramFolder(options);
    // The player's language, before the first window takes its texts: the one chosen in the
    // preferences, else the desktop's.
    {
        QtSettingsStore store(
            options.configDir.empty() ? QtSettingsStore::DefaultFolder() : options.configDir);
        SetLanguageInUse(ChosenLanguage(StoredLanguage(store)));
        InstallTranslations(QString::fromStdString(LanguageInUse()), programFolder);
    }
    // Every window of the program shows its icon; the desktop matches the windows to the menu
    // entry by its id.
    QApplication::setWindowIcon(ProgramIcon(programFolder));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));

    if (!options.snapshotDir.empty())
        return Snapshots(programFolder, options);

    AppOptions appOptions;
    appOptions.programFolder = programFolder;
    appOptions.configDir = options.configDir;
    appOptions.seed = options.seed;
    appOptions.tracePath = options.tracePath;
    GameApp app(appOptions);
    if (app.TraceFailed()) {
        std::cerr << "quorvane: cannot write the trace to " << options.tracePath << "\n";
        return 2;
    }
    // Ended from outside: the exit of a window closed by the system, which records no clean
    // exit, run from whatever window is open, and the process ends there.
    TerminationSignal termination([&app] { app.EndOnSignal(); });
    int exitCode = 0;
    // Start-up runs inside the event loop, so that an exit during it leaves the loop as well.
    QTimer::singleShot(0, &app.Window(), [&app, &exitCode] {
        const StartupResult result = app.Start();
        exitCode = ExitCodeOf(result);
        if (result != StartupResult::Running || app.Ended())
            QCoreApplication::exit(exitCode);
    });
    const int loopCode = QApplication::exec();
    if (app.TraceWriteFailed())
        std::cerr << "quorvane: the trace could not be written to " << options.tracePath << "\n";
    return exitCode != 0 ? exitCode : loopCode;
}
