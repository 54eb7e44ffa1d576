// The Main window's card moves: the floating card filled from the stock, the pile, the hands and
// the opponent, moved one step per display frame, its corners blended with the table under it,
// and the stock box sliding to the centre of the table for the deal and back.
#include "core/Utilities.h"
#include "game/Messages.h"
#include "ports/Clock.h"
#include "table/Animation.h"
#include "table/CardPainter.h"
#include "table/TablePainter.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace quorvane {

namespace {
// Gives the straight-line length of a move, from which CardMoveSteps and StockBoxSteps get the
// number of steps; a move from (10, 10) to (40, 50) is 50 long.
double Distance(QPoint a, QPoint b) {
    return std::hypot(double(b.x() - a.x()), double(b.y() - a.y()));
}
} // namespace

// ---- the floating card ------------------------------------------------------------------------

QImage MainWindow::CardPicture(CardCode card, bool back, bool highlighted) {
    // Cards are drawn one pixel narrower than cardWidth_, so a cardWidth_ of 72 gives 71; the row
    // widths and grab points below use the same reduced width.
    const int dw = cardWidth_ - 1;
    const int h = CardHeightFor(cardWidth_);
    QImage picture = NewSurface(QSize(dw, h), devicePixelRatioF());
    // Card code 0 and EmptySlot have no face to show, so they get the back even when back is
    // false; callers pass 0 for a face-down card.
    const QPoint origin = back || card == 0 || card == EmptySlot
        ? BackOrigin(sheet_, Ctx().prefs.CardPicture)
        : FaceOrigin(sheet_, card);
    DrawCard(picture, 0, 0, dw, h, sheet_, origin.x(), origin.y(),
        highlighted ? CardMode::Highlight : CardMode::Plain, CardColoursFrom(Ctx().prefs), false);
    return picture;
}

// The pile's cards from..to laid out as on the pile, each covered by the next.
QImage MainWindow::DiscardRun(int from, int to) {
    const int dw = cardWidth_ - 1;
    const int h = CardHeightFor(cardWidth_);
    // A step of at least one pixel gives each card a place of its own and keeps the covered cards
    // from being drawn with no width.
    const int step = std::max(1, display_.discardStep);
    QImage cards = NewSurface(QSize(RowWidth(to - from + 1, step, dw), h), devicePixelRatioF());
    // The mat colour shows wherever no card covers the picture, for example between cards when the
    // step is wider than a card.
    cards.fill(ToQColor(Ctx().prefs.MatColor));
    for (int i = from; i <= to; ++i) {
        const QPoint origin
            = FaceOrigin(sheet_, Ctx().state.DiscardPile[static_cast<std::size_t>(i)]);
        // A covered card is drawn only as wide as the strip that stays visible. For cards 5 to 7
        // with a step of 20 and dw 71, they start at 0, 20 and 40; the first two are 20 wide and
        // the last 71.
        DrawCard(cards, (i - from) * step, 0, i == to ? dw : std::min(step, dw), h, sheet_,
            origin.x(), origin.y(), CardMode::Plain, CardColoursFrom(Ctx().prefs), false);
    }
    return cards;
}

// Puts a picture on the floating card and shows it above the other areas, at a point in client
// coordinates. The image is assigned before TreatCorners, because that paints into the card's own
// image. MoveFloat or DragFloat then moves the card from here.
void MainWindow::FillFloat(const QImage& picture, QPoint at) {
    const QSize size = LogicalSize(picture);
    floatCard_->Place(AreaRect { at.x(), at.y(), size.width(), size.height() });
    floatCard_->Image() = picture;
    TreatCorners(at);
    floatCard_->show();
    floatCard_->raise();
    floatCard_->Refresh();
}

// Ends the drag state but keeps dropStart_ and dragSource_: after a drop they still tell the next
// move, or the return to the hand or pile, where the card was let go.
void MainWindow::HideFloat() {
    floatCard_->hide();
    dragFloat_ = false;
}

// A flight is shown only when animation is switched on, the card sheet is loaded and layout is not
// suppressed.
bool MainWindow::Animating() const {
    return !Ctx().prefs.NoAnimation && sheetLoaded_ && !layoutSuppressed_;
}

// A card just dropped with the mouse flies on from where it was let go.
QPoint MainWindow::MoveStart(QPoint fallback) {
    const QPoint start = dropStart_.value_or(fallback);
    // A drop point serves one move only; left in place, it would also become the start of the next
    // card's flight.
    dropStart_.reset();
    return start;
}

// A hand card let go where it does nothing, or moved within the hand, flies from where it was
// dropped to its slot.
void MainWindow::ReturnFloatToHand() {
    // RedrawHand calls this each time it redraws the player's hand, so without a waiting drop from
    // the hand it must do nothing.
    if (!dropStart_ || dragSource_ != DragSource::Hand)
        return;
    // The card is looked up by its code, since its slot may have changed between the start of the
    // drag and the drop.
    const int slot = Ctx().state.PlayerHand.FindCard(dragCard_);
    if (slot <= 0)
        return; // it went to a meld or the pile
    // The drop is used up before the Animating test, so with animation off it does not linger for
    // a later move.
    const QPoint start = MoveStart(QPoint());
    dragSource_ = DragSource::None;
    if (!Animating())
        return;
    // The order matters: the layout gives HandSlotPoint its target, and LiftedSlot must be set
    // before the hand is drawn so that the drawing knows which card is in flight. LiftedSlot is
    // cleared below without a redraw, because RedrawHand draws the hand right after this.
    LayoutPlayerHand();
    display_.LiftedSlot = slot;
    DrawPlayerHand();
    floatCard_->move(start);
    MoveFloat(HandSlotPoint(SideCode::Player, slot));
    display_.LiftedSlot = 0;
    HideFloat();
}

// Discards dragged and let go where they cannot go spring back to their place on the pile.
void MainWindow::ReturnFloatToPile() {
    if (!dropStart_ || dragSource_ != DragSource::Discards)
        return;
    const GameState& s = Ctx().state;
    // The same card must still lie at the remembered place. If discards were dragged from position
    // 4 and then taken, DiscardCount is 3 and there is nothing to spring back.
    if (dragPosition_ < 1 || dragPosition_ > s.DiscardCount
        || !SameCard(s.DiscardAt(dragPosition_), dragCard_))
        return; // they were taken
    const QPoint start = MoveStart(QPoint());
    dragSource_ = DragSource::None;
    if (!Animating())
        return;
    floatCard_->move(start);
    MoveFloat(DiscardPoint(dragPosition_));
    HideFloat();
}

// Gives one step of a move time to reach the screen. In quick play there is no wait: the pending
// events, repaints among them, are handled once and the next step follows.
void MainWindow::AnimationFrame() {
    floatCard_->update();
    if (Ctx().autoPlay.Quickly) {
        QApplication::processEvents();
        return;
    }
    // One display frame per step: a step replaced at once would never be seen.
    Ctx().ports.clock.Wait(AnimationFrameMs,
        [this] { return Ctx().autoPlay.AutoPlayerRunning && Ctx().autoPlay.StopRequested; });
}

// Flies the floating card from wherever it now stands, so callers place it first with FillFloat or
// move. It returns when the last step has been shown, and leaves the card visible for the caller
// to hide.
void MainWindow::MoveFloat(QPoint to) {
    const QPoint from = floatCard_->pos();
    const bool dealing = Ctx().state.Phase == TurnPhase::Dealing;
    const int steps = CardMoveSteps(Distance(from, to), Ctx().prefs.Animation, dealing);
    floatCard_->show();
    floatCard_->raise();
    // Counting starts at 1 because the card is already shown at its starting place; with 4 steps,
    // MoveStep is asked for steps 1 to 4 of 4.
    for (int i = 1; i <= steps; ++i) {
        // In flight the card keeps the corner colours of its start. They are replaced just before
        // the last step, with colours read from what is drawn at the target at that moment.
        if (i == steps)
            TreatCorners(to);
        const StepPoint p = MoveStep({ from.x(), from.y() }, { to.x(), to.y() }, i, steps);
        floatCard_->move(p.x, p.y);
        AnimationFrame();
    }
}

// Finds the colour of the table at a client point from the areas' own images, not from the screen,
// so the floating card itself never gets in the way.
QColor MainWindow::ColourUnder(QPoint at) const {
    const AreaWidget* order[] = { playerArea_, opponentArea_, discardArea_, deckBox_, meldArea_,
        table_, scoresheet_, rules_, banner0_, banner1_ };
    const AreaWidget* under = client_;
    // The first visible area that contains the point wins, so the areas lying on the table must
    // come before table_ in the list; client_ is what remains when none matches.
    for (const AreaWidget* area : order) {
        if (area->isVisible() && area->geometry().contains(at)) {
            under = area;
            break;
        }
    }
    const QImage& image = under->Image();
    if (image.isNull())
        return ToQColor(Ctx().prefs.MainTableColor);
    // The point is already relative to client_, so only the other areas have their position
    // subtracted.
    const QPoint local = under == client_ ? at : at - under->pos();
    const qreal k = image.devicePixelRatio();
    // An image may hold more pixels than its logical size: with a ratio of 2, the local point (10,
    // 4) is read at (20, 8).
    const QPoint device(CInt(local.x() * k), CInt(local.y() * k));
    if (!image.rect().contains(device))
        return ToQColor(Ctx().prefs.MainTableColor);
    return image.pixelColor(device);
}

// With true corners the float's square corners take the colours under them, so the moving card
// shows rounded corners at both ends of a move.
void MainWindow::TreatCorners(QPoint at) {
    // While Dealing is set the corners stay square, so a caller that wants them treated must clear
    // the flag before filling the float.
    if (!Ctx().prefs.TrueCorners || display_.Dealing)
        return;
    QImage& image = floatCard_->Image();
    if (image.isNull())
        return;
    const QSize size = LogicalSize(image);
    QPainter p(&image);
    // The painter works in logical pixels, so on a dense screen each of these rectangles covers a
    // block of device pixels, 2 by 2 at a ratio of 2.
    for (const StepPoint c : CornerPixels(size.width(), size.height()))
        p.fillRect(QRect(c.x, c.y, 1, 1), ColourUnder(at + QPoint(c.x, c.y)));
    for (const StepPoint c : InnerCornerPixels(size.width(), size.height()))
        p.fillRect(QRect(c.x, c.y, 1, 1), Qt::black);
    // Painting has to be finished before the image is put to use by the refresh.
    p.end();
    floatCard_->Refresh();
}

// ---- places on the table, in the window's client coordinates -----------------------------------

QPoint MainWindow::HandSlotPoint(SideCode side, int slot) const {
    const bool player = side == SideCode::Player;
    const HandLayout& layout = player ? display_.playerHand : display_.opponentHand;
    const AreaWidget* area = player ? playerArea_ : opponentArea_;
    const int step = layout.fit.step;
    // Slots count from 1, and 0 is treated as 1. With an offset of 12 and a step of 20, slot 4
    // lies 12 + 3 * 20 = 72 from the area's left edge. The result is only as fresh as the last
    // layout of that hand.
    return area->pos() + QPoint(layout.offset + std::max(0, slot - 1) * step, 0);
}

// Positions count from 1 at the left: with a step of 18, position 3 lies 36 to the right of
// position 1. A position one above DiscardCount is where the next card would go.
QPoint MainWindow::DiscardPoint(int position) const {
    return QPoint(geometry_.discardArea.left + std::max(0, position - 1) * display_.discardStep,
        geometry_.discardArea.top);
}

// Gives the place of the next card in a meld, below the cards it holds. A meld number outside the
// table counts as having no rows, so a new meld starts at the top of its column.
QPoint MainWindow::MeldPoint(int meld) const {
    const MeldTable& melds = Ctx().state.Melds;
    const int column = std::max(0, meld - 1);
    const int rows = meld >= 1 && meld <= melds.MeldCount ? melds[meld].Count : 0;
    // The product is converted, not the step, so fractions do not add up: a step of 40.25 puts
    // meld 5 at 161, not 160.
    return QPoint(geometry_.meldArea.left + CInt(column * display_.melds.columnStep),
        geometry_.meldArea.top + rows * display_.melds.rowStep);
}

// ---- the stock box
// -------------------------------------------------------------------------------

void MainWindow::SlideStockBox(QPoint to) {
    const QPoint from = deckBox_->pos();
    const int steps = StockBoxSteps(Distance(from, to), Ctx().prefs.Animation);
    deckBox_->show();
    deckBox_->raise();
    for (int i = 1; i <= steps; ++i) {
        const StepPoint p = MoveStep({ from.x(), from.y() }, { to.x(), to.y() }, i, steps);
        deckBox_->move(p.x, p.y);
        // The box was raised above everything, so the floating card is put back on top of it.
        floatCard_->raise();
        AnimationFrame();
    }
}

// The flag is set before any drawing, since the painting and the corner treatment depend on it.
// The box slides only if it is visible and not yet centred; otherwise it is simply placed there.
void MainWindow::MoveDeckToCentre(bool animate) {
    if (Ctx().state.Phase == TurnPhase::Dealing)
        display_.Dealing = true;
    const AreaRect centre = DeckBoxCentredOnTable(geometry_.table, cardWidth_);
    if (animate && Animating() && !deckCentred_ && deckBox_->isVisible())
        SlideStockBox(QPoint(centre.left, centre.top));
    deckCentred_ = true;
    deckBox_->Place(centre);
    DrawStock(false);
}

void MainWindow::MoveDeckToStand(bool animate) {
    // The old value is kept for the redraw at the end. The flag itself must be cleared first,
    // because TreatCorners skips its work and the opponent's hand is laid out face down while it
    // is set.
    const bool wasDealing = display_.Dealing;
    display_.Dealing = false;
    const QPoint home(geometry_.deckBox.left, geometry_.deckBox.top);
    if (animate && Animating() && deckCentred_) {
        // A single card back makes the trip in place of the box, which is hidden until it is
        // placed at its stand.
        FillFloat(CardPicture(0, true, false), deckBox_->pos());
        deckBox_->hide();
        MoveFloat(home);
    } else if (Ctx().prefs.NoAnimation && !Ctx().prefs.QuickDeal) {
        Delay(Ctx(), 150);
    }
    deckCentred_ = false;
    deckBox_->Place(geometry_.deckBox);
    DrawStock(false);
    HideFloat();
    if (wasDealing && InRound()) {
        // The hands were dealt face down.
        RedrawHand(SideCode::Opponent);
        RedrawHand(SideCode::Player);
    }
}

// ---- the deal --------------------------------------------------------------------------------

void MainWindow::AnimateDeal(SideCode side, int slot) {
    // Relies on the hands having been laid out for the full deal, as LayoutHands does, so that
    // each slot already has its final place. The card is not drawn into the hand here.
    display_.Dealing = true;
    if (Animating()) {
        FillFloat(CardPicture(0, true, false), deckBox_->pos());
        MoveFloat(HandSlotPoint(side, slot));
    }
    DrawStock(false);
    PaintStatusBar();
    HideFloat();
}

void MainWindow::AnimateTurnUp(bool animate) {
    // The turned card is already on the pile in the game state; the pile is repainted only after
    // the flight, so the card does not appear there too early.
    const int n = Ctx().state.DiscardCount;
    if (animate && Animating() && n >= 1) {
        FillFloat(CardPicture(Ctx().state.DiscardAt(n), false, false), deckBox_->pos());
        MoveFloat(DiscardPoint(n));
    }
    DrawDiscardPile();
    DrawStock(false);
    HideFloat();
}

// ---- the user's cards
// ----------------------------------------------------------------------------

void MainWindow::AnimateStockToHand(int slot) {
    // Taking the start here uses up a drop even when no flight follows, so the RedrawHand at the
    // end does not send the card back as an unfinished drag.
    const QPoint start = MoveStart(deckBox_->pos());
    DrawStock(false);
    PaintStatusBar();
    const Hand& hand = Ctx().state.PlayerHand;
    if (Animating() && hand.HasCard(slot)) {
        LayoutPlayerHand();
        display_.LiftedSlot = slot;
        DrawPlayerHand();
        FillFloat(CardPicture(hand[slot], false, false), start);
        MoveFloat(HandSlotPoint(SideCode::Player, slot));
        display_.LiftedSlot = 0;
    }
    HideFloat();
    RedrawHand(SideCode::Player);
}

void MainWindow::AnimateDiscardsToHand(int slot) {
    GameState& s = Ctx().state;
    const Hand& hand = s.PlayerHand;
    // The cards taken still lie in the pile's array above its new top.
    int last = s.DiscardCount;
    // Counts upwards while the cards above the top are found in the hand. With DiscardCount 5 and
    // three cards taken, places 6, 7 and 8 match and last becomes 8. Old cards may lie further up,
    // so the count also stops at the hand's size and at MaxDeck.
    while (last < MaxDeck && hand.FindCard(s.DiscardPile[static_cast<std::size_t>(last + 1)]) > 0
        && last - s.DiscardCount < hand.CardCount)
        ++last;
    // Using up the drop here also keeps DrawDiscardPile from springing the dragged cards back to
    // the pile.
    const QPoint start = MoveStart(DiscardPoint(s.DiscardCount + 1));
    if (Animating() && last > s.DiscardCount) {
        LayoutPlayerHand();
        if (slot > 0)
            display_.LiftedSlot = slot;
        DrawPlayerHand();
        FillFloat(DiscardRun(s.DiscardCount + 1, last), start);
        // Without a slot for the taken cards, the run flies to the last slot of the hand.
        MoveFloat(slot > 0 ? HandSlotPoint(SideCode::Player, slot)
                           : HandSlotPoint(SideCode::Player, hand.SlotCount));
        display_.LiftedSlot = 0;
    }
    HideFloat();
    DrawDiscardPile();
    RedrawHand(SideCode::Player);
}

void MainWindow::AnimateStockToDiscard() {
    const int n = Ctx().state.DiscardCount;
    const QPoint start = MoveStart(deckBox_->pos());
    DrawStock(false);
    if (Animating() && n >= 1) {
        FillFloat(CardPicture(Ctx().state.DiscardAt(n), false, false), start);
        MoveFloat(DiscardPoint(n));
    }
    HideFloat();
    DrawDiscardPile();
}

void MainWindow::AnimateHandToDiscard(int slot) {
    const int n = Ctx().state.DiscardCount;
    // The slot's place is read from the layout last drawn, before RedrawHand fits the row to the
    // smaller hand.
    const QPoint start = MoveStart(HandSlotPoint(SideCode::Player, slot));
    if (Animating() && n >= 1) {
        FillFloat(CardPicture(Ctx().state.DiscardAt(n), false, false), start);
        MoveFloat(DiscardPoint(n));
    }
    HideFloat();
    RedrawHand(SideCode::Player);
    DrawDiscardPile();
}

// ---- the opponent's cards -----------------------------------------------------------------------

void MainWindow::BlinkStock() {
    // With the stock highlight switched off both drawings are plain, but the delay still takes
    // place.
    DrawStock(true);
    Delay(Ctx(), Ctx().prefs.QuickDisplay ? 100 : 1000);
    DrawStock(false);
}

void MainWindow::AnimateStockToOpponent(int slot) {
    const Hand& hand = Ctx().state.OpponentHand;
    const bool faceUp = display_.OpponentFaceUp;
    const CardCode card = hand.HasCard(slot) ? hand[slot] : CardCode(0);
    DrawStock(false);
    if (Animating()) {
        const bool lit = !faceUp && !Ctx().prefs.NoStockHilite;
        FillFloat(CardPicture(card, !faceUp, lit), deckBox_->pos());
        // The back is shown lit for a moment on the stock and then refilled plain, so the
        // highlight does not travel with the card.
        if (lit) {
            Delay(Ctx(), 60);
            FillFloat(CardPicture(card, true, false), deckBox_->pos());
        }
        // Face down the hand is packed: the new card goes to its end.
        MoveFloat(HandSlotPoint(SideCode::Opponent, faceUp ? slot : hand.CardCount));
    }
    // The hand is redrawn before the float is hidden, so the card is in its place when the float
    // goes.
    RedrawHand(SideCode::Opponent);
    HideFloat();
    PaintStatusBar();
}

void MainWindow::AnimateDiscardsToOpponent(int count) {
    const GameState& s = Ctx().state;
    const int from = s.DiscardCount + 1;
    const int to = std::min(MaxDeck, s.DiscardCount + count);
    if (Animating() && count > 0) {
        FillFloat(DiscardRun(from, to), DiscardPoint(from));
        // The taken cards are already counted in the hand: with 13 cards, 3 of them new, the run
        // flies to slot 11, the first of the three.
        MoveFloat(HandSlotPoint(SideCode::Opponent, s.OpponentHand.CardCount - count + 1));
    }
    HideFloat();
    DrawDiscardPile();
    RedrawHand(SideCode::Opponent);
}

void MainWindow::AnimateOpponentCardToMeld(int slot, int meld) {
    Hand& hand = Ctx().state.OpponentHand;
    if (!Animating() || !hand.HasCard(slot))
        return;
    const CardCode card = hand[slot];
    const QPoint start
        = HandSlotPoint(SideCode::Opponent, display_.OpponentFaceUp ? slot : hand.CardCount);
    // The hand is drawn without the card while it travels.
    hand[slot] = EmptySlot;
    // Writing to the slot does not change the counts, so EmptyCount is adjusted by hand and
    // RecountCards follows, both here and when the card is put back.
    ++hand.EmptyCount;
    hand.RecountCards();
    LayoutOpponentHand();
    DrawOpponentHand();
    // The hand is made whole again before the flight, because events can be handled while the card
    // moves and should find the true hand.
    hand[slot] = card;
    --hand.EmptyCount;
    hand.RecountCards();
    FillFloat(CardPicture(card, false, false), start);
    MoveFloat(MeldPoint(meld));
    HideFloat();
}

void MainWindow::AnimateOpponentDiscard(int slot) {
    const int n = Ctx().state.DiscardCount;
    // The card has already left the hand, so in a packed hand it stood one past the present count.
    // The point is taken before RedrawHand changes the layout.
    const QPoint start = HandSlotPoint(SideCode::Opponent,
        display_.OpponentFaceUp ? slot : Ctx().state.OpponentHand.CardCount + 1);
    RedrawHand(SideCode::Opponent);
    if (Animating() && n >= 1) {
        FillFloat(CardPicture(Ctx().state.DiscardAt(n), false, false), start);
        MoveFloat(DiscardPoint(n));
    }
    HideFloat();
    DrawDiscardPile();
}

// ---- the floating card of a mouse drag ---------------------------------------------------------

void MainWindow::FloatFromStock(bool faceUp) {
    const bool lit = !faceUp && !Ctx().prefs.NoStockHilite && !display_.Dealing;
    // An empty stock gives card code 0, which CardPicture draws as a back.
    const CardCode top = Ctx().state.StockEmpty() ? CardCode(0) : Ctx().state.StockTop();
    FillFloat(CardPicture(top, !faceUp, lit), deckBox_->pos());
    const int h = CardHeightFor(cardWidth_);
    // The card is held by its centre: with a cardWidth_ of 72, the pointer is 35 from its left
    // edge.
    floatGrab_ = QPoint((cardWidth_ - 1) / 2, h / 2);
    dragFloat_ = true;
    dragSource_ = DragSource::Stock;
}

// Lifts the card at this position together with all those above it. The card and position are
// remembered so that ReturnFloatToPile can tell whether they were taken.
void MainWindow::FloatFromDiscards(int position) {
    const int n = Ctx().state.DiscardCount;
    if (position < 1 || position > n)
        return;
    FillFloat(DiscardRun(position, n), DiscardPoint(position));
    // The grab point is the middle of the first card's visible strip, 10 from the left for a step
    // of 20, or half a card when the step is wider than a card.
    floatGrab_
        = QPoint(std::min(display_.discardStep, cardWidth_ - 1) / 2, CardHeightFor(cardWidth_) / 2);
    dragFloat_ = true;
    dragSource_ = DragSource::Discards;
    dragCard_ = Ctx().state.DiscardAt(position);
    dragPosition_ = position;
}

void MainWindow::FloatFromHand(int slot) {
    const Hand& hand = Ctx().state.PlayerHand;
    if (!hand.HasCard(slot))
        return;
    display_.LiftedSlot = slot;
    DrawPlayerHand();
    // A selected card keeps its highlight while it is dragged.
    FillFloat(CardPicture(hand[slot], false, hand.IsSelected(slot)),
        HandSlotPoint(SideCode::Player, slot));
    floatGrab_ = QPoint(display_.playerHand.fit.step / 2, CardHeightFor(cardWidth_) / 2);
    dragFloat_ = true;
    dragSource_ = DragSource::Hand;
    dragCard_ = hand[slot];
}

void MainWindow::DragFloat(int windowX, int windowY) {
    if (!floatCard_->isVisible())
        return;
    floatCard_->move(windowX - floatGrab_.x(), windowY - floatGrab_.y());
    // Drawn at once, so the card keeps up with the pointer.
    floatCard_->repaint();
}

void MainWindow::EndFloat() {
    // The position must be read before HideFloat, which clears dragFloat_. The drop point then
    // waits for the next move or redraw to use it, or for the next press to discard it.
    if (floatCard_->isVisible() && dragFloat_)
        dropStart_ = floatCard_->pos();
    HideFloat();
    if (display_.LiftedSlot != 0) {
        display_.LiftedSlot = 0;
        DrawPlayerHand();
    }
}

} // namespace quorvane
