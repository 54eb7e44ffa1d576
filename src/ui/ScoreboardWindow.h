// The Scoreboard window: the player's finished games with the skill filter, or the rounds of the
// game in progress, drawn in the won and lost colours with their totals.
#pragma once

#include "players/ScoreboardListing.h"

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace quorvane {

struct GameContext;

class ScoreboardWindow : public QDialog {
public:
    ScoreboardWindow(GameContext& ctx, ScoreboardMode mode, QWidget* main);

    // Opens the window modally over the game window.
    static void Run(GameContext& ctx, ScoreboardMode mode, QWidget* main);

    const ScoreboardListing& Listing() const { return listing_; }
    int FirstRow() const { return first_; }
    // The lines drawn now, their columns joined by single spaces (the date in the locale's form).
    QStringList DrawnLines() const;
    void ChooseFilter(int filter);

protected:
    void showEvent(QShowEvent* event) override;

private:
    class ScoreBox;
    class Heading;
    void Fill();
    void DrawFrom(int first);

    GameContext& ctx_;
    ScoreboardMode mode_;
    QWidget* main_;
    ScoreboardListing listing_;
    int filter_ = AllOpponents;
    int first_ = 1;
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
