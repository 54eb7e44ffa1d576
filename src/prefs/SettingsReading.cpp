/*
 * Turns the text held by the settings store into typed values and back. Each read function passes
 * its default to the store as text, so a default goes through the same parsing as a saved value.
 * Numbers pass through NumericValue, which checks the form, and then WholeNumber, which rounds and
 * checks the range; text that fails either check becomes a fixed fallback instead of an error.
 * Writing goes the other way and leaves out values equal to a comparison text.
 */
#include "prefs/SettingsReading.h"

#include "core/Utilities.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace quorvane {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// above 127 can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Case-sensitive and anchored at the first character: "True" matches, "true" and " True" do not.
bool StartsWithTrue(const std::string& text) {
    return text.rfind("True", 0) == 0;
}

// A whole number within the range of T, rounded halves to even.
template <typename T> std::optional<T> WholeNumber(const std::string& text) {
    const auto value = NumericValue(text);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value);
    // The range is tested on the rounded value and before the cast, since casting an out-of-range
    // double is undefined. For 16 bits, "32767.4" rounds to 32767 and passes, while "32767.5"
    // rounds to 32768 and is refused.
    if (rounded < static_cast<double>(std::numeric_limits<T>::min())
        || rounded > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(CInt(*value));
}

// A plain existence test: a path from the store is never taken as a wildcard pattern.
bool PathExists(const std::string& path) {
    std::error_code error;
    // The error_code overload reports an unreadable or malformed path as false instead of
    // throwing. A folder is not a regular file and also gives false.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}
} // namespace

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The form is scanned by hand because strtod alone would also take hexadecimal, "inf", "nan" and a
// number followed by other text. "12.5e1" gives 125; "0x1F" and "12 px" give nothing.
std::optional<double> NumericValue(const std::string& text) {
    const std::string t = Trimmed(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t digitsStart = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i;
    std::size_t digits = i - digitsStart;
    if (i < t.size() && t[i] == '.') {
        ++i;
        const std::size_t fractionStart = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i;
        digits += i - fractionStart;
    }
    // Digits on either side of the point are enough, so "5." and ".5" are numbers but "." and "-"
    // are not.
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        const std::size_t expStart = j;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])))
            ++j;
        // An exponent mark must be followed by digits: "1e" and "1e+" are refused as a whole, not
        // read as 1.
        if (j == expStart)
            return std::nullopt;
        i = j;
    }
    if (i != t.size())
        return std::nullopt;
    const double value = std::strtod(t.c_str(), nullptr);
    // A well-formed text can still overflow a double, as "1e999" does.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string FlagDefaultText(std::int16_t defaultValue) {
    return defaultValue == -1 ? std::string("True") : std::to_string(defaultValue);
}

std::int16_t ReadFlagSetting(SettingsStore& store, const std::string& section,
    const std::string& key, std::int16_t defaultValue) {
    const std::string text = store.Read(section, key, FlagDefaultText(defaultValue));
    // Numbers are tried first, so "1" stays 1 and only text can become -1. "40000" does not fit 16
    // bits, falls through to the text test and gives 0.
    if (const auto value = WholeNumber<std::int16_t>(text))
        return *value;
    return StartsWithTrue(text) ? std::int16_t { -1 } : std::int16_t { 0 };
}

std::int32_t ReadNumberSetting(SettingsStore& store, const std::string& section,
    const std::string& key, std::int32_t defaultValue) {
    const std::string text = store.Read(section, key, std::to_string(defaultValue));
    return WholeNumber<std::int32_t>(text).value_or(0);
}

Colour ReadColorSetting(
    SettingsStore& store, const std::string& section, const std::string& key, Colour defaultValue) {
    return ReadNumberSetting(store, section, key, defaultValue);
}

std::string ReadPathSetting(SettingsStore& store, const std::string& section,
    const std::string& key, const std::string& defaultPath) {
    std::string path = Trimmed(store.Read(section, key, defaultPath));
    // "[none]" is a deliberate choice of no file, so it must not be replaced by the default.
    if (!PathExists(path) && FileNameOf(path) != "[none]")
        path = PathExists(defaultPath) ? defaultPath : std::string();
    return path;
}

std::string ReadTextSetting(SettingsStore& store, const std::string& section,
    const std::string& key, const std::string& defaultText) {
    return Trimmed(store.Read(section, key, defaultText));
}

void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
    const std::string& value, const std::string& comparison) {
    // The comparison is textual: "-1" and "True" count as different although both read back as -1,
    // so the caller must give both sides in the same form. On a match the store is left untouched,
    // and an older value under the key is not removed.
    if (Lower(Trimmed(value)) == Lower(Trimmed(comparison)))
        return;
    store.Write(section, key, value);
}

void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
    long value, long comparison) {
    WriteSetting(store, section, key, std::to_string(value), std::to_string(comparison));
}

std::string FlagText(bool on) {
    return on ? "-1" : "0";
}

void DeletePlayerSettings(SettingsStore& store, const std::string& section) {
    store.DeleteSection(section);
}

} // namespace quorvane
