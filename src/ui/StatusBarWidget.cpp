// The status bar drawn from the game state and the mouse on it.
#include "ui/StatusBarWidget.h"

#include "core/Translatable.h"
#include "game/Prompts.h"
#include "game/Scoring.h"
#include "game/Speaking.h"
#include "prefs/PlayerProfile.h"
#include "shell/Commands.h"
#include "shell/StatusBarCommands.h"
#include "table/CardPainter.h"
#include "ui/TextFit.h"
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace quorvane {

namespace {
// Draws the status bar into the image of one widget and turns the mouse on it into commands.
// Place() works out layout_ from the font and the translated texts, and both Paint() and Hit()
// read it, so the bar must be placed before either is of use. The functions that take texts and
// the mouse handlers change a few fields, such as text_, isError_, pressedItem_ and hoveredIcon_,
// and then have Paint() draw the whole bar again from them, the preferences and the game state.
// Commands run on the release of the button, not on the press.
const QColor BarFace(192, 192, 192);
const QColor Shadow(128, 128, 128);
constexpr int TipDelayMs = 1200;
} // namespace

int StatusBarWidget::MessageRoom(int fieldWidth) {
    // The inverse of MessageRoomNeeded(): a text 100 wide needs a field of 104, and a field of 104
    // has room for 100. The two must change together, or a field sized for its text would shrink
    // it.
    return fieldWidth - 4;
}

int StatusBarWidget::MessageRoomNeeded(int textWidth) {
    return textWidth + 4;
}

StatusBarWidget::StatusBarWidget(
    TableCanvas& canvas, TableAreas& areas, TablePointer& pointer, AreaWidget* tip)
    : canvas_(canvas)
    , areas_(areas)
    , pointer_(pointer)
    , tip_(tip)
    , bar_(new AreaWidget(canvas.client, "picStatusBar"))
    , tipTimer_(new QTimer(bar_)) {
    // One shot per hover: HoverIcon() starts the timer anew for each icon, and LeaveIcon() stops
    // it.
    tipTimer_->setSingleShot(true);
    QObject::connect(tipTimer_, &QTimer::timeout, bar_, [this] { ShowIconTip(); });
    // Without tracking, moves arrive only while a button is held, and there would be no hover.
    bar_->setMouseTracking(true);
    bar_->onMouse = [this](AreaWidget::MouseKind kind, QMouseEvent* event) { Mouse(kind, event); };
    // A pointer that leaves the bar, upwards onto the hand or out of the window, ends the hover
    // and its tip; a held press keeps its item until the release.
    bar_->onLeave = [this] {
        if (!pressStarted_)
            LeaveIcon();
    };
}

void StatusBarWidget::Place(const AreaRect& rect, int barHeight, int windowWidth) {
    bar_->Place(rect);
    const QFontMetrics metrics(bar_->font());
    // Longer languages need more room for the messages: the four fields on the right give what
    // they do not need, down to their texts' room at the smallest size (where they then are set
    // smaller, as a message is).
    QFont smallest = bar_->font();
    smallest.setPointSizeF(smallest.pointSizeF() * FitFloorShare);
    const QFontMetrics small(smallest);
    int messageNeed = 0;
    // The widest of all the messages decides, so the field keeps its width when the text changes.
    // A widest text of 100 counts as 101 and asks for a field of 105.
    for (const std::string& text : EveryStatusText())
        messageNeed = std::max(messageNeed, small.horizontalAdvance(Translated(text)) + 1);
    int fieldNeed = 0;
    // The four fields share one width, so the widest label with its sample figure decides for them
    // all. The minus sign in the last two leaves room for negative values.
    for (const auto& [label, value] : { std::pair { QT_TRANSLATE_NOOP("Table", "Round:%1"), 99 },
             std::pair { QT_TRANSLATE_NOOP("Table", "Turn:%1"), 999 },
             std::pair { QT_TRANSLATE_NOOP("Table", "Hand:%1"), -999 },
             std::pair { QT_TRANSLATE_NOOP("Table", "Net:%1"), -999 } })
        fieldNeed = std::max(fieldNeed,
            small.horizontalAdvance(QCoreApplication::translate("Table", label).arg(value)) + 2);
    // Measured in the bar's normal font, unlike the other fields, so the stock count is not
    // planned at the smaller size.
    const QString stock
        = QCoreApplication::translate("Table", "Stock:%1").arg(QStringLiteral(" 999"));
    layout_ = quorvane::LayoutStatusBar(barHeight, rect.width, windowWidth,
        metrics.horizontalAdvance(stock), MessageRoomNeeded(messageNeed),
        MessageRoomNeeded(fieldNeed));
}

void StatusBarWidget::Show() {
    bar_->show();
    Paint();
}

// ---- drawing ---------------------------------------------------------------------------------

namespace {
void Raised(QPainter& p, int x1, int y1, int x2, int y2) {
    // The outline is drawn whole in the shadow colour, and then the top and left edges are painted
    // over in white, so the right and bottom stay dark. Sunken() lights the opposite edges.
    p.setPen(Shadow);
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
    p.setPen(Qt::white);
    p.drawLine(x1, y1, x2, y1);
    p.drawLine(x1, y1, x1, y2);
}
void Sunken(QPainter& p, int x1, int y1, int x2, int y2) {
    p.setPen(Shadow);
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
    p.setPen(Qt::white);
    p.drawLine(x1, y2, x2, y2);
    p.drawLine(x2, y1, x2, y2);
}
} // namespace

// The look is 0 for flat, 1 for raised under the pointer and 2 for pressed. A flat icon gets an
// outline in the colour of the bar, so that its frame cannot be seen.
void StatusBarWidget::PaintIcon(QPainter& p, int icon, int look) {
    const StatusBarLayout& l = layout_;
    const int xi = l.IconX(icon);
    const QRect box(xi, 2, l.cell, l.cell - 2);
    p.fillRect(box, ToQColor(Ctx().prefs.DialogBackColor));
    if (look == 1 || Ctx().autoPlay.AutoPlayerRunning)
        Raised(p, xi, 2, xi + l.cell, l.cell);
    else if (look == 2)
        Sunken(p, xi, 2, xi + l.cell, l.cell);
    else {
        p.setPen(BarFace);
        p.drawRect(xi, 2, l.cell, l.cell - 2);
    }
    // Without the card sheet the icons keep their frames and have no pictures.
    if (!canvas_.sheetLoaded)
        return;
    const IconGridPos pos = IconPicture(icon, Ctx().prefs);
    const IconSquare square = IconSquareAt(pos.column, pos.row, l.cell);
    const QPoint cell = canvas_.sheet.CellOrigin(IconCell);
    const QRect source(cell.x() + square.x, cell.y() + square.y, square.side, square.side);
    // A pressed picture moves one pixel right and down: with xi at 100 it is drawn at 103, 4
    // instead of 102, 3.
    const int shift = look == 2 ? 1 : 0;
    p.drawImage(QRectF(xi + 2 + shift, 3 + shift, square.side, square.side), canvas_.sheet.Image(),
        DeviceRect(canvas_.sheet.Image(), source));
}

void StatusBarWidget::PaintButton(QPainter& p, int code, bool pressed) {
    const StatusBarLayout& l = layout_;
    const int x1 = l.iconsX;
    const int x2 = x1 + l.ButtonWidth();
    // The values set here are those of the stop button. The start button replaces all three, while
    // the busy button changes the text and stays red.
    QColor fill(255, 0, 0);
    QString text = QCoreApplication::translate("Table", "Stop AutoPlay");
    QFont font = bar_->font();
    if (code == StatusStartButton) {
        fill = QColor(0, 255, 0);
        text = QCoreApplication::translate("Table", "Start");
        font.setBold(true);
    } else if (code == StatusBusyButton) {
        text = QCoreApplication::translate("Table", "Please Wait");
    }
    p.fillRect(QRect(x1, 2, x2 - x1, l.cell - 2), fill);
    if (pressed)
        Sunken(p, x1, 2, x2, l.cell);
    else
        Raised(p, x1, 2, x2, l.cell);
    // A longer caption of another language is set smaller rather than cut at the edges.
    button_ = FitText(font, text, x2 - x1 - 4);
    p.setFont(button_.font);
    p.setPen(Qt::black);
    p.drawText(QRect(x1 + (pressed ? 1 : 0), 2 + (pressed ? 1 : 0), x2 - x1, l.cell - 2),
        Qt::AlignCenter, button_.text);
    // The start prompt is drawn straight after the button with the painter's font, so the bold or
    // reduced one must not remain.
    p.setFont(bar_->font());
}

void StatusBarWidget::Paint() {
    QImage& image = bar_->Image();
    // Nothing is lost by leaving here: the texts and flags are kept in the fields, and the next
    // Paint() draws them.
    if (image.isNull() || canvas_.layoutSuppressed)
        return;
    const Preferences& prefs = Ctx().prefs;
    const GameState& s = Ctx().state;
    const StatusBarLayout& l = layout_;
    image.fill(BarFace);
    QPainter p(&image);
    p.setFont(bar_->font());
    const QColor dialogBack = ToQColor(prefs.DialogBackColor);
    // Draws one sunken field and returns the text as fitted, so that the caller can see whether it
    // was cut. A field of width 2 or less is left out and returns an empty result.
    auto field = [&](int x, int w, const QString& text, QColor back, QColor fore) {
        if (w <= 2)
            return FittedText {};
        p.fillRect(QRect(x, 2, w, l.cell - 2), back);
        Sunken(p, x, 2, x + w, l.cell);
        // Set after the frame, because Sunken() leaves the pen white.
        p.setPen(fore);
        // A text wider than its field is set smaller, and cut only below the smallest size.
        const FittedText fitted = FitText(bar_->font(), text, MessageRoom(w));
        p.setFont(fitted.font);
        p.drawText(
            QRect(x + 2, 2, w - 3, l.cell - 2), Qt::AlignVCenter | Qt::AlignLeft, fitted.text);
        p.setFont(bar_->font());
        return fitted;
    };
    const bool inRound = canvas_.InRound();
    const bool waiting = Ctx().flow.WaitingForStart;
    // What the fields say, for the tools: the label and its figure apart.
    fieldTexts_.clear();
    // Records "Stock: 45" for the tools but returns "Stock:45" for drawing. A label with nothing
    // after its colon is recorded as it is.
    auto told = [this](const QString& text) {
        QString words = text;
        const int colon = words.indexOf(':');
        if (colon >= 0 && colon + 1 < words.size())
            words.insert(colon + 1, ' ');
        fieldTexts_ << words;
        return text;
    };
    // While the start button waits the bar holds the button and its prompt alone.
    if (!waiting)
        field(l.stockX, l.stockWidth,
            told(StockCountShown(s)
                    ? QCoreApplication::translate("Table", "Stock:%1").arg(s.StockLeft())
                    : QCoreApplication::translate("Table", "Stock:")),
            dialogBack, Qt::black);

    message_ = {};
    QStringList cut; // the whole texts of the fields cut short, for the tool tip
    // A refusal comes before the scores and the plain message, and NoStatus does not hide it.
    if (isError_ && !waiting) {
        message_ = field(l.messageX, l.messageWidth, text_, ToQColor(prefs.ErrorBackColor),
            ToQColor(prefs.ErrorTextColor));
    } else if (prefs.StatusScores) {
        // The player's games won on the left, the opponent's on the right.
        const int half = (l.messageWidth - 4) / 2;
        const QString mine = QString::fromStdString(canvas_.Profile().CurrentPlayer) + ":"
            + QString::number(s.GamesWon.player);
        if (field(l.messageX, half, told(mine), dialogBack, Qt::black).elided)
            cut << mine;
        // Kept within the known levels before it is used to look up a name.
        const int skill
            = std::clamp(static_cast<int>(prefs.OpponentSkill), 0, kSkillLevelCount - 1);
        const QString theirs
            = Translated(SkillName(skill)) + ":" + QString::number(s.GamesWon.opponent);
        // The right half takes the odd pixel: a width of 205 gives a left field of 100, a gap of 4
        // and a right field of 101.
        if (field(l.messageX + half + 4, l.messageWidth - half - 4, told(theirs), dialogBack,
                Qt::black)
                .elided)
            cut << theirs;
    } else if (!prefs.NoStatus && !waiting) {
        message_ = field(l.messageX, l.messageWidth, text_, dialogBack, Qt::black);
    }
    if (message_.elided)
        cut << text_;
    messageTip_ = cut.join('\n');

    if (waiting) {
        PaintButton(p, StatusStartButton, pressedItem_ == StatusStartButton);
        p.setPen(Qt::black);
        // Text drawn at a point sits on its baseline, so the ascent is added to bring its top to
        // 2.
        p.drawText(QPoint(l.firstFieldX, 2 + QFontMetrics(bar_->font()).ascent()),
            startPrompt_.isEmpty()
                ? QCoreApplication::translate("Prompts", "  <--- Press button to start")
                : startPrompt_);
    } else if (Ctx().autoPlay.AutoPlayerRunning) {
        PaintButton(
            p, stopping_ ? StatusBusyButton : StatusStopButton, pressedItem_ == StatusStopButton);
    } else {
        // Pressed goes before hovered. An icon whose press was dragged away is held as a negative
        // number and so is not drawn pressed.
        for (int icon = 1; icon <= 6; ++icon)
            PaintIcon(p, icon, pressedItem_ == icon ? 2 : (hoveredIcon_ == icon ? 1 : 0));
    }

    if (!waiting) {
        const bool playing = inRound && s.Phase != TurnPhase::Dealing
            && s.Phase != TurnPhase::RoundOver && s.Phase != TurnPhase::Nothing;
        field(l.FieldX(0), l.fieldWidth,
            told(playing ? QCoreApplication::translate("Table", "Round:%1").arg(s.RoundNumber)
                         : QCoreApplication::translate("Table", "Round:")),
            dialogBack, Qt::black);
        field(l.FieldX(1), l.fieldWidth,
            told(playing ? QCoreApplication::translate("Table", "Turn:%1").arg(s.TurnCount)
                         : QCoreApplication::translate("Table", "Turn:")),
            dialogBack, Qt::black);
        // The held cards count against the net: with a round score of 45 and 20 in hand, Net shows
        // 25 until the round is over.
        const int held = inRound ? HeldValue(s, SideCode::Player, prefs.rules) : 0;
        field(l.FieldX(2), l.fieldWidth,
            told(inRound ? QCoreApplication::translate("Table", "Hand:%1").arg(held)
                         : QCoreApplication::translate("Table", "Hand:")),
            dialogBack, Qt::black);
        // Once the round is scored its score already counts the hand.
        const int net
            = s.Phase == TurnPhase::RoundOver ? s.RoundScore.player : s.RoundScore.player - held;
        field(l.FieldX(3), l.fieldWidth,
            told(inRound ? QCoreApplication::translate("Table", "Net:%1").arg(net)
                         : QCoreApplication::translate("Table", "Net:")),
            dialogBack, Qt::black);
    }
    p.end();
    bar_->Refresh();
}

// ---- what the engine shows ---------------------------------------------------------------------

void StatusBarWidget::ShowStatusText(const std::string& text) {
    // A plain message also ends a refusal; otherwise it would be drawn in the error colours.
    text_ = Translated(text);
    isError_ = false;
    Paint();
}

void StatusBarWidget::ShowStartPrompt(const std::string& text) {
    startPrompt_ = Translated(text);
    text_.clear();
    isError_ = false;
    Paint();
}

void StatusBarWidget::ShowRefusalText(const std::string& text) {
    text_ = Translated(text);
    isError_ = true;
    Paint();
}

void StatusBarWidget::ShowStartButton(bool waiting) {
    areas_.SetWaitingForStart(waiting);
    if (waiting) {
        // Ends the hover while hoveredIcon_ is still set, so that no tip opens over the start
        // button.
        LeaveIcon();
        text_.clear();
        isError_ = false;
        pointer_.SetBusyPointer(false);
    } else {
        startPrompt_.clear();
    }
    pressedItem_ = 0;
    Paint();
    // The first time in a waiting period the pointer goes to the button and the prompt is said.
    if (waiting && !pointedToStart_ && !Ctx().prompt.PreferencesOpen) {
        // Marked once per waiting period, so repeated calls do not pull the pointer back. While
        // the preferences are open nothing is marked, and a later call in the same period can
        // still do it.
        pointedToStart_ = true;
        PointerToStatusStart();
        SpeakText(Ctx(), QV_TR("Speech", "Press button to start"));
    }
    if (!waiting)
        pointedToStart_ = false;
}

// ---- the mouse on the status bar --------------------------------------------------------------

int StatusBarWidget::Hit(QPoint at) const {
    // Tests against the same layout and flags that Paint() draws by, so what is hit is what is
    // seen.
    return StatusHitTest(layout_,
        { Ctx().flow.WaitingForStart, Ctx().autoPlay.AutoPlayerRunning, isError_ }, at.x(), at.y());
}

void StatusBarWidget::Mouse(AreaWidget::MouseKind kind, QMouseEvent* event) {
    GameContext& ctx = Ctx();
    const QPoint at = event->position().toPoint();
    const bool right = event->button() == Qt::RightButton;
    switch (kind) {
    case AreaWidget::MouseKind::DoubleClick:
        // Qt sends press, release, double click, release. The first release has already run the
        // click, and this flag makes the second do nothing.
        doubleClick_ = true;
        return;
    case AreaWidget::MouseKind::Press: {
        doubleClick_ = false;
        pressStarted_ = true;
        pressedWhileBusy_ = false;
        pressedItem_ = 0;
        const StatusPress press = PressStatusBar(ctx, Hit(at), right);
        if (press.whileBusy) {
            pressedWhileBusy_ = true;
            return;
        }
        // pressedItem_ is 0 by now, so the release runs no command, though it still goes through
        // the clearing of a refusal.
        if (press.ignored)
            return;
        if (press.held >= 1 && press.held <= 6) {
            tip_->hide();
            tipTimer_->stop();
        }
        pressedItem_ = press.held;
        Paint();
        return;
    }
    case AreaWidget::MouseKind::Move: {
        const int hit = Hit(at);
        if (ctx.autoPlay.AutoPlayerRunning) {
            pointer_.SetBusyPointer(hit != StatusStopButton);
            return;
        }
        const bool held = event->buttons() & (Qt::LeftButton | Qt::RightButton);
        if (held && pressStarted_ && pressedItem_ != 0) {
            // The sign tells whether the pointer is on the held item: icon 3 becomes -3 when
            // dragged off and 3 again on return. The bar is repainted just when that changes.
            const int item = std::abs(pressedItem_);
            const int now = hit == item ? item : -item;
            if (now != pressedItem_) {
                pressedItem_ = now;
                Paint();
            }
            return;
        }
        if (hit >= 1 && hit <= 6)
            HoverIcon(hit);
        else
            LeaveIcon();
        bar_->setToolTip((hit == StatusMessage || hit == StatusError) ? messageTip_ : QString());
        return;
    }
    case AreaWidget::MouseKind::Release: {
        // Taken and cleared before any command runs, so that a repaint during the command shows
        // the item released.
        const int pressed = pressedItem_;
        pressedItem_ = 0;
        pressStarted_ = false;
        if (pressedWhileBusy_ || doubleClick_) {
            pressedWhileBusy_ = doubleClick_ = false;
            return;
        }
        ClearRefusalOnClick(ctx, isError_);
        const int hit = Hit(at);
        if (ctx.flow.WaitingForStart && pressed == StatusStartButton && hit == StatusStartButton) {
            Paint();
            StartButtonPressed(ctx, canvas_.App());
            return;
        }
        if (ctx.autoPlay.AutoPlayerRunning && pressed == StatusStopButton
            && hit == StatusStopButton) {
            // Set and painted before the command, so the button reads "Please Wait" until the call
            // returns.
            stopping_ = true;
            Paint();
            AutoPlayerCommand(ctx, canvas_.Profile(), canvas_.App(), false);
            stopping_ = false;
            Paint();
            return;
        }
        Paint();
        // The release must be on the icon that was pressed. One dragged off is negative and fails
        // the first test.
        if (pressed >= 1 && pressed <= 6 && hit == pressed)
            RunIcon(pressed, event->button() == Qt::RightButton);
        return;
    }
    }
}

void StatusBarWidget::HoverIcon(int icon) {
    if (icon == hoveredIcon_)
        return;
    // Ends the old icon's tip and timer first, so moving from one icon to the next starts a full
    // delay again.
    LeaveIcon();
    pressedItem_ = 0;
    hoveredIcon_ = icon;
    Paint();
    tipTimer_->start(TipDelayMs);
}

void StatusBarWidget::LeaveIcon() {
    if (hoveredIcon_ == 0)
        return;
    tipTimer_->stop();
    tip_->hide();
    iconTip_.clear();
    hoveredIcon_ = 0;
    Paint();
}

void StatusBarWidget::ShowIconTip() {
    // Looked at again when the timer fires, since the preference may have changed during the
    // delay.
    if (Ctx().prefs.NoTips || hoveredIcon_ == 0)
        return;
    iconTip_ = Translated(IconTip(hoveredIcon_, Ctx().prefs));
    const QString& text = iconTip_;
    QFont font = tip_->font();
    font.setBold(false);
    const QFontMetrics metrics(font);
    const QSize size = QSize(metrics.horizontalAdvance(text), metrics.height()) + QSize(8, 8);
    // Centred on the icon's left edge and kept from going past the left side: with the bar at 0,
    // an icon at 30 and a tip 100 wide, 30 - 50 gives -20, which becomes 0.
    const int x = bar_->x() + layout_.IconX(hoveredIcon_) - size.width() / 2;
    const int y = bar_->y() - 1 - size.height();
    tip_->Place(AreaRect { std::max(0, x), y, size.width(), size.height() });
    tip_->Image().fill(QColor(255, 255, 192));
    QPainter p(&tip_->Image());
    p.setFont(font);
    p.setPen(Qt::black);
    // An outline reaches one pixel beyond the size it is given, so one is taken off to keep the
    // right and bottom edges inside the image.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    p.end();
    tip_->show();
    tip_->raise();
    tip_->Refresh();
}

void StatusBarWidget::RunIcon(int icon, bool rightButton) {
    const IconRedraw redraw
        = RunStatusIcon(Ctx(), canvas_.Profile(), canvas_.App(), icon, rightButton);
    if (redraw.playerHand)
        areas_.RedrawHand(SideCode::Player);
    if (redraw.melds)
        areas_.RepaintMelds();
    // Done after every command, because the icons' pictures depend on preferences that a command
    // may have changed.
    Paint();
}

void StatusBarWidget::PointerToStatusStart() {
    if (Ctx().autoPlay.AutoPlayerRunning || !bar_->isVisible())
        return;
    const StatusBarLayout& l = layout_;
    // Aims at the middle of the button: with iconsX 4, a width of 120 and a cell of 24 the point
    // is 64, 14 within the bar, which is then turned into screen coordinates.
    QCursor::setPos(bar_->mapToGlobal(QPoint(l.iconsX + l.ButtonWidth() / 2, l.cell / 2 + 2)));
}

} // namespace quorvane
