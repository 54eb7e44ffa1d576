// Writes the game's background music as General MIDI files: short, gentle pieces built from a
// melody, a chord for every bar and an accompaniment pattern per piece. The files depend on
// nothing but this program, so running it again gives the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glib.h> // before smf.h, which would pull it in inside extern "C" and break its C++ parts
#include <smf.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Divides evenly where the code needs it: half a beat is 240 pulses and a sixteenth of a beat 30.
constexpr int Ppqn = 480;

// "C5", "F#4", "Bb3" -> MIDI note number; "R" is a rest (-1).
int NoteNumber(const std::string& name) {
    if (name == "R")
        return -1;
    static const int steps[] = { 9, 11, 0, 2, 4, 5, 7 }; // A B C D E F G
    // The letter indexes the table directly, so it must be a capital A to G.
    int note = steps[name[0] - 'A'];
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        note += name[i] == '#' ? 1 : -1;
    const int octave = std::stoi(name.substr(i));
    // "F#4" is 5 + 1 = 6, then 12 * 5 + 6 = 66; "Bb3" is 11 - 1 = 10, then 12 * 4 + 10 = 58.
    return 12 * (octave + 1) + note;
}

struct Note {
    int pitch;
    int start; // in pulses
    int length; // in pulses
    int velocity;
};

// A melody as "pitch:beats" words; bar lines "|" are only for the reader.
std::vector<Note> Melody(const std::string& text, int velocity, int& end) {
    std::vector<Note> notes;
    std::istringstream words(text);
    std::string word;
    int at = 0;
    int index = 0;
    while (words >> word) {
        if (word == "|")
            continue;
        // Every word other than a bar line needs a colon and a number after it, or std::stod
        // throws. "C5:0.5" lasts 240 pulses.
        const auto colon = word.find(':');
        const int pitch = NoteNumber(word.substr(0, colon));
        const int length = static_cast<int>(std::stod(word.substr(colon + 1)) * Ppqn);
        if (pitch >= 0) {
            // A little breath between notes and a gentle lilt in the loudness keep it from sounding
            // mechanical.
            notes.push_back({ pitch, at, length - Ppqn / 16, velocity - 6 * (index % 3 == 1) });
        }
        // Rests move the time and the index on as well, so the softer notes follow the position in
        // the text and not the count of sounding notes.
        at += length;
        ++index;
    }
    end = at;
    return notes;
}

// A chord name ("C", "Am", "G7", "F#m") as pitch classes, root first.
std::vector<int> ChordTones(const std::string& name) {
    // Octave 0 makes NoteNumber return 12 plus the pitch class, hence the - 12: "Am" gives 9. For
    // a one-letter name, name[1] is the string's terminating null and matches neither sign.
    int root = NoteNumber(name.substr(0, name[1] == '#' || name[1] == 'b' ? 2 : 1) + "0") - 12;
    const std::string kind = name.substr(name[1] == '#' || name[1] == 'b' ? 2 : 1);
    // A kind starting with "m" takes the minor third, anything else the major. Tones may pass 11,
    // since Voicing folds them: "Am" is 9, 12, 16 and "G7" is 7, 11, 14, 17.
    std::vector<int> tones { root, root + (kind.rfind('m', 0) == 0 ? 3 : 4), root + 7 };
    if (kind.find('7') != std::string::npos)
        tones.push_back(root + 10);
    return tones;
}

// The chord tones placed upwards from a floor note, the way a player's hand lies on it.
std::vector<int> Voicing(const std::vector<int>& tones, int floor) {
    std::vector<int> notes;
    for (int pc : tones) {
        // The second remainder is needed because pc - floor is usually negative: for C over 55,
        // -55 % 12 is -7, then 5, giving 60. Notes land between floor and floor + 11 in chord
        // order, not sorted by pitch: a C chord becomes 60, 64, 55.
        int n = floor + ((pc - floor) % 12 + 12) % 12;
        notes.push_back(n);
    }
    return notes;
}

enum class Style { PadAndArpeggio, Waltz, BrokenChords };

struct Piece {
    const char* file;
    const char* title;
    int tempo; // beats per minute
    int beatsPerBar;
    std::vector<std::string> chords; // one per bar
    std::string melody;
    int melodyProgram;
    int accompanimentProgram;
    int bassProgram;
    int padProgram;
    Style style;
    // The piece's channel volumes are moved by this much so that every piece sounds equally
    // loud (measured as rendered through FluidSynth with a General MIDI SoundFont).
    double levelDb;
};

// The default -1 tells the library that there is no second data byte, as in a program change.
smf_event_t* Message(int status, int data1, int data2 = -1) {
    return smf_event_new_from_bytes(status, data1, data2);
}

void AddTempo(smf_track_t* track, int pulses, double bpm) {
    // A MIDI tempo is microseconds per quarter note, stored in three bytes with the highest first.
    // 84 beats per minute rounds to 714286, which is 0A E6 2E.
    const int micros = static_cast<int>(60000000.0 / bpm + 0.5);
    unsigned char tempo[] = { 0xFF, 0x51, 0x03, static_cast<unsigned char>(micros >> 16),
        static_cast<unsigned char>((micros >> 8) & 0xFF),
        static_cast<unsigned char>(micros & 0xFF) };
    smf_track_add_event_pulses(track, smf_event_new_from_pointer(tempo, sizeof tempo), pulses);
}

void AddNotes(smf_track_t* track, int channel, const std::vector<Note>& notes) {
    for (const Note& n : notes) {
        smf_track_add_event_pulses(track, Message(0x90 | channel, n.pitch, n.velocity), n.start);
        smf_track_add_event_pulses(track, Message(0x80 | channel, n.pitch, 0), n.start + n.length);
    }
}

// A channel volume changes the level by 40 log10 of its ratio, as General MIDI synthesisers
// apply it.
int Volume(int volume, double levelDb) {
    const int scaled = static_cast<int>(std::lround(volume * std::pow(10.0, levelDb / 40.0)));
    return std::clamp(scaled, 1, 127);
}

// Once added, the track belongs to smf and is released with it, so the returned pointer is good
// only until smf_delete.
smf_track_t* Track(smf_t* smf, int channel, int program, int volume) {
    smf_track_t* track = smf_track_new();
    smf_add_track(smf, track);
    smf_track_add_event_pulses(track, Message(0xC0 | channel, program), 0);
    smf_track_add_event_pulses(track, Message(0xB0 | channel, 7, volume), 0);
    smf_track_add_event_pulses(track, Message(0xB0 | channel, 91, 50), 0); // a little room
    return track;
}

bool Write(const Piece& p, const std::string& folder) {
    smf_t* smf = smf_new();
    if (!smf || smf_set_ppqn(smf, Ppqn) != 0)
        return false;
    const int bar = p.beatsPerBar * Ppqn;
    const int bars = static_cast<int>(p.chords.size());
    const int end = bars * bar;

    smf_track_t* conductor = smf_track_new();
    smf_add_track(smf, conductor);
    unsigned char meter[]
        = { 0xFF, 0x58, 0x04, static_cast<unsigned char>(p.beatsPerBar), 2, 24, 8 };
    smf_track_add_event_pulses(conductor, smf_event_new_from_pointer(meter, sizeof meter), 0);
    AddTempo(conductor, 0, p.tempo);
    // The last two bars broaden into the final chord.
    AddTempo(conductor, end - 2 * bar, p.tempo * 0.92);
    AddTempo(conductor, end - bar, p.tempo * 0.82);

    int melodyEnd = 0;
    std::vector<Note> melody = Melody(p.melody, 84, melodyEnd);
    if (melodyEnd != end)
        std::fprintf(
            stderr, "%s: the melody lasts %d pulses, the chords %d\n", p.file, melodyEnd, end);
    AddNotes(Track(smf, 0, p.melodyProgram, Volume(100, p.levelDb)), 0, melody);

    std::vector<Note> accompaniment, bass, pad;
    for (int b = 0; b < bars; ++b) {
        const int at = b * bar;
        const bool last = b == bars - 1;
        const auto tones = ChordTones(p.chords[b]);
        const auto hand = Voicing(tones, 55);
        const int root = Voicing({ tones[0] }, 36)[0];
        if (last) {
            // The final chord is held to the end of the piece.
            for (int n : hand)
                accompaniment.push_back({ n, at, bar, 52 });
            bass.push_back({ root, at, bar, 66 });
            for (int n : Voicing(tones, 60))
                pad.push_back({ n, at, bar, 40 });
            continue;
        }
        switch (p.style) {
        case Style::PadAndArpeggio: {
            const int pattern[] = { 0, 1, 2, 1, 0, 2, 1, 2 };
            for (int i = 0; i < 2 * p.beatsPerBar; ++i) {
                const int n = hand[pattern[i % 8] % hand.size()] + (i % 4 == 2 ? 12 : 0);
                accompaniment.push_back({ n, at + i * Ppqn / 2, Ppqn / 2, 46 + 6 * (i % 4 == 0) });
            }
            bass.push_back({ root, at, 2 * Ppqn - 30, 70 });
            bass.push_back({ root + 7, at + 2 * Ppqn, 2 * Ppqn - 30, 62 });
            for (int n : Voicing(tones, 60))
                pad.push_back({ n, at, bar - 10, 36 });
            break;
        }
        case Style::Waltz:
            bass.push_back({ root + 12, at, Ppqn - 20, 64 });
            for (int beat = 1; beat < 3; ++beat) {
                for (int n : hand)
                    accompaniment.push_back({ n, at + beat * Ppqn, Ppqn - 60, 44 });
            }
            for (int n : Voicing(tones, 60))
                pad.push_back({ n, at, bar - 10, 30 });
            break;
        case Style::BrokenChords:
            for (int beat = 0; beat < p.beatsPerBar; ++beat) {
                const int n = hand[beat % hand.size()] + (beat == 3 ? 12 : 0);
                accompaniment.push_back({ n, at + beat * Ppqn, Ppqn + Ppqn / 2, 48 });
            }
            bass.push_back({ root, at, 3 * Ppqn, 68 });
            bass.push_back({ root + 12, at + 3 * Ppqn, Ppqn - 30, 56 });
            for (int n : Voicing(tones, 64))
                pad.push_back({ n, at, bar - 10, 30 });
            break;
        }
    }
    AddNotes(Track(smf, 1, p.accompanimentProgram, Volume(90, p.levelDb)), 1, accompaniment);
    AddNotes(Track(smf, 2, p.bassProgram, Volume(90, p.levelDb)), 2, bass);
    AddNotes(Track(smf, 3, p.padProgram, Volume(70, p.levelDb)), 3, pad);

    const std::string path = folder + "/" + p.file;
    const bool ok = smf_save(smf, path.c_str()) == 0;
    smf_delete(smf);
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

// The pieces. Each melody has one word per note, bars separated by "|".
const std::string CanyonA = "E5:1 G5:1 A5:1 G5:1 | E5:2 C5:2 | D5:1 E5:1 F5:1 A5:1 | G5:3 R:1 | "
                            "E5:1 G5:1 C6:1 B5:1 | A5:2 E5:2 | F5:1 E5:1 D5:1 B4:1 | C5:3 R:1 | ";
// Sections end in a bar line and a space because they are joined by plain concatenation; without
// the space the last bar line would fuse with the next section's first note.
const std::string CanyonB = "A5:1 G5:1 F5:1 A5:1 | G5:2 D5:2 | E5:1 G5:1 B5:1 G5:1 | A5:3 R:1 | "
                            "F5:1 A5:1 C6:1 A5:1 | G5:2 E5:2 | F5:1 E5:1 D5:1 F5:1 | D5:3 R:1 | ";

const std::string MeadowA
    = "D5:2 B4:1 | G5:2 D5:1 | E5:1 D5:1 C5:1 | B4:3 | A4:1 B4:1 C5:1 | D5:2 F#5:1 | "
      "G5:1 D5:1 B4:1 | G4:3 | ";
const std::string MeadowB
    = "B4:2 E5:1 | E5:1 D5:1 C5:1 | D5:2 B4:1 | A4:3 | C5:1 E5:1 G5:1 | B5:2 G5:1 | "
      "F#5:1 E5:1 D5:1 | G5:3 | ";

const std::string HarbourA
    = "A4:1.5 C5:0.5 E5:2 | F5:1 E5:1 C5:2 | G4:1.5 C5:0.5 E5:2 | D5:3 R:1 | "
      "A4:1.5 C5:0.5 E5:1 A5:1 | G5:1 F5:1 E5:1 C5:1 | B4:2 G#4:1 B4:1 | E5:3 R:1 | ";
const std::string HarbourB = "C5:1 F5:1 A5:2 | G5:1 D5:1 B4:2 | E5:1 G5:1 B5:2 | A5:3 R:1 | "
                             "F5:1 E5:1 D5:1 A4:1 | C5:1 B4:1 A4:2 | G#4:1 B4:1 E5:2 | A4:4 | ";

std::vector<std::string> Repeat(const std::vector<std::string>& bars, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), bars.begin(), bars.end());
    return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> canyonA { "C", "Am", "F", "G", "C", "Am", "G7", "C" };
    const std::vector<std::string> canyonB { "F", "G", "Em", "Am", "F", "C", "Dm", "G7" };
    const std::vector<std::string> meadowA { "G", "G", "C", "G", "D", "D", "G", "G" };
    const std::vector<std::string> meadowB { "Em", "C", "G", "D", "C", "G", "D", "G" };
    const std::vector<std::string> harbourA { "Am", "F", "C", "G", "Am", "F", "E", "E" };
    const std::vector<std::string> harbourB { "F", "G", "Em", "Am", "Dm", "Am", "E", "Am" };

    const Piece pieces[] = {
        { "canyon.mid", "Evening Canyon", 84, 4, Join({ canyonA, canyonB, canyonA, { "C" } }),
            CanyonA + CanyonB + CanyonA + "C5:4", 0, 0, 32, 48, Style::PadAndArpeggio, 2.0 },
        { "meadow.mid", "Meadow Waltz", 100, 3,
            Join({ Repeat(Join({ meadowA, meadowB }), 2), { "G" } }),
            MeadowA + MeadowB + MeadowA + MeadowB + "G4:3", 73, 24, 24, 49, Style::Waltz, -1.27 },
        { "harbour.mid", "Quiet Harbour", 76, 4,
            Join({ harbourA, harbourB, harbourA, harbourB, { "Am" } }),
            HarbourA + HarbourB + HarbourA + HarbourB + "A4:4", 11, 4, 35, 89, Style::BrokenChords,
            0.12 },
    };
    for (const Piece& p : pieces) {
        if (!Write(p, argv[1]))
            return 1;
    }
    return 0;
}
