// The Main window's status bar: the stock, the prompt or refusal, the six icons or the start and
// stop buttons, the round figures, pressing and hot tracking with tool tips, and the pointer's
// moves to where the user acts next.
#include "game/Messages.h"
#include "game/Prompts.h"
#include "game/Refusals.h"
#include "game/Scoring.h"
#include "game/TurnActions.h"
#include "shell/Commands.h"
#include "shell/StatusBarCommands.h"
#include "table/CardPainter.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace quorvane {

namespace {
const QColor BarFace(192, 192, 192);
const QColor Shadow(128, 128, 128);
// Milliseconds the pointer has to rest on one icon before its tip appears; HoverIcon starts the
// wait and LeaveIcon cancels it.
constexpr int TipDelayMs = 1200;
} // namespace

// Wires the events once. The timer is single shot, so one hover brings at most one tip, and it
// belongs to the window through Qt parentage.
void MainWindow::SetUpPanels() {
    tipTimer_ = new QTimer(this);
    tipTimer_->setSingleShot(true);
    connect(tipTimer_, &QTimer::timeout, this, [this] { ShowIconTip(); });
    // Without tracking, Qt sends moves only while a button is down, and hovering over an icon
    // would go unnoticed.
    statusBar_->setMouseTracking(true);
    statusBar_->onMouse
        = [this](AreaWidget::MouseKind kind, QMouseEvent* event) { StatusMouse(kind, event); };
    // The four panels share one handler. Each lambda keeps its own copy of the panel pointer,
    // which tells PanelMouse where the event came from.
    for (AreaWidget* panel : { rules_, scoresheet_, banner0_, banner1_ })
        panel->onMouse = [this, panel](AreaWidget::MouseKind kind, QMouseEvent* event) {
            PanelMouse(panel, kind, event);
        };
}

// Works out the places that painting, hit testing and pointer moves all read from statusLayout_,
// so it has to run again when the bar's size or font changes. The stock field is measured with a
// three-digit sample so that the count fits.
void MainWindow::LayoutStatusBar() {
    const QFontMetrics metrics(statusBar_->font());
    const int outerWidth = isVisible() ? frameGeometry().width() : width();
    // The namespace has to be spelled out, because inside the class the plain name finds this
    // method and hides the free function.
    statusLayout_ = quorvane::LayoutStatusBar(statusBarHeight_, geometry_.statusBar.width,
        outerWidth, metrics.horizontalAdvance("Stock: 999"));
}

// ---- drawing ---------------------------------------------------------------------------------

namespace {
// Light falls from the top left: the whole frame is drawn grey, then white goes over the top and
// left edges. Drawing the grey last would wipe out the effect. With Qt's one-pixel pen the frame
// includes x2 and y2.
void Raised(QPainter& p, int x1, int y1, int x2, int y2) {
    p.setPen(Shadow);
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
    p.setPen(Qt::white);
    p.drawLine(x1, y1, x2, y1);
    p.drawLine(x1, y1, x1, y2);
}
// The reverse of Raised, with white over the bottom and right edges, so the same rectangle looks
// pressed in.
void Sunken(QPainter& p, int x1, int y1, int x2, int y2) {
    p.setPen(Shadow);
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
    p.setPen(Qt::white);
    p.drawLine(x1, y2, x2, y2);
    p.drawLine(x2, y1, x2, y2);
}
} // namespace

// The look is 0 for flat, 1 for raised under the pointer and 2 for sunken while pressed.
// Background and frame are painted even when no card sheet is loaded; only the picture is then
// left out.
void MainWindow::PaintStatusIcon(QPainter& p, int icon, int look) {
    const StatusBarLayout& l = statusLayout_;
    const int xi = l.IconX(icon);
    const QRect box(xi, 2, l.cell, l.cell - 2);
    p.fillRect(box, ToQColor(Ctx().prefs.DialogBackColor));
    if (look == 1 || Ctx().autoPlay.AutoPlayerRunning)
        Raised(p, xi, 2, xi + l.cell, l.cell);
    else if (look == 2)
        Sunken(p, xi, 2, xi + l.cell, l.cell);
    else {
        // An outline in the bar's own colour makes a flat icon show no edge.
        p.setPen(BarFace);
        p.drawRect(xi, 2, l.cell, l.cell - 2);
    }
    if (!sheetLoaded_)
        return;
    // The picture depends on the preferences as well as the icon number. It is one small square
    // inside the sheet's icon cell, so the cell's origin is added to the square's own offset.
    const IconGridPos pos = IconPicture(icon, Ctx().prefs);
    const IconSquare square = IconSquareAt(pos.column, pos.row, l.cell);
    const QPoint cell = sheet_.CellOrigin(IconCell);
    const QRect source(cell.x() + square.x, cell.y() + square.y, square.side, square.side);
    // A pressed picture moves one pixel right and down with its sunken frame.
    const int shift = look == 2 ? 1 : 0;
    p.drawImage(QRectF(xi + 2 + shift, 3 + shift, square.side, square.side), sheet_.Image(),
        DeviceRect(sheet_.Image(), source));
}

// Paints the single wide button that takes the place of the six icons.
void MainWindow::PaintStatusButton(QPainter& p, int code, bool pressed) {
    const StatusBarLayout& l = statusLayout_;
    const int x1 = l.iconsX;
    const int x2 = x1 + l.ButtonWidth();
    // These defaults are the stop button's. The start button replaces colour, text and weight,
    // while the busy button keeps the red and changes only its text.
    QColor fill(255, 0, 0);
    QString text = "Stop AutoPlay";
    QFont font = statusBar_->font();
    if (code == StatusStartButton) {
        fill = QColor(0, 255, 0);
        text = "Start";
        font.setBold(true);
    } else if (code == StatusBusyButton) {
        text = "Please Wait";
    }
    p.fillRect(QRect(x1, 2, x2 - x1, l.cell - 2), fill);
    if (pressed)
        Sunken(p, x1, 2, x2, l.cell);
    else
        Raised(p, x1, 2, x2, l.cell);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(x1 + (pressed ? 1 : 0), 2 + (pressed ? 1 : 0), x2 - x1, l.cell - 2),
        Qt::AlignCenter, text);
    // The painter is shared with the fields drawn later, which would otherwise come out bold after
    // the start button.
    p.setFont(statusBar_->font());
}

// Redraws the whole bar from the current state, so callers just change a member and call this.
// Nothing is drawn while there is no image or while layout is suppressed.
void MainWindow::PaintStatusBar() {
    QImage& image = statusBar_->Image();
    if (image.isNull() || layoutSuppressed_)
        return;
    const Preferences& prefs = Ctx().prefs;
    const GameState& s = Ctx().state;
    const StatusBarLayout& l = statusLayout_;
    image.fill(BarFace);
    QPainter p(&image);
    p.setFont(statusBar_->font());
    const QColor dialogBack = ToQColor(prefs.DialogBackColor);
    // Draws one sunken text field. A width of 2 or less leaves no room inside the frame, so the
    // field is dropped.
    auto field = [&](int x, int w, const QString& text, QColor back, QColor fore) {
        if (w <= 2)
            return;
        p.fillRect(QRect(x, 2, w, l.cell - 2), back);
        Sunken(p, x, 2, x + w, l.cell);
        p.setPen(fore);
        p.drawText(QRect(x + 2, 2, w - 3, l.cell - 2), Qt::AlignVCenter | Qt::AlignLeft, text);
    };
    const bool inRound = InRound();
    const bool dealing = s.Phase == TurnPhase::Dealing;
    // Outside a round and its deal the count means nothing, so the label stands alone.
    field(l.stockX, l.stockWidth,
        inRound || dealing ? QString("Stock:%1").arg(s.StockLeft()) : QString("Stock:"), dialogBack,
        Qt::black);

    const bool waiting = Ctx().flow.WaitingForStart;
    // The order sets the priority: a refusal covers the scores and shows even with NoStatus set,
    // and the scores replace ordinary prompts. While the start button waits, refusals and prompts
    // are hidden but the scores stay.
    if (statusIsError_ && !waiting) {
        field(l.messageX, l.messageWidth, statusText_, ToQColor(prefs.ErrorBackColor),
            ToQColor(prefs.ErrorTextColor));
    } else if (prefs.StatusScores) {
        // The player's games won on the left, the opponent's on the right.
        static const char* const skills[]
            = { "Carefree", "Novice", "Standard", "Expert", "Champion", "Master" };
        // The two halves have a gap of 4 pixels, and the right one takes the odd pixel. A width of
        // 205 gives 100 on the left, then 101 starting at offset 104.
        const int half = (l.messageWidth - 4) / 2;
        field(l.messageX, half,
            QString::fromStdString(Ctx().profile.CurrentPlayer) + ":"
                + QString::number(s.GamesWon.player),
            dialogBack, Qt::black);
        // Keeps the index inside the six names, so a stored value of 9 shows as Master and -1 as
        // Carefree.
        const int skill = std::clamp(static_cast<int>(prefs.OpponentSkill), 0, 5);
        field(l.messageX + half + 4, l.messageWidth - half - 4,
            QString(skills[skill]) + ":" + QString::number(s.GamesWon.opponent), dialogBack,
            Qt::black);
    } else if (!prefs.NoStatus && !waiting) {
        field(l.messageX, l.messageWidth, statusText_, dialogBack, Qt::black);
    }

    // The prompt beside the start button runs over the space of the round figures, which is why
    // those are skipped further down while waiting.
    if (waiting) {
        PaintStatusButton(p, StatusStartButton, pressedItem_ == StatusStartButton);
        p.setPen(Qt::black);
        p.drawText(QPoint(l.firstFieldX, 2 + QFontMetrics(statusBar_->font()).ascent()),
            startPrompt_.isEmpty() ? QString("  <--- Press button to start") : startPrompt_);
    } else if (Ctx().autoPlay.AutoPlayerRunning) {
        PaintStatusButton(
            p, stopping_ ? StatusBusyButton : StatusStopButton, pressedItem_ == StatusStopButton);
    } else {
        // Pressed wins over hovered. An icon held with the pointer dragged off it has a negative
        // pressedItem_, matches no number here, and so does not look sunken.
        for (int icon = 1; icon <= 6; ++icon)
            PaintStatusIcon(p, icon, pressedItem_ == icon ? 2 : (hoveredIcon_ == icon ? 1 : 0));
    }

    if (!waiting) {
        // Round and turn numbers appear only during actual play, while the hand and net figures
        // below need just a round, so they also show during the deal and after scoring.
        const bool playing = inRound && s.Phase != TurnPhase::Dealing
            && s.Phase != TurnPhase::RoundOver && s.Phase != TurnPhase::Nothing;
        field(l.FieldX(0), l.fieldWidth,
            playing ? QString("Round:%1").arg(s.RoundNumber) : QString("Round:"), dialogBack,
            Qt::black);
        field(l.FieldX(1), l.fieldWidth,
            playing ? QString("Turn:%1").arg(s.TurnCount) : QString("Turn:"), dialogBack,
            Qt::black);
        // Before the round is scored the held cards count against the player: a round score of 45
        // with 20 in hand shows Net:25, and 10 with 20 in hand shows Net:-10.
        const int held = inRound ? HeldValue(s, SideCode::Player, prefs.rules) : 0;
        field(l.FieldX(2), l.fieldWidth, inRound ? QString("Hand:%1").arg(held) : QString("Hand:"),
            dialogBack, Qt::black);
        // Once the round is scored its score already counts the hand.
        const int net
            = s.Phase == TurnPhase::RoundOver ? s.RoundScore.player : s.RoundScore.player - held;
        field(l.FieldX(3), l.fieldWidth, inRound ? QString("Net:%1").arg(net) : QString("Net:"),
            dialogBack, Qt::black);
    }
    // Drawing is finished before the widget is asked to show the image.
    p.end();
    statusBar_->Refresh();
}

// ---- what the engine shows ---------------------------------------------------------------------

void MainWindow::ShowStatusText(const std::string& text) {
    // An ordinary prompt also ends any refusal on show, since both share statusText_ and the flag
    // alone decides the colours.
    statusText_ = QString::fromStdString(text);
    statusIsError_ = false;
    PaintStatusBar();
}

void MainWindow::ShowStartPrompt(const std::string& text) {
    // Kept apart from statusText_, because it is drawn beside the start button and only while
    // waiting. An empty text falls back to the built-in wording.
    startPrompt_ = QString::fromStdString(text);
    statusText_.clear();
    statusIsError_ = false;
    PaintStatusBar();
}

void MainWindow::ShowRefusalText(const std::string& text) {
    // The flag gives the text the error colours and lets it through when scores or NoStatus would
    // hide a prompt.
    statusText_ = QString::fromStdString(text);
    statusIsError_ = true;
    PaintStatusBar();
}

void MainWindow::RefreshHeldValue() {
    PaintStatusBar();
}

// Switches the bar between the start button and its normal contents. A hover, message or
// half-finished press from the old contents is dropped, because the same spot now stands for
// something else.
void MainWindow::ShowStartButton(bool waiting) {
    display_.WaitingForStart = waiting;
    if (waiting) {
        LeaveIcon();
        statusText_.clear();
        statusIsError_ = false;
        lastPointer_ = -1;
        unsetCursor();
    } else {
        startPrompt_.clear();
    }
    pressedItem_ = 0;
    PaintStatusBar();
    // The pointer jumps once per wait, so repeated calls with true do not pull it back from the
    // user. While the preferences are open the flag stays unset, and a later call can still make
    // the move.
    if (waiting && !pointedToStart_ && !Ctx().prompt.PreferencesOpen) {
        pointedToStart_ = true;
        PointerToStatusStart();
    }
    if (!waiting)
        pointedToStart_ = false;
}

// ---- the mouse on the status bar --------------------------------------------------------------

int MainWindow::StatusHit(QPoint at) const {
    // What lies under a point depends on the state as well as the layout, since the icons and the
    // buttons share the same place.
    return StatusHitTest(statusLayout_,
        { Ctx().flow.WaitingForStart, Ctx().autoPlay.AutoPlayerRunning, statusIsError_ }, at.x(),
        at.y());
}

// A click takes effect on release, and only over the item where it began. Press stores the item in
// pressedItem_, Move flips its sign as the pointer leaves or returns, and Release clears it and
// acts.
void MainWindow::StatusMouse(AreaWidget::MouseKind kind, QMouseEvent* event) {
    GameContext& ctx = Ctx();
    const QPoint at = event->position().toPoint();
    const bool right = event->button() == Qt::RightButton;
    switch (kind) {
    case AreaWidget::MouseKind::DoubleClick:
        // Qt sends press, release, double click, release. The first release has already acted, so
        // this flag makes the second one do nothing.
        statusDoubleClick_ = true;
        return;
    case AreaWidget::MouseKind::Press: {
        statusDoubleClick_ = false;
        pressStarted_ = true;
        pressedWhileBusy_ = false;
        pressedItem_ = 0;
        // An ignored press leaves pressedItem_ at 0, so its release starts no command. One made
        // while busy is remembered, and its release is dropped altogether.
        const StatusPress press = PressStatusBar(ctx, StatusHit(at), right);
        if (press.whileBusy) {
            pressedWhileBusy_ = true;
            return;
        }
        if (press.ignored)
            return;
        // Stops a tip from showing, or popping up later, over an icon being held down.
        if (press.held >= 1 && press.held <= 6) {
            tip_->hide();
            tipTimer_->stop();
        }
        pressedItem_ = press.held;
        PaintStatusBar();
        return;
    }
    case AreaWidget::MouseKind::Move: {
        const int hit = StatusHit(at);
        // Automatic play takes no hovering; the pointer shows waiting everywhere on the bar except
        // over the stop button.
        if (ctx.autoPlay.AutoPlayerRunning) {
            lastPointer_ = -1;
            if (hit == StatusStopButton)
                unsetCursor();
            else
                setCursor(Qt::WaitCursor);
            return;
        }
        const bool held = event->buttons() & (Qt::LeftButton | Qt::RightButton);
        // The sign tells whether the pointer is still on the held item. With icon 3 held, moving
        // off gives -3 and coming back gives 3, and the bar is repainted only when the sign
        // changes.
        if (held && pressStarted_ && pressedItem_ != 0) {
            const int item = std::abs(pressedItem_);
            const int now = hit == item ? item : -item;
            if (now != pressedItem_) {
                pressedItem_ = now;
                PaintStatusBar();
            }
            return;
        }
        if (hit >= 1 && hit <= 6)
            HoverIcon(hit);
        else
            LeaveIcon();
        return;
    }
    case AreaWidget::MouseKind::Release: {
        // Taken and cleared first, so that each repaint below shows the item released.
        const int pressed = pressedItem_;
        pressedItem_ = 0;
        pressStarted_ = false;
        if (pressedWhileBusy_ || statusDoubleClick_) {
            pressedWhileBusy_ = statusDoubleClick_ = false;
            return;
        }
        // Runs before the hit test, which also reads statusIsError_, so the hit is judged by the
        // state after this call.
        ClearRefusalOnClick(ctx, statusIsError_);
        const int hit = StatusHit(at);
        if (ctx.flow.WaitingForStart && pressed == StatusStartButton && hit == StatusStartButton) {
            // The released button is painted before the game is started from inside this handler.
            PaintStatusBar();
            StartButtonPressed(ctx);
            return;
        }
        if (ctx.autoPlay.AutoPlayerRunning && pressed == StatusStopButton
            && hit == StatusStopButton) {
            // The flag turns the button into "Please Wait" for as long as the stop command runs,
            // and the second repaint takes that away.
            stopping_ = true;
            PaintStatusBar();
            AutoPlayerCommand(ctx, false);
            stopping_ = false;
            PaintStatusBar();
            return;
        }
        PaintStatusBar();
        if (pressed >= 1 && pressed <= 6 && hit == pressed)
            RunIcon(pressed, event->button() == Qt::RightButton);
        return;
    }
    }
}

// Moves within one icon return at once and so do not restart the delay. Going to another icon
// first hides the old tip, then starts a fresh wait.
void MainWindow::HoverIcon(int icon) {
    if (icon == hoveredIcon_)
        return;
    LeaveIcon();
    pressedItem_ = 0;
    hoveredIcon_ = icon;
    PaintStatusBar();
    tipTimer_->start(TipDelayMs);
}

// Doing nothing when no icon is hovered spares a repaint for each move over the rest of the bar.
void MainWindow::LeaveIcon() {
    if (hoveredIcon_ == 0)
        return;
    tipTimer_->stop();
    tip_->hide();
    hoveredIcon_ = 0;
    PaintStatusBar();
}

void MainWindow::ShowIconTip() {
    // Checked when the timer fires, because the preference or the hover may have changed during
    // the wait.
    if (Ctx().prefs.NoTips || hoveredIcon_ == 0)
        return;
    const QString text = QString::fromStdString(IconTip(hoveredIcon_, Ctx().prefs));
    QFont font = scoresheet_->font();
    font.setBold(false);
    const QFontMetrics metrics(font);
    const QSize size = QSize(metrics.horizontalAdvance(text), metrics.height()) + QSize(8, 8);
    // Centred on the icon's left edge and held inside the window: a tip 100 wide for an icon at 30
    // would start at -20, so it starts at 0. It sits just above the bar.
    const int x = statusBar_->x() + statusLayout_.IconX(hoveredIcon_) - size.width() / 2;
    const int y = statusBar_->y() - 1 - size.height();
    tip_->Place(AreaRect { std::max(0, x), y, size.width(), size.height() });
    tip_->Image().fill(QColor(255, 255, 192));
    QPainter p(&tip_->Image());
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    p.end();
    tip_->show();
    tip_->raise();
    tip_->Refresh();
}

void MainWindow::RunIcon(int icon, bool rightButton) {
    // The command reports what it altered, and only that is redrawn. The bar is repainted
    // regardless, as icon pictures follow the preferences.
    const IconRedraw redraw = RunStatusIcon(Ctx(), icon, rightButton);
    if (redraw.playerHand)
        RedrawHand(SideCode::Player);
    if (redraw.melds) {
        PaintArea(meldArea_);
        DrawAllMelds(2);
    }
    PaintStatusBar();
}

// ---- the pointer moved for the user ------------------------------------------------------------

bool MainWindow::AutoMouseAllowed() const {
    // Moving the user's pointer needs the preference, no automatic play, and no other window or
    // modal dialog in front. The otherWindowOpen hook may be unset, which counts as no window.
    if (!Ctx().prefs.AutoMouse || Ctx().autoPlay.AutoPlayerRunning)
        return false;
    if (otherWindowOpen && otherWindowOpen())
        return false;
    return QApplication::activeModalWidget() == nullptr;
}

void MainWindow::PointerToStatusStart() {
    // Does not ask for the AutoMouse preference, so the jump to the start button happens without
    // it.
    if (Ctx().autoPlay.AutoPlayerRunning || !statusBar_->isVisible())
        return;
    const StatusBarLayout& l = statusLayout_;
    QCursor::setPos(
        statusBar_->mapToGlobal(QPoint(l.iconsX + l.ButtonWidth() / 2, l.cell / 2 + 2)));
}

void MainWindow::PointerToNextAction() {
    // Waiting for the start is handled before the preference is looked at; the other moves go
    // through AutoMouseAllowed.
    if (Ctx().flow.WaitingForStart) {
        PointerToStatusStart();
        return;
    }
    if (!AutoMouseAllowed())
        return;
    const TurnPhase phase = Ctx().state.Phase;
    if (phase == TurnPhase::TakeCard || phase == TurnPhase::Dealing
        || phase == TurnPhase::OpponentTurn)
        PointerToStock();
    else if (phase == TurnPhase::MeldOrDiscard && Ctx().state.PlayerHand.CardCount > 0) {
        const Hand& hand = Ctx().state.PlayerHand;
        // Slot 0 stands for not found. A card just taken and found in slot 4 gets the pointer;
        // with none, it goes to the last slot.
        const int taken = Ctx().state.JustTakenCard ? hand.FindCard(Ctx().state.JustTakenCard) : 0;
        PointerToHandCard(taken > 0 ? taken : hand.SlotCount);
    }
}

} // namespace quorvane
