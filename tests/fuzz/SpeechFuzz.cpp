// A speech file of any bytes, read both as a voice font and as a dictionary, as a player may name
// either: the voice is chosen by the name it gives, and a phrase of the game is said through the
// dictionary.
#include "FuzzSupport.h"
#include "audio/AudioOutput.h"
#include "audio/EspeakSpeech.h"
#include "audio/Pronunciations.h"

#include <cstdlib>

using namespace quorvane;

namespace {
const char* const Phrases[] = { "Hello Bob", "I meld three kings", "Your turn",
    "Ten of hearts, Queen of spades", "Bob wins the game 520 to 415" };

// Opened once before the inputs, so what the device and the speech engine keep for the process
// is no leak of theirs.
AudioOutput* output = nullptr;
EspeakSpeech* speech = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No sound is heard: the phrases are made and handed to a silent device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    output = new AudioOutput;
    speech = new EspeakSpeech(*output);
    FUZZ_EXPECT(speech->SpeechAvailable());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    const std::string path = fuzz::WriteScratchFile("speech.txt", text);

    const auto dictionary = Pronunciations::Load(path);
    FUZZ_EXPECT(dictionary.has_value());
    FUZZ_EXPECT(dictionary->Apply("").empty());
    FUZZ_EXPECT(Pronunciations().Apply(Phrases[0]) == Phrases[0]);
    const auto font = VoiceFont::Load(path);
    FUZZ_EXPECT(!font || !font->voice.empty());

    speech->LoadDictionary(path);
    if (speech->OpenSpeech(path))
        speech->Speak(Phrases[size % std::size(Phrases)]);
    return 0;
}
