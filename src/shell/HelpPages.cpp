/*
 * Maps help requests and topic numbers to page names and builds the addresses those pages have in
 * the help collection. A topic is looked up among the named ones first, then by its distance from
 * FirstPreferencesTab in a table of pages. The list of topic numbers takes its tabs from the same
 * table. Lookups return bare page names, to which HelpPageAddress adds namespace and folder.
 */
#include "shell/HelpPages.h"

#include <array>

namespace quorvane {

namespace {
// The Preferences' tabs in their order, each with its page.
constexpr std::array<const char*, 15> PreferencesTabPages
    = { "prefs-screen.html", "prefs-colors.html", "prefs-cards.html", "prefs-cardback.html",
          "prefs-dealing.html", "prefs-animation.html", "prefs-sound.html", "prefs-music.html",
          "prefs-speech.html", "prefs-automatic.html", "prefs-messages.html", "prefs-player.html",
          "prefs-opponent.html", "prefs-rules.html", "prefs-bonuses.html" };
} // namespace

std::string HelpPageFor(HelpRequest request) {
    return request == HelpRequest::HelpOnHelp ? "using-help.html" : "index.html";
}

std::string HelpPageForTopic(int topic) {
    switch (topic) {
    case HelpTopic::AutoPlayerSkill:
        return "autoplayer.html";
    case HelpTopic::Players:
        return "players.html";
    case HelpTopic::OpponentSkill:
        return "skills.html";
    case HelpTopic::ProgressChart:
        return "progress-chart.html";
    case HelpTopic::Explain:
        return "assistant.html#explain";
    case HelpTopic::Distribution:
        return "assistant.html#distribution";
    case HelpTopic::Scoreboard:
        return "scores.html#scoreboard";
    case HelpTopic::LeagueTable:
        return "scores.html#league-table";
    case HelpTopic::HallOfFame:
        return "scores.html#hall-of-fame";
    case HelpTopic::About:
        return "menus.html#about";
    default:
        break;
    }
    // Tabs are numbered in table order, so the offset is the index: FirstPreferencesTab + 2 gives
    // "prefs-cards.html". A smaller number gives a negative offset, which has to be turned away
    // before the cast to an unsigned index.
    const int tab = topic - HelpTopic::FirstPreferencesTab;
    if (tab >= 0 && tab < static_cast<int>(PreferencesTabPages.size()))
        return PreferencesTabPages[static_cast<std::size_t>(tab)];
    return {};
}

const std::vector<int>& HelpTopicNumbers() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const std::vector<int> topics = [] {
        std::vector<int> numbers { HelpTopic::AutoPlayerSkill, HelpTopic::Players,
            HelpTopic::OpponentSkill, HelpTopic::ProgressChart, HelpTopic::Explain,
            HelpTopic::Distribution, HelpTopic::Scoreboard, HelpTopic::LeagueTable,
            HelpTopic::HallOfFame, HelpTopic::About };
        // The count comes from the page table, so a tab added there is listed here too; a named
        // topic needs an entry both above and in the switch.
        for (int tab = 0; tab < static_cast<int>(PreferencesTabPages.size()); ++tab)
            numbers.push_back(HelpTopic::FirstPreferencesTab + tab);
        return numbers;
    }();
    return topics;
}

std::string HelpPageAddress(const std::string& page) {
    return HelpPageAddress(page, HelpNamespace);
}

std::string HelpNamespaceOf(const std::string& language) {
    return language.empty() || language == "en" ? std::string(HelpNamespace)
                                                : std::string(HelpNamespace) + "." + language;
}

// The page goes in unchanged, so a "#" part stays at the end of the address.
std::string HelpPageAddress(const std::string& page, const std::string& helpNamespace) {
    return "qthelp://" + helpNamespace + "/" + HelpFolder + "/" + page;
}

} // namespace quorvane
