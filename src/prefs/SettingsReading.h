// Reading and writing single settings: every value is text in the store, and these rules turn
// it back into flags, numbers, colours, paths and texts.
#pragma once

#include "core/Preferences.h"
#include "ports/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvane {

// The number a text stands for: optional blanks, an optional sign, digits with an optional
// fraction and exponent. Anything else is no number.
std::optional<double> NumericValue(const std::string& text);
// Blanks removed at both ends.
std::string Trimmed(const std::string& text);

// The text a flag's default is handed to the store as: "True" for on, else the number.
std::string FlagDefaultText(std::int16_t defaultValue);

// Flags and integers: numeric text gives its 16-bit value, text starting with "True" gives -1,
// anything else (also a number beyond 16 bits) gives 0.
std::int16_t ReadFlagSetting(SettingsStore& store, const std::string& section,
    const std::string& key, std::int16_t defaultValue);
// A 32-bit number; non-numeric text gives 0.
std::int32_t ReadNumberSetting(SettingsStore& store, const std::string& section,
    const std::string& key, std::int32_t defaultValue);
// Colours 0x00BBGGRR or system-colour codes: numeric text gives its 32-bit value, else 0.
Colour ReadColorSetting(
    SettingsStore& store, const std::string& section, const std::string& key, Colour defaultValue);
// A path to a file: when the named file is gone (and is not "[none]") the default path is taken,
// and when the default file is gone too, the value is empty.
std::string ReadPathSetting(SettingsStore& store, const std::string& section,
    const std::string& key, const std::string& defaultPath);
std::string ReadTextSetting(SettingsStore& store, const std::string& section,
    const std::string& key, const std::string& defaultText);

// Writes the value unless it equals the comparison (both trimmed, compared without regard to
// case). Passing the key's default keeps defaults out of the store; a comparison that can never
// match forces the write.
void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
    const std::string& value, const std::string& comparison);
void WriteSetting(SettingsStore& store, const std::string& section, const std::string& key,
    long value, long comparison);
// Flags are written "-1" and "0".
std::string FlagText(bool on);

// Removes a player's section; a section that cannot be removed is left alone.
void DeletePlayerSettings(SettingsStore& store, const std::string& section);

} // namespace quorvane
