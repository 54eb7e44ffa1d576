// The language the game speaks: the languages it ships, the player's choice, and the desktop's
// language when the player follows it.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quorvane {

class SettingsStore;

// Every language the game has texts for; English is the source of the others.
inline constexpr std::array<std::string_view, 3> ShippedLanguages { "en", "de", "fr" };

// The shipped language a locale name stands for ("de_DE.UTF-8" and "de" are "de", "C" and
// "POSIX" are "en"); empty for a language the game does not ship.
std::string ShippedLanguageOf(std::string_view locale);

// An environment variable's value, empty when it is not set.
using EnvironmentReader = std::function<std::string(const char* name)>;
// The process's own environment.
std::string ProcessEnvironment(const char* name);

// The desktop's language: the first entry of LANGUAGE (a colon list) that the game ships;
// otherwise the first of LC_ALL, LC_MESSAGES and LANG that is set decides, as it does for every
// program; English when that is not a shipped language or nothing is set.
std::string DesktopLanguage(const EnvironmentReader& environment = ProcessEnvironment);

// The language to start in: the preference when it names a shipped language, else the
// desktop's ("" and anything unknown follow the desktop).
std::string ChosenLanguage(
    const std::string& preference, const EnvironmentReader& environment = ProcessEnvironment);

// The preference the next start goes by, before any player is chosen: the last player's when
// the game resumes him, else that of the preferences saved last.
std::string StoredLanguage(SettingsStore& store);

// The Preferences window's list: following the desktop, then each language by its own name.
struct LanguageChoice {
    const char* code; // the preference's value
    const char* name; // "Follow the desktop" is marked for translation; the names are not
};
std::span<const LanguageChoice> LanguageChoices();

} // namespace quorvane
