// A SoundFont file as the synthesiser sees it when a piece needs only some of its programs: the
// file's own chunks, its sample data read from the file when asked for, and preset tables that
// hold only the presets of the programs wanted (in every bank) and the instruments they use. The
// synthesiser keeps every preset's and instrument's zones in memory for as long as the SoundFont
// is loaded, the samples only of the instruments a piece chose.
#pragma once

#include "audio/MidiLength.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_sfloader_t fluid_sfloader_t;

namespace quorvane {

class SoundFontSubset {
public:
    // Program 0 is always kept: it is what every channel plays before a program change, and what
    // the synthesiser falls back on for a preset the SoundFont lacks. nullopt when the file cannot
    // be read as a SoundFont 2 with consistent preset tables (it is then loaded whole).
    static std::optional<SoundFontSubset> Make(const std::string& path, Programs programs);

    const std::string& Path() const { return path_; }
    const Programs& Kept() const { return programs_; }
    std::uint64_t Size() const { return size_; }
    // Copies `count` bytes from `offset`, those of the file's own chunks read through `file` (the
    // SoundFont opened for reading); false when they run past the end or cannot be read.
    bool Read(std::uint64_t offset, void* into, std::uint64_t count, std::FILE* file) const;

private:
    // A stretch of the subset: bytes of the file from `fileOffset`, or `bytes` held here.
    struct Piece {
        std::uint64_t at = 0;
        std::uint64_t length = 0;
        std::uint64_t fileOffset = 0;
        std::string bytes;
        bool fromFile = false;
    };
    void Append(Piece piece);

    std::string path_;
    Programs programs_;
    std::vector<Piece> pieces_;
    std::uint64_t size_ = 0;
};

// FluidSynth opens a SoundFont by its name alone, again later for the samples of a preset: a
// subset is offered under a name of its own (its file's path and a number) until withdrawn.
std::string OfferSoundFontSubset(SoundFontSubset subset);
void WithdrawSoundFontSubset(const std::string& name);
// A SoundFont loader for a synthesiser (which owns it once added) that opens the subsets offered.
fluid_sfloader_t* NewSoundFontSubsetLoader(fluid_settings_t* settings);

} // namespace quorvane
