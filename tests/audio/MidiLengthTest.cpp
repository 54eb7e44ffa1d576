/*
 * Checks how long a MIDI piece is reckoned to last, in milliseconds, with -1 for whatever is
 * refused. Small helpers put headers and tracks together in memory, so each malformed case differs
 * from a sound file in one chosen way. Further tests compare reading by path with reading the same
 * bytes, and try paths that lead to no regular file.
 */
#include "audio/MidiLength.h"

#include "DiskAudio.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace quorvane;

namespace {

// Writes the lowest bytes of the value, highest first, as MIDI files store numbers: Be(480, 2)
// gives 0x01 0xE0.
std::string Be(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}
std::string Header(int format, int tracks, int division) {
    return "MThd" + Be(6, 4) + Be(format, 2) + Be(tracks, 2) + Be(division, 2);
}
// A declared length of 0 means the true size of the events; another value lets a case claim a
// chunk longer than its data.
std::string Track(const std::string& events, std::uint32_t declaredLength = 0) {
    return "MTrk" + Be(declaredLength ? declaredLength : events.size(), 4) + events;
}
// The explicit length is needed because the bytes contain zeros, at which a plain C string would
// end.
const std::string EndOfTrack = std::string("\x00\xFF\x2F\x00", 4);
// A quarter note at 480 ticks, then running status for the note's end.
const std::string Note = std::string("\x00\x90\x3C\x40\x83\x60\x3C\x00", 8);
// At tick 480: the tempo halves (one million microseconds a quarter).
const std::string SlowDown = std::string("\x83\x60\xFF\x51\x03\x0F\x42\x40", 8);

TEST(MidiLength, ReadsTheTempoMapOfEveryTrackAndRefusesWhatRunsPastItsEnd) {
    // The tempo change stands in the first track and must also slow the second. The added event
    // waits 0x87 0x40, which is 7 * 128 + 64 = 960 ticks, after the note's end at 480: 500 ms +
    // 2000 ms = 2500 ms.
    const std::string twoTracks = Header(1, 2, 480) + Track(SlowDown + EndOfTrack)
        + Track(Note + std::string("\x87\x40\x90\x3E\x40", 5) + EndOfTrack);
    const struct {
        const char* what;
        std::string bytes;
        int ms;
    } cases[] = {
        // 480 ticks at half a second a quarter, then 960 at a second a quarter.
        { "tempo change in another track", twoTracks, 2500 },
        { "one quarter note", Header(0, 1, 480) + Track(Note + EndOfTrack), 500 },
        { "cut short in the last track", twoTracks.substr(0, twoTracks.size() - 3), -1 },
        { "chunk longer than the file", Header(0, 1, 480) + Track(Note + EndOfTrack, 500), -1 },
        { "event past its chunk", Header(0, 1, 480) + Track(Note.substr(0, 6)), -1 },
        { "fewer tracks than the header says", Header(1, 3, 480) + Track(Note + EndOfTrack), -1 },
        { "running status with none set",
            Header(0, 1, 480) + Track(std::string("\x00\x3C\x40", 3) + EndOfTrack), -1 },
        { "time in SMPTE frames", Header(0, 1, 0xE728) + Track(Note + EndOfTrack), -1 },
        { "cut inside the header", Header(0, 1, 480).substr(0, 10), -1 },
        { "not MIDI", "RIFF" + Be(4, 4) + "WAVE", -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MidiLengthMsOf(c.bytes), c.ms) << c.what;
}

TEST(MidiLength, AShippedPieceReadsTheSameFromItsFile) {
    const std::string path = test::DataFile("Music/canyon.mid");
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(
        (std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Both ways of reading must agree to the millisecond, and an absent file is refused like a
    // malformed one.
    EXPECT_EQ(MidiLengthMs(path), 72304);
    EXPECT_EQ(MidiLengthMsOf(bytes), 72304);
    EXPECT_EQ(MidiLengthMs(path + ".absent"), -1);
}

} // namespace

namespace {
// What may stand where the music's file should be: it is no MIDI file, and is never waited on.
TEST(MidiLength, WhatIsNoFileIsRefusedWithoutWaiting) {
    quorvane::test::TempFolder folder;
    const std::string pipe = folder / "pipe.mid";
    // Stops the test if the pipe cannot be made; otherwise its name would be refused merely as an
    // absent file. Opening a pipe without a writer for plain reading would block.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.mid");
    // This link leads to a device that never reaches an end, so reading it whole would not finish.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.mid");
    std::filesystem::create_symlink(folder / "gone", folder / "dangling.mid");
    for (const char* name : { "pipe.mid", "folder.mid", "zero.mid", "dangling.mid" })
        EXPECT_EQ(quorvane::MidiLengthMs(folder / name), -1) << name;
}
} // namespace
