// One running copy per user: the lock the first copy holds until it ends.
#pragma once

namespace quorvane {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // Takes this user's lock; false when another running copy holds it.
    virtual bool TryLock() = 0;
};

} // namespace quorvane
