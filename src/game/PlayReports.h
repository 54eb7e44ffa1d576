// The notices of the game's observer, made in one place from the game as it stands: the actions
// and the round flow call these as each event happens, and nothing else speaks to the observer.
// Each does nothing without an observer.
#pragma once

#include "core/Cards.h"

#include <optional>
#include <vector>

namespace quorvane {

struct GameContext;

// A deal that went out, with the game's start before it when it is the game's first deal.
void ReportDeal(GameContext& ctx, bool newGame);
void ReportTurnStart(GameContext& ctx, SideCode side);
void ReportStockTaken(GameContext& ctx, SideCode side, CardCode card);
// The cards taken, bottom first; position is where the chosen card lay.
void ReportDiscardsTaken(
    GameContext& ctx, SideCode side, int position, const std::vector<CardCode>& cards);
// Cards just played onto meld `meld` (a new meld when isNew), as it stands after the play.
void ReportMeld(GameContext& ctx, SideCode side, int meld, bool isNew,
    const std::vector<CardCode>& cards, int points);
void ReportDiscard(GameContext& ctx, SideCode side, CardCode card);
void ReportUndo(GameContext& ctx, SideCode side);
// After the hands were exchanged.
void ReportSwap(GameContext& ctx);
// After the round is scored.
void ReportRoundEnd(GameContext& ctx);
void ReportGameEnd(GameContext& ctx, std::optional<SideCode> winner);

} // namespace quorvane
