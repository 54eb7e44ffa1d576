// A MIDI file of any bytes, as a player may choose for the music, played as the game plays it:
// through the mixer and the synthesiser on the dummy audio driver, started, measured and stopped
// without a crash or a hang.
#include "FuzzSupport.h"
#include "audio/AudioOutput.h"
#include "audio/SdlMusic.h"
#include "audio/SoundFonts.h"

#include <cstdlib>

using namespace quorvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static AudioOutput output;
    static SdlMusic music(output, FindSoundFont(SystemSoundFontPlaces({})));
    const std::string path = fuzz::WriteScratchFile("tune.mid", fuzz::Text(data, size));
    if (music.Play(path)) {
        FUZZ_EXPECT(music.LengthMs() >= -1);
        FUZZ_EXPECT(music.PositionMs() >= 0);
    }
    music.Close();
    FUZZ_EXPECT(music.Stopped());
    return 0;
}
