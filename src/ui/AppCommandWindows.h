// The windows the menu commands open, as far as the program has them: the About window, the
// help, the documents of the Help menu, the music playing, the score windows and the skill
// window. The others do nothing until they exist.
#pragma once

#include "ports/NullShellPorts.h"
#include "ui/HelpViewer.h"

#include <QPointer>
#include <QUrl>
#include <functional>

class QWidget;

namespace quorvane {

struct AppState;
struct GameContext;
struct PlayerProfile;
class ProgressChartWindow;

// The About window's version line, with what the build is ("(64 Bit)").
std::string AboutText();
// Beneath it: the compiler and the Qt the program was built with and runs on, its licence, and
// the libraries and data it uses with theirs.
std::string AboutDetails();

// Opens a readme file of the program folder, or the home page, with the program the desktop
// associates with it; a missing file or a failed opening is told in the message dialog.
void OpenDocumentCommand(GameContext& ctx, PlayerProfile& profile, Document document,
    const std::function<bool(const QUrl&)>& open);

class AppCommandWindows : public NullCommandWindows {
public:
    AppCommandWindows(GameContext& ctx, PlayerProfile& profile, AppState& app, QWidget* main);

    void OpenPreferences() override;
    void MusicPlaying() override;
    void OpenDocument(Document document) override;
    void About() override;
    void ToggleRulesPanel() override;
    void ToggleFullScreen() override;
    void Help(HelpRequest request) override;
    void OpenHelpTopic(int topic) override;
    void OpenScoreboard(ScoreboardMode mode) override;
    void OpenLeagueTable() override;
    void OpenHallOfFame() override;
    void OpenProgressChart() override;
    void ChangeSkill() override;
    std::optional<AutoPlayerChoice> ChooseAutoPlayerSkill() override;
    void Explain() override;
    void Recall() override;
    void ShowDistribution() override;

    // Shows or hides the rules and bonuses panel of the Main window.
    std::function<void()> toggleRulesPanel;
    // How a document is opened: the desktop's associated program, unless tests say otherwise.
    std::function<bool(const QUrl&)> openUrl;
    // The help window and F1.
    HelpViewer help;

private:
    GameContext& ctx_;
    PlayerProfile& profile_;
    AppState& app_;
    QWidget* main_;
    QPointer<ProgressChartWindow> progressChart_;
};

} // namespace quorvane
