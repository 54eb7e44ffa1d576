/*
 * Builds an ordered list of paths, then walks it until one is a file that opens for reading. The
 * list is made without asking the disk whether anything exists; that happens only during the
 * search, where a folder is expanded into its sound fonts and a file is tried as it is. File
 * system errors count as not found, so the search goes on to the next place.
 */
#include "audio/SoundFonts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quorvane {

namespace fs = std::filesystem;

namespace {

bool IsSoundFontName(const fs::path& path) {
    std::string extension = path.extension().string();
    // Plain char may be signed, and tolower is undefined for negative values other than EOF, hence
    // the unsigned char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".sf2" || extension == ".sf3";
}

// A file that can be opened for reading; a dangling link or a folder is not.
bool Readable(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && std::ifstream(path, std::ios::binary).good();
}

std::vector<fs::path> SoundFontsIn(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // An error ends the listing with what was found so far; ++ would throw instead.
    for (; !error && it != fs::directory_iterator {}; it.increment(error)) {
        if (IsSoundFontName(it->path()))
            found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

std::vector<std::string> SoundFontCandidates(const SoundFontPlaces& places) {
    std::vector<std::string> candidates;
    std::string entry;
    // The extra ':' closes the last entry: "a.sf2;b.sf2" gives two candidates, "a.sf2::" just one.
    for (char c : places.environment + ":") {
        if (c != ':' && c != ';') {
            entry += c;
        } else if (!entry.empty()) {
            candidates.push_back(entry);
            entry.clear();
        }
    }
    if (!places.programFolder.empty())
        candidates.push_back(places.programFolder);
    const fs::path root = places.root.empty() ? fs::path("/") : fs::path(places.root);
    // These have no leading slash, since joining an absolute path to the root would replace the
    // root.
    for (const char* system : { "usr/share/sounds/sf2/default-GM.sf2",
             "usr/share/sounds/sf2/TimGM6mb.sf2", "usr/share/sounds/sf2/FluidR3_GM.sf2",
             "usr/share/soundfonts/default.sf2", "usr/share/soundfonts", "usr/share/sounds/sf2" })
        candidates.push_back((root / system).string());
    return candidates;
}

std::string FindSoundFont(const SoundFontPlaces& places) {
    for (const std::string& candidate : SoundFontCandidates(places)) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) {
            for (const fs::path& file : SoundFontsIn(candidate)) {
                if (Readable(file))
                    return file.string();
            }
        } else if (Readable(candidate)) {
            return candidate;
        }
    }
    return {};
}

SoundFontPlaces SystemSoundFontPlaces(const std::string& programFolder) {
    const char* environment = std::getenv("SDL_SOUNDFONTS");
    return { environment ? environment : "", programFolder, "/" };
}

} // namespace quorvane
