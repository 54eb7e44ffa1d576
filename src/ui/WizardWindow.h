// The Assistant's Explain window: what the user may do now, read aloud on request.
#pragma once

#include "opponent/ExplainTexts.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quorvane {

struct GameContext;

class WizardWindow : public QDialog {
    Q_OBJECT
public:
    // Filled from the situation of the game; placed over the main window.
    WizardWindow(GameContext& ctx, QWidget* main);

    const ExplainTexts& Texts() const { return texts_; }
    QLabel* First() { return first_; }
    QLabel* Second() { return second_; }
    QPushButton* Ok() { return ok_; }
    QPushButton* ReadIt() { return readIt_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Close();

    GameContext& ctx_;
    QWidget* main_;
    ExplainTexts texts_;
    QLabel* first_;
    QLabel* second_;
    QPushButton* ok_;
    QPushButton* readIt_;
};

// The Explain command: the window, modally.
void ExplainCommand(GameContext& ctx, QWidget* main);

// Whether the message window lies open beneath (the table's pointer then stays where it is).
bool MessageInProgress(QWidget* main);
// Puts a window centred over the main window, 10 pixels below its middle.
void PlaceBelowCentre(QWidget& window, const QWidget* main);

} // namespace quorvane
