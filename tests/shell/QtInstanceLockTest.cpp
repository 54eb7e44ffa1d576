/*
 * Runs QtInstanceLock on real lock files in a temporary folder: refused while another object holds
 * the path, taken over when the recorded owner is gone.
 */
#include "shell/qt/QtInstanceLock.h"

#include "prefs/TestFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>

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

    // Destroying the object is what releases the lock here, and an object that was refused earlier
    // can then succeed.
    first.reset();
    EXPECT_TRUE(second.TryLock());
}

TEST(QtInstanceLock, ALockLeftByACopyThatDiedIsTakenOver) {
    TempFolder folder;
    const std::string path = folder / "quorvane.lock";
    // The lock file's own layout: process id, application name, host name.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The id lies just under the signed 32-bit maximum of 2147483647, where a running process is
    // not expected; this machine's host name makes the entry a local one.
    file.write(QByteArray("2147483000\nquorvane\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    file.close();

    QtInstanceLock lock(path);
    EXPECT_TRUE(lock.TryLock());
}

TEST(QtInstanceLock, TheDefaultLockIsTheUsersOwn) {
    const std::string path = DefaultInstanceLockPath();
    EXPECT_FALSE(path.empty());
    EXPECT_NE(path.find("quorvane"), std::string::npos);
}

} // namespace
