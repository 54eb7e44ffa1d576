#include "shell/qt/QtInstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace quorvane {

QtInstanceLock::QtInstanceLock(std::string path)
    : path_(path.empty() ? DefaultInstanceLockPath() : std::move(path)) { }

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

std::string DefaultInstanceLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QString name = QStringLiteral("quorvane.lock");
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
        name = QStringLiteral("quorvane-%1.lock")
                   .arg(qEnvironmentVariable("USER", QStringLiteral("user")));
    }
    return QDir(folder).filePath(name).toStdString();
}

} // namespace quorvane
