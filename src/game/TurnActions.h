// The user's side of a turn: taking cards, selecting, melding, discarding, undoing and swapping
// hands. Each action either changes the game completely or refuses and changes nothing.
#pragma once

#include "core/Cards.h"

namespace quorvane {

struct GameContext;

// Each returns true when the action was carried out, false when it was refused.
// dropSlot is the hand slot a dragged card was dropped on, 0 for a plain click.
bool TakeStock(GameContext& ctx, int dropSlot = 0);
bool PickUpDiscards(GameContext& ctx, int position, int dropSlot = 0);
bool StockToDiscard(GameContext& ctx);
bool ToggleSelect(GameContext& ctx, int slot);
// target: a meld index, NewMeld (0) for a new meld asked for on the meld area, or MeldOnTable
// for a new meld asked for by a click on the empty table.
inline constexpr int MeldOnTable = -1;
// The Meld action of the turn (named apart from the Meld record).
bool MeldCards(GameContext& ctx, int target);
bool StockToMeld(GameContext& ctx, int meld);
bool DiscardToMeld(GameContext& ctx, int position, int meld);
bool Discard(GameContext& ctx, int slot);
// The Undo command: refused with a beep while the table is busy or the AutoPlayer plays.
bool Undo(GameContext& ctx);
// The undo itself, with its own refusals: the Assistant and the AutoPlayer take back the user's
// take through it while they hold the table.
bool UndoTurn(GameContext& ctx);
bool SwapCards(GameContext& ctx);

// Whether the card fits the end of a meld (a card dragged from the deck or the pile).
bool CardFitsMeld(const GameContext& ctx, CardCode card, int meld);

} // namespace quorvane
