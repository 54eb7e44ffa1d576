/*
 * Works out the rectangle for the keyboard focus from the game state, the current layout and the
 * places in the window. A focused card gives its visible part, offset from its area's corner; an
 * index with no card behind it falls back to the whole area. Nothing is stored, so the result
 * holds only until the cards or the layout change.
 */
#include "table/FocusRing.h"

#include "table/HandLayout.h"
#include "table/MeldLayout.h"

#include <algorithm>

namespace quorvane {

namespace {
// Whether a card stands after `slot` in the hand (it then covers all but the slot's step).
bool CardAfter(const Hand& hand, int slot) {
    // The first card found decides: with cards in slots 1 and 3 and slot 2 empty, the answer for
    // slot 1 is false.
    for (int s = slot + 1; s <= hand.SlotCount; ++s)
        if (hand.HasCard(s))
            return s == slot + 1;
    return false;
}
} // namespace

AreaRect FocusRingRect(const GameState& state, const TableDisplay& display, const FocusFrame& frame,
    const TableFocus& focus) {
    const int dw = frame.drawnWidth;
    switch (focus.place) {
    case FocusPlace::Stock:
        return frame.stock;
    case FocusPlace::Table:
        return frame.table;
    case FocusPlace::Discards: {
        if (focus.index < 1 || focus.index > state.DiscardCount)
            return frame.discards;
        const int step = display.discardStep;
        const bool top = focus.index == state.DiscardCount;
        // With 5 discards and a step of 15, card 3 starts 30 pixels in and is 15 wide, while card
        // 5, on top, has the full drawn width.
        return { frame.discards.left + (focus.index - 1) * step, frame.discards.top,
            top ? dw : std::min(step, dw), frame.cardHeight };
    }
    case FocusPlace::Hand: {
        const Hand& hand = state.PlayerHand;
        if (!hand.HasCard(focus.index))
            return frame.hand;
        const HandLayout& layout = display.playerHand;
        const int step = layout.fit.step;
        const int drop
            = frame.staggerHand ? StaggerHeight(CardSuit(hand[focus.index]), frame.cardHeight) : 0;
        // The step can exceed the card's width, so the smaller of the two keeps the gap between
        // cards out of the rectangle.
        return { frame.hand.left + layout.offset + (focus.index - 1) * step, frame.hand.top + drop,
            CardAfter(hand, focus.index) ? std::min(step, dw) : dw, frame.cardHeight };
    }
    case FocusPlace::Melds: {
        const MeldTable& melds = state.Melds;
        // The meld's index is checked before its card count is read.
        if (focus.index < 1 || focus.index > melds.MeldCount || focus.card < 1
            || focus.card > melds[focus.index].Count)
            return frame.melds;
        // The last meld has no neighbour, so the next meld's count is given as 0.
        const MeldCardContext c { focus.index, focus.card, melds.MeldCount,
            melds[focus.index].Count,
            focus.index < melds.MeldCount ? melds[focus.index + 1].Count : 0, frame.melds.height,
            display.cardWidth, false };
        const std::vector<CardPiece> pieces = MeldCardPieces(c, display.melds);
        if (pieces.empty())
            return frame.melds;
        const CardPiece& p = pieces.front();
        return { frame.melds.left + p.x, frame.melds.top + p.y, p.width, p.height };
    }
    }
    // Each case above returns, so only a place the switch does not name gets here.
    return frame.table;
}

} // namespace quorvane
