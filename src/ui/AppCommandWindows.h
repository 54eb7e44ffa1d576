// The windows the menu commands open, as far as the program has them: the About window, the
// documents of the Help menu and the music playing. The others do nothing until they exist.
#pragma once

#include "ports/NullShellPorts.h"

#include <QUrl>
#include <functional>

class QWidget;

namespace quorvane {

struct GameContext;

// The About window's version line.
std::string AboutText();

// Opens a readme file of the program folder, or the home page, with the program the desktop
// associates with it; a missing file or a failed opening is told in the message dialog.
void OpenDocumentCommand(
    GameContext& ctx, Document document, const std::function<bool(const QUrl&)>& open);

class AppCommandWindows : public NullCommandWindows {
public:
    AppCommandWindows(GameContext& ctx, QWidget* main);

    void MusicPlaying() override;
    void OpenDocument(Document document) override;
    void About() override;
    void ToggleRulesPanel() override;
    void Explain() override;
    void Recall() override;
    void ShowDistribution() override;

    // Shows or hides the rules and bonuses panel of the Main window.
    std::function<void()> toggleRulesPanel;
    // How a document is opened: the desktop's associated program, unless tests say otherwise.
    std::function<bool(const QUrl&)> openUrl;

private:
    GameContext& ctx_;
    QWidget* main_;
};

} // namespace quorvane
