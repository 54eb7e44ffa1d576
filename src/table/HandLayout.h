// Where the cards of the hands and the discard pile stand: the fanned-row fit, the offsets,
// the stagger of the player's suits, the face-down packing and the hit tests of the rows.
#pragma once

#include "game/GameState.h"

namespace quorvane {

// The spacing of one row of slots.
struct RowFit {
    int step = 18; // pixels between consecutive slots
    int gap = 4; // slots one full card covers
    bool operator==(const RowFit&) const = default;
};

// The fit every row starts from for a card width: a quarter of the card and four slots.
RowFit InitialRowFit(int cardWidth);
// Narrows the step (and widens the gap) until n slots fit strictly inside areaWidth.
RowFit FitRow(int areaWidth, int slots, int cardWidth);

// The x of slot 1 when the row is centred in the area.
int RowOffset(int areaWidth, int slots, int step, int drawnWidth);
// The width a row of n slots covers.
int RowWidth(int slots, int step, int drawnWidth);

// How far down a card of the suit stands when StaggerHand is on (Hearts stay at the top).
int StaggerHeight(int suit, int cardHeight);

// The display parameters of one hand.
struct HandLayout {
    RowFit fit;
    int offset = 0;
    int slots = 0;
};

// Fits the player's hand over all its slots (cards and gaps).
HandLayout LayoutPlayerHand(int areaWidth, int slots, int cardWidth);
// Lays out the user's hand and keeps the game's set-aside gap at the slots one card covers: a new
// gap re-forms the hand's set-aside group, and the hand is then fitted over its new slots.
HandLayout LayoutUserHand(GameState& state, const Preferences& prefs, int areaWidth, int cardWidth);
// Fits the opponent's hand: face down only its cards count, so the packed cards fill the fit;
// the offset still uses every slot.
HandLayout LayoutOpponentHand(int areaWidth, const Hand& hand, bool faceUp, int cardWidth);
// The x at which the card of a face-down slot is drawn, packed past the empty slots before it.
int PackedSlotX(const HandLayout& layout, const Hand& hand, int slot);

enum class HitMode { Card, Drop };

// The slot of the player's hand under (x, y) of PlayerArea, or 0 for none.
int HandSlotAt(int x, int y, HitMode mode, const HandLayout& layout, const Hand& hand,
    bool staggerHand, int cardWidth);

// The discard pile's position under x (1 = bottom), or 0 for an empty pile.
int DiscardAt(int x, int discardCount, int discardStep);

// The discard step after a card is added or the pile is redrawn; unchanged while it fits.
int RefitDiscardStep(int discardCount, int step, int tableWidth, int drawnWidth);

} // namespace quorvane
