// The status prompts that tell the user what the game expects next, and who starts a round.
#pragma once

#include "core/Cards.h"
#include "game/GameState.h"

#include <string>

namespace quorvane {

struct GameContext;

// The text of a prompt code; empty for an unknown code.
std::string PromptTextFor(const GameContext& ctx, int code);
void ShowPrompt(GameContext& ctx, int code);
// Sets the phase and shows its prompt (taking a card, or melding by the selection).
void PromptForPhase(GameContext& ctx, TurnPhase phase);
// The prompt of the user's phase 3 for the current selection: 5..9.
int MeldPhasePrompt(const GameContext& ctx);
// Announces which side starts the round.
void StartReminder(GameContext& ctx, SideCode side);

} // namespace quorvane
