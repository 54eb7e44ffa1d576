// The settings file itself of any bytes, as a damaged or hand-edited file may be: the store reads
// it, the program starts on it with every value in its range, and what it saves reads back to the
// same values.
#include "SettingsChecks.h"
#include "prefs/QtSettingsStore.h"

#include <QCoreApplication>
#include <filesystem>

using namespace quorvane;
using namespace quorvane::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A folder of its own for each input: the store's files are cached by name.
    static int run = 0;
    const std::string folder = Scratch() / ("run" + std::to_string(++run));
    Scratch().Write("run" + std::to_string(run) + "/Quorvane.ini", Text(data, size));
    {
        Preferences saved;
        bool safeMode = false;
        {
            // The store writes its file when it goes.
            QtSettingsStore store(folder);
            Game first(false, &store);
            StartUp(first, size % 2 == 0);
            SaveSettings(first.ctx, first.profile);
            saved = first.ctx.prefs;
            safeMode = first.profile.SafeMode;
        }
        QtSettingsStore reread(folder);
        Game second(safeMode, &reread);
        LoadSettings(second.ctx, second.profile);
        CheckRanges(second.ctx.prefs);
        for (const FlagKey& key : FlagKeys())
            FUZZ_EXPECT(key.field(second.ctx.prefs) == key.field(saved));
        for (const IntegerKey& key : IntegerKeys())
            FUZZ_EXPECT(key.field(second.ctx.prefs) == key.field(saved));
        for (const ColourKey& key : ColourKeys())
            FUZZ_EXPECT(key.field(second.ctx.prefs) == key.field(saved));
        for (const PathKey& key : PathKeys())
            FUZZ_EXPECT(key.field(second.ctx.prefs) == key.field(saved));
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return 0;
}
