// The settings store holding any text under any key: "[Section]" and "key=value" lines of the
// input fill an in-memory store (${PROGRAM} standing for the program folder), and the start-up
// reads run on it. Every value read lies in its key's range, and what the load saves loads again
// to the same saved values.
#include "SettingsChecks.h"

using namespace quorvane;
using namespace quorvane::fuzz;

namespace {

void Fill(MemorySettingsStore& store, const std::string& text) {
    std::string section = "Bob";
    for (std::string line : fuzz::Parts(text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value = line.substr(eq + 1);
        for (auto pos = value.find("${PROGRAM}"); pos != std::string::npos;
             pos = value.find("${PROGRAM}", pos + ProgramFolder().size()))
            value.replace(pos, 10, ProgramFolder());
        store.Write(section, line.substr(0, eq), value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySettingsStore store;
    Fill(store, fuzz::Text(data, size));

    Game first(false);
    first.settings = store;
    StartUp(first, size % 2 == 0);
    SaveSettings(first.ctx, first.profile);

    Game second(first.profile.SafeMode);
    second.settings = first.settings;
    LoadSettings(second.ctx, second.profile);
    CheckRanges(second.ctx.prefs);
    SaveSettings(second.ctx, second.profile);
    FUZZ_EXPECT(second.settings.SectionOf("Bob") == first.settings.SectionOf("Bob"));
    return 0;
}
