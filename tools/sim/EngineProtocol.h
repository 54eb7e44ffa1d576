// The engine protocol's messages (docs/engine-protocol.md): cards in notation, the state a side
// is shown at a decision (only what it may know), the actions an engine answers with, and the
// plays the rules allow, from which the game picks the simplest legal action for an engine that
// failed to give one.
#pragma once

#include "Json.h"
#include "game/GameState.h"
#include "game/MeldRules.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {
struct GameContext;
}

namespace quorvane::sim {

inline constexpr int ProtocolVersion = 1;

// "7H", "10S", "AC", "QD"; the jokers "JK1".."JK4" (of Clubs .. Hearts).
std::string CardText(CardCode code);
// The card of a text, with origin digit 0; nothing for anything else.
std::optional<CardCode> ParseCardText(const std::string& text);

enum class Decision { Take, Play };

// The rules by their keys, as the trace writes them, with the deck's and a hand's size.
Json RulesJson(const Rules& rules);
Rules RulesFromJson(const Json& json);

// What the side may know at its decision, relative to it ("you" and "other").
Json StateJson(const GameContext& ctx, SideCode side, Decision decision);

struct Action {
    enum class Kind { TakeStock, TakePile, EndRound, Meld, LayOff, Discard } kind;
    int at = 0; // the pile position of a take, 1 = bottom; the meld of a lay-off, 1-based
    std::vector<CardCode> cards; // a meld's or a lay-off's cards; the discard
};

// The action of an engine's answer, or the reason it is not one.
struct ParsedAction {
    std::optional<Action> action;
    std::string error;
};
ParsedAction ParseAction(const Json& answer);
Json ActionJson(const Action& action);

// A play the rules allow now: cards onto meld `target` (NewMeld for a new one).
struct Play {
    std::vector<CardCode> cards;
    int target = NewMeld;
};

// Why the side may not make this play now (the refusal's text), empty when it may. The
// opponent's side plays whole melds only: a new meld of fewer than three cards is refused there.
std::string PlayRefusal(const GameState& state, SideCode side, const std::vector<CardCode>& cards,
    int target, const Rules& rules);

// Every play the side may make now, in a fixed order: those that meld the card it must meld
// or complete an unfinished meld first, then new groups and runs of three cards or more, then
// lay-offs.
std::vector<Play> LegalPlays(const GameState& state, SideCode side, const Rules& rules);

// Whether, after taking the pile from `position` up, the side could meld the chosen card at
// once when the take obliges it to (a take of several cards, or MeldLastDiscard). Empty when the
// take may be made, else why not.
std::string TakeRefusal(const GameState& state, SideCode side, int position, const Rules& rules);

// The card of the hand the side may discard first in hand order, or 0.
CardCode FirstDiscardable(const GameState& state, SideCode side);

// The simplest legal action of a decision: the stock (the round's end when it is empty); in
// play, the first legal play, else the first card that may be discarded. Nothing when the turn
// is stuck (a card taken from the pile that can no longer be melded).
std::optional<Action> SimplestAction(
    const GameState& state, SideCode side, Decision decision, const Rules& rules);

} // namespace quorvane::sim
