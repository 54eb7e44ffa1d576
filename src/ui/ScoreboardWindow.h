// The Scoreboard window: the player's finished games with the skill filter, or the rounds of the
// game in progress, drawn in the won and lost colours with their totals; read as a table by the
// desktop's accessibility tools.
#pragma once

#include "players/ScoreboardListing.h"
#include "ui/ScoreTableAccessible.h"
#include "ui/ScoreWindow.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace quorvane {

class ScoreboardWindow : public ScoreWindow {
public:
    ScoreboardWindow(GameContext& ctx, PlayerProfile& profile, ScoreboardMode mode, QWidget* main);

    // Opens the window modally over the game window.
    static void Run(GameContext& ctx, PlayerProfile& profile, ScoreboardMode mode, QWidget* main);

    const ScoreboardListing& Listing() const { return listing_; }
    int FirstRow() const { return first_; }
    // The lines drawn now, their columns joined by single spaces (the date in the locale's form).
    QStringList DrawnLines() const;
    void ChooseFilter(int filter);

private:
    class ScoreBox;
    class Heading;
    void Fill();
    void DrawFrom(int first);
    // The rows on show from the first drawn: as many as the list holds whole.
    std::vector<ScoreboardRow> RowsOnShow() const;

    ScoreboardMode mode_;
    ScoreboardListing listing_;
    int filter_ = AllOpponents;
    int first_ = 1;
    int current_ = -1; // the row the keys are on, from 0
    ScoreTableReader reader_;
    QLabel* title_;
    Heading* heading_;
    ScoreBox* box_;
    QScrollBar* scroller_;
    QLabel* totals_;
    QLabel* playerGrand_;
    QLabel* opponentGrand_;
    QGroupBox* filterFrame_;
    std::vector<QRadioButton*> filterOptions_;
    QPushButton* ok_;
};

// The text of a cell as the window draws it: the date column in the system's short date.
QString CellText(const ScoreboardCell& cell, const ScoreboardRow& row, int column);

} // namespace quorvane
