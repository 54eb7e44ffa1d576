// Where the music's instruments come from: the General MIDI SoundFont is looked for in the
// places a Linux system keeps one, first match wins.
#pragma once

#include <string>
#include <vector>

namespace quorvane {

struct SoundFontPlaces {
    std::string environment; // SDL_SOUNDFONTS as set: files separated by ':' or ';'
    std::string programFolder; // a SoundFont shipped with the game lies here
    std::string root = "/"; // the system's root folder
};

// The files and folders looked at, in order: the files SDL_SOUNDFONTS names (the user's own
// choice), the program folder, Debian's default-GM.sf2 (the one the system prefers) and
// TimGM6mb.sf2, FluidR3_GM.sf2, /usr/share/soundfonts/default.sf2, then any SoundFont of
// /usr/share/soundfonts/ and /usr/share/sounds/sf2/.
std::vector<std::string> SoundFontCandidates(const SoundFontPlaces& places);
// The first candidate that is a SoundFont file there to read; a folder offers its *.sf2 and
// *.sf3 files in name order. Empty when none is found.
std::string FindSoundFont(const SoundFontPlaces& places);
// The places of this machine, with the SDL_SOUNDFONTS of the environment.
SoundFontPlaces SystemSoundFontPlaces(const std::string& programFolder);

} // namespace quorvane
