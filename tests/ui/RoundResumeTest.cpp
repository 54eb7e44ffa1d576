// The whole program, offscreen, left in the middle of a round and started again: a seeded deal,
// a card taken with the mouse, then the process killed with SIGKILL (or left by Exit); the next
// start shows the same hand in the same order, the same pile and the prompt to meld or discard,
// and Undo still takes a card from the pile back. The killed game runs in a process of its own,
// this test program started again in the child's part.
#include "AccessibleNames.h"
#include "AppTestSupport.h"
#include "MouseEvents.h"
#include "core/Menus.h"
#include "players/ScoreboardFile.h"
#include "ui/GameApp.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <iostream>

using namespace quorvane;
using namespace quorvane::test;

namespace {

const char* const ChildSwitch = "--take-a-card-then-wait";

// What the table shows: the user's hand in its order, the pile bottom first, the status bar.
struct Shown {
    QString hand, pile, status;
    bool operator==(const Shown&) const = default;
};

Shown Look(GameApp& app) {
    return { ChildNames(app.Window().Area(TableArea::PlayerArea)).join(", "),
        ChildNames(app.Window().Area(TableArea::DiscardArea)).join(", "),
        app.Window().StatusMessage() };
}

AppOptions OptionsFor(const QString& config, const QString& runtime) {
    AppOptions options;
    options.programFolder = QStringLiteral(QUORVANE_SOURCE_DATA_DIR);
    options.configDir = config.toStdString();
    options.lockPath = (runtime + "/quorvane.lock").toStdString();
    options.seed = 7;
    return options;
}

// The start button pressed on the idle table: the seeded game is dealt and the user, who starts
// the first game, is to take a card.
void DealByTheStartButton(GameApp& app) {
    const StatusBarLayout& bar = app.Window().StatusLayout();
    ClickAt(app.Window().StatusBar(),
        QPoint(bar.iconsX + bar.ButtonWidth() / 2, (bar.BoxTop() + bar.BoxBottom()) / 2));
}

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i)
        QTest::qWait(10);
    return done();
}

bool UsersTurn(GameApp& app, TurnPhase phase) {
    const GameContext& ctx = app.Ctx();
    return !ctx.flow.Busy && ctx.state.Phase == phase && !ctx.state.NoRound;
}

// Takes the stock card, or the pile's top card, with a click.
void TakeACard(GameApp& app, bool fromPile) {
    MainWindow& window = app.Window();
    if (fromPile) {
        const int top = app.Ctx().state.DiscardCount;
        ClickAt(window.Area(TableArea::DiscardArea),
            QPoint((top - 1) * window.Display().discardStep + 3, 30));
    } else {
        ClickAt(window.Area(TableArea::DeckBox), window.Area(TableArea::DeckBox)->rect().center());
    }
}

// The child's part: a first start on the folders given, the deal, a card taken, then the table
// as shown written out, and a wait for the kill.
int TakeACardThenWait(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool fromPile = QString(argv[4]) == "pile";
    GameApp app(OptionsFor(argv[2], argv[3]));
    Answerer answerer(app.Dialog()); // "Skip" on the welcome, "OK" to who starts
    if (app.Start() != StartupResult::Running)
        return 2;
    DealByTheStartButton(app);
    if (!WaitFor([&] { return UsersTurn(app, TurnPhase::TakeCard); }))
        return 3;
    const Shown before = Look(app);
    TakeACard(app, fromPile);
    if (!WaitFor([&] { return UsersTurn(app, TurnPhase::MeldOrDiscard); }))
        return 4;
    const Shown after = Look(app);
    for (const Shown& s : { before, after })
        std::cout << s.hand.toStdString() << "\n"
                  << s.pile.toStdString() << "\n"
                  << s.status.toStdString() << "\n";
    std::cout << "ready" << std::endl;
    for (;;)
        QThread::sleep(1);
}

} // namespace

class RoundResumeTest : public QObject {
    Q_OBJECT

    // A first start in a process of its own, killed once the card is taken: the table as shown
    // before and after the take.
    static std::pair<Shown, Shown> KilledAfterATake(Folders& folders, bool fromPile) {
        folders.Options(); // the data folder, for the child too
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
            { ChildSwitch, folders.config.path(), folders.runtime.path(),
                fromPile ? "pile" : "stock" });
        QStringList lines;
        while (!lines.contains("ready") && child.waitForReadyRead(20000)) {
            while (child.canReadLine())
                lines << QString::fromUtf8(child.readLine()).chopped(1);
        }
        if (!lines.contains("ready") || lines.size() < 7)
            qFatal("the child never took its card: %s", qPrintable(lines.join(" | ")));
        child.kill(); // SIGKILL
        child.waitForFinished();
        if (child.exitStatus() != QProcess::CrashExit)
            qFatal("the child was not killed");
        return { { lines[0], lines[1], lines[2] }, { lines[3], lines[4], lines[5] } };
    }

    // The next start on the same folders: the table as it was left.
    static void ExpectTheSameTable(GameApp& app, const Shown& left) {
        Answerer answerer(app.Dialog()); // the offer of safe mode after the kill, if asked
        QCOMPARE(app.Start(), StartupResult::Running);
        const Shown now = Look(app);
        QCOMPARE(now.hand, left.hand);
        QCOMPARE(now.pile, left.pile);
        QCOMPARE(now.status, QString("Play your turn.  Meld or discard."));
        QCOMPARE(now.status, left.status);
        QVERIFY(!app.Ctx().flow.WaitingForStart);
        QVERIFY(app.Menus().Action(MenuItem::menuRestartRound)->isEnabled());
    }

private Q_SLOTS:
    void aGameKilledAfterTakingTheStockCardComesBackAsItWas() {
        Folders folders;
        const auto [before, after] = KilledAfterATake(folders, false);
        QVERIFY(after.hand != before.hand);
        QVERIFY(QFile::exists(folders.data.filePath("player.round")));
        GameApp app(OptionsFor(folders.config.path(), folders.runtime.path()));
        ExpectTheSameTable(app, after);
        // The drawn card stays: a stock draw is not taken back, only the melds after it, so Undo
        // has nothing to take back yet, as before the kill.
        QMetaObject::invokeMethod(app.Menus().MenuOf(MenuItem::menuEdit), "aboutToShow");
        QVERIFY(!app.Menus().Action(MenuItem::menuPlayerUndo)->isEnabled());
    }

    void aGameKilledAfterTakingFromThePileComesBackAndUndoGivesTheCardBack() {
        Folders folders;
        const auto [before, after] = KilledAfterATake(folders, true);
        GameApp app(OptionsFor(folders.config.path(), folders.runtime.path()));
        ExpectTheSameTable(app, after);
        QMetaObject::invokeMethod(app.Menus().MenuOf(MenuItem::menuEdit), "aboutToShow");
        QVERIFY(app.Menus().Action(MenuItem::menuPlayerUndo)->isEnabled());
        app.Menus().Action(MenuItem::menuPlayerUndo)->trigger();
        QTRY_VERIFY(UsersTurn(app, TurnPhase::TakeCard));
        const Shown undone = Look(app);
        QCOMPARE(undone.pile, before.pile);
        QCOMPARE(undone.hand, before.hand);
        QCOMPARE(undone.status, QString("Your turn.  Take a card."));
    }

    void aGameLeftByExitAfterATakeComesBackAsItWas() {
        Folders folders;
        Shown left;
        {
            GameApp app(folders.Options());
            {
                Answerer answerer(app.Dialog());
                QCOMPARE(app.Start(), StartupResult::Running);
                DealByTheStartButton(app);
                QVERIFY(WaitFor([&] { return UsersTurn(app, TurnPhase::TakeCard); }));
            }
            TakeACard(app, false);
            QVERIFY(WaitFor([&] { return UsersTurn(app, TurnPhase::MeldOrDiscard); }));
            left = Look(app);
            Answerer yes(app.Dialog(), { 1 });
            app.Menus().Action(MenuItem::MenuQuit)->trigger();
            QCOMPARE(yes.titles, QStringList({ "Exit Quorvane" }));
            QVERIFY(app.Ended());
        }
        GameApp app(OptionsFor(folders.config.path(), folders.runtime.path()));
        ExpectTheSameTable(app, left);
    }

    void aCorruptRoundGivesTheOneNoticeAndANewRoundWithTheScoreboardUntouched() {
        Folders folders;
        folders.Options();
        QFile scb(folders.data.filePath("player.scb"));
        QVERIFY(scb.open(QIODevice::WriteOnly));
        const QByteArray board = QByteArray::fromStdString(
            FormatScoreboard({ { 3, 12000, 520, 300 } }, SideCode::Player, {}));
        scb.write(board);
        scb.close();
        QFile round(folders.data.filePath("player.round"));
        QVERIFY(round.open(QIODevice::WriteOnly));
        round.write("quorvane-round 1\nplayer Player\nrules nonsense\n");
        round.close();

        GameApp app(OptionsFor(folders.config.path(), folders.runtime.path()));
        Answerer answerer(app.Dialog());
        QCOMPARE(app.Start(), StartupResult::Running);
        QCOMPARE(answerer.titles.count("Quorvane"), 1);
        QVERIFY(QFile::exists(folders.data.filePath("player.round.bad")));
        QFile again(folders.data.filePath("player.scb"));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), board);
        // The idle table, to deal the new round.
        QVERIFY(app.Ctx().flow.WaitingForStart);
    }
};

int main(int argc, char** argv) {
    if (argc >= 5 && QString(argv[1]) == ChildSwitch)
        return TakeACardThenWait(argc, argv);
    QApplication application(argc, argv);
    RoundResumeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RoundResumeTest.moc"
