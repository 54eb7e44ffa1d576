#include "shell/HomeFolder.h"

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace quorvane;

namespace {

// HOME as the test found it, put back at the end.
struct HomeKept {
    HomeKept() {
        // Copied into a string, because the pointer from getenv may not outlive a later setenv.
        if (const char* home = std::getenv("HOME"))
            kept = home;
    }
    ~HomeKept() {
        if (kept)
            setenv("HOME", kept->c_str(), 1);
        else
            unsetenv("HOME");
    }
    // Empty when HOME was unset, which the destructor must tell apart from a HOME set to an empty
    // string.
    std::optional<std::string> kept;
};

TEST(HomeFolder, WithoutHomeThePasswordDatabasesIsTakenOrTheStartIsRefused) {
    HomeKept kept;
    struct Case {
        std::optional<std::string> home; // HOME; nothing: unset
        std::string database;
        std::optional<std::string> taken; // nothing: refused
    };
    // A usable HOME wins over the database. An unset, empty or relative one, or the root, gives
    // way to it, and if the database has nothing better than "", "/" or "//" the start is refused.
    const Case cases[] = {
        { "/home/ann", "/home/other", "/home/ann" },
        { std::nullopt, "/home/ann", "/home/ann" },
        { "", "/home/ann", "/home/ann" },
        { "relative", "/home/ann", "/home/ann" },
        { "/", "/home/ann", "/home/ann" },
        // Never the working folder or the root.
        { std::nullopt, "", std::nullopt },
        { std::nullopt, "/", std::nullopt },
        { "", "//", std::nullopt },
    };
    for (const Case& c : cases) {
        if (c.home)
            setenv("HOME", c.home->c_str(), 1);
        else
            unsetenv("HOME");
        std::string error;
        const bool set = EnsureHomeSet(error, [&] { return c.database; });
        EXPECT_EQ(set, c.taken.has_value()) << c.database;
        if (c.taken) {
            EXPECT_EQ(std::string(std::getenv("HOME")), *c.taken);
        } else {
            EXPECT_NE(error.find("no home folder"), std::string::npos);
        }
    }
    // The real database knows the user running the tests.
    unsetenv("HOME");
    std::string error;
    // A length above 1 leaves out an empty home and "/", which would be refused, as for an account
    // without a home of its own.
    if (PasswordDatabaseHome().size() > 1) {
        EXPECT_TRUE(EnsureHomeSet(error));
        EXPECT_EQ(std::string(std::getenv("HOME")), PasswordDatabaseHome());
    }
}

// Below the file size limit (ulimit -f) a write fails and can be told; the process lives on.
TEST(PrepareProcess, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProcess) {
    quorvane::test::TempFolder folder;
    const std::string path = folder / "big";
    // Each failing step returns its own number, so the value from WaitForChild tells which one
    // went wrong.
    const pid_t child = quorvane::test::StartChild([&] {
        std::string error;
        if (!PrepareProcess(error))
            return 3;
        // The hard limit stays infinite, so where the process already runs under a lower one,
        // setrlimit may fail and the child returns 4.
        const rlimit limit { 4096, RLIM_INFINITY };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 4;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string bytes(8192, 'x');
        // The first 8192 bytes are cut to the 4096 that fit. The second write starts at the limit
        // and gets EFBIG, provided SIGXFSZ, which ends a process by default, no longer does so.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        const ssize_t past = ::write(fd, bytes.data(), bytes.size());
        return written == 4096 && past < 0 && errno == EFBIG ? 0 : 5;
    });
    EXPECT_EQ(quorvane::test::WaitForChild(child), 0);
}

} // namespace
