#include "shell/qt/QtInstanceLock.h"

#include "prefs/TestFolders.h"
#include "support/ChildProcess.h"
#include "support/ReadOnlyFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace quorvane;
using namespace quorvane::test;

namespace {

TEST(QtInstanceLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
    TempFolder folder;
    const std::string path = folder / "run/quorvane.lock";
    auto first = std::make_unique<QtInstanceLock>(path);
    ASSERT_TRUE(first->TryLock());
    EXPECT_TRUE(first->TryLock()); // asking again keeps it

    QtInstanceLock second(path);
    EXPECT_FALSE(second.TryLock());

    first.reset();
    EXPECT_TRUE(second.TryLock());
}

TEST(QtInstanceLock, ALockLeftByACopyThatDiedIsTakenOver) {
    TempFolder folder;
    const std::string path = folder / "quorvane.lock";
    // The lock file's own layout: process id, application name, host name.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("2147483000\nquorvane\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    file.close();

    QtInstanceLock lock(path);
    EXPECT_TRUE(lock.TryLock());
}

TEST(QtInstanceLock, TheLockIsInTheRuntimeFolderOrElseBesideTheSettings) {
    const std::optional<std::string> kept = std::getenv("XDG_RUNTIME_DIR")
        ? std::optional<std::string>(std::getenv("XDG_RUNTIME_DIR"))
        : std::nullopt;
    TempFolder folder;
    const std::string runtime = folder / "run";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string settings = folder / "config/Quorvane";
    const std::string data = folder / "data/Quorvane";

    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    EXPECT_EQ(DefaultInstanceLockPaths(settings, data),
        (std::vector<std::string> {
            runtime + "/quorvane.lock", settings + "/quorvane.lock", data + "/quorvane.lock" }));

    // Without a runtime folder two copies still meet at the settings they share.
    unsetenv("XDG_RUNTIME_DIR");
    const auto paths = DefaultInstanceLockPaths(settings, data);
    QtInstanceLock first(paths);
    ASSERT_TRUE(first.TryLock());
    EXPECT_EQ(first.Path(), settings + "/quorvane.lock");
    QtInstanceLock second(DefaultInstanceLockPaths(settings, data));
    EXPECT_FALSE(second.TryLock());

    // A settings folder that cannot be made leaves the data folder.
    const std::string blocked = folder.Write("file") + "/Quorvane";
    QtInstanceLock third(DefaultInstanceLockPaths(blocked, data));
    ASSERT_TRUE(third.TryLock());
    EXPECT_EQ(third.Path(), data + "/quorvane.lock");

    if (kept)
        setenv("XDG_RUNTIME_DIR", kept->c_str(), 1);
}

TEST(QtInstanceLock, AFolderThatRefusesTheLockLeavesItToTheNextOne) {
    TempFolder folder;
    const std::string runtime = folder / "run";
    std::filesystem::create_directory(runtime);
    const std::string settings = folder / "config";
    ReadOnlyFolder locked(runtime);
    if (!locked.Holds())
        GTEST_SKIP() << ReadOnlyFolder::Unavailable;
    const std::vector<std::string> paths { runtime + "/quorvane.lock",
        settings + "/quorvane.lock" };

    // Not "already running": the lock goes beside the settings, where a second copy meets it.
    QtInstanceLock first(paths);
    ASSERT_TRUE(first.TryLock());
    EXPECT_EQ(first.Path(), settings + "/quorvane.lock");
    QtInstanceLock second(paths);
    EXPECT_FALSE(second.TryLock());

    // Where no lock can be made at all, nothing keeps a second copy out: the copy runs.
    QtInstanceLock nowhere(std::vector<std::string> { runtime + "/quorvane.lock" });
    EXPECT_TRUE(nowhere.TryLock());
    EXPECT_EQ(nowhere.Path(), "");
}

TEST(QtInstanceLock, OfCopiesStartedAtTheSameMomentExactlyOneRuns) {
    TempFolder folder;
    const std::vector<std::string> paths { folder / "run/quorvane.lock",
        folder / "config/quorvane.lock" };
    constexpr int Rounds = 40;
    constexpr int Copies = 3;
    for (int round = 0; round < Rounds; ++round) {
        int start[2];
        int results[2];
        int end[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(results), 0);
        ASSERT_EQ(::pipe(end), 0);
        std::vector<pid_t> copies;
        for (int c = 0; c < Copies; ++c) {
            copies.push_back(StartChild([&] {
                // Only the parent's ends of the pipes stay open for it to end them.
                ::close(start[1]);
                ::close(results[0]);
                ::close(end[1]);
                char go = 0;
                if (::read(start[0], &go, 1) != 1)
                    return 2;
                QtInstanceLock lock(paths);
                const char ran = lock.TryLock() ? '1' : '0';
                if (::write(results[1], &ran, 1) != 1)
                    return 3;
                // Runs until every copy has tried.
                return ::read(end[0], &go, 1) == 0 ? 0 : 4;
            }));
        }
        ::close(end[0]);
        // All at once.
        const std::string go(Copies, 'g');
        ASSERT_EQ(::write(start[1], go.data(), go.size()), static_cast<ssize_t>(go.size()));
        int ran = 0;
        for (int c = 0; c < Copies; ++c) {
            char r = 0;
            ASSERT_EQ(::read(results[0], &r, 1), 1);
            ran += r == '1' ? 1 : 0;
        }
        ::close(end[1]);
        for (pid_t pid : copies)
            EXPECT_EQ(WaitForChild(pid), 0);
        for (int fd : { start[0], start[1], results[0], results[1] })
            ::close(fd);
        EXPECT_EQ(ran, 1) << "round " << round;
    }
}

} // namespace
