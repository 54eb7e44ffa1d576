// The real sound, music and speech devices of the game, opened together on one audio output.
#pragma once

#include "audio/AudioOutput.h"
#include "audio/EspeakSpeech.h"
#include "audio/SdlMusic.h"
#include "audio/SdlSounds.h"

namespace quorvane {

// Members are destroyed in reverse order, so the devices let go of the output before it closes.
struct AudioDevices {
    AudioOutput output;
    SdlSounds sounds { output };
    SdlMusic music { output };
    EspeakSpeech speech { output };
};

} // namespace quorvane
