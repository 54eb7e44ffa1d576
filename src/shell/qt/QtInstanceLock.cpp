#include "shell/qt/QtInstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace quorvane {

QtInstanceLock::QtInstanceLock(std::string path)
    : path_(std::move(path)) { }

QtInstanceLock::~QtInstanceLock() = default;

bool QtInstanceLock::TryLock() {
    if (lock_ && lock_->isLocked())
        return true;
    const QString path = QString::fromStdString(path_);
    QDir().mkpath(QFileInfo(path).absolutePath());
    lock_ = std::make_unique<QLockFile>(path);
    // A copy may run for days: only a lock whose process is gone counts as stale, never an old one.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

std::string DefaultInstanceLockPath(
    const std::string& settingsFolder, const std::string& dataFolder) {
    const QString name = QStringLiteral("quorvane.lock");
    // Without the variable Qt would make a folder of its own under the temporary folder.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            return QDir(runtime).filePath(name).toStdString();
    }
    for (const std::string& folder : { settingsFolder, dataFolder }) {
        const QString path = QString::fromStdString(folder);
        if (!folder.empty() && QDir().mkpath(path))
            return QDir(path).filePath(name).toStdString();
    }
    return QDir(QString::fromStdString(settingsFolder)).filePath(name).toStdString();
}

} // namespace quorvane
