// The program's icon from the program folder's Icons, at every size drawn for it.
#pragma once

#include <QIcon>
#include <QString>

namespace quorvane {

// Empty when the folder holds no icon: the windows then show the desktop's default.
QIcon ProgramIcon(const QString& programFolder);

} // namespace quorvane
