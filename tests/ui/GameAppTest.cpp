// The program as a player launches it, offscreen, with its settings, scoreboards and lock in
// temporary folders: the first start reaches the idle table behind the Intro window, the menus
// follow it, and Exit leaves a clean exit behind.
#include "ui/GameApp.h"

#include "AppTestSupport.h"
#include "core/Menus.h"
#include "ui/TerminationSignal.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <deque>

using namespace quorvane;
using namespace quorvane::test;

namespace {

QString Setting(const QString& iniFile, const QString& key) {
    QSettings ini(iniFile, QSettings::IniFormat);
    return ini.value(key).toString();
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
        QCOMPARE(app.Intro().BitsText(), QString("(32 Bit)"));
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
        QCOMPARE(QString::fromStdString(ctx.profile.CurrentPlayer), QString("Player"));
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

    // Run with an audio driver that does not exist, so the program finds no sound device.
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
        const QString section = QString::fromStdString(ctx.profile.CurrentPlayer) + "/";
        const QString width = Setting(ini, section + "CustomWidth");
        app.Window().resize(720, 540);
        QTRY_VERIFY(Setting(ini, section + "CustomWidth") != width);
        QCOMPARE(Setting(ini, section + "SoundEnabled"), QString());
        QCOMPARE(Setting(ini, section + "MusicEnabled"), QString());
        QVERIFY(!ctx.prefs.SoundEnabled);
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
