/*
 * Builds the wired game that the shell tests run in and answers questions about its event log. The
 * constructor fills the temporary folder, points the profile at paths inside it and hands the
 * fakes to the app state. The log lookups then turn a piece of text into a position, or into the
 * tail of the log from there.
 */
#include "ShellFakes.h"

#include <algorithm>

namespace quorvane::test {

void FakeCommandWindows::OpenScoreboard(ScoreboardMode mode) {
    Log(mode == ScoreboardMode::GameScores ? "Scoreboard(games)" : "Scoreboard(rounds)");
    if (onScoreboard)
        onScoreboard();
}

void FakeCommandWindows::Help(HelpRequest request) {
    // Indexed by the enum's numeric value, so the order here must match HelpRequest.
    static const char* names[] = { "HelpOnHelp", "Contents", "SearchTopics" };
    Log(std::string("Help(") + names[static_cast<int>(request)] + ")");
}

void FakeCommandWindows::OpenDocument(Document document) {
    static const char* names[] = { "MakersReadme", "GamesReadme", "HomePage" };
    Log(std::string("Document(") + names[static_cast<int>(document)] + ")");
}

ShellGame::ShellGame() {
    FillProgramFolder(folder);
    profile.ProgramFolder = folder.Path();
    profile.DataFolder = folder / "data";
    profile.WindowsFolder = folder / "Music";
    profile.GameListFile = folder / "data/quorvane.tmp";
    profile.store = &store;

    AppState& app = this->app;
    app.intro = &intro;
    app.lock = &lock;
    app.window = &window;
    app.menuBar = &menuBar;
    app.commandWindows = &windows;
    app.assistant = &assistant;
}

std::string ShellGame::ScoreboardFile(const std::string& name) const {
    return folder / ("data/" + name + ".scb");
}

std::vector<std::string> ShellGame::From(const std::string& text) const {
    const int at = Position(text);
    if (at < 0)
        return {};
    return { log.begin() + at, log.end() };
}

int ShellGame::Position(const std::string& text) const {
    auto it = std::find(log.begin(), log.end(), text);
    // An exact entry wins over an earlier partial one: with "window:ShowTable" logged before
    // "window:Show", asking for "window:Show" finds the second.
    if (it == log.end())
        it = std::find_if(log.begin(), log.end(),
            [&](const std::string& e) { return e.find(text) != std::string::npos; });
    return it == log.end() ? -1 : static_cast<int>(it - log.begin());
}

} // namespace quorvane::test
