/*
 * Exercises the lock that keeps a user to one running copy of the program. A lock object is built
 * on a path and asked with TryLock, which can answer true in two ways: the lock is held, or none
 * could be made and the copy runs without it. Path and Problem tell these two apart, so the tests
 * read them after the answer. The cases go from one process holding two lock objects, through
 * leftovers of many kinds at the lock's path, to child processes racing for the same file. Every
 * test works in a temporary folder of its own.
 */
#include "shell/qt/QtInstanceLock.h"

#include "prefs/TestFolders.h"
#include "support/ChildProcess.h"
#include "support/ReadOnlyFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

using namespace quorvane;
using namespace quorvane::test;

namespace {

TEST(QtInstanceLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
    TempFolder folder;
    // The test does not make the run folder itself, so the first TryLock has to succeed without
    // it.
    const std::string path = folder / "run/quorvane.lock";
    auto first = std::make_unique<QtInstanceLock>(path);
    ASSERT_TRUE(first->TryLock());
    EXPECT_TRUE(first->TryLock()); // asking again keeps it

    // Both objects belong to this one process, so the refusal may not rest on the process id
    // alone.
    QtInstanceLock second(path);
    EXPECT_FALSE(second.TryLock());

    // Destroying the holder is what frees the lock, and the object refused before can simply be
    // asked again.
    first.reset();
    EXPECT_TRUE(second.TryLock());
}

TEST(QtInstanceLock, ALockLeftByACopyThatDiedIsTakenOver) {
    TempFolder folder;
    const std::string path = folder / "quorvane.lock";
    // The lock file's own layout: process id, application name, host name.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The process id is close to the largest signed 32-bit value, beyond what a live process gets.
    // The host name has to be this machine's, because a process id says something only about the
    // machine that gave it.
    file.write(QByteArray("2147483000\nquorvane\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    file.close();

    QtInstanceLock lock(path);
    EXPECT_TRUE(lock.TryLock());
}

TEST(QtInstanceLock, WhereNoLockCanBeMadeTheCopyRuns) {
    TempFolder folder;
    const std::string runtime = folder / "run";
    std::filesystem::create_directory(runtime);
    ReadOnlyFolder locked(runtime);
    // Some users, root among them, can write in spite of the folder's permissions. The premise is
    // then missing and the test is skipped.
    if (!locked.Holds())
        GTEST_SKIP() << ReadOnlyFolder::Unavailable;
    QtInstanceLock nowhere(runtime + "/quorvane.lock");
    // True here means that the copy may run, not that it holds a lock; the empty Path and the
    // Problem text show the difference.
    EXPECT_TRUE(nowhere.TryLock());
    EXPECT_EQ(nowhere.Path(), "");
    EXPECT_EQ(nowhere.Problem(),
        runtime
            + "/quorvane.lock cannot be made, so a second copy of Quorvane started meanwhile"
              " is not kept out.");
}

// Two copies of one user meet at the same lock whether or not they were given a runtime folder.
TEST(QtInstanceLock, TheLockIsBesideTheSettingsWhateverTheEnvironment) {
    TempFolder folder;
    const std::string settings = folder / "config/Quorvane";
    const std::string runtime = folder / "run";
    std::filesystem::create_directory(runtime);
    // A runtime folder has to belong to its user alone (mode 0700), so the folder cannot be passed
    // over for its permissions.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    EXPECT_EQ(DefaultInstanceLockPath(settings), settings + "/quorvane.lock");
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    QtInstanceLock first(DefaultInstanceLockPath(settings));
    ASSERT_TRUE(first.TryLock());
    EXPECT_EQ(first.Path(), settings + "/quorvane.lock");
    // The path is worked out anew after the variable is gone. Had it depended on the environment,
    // the second lock would stand elsewhere and succeed.
    unsetenv("XDG_RUNTIME_DIR");
    QtInstanceLock second(DefaultInstanceLockPath(settings));
    EXPECT_FALSE(second.TryLock());
}

// ASSERT_TRUE needs a function returning void and leaves only this helper, so a failed open is
// recorded while the calling test goes on.
void WriteFile(const std::string& path, const QByteArray& text) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// What a kill or a power cut leaves, or a hand: none of it is a running copy's, none of it hangs
// the start (a pipe) or is written through (a link).
TEST(QtInstanceLock, WhateverNoRunningCopyHoldsIsTakenOver) {
    struct Case {
        const char* name;
        // Puts the leftover at path. The second folder holds what links point to, so that anything
        // written through a link can be noticed there.
        std::function<void(const std::string& path, TempFolder& outside)> arrange;
        bool made; // this copy's lock stands there after
    };
    const Case cases[] = {
        { "an empty file left by a kill just after the start",
            [](const std::string& p, TempFolder&) {
                WriteFile(p, "");
                // Sets access and modification time to 1000 seconds after the epoch, in 1970. The
                // age matters: an empty file just made counts as a copy that is starting.
                const timespec old[2] = { { 1000, 0 }, { 1000, 0 } };
                ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), old, 0), 0);
            },
            true },
        { "garbage", [](const std::string& p, TempFolder&) { WriteFile(p, "\x01\xff garbage\n"); },
            true },
        // The process id of this very test: running, but not holding the lock.
        { "a whole lock of a process that does not hold it",
            [](const std::string& p, TempFolder&) {
                WriteFile(p,
                    QByteArray::number(static_cast<qint64>(::getpid())) + "\nquorvane\n"
                        + QSysInfo::machineHostName().toUtf8() + "\n");
            },
            true },
        { "a 2 GB sparse file",
            [](const std::string& p, TempFolder&) {
                WriteFile(p, "1\n");
                // Extends the file to 2147483648 bytes without writing them. The shift is done in
                // off_t because 2 << 30 does not fit a 32-bit int.
                ASSERT_EQ(::truncate(p.c_str(), off_t { 2 } << 30), 0);
            },
            true },
        { "a pipe",
            [](const std::string& p, TempFolder&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
            true },
        { "a link to a file elsewhere",
            [](const std::string& p, TempFolder& out) {
                std::filesystem::create_symlink(out.Write("notes.txt", "keep me"), p);
            },
            true },
        { "a dangling link",
            [](const std::string& p, TempFolder& out) {
                // The target is never made by the test, so if it exists afterwards, something was
                // created through the link.
                std::filesystem::create_symlink(out / "gone", p);
            },
            true },
        { "an empty folder",
            [](const std::string& p, TempFolder&) { std::filesystem::create_directory(p); }, true },
        // Not ours to remove: the copy runs without a lock.
        { "a folder with a file in it",
            [](const std::string& p, TempFolder&) {
                std::filesystem::create_directory(p);
                std::ofstream(p + "/inside") << "x";
            },
            false },
    };
    for (const Case& c : cases) {
        TempFolder folder;
        TempFolder outside;
        const std::string path = folder / "quorvane.lock";
        c.arrange(path, outside);
        QtInstanceLock lock(path);
        // True is expected even where no lock can be made, so the made flag is checked through
        // Path and Problem instead.
        EXPECT_TRUE(lock.TryLock()) << c.name;
        EXPECT_EQ(lock.Path(), c.made ? path : "") << c.name;
        EXPECT_EQ(lock.Problem().empty(), c.made) << c.name;
        if (c.made) {
            // symlink_status does not follow links, so a link still standing at the path fails
            // here even if it leads to a regular file.
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)))
                << c.name;
            // A file of the right kind proves little by itself; the refused second lock shows that
            // it is really held.
            QtInstanceLock second(path);
            EXPECT_FALSE(second.TryLock()) << c.name;
        }
        EXPECT_FALSE(std::filesystem::exists(outside / "gone")) << c.name;
        if (std::filesystem::exists(outside / "notes.txt")) {
            EXPECT_EQ(ReadFileText(outside / "notes.txt"), "keep me") << c.name;
        }
    }
}

// A lock file a copy made a moment ago and has not yet written: that copy is starting.
TEST(QtInstanceLock, ALockFileJustMadeAndNotYetWrittenIsACopyStarting) {
    TempFolder folder;
    const std::string path = folder.Write("quorvane.lock", "");
    // The same empty file with a time in 1970 is taken over in the test above; here its time is
    // now.
    EXPECT_EQ(ClearStaleLock(path), LockPlace::Held);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(QtInstanceLock, OfCopiesStartedAtTheSameMomentExactlyOneRuns) {
    TempFolder folder;
    const std::string paths = folder / "config/quorvane.lock";
    constexpr int Rounds = 40;
    constexpr int Copies = 3;
    for (int round = 0; round < Rounds; ++round) {
        // Three pipes steer each round: start lets the children go, results brings back one byte
        // from each, and end keeps them alive until the parent closes it.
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
                // Blocks until the parent writes. Each child takes one byte of the three sent, so
                // none uses up another's signal.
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
        // All answers are in before end is closed. If a winner could leave earlier, a late copy
        // might take the freed lock and the count would be 2.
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
