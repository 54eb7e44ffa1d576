/*
 * Works out which shipped language to use from a stored preference and the environment.
 * StoredLanguage reads the preference, ChosenLanguage accepts it if it names a shipped language,
 * and otherwise DesktopLanguage goes through the locale variables. Locale names are reduced to a
 * bare lower-case code before they are compared with the shipped ones.
 */
#include "shell/Language.h"

#include "core/Translatable.h"
#include "ports/SettingsStore.h"
#include "prefs/SettingsKeys.h"
#include "prefs/SettingsReading.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quorvane {

namespace {

std::string Lowered(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Shipped(std::string_view code) {
    return std::find(ShippedLanguages.begin(), ShippedLanguages.end(), code)
        != ShippedLanguages.end();
}

// language[_territory][.codeset][@modifier] without the codeset and the modifier.
std::string_view LocaleName(std::string_view locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

constexpr LanguageChoice choices[] {
    { "", QV_TR("Preferences", "Follow the desktop") },
    { "en", "English" },
    { "de", "Deutsch" },
    { "fr", "Fran\u00e7ais" },
};

} // namespace

std::string ShippedLanguageOf(std::string_view locale) {
    const std::string_view name = LocaleName(locale);
    if (name == "C" || name == "POSIX")
        return "en";
    // Without a "_" find gives npos and substr keeps the whole name, so "de" and "de_DE" both give
    // "de".
    const std::string code = Lowered(std::string(name.substr(0, name.find('_'))));
    return Shipped(code) ? code : std::string();
}

std::string ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string DesktopLanguage(const EnvironmentReader& environment) {
    // "C" in the list chooses no language: the locale below decides.
    const std::string list = environment("LANGUAGE");
    // With "it:de_DE:fr", "it" is passed over, start moves to 3 and "de_DE" returns "de". The last
    // entry ends at the list's size, so start then lies beyond it and the loop stops.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string_view entry = std::string_view(list).substr(start, end - start);
        const std::string_view name = LocaleName(entry);
        if (name != "C" && name != "POSIX")
            if (std::string code = ShippedLanguageOf(entry); !code.empty())
                return code;
        start = end + 1;
    }
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        // The first variable with a value settles it even when its language is not shipped: LC_ALL
        // "it_IT" with LANG "de_DE" gives "en".
        if (const std::string locale = environment(variable); !locale.empty()) {
            const std::string code = ShippedLanguageOf(locale);
            return code.empty() ? "en" : code;
        }
    }
    return "en";
}

std::string ChosenLanguage(const std::string& preference, const EnvironmentReader& environment) {
    const std::string code = Lowered(Trimmed(preference));
    return Shipped(code) ? code : DesktopLanguage(environment);
}

std::string StoredLanguage(SettingsStore& store) {
    // A player's section without the key follows the desktop.
    if (const std::string last = ReadTextSetting(store, ApplicationSection, LastPlayerKey, "");
        !last.empty())
        return ReadTextSetting(store, PlayerSection(last), LanguageKey, "");
    return ReadTextSetting(store, ApplicationSection, LanguageKey, "");
}

std::span<const LanguageChoice> LanguageChoices() {
    return choices;
}

} // namespace quorvane
