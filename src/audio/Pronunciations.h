// The speech dictionary: a plain-text list of words and how to say them, applied to a phrase
// before it is spoken.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {

class Pronunciations {
public:
    // Reads lines of the form "word = how to say it"; blank lines and lines starting with '#'
    // are skipped. Nothing when the file cannot be read.
    static std::optional<Pronunciations> Load(const std::string& path);
    static Pronunciations Parse(const std::string& text);

    // The phrase with every listed word, matched whole and in any case, replaced.
    std::string Apply(const std::string& phrase) const;
    std::size_t Size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, std::string>> entries_; // lower-case word, saying
};

// A voice font file: "voice = <eSpeak NG voice name>" and optionally "variant = <variant>"; a
// name with anything but letters, digits and "-_()" makes the file unusable.
struct VoiceFont {
    std::string voice;
    std::string variant;
    // The name eSpeak NG selects the voice by, e.g. "en-us+m3".
    std::string Name() const { return variant.empty() ? voice : voice + "+" + variant; }
    static std::optional<VoiceFont> Load(const std::string& path);
};

} // namespace quorvane
