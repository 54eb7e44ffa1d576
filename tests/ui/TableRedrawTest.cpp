// What the table keeps drawn as the game moves: the status bar while the start button waits, the
// stock card the opponent takes without animation, the status bar's hover when the pointer
// leaves, and the opponent's cards face up while the AutoPlayer plays.
#include "game/RoundFlow.h"
#include "ui/MainWindowFixture.h"
#include "ui/MouseEvents.h"

#include <QtTest>
#include <functional>

using namespace quorvane;
using namespace quorvane::test;

namespace {

const QRgb BarFace = qRgb(192, 192, 192);
const QRgb Shadow = qRgb(128, 128, 128);

// A clock whose waits let the test look at the table while it pauses.
class WatchingClock : public Clock {
public:
    void Wait(int milliseconds, const std::function<bool()>&) override {
        waits.push_back(milliseconds);
        if (onWait)
            onWait();
    }
    int Today() override { return 12000; }
    double SecondsSinceMidnight() override { return 3600.0; }
    std::vector<int> waits;
    std::function<void()> onWait;
};

struct WatchedWindow : PortFakes {
    explicit WatchedWindow(const QString& folder)
        : window(folder)
        , ctx(Ports { dialogs, window, sounds, speech, clock, opponent, records, shell, music },
              RandomSource { 5 }) {
        window.Attach(ctx, profile);
        window.SetScreen({ 1280, 1024, 0 });
        window.InitialWindowSize();
        window.LoadWindowEffect();
        window.LoadMatEffect();
        window.SetCardSizeChoice(2, false);
        window.show();
        window.SetLayoutSuppressed(false);
        window.ApplyWindowPreset(WindowPreset::W640);
    }
    WatchingClock clock;
    MainWindow window;
    GameContext ctx;
    PlayerProfile profile;
};

// The left edge of a field's sunken box: its shadow when the field is drawn.
QPoint FieldEdge(int x, const StatusBarLayout& l) {
    return { x, l.cell / 2 + 1 };
}

} // namespace

class TableRedrawTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void whileTheStartButtonWaitsTheBarHoldsItAloneAndItsPromptIsSaidOnce() {
        TestProgramFolder folder;
        WindowFixture f(folder.Path());
        QVERIFY(f.Start());
        f.ctx.state.RoundNumber = 1;
        DealRound(f.ctx);
        AwaitOrStart(f.ctx);
        const StatusBarLayout& l = f.window.StatusBarPart().Layout();
        const QImage& bar = f.window.StatusBar()->Image();
        QCOMPARE(PixelAt(bar, FieldEdge(l.stockX, l)), BarFace);
        auto said = [&] {
            return std::count(f.speech.spoken.begin(), f.speech.spoken.end(),
                std::string("Press button to start"));
        };
        QCOMPARE(said(), 1);
        // Redraws and a second call in the same waiting period say nothing more.
        f.window.RedrawTable();
        f.window.ShowStartButton(true);
        QCOMPARE(said(), 1);
        QCOMPARE(PixelAt(f.window.StatusBar()->Image(), FieldEdge(l.stockX, l)), BarFace);
        // Once started, the stock field is back; the next waiting period says it again.
        StartPressed(f.ctx);
        QCOMPARE(PixelAt(f.window.StatusBar()->Image(), FieldEdge(l.stockX, l)), Shadow);
        f.ctx.state.NoRound = true;
        AwaitOrStart(f.ctx);
        QCOMPARE(said(), 2);
    }

    void theOpponentsStockTakeWithoutAnimationShowsWhatTheSettingsSay() {
        struct Case {
            bool faceUp, noStockHilite;
            const char* shows; // "face", "lit back", "back"
        };
        TestProgramFolder folder;
        for (const Case& c : { Case { true, false, "face" }, Case { true, true, "face" },
                 Case { false, false, "lit back" }, Case { false, true, "back" } }) {
            WatchedWindow w(folder.Path());
            w.ctx.prefs.NoAnimation = true;
            w.ctx.prefs.NoStockHilite = c.noStockHilite;
            w.ctx.state.RoundNumber = 1;
            DealRound(w.ctx);
            w.window.Display().OpponentFaceUp = c.faceUp;
            // The opponent has just taken the stock's top card.
            const CardCode taken = w.ctx.state.StockTop();
            ++w.ctx.state.StockNext;
            QRgb shown = 0;
            w.clock.waits.clear();
            w.clock.onWait = [&] {
                shown = PixelAt(w.window.Area(TableArea::DeckBox)->Image(), MarkPoint(72));
            };
            w.window.BlinkStock();
            QCOMPARE(w.clock.waits, std::vector<int> { 1000 });
            const SheetCell face = CardCell(taken);
            const QRgb back = CellMark(2, 4);
            if (std::string(c.shows) == "face")
                QCOMPARE(shown, CellMark(face.column, face.row));
            else if (std::string(c.shows) == "back")
                QCOMPARE(shown, back);
            else
                QVERIFY(shown != back && shown != CellMark(face.column, face.row));
            // Afterwards the stock shows its plain back again.
            QCOMPARE(PixelAt(w.window.Area(TableArea::DeckBox)->Image(), MarkPoint(72)), back);
        }
    }

    void leavingTheStatusBarEndsTheHoverAndItsTip() {
        TestProgramFolder folder;
        WindowFixture f(folder.Path());
        QVERIFY(f.Start());
        f.ctx.state.RoundNumber = 1;
        DealRound(f.ctx);
        AreaWidget* bar = f.window.StatusBar();
        const StatusBarLayout& l = f.window.StatusBarPart().Layout();
        const QPoint onIcon(l.IconX(1) + 4, l.cell / 2 + 2);
        QCursor::setPos(bar->mapToGlobal(onIcon));
        QApplication::processEvents();
        SendMouse(bar, QEvent::MouseMove, onIcon, Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.window.StatusBarPart().HoveredIcon(), 1);
        auto* tip = f.window.findChild<AreaWidget*>("picTip");
        QVERIFY(tip);
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 3000);
        // The pointer goes up over the hand: no move reaches the bar, only its leave.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(bar, &leave);
        QCOMPARE(f.window.StatusBarPart().HoveredIcon(), 0);
        QVERIFY(!tip->isVisible());
        // The icon is drawn without its raised frame again.
        const QImage& image = bar->Image();
        QCOMPARE(PixelAt(image, QPoint(l.IconX(1), l.cell)), BarFace);
    }

    void discardsBeingDraggedAreOnTheFloatingCardNotOnThePile() {
        TestProgramFolder folder;
        WindowFixture f(folder.Path());
        QVERIFY(f.Start());
        f.ctx.state.RoundNumber = 1;
        DealRound(f.ctx);
        GameState& s = f.ctx.state;
        // A second discard on the pile; the user drags the top one.
        s.DiscardPile[static_cast<std::size_t>(++s.DiscardCount)] = s.PlayerHand[1];
        f.window.DrawDiscardPile();
        AreaWidget* pile = f.window.Area(TableArea::DiscardArea);
        const int step = f.window.Display().discardStep;
        const SheetCell first = CardCell(s.DiscardAt(1));
        const SheetCell top = CardCell(s.DiscardAt(2));
        QCOMPARE(
            PixelAt(pile->Image(), QPoint(step, 0) + MarkPoint(72)), CellMark(top.column, top.row));
        f.window.FloatFromDiscards(2);
        // The pile shows the card beneath whole, the dragged one only on the float.
        QCOMPARE(PixelAt(pile->Image(), MarkPoint(72)), CellMark(first.column, first.row));
        QVERIFY(PixelAt(pile->Image(), QPoint(step, 0) + MarkPoint(72))
            != CellMark(top.column, top.row));
        // Let go, it is drawn on the pile again.
        f.window.EndFloat();
        f.window.DrawDiscardPile();
        QCOMPARE(
            PixelAt(pile->Image(), QPoint(step, 0) + MarkPoint(72)), CellMark(top.column, top.row));
    }

    void theAutoPlayerPlaysWithTheOpponentsCardsFaceUp() {
        TestProgramFolder folder;
        WindowFixture f(folder.Path());
        QVERIFY(f.Start());
        f.ctx.state.RoundNumber = 1;
        DealRound(f.ctx);
        QVERIFY(!f.window.Display().OpponentFaceUp);
        f.ctx.autoPlay.AutoPlayerRunning = true;
        // Every later redraw of the opponent's hand keeps the faces.
        for (int redraw = 0; redraw < 2; ++redraw) {
            f.window.RedrawHand(SideCode::Opponent);
            const Hand& hand = f.ctx.state.OpponentHand;
            const HandLayout& row = f.window.Display().opponentHand;
            const int last = hand.SlotCount;
            const SheetCell cell = CardCell(hand[last]);
            const QPoint at(row.offset + (last - 1) * row.fit.step, 0);
            QCOMPARE(PixelAt(f.window.Area(TableArea::OpponentArea)->Image(), at + MarkPoint(72)),
                CellMark(cell.column, cell.row));
        }
    }
};

QTEST_MAIN(TableRedrawTest)
#include "TableRedrawTest.moc"
