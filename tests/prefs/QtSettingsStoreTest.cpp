/*
 * Checks that preferences survive in a Quorvane.ini on disk, using real files in temporary
 * folders. A store finds its folder through QUORVANE_CONFIG_DIR or a constructor argument, and a
 * second store on the same folder plays the part of the next run. Saves that are killed or run out
 * of room happen in child processes, after which the parent reads the file to see that an old or
 * new version is whole. Bad files and failed saves are followed through WritesKept() and the
 * dialogs shown to the player.
 */
#include "prefs/QtSettingsStore.h"

#include "prefs/Settings.h"
#include "prefs/TestFolders.h"
#include "support/ChildProcess.h"
#include "support/FakePorts.h"
#include "support/ReadOnlyFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace quorvane;
using namespace quorvane::test;

namespace {

class QtSettingsStoreTest : public ::testing::Test {
protected:
    // The variable must be set before a store is constructed without a folder, so that it opens
    // the temporary one and leaves the real settings alone.
    QtSettingsStoreTest() { setenv("QUORVANE_CONFIG_DIR", config.Path().c_str(), 1); }
    ~QtSettingsStoreTest() override { unsetenv("QUORVANE_CONFIG_DIR"); }
    TempFolder config;
};

TEST_F(QtSettingsStoreTest, KeepsEveryValueAsTextForAFreshStore) {
    // Each kind of value could be changed by a store that guesses types or trims: 0640 would lose
    // its zero as a number, "true" could turn into a boolean, the comma could split the path into
    // a list, and the outer blanks could vanish.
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
    EXPECT_EQ(fresh.Read("Bob", "Animation", "?"), "?");
    EXPECT_EQ(fresh.Read("Bob", "Missing", "True"), "True");
    EXPECT_EQ(fresh.Read("Ann", "Flag", "0"), "0");
}

// DeleteSection returns true when the section was there, so the second call on Bob gets false;
// after that a read falls back to the default it is given.
TEST_F(QtSettingsStoreTest, DeletesASectionAndReportsAMissingOne) {
    {
        QtSettingsStore store;
        store.Write("Bob", "Animation", "5");
        store.Write("Ann", "Animation", "4");
        EXPECT_TRUE(store.DeleteSection("Bob"));
        EXPECT_FALSE(store.DeleteSection("Bob"));
    }
    QtSettingsStore fresh;
    EXPECT_EQ(fresh.Read("Bob", "Animation", "3"), "3");
    EXPECT_EQ(fresh.Read("Ann", "Animation", "3"), "4");
}

// Two stores and two games play two runs one after the other, so what the second sees of the first
// can have come only through the file.
TEST_F(QtSettingsStoreTest, CarriesAPlayersPreferencesBetweenRuns) {
    TempFolder program;
    FillProgramFolder(program);
    {
        QtSettingsStore store;
        TestGame game;
        game.profile.store = &store;
        game.profile.ProgramFolder = program.Path();
        LoadSettings(game.ctx, game.profile);
        game.ctx.prefs.ShowOpponent = true;
        game.ctx.prefs.OpponentSkill = SkillLevel::Expert;
        game.ctx.prefs.CardHiliteColor = 0;
        SaveSettings(game.ctx, game.profile);
    }
    QtSettingsStore store;
    TestGame game;
    game.profile.store = &store;
    game.profile.ProgramFolder = program.Path();
    LoadSettings(game.ctx, game.profile);
    EXPECT_TRUE(game.ctx.prefs.ShowOpponent);
    EXPECT_TRUE(game.ctx.prefs.OpponentFaceUp);
    EXPECT_EQ(game.ctx.prefs.OpponentSkill, SkillLevel::Expert);
    EXPECT_EQ(game.ctx.prefs.CardHiliteColor, 0);
    EXPECT_EQ(store.Read("Player", "ShowOpponent", "?"), "-1");
    EXPECT_EQ(store.Read("Player", "Animation", "?"), "?"); // defaults are not stored
}

// A store of some size: ten players' sections of thirty keys each.
void Fill(QtSettingsStore& store) {
    for (const char* player :
        { "Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Jo" }) {
        for (int k = 0; k < 30; ++k)
            store.Write(
                player, "Key" + std::to_string(k), "value " + std::to_string(k) + " of " + player);
    }
}

// Kills a writing child 200 times and looks at what is left. A generation number in the file tells
// which save it came from, and the reference store then writes that same generation, so the two
// files can be compared byte for byte. If the last one seen was 40, the child starts at 41; killed
// while saving 43, it must leave 42 or 43 complete.
TEST_F(QtSettingsStoreTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    // A second store beside it, written alike, gives the whole file of each generation.
    TempFolder reference;
    TempFolder scratch;
    QtSettingsStore wholeFiles(reference.Path());
    {
        QtSettingsStore store;
        Fill(store);
        store.Write("Player", "Generation", "0");
    }
    Fill(wholeFiles);
    const std::string file = config / "Quorvane.ini";
    const std::regex generation("Generation=([0-9]+)");

    constexpr int Trials = 200;
    // A fixed seed repeats the list of delays, though where in a save the kill lands still depends
    // on the machine. The range reaches 15 milliseconds.
    std::mt19937 random(23);
    std::uniform_int_distribution<int> delay(0, 15000);
    long long last = 0;
    int lost = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        // The child writes one generation after another, each a save of the whole file.
        const pid_t child = StartChild([&] {
            setenv("TMPDIR", scratch.Path().c_str(), 1); // the killed store's own copies
            QtSettingsStore store;
            // Numbers go on from the last one found, so they rise across trials. The loop ends by
            // itself only when a write is not kept; otherwise the kill ends it.
            for (long long g = last + 1; store.WritesKept(); ++g)
                store.Write("Player", "Generation", std::to_string(g));
            return 3;
        });
        KillChildAfter(child, std::chrono::microseconds(delay(random)));

        const std::string onDisk = ReadFileText(file);
        std::smatch found;
        // A missing, empty or cut-off file without a generation counts as lost, and last keeps its
        // value for the next trial.
        if (!std::regex_search(onDisk, found, generation)) {
            ++lost;
            continue;
        }
        const long long g = std::stoll(found[1]);
        wholeFiles.Write("Player", "Generation", std::to_string(g));
        // An older generation than the last one seen is a loss even if the file is whole. An equal
        // one is fine, since the child may die before its first save.
        if (onDisk != ReadFileText(reference / "Quorvane.ini") || g < last)
            ++lost;
        last = g;
    }
    EXPECT_EQ(lost, 0);
    EXPECT_GT(last, 0); // the children did write
    QtSettingsStore after;
    EXPECT_EQ(after.Read("Jo", "Key29", "?"), "value 29 of Jo");
    RecordProperty("trials", Trials);
    RecordProperty("files_lost", lost);
    std::cout << "settings kill trials: " << Trials << ", files lost: " << lost
              << ", generations written: " << last << '\n';
}

TEST_F(QtSettingsStoreTest, ASaveOntoAFullDiskFailsAndLeavesTheOldFileWhole) {
    {
        QtSettingsStore store;
        Fill(store);
    }
    const std::string file = config / "Quorvane.ini";
    const std::string old = ReadFileText(file);
    // As long as the old file, so the new file needs about twice the old size. That is why
    // old.size() + 100 is too little and three times the old size is enough.
    const std::string big(old.size(), 'x');
    // The limit on file size plays the full disk: no room at all, room for a part of the file, and
    // room for the old content but not the new value.
    for (const rlim_t room : { rlim_t { 0 }, rlim_t { 4096 }, rlim_t(old.size() + 100) }) {
        const int status = RunWithFileSizeLimit(room, [&] {
            QtSettingsStore store;
            store.Write("Player", "Big", big);
            // The value lasts for the run, but the store says it was not kept.
            return store.Read("Player", "Big", "") == big && !store.WritesKept() ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << "room for " << room << " bytes";
        EXPECT_TRUE(ReadFileText(file) == old) << "room for " << room << " bytes";
    }
    const int status = RunWithFileSizeLimit(old.size() * 3, [&] {
        QtSettingsStore store;
        store.Write("Player", "Big", big);
        return store.WritesKept() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(QtSettingsStore().Read("Player", "Big", ""), big);
}

TEST_F(QtSettingsStoreTest, AReadOnlyConfigFolderIsToldAtTheStartAndPlayGoesOnWithTheValues) {
    {
        QtSettingsStore store;
        store.Write("Player", "Animation", "4");
    }
    const std::string file = config / "Quorvane.ini";
    const std::string old = ReadFileText(file);
    ReadOnlyFolder locked(config.Path());
    if (!locked.Holds())
        GTEST_SKIP() << ReadOnlyFolder::Unavailable;

    QtSettingsStore store;
    TestGame game;
    game.profile.store = &store;
    // Besides telling the player, this stores LastExitOK, a write made before any preference
    // changes, so trouble with the folder is noticed at the start.
    CheckPreviousExit(game.ctx, game.profile);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].text,
        "The preferences cannot be saved: " + file
            + " cannot be written.\nThe game goes on, but changes to the preferences last only"
              " until Quorvane ends.");
    EXPECT_FALSE(store.WritesKept());
    // The run keeps what it wrote; the file is as it was.
    store.Write("Player", "Animation", "2");
    EXPECT_EQ(store.Read("Player", "Animation", "?"), "2");
    EXPECT_EQ(ReadFileText(file), old);
}

TEST_F(QtSettingsStoreTest, ASettingsFileOfGarbageReadsAsDefaultsAndIsWrittenAfresh) {
    TempFolder program;
    FillProgramFolder(program);
    TestGame clean;
    clean.profile.ProgramFolder = program.Path();
    LoadSettings(clean.ctx, clean.profile);

    std::string garbage = "[Player\n=\n\x01\x02\xff\xfe[[]]\n%General=%\nAnimation\n\\\\\n";
    std::mt19937 random(7);
    for (int i = 0; i < 4000; ++i)
        garbage += static_cast<char>(random() % 256);
    config.Write("Quorvane.ini", garbage);

    QtSettingsStore store;
    TestGame game;
    game.profile.store = &store;
    game.profile.ProgramFolder = program.Path();
    // Comes before LoadSettings: its write moves the bad file aside and starts a new one, so the
    // later save goes into a file of the game's own.
    CheckPreviousExit(game.ctx, game.profile);
    LoadSettings(game.ctx, game.profile);
    // Told, and set aside as it was.
    const std::string file = config / "Quorvane.ini";
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].text,
        "The preferences file " + file
            + " does not hold settings, so the preferences start from their defaults.\nIt was"
              " set aside as "
            + file + ".1.bad.");
    EXPECT_EQ(ReadFileText(file + ".1.bad"), garbage);
    EXPECT_TRUE(store.WritesKept());
    EXPECT_EQ(game.ctx.prefs.Animation, clean.ctx.prefs.Animation);
    EXPECT_EQ(game.ctx.prefs.OpponentSkill, clean.ctx.prefs.OpponentSkill);
    EXPECT_EQ(game.ctx.prefs.MusicOn, clean.ctx.prefs.MusicOn);
    // What the run saves reads back in the next.
    game.ctx.prefs.OpponentSkill = SkillLevel::Master;
    SaveSettings(game.ctx, game.profile);
    QtSettingsStore next;
    EXPECT_EQ(next.Read("Player", "OpponentSkill", "?"), "5");
    EXPECT_EQ(next.Read("Quorvane", "LastExitOK", "?"), "0");
}

// The "key=value" lines of a section of the file.
std::vector<std::string> SectionLines(const std::string& text, const std::string& section) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[')
            inside = line == "[" + section + "]";
        else if (inside && !line.empty())
            lines.push_back(line);
    }
    return lines;
}

// Adds a loaded game to the fixture. The base constructor sets the environment variable before the
// members here are built, so store opens in the temporary folder without being told.
class SavedPreferencesTest : public QtSettingsStoreTest {
protected:
    SavedPreferencesTest() {
        FillProgramFolder(program);
        game.profile.store = &store;
        game.profile.ProgramFolder = program.Path();
        LoadSettings(game.ctx, game.profile);
    }
    // Two sets of preferences that differ in every key they store.
    void Choose(bool first) {
        Preferences& p = game.ctx.prefs;
        // No value is shared, for example Animation 1 against 5, so a file with keys from both
        // sets equals neither of them.
        p.ShowOpponent = first;
        p.AutoMouse = !first;
        p.OpponentSkill = first ? SkillLevel::Expert : SkillLevel::Master;
        p.CardHiliteColor = first ? 0 : 255;
        p.Animation = first ? 1 : 5;
    }
    // Reads the file itself and not the store, whose own values could hide what is really on disk.
    std::vector<std::string> Saved() const {
        return SectionLines(ReadFileText(store.FilePath()), "Player");
    }

    TempFolder program;
    QtSettingsStore store;
    TestGame game;
};

// SaveSettings stores several keys at once, so being whole means here that none of them comes from
// another save. Real saves of both sets are recorded first, and what a killed child leaves must
// equal one of the two.
TEST_F(SavedPreferencesTest, APreferencesSaveKilledAtAnyMomentLeavesTheOldOrTheNewSetWhole) {
    Choose(true);
    SaveSettings(game.ctx, game.profile);
    const std::vector<std::string> first = Saved();
    Choose(false);
    SaveSettings(game.ctx, game.profile);
    const std::vector<std::string> second = Saved();
    ASSERT_NE(first, second);
    ASSERT_GE(first.size(), 5u);

    TempFolder scratch;
    std::mt19937 random(29);
    std::uniform_int_distribution<int> delay(0, 15000);
    constexpr int Trials = 200;
    int lost = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        const pid_t child = StartChild([&] {
            setenv("TMPDIR", scratch.Path().c_str(), 1);
            QtSettingsStore own;
            game.profile.store = &own;
            for (int i = 0; own.WritesKept(); ++i) {
                // Even rounds save the first set and odd rounds the second, so a kill during a
                // later round catches one set replacing the other.
                Choose(i % 2 == 0);
                SaveSettings(game.ctx, game.profile);
            }
            return 3;
        });
        KillChildAfter(child, std::chrono::microseconds(delay(random)));
        const std::vector<std::string> saved = Saved();
        if (saved != first && saved != second)
            ++lost;
    }
    EXPECT_EQ(lost, 0);
    std::cout << "preferences kill trials: " << Trials << ", sets lost: " << lost << '\n';
}

// The child returns 1 for a wrong number of dialogs and 2 for a wrong text or location. Both saves
// fail, yet one dialog is expected.
TEST_F(SavedPreferencesTest, PreferencesThatCannotBeSavedAreToldOnceARun) {
    const int status = RunWithFileSizeLimit(0, [&] {
        Choose(true);
        SaveSettings(game.ctx, game.profile);
        Choose(false);
        SaveSettings(game.ctx, game.profile);
        if (game.dialogs.shown.size() != 1)
            return 1;
        return game.dialogs.shown[0].text
                    == "The preferences could not be saved in " + store.Location()
                        + ".\nThey last only until Quorvane ends."
                // Nothing could be written: the first to fail is the copy the store writes first.
                && store.Location() != store.FilePath()
            ? 0
            : 2;
    });
    EXPECT_EQ(status, 0);
    // Saved, nothing is told.
    Choose(true);
    // The dialogs of the child stayed in the child, so the list here starts empty and must stay so
    // after a save that works.
    SaveSettings(game.ctx, game.profile);
    EXPECT_TRUE(store.WritesKept());
    EXPECT_TRUE(game.dialogs.shown.empty());
}

} // namespace

namespace {

// With no room for the store's own copy (a full temporary folder), the settings are still read.
TEST_F(QtSettingsStoreTest, AFullTemporaryFolderStillReadsTheSettings) {
    {
        QtSettingsStore store;
        Fill(store);
    }
    // With a limit of 0 the child cannot add a byte to a file, so the value must come from reading
    // alone, and ReadProblem stays empty because the settings file itself is sound.
    const int status = RunWithFileSizeLimit(0, [] {
        QtSettingsStore store;
        return store.Read("Jo", "Key29", "?") == "value 29 of Jo" && store.ReadProblem().empty()
            ? 0
            : 1;
    });
    EXPECT_EQ(status, 0);
}

// Each odd thing in the settings file's place: read without a hang, told, never written through,
// and set aside at the first change so the file is the game's own again.
TEST_F(QtSettingsStoreTest, EachOddThingInTheSettingsFilesPlaceIsToldAndSetAside) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path, TempFolder& outside)> arrange;
        std::string problem; // told; empty: read as settings, nothing told
        std::string animation; // the value read
    };
    const std::string ini = "[Player]\nAnimation=4\n";
    const Case cases[] = {
        { "a pipe",
            [](const std::string& p, TempFolder&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
            "is a pipe", "?" },
        { "a folder",
            [](const std::string& p, TempFolder&) { std::filesystem::create_directory(p); },
            "is a folder", "?" },
        { "a link to nothing",
            [](const std::string& p, TempFolder& out) {
                std::filesystem::create_symlink(out / "gone.ini", p);
            },
            "is a link to nothing", "?" },
        { "a 2 GB sparse file",
            [&](const std::string& p, TempFolder&) {
                std::ofstream(p, std::ios::binary) << ini;
                // 2 << 30 is 2147483648 bytes, almost all of it a hole that takes no disk space.
                // The file begins with valid settings, so its size alone turns it away.
                ASSERT_EQ(::truncate(p.c_str(), off_t { 2 } << 30), 0);
            },
            "is larger than any settings file", "?" },
        { "random bytes",
            [](const std::string& p, TempFolder&) {
                std::ofstream(p, std::ios::binary) << "\x89PNG\r\n\x1a\n\x00\x01\xfe garbage";
            },
            "does not hold settings", "?" },
        // Read through; the first change puts a file of the game's own in the link's place.
        { "a link to settings elsewhere",
            [&](const std::string& p, TempFolder& out) {
                std::filesystem::create_symlink(out.Write("other.ini", ini), p);
            },
            "", "4" },
        { "settings with a byte-order mark",
            [&](const std::string& p, TempFolder&) {
                // The three leading bytes have to be skipped, or the first line would not start
                // with "[" and Animation would not be found.
                std::ofstream(p, std::ios::binary) << "\xEF\xBB\xBF" << ini;
            },
            "", "4" },
        { "an empty file",
            [](const std::string& p, TempFolder&) { std::ofstream(p, std::ios::binary); }, "",
            "?" },
    };
    for (const Case& c : cases) {
        // New folders for each case, so the number in ".1.bad" does not depend on the cases
        // before.
        TempFolder folder;
        TempFolder outside;
        const std::string path = folder / "Quorvane.ini";
        c.arrange(path, outside);
        const std::string outsideBefore = ReadFileText(outside / "other.ini");
        QtSettingsStore store(folder.Path());
        EXPECT_EQ(store.Read("Player", "Animation", "?"), c.animation) << c.name;
        TestGame game;
        game.profile.store = &store;
        CheckPreviousExit(game.ctx, game.profile);
        if (c.problem.empty()) {
            EXPECT_TRUE(game.dialogs.shown.empty()) << c.name;
        } else {
            ASSERT_EQ(game.dialogs.shown.size(), 1u) << c.name;
            EXPECT_EQ(game.dialogs.shown[0].text,
                "The preferences file " + path + " " + c.problem
                    + ", so the preferences start from their defaults.\nIt was set aside as " + path
                    + ".1.bad.")
                << c.name;
            // symlink_status does not follow links, so a link to nothing that was moved here still
            // counts as existing.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".1.bad")))
                << c.name;
        }
        EXPECT_TRUE(store.WritesKept()) << c.name;
        // Not following links matters here too: a link still in place would fail, so it must have
        // been replaced by a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)))
            << c.name;
        EXPECT_EQ(QtSettingsStore(folder.Path()).Read("Quorvane", "LastExitOK", "?"), "0")
            << c.name;
        EXPECT_EQ(ReadFileText(outside / "other.ini"), outsideBefore) << c.name;
        EXPECT_FALSE(std::filesystem::exists(outside / "gone.ini")) << c.name;
    }
}

// Accepts comments, blank lines, indented headers, both line endings and a leading byte-order
// mark; a line without an equals sign or a zero byte is enough to refuse.
TEST(SettingsText, TellsAnIniFileFromOtherBytes) {
    EXPECT_TRUE(IsSettingsText(""));
    EXPECT_TRUE(IsSettingsText("; a comment\n[Player]\r\nAnimation=4\n\n  [Quorvane]\nX = 1"));
    EXPECT_TRUE(IsSettingsText("\xEF\xBB\xBF[Player]\nAnimation=4\n"));
    EXPECT_FALSE(IsSettingsText("[Player]\nAnimation\n"));
    // The length 13 is given because the zero byte would otherwise end the text after "A=": 9 for
    // the header line, 2 for "A=", then the zero byte and the line break.
    EXPECT_FALSE(IsSettingsText(std::string("[Player]\nA=\0\n", 13)));
    EXPECT_FALSE(IsSettingsText("MZ\x90\x01 binary"));
}

} // namespace
