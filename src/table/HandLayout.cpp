/*
 * Computes the spacing and offset of a fanned row and maps points back to slots with the same
 * numbers. The layout functions call FitRow for step and gap, then RowOffset to centre the row.
 * Hit tests must receive the layout the cards were drawn with, or they will pick the wrong slot.
 * Slots count from 1, and 0 means no hit.
 */
#include "table/HandLayout.h"

#include "core/Utilities.h"
#include "table/TableLayout.h"

#include <algorithm>

namespace quorvane {

RowFit InitialRowFit(int cardWidth) {
    return { CInt(cardWidth / 4.0), 4 };
}

// With cards 72 wide, 20 slots and an area of 300, the start of step 18 and gap 4 needs 432. The
// step drops to 15, is made even at 16, then shrinks through 14 and 12 to 10 with gap 8, which
// needs 280 and fits.
RowFit FitRow(int areaWidth, int n, int cardWidth) {
    RowFit fit = InitialRowFit(cardWidth);
    const int dw = cardWidth - 1;
    auto fits = [&] { return areaWidth > n * fit.step + fit.step * fit.gap; };
    if (n <= 0 || fits())
        return fit;
    // An area narrower than n pixels would give a step of 0 and a division by zero on the next
    // line.
    fit.step = std::max(1, areaWidth / n);
    fit.gap = dw / fit.step;
    // Starting from an even step, the loop's decrements of two end exactly at 2.
    if (fit.step % 2 != 0)
        ++fit.step;
    // Two pixels is as narrow as a strip gets; a row that still does not fit overflows.
    while (!fits() && fit.step > 2) {
        fit.step -= 2;
        fit.gap = dw / fit.step;
        if (fit.step * fit.gap < dw)
            ++fit.gap;
    }
    return fit;
}

int RowWidth(int slots, int step, int drawnWidth) {
    // Every slot but the last adds one step, and the last card shows its full width.
    return slots > 0 ? (slots - 1) * step + drawnWidth : 0;
}

int RowOffset(int areaWidth, int slots, int step, int drawnWidth) {
    // Negative when the row is wider than the area, so an overflowing row sticks out on both
    // sides.
    return CInt((areaWidth - RowWidth(slots, step, drawnWidth)) / 2.0);
}

int StaggerHeight(int suit, int h) {
    switch (suit) {
    case Clubs:
        return CInt(0.51 * h);
    case Diamonds:
        return CInt(0.34 * h);
    case Spades:
        return CInt(0.17 * h);
    default:
        return 0;
    }
}

HandLayout LayoutPlayerHand(int areaWidth, int slots, int cardWidth) {
    HandLayout layout;
    layout.slots = slots;
    layout.fit = FitRow(areaWidth, slots, cardWidth);
    layout.offset = RowOffset(areaWidth, slots, layout.fit.step, cardWidth - 1);
    return layout;
}

HandLayout LayoutUserHand(
    GameState& state, const Preferences& prefs, int areaWidth, int cardWidth) {
    HandLayout layout = LayoutPlayerHand(areaWidth, state.PlayerHand.SlotCount, cardWidth);
    if (layout.fit.gap == state.GroupGap)
        return layout;
    // The gap is stored before the sort, and the hand is laid out again because re-forming the
    // group can change its slot count.
    state.GroupGap = layout.fit.gap;
    if (!state.PlayerHand.HasSetAside())
        return layout;
    state.SortPlayerHand(SortMode::CompactOnly, prefs);
    return LayoutPlayerHand(areaWidth, state.PlayerHand.SlotCount, cardWidth);
}

HandLayout LayoutOpponentHand(int areaWidth, const Hand& hand, bool faceUp, int cardWidth) {
    HandLayout layout;
    layout.slots = hand.SlotCount;
    const int counted = faceUp ? hand.SlotCount : hand.SlotCount - hand.EmptyCount;
    layout.fit = FitRow(areaWidth, counted, cardWidth);
    layout.offset = RowOffset(areaWidth, hand.SlotCount, layout.fit.step, cardWidth - 1);
    return layout;
}

int PackedSlotX(const HandLayout& layout, const Hand& hand, int slot) {
    int emptyBefore = 0;
    for (int i = 1; i < slot; ++i) {
        if (hand[i] == EmptySlot)
            ++emptyBefore;
    }
    // With offset 10, step 18 and slots 2 and 3 empty, slot 5 is drawn at 46, two steps past the
    // first card.
    return layout.offset + (slot - 1 - emptyBefore) * layout.fit.step;
}

int HandSlotAt(int x, int y, HitMode mode, const HandLayout& layout, const Hand& hand,
    bool staggerHand, int cardWidth) {
    const int n = hand.SlotCount;
    const int step = layout.fit.step;
    const int dw = cardWidth - 1;
    if (n <= 0 || x < layout.offset || x > layout.offset + RowWidth(n, step, dw))
        return 0;
    int slot = (x - layout.offset) / step + 1;
    int count = 1;
    // The last card reaches beyond its own step. With 10 slots, a point that falls in slot 12
    // moves back to 10, and count becomes 3 for the slots already crossed.
    if (slot > n) {
        count += slot - n;
        slot = n;
    }
    // An empty slot may be covered by a card to its left. The walk stops after gap slots, the
    // reach of one full card, or at slot 1.
    while (hand[slot] == EmptySlot) {
        if (count >= layout.fit.gap || slot <= 1)
            return 0;
        --slot;
        ++count;
    }
    // A drop needs just the column, so its height is ignored.
    if (mode == HitMode::Drop || !staggerHand)
        return slot;
    const int ch = CardHeightFor(cardWidth);
    auto top = [&](int s) { return StaggerHeight(CardSuit(hand[s]), ch); };
    if (y >= top(slot))
        return slot;
    // The point is above this card's top, so a card further left that stands higher may show
    // there. It must reach past x, and the nearest such card wins.
    for (int s = slot - 1; s >= 1; --s) {
        if (hand[s] == EmptySlot)
            continue;
        if (top(s) <= y && layout.offset + (s - 1) * step + dw > x)
            return s;
    }
    return 0;
}

int DiscardAt(int x, int discardCount, int discardStep) {
    if (discardCount <= 0 || discardStep <= 0)
        return 0;
    // A point left of the pile counts as the bottom card and one far to the right as the top card.
    return std::min(discardCount, std::max(0, x) / discardStep + 1);
}

int RefitDiscardStep(int n, int step, int tableWidth, int dw) {
    // With 30 cards, step 18, a table of 600 and a drawn width of 71, the pile needs 630, so the
    // step becomes 600 / 40 = 15.
    if (n > 1 && (n + 1) * step + dw + 1 >= tableWidth)
        return std::max(1, std::min(18, tableWidth / (n + 10)));
    return step;
}

} // namespace quorvane
