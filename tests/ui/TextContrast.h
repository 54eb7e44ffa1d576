// How well text reads in a part of a window's picture, and a dark desktop palette to draw it under.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <algorithm>

namespace quorvane::test {

// The largest difference of brightness (0 to 1) between the area's commonest colour, its
// background, and any other pixel of it: near 0 when the text melts into the background. The area
// is in the window's coordinates, the picture may have more pixels to each (a scaled screen).
inline double TextContrast(const QImage& picture, const QRect& area) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const qreal ratio = picture.devicePixelRatio();
    const QRect scaled(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
        QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
    const QRect within = scaled.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.isEmpty())
        return 0;
    QRgb background = counts.begin().key();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts[background])
            background = it.key();
    const double base = QColor(background).lightnessF();
    double most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        most = std::max(most, std::abs(QColor(it.key()).lightnessF() - base));
    return most;
}

// A dark desktop palette: light text on dark windows, views and buttons.
inline QPalette DarkPalette() {
    QPalette dark;
    const QColor light(232, 232, 232);
    for (const auto& [role, colour] : { std::pair { QPalette::Window, QColor(35, 38, 41) },
             std::pair { QPalette::WindowText, light },
             std::pair { QPalette::Base, QColor(27, 30, 32) }, std::pair { QPalette::Text, light },
             std::pair { QPalette::Button, QColor(49, 54, 59) },
             std::pair { QPalette::ButtonText, light } })
        dark.setColor(role, colour);
    return dark;
}

} // namespace quorvane::test
