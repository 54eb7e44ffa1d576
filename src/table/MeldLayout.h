// Where the melds stand on the mat: the column and row steps, overlapping columns, the split of
// runs too tall for the meld area and their joining again, the pieces of each meld card, and the
// hit test of the meld area.
#pragma once

#include <vector>

#include "game/GameState.h"

namespace quorvane {

struct MeldSpacing {
    double columnStep = 71;   // held as a real number; drawn at its rounding
    int rowStep = 16;
    bool overlapped = false;   // MeldsOverlapped
    bool operator==(const MeldSpacing&) const = default;
};

// The spacing at the start of a round.
MeldSpacing InitialMeldSpacing(int cardWidth, bool overlapMelds);
// Follows the OverlapMelds setting: half a card apart when on, a full card when off.
void ApplyOverlapSetting(MeldSpacing& spacing, int cardWidth, bool overlapMelds);
// The full-redraw fit of the columns into the mat; returns the meld area's width.
int FitMeldSpacing(MeldSpacing& spacing, int meldCount, int tableWidth, int cardWidth, bool overlapMelds);
// The squeeze when meld number meldCount is added and the area would reach the mat's edge.
void SpacingForNewMeld(MeldSpacing& spacing, int meldAreaWidth, int meldCount, int tableWidth, int cardWidth);
int MeldAreaWidth(const MeldSpacing& spacing, int meldCount, int cardWidth);

// Whether a meld is too tall for the area and is shown as two columns.
bool MeldTooTall(const Meld& meld, int rowStep, int areaHeight);
// Splits meld m into two display melds; returns false when it is not split.
bool SplitMeld(MeldTable& table, int m, int rowStep, int areaHeight);
// Joins every pair of neighbouring runs of one suit that continue each other.
void JoinSplitMelds(MeldTable& table);
// Joins, then splits every meld that is too tall. Returns whether anything changed.
bool ReformMeldColumns(MeldTable& table, int rowStep, int areaHeight);

// One rectangle of a meld card copied from its cell: (x, y) in the area, (sx, sy) the offset
// inside the card's cell.
struct CardPiece {
    int x, y, width, height, sx, sy;
    bool fullCard;   // the whole card, so rounded corners may apply
    bool operator==(const CardPiece&) const = default;
};

struct MeldCardContext {
    int meld;         // m, 1-based
    int card;         // k, 1-based
    int meldCount;    // M
    int cardCount;    // cards in meld m
    int nextMeldCount;   // cards in meld m + 1 (0 when m is the last)
    int areaHeight;
    int cardWidth;
    bool rounded;     // RoundedInMelds
};

// The pieces that draw card k of meld m, in drawing order: the card itself (cut to its visible
// width and height) and, for overlapped columns, the part that shows below the next meld's stack.
std::vector<CardPiece> MeldCardPieces(const MeldCardContext& c, const MeldSpacing& spacing);

// The meld under (x, y) of the meld area: 0 for none, negative for the free part below meld -m.
int MeldAt(int x, int y, const MeldTable& table, const MeldSpacing& spacing, int cardWidth);

} // namespace quorvane
