// The game's entry point: the Main window on a dealt table, or pictures of the table at every
// window preset and card size for review.
#include "audio/AudioDevices.h"
#include "game/GameContext.h"
#include "game/RoundFlow.h"
#include "game/TableInteraction.h"
#include "opponent/ComputerOpponent.h"
#include "ui/AppPorts.h"
#include "ui/DialogWindow.h"
#include "ui/MainWindow.h"
#include "ui/Snapshots.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

using namespace quorvane;

namespace {

struct Options {
    std::optional<std::uint64_t> seed;
    QString snapshotDir;
    QString dataDir;
    int turns = 6;
};

void Usage() {
    std::cout
        << "Usage: quorvane [--seed N] [--data DIR] [--snapshot DIR [--turns N]] [--version]\n"
           "  --seed N        deal a reproducible game\n"
           "  --data DIR      the program folder with Cards/, CardBack/, Effects/ ...\n"
           "  --snapshot DIR  write PNG pictures of a dealt table at every window preset\n"
           "                  and card size into DIR, then exit\n"
           "  --turns N       turns played before each picture (default 6)\n";
}

// The program folder: share/quorvane beside an installed program, else the source tree's data.
QString FindProgramFolder() {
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

int StartUp(MainWindow& window, GameContext& ctx) {
    window.InitialWindowSize();
    window.LoadWindowEffect();
    window.LoadMatEffect();
    const auto& p = ctx.prefs;
    const int presetWidth = p.Resolution > 0 ? p.Resolution : 640;
    // An automatic resize option starts from Standard cards and lets the window's height choose.
    const bool automatic = p.CardResize != 0;
    const int index = automatic ? 2 : StartupCardIndex(p.CardSize, presetWidth, false);
    if (!window.SetCardSizeChoice(index, false))
        return 1; // without card pictures there is no game
    window.ApplySavedWindowSize(p.Resolution, p.CustomHeight, p.CustomWidth);
    if (automatic)
        window.FitCardSize();
    return 0;
}

int Snapshots(MainWindow& window, GameContext& ctx, const Options& options) {
    window.SetScreen({ 1280, 1024, 0 });
    if (StartUp(window, ctx) != 0)
        return 1;
    window.show();
    window.SetLayoutSuppressed(false);
    return WriteSnapshots(window, ctx, options.snapshotDir, options.seed.value_or(1), options.turns)
            > 0
        ? 0
        : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version") {
            std::cout << "Quorvane " << QUORVANE_VERSION << "\n";
            return 0;
        }
        if (arg == "--help") {
            Usage();
            return 0;
        }
        if ((arg == "--seed" || arg == "--snapshot" || arg == "--data" || arg == "--turns")
            && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--turns") {
                try {
                    options.turns = std::stoi(value);
                } catch (...) {
                    std::cerr << "quorvane: --turns needs a number\n";
                    return 2;
                }
            } else if (arg == "--seed") {
                try {
                    options.seed = std::stoull(value);
                } catch (...) {
                    std::cerr << "quorvane: --seed needs a number\n";
                    return 2;
                }
            } else if (arg == "--snapshot") {
                options.snapshotDir = QString::fromStdString(value);
            } else {
                options.dataDir = QString::fromStdString(value);
            }
            continue;
        }
        std::cerr << "quorvane: unknown option " << arg << "\n";
        Usage();
        return 2;
    }

    const bool snapshot = !options.snapshotDir.isEmpty();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorvane");
    const QString programFolder = options.dataDir.isEmpty() ? FindProgramFolder() : options.dataDir;

    MainWindow window(programFolder);
    DialogWindow dialogWindow(&window);
    WindowDialogs windowDialogs(dialogWindow);
    AnsweringDialogs answeringDialogs;
    EventLoopClock clock(snapshot);
    // Pictures are made without sound.
    if (snapshot && qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    AudioDevices audio;
    ComputerOpponent opponent;
    UnrecordedGames records;
    QuitShell shell;
    Dialogs& dialogs = snapshot ? static_cast<Dialogs&>(answeringDialogs) : windowDialogs;
    GameContext ctx(Ports { dialogs, window, audio.sounds, audio.speech, clock, opponent, records,
                        shell, audio.music },
        RandomSource(options.seed));
    window.Attach(ctx);
    windowDialogs.Follow(ctx.prefs, [&window] { return window.FontPoints(); });
    // A message hides the table's tip; while the AutoPlayer runs its pointer stays busy.
    dialogWindow.onOpened = [&window, &ctx, &dialogWindow] {
        window.HideTip();
        if (ctx.autoPlay.AutoPlayerRunning)
            dialogWindow.setCursor(Qt::WaitCursor);
    };

    if (snapshot)
        return Snapshots(window, ctx, options);

    if (StartUp(window, ctx) != 0)
        return 1;
    window.show();
    window.SetLayoutSuppressed(false);
    window.startupDone = true;
    window.RedrawTable();
    TableInteraction interaction(ctx, window.Display());
    window.SetInteraction(&interaction);
    QTimer::singleShot(0, &window, [&ctx] { BeginRound(ctx); });
    return app.exec();
}
