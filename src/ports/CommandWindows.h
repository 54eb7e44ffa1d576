// Where the menu commands lead outside the engine's own operations: the windows that show a
// command's result, and the Assistant's entries.
#pragma once

#include <optional>

namespace quorvane {

enum class ScoreboardMode : int { GameScores = 1, RoundScores = 2 };
enum class HelpRequest { HelpOnHelp, Contents, SearchTopics };
enum class Document { MakersReadme, GamesReadme, HomePage };

// The help topics the windows open by number: the skill window's three modes, the Preferences'
// tabs (the first tab's topic plus the tab's index), and the other windows of the game.
namespace HelpTopic {
inline constexpr int AutoPlayerSkill = 1006;
inline constexpr int Players = 1012;
inline constexpr int OpponentSkill = 2100;
inline constexpr int FirstPreferencesTab = 2001;
inline constexpr int ProgressChart = 1030;
inline constexpr int Explain = 1020;
inline constexpr int Distribution = 1021;
inline constexpr int Scoreboard = 1040;
inline constexpr int LeagueTable = 1041;
inline constexpr int HallOfFame = 1042;
inline constexpr int About = 1050;
} // namespace HelpTopic

// The AutoPlayer's skill window: the level and the display options chosen.
struct AutoPlayerChoice {
    int skill = 3;
    bool quickly = false;
    bool quietly = false;
};

class CommandWindows {
public:
    virtual ~CommandWindows() = default;
    virtual void OpenPreferences() = 0;
    virtual void OpenScoreboard(ScoreboardMode mode) = 0;
    // The League Table and Hall Of Fame, each with its own save question first.
    virtual void OpenLeagueTable() = 0;
    virtual void OpenHallOfFame() = 0;
    // The charts of the game in progress and of the player's games: one window, left open
    // beside the table.
    virtual void OpenProgressChart() = 0;
    virtual void ChangeSkill() = 0;
    // The skill window in its AutoPlayer mode; nothing when it was cancelled.
    virtual std::optional<AutoPlayerChoice> ChooseAutoPlayerSkill() = 0;
    virtual void Explain() = 0;
    // Recall and Deduce, with their question.
    virtual void Recall() = 0;
    // The card distribution, once the user has confirmed it.
    virtual void ShowDistribution() = 0;
    virtual void MusicPlaying() = 0;
    virtual void ToggleRulesPanel() = 0;
    // The Main window fills the screen, or leaves it.
    virtual void ToggleFullScreen() = 0;
    virtual void Help(HelpRequest request) = 0;
    // The help at one topic (see HelpTopic); no guard, as the windows that ask are modal.
    virtual void OpenHelpTopic(int topic) = 0;
    virtual void OpenDocument(Document document) = 0;
    virtual void About() = 0;
};

class AssistantEntries {
public:
    virtual ~AssistantEntries() = default;
    // The AutoPlayer's games at the skill chosen (AutoPlayerSkill, Quickly and Quietly set
    // beforehand), recorded under that skill's name, from a new game until it is switched off;
    // then the player comes back with his scoreboard as his file holds it. The command sets the
    // menus and the waiting table around it.
    virtual void RunAutoPlayerSession() = 0;
    virtual void Suggest() = 0;
};

} // namespace quorvane
