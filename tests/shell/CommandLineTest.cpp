/*
 * Feeds argument lists straight to ParseCommandLine and compares the returned options, with no
 * process or window started. Failures come back in the error field instead of being thrown, so an
 * empty error is what marks a good parse. The texts for usage and version come from separate
 * functions and are checked on their own.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// The one long list mixes "--name value" with "--name=value", so a value taken from the wrong
// place would also upset the options after it.
TEST(CommandLine, ReadsEveryOptionInBothSpellings) {
    const auto options = ParseCommandLine({ "--seed", "42", "--data-dir=/opt/q", "--config-dir",
        "/tmp/cfg", "--snapshot", "shots", "--turns", "3", "--trace", "play.jsonl" });
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.dataDir, "/opt/q");
    EXPECT_EQ(options.configDir, "/tmp/cfg");
    EXPECT_EQ(options.snapshotDir, "shots");
    EXPECT_EQ(options.turns, 3);
    EXPECT_EQ(options.tracePath, "play.jsonl");
    EXPECT_EQ(ParseCommandLine({ "--trace=/tmp/t.jsonl" }).tracePath, "/tmp/t.jsonl");
    EXPECT_EQ(ParseCommandLine({}).tracePath, "");
    // The shorter --data fills the same dataDir field as --data-dir.
    EXPECT_EQ(ParseCommandLine({ "--data", "/opt/old" }).dataDir, "/opt/old");
    EXPECT_EQ(ParseCommandLine({}).turns, 6);
    EXPECT_FALSE(options.help);
    EXPECT_FALSE(options.version);

    EXPECT_EQ(ParseCommandLine({ "--seed=7" }).seed, 7u);
    // An absent seed stays unset, so it can be told from a seed of 0.
    EXPECT_FALSE(ParseCommandLine({}).seed.has_value());
    EXPECT_TRUE(ParseCommandLine({ "--help" }).help);
    EXPECT_TRUE(ParseCommandLine({ "-h" }).help);
    EXPECT_TRUE(ParseCommandLine({ "--version" }).version);
}

// The value must be a number to its last character, which is why 12x fails, and "-3" after --seed
// is read as its value, not as another option.
TEST(CommandLine, RefusesWhatItDoesNotUnderstand) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const std::vector<Case> cases {
        { { "--colour" }, "unknown option --colour" },
        { { "game.scb" }, "unknown option game.scb" },
        { { "--seed" }, "--seed needs a value" },
        { { "--data-dir=" }, "--data-dir needs a value" },
        { { "--trace" }, "--trace needs a value" },
        { { "--seed", "twelve" }, "--seed needs a whole number, not twelve" },
        { { "--seed", "-3" }, "--seed needs a whole number, not -3" },
        { { "--turns", "many" }, "--turns needs a whole number up to 1000, not many" },
        { { "--seed", "12x" }, "--seed needs a whole number, not 12x" },
        { { "--seed", "99999999999999999999999" },
            "--seed needs a whole number, not 99999999999999999999999" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args[0];
}

TEST(CommandLine, HelpListsTheOptionsAndVersionPrintsTheVersionLine) {
    const std::string usage = UsageText();
    for (const char* option : { "--seed N", "--data-dir DIR", "--config-dir DIR", "--snapshot DIR",
             "--trace FILE", "--turns N", "--version", "--help" })
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(VersionText(), "Quorvane Version 6.1\n");
}

} // namespace
