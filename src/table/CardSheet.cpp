/*
 * Keeps one card size's sheet in a single image and redraws its working cells in place. Load reads
 * and scales a picture and hands it to Adopt, which replaces the image, copies a standard back
 * into the back-in-use cell and refills the tint cell. Adopt overwrites that back cell, so
 * LoadCustomBack has to run after it, and again after each later Load or Adopt.
 */
#include "table/CardSheet.h"

#include <QFileInfo>
#include <array>
#include <QPainter>

#include "table/Pictures.h"
#include "table/TableLayout.h"

namespace quorvane {

bool CardSheet::Load(const QString& file, int cardWidth, int cardPicture)
{
    const int h = CardHeightFor(cardWidth);
    const QSize cells(SheetColumns * cardWidth, SheetRows * h);
    const bool vector = QFileInfo(file).suffix().compare("svg", Qt::CaseInsensitive) == 0;
    // A vector sheet is rendered straight at the cells' size; a bitmap drawn for a denser screen
    // is brought down to it.
    auto picture = LoadPicture(file, vector ? cells : QSize {});
    if (!picture)
        return false;
    // A bitmap up to two pixels larger than the cells is the sheet with its margin and is used
    // unscaled: at card width 71, up to 925 pixels wide for 923 of cells.
    if (!vector && (picture->width() > cells.width() + 2 || picture->height() > cells.height() + 2))
        *picture = picture->scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Adopt(*picture, cardWidth, cardPicture);
    return true;
}

void CardSheet::Adopt(const QImage& picture, int cardWidth, int cardPicture)
{
    width_ = cardWidth;
    height_ = CardHeightFor(cardWidth);
    const auto size = SheetSizeFor(cardWidth);
    image_ = QImage(size.width, size.height, QImage::Format_RGB32);
    // White shows wherever the picture is smaller than the sheet or transparent.
    image_.fill(Qt::white);
    {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture);
    }
    CopyStandardBack(IsCustomBack(cardPicture) ? cardPicture - StandardBackCount : cardPicture);
    // The new image has lost the previous tint, so the remembered colour is painted again.
    PrepareTintCell(tint_);
}

void CardSheet::CopyStandardBack(int back)
{
    if (image_.isNull())
        return;
    if (back < 1 || back > StandardBackCount)
        back = 1;
    const QPoint from = CellOrigin(StandardBackCell(back));
    const QPoint to = CellOrigin(BackInUseCell);
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Source and destination lie in the same image, so the back is copied out before it is drawn.
    painter.drawImage(QRect(to, QSize(DrawnWidth(), height_)), image_.copy(QRect(from, QSize(DrawnWidth(), height_))));
}

void CardSheet::PrepareTintCell(QRgb colour)
{
    // Stored even without an image, so that a later Adopt can apply it.
    tint_ = colour;
    if (image_.isNull())
        return;
    QPainter painter(&image_);
    painter.fillRect(QRect(CellOrigin(TintCell), QSize(width_, height_)), QColor::fromRgb(colour));
}

bool CardSheet::LoadCustomBack(const QString& file, bool trueCorners, QRgb cornerBackground)
{
    if (image_.isNull())
        return false;
    const int dw = DrawnWidth();
    const int h = height_;
    auto picture = LoadPicture(ResolvePictureFile(file), QSize(dw, h));
    if (!picture)
        return false;
    QImage back = *picture;
    {
        QPainter painter(&back);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, dw - 1, h - 1);
    }
    if (trueCorners) {
        const QRgb black = qRgb(0, 0, 0);
        const int r = dw - 1;
        const int b = h - 1;
        // Each entry holds a corner and the direction inward from it. The corner and its two edge
        // neighbours take the background and the diagonal neighbour turns black, which closes the
        // outline drawn above.
        for (auto [cx, cy, sx, sy] : { std::array { 0, 0, 1, 1 }, std::array { r, 0, -1, 1 },
                 std::array { 0, b, 1, -1 }, std::array { r, b, -1, -1 } }) {
            back.setPixel(cx, cy, cornerBackground);
            back.setPixel(cx + sx, cy, cornerBackground);
            back.setPixel(cx, cy + sy, cornerBackground);
            back.setPixel(cx + sx, cy + sy, black);
        }
    }
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The sheet is touched only once the back is complete, so an early return leaves the cell as
    // it was.
    painter.drawImage(CellOrigin(BackInUseCell), back);
    return true;
}

} // namespace quorvane
