#include "shell/qt/QtInstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace quorvane {

QtInstanceLock::QtInstanceLock(std::string path)
    : paths_ { std::move(path) } { }

QtInstanceLock::QtInstanceLock(std::vector<std::string> paths)
    : paths_(std::move(paths)) { }

QtInstanceLock::~QtInstanceLock() = default;

std::string QtInstanceLock::Path() const {
    return lock_ && lock_->isLocked() ? taken_ : std::string();
}

bool QtInstanceLock::TryLock() {
    if (lock_ && lock_->isLocked())
        return true;
    for (const std::string& candidate : paths_) {
        const QString path = QString::fromStdString(candidate);
        QDir().mkpath(QFileInfo(path).absolutePath());
        auto lock = std::make_unique<QLockFile>(path);
        // A copy may run for days: only a lock whose process is gone counts as stale, never an
        // old one.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            taken_ = candidate;
            return true;
        }
        // Held by a running copy; anything else (no permission, no such folder) tries the next.
        if (lock->error() == QLockFile::LockFailedError)
            return false;
    }
    return true;
}

std::vector<std::string> DefaultInstanceLockPaths(
    const std::string& settingsFolder, const std::string& dataFolder) {
    const QString name = QStringLiteral("quorvane.lock");
    std::vector<std::string> paths;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            paths.push_back(QDir(runtime).filePath(name).toStdString());
    }
    for (const std::string& folder : { settingsFolder, dataFolder }) {
        if (!folder.empty())
            paths.push_back(QDir(QString::fromStdString(folder)).filePath(name).toStdString());
    }
    return paths;
}

} // namespace quorvane
