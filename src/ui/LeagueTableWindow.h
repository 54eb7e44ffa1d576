// The League Table window: every player's won, lost, points for and against and average, ranked
// by the average, and the current player told his place; read as a table by the desktop's
// accessibility tools.
#pragma once

#include "players/LeagueTable.h"
#include "ui/ScoreTableAccessible.h"
#include "ui/ScoreWindow.h"

class QPushButton;

namespace quorvane {

class LeagueTableWindow : public ScoreWindow {
public:
    LeagueTableWindow(GameContext& ctx, PlayerProfile& profile, QWidget* main);

    // The save question, then the window modally over the game window.
    static void Run(GameContext& ctx, PlayerProfile& profile, QWidget* main);

    const std::vector<LeagueLine>& League() const { return league_; }
    int YourRank() const { return yourRank_; }
    // The rows as drawn, their cells joined by single spaces.
    QStringList DrawnLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class ScoreBox;

    std::vector<LeagueLine> league_;
    int yourRank_ = 0;
    int current_ = -1; // the row the keys are on
    ScoreTableReader reader_;
    ScoreBox* box_;
    QPushButton* done_;
};

} // namespace quorvane
