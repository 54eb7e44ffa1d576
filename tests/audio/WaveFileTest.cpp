/*
 * Checks that WaveLengthsWithinFile lowers a wave's RIFF and data lengths to the bytes really
 * present and hands other input back unchanged. Le and Wave build small files in memory whose
 * stated lengths need not match the samples behind them, and the table test compares each result
 * byte for byte. The last test does the same with a sound file read from disk, which must come
 * back as it was.
 */
#include "audio/WaveFile.h"

#include "DiskAudio.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

using namespace quorvane;

namespace {

std::string Le(std::uint32_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}
// A mono 8-bit wave whose RIFF and data lengths are as given, holding the samples given.
std::string Wave(std::uint32_t riffLength, std::uint32_t dataLength, const std::string& samples) {
    // The explicit count of 4 keeps the zero bytes, at which a plain literal would end. The chunk
    // comes to 16 bytes, so 44 bytes precede the samples and a true RIFF length is 36 plus their
    // number.
    const std::string format = std::string("\x01\x00\x01\x00", 4) + Le(8000) + Le(8000)
        + std::string("\x01\x00\x08\x00", 4);
    return "RIFF" + Le(riffLength) + "WAVE" + "fmt " + Le(16) + format + "data" + Le(dataLength)
        + samples;
}

TEST(WaveFile, LengthsBeyondTheFileAreCutToWhatItHolds) {
    const std::string samples(100, '\x80');
    const std::string whole = Wave(36 + 100, 100, samples);
    // Cut inside the data chunk's header: only the RIFF length can be held to the file.
    std::string cutInHeader = whole.substr(0, 40);
    // The RIFF length stands at offset 4 and does not count the first 8 bytes, so 40 bytes give
    // 32.
    cutInHeader.replace(4, 4, Le(40 - 8));
    const struct {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        { "a whole file", whole, whole },
        { "data said to be gigabytes", Wave(0xA2FF0000, 0xA2FF0000, samples), whole },
        { "a file cut short", Wave(36 + 100, 100, samples.substr(0, 40)),
            Wave(36 + 40, 40, samples.substr(0, 40)) },
        { "cut inside a chunk header", whole.substr(0, 40), cutInHeader },
        { "no wave file", "OggS" + std::string(40, '\xFF'), "OggS" + std::string(40, '\xFF') },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WaveLengthsWithinFile(c.in), c.out) << c.what;
}

TEST(WaveFile, AShippedSoundIsLeftAsItIs) {
    std::ifstream file(test::DataFile("Sounds/card.wav"), std::ios::binary);
    const std::string bytes(
        (std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that did not open gives no bytes, and the comparison would then prove nothing.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(WaveLengthsWithinFile(bytes), bytes);
}

} // namespace
