/*
 * Exercises the settings store that keeps its values in an INI file, including what happens to a
 * value between one store object and the next. Stores find their folder through an environment
 * variable, which the fixture points at a temporary folder for the length of a test. Most checks
 * write through one store, let it go out of scope and read through another. The last test puts
 * LoadSettings and SaveSettings on top to follow a player's preferences across two runs.
 */
#include "prefs/QtSettingsStore.h"

#include "prefs/Settings.h"
#include "prefs/TestFolders.h"
#include "support/FakePorts.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

class QtSettingsStoreTest : public ::testing::Test {
protected:
    // The folder member is constructed before this body runs, so its path is ready. A store made
    // in a test body finds the variable already set.
    QtSettingsStoreTest() { setenv("QUORVANE_CONFIG_DIR", config.Path().c_str(), 1); }
    ~QtSettingsStoreTest() override { unsetenv("QUORVANE_CONFIG_DIR"); }
    TempFolder config;
};

TEST_F(QtSettingsStoreTest, KeepsEveryValueAsTextForAFreshStore) {
    // These texts are easily altered by an INI file or by typed values: "0640" could lose its
    // zero, "true" could turn into a boolean, the comma could split the path into a list, and the
    // outer blanks could be trimmed.
    const std::pair<const char*, const char*> values[] = {
        { "Flag", "-1" },
        { "Word", "true" },
        { "Cap", "True" },
        { "Number", "0640" },
        { "Path", "/home/bob/My Music, old/a.mid" },
        { "Blanks", "  padded  " },
        { "Empty", "" },
    };
    {
        // This store is gone before the fresh one is opened, so the values must have outlived the
        // object that wrote them.
        QtSettingsStore store;
        EXPECT_EQ(store.FilePath(), config / "Quorvane.ini");
        for (const auto& [key, value] : values)
            store.Write("Bob", key, value);
        store.Write("Quorvane", "LastPlayer", "Bob");
        store.Write("General", "Animation", "4"); // a player may be named like QSettings' own group
        // Within the same object the values read back as written, not as booleans or numbers.
        EXPECT_EQ(store.Read("Bob", "Word", "?"), "true");
        EXPECT_EQ(store.Read("Bob", "Number", "?"), "0640");
    }
    EXPECT_TRUE(std::filesystem::exists(config / "Quorvane.ini"));

    QtSettingsStore fresh;
    for (const auto& [key, value] : values)
        EXPECT_EQ(fresh.Read("Bob", key, "?"), value) << key;
    EXPECT_EQ(fresh.Read("Quorvane", "LastPlayer", "?"), "Bob");
    EXPECT_EQ(fresh.Read("General", "Animation", "?"), "4");
    // "Animation" exists under "General" but not under "Bob", and the one must not show through in
    // the other. The default comes back exactly as it was passed.
    EXPECT_EQ(fresh.Read("Bob", "Animation", "?"), "?");
    EXPECT_EQ(fresh.Read("Bob", "Missing", "True"), "True");
    EXPECT_EQ(fresh.Read("Ann", "Flag", "0"), "0");
}

TEST_F(QtSettingsStoreTest, DeletesASectionAndReportsAMissingOne) {
    {
        QtSettingsStore store;
        store.Write("Bob", "Animation", "5");
        store.Write("Ann", "Animation", "4");
        EXPECT_TRUE(store.DeleteSection("Bob"));
        // The result tells whether there was a section to delete, so the second call returns
        // false.
        EXPECT_FALSE(store.DeleteSection("Bob"));
    }
    QtSettingsStore fresh;
    EXPECT_EQ(fresh.Read("Bob", "Animation", "3"), "3");
    EXPECT_EQ(fresh.Read("Ann", "Animation", "3"), "4");
}

TEST_F(QtSettingsStoreTest, CarriesAPlayersPreferencesBetweenRuns) {
    TempFolder program;
    FillProgramFolder(program);
    {
        QtSettingsStore store;
        TestGame game;
        // The store is declared before the game, so it is still alive when the game that points to
        // it is destroyed.
        game.ctx.profile.store = &store;
        game.ctx.profile.ProgramFolder = program.Path();
        LoadSettings(game.ctx);
        game.ctx.prefs.ShowOpponent = true;
        game.ctx.prefs.OpponentSkill = SkillLevel::Expert;
        game.ctx.prefs.CardHiliteColor = 0;
        SaveSettings(game.ctx);
    }
    QtSettingsStore store;
    // A new game starts from default preferences, so what differs below has come from the file.
    TestGame game;
    game.ctx.profile.store = &store;
    game.ctx.profile.ProgramFolder = program.Path();
    LoadSettings(game.ctx);
    EXPECT_TRUE(game.ctx.prefs.ShowOpponent);
    // OpponentFaceUp was not set in the first run; loading derives it from ShowOpponent.
    EXPECT_TRUE(game.ctx.prefs.OpponentFaceUp);
    EXPECT_EQ(game.ctx.prefs.OpponentSkill, SkillLevel::Expert);
    EXPECT_EQ(game.ctx.prefs.CardHiliteColor, 0);
    EXPECT_EQ(store.Read("Player", "ShowOpponent", "?"), "-1");
    EXPECT_EQ(store.Read("Player", "Animation", "?"), "?"); // defaults are not stored
}

} // namespace
