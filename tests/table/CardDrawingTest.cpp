// Card drawing checked by pixels: which cell a card comes from, highlight, inversion, the AND
// tint, rounded and square corners, aligned tiles and the pictures a user may choose.
#include "SheetFixture.h"
#include "game/GameState.h"
#include "table/CardPainter.h"
#include "table/CardSheet.h"
#include "table/Pictures.h"
#include "table/TablePainter.h"

#include <QFile>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace quorvane;
using quorvane::test::CellMark;
using quorvane::test::MarkPoint;
using quorvane::test::PaperPoint;
using quorvane::test::PipPoint;

namespace {
// Width of one cell of the sheet. The tests draw cards 71 wide, one pixel less than the cell, and
// 96 high.
constexpr int W = 72;
// An opaque colour that the tests expect nowhere on a card, so a pixel that still has it was not
// drawn on.
constexpr QRgb Background = 0xFF123456;

// Filled before use because a new QImage holds undefined pixels, and because the checks for
// undrawn places look for Background.
QImage Target(int width = 200, int height = 150) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Background);
    return image;
}

// A sheet made in memory, with no file involved. The number picks the standard back copied into
// the back-in-use cell: 1 takes the one in column 2 of row 4, as the stock test checks.
CardSheet Sheet(int cardPicture = 1) {
    CardSheet sheet;
    sheet.Adopt(test::SheetPicture(W), W, cardPicture);
    return sheet;
}

// Sets the alpha byte, so that a comparison with qRgb, whose colours are opaque, depends on red,
// green and blue alone.
QRgb At(const QImage& image, QPoint p) {
    return image.pixel(p) | 0xFF000000;
}
} // namespace

// Qt Test runs each private slot as a test of its own. The tests share no members: each makes its
// own sheet and target, so none depends on another having run.
class CardDrawingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A cell is written column first, then row, so the Three of Hearts is at (2, 2). The four
    // suits are checked in pairs with their rows, because a mix-up of two suits would still draw a
    // proper card.
    void heartsComeFromRowTwoAndSpadesFromRowThree() {
        CardSheet sheet = Sheet();
        QCOMPARE(CardCell(NumberFor(3, Hearts) * 10), (SheetCell { 2, 2 }));
        for (auto [suit, row] : { std::pair { Hearts, 2 }, std::pair { Spades, 3 },
                 std::pair { Clubs, 0 }, std::pair { Diamonds, 1 } }) {
            // A fresh target for each suit, so a mark left by the suit before cannot pass the
            // check.
            QImage target = Target();
            // The code carries ByOpponent here while the check above uses a bare number times ten:
            // the origin digit must not change which picture is taken.
            const QPoint cell = FaceOrigin(sheet, CodeOf(NumberFor(3, suit), ByOpponent));
            DrawCard(target, 10, 10, 71, 96, sheet, cell.x(), cell.y(), CardMode::Plain, {}, false);
            QCOMPARE(At(target, QPoint(10, 10) + MarkPoint(W)), CellMark(2, row));
        }
        // Jokers and the back in use.
        QCOMPARE(CardCell(54 * 10), (SheetCell { 0, 4 }));
        // Code 550 lies one column to the right of 540, in the row below the suits.
        QCOMPARE(CardCell(55 * 10), (SheetCell { 1, 4 }));
        // Backs share row 4 with the Jokers, and their columns do not simply follow the number:
        // back 3 is in column 4 but back 8 is in column 11, so a fixed offset would fail one of
        // these two lines.
        QCOMPARE(BackCell(3), (SheetCell { 4, 4 }));
        QCOMPARE(BackCell(8), (SheetCell { 11, 4 }));
    }

    // One AND over the whole card gives both effects: white paper has every bit set and becomes
    // the highlight colour, black has none and stays black.
    void highlightTintsThePaperAndKeepsBlack() {
        CardSheet sheet = Sheet();
        QImage target = Target();
        // The first colour is the highlight, the second the tint for the opponent's cards. They
        // differ so that taking the wrong one shows.
        const CardColours colours { qRgb(0, 255, 0), qRgb(255, 255, 128) };
        DrawCard(target, 0, 0, 71, 96, sheet, 0, 0, CardMode::Highlight, colours, false);
        QCOMPARE(At(target, PaperPoint()), qRgb(0, 255, 0));
        QCOMPARE(At(target, PipPoint()), qRgb(0, 0, 0));
        // The AND keeps only the bits both have: the mark (5, 5, 200) under green is (0, 5, 0).
        QCOMPARE(At(target, MarkPoint(W)), qRgb(5 & 0, 5 & 255, 200 & 0));
    }

    // An AND with black would turn the whole card black, so a black highlight inverts it instead.
    // Each channel becomes 255 minus itself: the mark (5, 5, 200) gives (250, 250, 55).
    void blackHighlightInvertsTheCard() {
        CardSheet sheet = Sheet();
        QImage target = Target();
        DrawCard(
            target, 0, 0, 71, 96, sheet, 0, 0, CardMode::Highlight, { qRgb(0, 0, 0), 0 }, false);
        QCOMPARE(At(target, PaperPoint()), qRgb(0, 0, 0));
        QCOMPARE(At(target, PipPoint()), qRgb(255, 255, 255));
        QCOMPARE(At(target, MarkPoint(W)), qRgb(250, 250, 55));
    }

    void opponentTintGoesOverThePaperOnly() {
        CardSheet sheet = Sheet();
        QImage target = Target();
        // The source starts at (W, 0), the second cell of the top row. Drawing at (5, 5) rather
        // than the origin also shows that source and destination are not confused.
        DrawCard(target, 5, 5, 71, 96, sheet, W, 0, CardMode::OpponentTint,
            { qRgb(0, 255, 0), qRgb(255, 255, 128) }, false);
        QCOMPARE(At(target, QPoint(5, 5) + PaperPoint()), qRgb(255, 255, 128));
        QCOMPARE(At(target, QPoint(5, 5) + PipPoint()), qRgb(0, 0, 0));
        // Only the card's rectangle was drawn.
        QCOMPARE(At(target, QPoint(5 + 71, 5)), Background);
    }

    // Checked from all four corners with one loop: the corner pixel and its two neighbours along
    // the edges stay background, and the pixel diagonally inside is black.
    void roundedCornersLeaveThreeBackgroundPixelsAndABlackOneInside() {
        CardSheet sheet = Sheet();
        // Both modes are tried because a tint laid over the full rectangle would colour the pixels
        // that have to stay background.
        for (CardMode mode : { CardMode::Plain, CardMode::OpponentTint }) {
            QImage target = Target();
            const int x = 20, y = 10, dw = 71, h = 96;
            // Drawn width equals full width and neither flag is set, the case in which the corners
            // are rounded.
            DrawCard(target, x, y, dw, h, sheet, 0, 0, mode, {},
                UseRoundedCorners(true, dw, dw, false, false));
            // The corner pixel, then the step along each axis that leads into the card.
            struct Corner {
                int cx, cy, sx, sy;
            };
            // With x = 20 and a width of 71 the top right corner is (90, 10) and steps by (-1, 1):
            // (90, 10), (89, 10) and (90, 11) must be background and (89, 11) black.
            for (const Corner c : { Corner { x, y, 1, 1 }, Corner { x + dw - 1, y, -1, 1 },
                     Corner { x, y + h - 1, 1, -1 }, Corner { x + dw - 1, y + h - 1, -1, -1 } }) {
                QCOMPARE(At(target, { c.cx, c.cy }), Background);
                QCOMPARE(At(target, { c.cx + c.sx, c.cy }), Background);
                QCOMPARE(At(target, { c.cx, c.cy + c.sy }), Background);
                QCOMPARE(At(target, { c.cx + c.sx, c.cy + c.sy }), qRgb(0, 0, 0));
            }
            // The edge next to the corner is the card's own black line.
            QCOMPARE(At(target, { x + 2, y }), qRgb(0, 0, 0));
        }
    }

    void aPartlyCoveredCardHasSquareCorners() {
        CardSheet sheet = Sheet();
        QImage target = Target();
        // Each of the three calls breaks one condition: only 20 of 71 pixels drawn, then the first
        // flag, then the second. Any one of them is enough for square corners.
        QVERIFY(!UseRoundedCorners(true, 20, 71, false, false));
        QVERIFY(!UseRoundedCorners(true, 71, 71, true, false));
        QVERIFY(!UseRoundedCorners(true, 71, 71, false, true));
        DrawCard(target, 0, 0, 20, 96, sheet, 0, 0, CardMode::Plain, {},
            UseRoundedCorners(true, 20, 71, false, false));
        // The corner pixel itself is the card's black edge here, where a rounded card would leave
        // the background.
        QCOMPARE(At(target, { 0, 0 }), qRgb(0, 0, 0));
        QCOMPARE(At(target, { 0, 95 }), qRgb(0, 0, 0));
        // The last drawn column shows paper, not a black line: the strip is cut from the card, not
        // squeezed into 20 pixels. Column 20 is the first one left alone.
        QCOMPARE(At(target, { 19, 50 }), qRgb(255, 255, 255));
        QCOMPARE(At(target, { 20, 50 }), Background);
    }

    void tilesOfSeparateAreasJoinIntoOnePicture() {
        // Each of the 35 pixels gets its own colour from its x and y, so a pattern shifted by even
        // one pixel fails.
        QImage tile(7, 5, QImage::Format_RGB32);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                tile.setPixel(x, y, qRgb(x * 30, y * 50, 77));
        QImage whole(60, 40, QImage::Format_RGB32);
        // The reference: the tile repeated from the corner (0, 0) over a surface large enough to
        // contain the area tested below.
        TileRect(whole, whole.rect(), tile, { 0, 0 });
        // An area standing at (13, 9) of the same surface continues the pattern.
        QImage area(20, 15, QImage::Format_RGB32);
        // The offset says where the area stands on the common surface, so its first pixel must
        // come from the tile's pixel (13 mod 7, 9 mod 5) = (6, 4), not from (0, 0). Starting each
        // area at the tile's own corner would show seams between them.
        FillBackground(area, area.rect(), { &tile, QColor(), { 13, 9 } });
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x)
                QCOMPARE(area.pixel(x, y), whole.pixel(13 + x, 9 + y));
        // Without a picture the colour fills.
        FillBackground(area, QRect(0, 0, 5, 5), { nullptr, QColor(0, 128, 0), {} });
        QCOMPARE(At(area, { 4, 4 }), qRgb(0, 128, 0));
    }

    // The three calls draw on the same image one after another, and each check looks at pixels its
    // own call has to set.
    void panelFrames() {
        QImage panel(30, 20, QImage::Format_RGB32);
        // A filled panel, dark on the left and light on the right. It comes first, since the new
        // image has no defined content yet.
        DrawPanelFrame(panel, true, true, QColor(192, 192, 192), false);
        QCOMPARE(At(panel, { 0, 10 }), qRgb(0, 0, 0));
        QCOMPARE(At(panel, { 29, 10 }), qRgb(255, 255, 255));
        QCOMPARE(At(panel, { 10, 10 }), qRgb(192, 192, 192));
        // The shading is the other way round, light above and dark below. The colour passed is an
        // invalid QColor, and only frame pixels are checked.
        DrawPanelFrame(panel, false, false, QColor(), false);
        QCOMPARE(At(panel, { 10, 0 }), qRgb(255, 255, 255));
        QCOMPARE(At(panel, { 10, 19 }), qRgb(96, 96, 96));
        // With the last flag set the frame is black on the top and right sides alike, without the
        // light and dark pair.
        DrawPanelFrame(panel, false, false, QColor(), true);
        QCOMPARE(At(panel, { 10, 0 }), qRgb(0, 0, 0));
        QCOMPARE(At(panel, { 29, 5 }), qRgb(0, 0, 0));
    }

    void theSheetLoadsFromAPictureFileAndAMissingOneFails() {
        QTemporaryDir dir;
        const QString png = dir.filePath("Regular.png");
        QVERIFY(test::SheetPicture(W).save(png));
        CardSheet sheet;
        // The failure must be reported by the result and must also leave the sheet marked as not
        // loaded.
        QVERIFY(!sheet.Load(dir.filePath("Missing.svg"), W, 1));
        QVERIFY(!sheet.Loaded());
        // Asked for a WMF that does not exist, the search gives the picture of the same base name
        // that does, here the PNG.
        QCOMPARE(ResolvePictureFile(dir.filePath("Regular.WMF")), png);
        QVERIFY(sheet.Load(ResolvePictureFile(dir.filePath("Regular.WMF")), W, 2));
        // Thirteen columns and five rows of cells and two pixels more each way: 938 x 482.
        QCOMPARE(sheet.Image().size(), QSize(13 * 72 + 2, 5 * 96 + 2));
        // The chosen standard back was copied into the back-in-use cell.
        QCOMPARE(At(sheet.Image(), sheet.CellOrigin(BackInUseCell) + MarkPoint(W)), CellMark(3, 4));
    }

    void anSvgSheetIsRenderedAtTheCardsSize() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Small.svg");
        QSvgGenerator generator;
        generator.setFileName(path);
        // Twice the size the sheet is loaded at, so that the test fails if the drawing's own size
        // is kept.
        generator.setSize(QSize(13 * 58 * 2, 5 * 77 * 2)); // drawn for a denser screen
        generator.setViewBox(QRect(0, 0, 13 * 58 * 2, 5 * 77 * 2));
        {
            // The inner block ends the painter before the sheet is loaded; the generator completes
            // the file only when painting ends.
            QPainter p(&generator);
            p.fillRect(QRect(0, 0, 13 * 58 * 2, 5 * 77 * 2), Qt::white);
            p.fillRect(
                QRect(2 * 58 * 2, 2 * 77 * 2, 58 * 2, 77 * 2), QColor(200, 0, 0)); // cell (2, 2)
        }
        CardSheet sheet;
        QVERIFY(sheet.Load(path, 58, 1));
        // The middle of cell (2, 2) at 58 x 77 is (145, 192). Were the drawing kept at its double
        // size, that point would fall in cell (1, 1), which is white. The line after it checks
        // that the red does not spill into the cell on the left.
        QCOMPARE(At(sheet.Image(), { 2 * 58 + 29, 2 * 77 + 38 }), qRgb(200, 0, 0));
        QCOMPARE(At(sheet.Image(), { 1 * 58 + 29, 2 * 77 + 38 }), qRgb(255, 255, 255));
    }

    void aCustomBackGetsAnEdgeAndCorners() {
        QTemporaryDir dir;
        // Much smaller than a card and of one colour, so what is not this blue in the finished
        // cell was added by the loader.
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(QColor(10, 20, 200));
        const QString bmp = dir.filePath("back.bmp");
        QVERIFY(picture.save(bmp));
        CardSheet sheet = Sheet(7);
        QVERIFY(sheet.LoadCustomBack(bmp, true));
        const QPoint cell = sheet.CellOrigin(BackInUseCell);
        // Row 40 is just past the picture's own rows 0 to 39, so a plain copy into the cell's
        // corner would not reach it.
        QCOMPARE(At(sheet.Image(), cell + QPoint(30, 40)), qRgb(10, 20, 200));
        QCOMPARE(At(sheet.Image(), cell + QPoint(30, 0)), qRgb(0, 0, 0));
        // In the sheet the corner pixels are grey and the pixel diagonally inside is black. The
        // pixel (70, 95) below is the opposite corner of a 71 x 96 card.
        QCOMPARE(At(sheet.Image(), cell), qRgb(128, 128, 128));
        QCOMPARE(At(sheet.Image(), cell + QPoint(1, 1)), qRgb(0, 0, 0));
        QCOMPARE(At(sheet.Image(), cell + QPoint(70, 95)), qRgb(128, 128, 128));
        // A picture that cannot be read must be reported as a failure, so the caller can tell it
        // from a loaded one.
        QVERIFY(!sheet.LoadCustomBack(dir.filePath("none.bmp"), true));
    }

    void aWmfPictureIsReadThroughItsSvgForm() {
        if (!WmfSupported())
            QSKIP("built without libwmf");
        // A placeable metafile: a red rectangle over 100 x 50 units at 96 units per inch.
        QByteArray wmf;
        // Appends two bytes, low byte first whatever the machine's own order, as the format wants;
        // dword does the same with four.
        auto word = [&wmf](int v) {
            const quint16 w = qToLittleEndian<quint16>(static_cast<quint16>(v));
            wmf.append(reinterpret_cast<const char*>(&w), 2);
        };
        auto dword = [&wmf](quint32 v) {
            const quint32 d = qToLittleEndian<quint32>(v);
            wmf.append(reinterpret_cast<const char*>(&d), 4);
        };
        dword(0x9AC6CDD7);
        word(0);
        word(0);
        word(0);
        word(100);
        word(50);
        word(96);
        dword(0);
        quint16 checksum = 0;
        // Combines the ten 16-bit words written so far, 20 bytes in all, by exclusive or. It must
        // run after the last of them and before the checksum itself is appended; a changed header
        // field is then covered without further work.
        for (int i = 0; i < 20; i += 2)
            checksum ^= static_cast<quint16>(
                static_cast<quint8>(wmf[i]) | (static_cast<quint8>(wmf[i + 1]) << 8));
        word(checksum);
        // The length in 16-bit words of each of the six records below, 31 together. Each term
        // equals the number its record begins with, so adding or resizing a record means changing
        // this sum too.
        const int recordsWords = 5 + 5 + 7 + 4 + 7 + 3;
        word(1);
        word(9);
        word(0x0300);
        // The total in words: nine for this header and 31 for the records, 40. The 22 bytes before
        // the header are not counted.
        dword(9 + recordsWords);
        word(1);
        dword(7);
        word(0);
        dword(5);
        word(0x020B);
        word(0);
        word(0);
        dword(5);
        word(0x020C);
        word(50);
        word(100);
        dword(7);
        word(0x02FC);
        word(0);
        dword(0x000000FF);
        word(0);
        dword(4);
        word(0x012D);
        word(0);
        dword(7);
        word(0x041B);
        word(50);
        word(100);
        word(0);
        word(0);
        dword(3);
        word(0);
        QTemporaryDir dir;
        const QString path = dir.filePath("red.wmf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wmf);
        // Closed before loading, so that the bytes are in the file and not still in the buffer
        // when the picture is read.
        file.close();
        auto image = LoadPicture(path, QSize(100, 50));
        QVERIFY(image.has_value());
        QCOMPARE(image->size(), QSize(100, 50));
        const QColor centre = image->pixelColor(50, 25);
        // The limits leave room for small differences in the way from metafile to SVG to pixels;
        // the test asks for a clearly red centre, not an exact value.
        QVERIFY2(centre.red() > 200 && centre.green() < 60 && centre.blue() < 60,
            qPrintable(centre.name()));
    }

    void aPictureThatClaimsMoreThanItsFileHoldsIsRefused() {
        // Each header names far more than the file: a metafile record of gigabytes, a PNG text
        // chunk past the end, a drawing of ten billion pixels. The good file beside each loads.
        QTemporaryDir dir;
        // The folder comes from a macro given by the build, so the test does not compile without
        // it.
        const QString corpus = QStringLiteral(QUORVANE_FUZZ_CORPUS);
        const auto huge = QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" "
                                     "height=\"100000\"><rect width=\"10\" height=\"10\"/></svg>");
        const QString hugeSvg = dir.filePath("huge.svg");
        QFile file(hugeSvg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(huge);
        file.close();
        // Each refused file is paired with a good one of the same format, so that a loader which
        // refuses the whole format cannot pass.
        const struct {
            QString refused;
            QString loads;
        } cases[] = {
            { corpus + "/picture_png/text_chunk_longer_than_file.png",
                corpus + "/picture_png/icon16.png" },
            { hugeSvg, corpus + "/picture_svg/text_gradient.svg" },
            { corpus + "/picture_wmf/record_size_claims_3_gigabytes.wmf",
                corpus + "/picture_wmf/red_rectangle.wmf" },
        };
        for (const auto& c : cases) {
            // Without WMF support the good file of the pair would not load either, so the pair is
            // left out and the others still run.
            if (c.refused.endsWith(".wmf") && !WmfSupported())
                continue;
            // No size is given here. The same huge drawing loads further down once a size is
            // passed, so what is refused is the number of pixels, not the file.
            QVERIFY2(!LoadPicture(c.refused).has_value(), qPrintable(c.refused));
            QVERIFY2(LoadPicture(c.loads).has_value(), qPrintable(c.loads));
        }
        // Asked at a card's size, the huge drawing is made small.
        QCOMPARE(LoadPicture(hugeSvg, QSize(71, 96))->size(), QSize(71, 96));
    }

    void aDenseSheetDrawsAtTheSameTablePixels() {
        // Twice the pixels in each direction: every table pixel is a 2 x 2 block.
        CardSheet sheet;
        sheet.Adopt(test::SheetPicture(W, 2.0), W, 1);
        // The doubling covers the two extra pixels as well: 1876 x 964.
        QCOMPARE(sheet.Image().size(), QSize((13 * 72 + 2) * 2, (5 * 96 + 2) * 2));
        // Size in table pixels and density are given separately. The drawing below still uses
        // table pixels, while the checks read the image's real ones.
        QImage target = NewSurface(QSize(200, 150), 2.0);
        target.fill(Background);
        const int x = 20, y = 10;
        DrawCard(
            target, x, y, 71, 96, sheet, 0, 0, CardMode::Highlight, { qRgb(0, 255, 0), 0 }, true);
        // Reads the first real pixel of a table pixel's 2 x 2 block, and deviceFar the last. Table
        // pixel (21, 10) is read at (42, 20) and at (43, 21), so a corner or line drawn only one
        // real pixel thick is noticed.
        auto device = [&](int lx, int ly) { return At(target, { 2 * lx, 2 * ly }); };
        auto deviceFar = [&](int lx, int ly) { return At(target, { 2 * lx + 1, 2 * ly + 1 }); };
        QCOMPARE(device(x + 6, y + 6), qRgb(0, 255, 0));
        QCOMPARE(deviceFar(x + 11, y + 21), qRgb(0, 0, 0)); // the pip
        QCOMPARE(device(x, y), Background);
        QCOMPARE(deviceFar(x + 1, y), Background);
        QCOMPARE(device(x + 1, y + 1), qRgb(0, 0, 0));
        QCOMPARE(deviceFar(x + 1, y + 1), qRgb(0, 0, 0));
        // Table column x + 71 is the first one past the card, so nothing may be drawn there at
        // this density either.
        QCOMPARE(device(x + 71, y + 50), Background);
        // The back in use was copied at full density.
        QCOMPARE(At(sheet.Image(), 2 * (sheet.CellOrigin(BackInUseCell) + MarkPoint(W))),
            CellMark(2, 4));
    }

    void theOpponentsTakenDiscardIsLitInItsMeldUnlessSwitchedOff() {
        CardSheet sheet = Sheet();
        TableDisplay display;
        // Sets the display up for the card width before anything is painted with it; the row
        // positions checked below belong to this size.
        display.ResetForCardSize(W, false);
        GameState state;
        state.Melds.MeldCount = 1;
        Meld& meld = state.Melds[1];
        meld.Kind = MeldKind::Group;
        // Cards are counted from 1, so the three below fill places 1 to Count and place 0 is not
        // used.
        meld.Count = 3;
        meld.Cards[1] = CodeOf(NumberFor(9, Hearts), ByOpponent);
        meld.Cards[2] = CodeOf(NumberFor(9, Spades), ByOpponent);
        meld.Cards[3] = CodeOf(NumberFor(9, Clubs), ByOpponent);
        // The same code as the meld's second card, origin digit included, which is how the painter
        // can tell the card to light.
        state.LastOpponentCard = meld.Cards[2];
        const Backdrop mat { nullptr, QColor(0, 128, 0), {} };
        // The same meld is painted with the setting off and on, so only the setting can explain
        // the difference.
        for (bool noHilite : { false, true }) {
            Preferences prefs;
            prefs.NoDiscardHilite = noHilite;
            PaintContext ctx { sheet, prefs, display };
            QImage area = Target(71, 169);
            PaintMelds(area, mat, state, ctx);
            // Card 2 shows one row step of itself, from y = 16.
            const QRgb expected = noHilite ? qRgb(255, 255, 255) : qRgb(0, 255, 0);
            // Cards stand 16 pixels apart, so card 2 shows rows 16 to 31 before card 3 covers it;
            // row 24 is in the middle of that strip.
            QCOMPARE(At(area, { 40, 16 + 8 }), expected);
            QCOMPARE(At(area, { 40, 8 }), qRgb(255, 255, 255)); // card 1 stays plain
            // Card 3 starts at row 32 and is 96 high, so it ends at row 127 and row 133 must be
            // bare mat.
            QCOMPARE(At(area, { 40, 32 + 96 + 5 }), qRgb(0, 128, 0)); // the mat below
        }
    }

    void aStaggeredHandLowersClubsAndCoveredCardsShowTheirStrip() {
        CardSheet sheet = Sheet();
        TableDisplay display;
        display.ResetForCardSize(W, false);
        GameState state;
        Hand& hand = state.PlayerHand;
        hand.SlotCount = 3;
        hand[1] = CodeOf(NumberFor(5, Hearts));
        hand[2] = CodeOf(NumberFor(5, Clubs));
        hand[3] = CodeOf(NumberFor(6, Clubs));
        // The slots were written directly, so the hand has to count its cards again before it is
        // painted.
        hand.RecountCards();
        display.playerHand = LayoutPlayerHand(300, 3, W);
        // Checks are made relative to the layout's offset, so they hold wherever the hand is
        // placed in the width of 300. The cards start at x0, x0 + 18 and x0 + 36.
        const int x0 = display.playerHand.offset;
        const Backdrop wood { nullptr, QColor(128, 0, 0), {} };
        Preferences prefs;
        PaintContext ctx { sheet, prefs, display };
        // Only as high as one card, so cards lowered by 49 pixels show their top 47 rows.
        QImage area = Target(300, 96);
        PaintPlayerHand(area, wood, state, ctx);
        // Flat: the first card's strip is 18 wide, the second card covers the rest.
        QCOMPARE(At(area, { x0 + 17, 50 }), qRgb(255, 255, 255));
        QCOMPARE(At(area, { x0 + 18, 50 }), qRgb(0, 0, 0)); // the second card's edge
        // The third card is covered by nothing and is 71 wide, so its black right edge is at x0 +
        // 106 and the wood begins at x0 + 107.
        QCOMPARE(At(area, { x0 + 36 + 70, 50 }), qRgb(0, 0, 0));
        QCOMPARE(At(area, { x0 + 36 + 71, 50 }), qRgb(128, 0, 0));
        // The context made earlier is used again, so this works only because the context refers to
        // these preferences and does not hold a copy.
        prefs.StaggerHand = true;
        PaintPlayerHand(area, wood, state, ctx);
        // The Clubs stand 49 pixels lower; above them the Hearts card shows.
        QCOMPARE(At(area, { x0 + 18 + 5, 20 }), qRgb(255, 255, 255));
        // Row 49 is the top edge of the lowered Five of Clubs, black where row 20 showed the
        // Hearts card's paper.
        QCOMPARE(At(area, { x0 + 18 + 5, 49 }), qRgb(0, 0, 0));
        // The Hearts card ends at x0 + 70, so above the lowered Clubs this place is wood. The
        // third card covered it in the flat painting, so the painter must also clear what was
        // there before.
        QCOMPARE(At(area, { x0 + 80, 20 }), qRgb(128, 0, 0));
        QCOMPARE(At(area, { x0 + 80, 60 }), qRgb(255, 255, 255));
        // A selected card is lit.
        prefs.StaggerHand = false;
        hand.SetSelected(3, true);
        PaintPlayerHand(area, wood, state, ctx);
        // Slot 3 is the Six of Clubs. Row 10 shows it only because the hand is flat again;
        // staggered, the card would begin at row 49.
        QCOMPARE(At(area, { x0 + 36 + 40, 10 }), qRgb(0, 255, 0));
    }

    void anEmptyStockShowsOnlyItsBackground() {
        CardSheet sheet = Sheet();
        Preferences prefs;
        TableDisplay display;
        PaintContext ctx { sheet, prefs, display };
        GameState state;
        state.DeckSize = 52;
        // One past the last card, which is how an empty stock is told: StockNext greater than
        // DeckSize.
        state.StockNext = 53;
        QImage box = Target(71, 96);
        PaintStock(box, { nullptr, QColor(128, 0, 0), {} }, state, ctx, false);
        QCOMPARE(At(box, MarkPoint(W)), qRgb(128, 0, 0));
        // Cards 10 to 52 are left, 43 of them, so the back in use is drawn over the same box.
        state.StockNext = 10;
        PaintStock(box, { nullptr, QColor(128, 0, 0), {} }, state, ctx, false);
        QCOMPARE(At(box, MarkPoint(W)), CellMark(2, 4)); // the first standard back
    }
};

// Supplies main and runs the slots. The include after it brings in what moc generates for a
// Q_OBJECT class declared in a source file; without it the program does not link.
QTEST_MAIN(CardDrawingTest)
#include "CardDrawingTest.moc"
