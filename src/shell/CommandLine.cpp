#include "shell/CommandLine.h"

#include <charconv>

namespace quorvane {

namespace {
bool TakesValue(const std::string& option) {
    return option == "--seed" || option == "--data-dir" || option == "--config-dir"
        || option == "--snapshot";
}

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
            value = option.substr(eq + 1);
            option = option.substr(0, eq);
            hasValue = true;
        }
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--version") {
            options.version = true;
            continue;
        }
        if (!TakesValue(option)) {
            options.error = "unknown option " + args[i];
            return options;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                options.error = option + " needs a value";
                return options;
            }
            value = args[++i];
        }
        if (value.empty()) {
            options.error = option + " needs a value";
            return options;
        }
        if (option == "--seed") {
            options.seed = ParseSeed(value);
            if (!options.seed) {
                options.error = "--seed needs a whole number, not " + value;
                return options;
            }
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--config-dir") {
            options.configDir = value;
        } else {
            options.snapshotFile = value;
        }
    }
    return options;
}

std::string UsageText() {
    return "Usage: quorvane [OPTION]...\n"
           "Two-hand 500 Rum against the computer.\n"
           "\n"
           "  --seed N           shuffle from a fixed seed, so the same deals come again\n"
           "  --data-dir DIR     the program folder with the cards, sounds and music\n"
           "                     (default: the installed data folder)\n"
           "  --config-dir DIR   keep the preferences in DIR instead of the per-user\n"
           "                     configuration folder (also QUORVANE_CONFIG_DIR)\n"
           "  --snapshot FILE    draw the dealt table into the PNG picture FILE and quit\n"
           "  --version          print the version and quit\n"
           "  --help             print this help and quit\n"
           "\n"
           "Scoreboards go to the per-user data folder; QUORVANE_DATA_DIR chooses another.\n";
}

std::string VersionText() {
    return std::string(ProductName) + " Version " + ProductVersion + "\n";
}

} // namespace quorvane
