/*
 * Builds the card sheet for one card width and keeps its working cells filled. Load reads the
 * picture with ReadPicture, which touches no member, and hands it to Adopt, which replaces the
 * image and sizes and refills the back-in-use and tint cells. Those cells are painted into the
 * same image the faces are copied from. A custom back is lost whenever a sheet is adopted, so
 * LoadCustomBack has to run again after Load or Adopt.
 */
#include "table/CardSheet.h"

#include "table/CardPainter.h"
#include "table/Pictures.h"
#include "table/TableLayout.h"

#include <QFileInfo>
#include <QPainter>
#include <array>

namespace quorvane {

bool CardSheet::Load(const QString& file, int cardWidth, int cardPicture, double devicePixelRatio) {
    // Reading comes first, so a failure returns before any member has changed.
    const auto picture = ReadPicture(file, cardWidth, devicePixelRatio);
    if (!picture)
        return false;
    Adopt(*picture, cardWidth, cardPicture);
    return true;
}

std::optional<QImage> CardSheet::ReadPicture(
    const QString& file, int cardWidth, double devicePixelRatio) {
    const int h = CardHeightFor(cardWidth);
    const QSize cells(SheetColumns * cardWidth, SheetRows * h);
    const bool vector = QFileInfo(file).suffix().compare("svg", Qt::CaseInsensitive) == 0;
    std::optional<QImage> picture;
    if (vector) {
        // A vector sheet is rendered straight at the cells' size on this screen.
        const qreal k = std::max(1.0, devicePixelRatio);
        picture = LoadPicture(file, cells * k);
        if (picture)
            picture->setDevicePixelRatio(k);
    } else {
        picture = LoadPictureFor(file, devicePixelRatio);
    }
    if (!picture)
        return std::nullopt;
    // A bitmap larger than the sheet is brought down to it.
    const QSize logical = picture->deviceIndependentSize().toSize();
    // The allowance of 2 lets a picture of the full sheet size through unscaled: with cards 72
    // wide the cells take 936 pixels and the sheet 938. A smaller bitmap is not enlarged.
    if (logical.width() > cells.width() + 2 || logical.height() > cells.height() + 2) {
        const qreal k = picture->devicePixelRatio();
        *picture = picture->scaled(cells * k, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture->setDevicePixelRatio(k);
    }
    // Made the whole sheet here, on the reading thread, so that adopting it copies nothing.
    return Composed(*picture, cardWidth);
}

QImage CardSheet::Composed(const QImage& picture, int cardWidth) {
    const auto size = SheetSizeFor(cardWidth);
    const qreal k = picture.devicePixelRatio();
    // The comparison below is in device pixels, so a picture at ratio 2 must have twice the
    // sheet's width and height to be taken unchanged.
    const QSize device = QSize(size.width, size.height) * k;
    // A picture that is already a whole sheet is taken as it is: drawing it over white would
    // give the same pixels.
    if (picture.format() == QImage::Format_RGB32 && picture.size() == device)
        return picture;
    QImage sheet(device, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(k);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), picture);
    return sheet;
}

void CardSheet::Adopt(const QImage& picture, int cardWidth, int cardPicture) {
    // The sizes are set before the cells are filled, because CellOrigin and DrawnWidth work from
    // them. QImage shares pixels until one side writes, so painting the cells leaves the caller's
    // picture unchanged.
    width_ = cardWidth;
    height_ = CardHeightFor(cardWidth);
    image_ = Composed(picture, cardWidth);
    // For a custom back this puts a standard one in the cell until LoadCustomBack succeeds: 7
    // gives back 1 and 12 gives back 6.
    CopyStandardBack(IsCustomBack(cardPicture) ? cardPicture - StandardBackCount : cardPicture);
    // The new image does not have the last tint in its cell, so the remembered colour is painted
    // again.
    PrepareTintCell(tint_);
}

void CardSheet::CopyStandardBack(int back) {
    if (image_.isNull())
        return;
    if (back < 1 || back > StandardBackCount)
        back = 1;
    const QPoint from = CellOrigin(StandardBackCell(back));
    const QPoint to = CellOrigin(BackInUseCell);
    // The piece is copied out first, so the image is not read while it is being painted. It is one
    // pixel narrower than the cell, the width of a card as drawn.
    QImage piece
        = image_.copy(DeviceRect(image_, QRect(from, QSize(DrawnWidth(), height_))).toRect());
    piece.setDevicePixelRatio(image_.devicePixelRatio());
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(to), piece);
}

void CardSheet::PrepareTintCell(QRgb colour) {
    // The colour is kept even when there is no image yet; Adopt paints it once there is one.
    tint_ = colour;
    if (image_.isNull())
        return;
    QPainter painter(&image_);
    painter.fillRect(QRect(CellOrigin(TintCell), QSize(width_, height_)), QColor::fromRgb(colour));
}

bool CardSheet::LoadCustomBack(const QString& file, bool trueCorners, QRgb cornerBackground) {
    if (image_.isNull())
        return false;
    const int dw = DrawnWidth();
    const int h = height_;
    const qreal k = image_.devicePixelRatio();
    // The picture is requested in device pixels, and the ratio set on it below brings it back to
    // the size of a drawn card.
    auto picture = LoadPicture(ResolvePictureFile(file), QSize(dw, h) * k);
    if (!picture)
        return false;
    QImage back = *picture;
    back.setDevicePixelRatio(k);
    {
        // This block ends the painter on the back before the back itself is drawn into the sheet.
        QPainter painter(&back);
        const QColor black(0, 0, 0);
        painter.fillRect(QRectF(0, 0, dw, 1), black);
        painter.fillRect(QRectF(0, h - 1, dw, 1), black);
        painter.fillRect(QRectF(0, 0, 1, h), black);
        painter.fillRect(QRectF(dw - 1, 0, 1, h), black);
        if (trueCorners) {
            const QColor grey = QColor::fromRgb(cornerBackground);
            const int r = dw - 1;
            const int b = h - 1;
            // Each entry is a corner and the direction inwards. At the top right, (r, 0) with -1,
            // 1 makes (r, 0), (r - 1, 0) and (r, 1) grey and (r - 1, 1) black. DrawCard skips the
            // same three pixels when it rounds a card, so the grey shows only on cards drawn
            // square.
            for (auto [cx, cy, sx, sy] : { std::array { 0, 0, 1, 1 }, std::array { r, 0, -1, 1 },
                     std::array { 0, b, 1, -1 }, std::array { r, b, -1, -1 } }) {
                painter.fillRect(QRectF(cx, cy, 1, 1), grey);
                painter.fillRect(QRectF(cx + sx, cy, 1, 1), grey);
                painter.fillRect(QRectF(cx, cy + sy, 1, 1), grey);
                painter.fillRect(QRectF(cx + sx, cy + sy, 1, 1), black);
            }
        }
    }
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(CellOrigin(BackInUseCell)), back);
    return true;
}

} // namespace quorvane
