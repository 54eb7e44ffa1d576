// The strongest level: at each decision of its turn (whether to take from the pile, which card to
// discard) it weighs the plays Master would make against the plain alternatives by dealing the
// cards it cannot see at random many times: on each deal the turn is played as the candidate
// says on a private game, Master's planning doing the rest of the turn, and the round is then
// played out to its end quickly and greedily on a compact copy of the table (opponent/Playout).
// It reads only what it has seen: the other side's hidden cards and the stock are one pool to it.
#pragma once

#include "core/Cards.h"
#include "opponent/TurnPlan.h"

#include <cstdint>
#include <vector>

namespace quorvane {

struct GameContext;

// How the turn's card is taken: as Master would, from the stock, or the top of the pile alone.
enum class TakeChoice : int { AsMaster = 0, Stock = 1, TopCard = 2 };

struct CandidatePlay {
    TakeChoice take = TakeChoice::AsMaster;
    CardCode discard = 0; // 0: the card Master's plan discards
};

struct CandidateScore {
    CandidatePlay play;
    int playouts = 0;
    double mean = 0.0; // round score of the decider less the other side's, at the round's end
    double variance = 0.0;
};

struct Decision {
    std::vector<CandidateScore> scores;
    int chosen = 0; // index into scores
    int playouts = 0; // play-outs finished
    int threads = 0;
};

// The opponent's whole turn at this level (ComputerOpponent plays it for SkillLevel 6).
void GrandmasterTurn(GameContext& ctx);

// The two decisions on their own, for the tests and the benchmark: the take, at the start of the
// opponent's turn, and the discard, with the plan Master would carry out after taking as chosen.
// Each draws its seed from the game's random source and keeps to ctx.search.
Decision DecideTake(GameContext& ctx);
Decision DecideDiscard(GameContext& ctx, TakeChoice take);

// The same two decisions for the user's side, played by the AutoPlayer: its worlds seat the user
// in the opponent's place and see what the user's side can see and nothing else. The take as
// the search chose it, and the card to discard after the user's plan (0: the plan's own discard).
TakeChoice UserSideTake(GameContext& ctx);
CardCode UserSideDiscard(GameContext& ctx, const TurnPlan& plan, int takePosition);

// The number of play-outs run in this process so far (the benchmark's count).
std::uint64_t PlayoutsRun();

} // namespace quorvane
