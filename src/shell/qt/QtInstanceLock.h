// The per-user lock of a running copy, on a QLockFile in the user's runtime folder or, without
// one, beside the settings it guards.
#pragma once

#include "ports/InstanceLock.h"

#include <memory>
#include <string>

class QLockFile;

namespace quorvane {

class QtInstanceLock : public InstanceLock {
public:
    // The lock file: DefaultInstanceLockPath for this user's, another in tests.
    explicit QtInstanceLock(std::string path);
    ~QtInstanceLock() override;

    // Takes the lock for as long as this object lives. A lock left by a copy that has died is
    // taken over.
    bool TryLock() override;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::unique_ptr<QLockFile> lock_;
};

// This user's lock file: in the runtime folder ($XDG_RUNTIME_DIR), which is the user's own; when
// there is none, in the settings folder the copies share, or the data folder when the settings
// folder cannot be made. Never in the shared temporary folder, where another user could hold it.
std::string DefaultInstanceLockPath(
    const std::string& settingsFolder, const std::string& dataFolder);

} // namespace quorvane
