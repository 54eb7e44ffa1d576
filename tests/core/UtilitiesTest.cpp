/*
 * Pins down the small helpers for rounding, number padding, paths and day numbers, and the replay
 * rules of RandomSource. The value tests run tables or single calls through one function each,
 * while the tests that need real files build them in a TempFolder of their own, so no test depends
 * on what another left behind.
 */
#include "core/Utilities.h"

#include "core/Random.h"
#include "ports/Clock.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace quorvane;

TEST(CInt, RoundsHalvesToEven) {
    // Only exact halves go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4, and the
    // sign makes no difference. 6.75 is no half and goes to the nearest, 7.
    const std::pair<double, int> cases[] = { { 2.5, 2 }, { 3.5, 4 }, { 7.0, 7 }, { 6.75, 7 },
        { 1.25, 1 }, { -2.5, -2 }, { -3.5, -4 }, { -1.6, -2 }, { 0.5, 0 } };
    for (auto [value, expected] : cases)
        EXPECT_EQ(CInt(value), expected) << value;
}

TEST(PadFormat, RightAlignsToThePatternLength) {
    struct Case {
        long value;
        const char* pattern;
        const char* expected;
    };
    // The pattern's length is a least width, so 123456 under "##0" comes out whole. A zero shows
    // only where the pattern ends in 0; under "###" it is three blanks.
    const Case cases[] = {
        { 7, "###", "  7" },
        { 12, "####", "  12" },
        { 0, "#######0", "       0" },
        { 0, "###", "   " },
        { -45, "#######0", "     -45" },
        { 123456, "##0", "123456" },
        { 5, "#0", " 5" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadFormat(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(Paths, FolderAndFileNameSplitAtTheLastSeparator) {
    EXPECT_EQ(FolderOf("/opt/quorvane/Sounds/card.wav"), "/opt/quorvane/Sounds");
    EXPECT_EQ(FileNameOf("/opt/quorvane/Sounds/card.wav"), "card.wav");
    // Without a separator both parts are empty: FileNameOf does not fall back to the whole name.
    EXPECT_EQ(FolderOf("card.wav"), "");
    EXPECT_EQ(FileNameOf("card.wav"), "");
    EXPECT_EQ(InProgramFolder("/opt/q", "card.wav"), "/opt/q/card.wav");
    EXPECT_EQ(InProgramFolder("/opt/q", "/tmp/card.wav"), "/tmp/card.wav");
    EXPECT_EQ(InProgramFolder("/opt/q", ""), "");
}

TEST(Paths, FileExistsTakesPatternsAndRefusesFolders) {
    const test::TempFolder dir;
    std::filesystem::create_directories(dir / "sub.scb");
    dir.Write("player.scb");
    const std::string d = dir.Path();
    EXPECT_TRUE(FileExists(d + "/player.scb"));
    EXPECT_TRUE(FileExists(d + "/*.scb"));
    EXPECT_TRUE(FileExists(d + "/pl?yer.*"));
    EXPECT_FALSE(FileExists(d + "/*.tmp"));
    EXPECT_FALSE(FileExists(d + "/sub.scb"));
    EXPECT_FALSE(FileExists(d));
    EXPECT_FALSE(FileExists(""));
}

TEST(Paths, APictureNameStandsForTheFileOfThatNameWithAnyPictureExtension) {
    const test::TempFolder dir;
    dir.Write("Effects/Mahogany.png");
    dir.Write("CardBack/Velloc.png");
    dir.Write("CardBack/Velloc.svg");
    dir.Write("Mine/wood.wmf");
    dir.Write("Mine/felt.BMP");
    std::filesystem::create_directories(dir / "Mine/odd.png");
    EXPECT_EQ(ResolvePictureName(dir / "Effects/Mahogany.wmf"), dir / "Effects/Mahogany.png");
    // With both a png and an svg of the name present, the svg is taken.
    EXPECT_EQ(ResolvePictureName(dir / "CardBack/Velloc.wmf"), dir / "CardBack/Velloc.svg");
    EXPECT_EQ(ResolvePictureName(dir / "Mine/wood.wmf"), dir / "Mine/wood.wmf");
    // The result carries the spelling found on the disk, not the one asked for, so it also opens
    // where case matters.
    EXPECT_EQ(ResolvePictureName(dir / "Mine/felt.bmp"), dir / "Mine/felt.BMP");
    EXPECT_EQ(ResolvePictureName(dir / "Mine/odd.wmf"), ""); // a folder is no picture
    EXPECT_EQ(ResolvePictureName(dir / "Effects/GrnCloth.wmf"), "");
    EXPECT_EQ(ResolvePictureName(""), "");
}

TEST(DayNumber, CountsFromTheFirstOfJanuary1994) {
    EXPECT_EQ(DayNumber(1994, 1, 1), 0);
    EXPECT_EQ(DayNumber(1994, 1, 2), 1);
    EXPECT_EQ(DayNumber(1995, 1, 1), 365);
    // Six years of 365 days and the leap day of 1996 make 2191; January and the 29 days of
    // February 2000 add 60.
    EXPECT_EQ(DayNumber(2000, 3, 1), 2251);
}

TEST(RandomSource, AFixedSeedReplaysAndIgnoresTheClock) {
    RandomSource a(42);
    RandomSource b(42);
    for (int i = 0; i < 100; ++i) {
        // Only a is reseeded, with a new value each time, so equal draws show that the call
        // changes nothing under a fixed seed.
        a.Reseed(static_cast<float>(i));
        const double x = a.Next();
        EXPECT_EQ(x, b.Next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST(RandomSource, TheSameClockValueStillGivesNewDraws) {
    RandomSource r;
    r.Reseed(100.0f);
    const double first = r.Next();
    // If reseeding restarted the sequence from the clock value alone, this draw would repeat the
    // first.
    r.Reseed(100.0f);
    EXPECT_NE(first, r.Next());
}
