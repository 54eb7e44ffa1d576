/*
 * Checks how the language of the texts is chosen. DesktopLanguage reads the environment through a
 * reader function, ChosenLanguage puts a stored preference before it, and StoredLanguage finds
 * that preference in the settings store. The tests hand in maps and a memory store, so the
 * environment and settings of the machine play no part. The last test holds the list of choices
 * against the shipped languages.
 */
#include "shell/Language.h"

#include "ports/SettingsStore.h"
#include "prefs/SettingsKeys.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace quorvane;

namespace {

using Environment = std::map<std::string, std::string>;

// The map is captured by copy, so the reader stays valid when it is made from a temporary. A
// missing name reads as an empty string, the same as a variable set to nothing.
EnvironmentReader ReaderOf(const Environment& environment) {
    return [environment](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? std::string() : found->second;
    };
}

} // namespace

TEST(Language, TheDesktopsLanguageIsTheFirstShippedOneItNames) {
    struct Case {
        const char* what;
        Environment environment;
        const char* language;
    };
    // In "ja:pt_BR:fr_CA:de" the first two entries are not shipped, fr_CA gives "fr", and "de" is
    // not reached. LC_MESSAGES is treated differently: with ja_JP there the answer is "en", though
    // LANG names German.
    const Case cases[] {
        { "nothing set", {}, "en" },
        { "a full locale", { { "LANG", "de_DE.UTF-8" } }, "de" },
        { "territory, codeset and modifier", { { "LANG", "fr_BE.ISO-8859-15@euro" } }, "fr" },
        { "a bare language", { { "LANG", "fr" } }, "fr" },
        { "capitals", { { "LANG", "DE_de.utf8" } }, "de" },
        { "C", { { "LANG", "C" } }, "en" },
        { "C.UTF-8", { { "LANG", "C.UTF-8" } }, "en" },
        { "POSIX", { { "LC_ALL", "POSIX" }, { "LANG", "de_DE.UTF-8" } }, "en" },
        { "an empty value is unset", { { "LC_ALL", "" }, { "LANG", "fr_FR.UTF-8" } }, "fr" },
        { "LC_ALL before LC_MESSAGES before LANG",
            { { "LC_ALL", "fr_FR.UTF-8" }, { "LC_MESSAGES", "de_DE.UTF-8" }, { "LANG", "en_GB" } },
            "fr" },
        { "LC_MESSAGES before LANG", { { "LC_MESSAGES", "de_AT.UTF-8" }, { "LANG", "fr_FR" } },
            "de" },
        // The messages' locale decides even when the game has no texts for it.
        { "a language not shipped", { { "LC_MESSAGES", "ja_JP.UTF-8" }, { "LANG", "de_DE" } },
            "en" },
        { "LANGUAGE before the locale", { { "LANGUAGE", "fr" }, { "LANG", "de_DE.UTF-8" } }, "fr" },
        { "LANGUAGE with C locale", { { "LANGUAGE", "de" }, { "LANG", "C.UTF-8" } }, "de" },
        { "the first shipped entry of LANGUAGE",
            { { "LANGUAGE", "ja:pt_BR:fr_CA:de" }, { "LANG", "de_DE.UTF-8" } }, "fr" },
        { "empty entries of LANGUAGE", { { "LANGUAGE", "::de::" } }, "de" },
        { "LANGUAGE without a shipped entry falls to the locale",
            { { "LANGUAGE", "ja:ko" }, { "LANG", "de_DE.UTF-8" } }, "de" },
        { "C in LANGUAGE chooses nothing", { { "LANGUAGE", "C:fr" }, { "LANG", "de_DE" } }, "fr" },
        { "a locale that merely starts like one", { { "LANG", "frisian" } }, "en" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopLanguage(ReaderOf(c.environment)), c.language) << c.what;
}

TEST(Language, APreferenceOfAShippedLanguageOverridesTheDesktop) {
    const auto german = ReaderOf({ { "LANG", "de_DE.UTF-8" } });
    EXPECT_EQ(ChosenLanguage("fr", german), "fr");
    EXPECT_EQ(ChosenLanguage("en", german), "en");
    // Spaces and capitals are forgiven. With an empty environment the desktop would give "en", so
    // "de" can only come from the preference.
    EXPECT_EQ(ChosenLanguage(" DE ", ReaderOf({})), "de");
    // Following the desktop, and whatever a hand-edited file holds, is the desktop's.
    for (const char* preference : { "", "es", "C", "de_DE", "english" })
        EXPECT_EQ(ChosenLanguage(preference, german), "de") << preference;
}

TEST(Language, TheStartGoesByTheResumedPlayerElseThePreferencesSavedLast) {
    MemorySettingsStore store;
    // A new account: nothing stored.
    EXPECT_EQ(StoredLanguage(store), "");
    // With no last player stored, the application section's own language counts.
    store.Write(ApplicationSection, LanguageKey, "fr");
    EXPECT_EQ(StoredLanguage(store), "fr");
    // The game resumes Ann, who chose German; then Bob, who follows the desktop.
    store.Write(PlayerSection("Ann"), LanguageKey, "de");
    store.Write(ApplicationSection, LastPlayerKey, "Ann");
    EXPECT_EQ(StoredLanguage(store), "de");
    // Bob has no language of his own, and the answer is empty rather than the "fr" still in the
    // application section: a resumed player's choice is not filled in from there.
    store.Write(ApplicationSection, LastPlayerKey, "Bob");
    EXPECT_EQ(StoredLanguage(store), "");
}

TEST(Language, TheListOffersTheDesktopThenEachShippedLanguageByItsOwnName) {
    const auto choices = LanguageChoices();
    // The extra entry is the desktop's, at index 0, so shipped language i stands at i + 1.
    ASSERT_EQ(choices.size(), ShippedLanguages.size() + 1);
    EXPECT_STREQ(choices[0].code, "");
    EXPECT_STREQ(choices[0].name, "Follow the desktop");
    for (std::size_t i = 0; i < ShippedLanguages.size(); ++i)
        EXPECT_EQ(choices[i + 1].code, ShippedLanguages[i]);
    // Fixed positions: these two names tie the order of ShippedLanguages to the list, with German
    // second and French third among the shipped ones.
    EXPECT_STREQ(choices[2].name, "Deutsch");
    EXPECT_STREQ(choices[3].name, "Fran\u00e7ais");
}
