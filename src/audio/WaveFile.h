// The lengths in a wave file's header held to the file: the decoder takes each chunk's length for
// true and asks for that much memory before it finds the file short, so a file cut short (or one
// whose header lies) would have it ask for gigabytes.
#pragma once

#include <string>

namespace quorvane {

// The bytes with the RIFF length and the length of every chunk cut to what the file holds, so a
// wave file cut short plays what it has. Anything that is not a RIFF WAVE file comes back as it
// is.
std::string WaveLengthsWithinFile(std::string bytes);

} // namespace quorvane
