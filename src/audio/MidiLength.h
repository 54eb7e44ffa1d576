// The playing time of a Standard MIDI File, read from its own events and tempo map.
#pragma once

#include <string>

namespace quorvane {

// Milliseconds from the start to the last event; -1 when the file cannot be read as MIDI.
int MidiLengthMs(const std::string& path);

} // namespace quorvane
