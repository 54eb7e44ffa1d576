// A sound file of any bytes, as a player may choose for an effect: played once from its file and
// once as the card sound from memory, into a silent device; whatever the decoders make of it, the
// game goes on.
#include "FuzzSupport.h"
#include "audio/AudioOutput.h"
#include "audio/SdlSounds.h"

#include <cstdlib>

using namespace quorvane;

// SDL_mixer's VOC loader (2.6.2) keeps 792 bytes of every VOC file it decodes: not ours to mend.
// Leaks are traced through the libraries' frames so that only that one is passed over.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2_mixer-2.0.so\n";
}

namespace {
// Opened once before the inputs, so what the device keeps for the process is no leak of theirs.
AudioOutput* output = nullptr;
SdlSounds* sounds = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    output = new AudioOutput;
    sounds = new SdlSounds(*output);
    FUZZ_EXPECT(output->IsOpen());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two names in turn, so the card sound is read afresh each time.
    static bool other = false;
    other = !other;
    const std::string path
        = fuzz::WriteScratchFile(other ? "effect-a.wav" : "effect-b.wav", fuzz::Text(data, size));
    sounds->PlayFile(path, false);
    sounds->PlayCached(path);
    return 0;
}
