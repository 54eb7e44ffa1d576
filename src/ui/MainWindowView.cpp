// The Main window's table view: each call the engine makes handed to the part of the window that
// owns what it shows, the pointer moved to where the user acts next, the pop-up menu, and the
// mouse events of the areas handed to the table interaction.
#include "core/Translatable.h"
#include "shell/MenuRules.h"
#include "table/TableInteraction.h"
#include "ui/FocusRingWidget.h"
#include "ui/MainWindow.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace quorvane {

// ---- dealing and the deck ----------------------------------------------------------------------

void MainWindow::ClearTable() {
    areas_->ClearTable();
}

void MainWindow::ShowTableForCut() {
    areas_->ShowTableForCut();
}

void MainWindow::LayoutHands(int cards) {
    areas_->LayoutHands(cards);
}

void MainWindow::DrawDeck() {
    // The flag is the highlight: HighlightStock makes the same call with true, so this one draws
    // the stock plain.
    areas_->DrawStock(false);
}

void MainWindow::MoveDeckToCentre(bool animate) {
    animator_->MoveDeckToCentre(animate);
}

void MainWindow::MoveDeckToStand(bool animate) {
    animator_->MoveDeckToStand(animate);
}

void MainWindow::HideDeck() {
    areas_->ClearStock();
}

void MainWindow::AnimateDeal(SideCode side, int slot) {
    animator_->AnimateDeal(side, slot);
}

void MainWindow::AnimateTurnUp(bool animate) {
    animator_->AnimateTurnUp(animate);
}

void MainWindow::ShowStartButton(bool waiting) {
    statusBar_->ShowStartButton(waiting);
}

// ---- hands -------------------------------------------------------------------------------------

void MainWindow::RedrawHand(SideCode side) {
    areas_->RedrawHand(side);
}

void MainWindow::RedrawHandCard(int) {
    // The slot is ignored and the whole hand is drawn again, so after changing several cards one
    // call is enough.
    areas_->DrawPlayerHand();
}

void MainWindow::RevealOpponentHand() {
    areas_->RevealOpponentHand();
}

// ---- the cards of the user's turn ---------------------------------------------------------------

void MainWindow::AnimateStockToHand(int slot) {
    animator_->AnimateStockToHand(slot);
}

void MainWindow::AnimateDiscardsToHand(int slot) {
    animator_->AnimateDiscardsToHand(slot);
}

void MainWindow::AnimateStockToDiscard() {
    animator_->AnimateStockToDiscard();
}

void MainWindow::AnimateHandToDiscard(int slot) {
    animator_->AnimateHandToDiscard(slot);
}

void MainWindow::DrawDiscardPile() {
    areas_->DrawDiscardPile();
}

void MainWindow::DrawMeld(int meld) {
    areas_->DrawMeld(meld);
}

void MainWindow::LayoutMelds(bool inColour) {
    areas_->LayoutMelds(inColour);
}

// ---- score sheet, panels and status bar ---------------------------------------------------------

void MainWindow::ClearScoreSheet() {
    panels_->ClearScoreSheet();
}

void MainWindow::ClearScoreColumns() {
    panels_->ClearScoreColumns();
}

void MainWindow::RefreshScores() {
    // The status bar is painted along with the sheet and the scores, so a caller needs no separate
    // RefreshHeldValue.
    panels_->PaintScoresheet();
    panels_->ShowScores();
    statusBar_->Paint();
}

void MainWindow::SetScoreColumn(SideCode side, ScoreColumnState state) {
    panels_->SetScoreColumn(side, state);
}

void MainWindow::WriteScoreLine(SideCode side, ScoreLineKind kind, int value) {
    panels_->WriteScoreLine(side, kind, value);
}

void MainWindow::RefreshHeldValue() {
    statusBar_->Paint();
}

void MainWindow::ShowStatusText(const std::string& text) {
    statusBar_->ShowStatusText(text);
    // Told only once the new text has been handed to the status bar, so the keyboard part never
    // hears of a change that is still to come. The start prompt and the refusal text keep the same
    // order.
    keyboard_->StatusChanged();
}

void MainWindow::ShowStartPrompt(const std::string& text) {
    statusBar_->ShowStartPrompt(text);
    keyboard_->StatusChanged();
}

void MainWindow::ShowRefusalText(const std::string& text) {
    statusBar_->ShowRefusalText(text);
    keyboard_->StatusChanged();
}

// ---- areas, pointer and menu items -------------------------------------------------------------

void MainWindow::EnableArea(TableArea area, bool enabled) {
    // Qt gives a disabled widget no mouse events and passes them to its parent instead. Mouse
    // relies on this: it finds the area again by position and reports it with enabled set to
    // false.
    Area(area)->setEnabled(enabled);
}

void MainWindow::SetBusyPointer(bool busy) {
    pointer_->SetBusyPointer(busy);
}

void MainWindow::PointerToStatusStart() {
    statusBar_->PointerToStatusStart();
}

void MainWindow::PointerToDiscardTop() {
    // The number of discards serves as the top card's position, so positions count from 1: with 12
    // cards in the pile the pointer goes to position 12. An empty pile gives 0.
    areas_->PointerToDiscard(Ctx().state.DiscardCount);
}

void MainWindow::EnableSwapCards(bool enabled) {
    // Works on the shell's state rather than on a widget, so AttachShell has to come first.
    SetSwapCardsEnabled(App(), enabled);
}

bool MainWindow::AutoMouseAllowed() const {
    if (!Ctx().prefs.AutoMouse || Ctx().autoPlay.AutoPlayerRunning)
        return false;
    // The callback is optional; while none is set, no other window is taken to be open.
    if (otherWindowOpen && otherWindowOpen())
        return false;
    return QApplication::activeModalWidget() == nullptr;
}

void MainWindow::PointerToNextAction() {
    // Looked at before AutoMouseAllowed, so the user's preference, the AutoPlayer and open windows
    // are not consulted here while the game waits for its start.
    if (Ctx().flow.WaitingForStart) {
        statusBar_->PointerToStatusStart();
        return;
    }
    if (!AutoMouseAllowed())
        return;
    // While dealing or during the opponent's turn the user's next act will be to take a card, so
    // these phases lead to the stock just as TakeCard does. In a phase not named here, or with an
    // empty hand, the pointer stays where it is.
    const TurnPhase phase = Ctx().state.Phase;
    if (phase == TurnPhase::TakeCard || phase == TurnPhase::Dealing
        || phase == TurnPhase::OpponentTurn)
        areas_->PointerToStock();
    else if (phase == TurnPhase::MeldOrDiscard && Ctx().state.PlayerHand.CardCount > 0) {
        const Hand& hand = Ctx().state.PlayerHand;
        // Zero stands both for no card just taken and for a card not found, which works because
        // hand slots count from 1. A taken card in slot 4 sends the pointer to 4; with none, a
        // hand of 11 slots sends it to 11, the last.
        const int taken = Ctx().state.JustTakenCard ? hand.FindCard(Ctx().state.JustTakenCard) : 0;
        areas_->PointerToHandCard(taken > 0 ? taken : hand.SlotCount);
    }
}

// ---- the computer opponent's plays and the Assistant's pointers --------------------------------

void MainWindow::HighlightDiscard(int position, bool on) {
    areas_->HighlightDiscard(position, on);
}

void MainWindow::BlinkStock() {
    animator_->BlinkStock();
}

void MainWindow::HighlightStock() {
    areas_->DrawStock(true);
}

void MainWindow::AnimateStockToOpponent(int slot) {
    animator_->AnimateStockToOpponent(slot);
}

void MainWindow::AnimateDiscardsToOpponent(int count) {
    animator_->AnimateDiscardsToOpponent(count);
}

void MainWindow::AnimateOpponentCardToMeld(int slot, int meld) {
    animator_->AnimateOpponentCardToMeld(slot, meld);
}

void MainWindow::AnimateOpponentDiscard(int slot) {
    animator_->AnimateOpponentDiscard(slot);
}

void MainWindow::HighlightMeld(int meld) {
    areas_->HighlightMeld(meld);
}

void MainWindow::PointerToDiscard(int position) {
    areas_->PointerToDiscard(position);
}

void MainWindow::PointerToStock() {
    areas_->PointerToStock();
}

void MainWindow::PointerToHandCard(int slot) {
    areas_->PointerToHandCard(slot);
}

// ---- mouse play on the table ------------------------------------------------------------------

void MainWindow::FloatFromStock(bool faceUp) {
    animator_->FloatFromStock(faceUp);
}

void MainWindow::FloatFromDiscards(int position) {
    animator_->FloatFromDiscards(position);
}

void MainWindow::FloatFromHand(int slot) {
    animator_->FloatFromHand(slot);
}

void MainWindow::DragFloat(int windowX, int windowY) {
    animator_->DragFloat(windowX, windowY);
}

void MainWindow::EndFloat() {
    animator_->EndFloat();
}

void MainWindow::SetPointer(int code) {
    pointer_->SetPointer(code);
}

void MainWindow::ShowTip(const std::string& text, int x, int y) {
    // The tip is translated here, while the status texts are handed on just as they came.
    areas_->ShowTip(Translated(text), x, y);
}

void MainWindow::HideTip() {
    areas_->HideTip();
}

bool MainWindow::ShowPopupMenu(CardCode discardCard) {
    // The menus' owner builds the whole pop-up, the discard item included; without it the table
    // shows its own discard item and whatever the table's builder adds.
    if (popupMenu)
        return popupMenu(discardCard);
    // The menu lives only for this call and its actions go with it, so the chosen action has to be
    // compared before returning.
    QMenu menu(this);
    QAction* discard = nullptr;
    // Card code 0 means there is nothing to discard: the item is left out and the pointer to it
    // stays null.
    if (discardCard != 0) {
        discard = menu.addAction(
            Translated(Compose(QV_TR("Menus", "Discard %1"), { CardName(discardCard) })));
        discard->setObjectName("menuDiscard");
        menu.addSeparator()->setObjectName("discdummy");
    }
    if (buildPopupMenu)
        buildPopupMenu(menu);
    // Reached when there is no discard item and the builder is unset or added nothing; no menu is
    // then opened.
    if (menu.isEmpty())
        return false;
    QAction* chosen = menu.exec(PopupPlace());
    // The null test comes first because exec returns null when the menu is dismissed. Without a
    // discard item, comparing two nulls would report a discard that nobody chose. Choosing one of
    // the builder's items also returns false.
    return discard && chosen == discard;
}

// Both results are in screen coordinates, as QMenu::exec expects. At the ring, the point lies
// halfway down its height: a ring 96 high gives 48.
QPoint MainWindow::PopupPlace() const {
    // Opened by a key, the menu stands at the focused card; by the mouse, at the pointer.
    if (const QWidget* ring = keyboard_->Ring(); ring && ring->isVisible())
        return ring->mapToGlobal(QPoint(FocusRingWidget::Width, ring->height() / 2));
    return QCursor::pos();
}

// ---- the mouse on the table areas --------------------------------------------------------------

void MainWindow::SetInteraction(TableInteraction* interaction) {
    // Null is allowed: Mouse then drops every event. The handlers read this member when an event
    // arrives, so a later call takes effect at once.
    interaction_ = interaction;
    keyboard_->SetInteraction(interaction);
    // The client widget is listed without a table area, which is how Mouse recognises a press that
    // no area took.
    const std::pair<AreaWidget*, std::optional<TableArea>> areas[]
        = { { Area(TableArea::OpponentArea), TableArea::OpponentArea },
              { Area(TableArea::Table), TableArea::Table },
              { Area(TableArea::DiscardArea), TableArea::DiscardArea },
              { Area(TableArea::MeldArea), TableArea::MeldArea },
              { Area(TableArea::DeckBox), TableArea::DeckBox },
              { Area(TableArea::PlayerArea), TableArea::PlayerArea }, { client_, std::nullopt } };
    for (const auto& [widget, place] : areas) {
        AreaWidget* area = widget;
        const std::optional<TableArea> which = place; // a structured binding cannot be captured
        // Without tracking, Qt reports moves only while a button is held, and plain hovering would
        // not reach the interaction.
        widget->setMouseTracking(true);
        // Assigned rather than connected, so calling SetInteraction again replaces the handler and
        // no event is handled twice.
        widget->onMouse = [this, area, which](AreaWidget::MouseKind kind, QMouseEvent* event) {
            Mouse(area, which, kind, event);
        };
    }
}

void MainWindow::Mouse(AreaWidget* area, std::optional<TableArea> which, AreaWidget::MouseKind kind,
    QMouseEvent* event) {
    if (!interaction_)
        return;
    // Put back on each move while the AutoPlayer runs; the move itself still goes on to the
    // interaction below.
    if (Ctx().autoPlay.AutoPlayerRunning && kind == AreaWidget::MouseKind::Move)
        pointer_->SetPointer(static_cast<int>(PointerCode::Busy));
    // Positions arrive relative to the widget that got the event; client coordinates give all
    // areas one common measure.
    const QPoint inClient = area->mapTo(client_, event->position().toPoint());
    TablePoint at;
    at.windowX = inClient.x();
    at.windowY = inClient.y();
    at.area = which;
    at.x = event->position().toPoint().x();
    at.y = event->position().toPoint().y();
    // While the button is held the pressed area keeps the events; the point is where the
    // pointer really is. A disabled area passes its presses to the window: they are given
    // back to the area under the pointer, marked as not taken.
    const bool pressOnWindow = which == std::nullopt
        && (kind == AreaWidget::MouseKind::Press || kind == AreaWidget::MouseKind::DoubleClick);
    // Only a press or double click taken by an area itself skips the search and keeps that area
    // and its own coordinates.
    if (pressOnWindow
        || (kind != AreaWidget::MouseKind::Press && kind != AreaWidget::MouseKind::DoubleClick)) {
        // Cleared first, so a pointer outside all the areas is reported with no area, its x and y
        // still relative to the widget that got the event.
        at.area.reset();
        // The first visible match wins, so this order decides which area gets the point where two
        // overlap.
        for (TableArea id : { TableArea::DeckBox, TableArea::DiscardArea, TableArea::MeldArea,
                 TableArea::Table, TableArea::OpponentArea, TableArea::PlayerArea }) {
            const AreaWidget* widget = Area(id);
            if (widget->isVisible() && widget->geometry().contains(inClient)) {
                at.area = id;
                // The widget's position is taken off to get a point inside it: client point 230,
                // 170 over an area placed at 200, 150 becomes 30, 20. This needs the areas to be
                // direct children of the client widget.
                at.x = inClient.x() - widget->x();
                at.y = inClient.y() - widget->y();
                at.enabled = widget->isEnabled();
                break;
            }
        }
    }
    const bool alt = event->modifiers() & Qt::AltModifier;
    // Any button but the right counts as left. A move has no button of its own, so that case reads
    // the held buttons instead.
    const MouseButton button
        = event->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
    switch (kind) {
    case AreaWidget::MouseKind::Press:
        // The keyboard part and the animator are told before the interaction acts on the press.
        keyboard_->MouseUsed();
        animator_->ForgetDrop();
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
        // No point is passed on. Qt sends the first click's press and release beforehand, so the
        // steps of the Press case have already run.
        interaction_->DoubleClick();
        break;
    }
}

} // namespace quorvane
