// The status prompts that tell the user what the game expects next, and who starts a round.
#pragma once

#include "core/Cards.h"
#include "game/GameState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct GameContext;

// The prompts of the status bar. The values are the prompts' numbers; the two of the AutoPlayer
// stand for every other prompt while it plays.
enum class StatusPrompt : std::int16_t {
    None = 0, // nothing shown yet
    SettingUp = 1,
    Shuffling = 2,
    Dealing = 3,
    TakeCard = 4,
    MeldOrDiscard = 5,
    AddToMeld = 6, // one or two cards selected, melds on the table
    SelectThreeToMeld = 7, // one or two cards selected, no meld on the table
    PlayNewMeld = 8, // three or more selected, melds on the table
    PlayFirstMeld = 9, // three or more selected, no meld on the table
    OpponentThinking = 10,
    EndOfRound = 11,
    EndOfGame = 12,
    ReadyToStart = 13,
    LoadingCards = 14,
    EndOfAutoPlay = 15,
    PressStartButton = 16,
    CuttingForDeal = 21,
    AutoPlayPlayerHand = 901,
    AutoPlayOpponentHand = 902,
};

// Every text the status bar's message field can show: each prompt (the unborn player's too) and
// each refusal.
std::vector<std::string> EveryStatusText();
// The text of a prompt; empty for an unknown one.
std::string PromptTextFor(const GameContext& ctx, StatusPrompt prompt);
void ShowPrompt(GameContext& ctx, StatusPrompt prompt);
// Sets the phase and shows its prompt (taking a card, or melding by the selection).
void PromptForPhase(GameContext& ctx, TurnPhase phase);
// The prompt of the user's phase 3 for the current selection: MeldOrDiscard with nothing
// selected, else one of AddToMeld, SelectThreeToMeld, PlayNewMeld and PlayFirstMeld.
StatusPrompt MeldPhasePrompt(const GameContext& ctx);
// Announces which side starts the round.
void StartReminder(GameContext& ctx, SideCode side);

} // namespace quorvane
