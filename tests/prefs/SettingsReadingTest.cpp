/*
 * Pins down how stored text becomes a number, colour, path or plain text, and when a value is
 * written at all. The readers share one distinction: a missing key gives the default, while text
 * that is there but unreadable as a flag or colour gives 0. Paths differ, since they fall back
 * when the file is gone. On the writing side a value equal to its default is left out, so a
 * section holds mainly what the player changed.
 */
#include "prefs/SettingsReading.h"

#include "prefs/TestFolders.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct NumberCase {
    const char* stored;
    int expected;
};

TEST(ReadFlagSetting, FollowsTheReadingRulesOfFlagsAndIntegers) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A text that begins with
    // "True", in exactly this case, gives -1. Otherwise the whole text has to be a number within
    // 16 bits, which is why "12abc" and "40000" give 0.
    const NumberCase cases[] = {
        { "-1", -1 },
        { "0", 0 },
        { "1", 1 },
        { "640", 640 },
        { " 12 ", 12 },
        { "2.5", 2 },
        { "3.5", 4 },
        { "True", -1 },
        { "TrueColour", -1 },
        { "true", 0 },
        { "Tru", 0 },
        { "yes", 0 },
        { "", 0 },
        { "12abc", 0 },
        { "40000", 0 },
        { "-32768", -32768 },
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.Write("Bob", "Key", c.stored);
        // The default 7 is not among the expected results, so a reader that wrongly fell back to
        // it would be noticed, even for the empty text.
        EXPECT_EQ(ReadFlagSetting(store, "Bob", "Key", 7), c.expected) << '"' << c.stored << '"';
    }
}

TEST(ReadFlagSetting, AMissingKeyReadsAsItsDefault) {
    MemorySettingsStore store;
    EXPECT_EQ(ReadFlagSetting(store, "Bob", "Key", -1), -1);
    EXPECT_EQ(ReadFlagSetting(store, "Bob", "Key", 0), 0);
    EXPECT_EQ(ReadFlagSetting(store, "Bob", "Key", 640), 640);
    // An on default reaches the store as "True".
    EXPECT_EQ(FlagDefaultText(-1), "True");
}

TEST(ReadColorSetting, NumericTextIsA32BitValueAndAnythingElseBlack) {
    // Colours have 32 bits and may be negative. 4294967296 is one more than 32 bits can hold and
    // gives 0, and "True" gives 0 here, not -1 as it does for a flag.
    const std::pair<const char*, Colour> cases[] = {
        { "255", 255 },
        { "-2147483640", -2147483640 },
        { "8454143", 8454143 },
        { "red", 0 },
        { "True", 0 },
        { "4294967296", 0 },
    };
    for (const auto& [stored, expected] : cases) {
        MemorySettingsStore store;
        store.Write("Bob", "MatColor", stored);
        EXPECT_EQ(ReadColorSetting(store, "Bob", "MatColor", 32768), expected) << stored;
    }
    MemorySettingsStore empty;
    // Only the missing key yields the default; the unreadable texts above gave black although the
    // same default was passed.
    EXPECT_EQ(ReadColorSetting(empty, "Bob", "MatColor", 32768), 32768);
}

TEST(ReadPathSetting, FallsBackToTheDefaultFileThenToNothing) {
    TempFolder folder;
    const std::string mine = folder.Write("mine.wav");
    const std::string standard = folder.Write("Sounds/card.wav");
    const std::string gone = folder / "gone.wav";
    // This file is not created. A path ending in "[none]" is accepted without one, because it
    // stands for the choice of no picture.
    const std::string none = folder / "CardBack/[none]";

    const struct {
        const char* label;
        // No value means that the key is not written at all, which is a different case from a
        // stored path whose file has vanished.
        std::optional<std::string> stored;
        std::string defaultPath;
        std::string expected;
    } cases[] = {
        { "existing file", mine, standard, mine },
        { "blanks trimmed", "  " + mine + " ", standard, mine },
        { "vanished file", gone, standard, standard },
        { "vanished with its default", gone, gone, "" },
        { "[none] is accepted", none, standard, none },
        { "missing key", std::nullopt, standard, standard },
        { "missing key, default gone", std::nullopt, gone, "" },
        { "a wildcard is no file", folder / "*.wav", standard, standard },
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        if (c.stored)
            store.Write("Bob", "SoundCardPlace", *c.stored);
        EXPECT_EQ(ReadPathSetting(store, "Bob", "SoundCardPlace", c.defaultPath), c.expected)
            << c.label;
    }
}

TEST(ReadTextSetting, IsTrimmed) {
    MemorySettingsStore store;
    store.Write("Quorvane", "LastPlayer", "  Bob \t");
    EXPECT_EQ(ReadTextSetting(store, "Quorvane", "LastPlayer", ""), "Bob");
    // The default is trimmed as well, not only the stored text.
    EXPECT_EQ(ReadTextSetting(store, "Quorvane", "Missing", " x "), "x");
}

TEST(WriteSetting, SkipsValuesEqualToTheComparisonTrimmedAndWithoutCase) {
    MemorySettingsStore store;
    // The two texts differ only in blanks and case and count as equal. Since both writes are
    // skipped, the section is not even created.
    WriteSetting(store, "Bob", "Music", " C:/Tunes/A.MID ", "c:/tunes/a.mid");
    WriteSetting(store, "Bob", "Animation", 3, 3);
    EXPECT_FALSE(store.HasSection("Bob"));

    WriteSetting(store, "Bob", "Animation", 5, 3);
    WriteSetting(store, "Bob", "TableEffect", "-1", "99"); // never equal: always written
    EXPECT_EQ(store.SectionOf("Bob"),
        (MemorySettingsStore::Section { { "Animation", "5" }, { "TableEffect", "-1" } }));
}

TEST(DeletePlayerSettings, IgnoresAMissingSection) {
    MemorySettingsStore store;
    store.Write("Bob", "Animation", "5");
    DeletePlayerSettings(store, "Ann");
    DeletePlayerSettings(store, "Bob");
    EXPECT_FALSE(store.HasSection("Bob"));
}

} // namespace
