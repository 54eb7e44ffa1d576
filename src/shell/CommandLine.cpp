/*
 * Turns the program's arguments into a CommandLineOptions and supplies the help and version texts.
 * The parser walks the arguments once, splits off a value joined by an equals sign or takes the
 * next argument, and stores it in the field of its option. The first refusal ends the walk with
 * its reason in error, and fields filled before it keep their values, so callers must look at
 * error first.
 */
#include "shell/CommandLine.h"

#include "core/Translatable.h"

#include <charconv>

namespace quorvane {

namespace {
// An option named here also needs its own branch in ParseCommandLine, since the last branch there
// takes whatever is left as the snapshot folder.
bool TakesValue(const std::string& option) {
    return option == "--seed" || option == "--data-dir" || option == "--data"
        || option == "--config-dir" || option == "--trace" || option == "--snapshot"
        || option == "--turns";
}

// Takes decimal digits only: a sign, a blank, trailing text as in "7x" or a number beyond 64 bits
// gives no value.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc {} || ptr != end)
        return std::nullopt;
    return value;
}
} // namespace

CommandLineOptions ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::string value;
        bool hasValue = false;
        // "--seed=7" and "--seed 7" mean the same.
        if (const auto eq = option.find('=');
            option.rfind("--", 0) == 0 && eq != std::string::npos) {
            // The value is cut off before option is shortened, as both come from the same string.
            // Only the first equals sign splits, so "--trace=a=b" names the file "a=b".
            value = option.substr(eq + 1);
            option = option.substr(0, eq);
            hasValue = true;
        }
        if (option == "--help" || option == "-h") {
            // Parsing goes on after this flag, so a bad argument later on still sets error.
            options.help = true;
            continue;
        }
        if (option == "--version") {
            options.version = true;
            continue;
        }
        if (!TakesValue(option)) {
            // The message shows the argument as typed, with any "=value" that was cut from option.
            options.error = Compose(QV_TR("Startup", "unknown option %1"), { AsIs(args[i]) });
            return options;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                options.error = Compose(QV_TR("Startup", "%1 needs a value"), { AsIs(option) });
                return options;
            }
            // Stepping i here keeps the loop from reading the value as an option; even one that
            // begins with dashes is taken as a value.
            value = args[++i];
        }
        // Catches both "--seed=" and an empty argument after the option.
        if (value.empty()) {
            options.error = Compose(QV_TR("Startup", "%1 needs a value"), { AsIs(option) });
            return options;
        }
        if (option == "--seed") {
            options.seed = ParseSeed(value);
            if (!options.seed) {
                options.error = Compose(
                    QV_TR("Startup", "--seed needs a whole number, not %1"), { AsIs(value) });
                return options;
            }
        } else if (option == "--turns") {
            const auto turns = ParseSeed(value);
            // The limit is tested on the 64-bit number, so the later cast to int cannot overflow;
            // 0 is accepted.
            if (!turns || *turns > 1000) {
                options.error
                    = Compose(QV_TR("Startup", "--turns needs a whole number up to 1000, not %1"),
                        { AsIs(value) });
                return options;
            }
            options.turns = static_cast<int>(*turns);
        } else if (option == "--data-dir" || option == "--data") {
            // --data is the older spelling.
            options.dataDir = value;
        } else if (option == "--config-dir") {
            options.configDir = value;
        } else if (option == "--trace") {
            options.tracePath = value;
        } else {
            options.snapshotDir = value;
        }
    }
    return options;
}

// The default of 6 given for --turns repeats the initial value of CommandLineOptions::turns, so
// the two must change together.
std::string UsageText() {
    return QV_TR("Startup",
        "Usage: quorvane [OPTION]...\n"
        "Two-hand 500 Rum against the computer.\n"
        "\n"
        "  --seed N           shuffle from a fixed seed, so the same deals come again\n"
        "  --data-dir DIR     the program folder with the cards, sounds and music\n"
        "                     (default: the installed data folder)\n"
        "  --config-dir DIR   keep the preferences in DIR instead of the per-user\n"
        "                     configuration folder (also QUORVANE_CONFIG_DIR)\n"
        "  --trace FILE       write every play of the games to FILE as JSON Lines, in the\n"
        "                     simulator's trace format\n"
        "  --snapshot DIR     write PNG pictures of a seeded table at every window size\n"
        "                     and card size into DIR and quit\n"
        "  --turns N          turns played before each picture (default 6)\n"
        "  --version          print the version and quit\n"
        "  --help             print this help and quit\n"
        "\n"
        "Scoreboards go to the per-user data folder; QUORVANE_DATA_DIR chooses another.\n");
}

std::string VersionText() {
    // The line break is added outside the translatable text, so a translation need not carry it.
    return Compose(QV_TR("Startup", "%1 Version %2"), { AsIs(ProductName), AsIs(ProductVersion) })
        + "\n";
}

} // namespace quorvane
