// The simulator's arguments, any bytes cut into words at NUL: refused with a reason, or read into
// values each inside its field.
#include "FuzzSupport.h"
#include "SimCommandLine.h"

#include <climits>
#include <string>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args
        = size == 0 ? std::vector<std::string> {} : fuzz::Parts(fuzz::Text(data, size), '\0');
    const sim::Command c = sim::ParseCommandLine(args);
    if (!c.error.empty())
        return 0;
    const sim::Options& o = c.options;
    FUZZ_EXPECT(o.games >= 1);
    FUZZ_EXPECT(o.threads >= 0 && o.threads <= sim::MaxThreads);
    FUZZ_EXPECT(o.thinkMs >= 1 && o.thinkMs <= 1000000);
    FUZZ_EXPECT(o.playouts >= 0 && o.playouts <= 1000000);
    FUZZ_EXPECT(c.soak >= 0 && c.soak <= INT_MAX);
    // The last seed given is the seed read, whatever its size.
    for (std::size_t i = args.size(); i-- > 1;) {
        if (args[i - 1] == "--seed") {
            FUZZ_EXPECT(std::stoull(args[i]) == o.seed);
            break;
        }
    }
    return 0;
}
