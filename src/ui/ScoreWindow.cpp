/*
 * Gives the score windows a shared modal dialog and a fixed order of opening. Prepare turns the
 * busy pointer on after the save question, and showEvent turns it off once the window is placed
 * and Showing has run. Run asks ModalBeneath before the window is built and hands the answer to
 * Finish.
 */
#include "ui/ScoreWindow.h"

#include "game/GameContext.h"
#include "game/Speaking.h"
#include "players/LeagueTable.h"
#include "ports/TableView.h"
#include "ui/WindowPlacement.h"

#include <QPushButton>

namespace quorvane {

ScoreWindow::ScoreWindow(GameContext& ctx, PlayerProfile& profile, QWidget* main,
    const QString& name, const QString& title)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(ctx)
    , profile_(profile)
    , main_(main) {
    setObjectName(name);
    setModal(true);
    setWindowTitle(title);
}

void ScoreWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window opens with the keyboard where it always was; the table is one Tab away.
    if (close_ && table_ && (!focusWidget() || focusWidget() == table_))
        close_->setFocus();
    PlaceBelowCentreOf(this, main_);
    // Runs ahead of SpeakText, so a phrase set in an override is the one said.
    Showing();
    ctx_.ports.view.SetBusyPointer(false);
    if (ctx_.prefs.AutoDialog && !ctx_.autoPlay.AutoPlayerRunning)
        PointerOnto(close_);
    SpeakText(ctx_, phrase_);
}

void ScoreWindow::Prepare(GameContext& ctx, PlayerProfile& profile, const char* saveQuestionFor) {
    // With no question named, the busy pointer is not turned on either.
    if (!saveQuestionFor)
        return;
    OfferSaveBeforeComparing(ctx, profile, saveQuestionFor);
    ctx.ports.view.SetBusyPointer(true);
}

bool ScoreWindow::ModalBeneath() {
    return ModalWindowBeneath();
}

void ScoreWindow::Finish(GameContext& ctx, bool overAnotherWindow) {
    RestoreAutoMouse(ctx, overAnotherWindow);
}

} // namespace quorvane
