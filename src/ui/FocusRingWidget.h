// The keyboard's focus ring over the table: a clear frame around the focused card or place, in
// the error colours (a band of the error background, a line of the error text colour inside it and
// a line that stands off that colour outside), so it shows on the cloth, the wood and the cards.
#pragma once

#include <QColor>
#include <QWidget>

namespace quorvane {

class FocusRingWidget : public QWidget {
public:
    explicit FocusRingWidget(QWidget* parent);
    // Frames the rectangle (in the parent's coordinates); the ring stands just outside it.
    void Frame(const QRect& target, QColor band, QColor edge);
    static constexpr int Width = 5;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor band_;
    QColor edge_;
};

} // namespace quorvane
