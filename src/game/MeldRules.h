// Whether chosen cards may go on the table as a new meld or onto a meld there, and the record
// the meld becomes.
#pragma once

#include "game/GameState.h"

#include <vector>

namespace quorvane {

inline constexpr int NewMeld = 0;

struct MeldVerdict {
    bool valid = false;
    int High = 0;
    int Low = 0;
    int Suit = 0;
    MeldKind Kind = MeldKind::None;
};

// Whether the meld is a lone ace that may only turn low: with the ace barred from the top, no
// card goes below the ace it is held as.
bool LoneAceLowOnly(const Meld& meld, const Rules& rules);

// Joins each pair of neighbouring runs of one suit where the first continues into the second, as
// the table display shows a tall run in two columns; returns whether any pair was joined.
bool JoinSplitRuns(MeldTable& melds);

// Tests the cards (in hand order) against a new meld (target NewMeld) or meld index target.
// Changes nothing.
MeldVerdict TestMeld(
    const std::vector<CardCode>& cards, int target, const MeldTable& melds, const Rules& rules);

// Writes a valid play into the table: starts the meld for a new one, appends the cards with the
// side's origin digit and orders them. Returns the meld index written.
int ApplyMeld(const std::vector<CardCode>& cards, int target, const MeldVerdict& verdict,
    MeldTable& melds, SideCode side);

} // namespace quorvane
