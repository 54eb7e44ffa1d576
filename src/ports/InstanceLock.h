// One running copy per user: the lock the first copy holds until it ends.
#pragma once

#include <string>

namespace quorvane {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // Takes this user's lock; false when another running copy holds it.
    virtual bool TryLock() = 0;
    // Why no lock could be made, as a notice tells it (the copy then runs without one); empty
    // when the lock was made or another copy holds it.
    virtual std::string Problem() const { return {}; }
};

} // namespace quorvane
