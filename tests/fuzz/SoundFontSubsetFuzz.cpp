// A SoundFont of any bytes in the system's place (a damaged or replaced file): the music's subset
// of its presets is made or refused, read whole without running past its end, and what the
// synthesiser loads of it holds only presets of the programs asked for.
#include "FuzzSupport.h"
#include "audio/SoundFontSubset.h"

#include <fluidsynth.h>
#include <vector>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteScratchFile("font.sf2", fuzz::Text(data, size));
    auto subset = SoundFontSubset::Make(path, Programs().set(5));
    if (!subset)
        return 0;
    FUZZ_EXPECT(subset->Kept() == Programs().set(0).set(5));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::vector<char> bytes(static_cast<std::size_t>(subset->Size()));
    FUZZ_EXPECT(subset->Read(0, bytes.data(), bytes.size(), file));
    FUZZ_EXPECT(!subset->Read(subset->Size(), bytes.data(), 1, file));
    std::fclose(file);

    static fluid_settings_t* settings = [] {
        for (int level : { FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG })
            fluid_set_log_function(level, nullptr, nullptr);
        fluid_settings_t* made = new_fluid_settings();
        fluid_settings_setint(made, "synth.dynamic-sample-loading", 1);
        return made;
    }();
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_synth_add_sfloader(synth, NewSoundFontSubsetLoader(settings));
    const std::string name = OfferSoundFontSubset(std::move(*subset));
    const int id = fluid_synth_sfload(synth, name.c_str(), 1);
    if (id != FLUID_FAILED) {
        fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth, id);
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t* preset = fluid_sfont_iteration_next(font))
            FUZZ_EXPECT(fluid_preset_get_num(preset) == 0 || fluid_preset_get_num(preset) == 5);
        fluid_synth_noteon(synth, 0, 60, 100);
        float out[2 * 256];
        fluid_synth_write_float(synth, 256, out, 0, 2, out, 1, 2);
    }
    delete_fluid_synth(synth);
    WithdrawSoundFontSubset(name);
    return 0;
}
