#include "audio/MidiLength.h"

// smf.h pulls glib in inside extern "C", which breaks glib's C++ templates; including it first
// keeps it outside.
#include <cmath>
#include <glib.h>
#include <smf.h>

namespace quorvane {

int MidiLengthMs(const std::string& path) {
    smf_t* smf = smf_load(path.c_str());
    if (!smf)
        return -1;
    const double seconds = smf_get_length_seconds(smf);
    smf_delete(smf);
    return static_cast<int>(std::lround(seconds * 1000.0));
}

} // namespace quorvane
