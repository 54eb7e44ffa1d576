// How long the opponent takes to decide: a Master turn against a long discard pile, a Master
// turn on a typical table in mid-round, and a whole Master-against-Master game.
#include "BenchGame.h"
#include "Simulation.h"
#include "game/GameContext.h"
#include "game/MeldRules.h"
#include "opponent/ComputerOpponent.h"
#include "opponent/Engine.h"
#include "ports/GameRecords.h"
#include "ports/NullPorts.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

using namespace quorvane;

namespace {

// One fixed position that can be played again and again: the constructor builds it and keeps a
// copy in start, and Turn goes back to that copy. The caller must ask for no more cards than the
// melds leave in the deck, as the dealing does not check it.
struct Table : BenchGame {

    // melds: the cards laid on the table first; then the rest of the deck is shuffled and dealt
    // into the hands, the pile and the stock.
    Table(const std::vector<std::vector<CardNumber>>& melds, int oppCards, int userCards,
        int pileCards, int turn) {
        GameState& s = ctx.state;
        std::vector<bool> used(53, false);
        for (const auto& meld : melds) {
            std::vector<CardCode> cards;
            for (CardNumber n : meld) {
                cards.push_back(CodeOf(n));
                used[static_cast<std::size_t>(n)] = true;
            }
            // The melds are laid one after another, so TestMeld judges each against those already
            // on the table.
            ApplyMeld(cards, NewMeld, TestMeld(cards, NewMeld, s.Melds, ctx.prefs.rules), s.Melds,
                SideCode::Player);
        }
        std::vector<CardNumber> rest;
        for (int n = 1; n <= 52; ++n) {
            if (!used[static_cast<std::size_t>(n)])
                rest.push_back(n);
        }
        // The fixed seed gives the same table in every run, so timings can be compared.
        std::mt19937 gen(12345);
        std::shuffle(rest.begin(), rest.end(), gen);
        std::size_t next = 0;
        // All the dealing advances the same next, so no card is handed out twice. Slots count from
        // 1, hence the increment before the write.
        auto deal = [&](Hand& hand, int n) {
            for (int i = 0; i < n; ++i)
                hand[++hand.SlotCount] = CodeOf(rest[next++]);
            hand.RecountCards();
        };
        deal(s.OpponentHand, oppCards);
        deal(s.PlayerHand, userCards);
        for (int i = 0; i < pileCards; ++i)
            s.DiscardPile[static_cast<std::size_t>(++s.DiscardCount)]
                = CodeOf(rest[next++], i % 2 ? ByPlayer : ByOpponent);
        s.DeckSize = 52;
        // The stock fills the end of the pile up to place 52. In the long-pile table 49 cards are
        // left after the melds and 47 are dealt, so two remain and the stock starts at 51.
        s.StockNext = 53 - static_cast<int>(rest.size() - next);
        for (int p = s.StockNext; p <= 52; ++p)
            s.StockPile[static_cast<std::size_t>(p)] = CodeOf(rest[next++]);
        s.SortOpponentHand(false);
        s.Phase = TurnPhase::OpponentTurn;
        s.WhoseTurn = SideCode::Opponent;
        s.TurnCount = turn;
        s.NoRound = false;
        start = s;
    }

    void Turn() {
        // A turn changes the state, so without this copy the next pass would time another
        // position. The copy and the building of the engine are part of the measured time.
        ctx.state = start;
        Engine engine(ctx, SkillLevel::Master);
        engine.PlayTurn();
        benchmark::DoNotOptimize(ctx.state.DiscardCount);
    }
};

void MasterTurnLongPile(benchmark::State& state) {
    Table table({ { 4, 5, 6 } }, 12, 5, 30, 20);
    for (auto _ : state)
        table.Turn();
}
BENCHMARK(MasterTurnLongPile)->Unit(benchmark::kMicrosecond);

void MasterTurnMidRound(benchmark::State& state) {
    Table table({ { 44, 45, 46 }, { 13, 26, 39 } }, 10, 9, 8, 12);
    for (auto _ : state)
        table.Turn();
}
BENCHMARK(MasterTurnMidRound)->Unit(benchmark::kMicrosecond);

void MasterGame(benchmark::State& state) {
    std::uint64_t seed = 1;
    // Each pass plays another seed, so the result is an average over different games.
    for (auto _ : state) {
        sim::Options options;
        options.seed = seed++;
        options.userSkill = SkillLevel::Master;
        options.oppSkill = SkillLevel::Master;
        benchmark::DoNotOptimize(sim::Play(options).rounds);
    }
}
BENCHMARK(MasterGame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
