// The League Table window: every player's won, lost, points for and against and average, ranked
// by the average, and the current player told his place.
#pragma once

#include "players/LeagueTable.h"

#include <QDialog>

class QPushButton;

namespace quorvane {

struct GameContext;

class LeagueTableWindow : public QDialog {
public:
    LeagueTableWindow(GameContext& ctx, QWidget* main);

    // The save question, then the window modally over the game window.
    static void Run(GameContext& ctx, QWidget* main);

    const std::vector<LeagueLine>& League() const { return league_; }
    int YourRank() const { return yourRank_; }
    // The rows as drawn, their cells joined by single spaces.
    QStringList DrawnLines() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class ScoreBox;

    GameContext& ctx_;
    QWidget* main_;
    std::vector<LeagueLine> league_;
    int yourRank_ = 0;
    ScoreBox* box_;
    QPushButton* done_;
};

} // namespace quorvane
