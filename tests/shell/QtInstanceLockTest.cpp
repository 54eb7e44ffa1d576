#include "shell/qt/QtInstanceLock.h"

#include "prefs/TestFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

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
    EXPECT_EQ(DefaultInstanceLockPath(settings, data), runtime + "/quorvane.lock");

    // Without a runtime folder two copies still meet at the settings they share.
    unsetenv("XDG_RUNTIME_DIR");
    const std::string path = DefaultInstanceLockPath(settings, data);
    EXPECT_EQ(path, settings + "/quorvane.lock");
    QtInstanceLock first(path);
    ASSERT_TRUE(first.TryLock());
    QtInstanceLock second(DefaultInstanceLockPath(settings, data));
    EXPECT_FALSE(second.TryLock());

    // A settings folder that cannot be made leaves the data folder.
    const std::string blocked = folder.Write("file") + "/Quorvane";
    EXPECT_EQ(DefaultInstanceLockPath(blocked, data), data + "/quorvane.lock");

    if (kept)
        setenv("XDG_RUNTIME_DIR", kept->c_str(), 1);
}

} // namespace
