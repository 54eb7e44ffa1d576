// The cut for the deal in its own window: the user picks a place in the shuffled deck with the
// scroll bar, both cut cards are shown face up, and the higher card's side deals.
#pragma once

#include "core/Cards.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace quorvane {

struct GameContext;
class MainWindow;

class DealcutWindow : public QDialog {
public:
    DealcutWindow(MainWindow& main, GameContext& ctx);

    // The side that starts the game once a cut has been decided (the other side deals).
    SideCode Starter() const { return starter_; }
    bool Decided() const { return decided_; }

    // Opens the window modally over the table and returns the starter.
    static SideCode Run(MainWindow& main, GameContext& ctx);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ScrollChanged(int value);
    void ButtonPressed();
    void CutPressed();
    void DrawCutBox(CardCode playerCard, CardCode opponentCard);

    MainWindow& main_;
    GameContext& ctx_;
    QLabel* cutBox_;
    QScrollBar* scroll_;
    QLabel* value_;
    QLabel* playerName_;
    QLabel* opponentName_;
    QLabel* playerResult_;
    QLabel* opponentResult_;
    QPushButton* button_;
    SideCode starter_ = SideCode::Player;
    bool decided_ = false;
};

// The cut window as the message dialogs' hook runs it.
std::function<SideCode()> DealcutHook(MainWindow& main);

} // namespace quorvane
