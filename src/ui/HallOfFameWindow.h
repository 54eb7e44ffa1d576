// The Hall Of Fame window: the eight records over every game of every player, the player's in
// the left column and the opponent's in the right.
#pragma once

#include "players/LeagueTable.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace quorvane {

struct GameContext;

class HallOfFameWindow : public QDialog {
public:
    HallOfFameWindow(GameContext& ctx, QWidget* main);

    // The save question, then the window modally over the game window.
    static void Run(GameContext& ctx, QWidget* main);

    QLabel* Value(HallRecordKind kind) const { return values_[static_cast<std::size_t>(kind)]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    GameContext& ctx_;
    QWidget* main_;
    std::array<HallRecord, HallRecordCount> records_;
    std::array<QLabel*, HallRecordCount> values_ {};
    QPushButton* done_;
};

} // namespace quorvane
