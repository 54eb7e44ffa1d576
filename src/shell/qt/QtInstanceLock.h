// The per-user lock of a running copy, on a QLockFile beside the settings it guards.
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

    // Takes the lock for as long as this object lives; false when another running copy holds it.
    // A lock no running copy holds is stale and taken over, whatever is in its place: a file
    // left by a copy that died (empty when it died at once, or garbage), a link, a pipe, an
    // empty folder. When no lock file can be made there is nothing to keep a second copy out,
    // and this copy runs.
    bool TryLock() override;
    // Gives the lock up (the file removed); the process ending without its destructors calls it.
    void Release();

    std::string Problem() const override { return problem_; }

    // The lock file taken; empty before, or when none could be made.
    std::string Path() const;

private:
    std::string path_;
    std::string problem_;
    std::unique_ptr<QLockFile> lock_;
};

// This user's one lock file: in the settings folder, which the copies of one user share whatever
// their environment (with or without a runtime folder). Never in the shared temporary folder,
// where another user could hold it.
std::string DefaultInstanceLockPath(const std::string& settingsFolder);

// Whether what stands at the lock's path is held by a running copy; anything else is removed
// (the name only: never a file a link points at, never a folder with something in it). A lock
// file a copy made a moment ago and has not yet written is held.
enum class LockPlace { Free, Held, Blocked };
LockPlace ClearStaleLock(const std::string& path);

} // namespace quorvane
