// A program folder holding every default file of the settings, settings sections read from
// fixture files, and the temporary folders they are made in.
#pragma once

#include "ports/SettingsStore.h"
#include "prefs/SettingsKeys.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quorvane::test {

inline std::string ReadFileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::string FixturePath(const std::string& name) {
    return std::string(QUORVANE_FIXTURES) + "/" + name;
}

// A program folder in which every default file of the settings exists.
inline void FillProgramFolder(const TempFolder& folder) {
    for (const PathKey& key : PathKeys())
        folder.Write(std::string(key.folder) + "/" + key.file);
    folder.Write("CardBack/Velloc.wmf");
    folder.Write(std::string("Music/") + DefaultMusicFile);
}

// Reads "[Section]" and "key=value" lines into the store; ${PROGRAM} stands for programFolder.
inline void LoadSettingsFixture(
    MemorySettingsStore& store, const std::string& name, const std::string& programFolder) {
    std::istringstream lines(ReadFileText(FixturePath(name)));
    std::string line;
    std::string section;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const auto eq = line.find('=');
        std::string value = line.substr(eq + 1);
        for (auto pos = value.find("${PROGRAM}"); pos != std::string::npos;
             pos = value.find("${PROGRAM}"))
            value.replace(pos, 10, programFolder);
        store.Write(section, line.substr(0, eq), value);
    }
}

} // namespace quorvane::test
