// The floating card's moves, frame by frame, and the stock box's slides.
#include "ui/CardAnimator.h"

#include "core/Utilities.h"
#include "game/Messages.h"
#include "ports/Clock.h"
#include "table/Animation.h"
#include "table/CardPainter.h"
#include "table/TablePainter.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace quorvane {

namespace {
// Moves a floating card widget and the stock box over the table in timed steps. A flight normally
// runs FillFloat, MoveFloat, HideFloat, with the areas redrawn from the game state around it, so
// callers must mind whether the state has changed yet. A mouse drag uses the same widget: a
// FloatFrom method fills it, DragFloat moves it, and EndFloat keeps the drop point in dropStart_.
// The next Animate or ReturnFloat method that calls MoveStart uses that point up, and ForgetDrop
// drops it. Positions are in the coordinates of the canvas's client widget.
double Distance(QPoint a, QPoint b) {
    return std::hypot(double(b.x() - a.x()), double(b.y() - a.y()));
}
} // namespace

CardAnimator::CardAnimator(TableCanvas& canvas, TableAreas& areas, StatusBarWidget& statusBar)
    : canvas_(canvas)
    , areas_(areas)
    , statusBar_(statusBar)
    , float_(new AreaWidget(canvas.client, "picFloatCard")) {
    // The card is raised above the areas, so mouse events have to pass through it to what lies
    // below.
    float_->setAttribute(Qt::WA_TransparentForMouseEvents);
    float_->hide();
}

// ---- the floating card ------------------------------------------------------------------------

// The pile's cards from..to laid out as on the pile, each covered by the next.
QImage CardAnimator::DiscardRun(int from, int to) {
    // Needs from <= to, both valid indices of the pile's array. They may lie above DiscardCount,
    // since cards just taken are still read from there.
    const int dw = canvas_.cardWidth - 1;
    const int h = CardHeightFor(canvas_.cardWidth);
    const int step = std::max(1, areas_.Display().discardStep);
    QImage cards = NewSurface(
        QSize(RowWidth(to - from + 1, step, dw), h), canvas_.client->devicePixelRatioF());
    cards.fill(ToQColor(Ctx().prefs.MatColor));
    for (int i = from; i <= to; ++i) {
        const QPoint origin
            = FaceOrigin(canvas_.sheet, Ctx().state.DiscardPile[static_cast<std::size_t>(i)]);
        // Cards under another are drawn only as wide as the strip that shows. With step 20 and dw
        // 70, three cards start at 0, 20 and 40 and are drawn 20, 20 and 70 wide.
        DrawCard(cards, (i - from) * step, 0, i == to ? dw : std::min(step, dw), h, canvas_.sheet,
            origin.x(), origin.y(), CardMode::Plain, CardColoursFrom(Ctx().prefs), false);
    }
    return cards;
}

void CardAnimator::FillFloat(const QImage& picture, QPoint at) {
    const QSize size = LogicalSize(picture);
    // Placed before the picture goes in, because Place may replace the backing image. The corners
    // are treated last; QImage copies on write, so the caller's picture keeps its own corners.
    float_->Place(AreaRect { at.x(), at.y(), size.width(), size.height() });
    float_->Image() = picture;
    TreatCorners(at);
    float_->show();
    float_->raise();
    float_->Refresh();
}

void CardAnimator::HideFloat() {
    float_->hide();
    dragFloat_ = false;
}

bool CardAnimator::Animating() const {
    return !Ctx().prefs.NoAnimation && canvas_.sheetLoaded && !canvas_.layoutSuppressed;
}

// A card just dropped with the mouse flies on from where it was let go.
QPoint CardAnimator::MoveStart(QPoint fallback) {
    // The drop point serves one move. Callers fetch it even when nothing will be animated, so that
    // it cannot become the start of some later card's flight.
    const QPoint start = dropStart_.value_or(fallback);
    dropStart_.reset();
    return start;
}

// A hand card let go where it does nothing, or moved within the hand, flies from where it was
// dropped to its slot.
void CardAnimator::ReturnFloatToHand() {
    if (!dropStart_ || dragSource_ != DragSource::Hand)
        return;
    // Looked up by card and not by slot, since the card may have been moved within the hand.
    const int slot = Ctx().state.PlayerHand.FindCard(dragCard_);
    if (slot <= 0)
        return; // it went to a meld or the pile
    const QPoint start = MoveStart(QPoint());
    dragSource_ = DragSource::None;
    if (!Animating())
        return;
    areas_.FitPlayerHand();
    areas_.Display().LiftedSlot = slot;
    areas_.DrawPlayerHand();
    // The float was merely hidden when the drag ended and still holds the dragged picture, so it
    // is moved back to the drop point without being filled again.
    float_->move(start);
    MoveFloat(areas_.HandSlotPoint(SideCode::Player, slot));
    areas_.Display().LiftedSlot = 0;
    HideFloat();
}

// Discards dragged and let go where they cannot go spring back to their place on the pile.
void CardAnimator::ReturnFloatToPile() {
    if (!dropStart_ || dragSource_ != DragSource::Discards)
        return;
    // Let go, the discards belong on the pile again: drawn there by the redraw that follows,
    // after their flight back or at once when they were taken.
    areas_.Display().LiftedDiscard = 0;
    const GameState& s = Ctx().state;
    // The range is tested before DiscardAt reads the position. The card is compared as well,
    // because another card may lie at that position by now.
    if (dragPosition_ < 1 || dragPosition_ > s.DiscardCount
        || !SameCard(s.DiscardAt(dragPosition_), dragCard_))
        return; // they were taken
    const QPoint start = MoveStart(QPoint());
    dragSource_ = DragSource::None;
    if (!Animating())
        return;
    float_->move(start);
    MoveFloat(areas_.DiscardPoint(dragPosition_));
    HideFloat();
}

void CardAnimator::AnimationFrame() {
    float_->update();
    // Playing quickly handles pending events but does not wait. Otherwise the wait can be cut
    // short by a stop request, though only while the AutoPlayer runs, so the user's own moves keep
    // their pace.
    if (Ctx().autoPlay.Quickly) {
        QApplication::processEvents();
        return;
    }
    // One display frame per step: a step replaced at once would never be seen.
    Ctx().ports.clock.Wait(AnimationFrameMs,
        [this] { return Ctx().autoPlay.AutoPlayerRunning && Ctx().autoPlay.StopRequested; });
}

// Flies from wherever the float is now, so callers place it first, and returns after the last
// step. Events are handled during the frames, so other code can run before it returns.
void CardAnimator::MoveFloat(QPoint to) {
    const QPoint from = float_->pos();
    const bool dealing = Ctx().state.Phase == TurnPhase::Dealing;
    const int steps = CardMoveSteps(Distance(from, to), Ctx().prefs.Animation, dealing);
    float_->show();
    float_->raise();
    for (int i = 1; i <= steps; ++i) {
        // The corners change to the colours at the target just before the last step, so the card
        // never rests there with the colours of its start.
        if (i == steps)
            TreatCorners(to);
        const StepPoint p = MoveStep({ from.x(), from.y() }, { to.x(), to.y() }, i, steps);
        float_->move(p.x, p.y);
        AnimationFrame();
    }
}

QColor CardAnimator::ColourUnder(QPoint at) const {
    const AreaWidget* under = canvas_.client;
    // The first visible area in under_ that contains the point wins, so the order of that list
    // decides where areas overlap. The client widget answers for points outside them all.
    for (const AreaWidget* area : under_) {
        if (area->isVisible() && area->geometry().contains(at)) {
            under = area;
            break;
        }
    }
    // ColourAt wants the area's own coordinates: for an area at (100, 50) the point (110, 60)
    // becomes (10, 10). Where it has no colour to give, the main table colour stands in.
    const QPoint local = under == canvas_.client ? at : at - under->pos();
    return under->ColourAt(local).value_or(ToQColor(Ctx().prefs.MainTableColor));
}

// With true corners the float's square corners take the colours under them, so the moving card
// shows rounded corners at both ends of a move.
void CardAnimator::TreatCorners(QPoint at) {
    if (!Ctx().prefs.TrueCorners || areas_.Display().Dealing)
        return;
    QImage& image = float_->Image();
    if (image.isNull())
        return;
    const QSize size = LogicalSize(image);
    QPainter p(&image);
    // The painter works in logical units, so on an image of ratio 2 each of these rectangles
    // covers two by two device pixels.
    for (const StepPoint c : CornerPixels(size.width(), size.height()))
        p.fillRect(QRect(c.x, c.y, 1, 1), ColourUnder(at + QPoint(c.x, c.y)));
    for (const StepPoint c : InnerCornerPixels(size.width(), size.height()))
        p.fillRect(QRect(c.x, c.y, 1, 1), Qt::black);
    p.end();
    float_->Refresh();
}

// ---- the stock box -----------------------------------------------------------------------------

void CardAnimator::SlideStockBox(QPoint to) {
    AreaWidget* deck = areas_.Area(TableArea::DeckBox);
    const QPoint from = deck->pos();
    const int steps = StockBoxSteps(Distance(from, to), Ctx().prefs.Animation);
    deck->show();
    deck->raise();
    for (int i = 1; i <= steps; ++i) {
        const StepPoint p = MoveStep({ from.x(), from.y() }, { to.x(), to.y() }, i, steps);
        deck->move(p.x, p.y);
        // Raising the box put it above the float as well; this brings the float back on top.
        float_->raise();
        AnimationFrame();
    }
}

void CardAnimator::MoveDeckToCentre(bool animate) {
    if (Ctx().state.Phase == TurnPhase::Dealing)
        areas_.SetDealing(true);
    const AreaRect centre = DeckBoxCentredOnTable(areas_.Geometry().table, canvas_.cardWidth);
    // The slide is left out when the box already stands on the mat or is not visible. PlaceDeck
    // below sets its final place in either case.
    if (animate && Animating() && !areas_.DeckOnMat()
        && areas_.Area(TableArea::DeckBox)->isVisible())
        SlideStockBox(QPoint(centre.left, centre.top));
    areas_.PlaceDeck(true);
    areas_.DrawStock(false);
}

void CardAnimator::MoveDeckToStand(bool animate) {
    // Read before SetDealing(false) ends the deal, since the redraw at the end depends on it.
    const bool wasDealing = areas_.Display().Dealing;
    areas_.SetDealing(false);
    const QPoint home(areas_.Geometry().deckBox.left, areas_.Geometry().deckBox.top);
    if (animate && Animating() && areas_.DeckOnMat()) {
        // On the way back a single card back flies and the box itself is hidden, so the stock is
        // not seen in two places.
        FillFloat(canvas_.CardPicture(0, true, false), areas_.DeckPoint());
        areas_.Area(TableArea::DeckBox)->hide();
        MoveFloat(home);
    } else if (Ctx().prefs.NoAnimation && !Ctx().prefs.QuickDeal) {
        Delay(Ctx(), 150);
    }
    areas_.PlaceDeck(false);
    areas_.DrawStock(false);
    // Hidden only after the stock is drawn at its stand, so there is no moment with neither in
    // view.
    HideFloat();
    if (wasDealing && canvas_.InRound()) {
        // The hands were dealt face down.
        areas_.RedrawHand(SideCode::Opponent);
        areas_.RedrawHand(SideCode::Player);
    }
}

// ---- the deal --------------------------------------------------------------------------------

void CardAnimator::AnimateDeal(SideCode side, int slot) {
    // Set before FillFloat, because TreatCorners leaves the corners alone while this flag is on.
    areas_.Display().Dealing = true;
    if (Animating()) {
        FillFloat(canvas_.CardPicture(0, true, false), areas_.DeckPoint());
        MoveFloat(areas_.HandSlotPoint(side, slot));
    }
    areas_.DrawStock(false);
    statusBar_.Paint();
    HideFloat();
}

void CardAnimator::AnimateTurnUp(bool animate) {
    const int n = Ctx().state.DiscardCount;
    if (animate && Animating() && n >= 1) {
        // The state already counts the turned-up card, so it is found at position n and flies to
        // that same place.
        FillFloat(canvas_.CardPicture(Ctx().state.DiscardAt(n), false, false), areas_.DeckPoint());
        MoveFloat(areas_.DiscardPoint(n));
    }
    areas_.DrawDiscardPile();
    areas_.DrawStock(false);
    HideFloat();
}

// ---- the user's cards ---------------------------------------------------------------------------

void CardAnimator::AnimateStockToHand(int slot) {
    const QPoint start = MoveStart(areas_.DeckPoint());
    areas_.DrawStock(false);
    statusBar_.Paint();
    const Hand& hand = Ctx().state.PlayerHand;
    if (Animating() && hand.HasCard(slot)) {
        // The hand is fitted and drawn with the new card lifted before the flight, so its other
        // cards already lie where they will stay. The redraw at the end puts the card into its
        // slot.
        areas_.FitPlayerHand();
        areas_.Display().LiftedSlot = slot;
        areas_.DrawPlayerHand();
        FillFloat(canvas_.CardPicture(hand[slot], false, false), start);
        MoveFloat(areas_.HandSlotPoint(SideCode::Player, slot));
        areas_.Display().LiftedSlot = 0;
    }
    HideFloat();
    areas_.RedrawHand(SideCode::Player);
}

void CardAnimator::AnimateDiscardsToHand(int slot) {
    const GameState& s = Ctx().state;
    const Hand& hand = s.PlayerHand;
    // The cards taken still lie in the pile's array above its new top.
    int last = s.DiscardCount;
    // Counts upward while the next card in the array is in the hand. With 5 discards left and
    // cards 6 to 8 taken, last ends at 8 if card 9 is not in the hand. The MaxDeck test comes
    // first and keeps the index in range; the count of cards in the hand is a second limit.
    while (last < MaxDeck && hand.FindCard(s.DiscardPile[static_cast<std::size_t>(last + 1)]) > 0
        && last - s.DiscardCount < hand.CardCount)
        ++last;
    const QPoint start = MoveStart(areas_.DiscardPoint(s.DiscardCount + 1));
    if (Animating() && last > s.DiscardCount) {
        areas_.FitPlayerHand();
        if (slot > 0)
            areas_.Display().LiftedSlot = slot;
        areas_.DrawPlayerHand();
        FillFloat(DiscardRun(s.DiscardCount + 1, last), start);
        // Without a slot given, the run flies to the hand's last slot.
        MoveFloat(slot > 0 ? areas_.HandSlotPoint(SideCode::Player, slot)
                           : areas_.HandSlotPoint(SideCode::Player, hand.SlotCount));
        areas_.Display().LiftedSlot = 0;
    }
    HideFloat();
    areas_.DrawDiscardPile();
    areas_.RedrawHand(SideCode::Player);
}

// Expects the discarded card to be on the pile in the state already. It does not draw the pile;
// the callers do that after the flight, so the card is not shown lying there too early.
void CardAnimator::FlyToPileTop(QPoint start) {
    const int n = Ctx().state.DiscardCount;
    if (Animating() && n >= 1) {
        FillFloat(canvas_.CardPicture(Ctx().state.DiscardAt(n), false, false), start);
        MoveFloat(areas_.DiscardPoint(n));
    }
    HideFloat();
}

void CardAnimator::AnimateStockToDiscard() {
    const QPoint start = MoveStart(areas_.DeckPoint());
    areas_.DrawStock(false);
    FlyToPileTop(start);
    areas_.DrawDiscardPile();
}

void CardAnimator::AnimateHandToDiscard(int slot) {
    FlyToPileTop(MoveStart(areas_.HandSlotPoint(SideCode::Player, slot)));
    areas_.RedrawHand(SideCode::Player);
    areas_.DrawDiscardPile();
}

// ---- the opponent's cards -----------------------------------------------------------------------

void CardAnimator::BlinkStock() {
    // The card just taken is the one below the stock's new top: shown face up when the
    // opponent's cards are, else the back lit unless the settings keep it plain; the pause is
    // the same either way.
    const GameState& s = Ctx().state;
    // Above 1 there is a card before StockNext to show; at 1 or below the index would fall to 0 or
    // less.
    if (areas_.OpponentFaceUp() && s.StockNext > 1)
        areas_.DrawStockFace(s.StockPile[static_cast<std::size_t>(s.StockNext - 1)]);
    else
        areas_.DrawStock(!Ctx().prefs.NoStockHilite);
    Delay(Ctx(), Ctx().prefs.QuickDisplay ? 100 : 1000);
    areas_.DrawStock(false);
}

void CardAnimator::AnimateStockToOpponent(int slot) {
    const Hand& hand = Ctx().state.OpponentHand;
    const bool faceUp = areas_.OpponentFaceUp();
    // The card is expected in the opponent's hand already; an empty slot gives code 0.
    const CardCode card = hand.HasCard(slot) ? hand[slot] : CardCode(0);
    areas_.DrawStock(false);
    if (Animating()) {
        const bool lit = !faceUp && !Ctx().prefs.NoStockHilite;
        FillFloat(canvas_.CardPicture(card, !faceUp, lit), areas_.DeckPoint());
        // The lit back rests on the stock for a moment, then the plain back replaces it for the
        // flight.
        if (lit) {
            Delay(Ctx(), 60);
            FillFloat(canvas_.CardPicture(card, true, false), areas_.DeckPoint());
        }
        // Face down the hand is packed: the new card goes to its end.
        MoveFloat(areas_.HandSlotPoint(SideCode::Opponent, faceUp ? slot : hand.CardCount));
    }
    // The hand is drawn with its new card before the float disappears, so the card does not blink
    // out on landing.
    areas_.RedrawHand(SideCode::Opponent);
    HideFloat();
    statusBar_.Paint();
}

void CardAnimator::AnimateDiscardsToOpponent(int count) {
    const GameState& s = Ctx().state;
    // The cards taken lie just above the new top: with 4 left and count 3 they are 5 to 7.
    const int from = s.DiscardCount + 1;
    const int to = std::min(MaxDeck, s.DiscardCount + count);
    if (Animating() && count > 0) {
        FillFloat(DiscardRun(from, to), areas_.DiscardPoint(from));
        // The run lands on the first of the new places: a hand now of 10 cards, 3 of them new,
        // gives 8.
        MoveFloat(areas_.HandSlotPoint(SideCode::Opponent, s.OpponentHand.CardCount - count + 1));
    }
    HideFloat();
    areas_.DrawDiscardPile();
    areas_.RedrawHand(SideCode::Opponent);
}

// Has to be called while the card is still in the opponent's hand. If the slot is empty or
// animation is off, nothing is drawn here.
void CardAnimator::AnimateOpponentCardToMeld(int slot, int meld) {
    const Hand& hand = Ctx().state.OpponentHand;
    if (!Animating() || !hand.HasCard(slot))
        return;
    const CardCode card = hand[slot];
    const QPoint start
        = areas_.HandSlotPoint(SideCode::Opponent, areas_.OpponentFaceUp() ? slot : hand.CardCount);
    // The hand is drawn without the card while it travels.
    Hand shown = hand;
    // Only the copy loses the card. Writing the slot directly bypasses the hand's bookkeeping, so
    // its counts are brought up to date by hand before it is laid out and drawn.
    shown[slot] = EmptySlot;
    ++shown.EmptyCount;
    shown.RecountCards();
    areas_.LayoutOpponentHand(shown);
    areas_.DrawOpponentHand(shown);
    FillFloat(canvas_.CardPicture(card, false, false), start);
    MoveFloat(areas_.MeldPoint(meld));
    HideFloat();
}

void CardAnimator::AnimateOpponentDiscard(int slot) {
    // Here the card has already left the hand, so face down its old place is one past the end:
    // with 7 cards left it starts from 8. The point is taken before the hand is redrawn.
    const QPoint start = areas_.HandSlotPoint(SideCode::Opponent,
        areas_.OpponentFaceUp() ? slot : Ctx().state.OpponentHand.CardCount + 1);
    areas_.RedrawHand(SideCode::Opponent);
    FlyToPileTop(start);
    areas_.DrawDiscardPile();
}

// ---- the floating card of a mouse drag ---------------------------------------------------------

void CardAnimator::FloatFromStock(bool faceUp) {
    const bool lit = !faceUp && !Ctx().prefs.NoStockHilite && !areas_.Display().Dealing;
    // StockTop is asked only when there is a card; an empty stock gives code 0.
    const CardCode top = Ctx().state.StockEmpty() ? CardCode(0) : Ctx().state.StockTop();
    FillFloat(canvas_.CardPicture(top, !faceUp, lit), areas_.DeckPoint());
    const int h = CardHeightFor(canvas_.cardWidth);
    floatGrab_ = QPoint((canvas_.cardWidth - 1) / 2, h / 2);
    dragFloat_ = true;
    dragSource_ = DragSource::Stock;
}

void CardAnimator::FloatFromDiscards(int position) {
    const int n = Ctx().state.DiscardCount;
    if (position < 1 || position > n)
        return;
    FillFloat(DiscardRun(position, n), areas_.DiscardPoint(position));
    // The pointer holds the run by the middle of the first card's visible strip: step 20 on a card
    // 71 wide gives 10.
    floatGrab_ = QPoint(std::min(areas_.Display().discardStep, canvas_.cardWidth - 1) / 2,
        CardHeightFor(canvas_.cardWidth) / 2);
    dragFloat_ = true;
    dragSource_ = DragSource::Discards;
    // Card and position are kept so that ReturnFloatToPile can tell whether the discards were
    // taken.
    dragCard_ = Ctx().state.DiscardAt(position);
    dragPosition_ = position;
    areas_.Display().LiftedDiscard = position;
    areas_.DrawDiscardPile();
}

void CardAnimator::FloatFromHand(int slot) {
    const Hand& hand = Ctx().state.PlayerHand;
    if (!hand.HasCard(slot))
        return;
    // The hand is drawn without the card first, so the float's corners take the colours of what
    // then lies beneath it.
    areas_.Display().LiftedSlot = slot;
    areas_.DrawPlayerHand();
    FillFloat(canvas_.CardPicture(hand[slot], false, hand.IsSelected(slot)),
        areas_.HandSlotPoint(SideCode::Player, slot));
    floatGrab_
        = QPoint(areas_.Display().playerHand.fit.step / 2, CardHeightFor(canvas_.cardWidth) / 2);
    dragFloat_ = true;
    dragSource_ = DragSource::Hand;
    dragCard_ = hand[slot];
}

void CardAnimator::DragFloat(int windowX, int windowY) {
    if (!float_->isVisible())
        return;
    // Subtracting the grab point keeps the same spot of the card under the pointer: pointer (300,
    // 200) with grab (35, 48) puts the card at (265, 152).
    float_->move(windowX - floatGrab_.x(), windowY - floatGrab_.y());
    // Drawn at once, so the card keeps up with the pointer.
    float_->repaint();
}

void CardAnimator::ForgetDrop() {
    dropStart_.reset();
    // With the drop point gone no flight will bring the discards back, so they are shown on the
    // pile at once.
    if (areas_.Display().LiftedDiscard != 0) {
        areas_.Display().LiftedDiscard = 0;
        areas_.DrawDiscardPile();
    }
}

void CardAnimator::EndFloat() {
    // Has to come before HideFloat, which hides the card and clears dragFloat_, the two things
    // tested here.
    if (float_->isVisible() && dragFloat_)
        dropStart_ = float_->pos();
    HideFloat();
    // Discards that will not fly back are drawn on the pile again now.
    if (areas_.Display().LiftedDiscard != 0 && !dropStart_) {
        areas_.Display().LiftedDiscard = 0;
        areas_.DrawDiscardPile();
    }
    if (areas_.Display().LiftedSlot != 0) {
        // Unlike lifted discards, a lifted hand card is shown in its slot again at once;
        // ReturnFloatToHand lifts it anew if it flies back.
        areas_.Display().LiftedSlot = 0;
        areas_.DrawPlayerHand();
    }
}

} // namespace quorvane
