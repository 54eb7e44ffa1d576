#include "audio/Pronunciations.h"

#include "core/FileReading.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace quorvane {

namespace {
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool WordChar(char c) {
    // The apostrophe counts as part of a word, so "don't" is looked up whole. The cast is needed
    // because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '\'';
}

// "key = value" lines, in order; other lines are ignored.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = Trim(line);
        // The first '=' splits the line, so "a = b = c" gives the key "a" and the value "b = c".
        // An empty value is kept, which makes Apply drop that word from the phrase.
        const auto eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos)
            continue;
        const std::string key = Trim(line.substr(0, eq));
        if (!key.empty())
            pairs.emplace_back(key, Trim(line.substr(eq + 1)));
    }
    return pairs;
}

// eSpeak NG finds a voice and a variant as files of its data folder by these names, so a name is
// only letters, digits and "-_()": never a path such as "." or "../x", which it would open as a
// voice and then crash on.
bool PlainVoiceName(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '(' || c == ')';
    });
}

std::optional<std::string> ReadFile(const std::string& path) {
    // Never waits on a pipe in the file's place; a dictionary is far below this size.
    std::string text;
    if (ReadFileUpTo(path, std::size_t { 8 } << 20, text) != FileRead::Read)
        return std::nullopt;
    return text;
}
} // namespace

std::optional<Pronunciations> Pronunciations::Load(const std::string& path) {
    const auto text = ReadFile(path);
    if (!text)
        return std::nullopt;
    return Parse(*text);
}

Pronunciations Pronunciations::Parse(const std::string& text) {
    Pronunciations p;
    for (auto& [word, saying] : Pairs(text))
        p.entries_.emplace_back(Lower(word), saying);
    return p;
}

std::string Pronunciations::Apply(const std::string& phrase) const {
    std::string out;
    for (std::size_t i = 0; i < phrase.size();) {
        if (!WordChar(phrase[i])) {
            out += phrase[i++];
            continue;
        }
        std::size_t end = i;
        while (end < phrase.size() && WordChar(phrase[end]))
            ++end;
        const std::string word = phrase.substr(i, end - i);
        const std::string key = Lower(word);
        // When a word is listed twice, the first entry wins.
        const auto it = std::find_if(
            entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
        // An unlisted word keeps its own capitals. Replacements go straight to the output and are
        // not looked up again, so one saying cannot trigger another.
        out += it == entries_.end() ? word : it->second;
        i = end;
    }
    return out;
}

std::optional<VoiceFont> VoiceFont::Load(const std::string& path) {
    const auto text = ReadFile(path);
    if (!text)
        return std::nullopt;
    VoiceFont font;
    for (const auto& [key, value] : Pairs(*text)) {
        if (Lower(key) == "voice")
            font.voice = value;
        else if (Lower(key) == "variant")
            font.variant = value;
    }
    if (font.voice.empty() || !PlainVoiceName(font.voice) || !PlainVoiceName(font.variant))
        return std::nullopt;
    return font;
}

} // namespace quorvane
