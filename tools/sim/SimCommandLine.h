// quorvane-sim's command line: every value checked against the field it goes into.
#pragma once

#include "Simulation.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane::sim {

// The most threads the simulator spreads Grandmaster's play-outs over.
inline constexpr int MaxThreads = 256;

struct Command {
    Options options;
    std::string tracePath;
    bool json = false;
    bool matrix = false;
    bool help = false;
    bool budgetGiven = false; // --think-ms or --playouts
    long long soak = 0;
    std::optional<SkillLevel> serve; // --serve: answer the engine protocol with this level
    std::string error; // why the line was refused; empty when it was not
};

// The arguments after the program's name.
Command ParseCommandLine(const std::vector<std::string>& args);

extern const char* const Usage;

} // namespace quorvane::sim
