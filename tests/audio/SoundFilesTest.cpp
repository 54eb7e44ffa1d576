/*
 * Decodes the event sounds from disk and measures their length, loudness and pitch, so a sound
 * that was badly rendered fails here. ReadWave turns a path into a Wave; the tests pass its
 * samples to Peak and Crossings and compare levels in decibels through Db. An unreadable or
 * foreign file gives a Wave without samples, so each test asserts on the samples before it
 * measures anything.
 */
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<double> samples; // mono, -1..1
    // Meaningful only once a format chunk has set the rate: a default Wave gives 0/0, which is
    // NaN.
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Goes from the last byte down, so the first byte ends up lowest: 44 AC 00 00 (hex) gives 0xAC44,
// 44100. The caller keeps at + size within the string, as the indexing is unchecked.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

Wave ReadWave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wave w;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return w;
    // Chunks start after the 12 bytes of "RIFF", file size and "WAVE"; each needs its 8 bytes of
    // id and size to be read at all.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        if (id == "fmt ") {
            // Offsets count from the chunk's id: 8 bytes of header and 2 of format tag come before
            // the channels.
            w.channels = static_cast<int>(Little(bytes, at + 10, 2));
            w.rate = static_cast<int>(Little(bytes, at + 12, 4));
            w.bits = static_cast<int>(Little(bytes, at + 22, 2));
        } else if (id == "data" && w.bits == 16 && w.channels == 1) {
            // Relies on the format chunk having come first. The second bound stops at the end of
            // the file when the declared size runs past it, and a lone last byte is dropped.
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < bytes.size(); i += 2)
                w.samples.push_back(static_cast<std::int16_t>(Little(bytes, i, 2)) / 32768.0);
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return w;
}

// Covers from up to but not including to, cut to the samples there are; an empty stretch gives 0.
double Peak(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// Zero crossings per second over a stretch: for these nearly pure tones it follows the pitch.
double Crossings(const Wave& w, double from, double to) {
    const auto a = static_cast<std::size_t>(from * w.rate),
               b = static_cast<std::size_t>(to * w.rate);
    int count = 0;
    // Starts at a + 1 because each sample is compared with the one before. Zero counts as
    // positive, and a pure tone crosses twice a cycle, so 440 Hz gives about 880.
    for (std::size_t i = a + 1; i < b && i < w.samples.size(); ++i)
        count += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
    return count / (to - from);
}

// Full scale is 0 dB and half of it about -6; a peak of 0 gives minus infinity, which passes a
// "less than" check and fails a "greater than" one.
double Db(double v) {
    return 20 * std::log10(v);
}

} // namespace

TEST(SoundFiles, EveryEventSoundIsAShortCleanMonoWave) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    for (const Case c : { Case { "card.wav", 0.05, 0.2 }, Case { "shuffle.wav", 0.8, 2.0 },
             Case { "hbenter.wav", 1.0, 2.5 }, Case { "hbexit.wav", 1.0, 2.5 },
             Case { "hbwnrnd.wav", 0.6, 2.5 }, Case { "hblsrnd.wav", 0.6, 2.5 },
             Case { "hbwngame.wav", 1.2, 3.5 }, Case { "hblsgame.wav", 1.2, 3.5 } }) {
        SCOPED_TRACE(c.name);
        const Wave w = ReadWave(std::string(QUORVANE_DATA_DIR) + "/Sounds/" + c.name);
        ASSERT_EQ(w.channels, 1);
        ASSERT_EQ(w.rate, 44100);
        ASSERT_FALSE(w.samples.empty());
        EXPECT_GE(w.Seconds(), c.minSeconds);
        EXPECT_LE(w.Seconds(), c.maxSeconds);
        // Loud enough to hear, never clipped.
        const double peak = Peak(w.samples, 0, w.samples.size());
        EXPECT_GT(Db(peak), -10.0);
        EXPECT_LT(Db(peak), -1.0);
        // The sound starts at once and ends in silence, so it never clicks or lags its event.
        EXPECT_GT(Db(Peak(w.samples, 0, w.rate / 50)), -30.0);
        // At 44100 Hz this is the last 220 samples, 5 ms, and -40 dB is an amplitude of 0.01.
        EXPECT_LT(Db(Peak(w.samples, w.samples.size() - w.rate / 200, w.samples.size())), -40.0);
    }
}

TEST(SoundFiles, WinsRiseAndLossesFall) {
    struct Case {
        const char* name;
        bool rises;
    };
    for (const Case c : { Case { "hbenter.wav", true }, Case { "hbexit.wav", false },
             Case { "hbwnrnd.wav", true }, Case { "hbwngame.wav", true },
             Case { "hblsrnd.wav", false }, Case { "hblsgame.wav", false } }) {
        SCOPED_TRACE(c.name);
        const Wave w = ReadWave(std::string(QUORVANE_DATA_DIR) + "/Sounds/" + c.name);
        ASSERT_FALSE(w.samples.empty());
        const double length = w.Seconds();
        const double opening = Crossings(w, 0.0, length * 0.12);
        const double close = Crossings(w, length * 0.55, length * 0.75);
        // The factor of 1.2 leaves a margin for noise in the count: an opening of 1000 crossings
        // needs a close above 1200 to rise, or below about 833 to fall.
        if (c.rises)
            EXPECT_GT(close, opening * 1.2);
        else
            EXPECT_LT(close, opening / 1.2);
    }
}

TEST(SoundFiles, TheChimesLetEveryBellNoteDieAwayWithoutAClick) {
    for (const char* name : { "hbenter.wav", "hbexit.wav" }) {
        SCOPED_TRACE(name);
        const Wave w = ReadWave(std::string(QUORVANE_DATA_DIR) + "/Sounds/" + name);
        ASSERT_GT(w.samples.size(), 3u);
        // A note cut while it still rings is a step in the wave; its third difference is twice
        // the step, where the bells' partials (4.4 kHz at most) stay far below.
        double sharpest = 0;
        for (std::size_t i = 3; i < w.samples.size(); ++i) {
            const auto& s = w.samples;
            // A step of height h shows up here as h, -2h, h in turn, so the limit of 0.02 allows a
            // step of 0.01 at most.
            sharpest = std::max(sharpest, std::abs(s[i] - 3 * s[i - 1] + 3 * s[i - 2] - s[i - 3]));
        }
        EXPECT_LT(sharpest, 0.02);
        // The last note has died away before the file ends.
        EXPECT_LT(
            Db(Peak(w.samples, w.samples.size() - w.rate * 3 / 100, w.samples.size())), -50.0);
    }
}
