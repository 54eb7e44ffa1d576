// Synthesises the game's eight event sounds as wave files: a card flick, a riffle shuffle,
// start-up and exit chimes, fanfares for wins and gentle falling phrases for losses.
// The output depends on nothing but this file, so running it again gives the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// A small fixed generator: the noise of the card sounds must be the same on every run.
class Noise {
public:
    double Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53 * 2.0 - 1.0;
    }

private:
    std::uint64_t state_ = 0x5EED5EEDULL;
};

int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * Rate));
}

double NoteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void MixInto(Buffer& out, const Buffer& in, double at, double gain = 1.0) {
    const int start = Samples(at);
    if (out.size() < static_cast<std::size_t>(start) + in.size())
        out.resize(start + in.size(), 0.0);
    for (std::size_t i = 0; i < in.size(); ++i)
        out[start + i] += in[i] * gain;
}

// A struck bell or glockenspiel: slightly inharmonic partials, the high ones dying first. The
// note rings for the time given, then a release takes it smoothly to silence, so that stopping
// it never clicks.
Buffer Bell(int note, double seconds, double release = 0.3) {
    const double f = NoteFrequency(note);
    const double ratios[] = { 1.0, 2.0, 3.01, 4.17 };
    const double levels[] = { 1.0, 0.45, 0.2, 0.1 };
    const double decays[] = { 0.55, 0.3, 0.18, 0.1 };
    Buffer b(Samples(seconds + release));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double attack = std::min(1.0, t / 0.004);
        const double fade
            = t > seconds ? 0.5 * (1.0 + std::cos(Pi * (t - seconds) / release)) : 1.0;
        double v = 0.0;
        for (int k = 0; k < 4; ++k)
            v += levels[k] * std::exp(-t / decays[k]) * std::sin(2 * Pi * f * ratios[k] * t);
        b[i] = v * attack * fade;
    }
    return b;
}

// A soft brass voice for the fanfares: a few harmonics that open up after the attack.
Buffer Brass(int note, double seconds) {
    const double f = NoteFrequency(note);
    Buffer b(Samples(seconds + 0.25));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double attack = std::min(1.0, t / 0.03);
        const double release = t > seconds ? std::exp(-(t - seconds) / 0.035) : 1.0;
        const double vibrato = 1.0 + 0.003 * std::sin(2 * Pi * 5.5 * t) * std::min(1.0, t / 0.2);
        const double brightness = 0.35 + 0.65 * attack;
        double v = 0.0;
        for (int k = 1; k <= 6; ++k)
            v += std::pow(brightness, k - 1) / k * std::sin(2 * Pi * f * k * vibrato * t);
        b[i] = v * attack * release;
    }
    return b;
}

// A mellow, flute-like voice for the losing phrases: nearly pure, slow to start and to fade.
Buffer Soft(int note, double seconds) {
    const double f = NoteFrequency(note);
    Buffer b(Samples(seconds + 0.6));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double attack = std::min(1.0, t / 0.06);
        const double release = t > seconds ? std::exp(-(t - seconds) / 0.08) : 1.0;
        const double sway = 1.0 + 0.002 * std::sin(2 * Pi * 4.5 * t);
        const double v = std::sin(2 * Pi * f * sway * t) + 0.22 * std::sin(4 * Pi * f * sway * t)
            + 0.06 * std::sin(6 * Pi * f * t);
        b[i] = v * attack * release * (1.0 - 0.15 * std::min(1.0, t / seconds));
    }
    return b;
}

// Filtered noise with a sharp attack: the snap of one card.
Buffer Snap(Noise& noise, double seconds, double decay, double lowCut, double highCut) {
    Buffer b(Samples(seconds));
    const double aLow = std::exp(-2 * Pi * lowCut / Rate);
    const double aHigh = std::exp(-2 * Pi * highCut / Rate);
    double low = 0.0, high = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double n = noise.Next();
        high = (1 - aHigh) * n + aHigh * high; // removes the hiss above highCut
        low = (1 - aLow) * high + aLow * low; // the part below lowCut, taken away next
        const double attack = std::min(1.0, t / 0.0008);
        b[i] = (high - low) * attack * std::exp(-t / decay);
    }
    return b;
}

Buffer Thump(double frequency, double seconds, double decay) {
    Buffer b(Samples(seconds));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        // The pitch falls a little as the card settles, which keeps it from sounding like a tone.
        const double f = frequency * (1.0 + 0.5 * std::exp(-t / 0.01));
        b[i] = std::sin(2 * Pi * f * t) * std::exp(-t / decay) * std::min(1.0, t / 0.001);
    }
    return b;
}

// Scales to the peak wanted, cuts the inaudible tail (below -66 dB) and fades the last few
// milliseconds so the file ends in silence.
void Finish(Buffer& b, double peakDb) {
    double peak = 0.0;
    for (double v : b)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? std::pow(10.0, peakDb / 20.0) / peak : 0.0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] *= gain;
        if (std::abs(b[i]) >= 0.0005)
            last = i;
    }
    b.resize(std::min(b.size(), last + Samples(0.01)));
    const int fade = std::min<int>(Samples(0.02), static_cast<int>(b.size()));
    for (std::size_t i = b.size() - fade; i < b.size(); ++i)
        b[i] *= static_cast<double>(b.size() - i - 1) / fade;
}

void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool WriteWave(const std::string& path, const Buffer& b) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, Rate);
    Put32(out, Rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (double v : b)
        Put16(out,
            static_cast<std::uint16_t>(
                static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
    return static_cast<bool>(out);
}

// MIDI note numbers keep the melodies readable.
enum : int {
    G3 = 55,
    C4 = 60,
    D4 = 62,
    Eb4 = 63,
    E4 = 64,
    F4 = 65,
    G4 = 67,
    A4 = 69,
    B4 = 71,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    F5 = 77,
    G5 = 79,
    A5 = 81,
    C6 = 84
};

Buffer Card() {
    Noise noise;
    Buffer b;
    MixInto(b, Snap(noise, 0.09, 0.012, 900, 7000), 0.0, 1.0);
    MixInto(b, Thump(170, 0.08, 0.018), 0.004, 0.55);
    MixInto(b, Snap(noise, 0.05, 0.006, 1500, 6000), 0.022, 0.3); // the edge settling on the cloth
    Finish(b, -6.0);
    return b;
}

Buffer Shuffle() {
    Noise noise;
    Buffer b(Samples(1.45), 0.0);
    // The riffle: the cards fall quicker in the middle, then slow down as the halves run out.
    double t = 0.003;
    for (int i = 0; i < 44; ++i) {
        const double x = i / 43.0;
        const double gap = 0.026 - 0.012 * std::sin(Pi * x);
        const double level = (0.55 + 0.45 * std::sin(Pi * x)) * (0.8 + 0.2 * noise.Next());
        MixInto(b, Snap(noise, 0.03, 0.004, 1200, 8000), t, level);
        t += gap;
    }
    // The bridge: the deck squared up in one soft sweep.
    Buffer sweep = Snap(noise, 0.32, 1.0, 300, 3000);
    for (std::size_t i = 0; i < sweep.size(); ++i)
        sweep[i] *= std::sin(Pi * static_cast<double>(i) / sweep.size());
    MixInto(b, sweep, t + 0.08, 0.35);
    MixInto(b, Thump(140, 0.1, 0.02), t + 0.4, 0.5);
    Finish(b, -6.0);
    return b;
}

Buffer Chime(const std::vector<int>& notes, double step, double ring) {
    Buffer b;
    for (std::size_t i = 0; i < notes.size(); ++i)
        MixInto(b, Bell(notes[i], ring), step * i, 1.0 - 0.08 * i);
    Finish(b, -4.0);
    return b;
}

struct Tone {
    int note;
    double at;
    double length;
    double level;
};

Buffer Phrase(Buffer (*voice)(int, double), const std::vector<Tone>& tones, double peakDb) {
    Buffer b;
    for (const Tone& t : tones)
        MixInto(b, voice(t.note, t.length), t.at, t.level);
    Finish(b, peakDb);
    return b;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    struct Sound {
        const char* name;
        Buffer wave;
    };
    const double beat = 0.13;
    const Sound sounds[] = {
        { "card.wav", Card() },
        { "shuffle.wav", Shuffle() },
        { "hbenter.wav", Chime({ C5, E5, G5, C6 }, 0.12, 1.3) },
        { "hbexit.wav", Chime({ G5, E5, C5, G4 }, 0.2, 1.2) },
        { "hbwnrnd.wav",
            Phrase(Brass,
                { { G4, 0, beat * 0.8, 0.8 }, { C5, beat, beat * 0.8, 0.85 },
                    { E5, 2 * beat, beat * 0.8, 0.9 }, { G5, 3 * beat, 0.5, 1.0 },
                    { E5, 3 * beat, 0.5, 0.5 }, { C5, 3 * beat, 0.5, 0.5 } },
                -4.0) },
        { "hblsrnd.wav",
            Phrase(Soft,
                { { E5, 0, 0.28, 0.9 }, { D5, 0.3, 0.28, 0.85 }, { C5, 0.6, 0.28, 0.8 },
                    { A4, 0.9, 0.6, 0.75 } },
                -6.0) },
        { "hbwngame.wav",
            Phrase(Brass,
                { { C5, 0, 0.09, 0.8 }, { C5, 0.11, 0.09, 0.8 }, { C5, 0.22, 0.09, 0.8 },
                    { G5, 0.33, 0.3, 1.0 }, { E5, 0.7, 0.12, 0.85 }, { G5, 0.85, 0.12, 0.9 },
                    { C6, 1.0, 0.9, 1.0 }, { G5, 1.0, 0.9, 0.55 }, { E5, 1.0, 0.9, 0.55 },
                    { C5, 1.0, 0.9, 0.55 } },
                -4.0) },
        { "hblsgame.wav",
            Phrase(Soft,
                { { G4, 0, 0.38, 0.9 }, { F4, 0.4, 0.38, 0.85 }, { Eb4, 0.8, 0.38, 0.8 },
                    { D4, 1.2, 0.38, 0.8 }, { C4, 1.6, 1.1, 0.75 }, { Eb4, 1.6, 1.1, 0.45 },
                    { G3, 1.6, 1.1, 0.5 } },
                -6.0) },
    };
    for (const Sound& s : sounds) {
        const std::string path = folder + "/" + s.name;
        if (!WriteWave(path, s.wave)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
