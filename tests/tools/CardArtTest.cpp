// Checks of the shipped card sheets, backs, table tiles and pointers drawn by quorvane-cardart.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

QString DataFile(const std::string& name) {
    return QString::fromUtf8(QUORVANE_DATA_DIR) + "/" + QString::fromStdString(name);
}

QImage Load(const std::string& name) {
    QImage image(DataFile(name));
    EXPECT_FALSE(image.isNull()) << "cannot read " << name;
    return image;
}

struct SheetCase {
    std::string stem;
    int cellWidth, cellHeight; // card size in logical pixels
    int sheetWidth, sheetHeight;
};

// Sheet sizes are (13 x width + 2) x (5 x height + 2).
const std::vector<SheetCase> Sheets {
    { "Small", 58, 77, 756, 387 },
    { "Regular", 72, 96, 938, 482 },
    { "Large", 90, 120, 1172, 602 },
    { "XLarge", 112, 149, 1458, 747 },
};

std::string SheetFile(const SheetCase& s, int ratio) {
    return "Cards/" + s.stem + (ratio == 2 ? "@2x.png" : ".png");
}

// The card of cell (column, row), drawn width x full height, in device pixels.
QImage Cell(const QImage& sheet, const SheetCase& s, int ratio, int column, int row) {
    return sheet.copy(column * s.cellWidth * ratio, row * s.cellHeight * ratio,
        (s.cellWidth - 1) * ratio, s.cellHeight * ratio);
}

// Both images in the same 32-bit format and size.
int DifferentPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (la[x] != lb[x])
                ++count;
    }
    return count;
}

TEST(CardSheets, HaveTheExactSizeOfTheirCardSizeAndNoAlpha) {
    for (const SheetCase& s : Sheets)
        for (int ratio : { 1, 2 }) {
            SCOPED_TRACE(SheetFile(s, ratio));
            const QImage sheet = Load(SheetFile(s, ratio));
            EXPECT_EQ(sheet.width(), s.sheetWidth * ratio);
            EXPECT_EQ(sheet.height(), s.sheetHeight * ratio);
            EXPECT_FALSE(sheet.hasAlphaChannel());
        }
}

// Every cell that must hold a picture (52 faces, two jokers, six backs, the icon grid) differs
// from an empty card and from every other such cell.
TEST(CardSheets, EveryPictureCellIsDrawnAndDistinct) {
    for (const SheetCase& s : Sheets)
        for (int ratio : { 1, 2 }) {
            SCOPED_TRACE(SheetFile(s, ratio));
            const QImage sheet = Load(SheetFile(s, ratio)).convertToFormat(QImage::Format_RGB32);
            std::vector<std::pair<int, int>> cells;
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 13; ++column)
                    cells.emplace_back(column, row);
            for (int column : { 0, 1, 2, 3, 4, 5, 6, 7, 10 })
                cells.emplace_back(column, 4);

            QImage blank((s.cellWidth - 1) * ratio, s.cellHeight * ratio, QImage::Format_RGB32);
            blank.fill(Qt::black);
            QPainter(&blank).fillRect(
                ratio, ratio, blank.width() - 2 * ratio, blank.height() - 2 * ratio, Qt::white);
            const int area = blank.width() * blank.height();

            std::vector<QImage> images;
            for (auto [column, row] : cells) {
                images.push_back(Cell(sheet, s, ratio, column, row));
                EXPECT_GT(DifferentPixels(images.back(), blank), area / 50)
                    << "cell (" << column << ", " << row << ") is empty";
            }
            for (size_t i = 0; i < images.size(); ++i)
                for (size_t j = i + 1; j < images.size(); ++j)
                    EXPECT_GT(DifferentPixels(images[i], images[j]), area / 200)
                        << "cells (" << cells[i].first << ", " << cells[i].second << ") and ("
                        << cells[j].first << ", " << cells[j].second << ") look alike";
        }
}

// The pip at the centre of the Ace, Three, Five and Nine: red on Diamonds and Hearts (rows 1
// and 2), black on Clubs and Spades (rows 0 and 3).
TEST(CardSheets, RedSuitsAreRedAndBlackSuitsBlack) {
    for (const SheetCase& s : Sheets)
        for (int ratio : { 1, 2 }) {
            SCOPED_TRACE(SheetFile(s, ratio));
            const QImage sheet = Load(SheetFile(s, ratio));
            for (int row = 0; row < 4; ++row)
                for (int rank : { 1, 3, 5, 9 }) {
                    const QImage card = Cell(sheet, s, ratio, rank - 1, row);
                    const QColor c = card.pixelColor(card.width() / 2, card.height() / 2);
                    const bool red = row == 1 || row == 2;
                    SCOPED_TRACE("row " + std::to_string(row) + " rank " + std::to_string(rank));
                    if (red) {
                        EXPECT_GE(c.red(), 150);
                        EXPECT_LE(c.green(), 60);
                        EXPECT_LE(c.blue(), 60);
                    } else {
                        EXPECT_LE(std::max({ c.red(), c.green(), c.blue() }), 60);
                    }
                }
        }
}

// Ink is the suit's colour or black, not the paper or the grey of a smoothed edge.
bool Ink(QColor c) {
    return std::min({ c.red(), c.green(), c.blue() }) < 120;
}

// Runs of consecutive true values: [first, last] pairs.
std::vector<std::pair<int, int>> Runs(const std::vector<bool>& on) {
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < static_cast<int>(on.size()); ++i) {
        if (!on[static_cast<std::size_t>(i)])
            continue;
        if (!runs.empty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.push_back({ i, i });
    }
    return runs;
}

// In a packed hand a card shows only its left quarter. There every rank shows its index over its
// corner suit, and the two digits of the 10 stand apart, both whole inside that strip.
TEST(CardSheets, EveryIndexReadsInTheStripOfAPackedHand) {
    for (const SheetCase& s : Sheets)
        for (int ratio : { 1, 2 }) {
            SCOPED_TRACE(SheetFile(s, ratio));
            const QImage sheet = Load(SheetFile(s, ratio));
            const int strip = (s.cellWidth / 4 - 1) * ratio;
            for (int row = 0; row < 4; ++row)
                for (int rank = 1; rank <= 13; ++rank) {
                    SCOPED_TRACE("row " + std::to_string(row) + " rank " + std::to_string(rank));
                    const QImage card = Cell(sheet, s, ratio, rank - 1, row);
                    // The rows of the index and of its pip, seen at the card's left edge, where
                    // no pip of the middle reaches.
                    std::vector<bool> inked(static_cast<std::size_t>(card.height() / 3), false);
                    for (int y = 2 * ratio; y < static_cast<int>(inked.size()); ++y)
                        for (int x = 2 * ratio; x < 6 * ratio; ++x)
                            if (Ink(card.pixelColor(x, y)))
                                inked[static_cast<std::size_t>(y)] = true;
                    const auto rows = Runs(inked);
                    ASSERT_GE(rows.size(), 2u) << "no corner suit under the index";
                    bool suitInk = false;
                    for (int y = rows[1].first; y <= rows[1].second; ++y)
                        for (int x = 2 * ratio; x < strip; ++x) {
                            const QColor c = card.pixelColor(x, y);
                            const bool red = row == 1 || row == 2;
                            if (Ink(c) && (red ? c.red() >= 150 : c.red() < 100))
                                suitInk = true;
                        }
                    EXPECT_TRUE(suitInk) << "the corner pip is not the suit's";
                    if (rank != 10)
                        continue;
                    std::vector<bool> columns(static_cast<std::size_t>(strip), false);
                    for (int x = 2 * ratio; x < strip; ++x)
                        for (int y = rows[0].first; y <= rows[0].second; ++y)
                            if (Ink(card.pixelColor(x, y)))
                                columns[static_cast<std::size_t>(x)] = true;
                    const auto digits = Runs(columns);
                    ASSERT_GE(digits.size(), 2u) << "the 1 and the 0 run together";
                    EXPECT_LT(digits[1].second, strip - 1) << "the 0 is cut by the next card";
                }
        }
}

// The status-bar icons in cell (10, 4): the icon cell is round(status-bar height - 5) with a
// 21-pixel status bar for Small and Standard, 26.25 for Large and 32.8 for Extra Large. Position
// (c, r) starts at (c x (cell - 1), 1 + r x (cell - 1)); the icon is the (cell - 3) square one
// pixel right of and below that start. Every icon the status bar uses is drawn inside its square,
// and the rest of the cell is the plain dialog grey.
TEST(CardSheets, StatusIconsLieOnTheGridOfTheirSize) {
    const int cells[] = { 16, 16, 21, 28 };
    const std::pair<int, int> used[] = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 }, { 1, 1 }, { 0, 2 },
        { 1, 2 }, { 0, 3 }, { 1, 3 }, { 0, 4 }, { 1, 4 } };
    const QRgb grey = qRgb(192, 192, 192);
    for (size_t i = 0; i < Sheets.size(); ++i)
        for (int ratio : { 1, 2 }) {
            const SheetCase& s = Sheets[i];
            SCOPED_TRACE(SheetFile(s, ratio));
            const QImage grid = Cell(Load(SheetFile(s, ratio)), s, ratio, 10, 4)
                                    .convertToFormat(QImage::Format_RGB32);
            const int cell = cells[i], side = (cell - 3) * ratio;
            std::vector<bool> inIcon(grid.width() * grid.height(), false);
            for (auto [c, r] : used) {
                const int x0 = (c * (cell - 1) + 1) * ratio, y0 = (1 + r * (cell - 1) + 1) * ratio;
                int drawn = 0;
                for (int y = y0; y < y0 + side; ++y)
                    for (int x = x0; x < x0 + side; ++x) {
                        inIcon[y * grid.width() + x] = true;
                        drawn += grid.pixel(x, y) != grey;
                    }
                EXPECT_GT(drawn, side * side / 8) << "icon (" << c << ", " << r << ") is missing";
            }
            int stray = 0;
            for (int y = 0; y < grid.height(); ++y)
                for (int x = 0; x < grid.width(); ++x)
                    stray += !inIcon[y * grid.width() + x] && grid.pixel(x, y) != grey;
            EXPECT_EQ(stray, 0) << "pixels drawn outside the icon squares";
        }
}

// One column of the tile (or row when `rows`), smoothed along its length over 8 pixels so that
// the fine speckle averages out and what remains is the texture a seam would break.
std::vector<double> Line(const QImage& image, bool rows, int index) {
    const int length = rows ? image.width() : image.height();
    const int window = 8;
    std::vector<double> line(3 * length, 0.0);
    for (int i = 0; i < length; ++i)
        for (int d = 0; d < window; ++d) {
            const int j = (i + d) % length;
            const QRgb c = rows ? image.pixel(j, index) : image.pixel(index, j);
            line[3 * i] += qRed(c) / double(window);
            line[3 * i + 1] += qGreen(c) / double(window);
            line[3 * i + 2] += qBlue(c) / double(window);
        }
    return line;
}

double LineDistance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / (a.size() / 3);
}

// Tiled side by side, the last column of a tile meets its first, and its bottom row its top:
// that join must look like any two neighbouring lines inside the tile.
bool Seamless(const QImage& tile, bool rows, double& seam, double& inside) {
    const int n = rows ? tile.height() : tile.width();
    std::vector<std::vector<double>> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back(Line(tile, rows, i));
    inside = 0;
    for (int i = 0; i + 1 < n; ++i)
        inside += LineDistance(lines[i], lines[i + 1]);
    inside /= n - 1;
    seam = LineDistance(lines[n - 1], lines[0]);
    return seam < 1.5 * inside;
}

TEST(EffectTiles, JoinWithoutSeams) {
    struct TileCase {
        std::string stem;
        int width, height;
    };
    for (const TileCase& t :
        { TileCase { "Mahogany", 512, 256 }, TileCase { "GrnCloth", 256, 256 } })
        for (int ratio : { 1, 2 }) {
            const std::string file = "Effects/" + t.stem + (ratio == 2 ? "@2x.png" : ".png");
            SCOPED_TRACE(file);
            const QImage tile = Load(file);
            ASSERT_EQ(tile.width(), t.width * ratio);
            ASSERT_EQ(tile.height(), t.height * ratio);
            EXPECT_FALSE(tile.hasAlphaChannel());
            for (bool rows : { false, true }) {
                double seam = 0, inside = 0;
                EXPECT_TRUE(Seamless(tile, rows, seam, inside))
                    << (rows ? "rows" : "columns") << ": seam " << seam << ", inside " << inside;
                // A flat colour would join trivially: there must be a texture to join.
                EXPECT_GT(inside, 1.0);
                // The check itself sees a seam: a piece cut out of the tile does not join.
                const QImage cut = tile.copy(0, 0, tile.width() * 3 / 4, tile.height() * 3 / 4);
                EXPECT_FALSE(Seamless(cut, rows, seam, inside))
                    << (rows ? "rows" : "columns") << " of a cut piece: seam " << seam
                    << ", inside " << inside;
            }
        }
}

TEST(OtherPictures, PointersAndTheDefaultBackLoad) {
    std::vector<QImage> pointers;
    for (const char* name : { "icoDrag", "icoDrop", "icoNoDrop", "icoShift" })
        for (int ratio : { 1, 2 }) {
            const std::string file
                = std::string("Pointers/") + name + (ratio == 2 ? "@2x.png" : ".png");
            SCOPED_TRACE(file);
            const QImage pointer = Load(file).convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(pointer.size(), QSize(32 * ratio, 32 * ratio));
            // Transparent around the shape, opaque at the hot spot (the arrow's tip at (1, 1)).
            EXPECT_EQ(qAlpha(pointer.pixel(31 * ratio, 0)), 0);
            EXPECT_EQ(qAlpha(pointer.pixel(2 * ratio, 4 * ratio)), 255);
            if (ratio == 1)
                pointers.push_back(pointer);
        }
    for (size_t i = 0; i < pointers.size(); ++i)
        for (size_t j = i + 1; j < pointers.size(); ++j)
            EXPECT_GT(DifferentPixels(pointers[i], pointers[j]), 40);

    const QImage back = Load("CardBack/Velloc.png");
    EXPECT_EQ(back.size(), QSize(111, 149));
    EXPECT_FALSE(back.hasAlphaChannel());
    QSvgRenderer svg(DataFile("CardBack/Velloc.svg"));
    ASSERT_TRUE(svg.isValid());
    // The scalable copy draws the same back.
    QImage rendered(back.size(), QImage::Format_RGB32);
    rendered.fill(Qt::white);
    QPainter p(&rendered);
    svg.render(&p);
    p.end();
    EXPECT_LT(DifferentPixels(rendered, back.convertToFormat(QImage::Format_RGB32)),
        back.width() * back.height() / 20);
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
