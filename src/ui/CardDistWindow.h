// The card Distribution window: every card of the deck tagged by where it lies and who saw it.
#pragma once

#include "opponent/CardKnowledge.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

namespace quorvane {

struct GameContext;

class CardDistWindow : public QDialog {
    Q_OBJECT
public:
    // The grid as the game stands, the pile remembered at the opponent's skill, in the table's
    // font size (it follows the display's font scale).
    CardDistWindow(GameContext& ctx, QWidget* main, double fontPoints = 8.25);

    const DistributionView& View() const { return view_; }
    QWidget* Picture() { return picture_; }
    // The tag of one card, by suit row (0 Clubs .. 3 Hearts) and column as shown.
    QLabel* Cell(int row, int column);
    QLabel* ColumnHeading() { return columnHeading_; }
    QLabel* RowHeading() { return rowHeading_; }
    QPushButton* Legend() { return legend_; }
    QPushButton* Done() { return done_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PointerToDone();
    void ShowLegend();
    void Finish();

    GameContext& ctx_;
    QWidget* main_;
    DistributionView view_;
    QWidget* picture_;
    QLabel* columnHeading_;
    QLabel* rowHeading_;
    std::vector<std::vector<QLabel*>> cells_;
    QPushButton* legend_;
    QPushButton* done_;
};

// The window, modally, once the user has confirmed it.
void CardDistributionCommand(GameContext& ctx, QWidget* main);

} // namespace quorvane
