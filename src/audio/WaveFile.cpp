/*
 * Reads and rewrites little-endian lengths in place, first that of the whole file, then chunk by
 * chunk; no bytes are added or removed.
 */
#include "audio/WaveFile.h"

#include <cstdint>

namespace quorvane {

namespace {
std::uint32_t Get(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
void Put(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
} // namespace

std::string WaveLengthsWithinFile(std::string bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return bytes;
    const std::uint64_t size = bytes.size();
    if (Get(bytes, 4) > size - 8)
        Put(bytes, 4, static_cast<std::uint32_t>(size - 8));
    std::size_t at = 12;
    // Fewer than 8 bytes left cannot hold a chunk header, so they stay as they are.
    while (at + 8 <= size) {
        const std::uint64_t room = size - at - 8;
        std::uint64_t length = Get(bytes, at + 4);
        // With 100 bytes and a chunk at 36 claiming 1000, room is 56, so 56 is written and the
        // walk ends at 100.
        if (length > room) {
            length = room;
            Put(bytes, at + 4, static_cast<std::uint32_t>(length));
        }
        at += 8 + length + (length % 2); // chunks are padded to an even length
    }
    return bytes;
}

} // namespace quorvane
