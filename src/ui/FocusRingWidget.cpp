#include "ui/FocusRingWidget.h"

#include <QPainter>

namespace quorvane {

FocusRingWidget::FocusRingWidget(QWidget* parent)
    : QWidget(parent) {
    setObjectName("picFocusRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRingWidget::Frame(const QRect& target, QColor band, QColor edge) {
    const QRect outer = target.adjusted(-Width, -Width, Width, Width);
    const bool recolour = band != band_ || edge != edge_;
    band_ = band;
    edge_ = edge;
    if (outer != geometry())
        setGeometry(outer);
    else if (recolour)
        update();
    // Only the frame is painted: the cards inside stay as they are drawn.
    QRegion frame(rect());
    frame -= QRegion(rect().adjusted(Width, Width, -Width, -Width));
    setMask(frame);
    const QWidget* parent = parentWidget();
    if (parent && !parent->children().isEmpty() && parent->children().last() != this)
        raise();
    if (!isVisible())
        show();
}

void FocusRingWidget::paintEvent(QPaintEvent*) {
    // Outside, a line that stands off the edge colour (light on a dark edge), so the ring shows on
    // the dark wood; then the band; inside, the edge colour, so it shows on a white card.
    QPainter p(this);
    const QRect r = rect();
    const QColor outer = edge_.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    p.fillRect(r, outer);
    p.fillRect(r.adjusted(1, 1, -1, -1), band_);
    p.fillRect(r.adjusted(Width - 1, Width - 1, -(Width - 1), -(Width - 1)), edge_);
}

} // namespace quorvane
