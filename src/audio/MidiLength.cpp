#include "audio/MidiLength.h"

#include <cmath>
#include <fstream>
#include <glib.h> // before smf.h, which would pull it in inside extern "C" and break its C++ parts
#include <smf.h>

namespace quorvane {

int MidiLengthMs(const std::string& path) {
    // libsmf leaks what it set up when a file turns out not to be MIDI at all; such files are
    // turned away by their first bytes before it sees them.
    char magic[4] = {};
    std::ifstream(path, std::ios::binary).read(magic, sizeof magic);
    if (std::string(magic, sizeof magic) != "MThd")
        return -1;
    smf_t* smf = smf_load(path.c_str());
    if (!smf)
        return -1;
    const double seconds = smf_get_length_seconds(smf);
    smf_delete(smf);
    return static_cast<int>(std::lround(seconds * 1000.0));
}

} // namespace quorvane
