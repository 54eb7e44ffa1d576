// The program started with a trace file, offscreen: the start button, a stock card taken with the
// mouse, a meld made and a card discarded by clicks and a drag all reach the trace, once each.
#include "AppTestSupport.h"
#include "MouseEvents.h"
#include "shell/Commands.h"
#include "ui/AreaWidget.h"
#include "ui/GameApp.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Gives the user two more cards of the rank of one of theirs, from the stock below its top, in
// exchange for two others: a group to meld, every card still in one place.
CardCode MakeGroupInHand(GameState& s) {
    Hand& hand = s.PlayerHand;
    // Slots count from 1. A slot is only a candidate here: nothing is moved until two partners are
    // found, so a failed try leaves hand and stock as they were.
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        const CardCode card = hand[slot];
        if (card == EmptySlot || IsJoker(card))
            continue;
        std::vector<int> found;
        // The search starts one past StockNext, so the card the user will draw next stays where it
        // is. With StockNext at 21 the first place looked at is 22.
        for (int p = s.StockNext + 1; p <= s.DeckSize && found.size() < 2; ++p) {
            const CardCode c = s.StockPile[static_cast<std::size_t>(p)];
            if (!IsJoker(c) && CardRank(c) == CardRank(card))
                found.push_back(p);
        }
        if (found.size() < 2)
            continue;
        int given = 0;
        // Cards of the wanted rank are never given away, which would undo the group, and neither
        // are jokers or empty slots.
        for (int other = 1; other <= hand.SlotCount && given < 2; ++other) {
            if (hand[other] == EmptySlot || IsJoker(hand[other])
                || CardRank(hand[other]) == CardRank(card))
                continue;
            // A swap keeps the number of cards in the hand and in the stock the same; given moves
            // on to the second place found.
            std::swap(hand[other], s.StockPile[static_cast<std::size_t>(found[given++])]);
        }
        return card;
    }
    // No rank had two partners in the stock. The caller must check for 0 before it goes on.
    return 0;
}

// A file that can't be opened gives the same empty list as an empty one. The line break at the end
// of the trace would add an empty last entry, which SkipEmptyParts drops.
QStringList Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Compares the raw start of the lines, so the prefixes below rely on the order of the JSON keys
// and on there being no spaces between them.
QStringList Starting(const QStringList& lines, const QString& start) {
    QStringList out;
    for (const QString& line : lines) {
        if (line.startsWith(start))
            out << line;
    }
    return out;
}

// The program with a trace file, its messages answered with their first button.
struct TracedGame {
    // The order of these members matters, as they are initialised from top to bottom: the path
    // needs the folder, TracedOptions reads folders and tracePath, the app takes the options, and
    // the answerer the app's dialog. They are destroyed in reverse, so the app is gone before its
    // folders.
    Folders folders;
    QTemporaryDir out;
    QString tracePath = out.filePath("play.jsonl");
    AppOptions options = TracedOptions();
    GameApp app { options };
    Answerer answerer { app.Dialog() };

    AppOptions TracedOptions() {
        AppOptions traced = folders.Options();
        traced.tracePath = tracePath.toStdString();
        return traced;
    }
};

} // namespace

class TraceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A trace whose writes fail (a full disk) is known to have failed, to be told at the end.
    void aTraceThatCannotBeWrittenIsKnownToHaveFailed() {
        Folders folders;
        AppOptions options = folders.Options();
        // On Linux this device opens normally but refuses every write for want of space. So the
        // trace does not count as failed after construction, only once a write has been tried.
        options.tracePath = "/dev/full";
        GameApp app(options);
        QVERIFY(!app.TraceFailed());
        Answerer answerer(app.Dialog());
        QCOMPARE(app.Start(), StartupResult::Running);
        app.Ctx().prefs.NoAnimation = true;
        const StatusBarLayout& bar = app.Window().StatusLayout();
        // Clicks the middle of the button: half its width from iconsX, and halfway between the top
        // and bottom of the box, so 4 and 20 would give 12.
        QTest::mouseClick(app.Window().StatusBar(), Qt::LeftButton, {},
            QPoint(bar.iconsX + bar.ButtonWidth() / 2, (bar.BoxTop() + bar.BoxBottom()) / 2));
        // The round starts as usual although the trace can't be written.
        QCOMPARE(app.Ctx().state.Phase, TurnPhase::TakeCard);
        QVERIFY(app.TraceWriteFailed());
    }

    // A copy refused as a second one opens nothing: the running copy's trace stays whole.
    void aCopyRefusedAsASecondOneLeavesTheRunningCopysTraceAlone() {
        Folders folders;
        QTemporaryDir out;
        AppOptions options = folders.Options();
        // The lock is taken before the app exists, so the app built below finds itself the second
        // copy.
        QtInstanceLock running(options.lockPath);
        QVERIFY(running.TryLock());
        const QString tracePath = out.filePath("play.jsonl");
        {
            QFile trace(tracePath);
            QVERIFY(trace.open(QIODevice::WriteOnly));
            trace.write("the running copy's plays\n");
        }
        options.tracePath = tracePath.toStdString();
        // Building the app is enough for this test; Start is not called. Opening the trace for
        // writing at this point would already have emptied the file.
        GameApp app(options);
        QCOMPARE(Lines(tracePath), QStringList({ "the running copy's plays" }));
    }

    void theUsersMousePlaysAreTracedOnceEach() {
        TracedGame traced;
        GameApp& app = traced.app;
        const QString& tracePath = traced.tracePath;
        QVERIFY(!app.TraceFailed());
        QCOMPARE(app.Start(), StartupResult::Running);
        GameContext& ctx = app.Ctx();
        GameState& s = ctx.state;
        MainWindow& window = app.Window();
        ctx.prefs.NoAnimation = true;
        ctx.prefs.QuickDisplay = true;

        const StatusBarLayout& bar = window.StatusLayout();
        QTest::mouseClick(window.StatusBar(), Qt::LeftButton, {},
            QPoint(bar.iconsX + bar.ButtonWidth() / 2, (bar.BoxTop() + bar.BoxBottom()) / 2));
        QCOMPARE(s.Phase, TurnPhase::TakeCard);
        QCOMPARE(s.WhoseTurn, SideCode::Player);
        const CardCode group = MakeGroupInHand(s);
        QVERIFY(group != 0);
        // The exchange changed the hand directly, so it is sorted and the table redrawn before the
        // clicks: slotPoint takes its positions from the displayed layout.
        s.SortPlayerHand(SortMode::Sort, ctx.prefs);
        window.RedrawTable();

        // Reads the layout anew at each call, because it changes with the hand. The point lies
        // half a step into the slot, clear of the next card: with offset 10 and step 18, slot 3 is
        // at 10 + 36 + 9 = 55.
        auto slotPoint = [&](int slot) {
            const HandLayout& h = window.Display().playerHand;
            return QPoint(h.offset + (slot - 1) * h.fit.step + h.fit.step / 2, 20);
        };
        AreaWidget* hand = window.Area(TableArea::PlayerArea);
        // Noted before the click, since drawing the card changes the top of the stock.
        const CardCode drawn = s.StockTop();
        ClickAt(window.Area(TableArea::DeckBox), window.Area(TableArea::DeckBox)->rect().center());
        QCOMPARE(s.Phase, TurnPhase::MeldOrDiscard);
        for (int slot = 1; slot <= s.PlayerHand.SlotCount; ++slot) {
            // The drawn card may be a fourth of the same rank, so the clicking stops at three
            // selected cards.
            if (s.PlayerHand.HasCard(slot) && CardRank(s.PlayerHand[slot]) == CardRank(group)
                && !IsJoker(s.PlayerHand[slot]) && s.PlayerHand.SelectedCount < 3)
                ClickAt(hand, slotPoint(slot));
        }
        QCOMPARE(s.PlayerHand.SelectedCount, 3);
        AreaWidget* table = window.Area(TableArea::Table);
        ClickAt(table, table->rect().center());
        QCOMPARE(s.Melds.MeldCount, 1);
        const CardCode thrown = s.PlayerHand[1];
        DragTo(hand, slotPoint(1), window.Area(TableArea::DiscardArea), QPoint(5, 20));
        QVERIFY(s.PlayerHand.FindCard(thrown) == 0);
        // The opponent's turn has already been played when the drag returns: either the user is on
        // again, or the opponent ended the round.
        QVERIFY(s.WhoseTurn == SideCode::Player || s.Phase == TurnPhase::RoundOver);

        const QStringList lines = Lines(tracePath);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines[0].startsWith("{\"e\":\"game\",\"game\":1,\"seed\":7,\"rules\":"),
            qPrintable(lines[0]));
        QVERIFY(!lines[0].contains("user_skill")); // a person plays the user's side
        QCOMPARE(Starting(lines, "{\"e\":\"deal\"").size(), 1);
        // Joining the lines checks the number and the content in one go: none gives an empty text,
        // two give a text with a line break, and neither equals the expected line. Side 10 is the
        // user.
        QCOMPARE(Starting(lines, "{\"e\":\"take_stock\",\"side\":10,").join('\n'),
            QString("{\"e\":\"take_stock\",\"side\":10,\"card\":%1}").arg(drawn));
        const QStringList melds = Starting(lines, "{\"e\":\"meld\",\"side\":10,");
        QCOMPARE(melds.size(), 1);
        QVERIFY2(melds[0].startsWith("{\"e\":\"meld\",\"side\":10,\"meld\":1,\"new\":true,"),
            qPrintable(melds[0]));
        // The traced card also carries who threw it, so the code noted from the hand must be given
        // its origin before the two are compared.
        QCOMPARE(Starting(lines, "{\"e\":\"discard\",\"side\":10,").join('\n'),
            QString("{\"e\":\"discard\",\"side\":10,\"card\":%1}")
                .arg(WithOrigin(thrown, ByPlayer)));
        // The opponent's turn followed the discard.
        const int discardAt = lines.indexOf(QString("{\"e\":\"discard\",\"side\":10,\"card\":%1}")
                                                .arg(WithOrigin(thrown, ByPlayer)));
        QVERIFY(discardAt + 1 < lines.size());
        QVERIFY2(lines[discardAt + 1].startsWith("{\"e\":\"turn\",\"side\":5,"),
            qPrintable(lines[discardAt + 1]));
    }

    // Swap Cards is a play the trace hears, through every observer the window puts in front of
    // it (the round kept, the screen reader's notices).
    void aSwapOfHandsReachesTheTrace() {
        TracedGame traced;
        GameApp& app = traced.app;
        const QString& tracePath = traced.tracePath;
        QCOMPARE(app.Start(), StartupResult::Running);
        GameContext& ctx = app.Ctx();
        ctx.prefs.NoAnimation = true;
        ctx.prefs.QuickDisplay = true;
        StartButtonPressed(ctx, app.App());
        QCOMPARE(ctx.state.Phase, TurnPhase::TakeCard);
        QCOMPARE(ctx.state.WhoseTurn, SideCode::Player);
        // Copied before the command runs, since the first card of that hand will be another one
        // afterwards.
        const CardCode opponentsFirst = ctx.state.OpponentHand[1];

        RunCommand(ctx, app.Profile(), app.App(), MenuItem::menuSwitch);
        QCOMPARE(ctx.state.PlayerHand.FindCard(opponentsFirst) != 0, true);
        const QStringList swaps = Starting(Lines(tracePath), "{\"e\":\"swap\"");
        QCOMPARE(swaps.size(), 1);
        // Parsed as JSON, because the card may stand anywhere in the user's list.
        const QJsonObject swap = QJsonDocument::fromJson(swaps[0].toUtf8()).object();
        QVERIFY2(swap.value("user").toArray().contains(QJsonValue(opponentsFirst)),
            qPrintable(swaps[0]));
        QCOMPARE(swap.value("opp").toArray().size(), ctx.state.OpponentHand.CardCount);
    }
};

QTEST_MAIN(TraceTest)
#include "TraceTest.moc"
