// How fast the strongest level thinks: decisions per second and play-outs per second for a fixed
// count of play-outs per candidate, on one thread and spread over several.
#include "BenchGame.h"
#include "game/GameContext.h"
#include "opponent/ComputerOpponent.h"
#include "opponent/Grandmaster.h"
#include "ports/GameRecords.h"
#include "ports/NullPorts.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

using namespace quorvane;

namespace {

// A table in mid-round, dealt at random from a fixed seed: ten cards in each hand, six in the
// pile, the rest in the stock, at the start of the opponent's turn.
struct MidRound : BenchGame {

    explicit MidRound(unsigned seed) {
        GameState& s = ctx.state;
        std::vector<CardNumber> deck;
        for (int n = 1; n <= 52; ++n)
            deck.push_back(n);
        std::mt19937 gen(seed);
        std::shuffle(deck.begin(), deck.end(), gen);
        std::size_t next = 0;
        for (Hand* hand : { &s.OpponentHand, &s.PlayerHand }) {
            for (int i = 0; i < 10; ++i)
                (*hand)[++hand->SlotCount] = CodeOf(deck[next++]);
            hand->RecountCards();
        }
        for (int i = 0; i < 6; ++i)
            s.DiscardPile[static_cast<std::size_t>(++s.DiscardCount)]
                = CodeOf(deck[next++], i % 2 ? ByPlayer : ByOpponent);
        s.DeckSize = 52;
        s.StockNext = static_cast<int>(next) + 1;
        for (int p = s.StockNext; p <= 52; ++p)
            s.StockPile[static_cast<std::size_t>(p)] = CodeOf(deck[next++]);
        s.SortOpponentHand(false);
        s.Phase = TurnPhase::OpponentTurn;
        s.WhoseTurn = SideCode::Opponent;
        s.TurnCount = 12;
        s.NoRound = false;
        start = s;
    }
};

// One take decision after another, each with eight deals per candidate; the argument is the
// number of threads.
void GrandmasterTakeDecision(benchmark::State& state) {
    MidRound table(12345);
    table.ctx.search = { 0, 8, static_cast<int>(state.range(0)) };
    const std::uint64_t before = PlayoutsRun();
    for (auto _ : state) {
        table.ctx.state = table.start;
        benchmark::DoNotOptimize(DecideTake(table.ctx).chosen);
    }
    state.counters["decisions/s"]
        = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["playouts/s"] = benchmark::Counter(
        static_cast<double>(PlayoutsRun() - before), benchmark::Counter::kIsRate);
}
BENCHMARK(GrandmasterTakeDecision)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The discard decision after a draw from the stock, the widest of the two.
void GrandmasterDiscardDecision(benchmark::State& state) {
    MidRound table(777);
    table.ctx.search = { 0, 8, static_cast<int>(state.range(0)) };
    const std::uint64_t before = PlayoutsRun();
    for (auto _ : state) {
        table.ctx.state = table.start;
        benchmark::DoNotOptimize(DecideDiscard(table.ctx, TakeChoice::Stock).chosen);
    }
    state.counters["decisions/s"]
        = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["playouts/s"] = benchmark::Counter(
        static_cast<double>(PlayoutsRun() - before), benchmark::Counter::kIsRate);
}
BENCHMARK(GrandmasterDiscardDecision)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
