// An area of the Main window: its backing image placed, shown, and its mouse events passed on.
#include "ui/AreaWidget.h"

#include "core/Utilities.h"
#include "table/CardPainter.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quorvane {

// Shows one area of the window from a backing image that others draw into, or, for an area that
// keeps no image, straight from its stored backdrop. Place sizes the image, drawing goes through
// Image(), and Refresh or ShowBackdrop asks for the repaint that paintEvent serves. Mouse events
// go to the onMouse hook when one is set.
AreaWidget::AreaWidget(QWidget* parent, const QString& name)
    : QWidget(parent) {
    setObjectName(name);
    // Qt no longer clears the widget before painting, so paintEvent has to cover the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AreaWidget::Place(const AreaRect& rect) {
    const QSize size(std::max(0, rect.width), std::max(0, rect.height));
    const qreal ratio = devicePixelRatioF();
    // A plain move keeps the image and what is drawn in it. A changed size or screen ratio needs a
    // new image, and the old digest no longer describes it.
    if (!keepsNoImage_
        && (LogicalSize(image_) != size || image_.devicePixelRatio() != ratio || image_.isNull())) {
        image_ = NewSurface(size, ratio);
        look_ = 0;
    }
    setGeometry(rect.left, rect.top, size.width(), size.height());
}

void AreaWidget::Place(QPoint position) {
    move(position);
}

void AreaWidget::ShowBackdrop(const Backdrop& backdrop) {
    backdrop_ = backdrop;
    // The tile is copied and the pointer turned to the copy, so later repaints do not depend on
    // the caller's image.
    backdropTile_ = backdrop.tile ? *backdrop.tile : QImage();
    backdrop_.tile = backdrop.tile ? &backdropTile_ : nullptr;
    update();
}

std::optional<QColor> AreaWidget::ColourAt(QPoint local) const {
    if (keepsNoImage_)
        return rect().contains(local) ? std::optional(BackdropColourAt(backdrop_, local))
                                      : std::nullopt;
    if (image_.isNull())
        return std::nullopt;
    // The image counts device pixels: at ratio 2 the point (10, 5) reads pixel (20, 10).
    const qreal k = image_.devicePixelRatio();
    const QPoint device(CInt(local.x() * k), CInt(local.y() * k));
    if (!image_.rect().contains(device))
        return std::nullopt;
    return image_.pixelColor(device);
}

void AreaWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (keepsNoImage_) {
        FillBackground(painter, event->rect(), backdrop_);
        return;
    }
    painter.drawImage(QRectF(event->rect()), image_, DeviceRect(image_, event->rect()));
}

void AreaWidget::mousePressEvent(QMouseEvent* event) {
    if (onMouse)
        onMouse(MouseKind::Press, event);
    else
        QWidget::mousePressEvent(event);
}

void AreaWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMouse)
        onMouse(MouseKind::Move, event);
    else
        QWidget::mouseMoveEvent(event);
}

void AreaWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouse)
        onMouse(MouseKind::Release, event);
    else
        QWidget::mouseReleaseEvent(event);
}

void AreaWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onMouse)
        onMouse(MouseKind::DoubleClick, event);
    else
        QWidget::mouseDoubleClickEvent(event);
}

void AreaWidget::leaveEvent(QEvent* event) {
    if (onLeave)
        onLeave();
    QWidget::leaveEvent(event);
}

} // namespace quorvane
