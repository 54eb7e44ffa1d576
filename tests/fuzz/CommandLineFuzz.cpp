// The game's arguments, any bytes cut into words at NUL: refused with a reason or read so that
// the same options written out again read the same.
#include "FuzzSupport.h"
#include "shell/CommandLine.h"

using namespace quorvane;

namespace {

// Leaves out what is unset, since an empty path or a missing seed stands for an option not given.
// The seed is joined to its option by "=", the paths follow theirs as a separate word.
std::vector<std::string> Written(const CommandLineOptions& o) {
    std::vector<std::string> args;
    if (o.help)
        args.push_back("--help");
    if (o.version)
        args.push_back("--version");
    if (o.seed)
        args.push_back("--seed=" + std::to_string(*o.seed));
    for (const auto& [option, value] :
        { std::pair { "--data-dir", o.dataDir }, { "--config-dir", o.configDir },
            { "--trace", o.tracePath }, { "--snapshot", o.snapshotDir } })
        if (!value.empty()) {
            args.push_back(option);
            args.push_back(value);
        }
    // Turns has no unset state to test for, so it is written even when the input did not name it.
    args.push_back("--turns");
    args.push_back(std::to_string(o.turns));
    return args;
}

bool Same(const CommandLineOptions& a, const CommandLineOptions& b) {
    return a.help == b.help && a.version == b.version && a.seed == b.seed && a.dataDir == b.dataDir
        && a.configDir == b.configDir && a.tracePath == b.tracePath
        && a.snapshotDir == b.snapshotDir && a.turns == b.turns && a.error == b.error;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Parts gives one empty word for empty text, so no input at all is turned into no arguments
    // here.
    const std::vector<std::string> args
        = size == 0 ? std::vector<std::string> {} : fuzz::Parts(fuzz::Text(data, size), '\0');
    const CommandLineOptions options = ParseCommandLine(args);
    if (!options.error.empty())
        return 0;
    FUZZ_EXPECT(options.turns >= 0 && options.turns <= 1000);
    // The error is compared too and is empty here, so the second reading must also be accepted.
    FUZZ_EXPECT(Same(ParseCommandLine(Written(options)), options));
    return 0;
}
