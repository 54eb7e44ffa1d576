// The Hall Of Fame window: the eight records over every game of every player, the player's in
// the left column and the opponent's in the right; read as a table of records by the desktop's
// accessibility tools.
#pragma once

#include "players/LeagueTable.h"
#include "ui/ScoreTableAccessible.h"
#include "ui/ScoreWindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace quorvane {

class HallOfFameWindow : public ScoreWindow {
public:
    HallOfFameWindow(GameContext& ctx, PlayerProfile& profile, QWidget* main);

    // The save question, then the window modally over the game window.
    static void Run(GameContext& ctx, PlayerProfile& profile, QWidget* main);

    QLabel* Value(HallRecordKind kind) const { return values_[static_cast<std::size_t>(kind)]; }
    QWidget* Records() const { return recordsBox_; }

protected:
    void Showing() override;

private:
    std::array<HallRecord, HallRecordCount> records_;
    std::array<QLabel*, HallRecordCount> values_ {};
    std::array<QLabel*, HallRecordCount> headings_ {};
    bool shown_ = false; // the values are on show (at least one game exists)
    int current_ = -1;
    ScoreTableReader reader_;
    QWidget* recordsBox_;
    QPushButton* done_;
};

} // namespace quorvane
