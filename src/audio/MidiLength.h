// The playing time of a Standard MIDI File, read from its own events and tempo map.
#pragma once

#include <bitset>
#include <optional>
#include <string>

namespace quorvane {

// Milliseconds from the start to the last event of any track, with the tempo changes of every
// track; -1 when the file cannot be read as MIDI: not a Standard MIDI File, a chunk or an event
// that runs past its end (a file cut short), time in SMPTE frames, or a file too large to be
// music.
int MidiLengthMs(const std::string& path);

// The same for the bytes of a file.
int MidiLengthMsOf(const std::string& bytes);

// MIDI program numbers.
using Programs = std::bitset<128>;

// The program numbers the program changes of a file's bytes choose, on any channel; nullopt when
// the bytes cannot be read as MIDI (as for its length).
std::optional<Programs> MidiProgramsOf(const std::string& bytes);
std::optional<Programs> MidiPrograms(const std::string& path);

} // namespace quorvane
