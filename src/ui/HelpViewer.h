// The one help window of the program: opened by the Help menu, by a window's topic number and
// by F1, kept for the rest of the run, and usable beside whichever modal window asked for it.
#pragma once

#include "ports/CommandWindows.h"
#include "ui/HelpWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace quorvane {

struct GameContext;
struct PlayerProfile;

class HelpViewer : public QObject {
    Q_OBJECT
public:
    HelpViewer(GameContext& ctx, const PlayerProfile& profile, QWidget* main);
    ~HelpViewer() override;

    void Open(HelpRequest request);
    // A topic of the topic map; 0 or an unknown number opens the contents.
    void OpenTopic(int topic);
    // F1: the topic of the window in front. Over the game window it is the Main Contents
    // command, guarded as the menu's; over the help window, the page about the help.
    void HelpKey();

    // Where the working copy of the collection goes (the user's cache folder unless tests say
    // otherwise).
    QString workFolder;
    // Where the help collection is (the program folder's, else this build's).
    std::function<QString()> findCollection;
    // What the game window's F1 runs: the Main Contents command through the menus' guard.
    std::function<void()> contentsCommand;
    // The window, once opened.
    HelpWindow* Window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpWindow* Prepare();
    void ShowPage(const std::string& page);

    GameContext& ctx_;
    QWidget* main_;
    QPointer<HelpWindow> window_;
    QPointer<QWidget> modalHost_;
};

} // namespace quorvane
