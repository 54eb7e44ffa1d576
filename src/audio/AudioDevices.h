// The real sound, music and speech devices of the game, opened together on one audio output.
#pragma once

#include "audio/AudioOutput.h"
#include "audio/EspeakSpeech.h"
#include "audio/SdlMusic.h"
#include "audio/SdlSounds.h"
#include "audio/SoundFonts.h"

#include <string>

namespace quorvane {

// Members are destroyed in reverse order, so the devices let go of the output before it closes.
// The music's SoundFont is looked for on the system and in the program folder.
struct AudioDevices {
    explicit AudioDevices(const std::string& programFolder = {})
        : music(output, FindSoundFont(SystemSoundFontPlaces(programFolder))) { }
    AudioOutput output;
    SdlSounds sounds { output };
    SdlMusic music;
    EspeakSpeech speech { output };
};

} // namespace quorvane
