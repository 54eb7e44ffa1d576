// The Main window's status bar and score sheet, the pointer and its moves, the tip, the pop-up
// menu, and the mouse events handed to the table interaction.
#include "core/Utilities.h"
#include "game/Messages.h"
#include "game/SoundEvents.h"
#include "shell/MenuRules.h"
#include "table/CardPainter.h"
#include "table/Pictures.h"
#include "table/TableInteraction.h"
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

void MainWindow::EnableArea(TableArea area, bool enabled) {
    Area(area)->setEnabled(enabled);
}

void MainWindow::SetBusyPointer(bool busy) {
    // The cursor is changed here without SetPointer, so the remembered code is made invalid;
    // otherwise SetPointer could skip a change it takes as already made.
    lastPointer_ = -1;
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainWindow::PointerToDiscardTop() {
    PointerToDiscard(Ctx().state.DiscardCount);
}

void MainWindow::PointerToDiscard(int position) {
    // An empty pile gives position 0 from PointerToDiscardTop, and the pointer then stays where it
    // is.
    if (position < 1)
        return;
    // Aims at the middle of the card's visible strip: position 3 with a step of 20 gives 40 + 10 =
    // 50. When the step is wider than a card, half the card is used instead.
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
    // With an offset of 12 and a step of 20, slot 4 gives 12 + 60 + 10 = 82, the middle of that
    // card's strip.
    const int x = layout.offset + (slot - 1) * layout.fit.step + layout.fit.step / 2;
    QCursor::setPos(playerArea_->mapToGlobal(QPoint(x, playerArea_->height() / 2)));
}

void MainWindow::EnableSwapCards(bool enabled) {
    SetSwapCardsEnabled(Ctx(), enabled);
}

// Returns nothing when the user wants standard pointers or no picture can be loaded; SetPointer
// then uses a system shape.
std::optional<QCursor> MainWindow::PointerPicture(const char* name) const {
    if (Ctx().prefs.StandardPointers)
        return std::nullopt;
    const bool dense = devicePixelRatioF() > 1.0;
    const QString base = programFolder_ + "/Pointers/" + name;
    QPixmap picture(dense ? base + "@2x.png" : base + ".png");
    // A missing double-size picture falls back to the plain one.
    if (picture.isNull())
        picture = QPixmap(base + ".png");
    if (picture.isNull())
        return std::nullopt;
    // Larger pictures are scaled to a logical width of 32: one 64 pixels wide gets a ratio of 2.
    if (picture.width() > 32)
        picture.setDevicePixelRatio(picture.width() / 32.0);
    return QCursor(picture, 1, 1); // the arrow's tip
}

void MainWindow::SetPointer(int code) {
    // While the AutoPlayer plays the pointer stays the hourglass.
    if (Ctx().autoPlay.AutoPlayerRunning) {
        // Recording the busy code lets the first different code after automatic play take effect.
        lastPointer_ = static_cast<int>(PointerCode::Busy);
        setCursor(Qt::WaitCursor);
        return;
    }
    // The same code arrives again on repeated mouse moves; stopping here avoids loading the
    // picture from disk each time.
    if (code == lastPointer_)
        return;
    lastPointer_ = code;
    const char* picture = nullptr;
    Qt::CursorShape standard = Qt::ArrowCursor;
    switch (code) {
    case static_cast<int>(PointerCode::Busy):
        standard = Qt::WaitCursor;
        break;
    // Codes 12, 9 and 4 share these cases but name no picture, so they show the system shape even
    // when picture pointers are in use.
    case static_cast<int>(PointerCode::NoDrop):
    case 12:
        picture = code == 12 ? nullptr : "icoNoDrop";
        standard = Qt::ForbiddenCursor;
        break;
    // Drop and Drag set no system shape of their own, so without their picture they show the
    // arrow.
    case static_cast<int>(PointerCode::Drop):
        picture = "icoDrop";
        break;
    case static_cast<int>(PointerCode::Drag):
        picture = "icoDrag";
        break;
    case static_cast<int>(PointerCode::Shift):
    case 9:
        picture = code == 9 ? nullptr : "icoShift";
        standard = Qt::SizeHorCursor;
        break;
    case static_cast<int>(PointerCode::SetAside):
    case 4:
        // The platform has no small-square pointer; the copy-drop pointer stands in for it.
        picture = code == 4 ? nullptr : "icoDrop";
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
    // The menus' owner builds the whole pop-up, the discard item included; without it the table
    // shows its own discard item and whatever the table's builder adds.
    if (popupMenu)
        return popupMenu(discardCard);
    QMenu menu(this);
    QAction* discard = nullptr;
    // A card code of 0 means there is no card to offer for discarding.
    if (discardCard != 0) {
        discard = menu.addAction(QString::fromStdString("Discard " + CardName(discardCard)));
        discard->setObjectName("menuDiscard");
        menu.addSeparator()->setObjectName("discdummy");
    }
    if (buildPopupMenu)
        buildPopupMenu(menu);
    // An empty menu is not opened.
    if (menu.isEmpty())
        return false;
    // Waits until the menu closes and gives null if it is dismissed. Only the discard item makes
    // the result true, so the caller knows it has a discard to carry out.
    QAction* chosen = menu.exec(QCursor::pos());
    return discard && chosen == discard;
}

// Routes the mouse events of the areas to Mouse, which looks up interaction_ at each event;
// passing null therefore turns the handling off without removing the handlers. The client widget
// reports no area, for points outside the others.
void MainWindow::SetInteraction(TableInteraction* interaction) {
    interaction_ = interaction;
    const std::pair<AreaWidget*, std::optional<TableArea>> areas[]
        = { { opponentArea_, TableArea::OpponentArea }, { table_, TableArea::Table },
              { discardArea_, TableArea::DiscardArea }, { meldArea_, TableArea::MeldArea },
              { deckBox_, TableArea::DeckBox }, { playerArea_, TableArea::PlayerArea },
              { client_, std::nullopt } };
    for (const auto& [widget, which] : areas) {
        AreaWidget* area = widget;
        // Without tracking, Qt reports moves only while a button is held, and the pointer could
        // not change as it passes over the cards.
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
    if (Ctx().autoPlay.AutoPlayerRunning && kind == AreaWidget::MouseKind::Move)
        SetPointer(static_cast<int>(PointerCode::Busy));
    // Each area reports points relative to itself, so they are mapped to client coordinates to be
    // comparable between areas.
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
        // A card pressed in the hand and released over the pile is reported by the hand's area,
        // but the point sent on names the pile, with x and y measured from its corner.
        at.area.reset();
        // The areas lying on the table are tested before table_, which would otherwise claim their
        // points. If none contains the point, the area stays empty and x and y remain relative to
        // the widget that sent the event.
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
    // Buttons other than the right one count as the left.
    const MouseButton button
        = event->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
    switch (kind) {
    case AreaWidget::MouseKind::Press:
        // A new press drops any point left by an earlier drag, so the next flight cannot start
        // from an old place.
        dropStart_.reset();
        interaction_->Press(at, button, alt);
        break;
    case AreaWidget::MouseKind::Move:
        // A move event has no button of its own in Qt, so the buttons being held are read instead.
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
