// The Main window offscreen over a small card sheet and tiles made here: the areas where the
// layout puts them, a dealt table drawn into them, seamless backgrounds, the resize rules and
// the notices for missing pictures.
#include "ui/MainWindow.h"

#include "game/RoundFlow.h"
#include "table/TableInteraction.h"
#include "table/TablePainter.h"
#include "ui/MainWindowFixture.h"
#include "ui/WindowSettingsEffects.h"

#include <QtTest>

using namespace quorvane;
using quorvane::test::CellMark;
using quorvane::test::MarkPoint;
using ProgramFolder = quorvane::test::TestProgramFolder;
using Fixture = quorvane::test::WindowFixture;
using quorvane::test::GradientTile;

namespace {

// Goes by width and height rather than by right and bottom edges, so the result compares directly
// with QWidget::geometry().
QRect Rect(const AreaRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

} // namespace

// Every slot builds its own folder and then its own fixture, so no preference, card or notice
// carries over to the next. The folder is declared first and so outlives the window that was given
// its path. A failed QVERIFY or QCOMPARE leaves the slot at once, which is why Start is checked
// before anything is read from the window.
class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void areasStandWhereTheLayoutPutsThem() {
        ProgramFolder folder;
        Fixture f(folder.Path());
        // Size number 3 is the 90 pixel sheet (1 is 58, 2 is 72, 4 is 112), and 90 is the card
        // width handed to the layout below.
        QVERIFY(f.Start(WindowPreset::W800, 3));
        QCOMPARE(f.window.CardWidth(), 90);
        QCOMPARE(f.window.StatusBarHeight(), 26);
        const QWidget* client = f.window.centralWidget();
        // The expected areas come from a separate run of LayoutTable, fed with the inner size of
        // the central widget. The preset's 800 x 600 is the outer frame, so using it here would
        // give other areas wherever the platform adds borders or a caption.
        LayoutInput in;
        in.windowWidth = client->width();
        in.windowHeight = client->height();
        in.cardWidth = 90;
        in.statusBarHeight = 26;
        in.bannerWidth = 90;
        in.bannerHeight = 46;
        const TableGeometry g = LayoutTable(in);
        QCOMPARE(f.window.Area(TableArea::Table)->geometry(), Rect(g.table));
        QCOMPARE(f.window.Area(TableArea::PlayerArea)->geometry(), Rect(g.playerArea));
        QCOMPARE(f.window.Area(TableArea::OpponentArea)->geometry(), Rect(g.opponentArea));
        QCOMPARE(f.window.Area(TableArea::DeckBox)->geometry(), Rect(g.deckBox));
        QCOMPARE(f.window.StatusBar()->geometry(), Rect(g.statusBar));
        QCOMPARE(f.window.frameGeometry().size(), QSize(800, 600));
        QCOMPARE(f.window.Preset(), WindowPreset::W800);
    }

    void aDealtTableIsDrawnIntoTheAreas() {
        ProgramFolder folder;
        Fixture f(folder.Path());
        QVERIFY(f.Start());
        f.ctx.state.RoundNumber = 1;
        DealRound(f.ctx);
        f.window.RedrawTable();
        const GameState& s = f.ctx.state;
        QCOMPARE(s.PlayerHand.CardCount, 13);
        const HandLayout& hand = f.window.Display().playerHand;
        // Thirteen cards at step 18 put the last one 12 x 18 = 216 pixels right of the hand's
        // offset.
        QCOMPARE(hand.fit.step, 18);
        // The last card of the hand shows whole, its face from its own cell.
        const QImage& player = f.window.Area(TableArea::PlayerArea)->Image();
        // Slots count from 1, so slot n begins n - 1 steps after the offset.
        const int last = s.PlayerHand.SlotCount;
        const SheetCell cell = CardCell(s.PlayerHand[last]);
        const QPoint at(hand.offset + (last - 1) * hand.fit.step, 0);
        // MarkPoint is relative to a card's corner, so the corner's place in the area is added.
        // PixelAt sets the alpha bits, which keeps the image format from deciding the comparison.
        QCOMPARE(test::PixelAt(player, at + MarkPoint(72)), CellMark(cell.column, cell.row));
        // The opponent's cards are backs; the pile shows its top card.
        const QImage& opponent = f.window.Area(TableArea::OpponentArea)->Image();
        const HandLayout& theirs = f.window.Display().opponentHand;
        // The thirteenth card starts 12 steps along. Column 2 of row 4 is the cell of the back,
        // whichever card the slot holds.
        QCOMPARE(test::PixelAt(opponent, QPoint(theirs.offset + 12 * theirs.fit.step, 0) + MarkPoint(72)),
            CellMark(2, 4));
        const QImage& pile = f.window.Area(TableArea::DiscardArea)->Image();
        const SheetCell top = CardCell(s.DiscardAt(1));
        QCOMPARE(test::PixelAt(pile, MarkPoint(72)), CellMark(top.column, top.row));
        // Card size 72 gives an area 71 pixels wide, one less than the nominal width.
        QCOMPARE(f.window.Area(TableArea::DiscardArea)->width(), 71);
    }

    // An area has to sample the tile by its place in the window, not from its own corner: window
    // point (40, 25) takes pixel (3, 2) of the 37 x 23 wood. Red follows x and green follows y in
    // GradientTile, so no two pixels of a tile are alike, and a shifted origin gives another
    // colour unless the shift is a whole number of tiles.
    void backgroundsJoinAcrossTheAreas() {
        ProgramFolder folder;
        Fixture f(folder.Path());
        QVERIFY(f.Start());
        // Both tiles must repeat the sizes and blue values with which TestProgramFolder writes its
        // pictures.
        const QImage tile = GradientTile(37, 23, 10);
        const QImage cloth = GradientTile(29, 31, 200);
        // The player's empty hand area continues the window's wood.
        AreaWidget* player = f.window.Area(TableArea::PlayerArea);
        for (QPoint p : { QPoint(0, 0), QPoint(5, 40), QPoint(300, 90) }) {
            const QPoint inWindow = player->pos() + p;
            QCOMPARE(
                test::PixelAt(player->Image(), p), test::PixelAt(tile, QPoint(inWindow.x() % 37, inWindow.y() % 23)));
        }
        // The stock centred on the mat takes the cloth where the mat would show.
        f.ctx.state.StockNext = f.ctx.state.DeckSize + 1; // empty: only its background
        f.window.MoveDeckToCentre(false);
        AreaWidget* deck = f.window.Area(TableArea::DeckBox);
        AreaWidget* table = f.window.Area(TableArea::Table);
        QCOMPARE(deck->geometry().topLeft(),
            Rect(DeckBoxCentredOnTable(f.window.Geometry().table, 72)).topLeft());
        for (QPoint p : { QPoint(0, 0), QPoint(30, 50), QPoint(70, 95) }) {
            // The difference of the two positions plus p is the point counted from the mat's
            // corner, where the cloth begins. Mat point (30, 50) takes cloth pixel (1, 19).
            const QPoint onMat = deck->pos() - table->pos() + p;
            QCOMPARE(test::PixelAt(deck->Image(), p), test::PixelAt(cloth, QPoint(onMat.x() % 29, onMat.y() % 31)));
        }
        // Back at its stand it shows the wood again.
        f.window.MoveDeckToStand(false);
        // Read after the move, because the expected wood pixel depends on where the area now
        // stands.
        const QPoint inWindow = deck->pos();
        QCOMPARE(test::PixelAt(deck->Image(), QPoint(0, 0)),
            test::PixelAt(tile, QPoint(inWindow.x() % 37, inWindow.y() % 23)));
    }

    void aSmallWindowIsEnlargedAndTakesSmallCards() {
        ProgramFolder folder;
        Fixture f(folder.Path());
        QVERIFY(f.Start());
        // resize() sets the inner size, while the minimum is checked on the outer frame.
        // Processing events lets queued follow-ups run before the check.
        f.window.resize(500, 300);
        QApplication::processEvents();
        QVERIFY(f.window.frameGeometry().width() >= MinimumWindowWidth);
        QVERIFY(f.window.frameGeometry().height() >= MinimumWindowHeight);
        // The frame's share is taken off first: with borders adding 8 pixels across, resize gets
        // 612 and the frame comes out 620 wide.
        f.window.resize(620 - (f.window.frameGeometry().width() - f.window.width()),
            420 - (f.window.frameGeometry().height() - f.window.height()));
        QApplication::processEvents();
        QCOMPARE(f.window.frameGeometry().size(), QSize(620, 420));
        // The cards drop from 72 to 58 without a call that asks for it; the resize alone does
        // this. It also turns the preset to Custom and stores the outer size, with Resolution 0
        // standing for a size that is no preset's.
        QCOMPARE(f.window.CardWidth(), 58);
        QCOMPARE(f.window.Preset(), WindowPreset::Custom);
        QCOMPARE(f.ctx.prefs.CustomWidth, 620);
        QCOMPARE(f.ctx.prefs.CustomHeight, 420);
        QCOMPARE(f.ctx.prefs.Resolution, 0);
    }

    void whileTheAutoPlayerRunsResizingIsUndone() {
        ProgramFolder folder;
        Fixture f(folder.Path());
        QVERIFY(f.Start(WindowPreset::W800));
        // While this is set, both the maximising and the 50 extra pixels are taken back, ending at
        // the preset's outer size.
        f.ctx.autoPlay.AutoPlayerRunning = true;
        f.window.showMaximized();
        QApplication::processEvents();
        QVERIFY(!f.window.isMaximized());
        f.window.resize(f.window.width() + 50, f.window.height());
        QApplication::processEvents();
        QCOMPARE(f.window.frameGeometry().size(), QSize(800, 600));
        QCOMPARE(f.window.Preset(), WindowPreset::W800);
        // With the flag cleared the same call sticks, so the flag was what held the window before.
        f.ctx.autoPlay.AutoPlayerRunning = false;
        f.window.showMaximized();
        QApplication::processEvents();
        QCOMPARE(f.window.Preset(), WindowPreset::Maximized);
    }

    void aMissingCardSheetIsReportedAndTheSizeStays() {
        ProgramFolder folder({ 72 });
        Fixture f(folder.Path());
        // Start asks for size 2, the one sheet in this folder, and the effect tiles are present.
        // No notice is therefore waiting beforehand, and the single one counted below belongs to
        // the failed change.
        QVERIFY(f.Start());
        // Takes a width in pixels, unlike SetCardSizeChoice, which takes a size number.
        QVERIFY(!f.window.ChangeCardSize(112));
        QCOMPARE(f.window.CardWidth(), 72);
        QCOMPARE(f.dialogs.shown.size(), std::size_t { 1 });
        const MessageRequest& m = f.dialogs.shown.back();
        QCOMPARE(m.title, std::string("Quorvane Cannot Change Card Size"));
        QCOMPARE(
            m.text, "Cannot find file: " + (folder.Path() + "/Cards/XLarge.png").toStdString());
        QCOMPARE(m.captions[0], std::string("OK"));
        // The 800 x 600 preset wanting Large cards from Extra Large keeps the window when the
        // Large sheet is missing.
    }

    void missingEffectPicturesAreReportedAndSwitchedOff() {
        ProgramFolder folder({ 72 }, false);
        Fixture f(folder.Path());
        // Missing tiles do not make Start fail; only a refused card size does. It loads the
        // window's effect before the mat's, which fixes the order of the two notices.
        QVERIFY(f.Start());
        QVERIFY(!f.ctx.prefs.TableEffect);
        QVERIFY(!f.ctx.prefs.MatEffect);
        QCOMPARE(f.dialogs.shown.size(), std::size_t { 2 });
        QCOMPARE(f.dialogs.shown[0].title, std::string("Missing Main Effect File"));
        QCOMPARE(f.dialogs.shown[0].text,
            "Can no longer find file: " + (folder.Path() + "/Effects/Mahogany.wmf").toStdString()
                + "\n\nAdjust Screen Preferences.");
        QCOMPARE(f.dialogs.shown[1].title, std::string("Missing Table Effect File"));
        // The comparison is exact, including the two spaces before "file:", where the first notice
        // has one.
        QCOMPARE(f.dialogs.shown[1].text,
            "Can no longer find  file: " + (folder.Path() + "/Effects/GrnCloth.wmf").toStdString()
                + "\n\nAdjust Screen Preferences.");
        // Without effects the plain colours show.
        const QImage& player = f.window.Area(TableArea::PlayerArea)->Image();
        QCOMPARE(test::PixelAt(player, QPoint(2, 2)), qRgb(128, 0, 0));
        const QImage& table = f.window.Area(TableArea::Table)->Image();
        QCOMPARE(test::PixelAt(table, QPoint(20, 20)), qRgb(0, 128, 0));
        QCOMPARE(test::PixelAt(table, QPoint(0, 20)), qRgb(0, 0, 0)); // the sunken frame
    }

    void aPresetShrinksCardsTheWindowCannotHold() {
        ProgramFolder folder;
        Fixture f(folder.Path());
        QVERIFY(f.Start(WindowPreset::W1280, 4));
        QCOMPARE(f.window.CardWidth(), 112);
        // Each preset works on the cards the one before it left: 112 becomes 90 here, and 90
        // becomes 72 at W640. No card size is chosen in between.
        f.window.ApplyWindowPreset(WindowPreset::W800);
        QCOMPARE(f.window.CardWidth(), 90);
        f.window.ApplyWindowPreset(WindowPreset::W640);
        QCOMPARE(f.window.CardWidth(), 72);
        QCOMPARE(f.window.frameGeometry().size(), QSize(640, 480));
        QCOMPARE(f.ctx.prefs.Resolution, 640);
    }

    void loadedPreferencesSizeTheWindowAndTheCards() {
        ProgramFolder folder;
        Fixture f(folder.Path());
        QVERIFY(f.Start());
        NullSettingsEffects rest;
        WindowSettingsEffects effects(f.window, rest);
        // The width comes from the fixture's SetScreen, not from the machine's own screen.
        QCOMPARE(effects.UsableScreenWidth(), 1280);
        QCOMPARE(effects.FitCardSize(20, 2), 2); // largest possible at 480 pixels: Standard
        QCOMPARE(effects.FitCardSize(10, 2), 1); // per window size: Small below 570
        effects.ApplyWindowPreset(1280);
        QCOMPARE(f.window.frameGeometry().size(), QSize(1280, 1024));
        // The same arguments gave 1 in the 480 pixel high window. The answer follows the window as
        // it stands, so the preset has to be applied before asking.
        QCOMPARE(effects.FitCardSize(10, 2), 4);
        effects.SetCardSize(4);
        QCOMPARE(f.window.CardWidth(), 112);
        // Preset 0 carries no size of its own, so the custom size has to be handed over before it
        // is applied.
        effects.PrepareCustomSize(900, 700);
        effects.ApplyWindowPreset(0);
        QCOMPARE(f.window.frameGeometry().size(), QSize(900, 700));
        QCOMPARE(f.window.Preset(), WindowPreset::Custom);
    }

    void dragPointersUseOurPicturesUnlessStandardOnesAreAskedFor() {
        ProgramFolder folder({ 72 });
        // QImage::save does not create folders, and TestProgramFolder makes none for pointers.
        QDir(folder.Path()).mkpath("Pointers");
        QImage arrow(32, 32, QImage::Format_ARGB32);
        // A new QImage starts with undefined pixels, so it is cleared before the single black dot
        // is set.
        arrow.fill(Qt::transparent);
        arrow.setPixel(1, 1, qRgb(0, 0, 0));
        QVERIFY(arrow.save(folder.dir.filePath("Pointers/icoDrag.png")));
        Fixture f(folder.Path());
        QVERIFY(f.Start());
        // A picture that is found gives a bitmap cursor, and a missing one gives a Qt shape for
        // that code. StandardPointers passes over the picture even when it exists, and is tried by
        // asking for Drag again.
        f.window.SetPointer(static_cast<int>(PointerCode::Drag));
        QCOMPARE(f.window.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(f.window.cursor().hotSpot(), QPoint(1, 1));
        f.window.SetPointer(static_cast<int>(PointerCode::NoDrop)); // no picture for it here
        QCOMPARE(f.window.cursor().shape(), Qt::ForbiddenCursor);
        f.ctx.prefs.StandardPointers = true;
        f.window.SetPointer(static_cast<int>(PointerCode::Drag));
        QCOMPARE(f.window.cursor().shape(), Qt::ArrowCursor);
        f.window.SetPointer(static_cast<int>(PointerCode::Normal));
        QCOMPARE(f.window.cursor().shape(), Qt::ArrowCursor);
    }

    void waitingForTheStartTheStockStandsOnTheMatAndTheHandsStayEmpty() {
        ProgramFolder folder;
        Fixture f(folder.Path());
        QVERIFY(f.Start());
        f.ctx.state.RoundNumber = 1;
        DealRound(f.ctx);
        // The cards are already dealt here, so the bare hand area below comes from the waiting and
        // not from an empty hand. The redraw follows so that it sees the waiting state.
        AwaitOrStart(f.ctx);
        f.window.RedrawTable();
        QVERIFY(!f.speech.spoken.empty());
        // Only the last phrase counts, whatever was spoken earlier; the check above makes sure
        // there is one.
        QCOMPARE(f.speech.spoken.back(), std::string("Press button to start"));
        AreaWidget* deck = f.window.Area(TableArea::DeckBox);
        QCOMPARE(deck->geometry().topLeft(),
            Rect(DeckBoxCentredOnTable(f.window.Geometry().table, 72)).topLeft());
        QCOMPARE(test::PixelAt(deck->Image(), MarkPoint(72)), CellMark(2, 4));
        // The hand is not drawn while the start button waits: only the wood shows.
        const QImage tile = GradientTile(37, 23, 10);
        AreaWidget* player = f.window.Area(TableArea::PlayerArea);
        const QPoint p(player->width() / 2, 40);
        const QPoint inWindow = player->pos() + p;
        QCOMPARE(test::PixelAt(player->Image(), p), test::PixelAt(tile, QPoint(inWindow.x() % 37, inWindow.y() % 23)));
    }

    void meldsAreDrawnWithTheOpponentsTint() {
        ProgramFolder folder;
        Fixture f(folder.Path());
        f.ctx.prefs.ColorOppMelds = true;
        QVERIFY(f.Start());
        f.ctx.state.RoundNumber = 1;
        DealRound(f.ctx);
        // The meld is filled in by hand, so its cards do not depend on the deal. Melds and their
        // cards count from 1: three cards fill Cards[1] to Cards[3], each carrying ByOpponent in
        // its code.
        MeldTable& melds = f.ctx.state.Melds;
        melds.MeldCount = 1;
        melds[1].Kind = MeldKind::Group;
        melds[1].Suit = GroupSuit;
        melds[1].Count = 3;
        melds[1].Cards[1] = CodeOf(NumberFor(7, Hearts), ByOpponent);
        melds[1].Cards[2] = CodeOf(NumberFor(7, Spades), ByOpponent);
        melds[1].Cards[3] = CodeOf(NumberFor(7, Clubs), ByOpponent);
        f.window.DrawMeld(1);
        AreaWidget* area = f.window.Area(TableArea::MeldArea);
        QCOMPARE(area->width(), 71);
        QVERIFY(area->isVisible());
        // The last card shows whole: its white paper takes the tint, its mark the AND of both.
        const int y = 2 * f.window.Display().melds.rowStep;
        // Each card lies one rowStep below the last, so the third begins at 2 x rowStep. White
        // ANDed with the tint is the tint itself.
        QCOMPARE(test::PixelAt(area->Image(), QPoint(6, y + 6)), qRgb(255, 255, 128));
        // The cell of the seven of clubs, the third card; columns count from 0, so a seven is in
        // column 6.
        const QRgb mark = CellMark(6, 0);
        // AND with 255 leaves red and green as they are, while AND with 128 keeps just the top bit
        // of blue: 200 becomes 128 and 100 becomes 0.
        QCOMPARE(test::PixelAt(area->Image(), QPoint(0, y) + MarkPoint(72)),
            qRgb(qRed(mark) & 255, qGreen(mark) & 255, qBlue(mark) & 128));
    }
};

// Creates the QApplication that widgets need, then runs the slots in the order they are declared.
// The moc include comes after the class because a Q_OBJECT class defined in a source file needs
// its generated code compiled along with it.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
