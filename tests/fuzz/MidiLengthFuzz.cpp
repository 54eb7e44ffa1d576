// A MIDI file of any bytes, as a player may choose for the music: its length is read or it is
// turned away, and the reader never reads past the file.
#include "FuzzSupport.h"
#include "audio/MidiLength.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = quorvane::fuzz::Text(data, size);
    const int ms = quorvane::MidiLengthMsOf(bytes);
    FUZZ_EXPECT(ms >= -1);
    // The file read from the disk gives the same.
    FUZZ_EXPECT(quorvane::MidiLengthMs(quorvane::fuzz::WriteScratchFile("tune.mid", bytes)) == ms);
    return 0;
}
