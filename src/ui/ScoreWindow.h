// What the Scoreboard, the League Table and the Hall Of Fame share: a modal window over the
// game window, placed below its centre, that says its phrase, gives the pointer back and, with
// AutoDialog, moves it onto its closing button; and the routine that runs one.
#pragma once

#include <QDialog>
#include <string>

class QPushButton;

namespace quorvane {

struct GameContext;
struct PlayerProfile;

class ScoreWindow : public QDialog {
public:
    // The save question first when one is named ("League Table"), then the window modally, and
    // the AutoMouse pointer back afterwards.
    template <typename Window, typename... Args>
    static void Run(
        GameContext& ctx, PlayerProfile& profile, const char* saveQuestionFor, Args&&... args) {
        Prepare(ctx, profile, saveQuestionFor);
        const bool overAnotherWindow = ModalBeneath();
        Window window(ctx, profile, std::forward<Args>(args)...);
        window.exec();
        Finish(ctx, overAnotherWindow);
    }

protected:
    ScoreWindow(GameContext& ctx, PlayerProfile& profile, QWidget* main, const QString& name,
        const QString& title);
    // The button the pointer goes to and the words said as the window shows.
    void SetCloseButton(QPushButton* button) { close_ = button; }
    void SetPhrase(std::string phrase) { phrase_ = std::move(phrase); }
    // The list read as a table, which takes the keyboard only when Tab brings it there.
    void SetTable(QWidget* table) { table_ = table; }
    // Called as the window shows, before its phrase is said.
    virtual void Showing() { }
    void showEvent(QShowEvent* event) override;

    GameContext& ctx_;
    PlayerProfile& profile_;
    QWidget* main_;

private:
    static void Prepare(GameContext& ctx, PlayerProfile& profile, const char* saveQuestionFor);
    static bool ModalBeneath();
    static void Finish(GameContext& ctx, bool overAnotherWindow);

    QPushButton* close_ = nullptr;
    QWidget* table_ = nullptr;
    std::string phrase_;
};

} // namespace quorvane
