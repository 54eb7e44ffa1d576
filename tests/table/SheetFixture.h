// A small card sheet drawn by the tests: every cell a white card with a black edge and a mark
// whose colour tells its column and row, so a test can see which cell a drawing came from.
#pragma once

#include "table/CardCells.h"
#include "table/TableLayout.h"

#include <QImage>
#include <QPainter>

namespace quorvane::test {

// The mark's colour for a cell: red is the column, green the row.
inline QRgb CellMark(int column, int row) {
    return qRgb(10 * column + 5, 40 * row + 5, 200);
}
// The mark sits in the middle of the card; the paper around it is white.
inline QPoint MarkPoint(int cardWidth) {
    return { (cardWidth - 1) / 2, CardHeightFor(cardWidth) / 2 };
}
inline QPoint PaperPoint() {
    return { 6, 6 };
}

inline QImage SheetPicture(int cardWidth, qreal devicePixelRatio = 1.0) {
    const int h = CardHeightFor(cardWidth);
    QImage sheet(
        QSize(SheetColumns * cardWidth, SheetRows * h) * devicePixelRatio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(devicePixelRatio);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int row = 0; row < SheetRows; ++row) {
        for (int column = 0; column < SheetColumns; ++column) {
            const int x = column * cardWidth;
            const int y = row * h;
            p.setPen(Qt::black);
            p.drawRect(x, y, cardWidth - 2, h - 1); // the drawn width is one narrower
            const QPoint mark = MarkPoint(cardWidth);
            p.fillRect(
                x + mark.x() - 3, y + mark.y() - 3, 7, 7, QColor::fromRgb(CellMark(column, row)));
            p.fillRect(x + 10, y + 20, 4, 4, Qt::black); // a black pip
        }
    }
    return sheet;
}

inline QPoint PipPoint() {
    return { 11, 21 };
}

} // namespace quorvane::test
