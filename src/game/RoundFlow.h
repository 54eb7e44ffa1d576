// The life of a game: waiting for the start, the deal, who starts, the turns, the stock running
// out, the end of a round and of a game, Restart Round and Redeal Game.
#pragma once

#include "core/Cards.h"

namespace quorvane {

struct GameContext;

// The side that starts a round: the game's starter in odd rounds, the other side in even ones.
SideCode RoundStarter(const GameContext& ctx, int round);

void AwaitOrStart(GameContext& ctx);
void StartPressed(GameContext& ctx);
void BeginRound(GameContext& ctx);
void DealRound(GameContext& ctx);
void StartFirstTurn(GameContext& ctx);
// The opponent's turn with its frame: phase, prompt, pointer; hands back or ends the round.
void RunOpponentTurn(GameContext& ctx);
// After the user's discard (or a stock card dropped on the pile): the opponent's turn follows.
void AfterUserTurn(GameContext& ctx);
void EndRound(GameContext& ctx);
// The menu commands; each asks "Are You Sure?" first (Redeal Game only from the menu).
void RestartRound(GameContext& ctx);
void RedealGame(GameContext& ctx, bool fromMenu);
// The stock was found empty after the opponent's discard: ask whether to go on with discards.
void AskToTakeDiscards(GameContext& ctx);

} // namespace quorvane
