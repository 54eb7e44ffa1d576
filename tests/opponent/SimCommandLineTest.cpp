// The simulator's command line: each value refused past the field it goes into, never wrapped.
#include "SimCommandLine.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// A row counts as refused when ParseCommandLine leaves a non-empty error, so the table tests
// acceptance alone; the checks after it pin the stored values and the wording of one message.
TEST(SimCommandLine, ValuesPastTheirFieldAreRefusedAndEverySeedIsTaken) {
    struct Case {
        std::vector<std::string> args;
        bool refused;
    };
    // Limits are tested from both sides: 256 threads pass and 257 fail. 4294967297 is 2^32 + 1,
    // which cut to 32 bits would leave 1, a believable number of games.
    const Case cases[] = {
        // Once read as 0 or 1 game.
        { { "--games", "2147483648" }, true },
        { { "--games", "4294967296" }, true },
        { { "--games", "4294967297" }, true },
        { { "--games", "2147483647" }, false },
        { { "--games", "0" }, true },
        { { "--games", "-3" }, true },
        { { "--games", "+3" }, true },
        { { "--games", " 3" }, true },
        { { "--games" }, true },
        { { "--threads", "1000000" }, true },
        { { "--threads", "257" }, true },
        { { "--threads", "256" }, false },
        { { "--threads", "0" }, false },
        { { "--seed", "9223372036854775808" }, false },
        { { "--seed", "18446744073709551615" }, false },
        { { "--seed", "18446744073709551616" }, true },
        { { "--soak", "99999999999" }, true },
        { { "--think-ms", "0" }, true },
        { { "--playouts", "1000001" }, true },
        { { "--trace", "" }, true },
        { { "--user-skill", "Grandmaster" }, false },
        { { "--bogus" }, true },
    };
    for (const Case& c : cases) {
        const sim::Command command = sim::ParseCommandLine(c.args);
        // A row needs at least one argument, because the label reads args[0]; a lone flag such as
        // --games is printed twice.
        EXPECT_EQ(!command.error.empty(), c.refused) << c.args[0] << " " << c.args.back();
    }
    // This is 2^64 - 1, so a seed that passed through a signed 64-bit number would not come back
    // equal.
    EXPECT_EQ(sim::ParseCommandLine({ "--seed", "18446744073709551615" }).options.seed,
        18446744073709551615ull);
    EXPECT_EQ(sim::ParseCommandLine({ "--games", "2147483647" }).options.games, 2147483647);
    EXPECT_EQ(sim::ParseCommandLine({ "--games", "2147483648" }).error,
        "bad value for --games: 2147483648 (1 to 2147483647)");
}

} // namespace
