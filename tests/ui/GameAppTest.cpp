// The program as a player launches it, offscreen, with its settings, scoreboards and lock in
// temporary folders: the first start reaches the idle table behind the Intro window, the menus
// follow it, and Exit leaves a clean exit behind.
#include "ui/GameApp.h"

#include "AppTestSupport.h"
#include "core/Menus.h"
#include "game/TurnActions.h"
#include "players/Scoreboard.h"
#include "players/ScoreboardFile.h"
#include "shell/Commands.h"
#include "ui/TerminationSignal.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <deque>

using namespace quorvane;
using namespace quorvane::test;

namespace {

QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString("absent");
}

// A new account's home, as a login leaves it: nothing of the game's, a private runtime folder,
// and the scoreboards given copied into where the game keeps them.
struct NewAccount {
    QTemporaryDir home;
    QTemporaryDir runtime;
    QString Data() const { return home.filePath(".local/share/Quorvane"); }
    QString Config() const { return home.filePath(".config/Quorvane"); }
    void CopyIn(const QString& name, const QByteArray& text) const {
        QDir().mkpath(Data());
        QFile file(QDir(Data()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "QUORVANE_CONFIG_DIR", "QUORVANE_DATA_DIR", "XDG_CONFIG_HOME",
                 "XDG_DATA_HOME", "XDG_CACHE_HOME" })
            env.remove(name);
        env.insert("HOME", home.path());
        QFile::setPermissions(
            runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        return env;
    }
};

const QByteArray FiveGames = [] {
    std::vector<ScoreRecord> games;
    for (int day = 11000; day < 11005; ++day)
        games.push_back({ 3, day, 505, 320 });
    return QByteArray::fromStdString(FormatScoreboard(games, SideCode::Player, {}));
}();

// The program of a child process, started by the test of the same scenario: it sends itself
// SIGTERM once the window of the scenario is open, and must end there and then.
void RunSignalledChild(const QByteArray& scenario) {
    AppOptions options;
    options.programFolder = QStringLiteral(QUORVANE_SOURCE_DATA_DIR);
    options.seed = 7;
    GameApp app(options);
    TerminationSignal termination([&app] { app.EndOnSignal(); });
    auto signalWhen = [](std::function<bool(QWidget*)> open) {
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, [timer, open] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && open(modal)) {
                timer->stop();
                std::raise(SIGTERM);
            }
        });
        timer->start(10);
    };
    // Any notice of the start is answered; "Skip" on the first-run welcome.
    Answerer firstButtons(app.Dialog());
    if (scenario == "player choice") {
        signalWhen([](QWidget* modal) { return modal->objectName() == "SwitchForm"; });
        app.Start();
    } else {
        QCOMPARE(app.Start(), StartupResult::Running);
        firstButtons.Stop();
        {
            Answerer yes(app.Dialog(), { 1 });
            RunCommand(app.Ctx(), app.Profile(), app.App(), MenuItem::menuClearScoreboard);
        }
        QVERIFY(HasUnsavedChanges(app.Ctx().state, app.Profile().scoreboard));
        signalWhen([&app](QWidget* modal) {
            return modal == &app.Dialog() && modal->windowTitle() == "Reset Scoreboard";
        });
        RunCommand(app.Ctx(), app.Profile(), app.App(), MenuItem::menuClearScoreboard);
    }
    QFAIL("the program went on after SIGTERM");
}

} // namespace

class GameAppTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aFirstStartReachesTheIdleTableAndExitLeavesACleanExit() {
        Folders folders;
        QTemporaryDir& config = folders.config;
        QTemporaryDir& data = folders.data;
        GameApp app(folders.Options());

        Answerer answerer(app.Dialog(), { 1 }); // "Skip" on the welcome
        QCOMPARE(app.Start(), StartupResult::Running);
        QCOMPARE(answerer.titles, QStringList({ "Welcome To Quorvane" }));

        // Behind the Intro window, which has gone with its last status line.
        QVERIFY(!app.Intro().isVisible());
        QCOMPARE(app.Intro().VersionText(), QString("Version 6.1"));
        QCOMPARE(app.Intro().BitsText(), QString(sizeof(void*) == 8 ? "(64 Bit)" : "(32 Bit)"));
        QCOMPARE(app.Intro().StatusText(), QString("Welcome!"));
        QVERIFY(!app.App().SplashShowing);

        // The idle table waits for the start button; the round commands wait with it.
        GameContext& ctx = app.Ctx();
        QVERIFY(app.Window().isVisible());
        QVERIFY(ctx.flow.WaitingForStart);
        QVERIFY(!ctx.flow.Busy);
        QCOMPARE(
            QString::fromStdString(ctx.prompt.PromptText), QString("  <--- Press button to start"));
        QCOMPARE(app.Window().menuBar()->actions().size(), 5);
        QVERIFY(!app.Menus().Action(MenuItem::menuDeal)->isEnabled());
        QVERIFY(!app.Menus().Action(MenuItem::menuRestartRound)->isEnabled());
        QVERIFY(app.Menus().Action(MenuItem::menuAutoPlay)->isEnabled());
        QCOMPARE(QString::fromStdString(app.Profile().CurrentPlayer), QString("Player"));
        QVERIFY(QFile::exists(data.filePath("player.scb")));

        // The run is not yet a clean one.
        const QString ini = QString::fromStdString(app.Store().FilePath());
        QVERIFY(ini.startsWith(config.path()));
        QCOMPARE(Setting(ini, "Quorvane/LastExitOK"), QString("0"));
        QVERIFY(!Setting(ini, "Quorvane/FirstRun").isEmpty());

        // The start button deals the game.
        {
            Answerer dealing(app.Dialog(), { 1 }); // "OK" to who starts
            const StatusBarLayout& bar = app.Window().StatusLayout();
            QTest::mouseClick(app.Window().StatusBar(), Qt::LeftButton, {},
                QPoint(bar.iconsX + bar.ButtonWidth() / 2, (bar.BoxTop() + bar.BoxBottom()) / 2));
            QCOMPARE(dealing.titles.size(), 1);
        }
        QVERIFY(!ctx.flow.WaitingForStart);
        QVERIFY(!ctx.state.NoRound);
        QVERIFY(app.Menus().Action(MenuItem::menuDeal)->isEnabled());
        QCOMPARE(ctx.state.PlayerHand.CardCount, 13);

        // Exit: nothing to save, so "Are You Sure?"; "No" keeps the game ...
        Answerer no(app.Dialog(), { 2 });
        app.Menus().Action(MenuItem::MenuQuit)->trigger();
        QCOMPARE(no.titles, QStringList({ "Exit Quorvane" }));
        QVERIFY(!app.Ended());
        QCOMPARE(Setting(ini, "Quorvane/LastExitOK"), QString("0"));

        // ... and "Yes" ends it cleanly, the game list file gone.
        Answerer yes(app.Dialog(), { 1 });
        app.Menus().Action(MenuItem::MenuQuit)->trigger();
        QCOMPARE(yes.titles, QStringList({ "Exit Quorvane" }));
        QVERIFY(app.Ended());
        QCOMPARE(Setting(ini, "Quorvane/LastExitOK"), QString("-1"));
        QVERIFY(!QFile::exists(data.filePath("quorvane.tmp")));
    }

    // A new account: no folder of the game's, not even ~/.config, a private runtime folder and no
    // overrides. The first start tells nothing but the welcome, and Exit keeps the preferences.
    void aNewAccountKeepsItsPreferencesFromTheFirstStart() {
        QTemporaryDir home;
        QTemporaryDir runtime;
        QFile::setPermissions(
            runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char* name : { "QUORVANE_CONFIG_DIR", "QUORVANE_DATA_DIR", "XDG_CONFIG_HOME",
                 "XDG_DATA_HOME", "XDG_CACHE_HOME" })
            qunsetenv(name);
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

        AppOptions options;
        options.programFolder = QStringLiteral(QUORVANE_SOURCE_DATA_DIR);
        options.seed = 7;
        GameApp app(options);
        Answerer answerer(app.Dialog(), { 1, 1 }); // "Skip" on the welcome, "Yes" to Exit
        QCOMPARE(app.Start(), StartupResult::Running);
        QCOMPARE(answerer.titles, QStringList({ "Welcome To Quorvane" }));
        app.Menus().Action(MenuItem::MenuQuit)->trigger();
        QVERIFY(app.Ended());

        const QDir dir(home.path());
        const QString ini = dir.filePath(".config/Quorvane/Quorvane.ini");
        QCOMPARE(QString::fromStdString(app.Store().FilePath()), ini);
        QCOMPARE(Setting(ini, "Quorvane/LastExitOK"), QString("-1"));
        QVERIFY(!Setting(ini, "Quorvane/FirstRun").isEmpty()); // the welcome does not come back
        QVERIFY(QFile::exists(dir.filePath(".local/share/Quorvane/player.scb")));
        const auto privateOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
            | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        for (const char* folder : { ".config", ".config/Quorvane", ".local", ".local/share",
                 ".local/share/Quorvane", ".cache/Quorvane" })
            QVERIFY2(QFile::permissions(dir.filePath(folder)) == privateOnly, folder);
    }

    // Run with an audio driver that does not exist, so the program finds no sound device.
    // The desktop's keys on the Main window of a first run: each shown in its menu, each doing
    // what its item does.
    void theDesktopsKeysRunTheirItems() {
        Folders folders;
        GameApp app(folders.Options());
        {
            Answerer skip(app.Dialog(), { 1 });
            QCOMPARE(app.Start(), StartupResult::Running);
        }
        GameContext& ctx = app.Ctx();
        MainWindow& window = app.Window();
        // A key as the player presses it, on the Main window in front.
        auto press = [&window](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QApplication::setActiveWindow(&window);
            QTest::keyClick(&window, key, mods);
        };
        QCOMPARE(app.Menus().Action(MenuItem::menuDeal)->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(app.Menus().Action(MenuItem::menuHint)->shortcut(), QKeySequence("Ctrl+H"));
        QCOMPARE(app.Menus().Action(MenuItem::menuFullScreen)->shortcut(), QKeySequence("F11"));

        // Ctrl+N on the waiting table presses its start button.
        QVERIFY(ctx.flow.WaitingForStart);
        {
            Answerer dealing(app.Dialog(), { 1 });
            press(Qt::Key_N, Qt::ControlModifier);
            QTRY_VERIFY(!ctx.state.NoRound);
        }
        QVERIFY(!ctx.flow.WaitingForStart);
        QTRY_COMPARE(ctx.state.Phase, TurnPhase::TakeCard);

        // Ctrl+Z puts back the selected card though the Edit menu was never opened.
        QVERIFY(!app.Menus().Action(MenuItem::menuPlayerUndo)->isEnabled());
        QVERIFY(TakeStock(ctx));
        QVERIFY(ToggleSelect(ctx, 1));
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ctx.state.PlayerHand.SelectedCount, 0);

        // Ctrl+H suggests a play; the suggestion's message is answered No Thanks.
        {
            Answerer suggestion(app.Dialog(), { 2 });
            press(Qt::Key_H, Qt::ControlModifier);
            QTRY_COMPARE(suggestion.titles.size(), 1);
        }

        // F11 fills the screen and leaves it, the View menu's item checked meanwhile.
        press(Qt::Key_F11);
        QTRY_VERIFY(window.windowState() & Qt::WindowFullScreen);
        QVERIFY(app.Menus().Action(MenuItem::menuFullScreen)->isChecked());
        press(Qt::Key_F11);
        QTRY_VERIFY(!(window.windowState() & Qt::WindowFullScreen));
        QVERIFY(!app.Menus().Action(MenuItem::menuFullScreen)->isChecked());

        // Ctrl+, opens the Preferences.
        bool preferences = false;
        QTimer::singleShot(50, [&preferences] {
            QWidget* open = QApplication::activeModalWidget();
            preferences = open && open->objectName() == "Config";
            if (open)
                open->close();
        });
        press(Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(preferences);

        // Ctrl+Q goes through Exit and its question: No keeps the game.
        Answerer no(app.Dialog(), { 2 });
        press(Qt::Key_Q, Qt::ControlModifier);
        QTRY_COMPARE(no.titles, QStringList({ "Exit Quorvane" }));
        QVERIFY(!app.Ended());
    }

    void aRunWithoutAnAudioDeviceKeepsThePlayersSoundAndMusicWhenTheWindowIsResized() {
        Folders folders;
        GameApp app(folders.Options());
        {
            Answerer skip(app.Dialog(), { 1 });
            QCOMPARE(app.Start(), StartupResult::Running);
        }
        GameContext& ctx = app.Ctx();
        QVERIFY(!ctx.ports.sounds.WaveAvailable());
        QVERIFY(!ctx.prefs.SoundEnabled);
        QVERIFY(!ctx.prefs.MusicOn);

        // A new size is saved at once, with everything else the player has.
        const QString ini = QString::fromStdString(app.Store().FilePath());
        const QString section = QString::fromStdString(app.Profile().CurrentPlayer) + "/";
        const QString width = Setting(ini, section + "CustomWidth");
        app.Window().resize(720, 540);
        QTRY_VERIFY(Setting(ini, section + "CustomWidth") != width);
        QCOMPARE(Setting(ini, section + "SoundEnabled"), QString());
        QCOMPARE(Setting(ini, section + "MusicEnabled"), QString());
        QVERIFY(!ctx.prefs.SoundEnabled);
    }

    // The place the last run left the window at, and not one off every screen; the exit keeps
    // the place the window has then.
    void theWindowComesBackWhereTheLastRunLeftIt() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const struct {
            const char* left;
            const char* top;
            bool kept;
        } cases[] = { { "37", "45", true }, { "5000", "45", false }, { "-400", "0", false },
            { "", "", false } };
        for (const auto& c : cases) {
            MemorySettingsStore store;
            if (*c.left) {
                store.Write("Quorvane", "WindowLeft", c.left);
                store.Write("Quorvane", "WindowTop", c.top);
            }
            const auto place = SavedWindowPlace(store, QSize(640, 480));
            QCOMPARE(place.has_value(), c.kept);
            if (c.kept)
                QCOMPARE(*place, QPoint(std::atoi(c.left), std::atoi(c.top)));
        }
        QVERIFY(screen.width() >= 640 + 37);

        Folders folders;
        {
            QSettings ini(folders.config.filePath("Quorvane.ini"), QSettings::IniFormat);
            ini.setValue("Quorvane/WindowLeft", 37);
            ini.setValue("Quorvane/WindowTop", 45);
            ini.setValue("Player/Resolution", 640); // the first run's player, at 640 x 480
        }
        GameApp app(folders.Options());
        {
            Answerer skip(app.Dialog(), { 1 });
            QCOMPARE(app.Start(), StartupResult::Running);
        }
        QCOMPARE(app.Window().frameGeometry().topLeft(), QPoint(37, 45));
        app.Window().move(60, 70);
        Answerer any(app.Dialog(), { 1, 1 });
        app.Window().close();
        QVERIFY(app.Ended());
        const QString ini = QString::fromStdString(app.Store().FilePath());
        QCOMPARE(Setting(ini, "Quorvane/WindowLeft"), QString("60"));
        QCOMPARE(Setting(ini, "Quorvane/WindowTop"), QString("70"));
    }

    void aRequestToEndTheProcessArrivesInTheEventLoop() {
        int calls = 0;
        {
            TerminationSignal termination([&calls] { ++calls; });
            std::raise(SIGTERM);
            QCOMPARE(calls, 0); // nothing runs inside the signal handler
            QTRY_COMPARE(calls, 1);
            std::raise(SIGHUP);
            QTRY_COMPARE(calls, 2);
        }
        QVERIFY(std::signal(SIGTERM, SIG_DFL) == SIG_DFL);
    }

    void signalledChild() {
        const QByteArray scenario = qgetenv("QUORVANE_SIGNALLED_CHILD");
        if (scenario.isEmpty())
            QSKIP("the child of endedBySignalWithAWindowOpen");
        RunSignalledChild(scenario);
    }

    // SIGTERM (a logout, a task manager) with a modal window open: the process ends at once,
    // with what a window close keeps kept and the lock given up.
    void endedBySignalWithAWindowOpen_data() {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("the start-up player choice") << "player choice";
        QTest::newRow("a question over unsaved scores") << "reset question";
    }
    void endedBySignalWithAWindowOpen() {
        QFETCH(QString, scenario);
        NewAccount account;
        account.CopyIn("bob.scb", FiveGames);
        if (scenario == "player choice")
            account.CopyIn("ann.scb", FiveGames);
        QProcess child;
        QProcessEnvironment env = account.Environment();
        env.insert("QUORVANE_SIGNALLED_CHILD", scenario.toUtf8());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), { "signalledChild" });
        QVERIFY(child.waitForStarted());
        // Well past the two seconds the program takes at most: without the fix it never ends.
        const bool ended = child.waitForFinished(20000);
        if (!ended)
            child.kill();
        QVERIFY(ended);
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(!QFile::exists(QDir(account.Config()).filePath("quorvane.lock")));
        QVERIFY(!QFile::exists(QDir(account.runtime.path()).filePath("quorvane.lock")));
        const QString ini = QDir(account.Config()).filePath("Quorvane.ini");
        if (scenario == "player choice") {
            QCOMPARE(ReadAll(QDir(account.Data()).filePath("bob.scb")), QString(FiveGames));
        } else {
            // The reset, not yet saved when the signal came, is kept.
            QCOMPARE(ReadAll(QDir(account.Data()).filePath("bob.scb")),
                QString::fromStdString(FormatScoreboard({}, SideCode::Player, {})));
            QCOMPARE(Setting(ini, "Quorvane/LastExitOK"), QString("0"));
        }
    }

    // Each exit leaves the event loops for good, so this one runs in a process of its own.
    void closingTheWindowWithNothingToSaveAsksNothing() {
        Folders folders;
        GameApp app(folders.Options());
        {
            Answerer skip(app.Dialog(), { 1 });
            QCOMPARE(app.Start(), StartupResult::Running);
        }
        Answerer any(app.Dialog(), { 1, 1 });
        app.Window().close();
        QCOMPARE(any.titles, QStringList());
        QVERIFY(app.Ended());
        const QString ini = QString::fromStdString(app.Store().FilePath());
        QCOMPARE(Setting(ini, "Quorvane/LastExitOK"), QString("-1"));
    }
};

QTEST_MAIN(GameAppTest)
#include "GameAppTest.moc"
