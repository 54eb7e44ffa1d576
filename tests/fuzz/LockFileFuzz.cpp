// A lock file of any bytes that no running copy holds, as a kill, a power cut or a hand leaves it:
// the lock is taken over, never refused as a running copy's nor waited on.
#include "FuzzSupport.h"
#include "shell/qt/QtInstanceLock.h"

#include <QCoreApplication>
#include <fcntl.h>
#include <sys/stat.h>

using namespace quorvane;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteScratchFile("quorvane.lock", fuzz::Text(data, size));
    // Left long ago: not a copy that is making its lock at this moment.
    const timespec old[2] = { { 1000, 0 }, { 1000, 0 } };
    ::utimensat(AT_FDCWD, path.c_str(), old, 0);
    {
        QtInstanceLock lock(path);
        FUZZ_EXPECT(lock.TryLock());
        FUZZ_EXPECT(lock.Path() == path);
        QtInstanceLock second(path);
        FUZZ_EXPECT(!second.TryLock());
    }
    struct stat after { };
    FUZZ_EXPECT(::lstat(path.c_str(), &after) != 0); // given up with the lock
    return 0;
}
