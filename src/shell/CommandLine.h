// The options the game is started with: help, version, a fixed seed, the folders, a trace of the
// play and a picture run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

inline constexpr const char* ProductName = "Quorvane";
inline constexpr const char* ProductVersion = "6.1";
// What the program was built as, "(64 Bit)" or "(32 Bit)": the Intro window and About show it.
inline std::string BuildBitsText() {
    return "(" + std::to_string(sizeof(void*) * 8) + " Bit)";
}

struct CommandLineOptions {
    bool help = false;
    bool version = false;
    std::optional<std::uint64_t> seed; // a reproducible shuffle
    std::string dataDir; // the program folder (card pictures, sounds ...)
    std::string configDir; // where the settings store lives
    std::string tracePath; // every play of the games is written here, one JSON line each
    std::string snapshotDir; // pictures of the table at every window and card size go here
    int turns = 6; // turns played before each of those pictures
    std::string error; // why the arguments were refused; empty when accepted
};

// Reads the arguments after the program's name. An unknown option, a missing value or a seed
// that is not a whole number leaves the reason in error.
CommandLineOptions ParseCommandLine(const std::vector<std::string>& args);

// What --help prints.
std::string UsageText();
// What --version prints: the product and the version line.
std::string VersionText();

} // namespace quorvane
