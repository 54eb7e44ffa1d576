#include "audio/MidiLength.h"

#include "core/FileReading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// Far more than any piece of music; a larger file is not read into memory at all.
constexpr std::uintmax_t LargestFile = 16u << 20;
constexpr std::uint32_t DefaultTempo = 500000; // microseconds per quarter note

// Reads within one chunk; every read past its end fails.
class Reader {
public:
    Reader(const std::string& bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes)
        , at_(begin)
        , end_(end) { }

    bool AtEnd() const { return at_ >= end_; }
    std::optional<std::uint32_t> Byte() {
        if (at_ >= end_)
            return std::nullopt;
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    std::optional<std::uint32_t> BigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const auto b = Byte();
            if (!b)
                return std::nullopt;
            value = value << 8 | *b;
        }
        return value;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    std::optional<std::uint32_t> VarLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = Byte();
            if (!b)
                return std::nullopt;
            value = value << 7 | (*b & 0x7F);
            if ((*b & 0x80) == 0)
                return value;
        }
        return std::nullopt;
    }
    bool Skip(std::uint32_t count) {
        if (count > end_ - at_)
            return false;
        at_ += count;
        return true;
    }

private:
    const std::string& bytes_;
    std::size_t at_;
    std::size_t end_;
};

struct TempoChange {
    std::uint64_t tick;
    std::uint32_t microsPerQuarter;
};

// One track chunk: the tick of its last event, with its tempo changes added to the map and its
// program changes to `programs`.
std::optional<std::uint64_t> ReadTrack(
    Reader track, std::vector<TempoChange>& tempos, Programs& programs) {
    std::uint64_t tick = 0;
    std::uint32_t runningStatus = 0;
    while (!track.AtEnd()) {
        const auto delta = track.VarLength();
        auto status = track.Byte();
        if (!delta || !status)
            return std::nullopt;
        tick += *delta;
        if (*status < 0x80) {
            // Running status: the byte read is the first data byte of the last status's message.
            if (runningStatus == 0)
                return std::nullopt;
            const bool oneByte = (runningStatus & 0xF0) == 0xC0 || (runningStatus & 0xF0) == 0xD0;
            if ((runningStatus & 0xF0) == 0xC0)
                programs.set(*status);
            if (!oneByte && !track.Skip(1))
                return std::nullopt;
            continue;
        }
        if (*status < 0xF0) {
            runningStatus = *status;
            const bool oneByte = (*status & 0xF0) == 0xC0 || (*status & 0xF0) == 0xD0;
            if ((*status & 0xF0) == 0xC0) {
                const auto program = track.Byte();
                if (!program)
                    return std::nullopt;
                programs.set(*program & 0x7F);
                continue;
            }
            if (!track.Skip(oneByte ? 1 : 2))
                return std::nullopt;
            continue;
        }
        runningStatus = 0;
        if (*status == 0xF0 || *status == 0xF7) {
            const auto length = track.VarLength();
            if (!length || !track.Skip(*length))
                return std::nullopt;
            continue;
        }
        if (*status != 0xFF)
            return std::nullopt; // system messages other than these have no place in a file
        const auto type = track.Byte();
        const auto length = track.VarLength();
        if (!type || !length)
            return std::nullopt;
        if (*type == 0x2F)
            return tick; // the end of the track; whatever follows is not played
        if (*type == 0x51 && *length == 3) {
            const auto tempo = track.BigEndian(3);
            if (!tempo)
                return std::nullopt;
            tempos.push_back({ tick, *tempo });
        } else if (!track.Skip(*length)) {
            return std::nullopt;
        }
    }
    return tick;
}

double Seconds(std::uint64_t lastTick, std::vector<TempoChange> tempos, std::uint32_t ppqn) {
    std::stable_sort(tempos.begin(), tempos.end(),
        [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double seconds = 0;
    std::uint64_t tick = 0;
    std::uint32_t tempo = DefaultTempo;
    for (const TempoChange& change : tempos) {
        if (change.tick >= lastTick)
            break;
        seconds += static_cast<double>(change.tick - tick) * tempo / 1e6 / ppqn;
        tick = change.tick;
        tempo = change.microsPerQuarter;
    }
    return seconds + static_cast<double>(lastTick - tick) * tempo / 1e6 / ppqn;
}

// The piece's length in milliseconds, its program changes added to `programs`; -1 when the bytes
// cannot be read as MIDI.
int ReadPiece(const std::string& bytes, Programs& programs) {
    Reader file(bytes, 0, bytes.size());
    const auto magic = file.BigEndian(4);
    const auto headerLength = file.BigEndian(4);
    if (!magic || *magic != 0x4D546864 /* "MThd" */ || !headerLength || *headerLength < 6)
        return -1;
    const auto format = file.BigEndian(2);
    const auto tracks = file.BigEndian(2);
    const auto division = file.BigEndian(2);
    // Time in SMPTE frames (the top bit of the division) is not read.
    if (!format || *format > 2 || !tracks || *tracks == 0 || !division || *division == 0
        || (*division & 0x8000) != 0 || !file.Skip(*headerLength - 6))
        return -1;

    std::vector<TempoChange> tempos;
    std::uint64_t lastTick = 0;
    std::uint32_t tracksRead = 0;
    std::size_t at = 8 + *headerLength;
    while (tracksRead < *tracks && at < bytes.size()) {
        Reader chunk(bytes, at, bytes.size());
        const auto type = chunk.BigEndian(4);
        const auto length = chunk.BigEndian(4);
        if (!type || !length || *length > bytes.size() - at - 8)
            return -1;
        const std::size_t begin = at + 8;
        at = begin + *length;
        if (*type != 0x4D54726B /* "MTrk" */)
            continue; // chunks of other kinds are skipped, as the format asks
        const auto last = ReadTrack(Reader(bytes, begin, at), tempos, programs);
        if (!last)
            return -1;
        lastTick = std::max(lastTick, *last);
        ++tracksRead;
    }
    if (tracksRead < *tracks)
        return -1;
    const double ms = Seconds(lastTick, std::move(tempos), *division) * 1000.0;
    // Weeks of music are no piece the game plays.
    if (ms > static_cast<double>(std::numeric_limits<int>::max()))
        return -1;
    return static_cast<int>(std::lround(ms));
}

} // namespace

int MidiLengthMsOf(const std::string& bytes) {
    Programs unused;
    return ReadPiece(bytes, unused);
}

std::optional<Programs> MidiProgramsOf(const std::string& bytes) {
    Programs programs;
    if (ReadPiece(bytes, programs) < 0)
        return std::nullopt;
    return programs;
}

namespace {
// Never waits on a pipe in the file's place, nor reads a file past the largest.
bool ReadMidiFile(const std::string& path, std::string& bytes) {
    return ReadFileUpTo(path, LargestFile, bytes) == FileRead::Read;
}
} // namespace

int MidiLengthMs(const std::string& path) {
    std::string bytes;
    return ReadMidiFile(path, bytes) ? MidiLengthMsOf(bytes) : -1;
}

std::optional<Programs> MidiPrograms(const std::string& path) {
    std::string bytes;
    return ReadMidiFile(path, bytes) ? MidiProgramsOf(bytes) : std::nullopt;
}

} // namespace quorvane
