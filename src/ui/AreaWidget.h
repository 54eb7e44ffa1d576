// One area of the Main window: a child surface that shows its own backing image.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstddef>
#include <functional>

class QMouseEvent;

#include "table/CardPainter.h"
#include "table/TableLayout.h"

#include <optional>

namespace quorvane {

class AreaWidget : public QWidget {
public:
    AreaWidget(QWidget* parent, const QString& name);

    // Drawing into the image forgets what it was known to show.
    QImage& Image() {
        look_ = 0;
        return image_;
    }
    const QImage& Image() const { return image_; }
    // What the whole image shows when it holds only a background (and frame) drawn by the table:
    // a digest of everything that picture depends on, so the same picture is not drawn again.
    // 0 once anything else was drawn into it.
    std::size_t Look() const { return look_; }
    void SetLook(std::size_t look) { look_ = look; }
    // Moves and sizes the area; a new size gets a new backing image.
    void Place(const AreaRect& rect);
    // An area that only ever shows a background (the window's client area, under everything)
    // keeps no image: it paints its backdrop straight onto the screen where it shows.
    void KeepNoImage() { keepsNoImage_ = true; }
    bool KeepsNoImage() const { return keepsNoImage_; }
    void ShowBackdrop(const Backdrop& backdrop);
    // The colour shown at a point of the area; nullopt outside it or when nothing was drawn.
    std::optional<QColor> ColourAt(QPoint local) const;
    void Place(QPoint position);
    // Shows what was drawn into the backing image.
    void Refresh() { update(); }

    enum class MouseKind { Press, Move, Release, DoubleClick };
    // Where the pointer's leaving the area goes (the status bar's hover ends there).
    std::function<void()> onLeave;
    // Where the area's mouse events go; an area without one lets them pass to the window.
    std::function<void(MouseKind, QMouseEvent*)> onMouse;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage image_;
    std::size_t look_ = 0;
    bool keepsNoImage_ = false;
    Backdrop backdrop_;
    QImage backdropTile_; // the backdrop's tile, held while it shows
};

} // namespace quorvane
