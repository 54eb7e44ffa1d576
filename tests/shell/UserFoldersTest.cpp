#include "shell/UserFolders.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

namespace fs = std::filesystem;

fs::perms Mode(const std::string& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

// Every level a new account lacks is made private; a folder already there keeps its mode; a file
// where a folder should be is no folder, and is named back.
TEST(UserFolders, NewLevelsArePrivateOldOnesKeepTheirModesAndAFileInTheWayIsTold) {
    TempFolder home;
    fs::create_directory(home / ".local");
    fs::permissions(home / ".local", fs::perms(0755));
    home.Write("cache");
    const std::string config = home / ".config/Quorvane";
    const std::string data = home / ".local/share/Quorvane";
    const std::string blocked = home / "cache/Quorvane";

    EXPECT_EQ(MakeUserFolders({ config, data, blocked, "" }), std::vector<std::string> { blocked });
    for (const std::string& made : { home / ".config", config, home / ".local/share", data })
        EXPECT_EQ(Mode(made), fs::perms::owner_all) << made;
    EXPECT_EQ(Mode(home / ".local"), fs::perms(0755));
    EXPECT_TRUE(fs::is_regular_file(home / "cache"));
    // A second start finds them all there.
    EXPECT_EQ(MakeUserFolders({ config, data }), std::vector<std::string> {});
}

} // namespace
