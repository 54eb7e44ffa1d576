// The Main window's status bar and score sheet, the pointer and its moves, the tip, the pop-up
// menu, and the mouse events handed to the table interaction.
#include "audio/SoundEvents.h"
#include "game/TableInteraction.h"
#include "shell/MenuRules.h"
#include "shell/Messages.h"
#include "shell/Utilities.h"
#include "table/CardPainter.h"
#include "table/Pictures.h"
#include "table/TablePainter.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>

namespace quorvane {

void MainWindow::PaintStatusBar() {
    QImage& image = statusBar_->Image();
    if (image.isNull())
        return;
    const QColor face(192, 192, 192);
    image.fill(face);
    QPainter p(&image);
    p.setFont(statusBar_->font());
    const int top = 2;
    const int boxHeight = std::max(4, statusBarHeight_ - 5 - top + 1);
    auto box = [&](int x, int w, const QString& text, QColor back, QColor fore) {
        p.fillRect(x, top, w, boxHeight, back);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(x, top, x + w - 1, top);
        p.drawLine(x, top, x, top + boxHeight - 1);
        p.setPen(Qt::white);
        p.drawLine(x, top + boxHeight - 1, x + w - 1, top + boxHeight - 1);
        p.drawLine(x + w - 1, top, x + w - 1, top + boxHeight - 1);
        p.setPen(fore);
        p.drawText(QRect(x + 2, top, w - 4, boxHeight), Qt::AlignVCenter | Qt::AlignLeft, text);
    };
    const QFontMetrics metrics(statusBar_->font());
    const int stockWidth = metrics.horizontalAdvance("Stock: 999") + 2;
    const QString stock
        = InRound() ? QString("Stock:%1").arg(Ctx().state.StockLeft()) : QString("Stock:");
    box(3, stockWidth, stock, ToQColor(Ctx().prefs.DialogBackColor), Qt::black);
    const int messageX = 3 + stockWidth + 3;
    const int messageWidth = LogicalSize(image).width() - messageX - 4;
    if (statusIsError_)
        box(messageX, messageWidth, statusText_, ToQColor(Ctx().prefs.ErrorBackColor),
            ToQColor(Ctx().prefs.ErrorTextColor));
    else if (!Ctx().prefs.NoStatus)
        box(messageX, messageWidth, statusText_, ToQColor(Ctx().prefs.DialogBackColor), Qt::black);
    p.end();
    statusBar_->Refresh();
}

void MainWindow::ClearScoreSheet() {
    PaintScoresheet();
}

void MainWindow::ClearScoreColumns() {
    scoreRounds_.clear();
    runningScore_ = {};
    PaintScoresheet();
}

void MainWindow::RefreshScores() {
    runningScore_ = { Ctx().state.RoundScore.player, Ctx().state.RoundScore.opponent };
    PaintScoresheet();
    PaintStatusBar();
}

void MainWindow::WriteScoreLine(SideCode side, int kind, int value) {
    // Kind 4 is the round in play; 7 and 6 close a round (6 the one that ended the game).
    if (kind == 4) {
        (side == SideCode::Player ? runningScore_.first : runningScore_.second) = value;
    } else {
        if (side == SideCode::Player || scoreRounds_.empty())
            scoreRounds_.push_back({ 0, 0 });
        (side == SideCode::Player ? scoreRounds_.back().first : scoreRounds_.back().second) = value;
    }
    PaintScoresheet();
}

void MainWindow::PaintScoresheet() {
    PaintPanel(scoresheet_, true);
    QImage& image = scoresheet_->Image();
    if (image.isNull() || LogicalSize(image).width() < 20)
        return;
    QPainter p(&image);
    p.setFont(scoresheet_->font());
    p.setPen(ToQColor(Ctx().prefs.ScoresheetTextColor));
    const QFontMetrics metrics(scoresheet_->font());
    const int line = metrics.lineSpacing();
    const int width = LogicalSize(image).width();
    const int height = LogicalSize(image).height();
    const int half = width / 2;
    auto row = [&](int y, const QString& left, const QString& right) {
        p.drawText(QRect(2, y, half - 4, line), Qt::AlignRight | Qt::AlignVCenter, left);
        p.drawText(QRect(half, y, half - 4, line), Qt::AlignRight | Qt::AlignVCenter, right);
    };
    int y = 4;
    row(y, "You", "Me");
    y += line + 2;
    p.drawLine(3, y - 1, width - 4, y - 1);
    int you = 0;
    int me = 0;
    for (const auto& [player, opponent] : scoreRounds_) {
        if (y + line > height - line - 4)
            break;
        row(y, QString::number(player), QString::number(opponent));
        you += player;
        me += opponent;
        y += line;
    }
    if (InRound()) {
        row(y, QString::number(runningScore_.first), QString::number(runningScore_.second));
        y += line;
    }
    p.drawLine(3, y + 1, width - 4, y + 1);
    row(y + 3, QString::number(you + (InRound() ? runningScore_.first : 0)),
        QString::number(me + (InRound() ? runningScore_.second : 0)));
    p.end();
    scoresheet_->Refresh();
}
void MainWindow::SetScoreColumn(SideCode, ScoreColumnState) { }
void MainWindow::RefreshHeldValue() {
    PaintStatusBar();
}

void MainWindow::ShowStatusText(const std::string& text) {
    statusText_ = QString::fromStdString(text);
    statusIsError_ = false;
    PaintStatusBar();
}

void MainWindow::ShowStartPrompt(const std::string& text) {
    ShowStatusText(text);
}

void MainWindow::ShowRefusalText(const std::string& text) {
    statusText_ = QString::fromStdString(text);
    statusIsError_ = true;
    PaintStatusBar();
}

void MainWindow::EnableArea(TableArea area, bool enabled) {
    Area(area)->setEnabled(enabled);
}

void MainWindow::SetBusyPointer(bool busy) {
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainWindow::PointerToNextAction() {
    if (Ctx().state.Phase == TurnPhase::TakeCard)
        PointerToStock();
    else if (Ctx().state.PlayerHand.CardCount > 0)
        PointerToHandCard(Ctx().state.PlayerHand.SlotCount);
}

void MainWindow::PointerToStatusStart() {
    QCursor::setPos(
        statusBar_->mapToGlobal(QPoint(statusBar_->width() / 2, statusBar_->height() / 2)));
}

void MainWindow::PointerToDiscardTop() {
    PointerToDiscard(Ctx().state.DiscardCount);
}

void MainWindow::PointerToDiscard(int position) {
    if (position < 1)
        return;
    const int x = (position - 1) * display_.discardStep
        + std::min(display_.discardStep, cardWidth_ - 1) / 2;
    QCursor::setPos(discardArea_->mapToGlobal(QPoint(x, discardArea_->height() / 2)));
}

void MainWindow::PointerToStock() {
    QCursor::setPos(deckBox_->mapToGlobal(QPoint(deckBox_->width() / 2, deckBox_->height() / 2)));
}

void MainWindow::PointerToHandCard(int slot) {
    if (slot < 1)
        return;
    const HandLayout& layout = display_.playerHand;
    const int x = layout.offset + (slot - 1) * layout.fit.step + layout.fit.step / 2;
    QCursor::setPos(playerArea_->mapToGlobal(QPoint(x, playerArea_->height() / 2)));
}

void MainWindow::EnableSwapCards(bool enabled) {
    SetSwapCardsEnabled(Ctx(), enabled);
}

std::optional<QCursor> MainWindow::PointerPicture(const char* name) const {
    if (Ctx().prefs.StandardPointers)
        return std::nullopt;
    const bool dense = devicePixelRatioF() > 1.0;
    const QString base = programFolder_ + "/Pointers/" + name;
    QPixmap picture(dense ? base + "@2x.png" : base + ".png");
    if (picture.isNull())
        picture = QPixmap(base + ".png");
    if (picture.isNull())
        return std::nullopt;
    if (picture.width() > 32)
        picture.setDevicePixelRatio(picture.width() / 32.0);
    return QCursor(picture, 1, 1); // the arrow's tip
}

void MainWindow::SetPointer(int code) {
    const char* picture = nullptr;
    Qt::CursorShape standard = Qt::ArrowCursor;
    switch (static_cast<PointerCode>(code)) {
    case PointerCode::Busy:
        standard = Qt::WaitCursor;
        break;
    case PointerCode::NoDrop:
        picture = "icoNoDrop";
        standard = Qt::ForbiddenCursor;
        break;
    case PointerCode::Drop:
        picture = "icoDrop";
        standard = Qt::DragMoveCursor;
        break;
    case PointerCode::Drag:
        picture = "icoDrag";
        standard = Qt::ClosedHandCursor;
        break;
    case PointerCode::Shift:
        picture = "icoShift";
        standard = Qt::SizeHorCursor;
        break;
    case PointerCode::SetAside:
        standard = Qt::DragCopyCursor;
        break;
    default:
        unsetCursor();
        return;
    }
    if (picture) {
        if (auto cursor = PointerPicture(picture)) {
            setCursor(*cursor);
            return;
        }
    }
    setCursor(standard);
}

void MainWindow::ShowTip(const std::string& text, int x, int y) {
    ShowTip(QString::fromStdString(text), x, y);
}

void MainWindow::HideTip() {
    tip_->hide();
}

bool MainWindow::ShowPopupMenu(CardCode discardCard) {
    if (popupMenu)
        return popupMenu(discardCard);
    // Without the menus the pop-up holds the table's discard item alone.
    if (discardCard == 0)
        return false;
    QMenu menu(this);
    QAction* discard = menu.addAction(QString::fromStdString("Discard " + CardName(discardCard)));
    return menu.exec(QCursor::pos()) == discard;
}

void MainWindow::SetInteraction(TableInteraction* interaction) {
    interaction_ = interaction;
    const std::pair<AreaWidget*, std::optional<TableArea>> areas[]
        = { { opponentArea_, TableArea::OpponentArea }, { table_, TableArea::Table },
              { discardArea_, TableArea::DiscardArea }, { meldArea_, TableArea::MeldArea },
              { deckBox_, TableArea::DeckBox }, { playerArea_, TableArea::PlayerArea },
              { client_, std::nullopt } };
    for (const auto& [widget, which] : areas) {
        AreaWidget* area = widget;
        widget->setMouseTracking(true);
        widget->onMouse = [this, area, which](AreaWidget::MouseKind kind, QMouseEvent* event) {
            Mouse(area, which, kind, event);
        };
    }
}

void MainWindow::Mouse(AreaWidget* area, std::optional<TableArea> which, AreaWidget::MouseKind kind,
    QMouseEvent* event) {
    if (!interaction_)
        return;
    const QPoint inClient = area->mapTo(client_, event->position().toPoint());
    TablePoint at;
    at.windowX = inClient.x();
    at.windowY = inClient.y();
    at.area = which;
    at.x = event->position().toPoint().x();
    at.y = event->position().toPoint().y();
    // While the button is held the pressed area keeps the events; the point is where the
    // pointer really is.
    if (kind != AreaWidget::MouseKind::Press && kind != AreaWidget::MouseKind::DoubleClick) {
        at.area.reset();
        for (auto [widget, id] : { std::pair { deckBox_, TableArea::DeckBox },
                 std::pair { discardArea_, TableArea::DiscardArea },
                 std::pair { meldArea_, TableArea::MeldArea },
                 std::pair { table_, TableArea::Table },
                 std::pair { opponentArea_, TableArea::OpponentArea },
                 std::pair { playerArea_, TableArea::PlayerArea } }) {
            if (widget->isVisible() && widget->geometry().contains(inClient)) {
                at.area = id;
                at.x = inClient.x() - widget->x();
                at.y = inClient.y() - widget->y();
                break;
            }
        }
    }
    const bool alt = event->modifiers() & Qt::AltModifier;
    const MouseButton button
        = event->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
    switch (kind) {
    case AreaWidget::MouseKind::Press:
        interaction_->Press(at, button, alt);
        break;
    case AreaWidget::MouseKind::Move:
        interaction_->Move(
            at, event->buttons() & Qt::LeftButton, event->buttons() & Qt::RightButton, alt);
        break;
    case AreaWidget::MouseKind::Release:
        interaction_->Release(at, button, alt);
        break;
    case AreaWidget::MouseKind::DoubleClick:
        interaction_->DoubleClick();
        break;
    }
}

} // namespace quorvane
