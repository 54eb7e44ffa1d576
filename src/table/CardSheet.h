// The card sheet of one card size held in memory, with its back-in-use and tint cells, and the
// custom back drawn into it.
#pragma once

#include "table/CardCells.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

namespace quorvane {

class CardSheet {
public:
    // Loads the sheet picture for a card width and prepares row 4: the chosen standard back is
    // copied into the back-in-use cell. False when the file is missing or unreadable; the sheet
    // then keeps what it had.
    // On a denser screen (device pixel ratio above 1) the sheet drawn for it is used when there
    // is one; cells and cards keep their sizes in the table's pixels.
    bool Load(const QString& file, int cardWidth, int cardPicture, double devicePixelRatio = 1.0);
    // The sheet Load reads, the picture at the cells' size on white, without touching a sheet: it
    // may run on any thread. nullopt when the file is missing or unreadable.
    static std::optional<QImage> ReadPicture(
        const QString& file, int cardWidth, double devicePixelRatio = 1.0);
    // Uses an image already in memory as the sheet (tests, and sheets drawn by the program); a
    // sheet ReadPicture made is taken without a copy.
    void Adopt(const QImage& picture, int cardWidth, int cardPicture);
    // The picture as a whole sheet for the card width: on white, in the sheet's own format.
    static QImage Composed(const QImage& picture, int cardWidth);

    bool Loaded() const { return !image_.isNull(); }
    int CardWidth() const { return width_; }
    int CardHeight() const { return height_; }
    int DrawnWidth() const { return width_ - 1; }

    QPoint CellOrigin(SheetCell cell) const { return { cell.column * width_, cell.row * height_ }; }
    const QImage& Image() const { return image_; }

    // Copies standard back 1..6 into the back-in-use cell.
    void CopyStandardBack(int back);
    // Fills the scratch cell with a colour for the tinted copies.
    void PrepareTintCell(QRgb colour);
    // Draws a user's picture into the back-in-use cell with a black edge and, with true corners,
    // rounded corners on the given background grey. False when the picture cannot be loaded;
    // the cell then keeps the standard back.
    bool LoadCustomBack(
        const QString& file, bool trueCorners, QRgb cornerBackground = qRgb(128, 128, 128));

private:
    QImage image_;
    int width_ = 0;
    int height_ = 0;
    QRgb tint_ = 0xFFFFFFFF;
};

} // namespace quorvane
