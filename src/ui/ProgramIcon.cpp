#include "ui/ProgramIcon.h"

#include <QDir>
#include <QFileInfo>

namespace quorvane {

QIcon ProgramIcon(const QString& programFolder) {
    const QDir icons(QDir(programFolder).filePath("Icons"));
    QIcon icon;
    // The drawn sizes first, so small icons are the hand-fitted pictures, not a scaled SVG.
    for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        const QString file = icons.filePath(QString("quorvane-%1.png").arg(size));
        if (QFileInfo::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    const QString scalable = icons.filePath("quorvane.svg");
    if (QFileInfo::exists(scalable))
        icon.addFile(scalable);
    return icon;
}

} // namespace quorvane
