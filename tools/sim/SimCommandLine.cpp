/*
 * Turns the program's arguments into one Command: run options, mode switches and, when something
 * is refused, an error text. ParseCommandLine walks the arguments once from left to right, and
 * small local helpers fetch a value, check its range and word the refusal. Numbers go through
 * ParseNumber before they are narrowed to the field's type, while levels, rules and engine
 * commands are handed to ParseSkill, SetRule and SplitCommand. The caller must look at error
 * before it uses the rest, since options read before the refusal stay set.
 */
#include "SimCommandLine.h"

#include "EngineProcess.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <sstream>

namespace quorvane::sim {

// The limits in this text are typed by hand, so a change to MaxThreads or to a range below must be
// made here too.
const char* const Usage
    = "usage: quorvane-sim [--games N] [--seed S] [--user-skill LEVEL] [--opp-skill LEVEL]\n"
      "                    [--rules LIST] [--prefs LIST] [--trace FILE] [--json] [--matrix]\n"
      "                    [--think-ms N] [--playouts N] [--threads N]\n"
      "                    [--persian-between-rounds]\n"
      "--think-ms caps each of Grandmaster's decisions, on either side\n"
      "(20 by default), --playouts N plays N deals per candidate instead (the same run for a\n"
      "seed whatever --threads; 8 in --matrix unless a budget is given), --threads N spreads\n"
      "them (0: every core, at most 256). --seed takes any 64-bit value.\n"
      "       quorvane-sim --soak N [--seed S] [--json] [--persian-between-rounds]\n"
      "Engines (docs/engine-protocol.md): --user-engine CMD, --opp-engine CMD play a side with an\n"
      "outside program, run without a shell (CMD split into words; '...' and \"...\" quote);\n"
      "--engine-ms N limits each of its decisions (1000 by default).\n"
      "       quorvane-sim --serve LEVEL [--think-ms N] [--playouts N] [--threads N]\n"
      "answers the protocol on standard input and output with our own level.\n";

namespace {
// A whole number of digits only, from minimum to maximum; a sign, a space or a value past the
// field is refused.
bool ParseNumber(
    const std::string& text, std::uint64_t minimum, std::uint64_t maximum, std::uint64_t& out) {
    // The empty test must come first, as text[0] is looked at next.
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    // from_chars stops at the first character that is not a digit without calling it an error, so
    // "12x" is refused only because end falls short of the text's end. A value past 64 bits comes
    // back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc {} && end == text.data() + text.size() && out >= minimum
        && out <= maximum;
}
} // namespace

// The first error ends the loop, so only one refusal is reported and later arguments go unread.
// --help does not end it: a bad argument after it still sets error.
Command ParseCommandLine(const std::vector<std::string>& args) {
    Command c;
    Options& options = c.options;
    for (std::size_t i = 0; i < args.size() && c.error.empty(); ++i) {
        const std::string& arg = args[i];
        std::string v;
        const bool hasValue = i + 1 < args.size();
        // Moves i on, so the loop does not read the value again as an option. The next argument is
        // taken whatever it looks like: "--games --json" is refused with --json as the bad value.
        auto value = [&] {
            if (!hasValue)
                return false;
            v = args[++i];
            return true;
        };
        // An empty argument typed as the value is a bad value, not a missing one; hasValue tells
        // them apart.
        auto bad = [&](const std::string& range) {
            c.error = v.empty() && !hasValue
                ? "missing value for " + arg
                : "bad value for " + arg + ": " + v + " (" + range + ")";
        };
        std::uint64_t n = 0;
        if (arg == "--json") {
            c.json = true;
        } else if (arg == "--matrix") {
            c.matrix = true;
        } else if (arg == "--persian-between-rounds") {
            options.persianBetweenRounds = true;
        } else if (arg == "--help" || arg == "-h") {
            c.help = true;
        } else if (arg == "--think-ms" || arg == "--playouts") {
            // Zero is accepted for --playouts but not for --think-ms.
            const std::uint64_t least = arg == "--think-ms" ? 1 : 0;
            if (!value() || !ParseNumber(v, least, 1000000, n)) {
                bad(std::to_string(least) + " to 1000000");
                break;
            }
            c.budgetGiven = true;
            (arg == "--think-ms" ? options.thinkMs : options.playouts) = static_cast<int>(n);
        } else if (arg == "--threads") {
            if (!value() || !ParseNumber(v, 0, MaxThreads, n)) {
                bad("0 to " + std::to_string(MaxThreads));
                break;
            }
            options.threads = static_cast<int>(n);
        } else if (arg == "--games" || arg == "--soak") {
            // --soak is held to an int's range although its field is wider, because Soak passes
            // each game's index on as an int.
            if (!value() || !ParseNumber(v, 1, INT_MAX, n)) {
                bad("1 to " + std::to_string(INT_MAX));
                break;
            }
            if (arg == "--games")
                options.games = static_cast<int>(n);
            else
                c.soak = static_cast<long long>(n);
        } else if (arg == "--seed") {
            if (!value() || !ParseNumber(v, 0, UINT64_MAX, n)) {
                bad("0 to " + std::to_string(UINT64_MAX));
                break;
            }
            options.seed = n;
        } else if (arg == "--user-skill" || arg == "--opp-skill") {
            if (!value()) {
                c.error = "missing value for " + arg;
                break;
            }
            const auto skill = ParseSkill(v);
            if (!skill)
                c.error = "bad value for " + arg + ": " + v;
            else
                (arg == "--user-skill" ? options.userSkill : options.oppSkill) = *skill;
        } else if (arg == "--rules" || arg == "--prefs") {
            if (!value()) {
                c.error = "missing value for " + arg;
                break;
            }
            std::stringstream list(v);
            std::string item;
            // Empty items are skipped, so "Persian,,Deal7Cards" sets two rules and an empty list
            // sets none. A repeated --rules adds to the rules already set.
            while (c.error.empty() && std::getline(list, item, ',')) {
                if (item.empty())
                    continue;
                if (arg == "--rules") {
                    if (!SetRule(options.rules, item))
                        c.error = "bad rule in --rules: " + item;
                } else if (item == "NoAnimation") {
                    options.noAnimation = true;
                } else if (item == "QuickDeal") {
                    options.quickDeal = true;
                } else {
                    c.error = "bad preference in --prefs: " + item;
                }
            }
        } else if (arg == "--trace") {
            if (!value() || v.empty())
                c.error = "missing value for --trace";
            else
                c.tracePath = v;
        } else if (arg == "--user-engine" || arg == "--opp-engine") {
            // Engines over the protocol (and our own level answering it).
            if (!value()) {
                c.error = "missing value for " + arg;
                break;
            }
            std::string error;
            // An empty word list is the sign of refusal; error then supplies the reason shown.
            auto words = SplitCommand(v, error);
            if (words.empty())
                c.error = "bad command for " + arg + ": " + error;
            else
                (arg == "--user-engine" ? options.userEngine : options.oppEngine) = std::move(words);
        } else if (arg == "--engine-ms") {
            if (!value() || !ParseNumber(v, 1, 600000, n)) {
                bad("1 to 600000");
                break;
            }
            options.engineMs = static_cast<int>(n);
        } else if (arg == "--serve") {
            if (!value()) {
                c.error = "missing value for --serve";
                break;
            }
            c.serve = ParseSkill(v);
            if (!c.serve)
                c.error = "bad value for --serve: " + v;
        } else {
            c.error = "unknown argument " + arg;
        }
    }
    // Tested after the loop because the options may come in any order.
    if (c.error.empty() && (!options.userEngine.empty() || !options.oppEngine.empty())
        && (c.matrix || c.soak > 0))
        c.error = "--user-engine and --opp-engine play single runs, not --matrix or --soak";
    return c;
}

} // namespace quorvane::sim
