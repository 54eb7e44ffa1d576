// The per-user lock of a running copy, on a QLockFile in the user's runtime folder.
#pragma once

#include "ports/InstanceLock.h"

#include <memory>
#include <string>

class QLockFile;

namespace quorvane {

class QtInstanceLock : public InstanceLock {
public:
    // The lock file; empty for this user's default.
    explicit QtInstanceLock(std::string path = {});
    ~QtInstanceLock() override;

    // Takes the lock for as long as this object lives. A lock left by a copy that has died is
    // taken over.
    bool TryLock() override;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::unique_ptr<QLockFile> lock_;
};

// This user's lock file: in the runtime folder, which is the user's own, or else in the temporary
// folder under the user's name.
std::string DefaultInstanceLockPath();

} // namespace quorvane
