#include "shell/qt/QtInstanceLock.h"

#include "core/FileReading.h"
#include "core/Translatable.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {
// A copy that has just made its lock file holds it within this time (it makes the file, then
// locks it and writes its process id).
constexpr std::time_t MakingSeconds = 2;
} // namespace

LockPlace ClearStaleLock(const std::string& path) {
    struct stat place { };
    if (::lstat(path.c_str(), &place) != 0)
        return errno == ENOENT ? LockPlace::Free : LockPlace::Blocked;
    if (S_ISDIR(place.st_mode))
        return ::rmdir(path.c_str()) == 0 ? LockPlace::Free : LockPlace::Blocked;
    if (!S_ISREG(place.st_mode))
        return ::unlink(path.c_str()) == 0 ? LockPlace::Free : LockPlace::Blocked;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return LockPlace::Blocked;
    // A running copy keeps its lock file locked for as long as it runs (QLockFile does so on
    // every local file system); a lock nobody holds is stale.
    LockPlace result = LockPlace::Held;
    struct stat opened { };
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0) {
        const bool beingMade
            = opened.st_size == 0 && std::time(nullptr) - opened.st_mtime < MakingSeconds;
        struct stat again { };
        // Still the file looked at, not one a copy made meanwhile in its place.
        const bool same = ::lstat(path.c_str(), &again) == 0 && again.st_ino == opened.st_ino
            && again.st_dev == opened.st_dev;
        if (!beingMade && same && ::unlink(path.c_str()) == 0)
            result = LockPlace::Free;
    }
    ::close(fd);
    return result;
}

QtInstanceLock::QtInstanceLock(std::string path)
    : path_(std::move(path)) { }

QtInstanceLock::~QtInstanceLock() = default;

std::string QtInstanceLock::Path() const {
    return lock_ && lock_->isLocked() ? path_ : std::string();
}

void QtInstanceLock::Release() {
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

bool QtInstanceLock::TryLock() {
    if (lock_ && lock_->isLocked())
        return true;
    const QString path = QString::fromStdString(path_);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Whatever stands there, QLockFile would take it for a running copy's lock: an empty file,
    // a link or a folder for ever, and a pipe it would wait on.
    if (ClearStaleLock(path_) == LockPlace::Blocked) {
        // No lock can be made: the copy runs, and says why a second one is not kept out.
        const std::string kind = OddFileKind(path_);
        problem_ = kind.empty()
            ? Compose(QV_TR("Startup",
                          "%1 cannot be made, so a second copy of Quorvane started meanwhile is "
                          "not kept out."),
                { AsIs(path_) })
            : Compose(QV_TR("Startup",
                          "%1 %2 that is not the game's, so a second copy of Quorvane started "
                          "meanwhile is not kept out."),
                { AsIs(path_), kind });
        return true;
    }
    auto lock = std::make_unique<QLockFile>(path);
    // A copy may run for days: a lock is stale by its owner being gone, never by its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return true;
    }
    // Held by a running copy; anything else (no permission, no such folder) leaves no lock.
    if (lock->error() == QLockFile::LockFailedError)
        return false;
    problem_ = Compose(QV_TR("Startup",
                           "%1 cannot be made, so a second copy of Quorvane started meanwhile is "
                           "not kept out."),
        { AsIs(path_) });
    return true;
}

std::string DefaultInstanceLockPath(const std::string& settingsFolder) {
    return QDir(QString::fromStdString(settingsFolder))
        .filePath(QStringLiteral("quorvane.lock"))
        .toStdString();
}

} // namespace quorvane
