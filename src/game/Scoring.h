// Points of the cards, of a meld play and of a round, and when a game is over.
#pragma once

#include "game/GameState.h"

#include <optional>
#include <span>
#include <vector>

namespace quorvane {

// What a card costs when it is still held at the end of a round.
int HeldCardValue(CardCode card, const Rules& rules);
// What a card scores when melded into a meld of the given kind (after the play).
int MeldedCardValue(CardCode card, MeldKind kindAfter, const Rules& rules);
// Sum of the held values of a side's cards.
int HeldValue(const GameState& state, SideCode side, const Rules& rules);
int HeldValue(const Hand& hand, const Rules& rules);

// The points of one meld play: the cards in hand order, the count of the target meld before
// the play (0 for a new meld), its kind after the play and, for a one-card meld, its card (0
// otherwise). A Two that turns a lone ace low also re-values the ace: the ace was scored 15 as a
// high ace and is worth its low value now, so the pair scores what it scores laid together (3
// in the plain count, where the Two counts -12).
int PlayPoints(std::span<const CardCode> cards, int meldCountBefore, MeldKind kindAfter,
    CardCode loneCardBefore, const Rules& rules);

// The going-out bonus of each side at the end of a round: for the side whose turn emptied its
// hand, when the rules give one.
PerSide<int> GoingOutBonuses(const GameState& state, const Rules& rules);

// The end of a round: the held cards deducted, the going-out bonus for the side whose turn
// ended the round, and the round scores added to the game totals.
void ScoreRound(GameState& state, const Rules& rules);

// The side with the higher round score, nothing for a tie.
std::optional<SideCode> RoundWinner(const GameState& state);
// Whether the round just scored ends the game (call before the round win is counted).
bool IsGameOver(const GameState& state, const Rules& rules);
// The winner of a finished game, nothing for a tie.
std::optional<SideCode> GameWinner(const GameState& state, const Rules& rules);

} // namespace quorvane
