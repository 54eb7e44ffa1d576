// The Assistant's Suggest: the move the engine would make with the user's cards, its wording,
// and carrying it out through the user's own turn actions. The AutoPlayer runs on the same steps.
#pragma once

#include "opponent/Engine.h"

#include <string>

namespace quorvane {

void SuggestCommand(GameContext& ctx);
void AssistantStep(GameContext& ctx);

// On an engine seated at the user's side: the plan for the user's turn, left in its BestPlan.
void PlanForUser(Engine& engine);
// The text of a suggestion from the engine's current plan; also sets PointCard.
std::string ComposeSuggestion(Engine& engine);
// Plays the engine's BestPlan with the user's actions.
void CarryOutForUser(Engine& engine);

} // namespace quorvane
