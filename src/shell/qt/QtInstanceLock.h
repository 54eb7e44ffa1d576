// The per-user lock of a running copy, on a QLockFile in the user's runtime folder or, without
// one, beside the settings it guards.
#pragma once

#include "ports/InstanceLock.h"

#include <memory>
#include <string>
#include <vector>

class QLockFile;

namespace quorvane {

class QtInstanceLock : public InstanceLock {
public:
    // The lock file: DefaultInstanceLockPaths for this user's, another in tests. Where one
    // cannot be made (a folder without the permission), the next is taken.
    explicit QtInstanceLock(std::string path);
    explicit QtInstanceLock(std::vector<std::string> paths);
    ~QtInstanceLock() override;

    // Takes the lock for as long as this object lives; false when another copy holds it. A lock
    // left by a copy that has died is taken over. When no lock file can be made anywhere there
    // is nothing to keep a second copy out, and this copy runs.
    bool TryLock() override;

    // The lock file taken; empty before, or when none could be made.
    std::string Path() const;

private:
    std::vector<std::string> paths_;
    std::string taken_;
    std::unique_ptr<QLockFile> lock_;
};

// This user's lock files, tried in turn: the runtime folder's ($XDG_RUNTIME_DIR, the user's own,
// when set), then the settings folder's the copies share, then the data folder's. Never in the
// shared temporary folder, where another user could hold it.
std::vector<std::string> DefaultInstanceLockPaths(
    const std::string& settingsFolder, const std::string& dataFolder);

} // namespace quorvane
