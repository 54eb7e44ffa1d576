#include "opponent/Grandmaster.h"

#include "OpponentFixture.h"
#include "Simulation.h"
#include "opponent/Assistant.h"
#include "opponent/ComputerOpponent.h"

#include <algorithm>
#include <chrono>

namespace quorvane::test {
namespace {

// A whole deck on the table at the start of the opponent's turn: its hand and the pile as given,
// the user's hand and the stock from the cards left over, in the order the rotation gives them.
class GrandmasterTable : public OpponentTable {
protected:
    void Lay(const std::string& opp, const std::string& pile, int userCards, int rotation) {
        s = GameState {};
        s.Phase = TurnPhase::OpponentTurn;
        s.WhoseTurn = SideCode::Opponent;
        s.NoRound = false;
        Opp(opp);
        Pile(pile);
        std::vector<bool> used(MaxDeck + 1, false);
        for (CardCode c : s.OpponentHand.Cards())
            used[static_cast<std::size_t>(NumberOf(c))] = true;
        for (int p = 1; p <= s.DiscardCount; ++p)
            used[static_cast<std::size_t>(NumberOf(s.DiscardAt(p)))] = true;
        std::vector<CardCode> rest;
        for (int n = 1; n <= 52; ++n) {
            if (!used[static_cast<std::size_t>(n)])
                rest.push_back(CodeOf(n));
        }
        std::rotate(rest.begin(), rest.begin() + rotation, rest.end());
        s.PlayerHand.Clear();
        for (int i = 0; i < userCards; ++i)
            s.PlayerHand[++s.PlayerHand.SlotCount] = rest[static_cast<std::size_t>(i)];
        s.PlayerHand.RecountCards();
        s.DeckSize = 52;
        s.StockNext = 52 - static_cast<int>(rest.size()) + userCards + 1;
        for (std::size_t i = static_cast<std::size_t>(userCards); i < rest.size(); ++i)
            s.StockPile[static_cast<std::size_t>(s.StockNext) + i - userCards] = rest[i];
        s.TurnCount = 6;
        game.ctx.prefs.NoAnimation = true;
    }

    static std::vector<double> Means(const Decision& d) {
        std::vector<double> out;
        for (const CandidateScore& c : d.scores)
            out.push_back(c.mean);
        return out;
    }
};

constexpr const char* OwnHand = "5H 6H 7D 9C 9S KD 2S";
constexpr const char* ThePile = "3C 8H JD 4S";

// Two tables that differ only in the cards the opponent cannot see (which of them the user holds
// and the order of the stock) give the same scores and the same choice, for the take and for the
// discard after it.
TEST_F(GrandmasterTable, HiddenCardsNeverChangeAChoice) {
    std::vector<std::vector<double>> takes, discards;
    std::vector<int> chosen;
    for (int rotation : { 0, 11, 23 }) {
        Lay(OwnHand, ThePile, 7, rotation);
        game.ctx.search = { 0, 6, 3 };
        game.ctx.random = RandomSource { 77 };
        const Decision take = DecideTake(game.ctx);
        ASSERT_GE(take.scores.size(), 2u);
        EXPECT_EQ(take.playouts, 6 * static_cast<int>(take.scores.size()));
        takes.push_back(Means(take));
        chosen.push_back(take.chosen);
        const Decision discard = DecideDiscard(game.ctx, TakeChoice::TopCard);
        ASSERT_GE(discard.scores.size(), 3u);
        discards.push_back(Means(discard));
        chosen.push_back(discard.chosen);
    }
    EXPECT_EQ(takes[0], takes[1]);
    EXPECT_EQ(takes[0], takes[2]);
    EXPECT_EQ(discards[0], discards[1]);
    EXPECT_EQ(discards[0], discards[2]);
    EXPECT_EQ(chosen[0], chosen[2]);
    EXPECT_EQ(chosen[1], chosen[3]);
}

// The user's side at Grandmaster, played by the AutoPlayer: the same table with the hands
// exchanged, the user holding the cards and the opponent's hand and the stock varying. Neither the
// take through the user's actions nor the card the user's side then discards changes with them.
TEST_F(GrandmasterTable, TheUsersSideNeverSeesTheOpponentsHiddenCards) {
    std::vector<std::string> takes, discards;
    for (int rotation : { 0, 11, 23 }) {
        Lay(OwnHand, ThePile, 7, rotation);
        s.SwapHands();
        s.Phase = TurnPhase::TakeCard;
        s.WhoseTurn = SideCode::Player;
        game.ctx.search = { 0, 6, 3 };
        game.ctx.random = RandomSource { 77 };
        game.ctx.assistant.AutoPlayerSkill = static_cast<int>(SkillLevel::Grandmaster);
        game.ctx.autoPlay.AutoPlayerRunning = true;
        takes.push_back(std::to_string(static_cast<int>(UserSideTake(game.ctx))));
        const int pile = s.DiscardCount;
        AssistantStep(game.ctx);
        takes.back() += s.DiscardCount < pile ? " pile" : " stock";

        // Eight cards in hand after the take, the discard to choose.
        Lay("5H 6H 7D 9C 9S KD 2S 3C", "8H JD 4S", 7, rotation);
        s.SwapHands();
        s.Phase = TurnPhase::MeldOrDiscard;
        s.WhoseTurn = SideCode::Player;
        game.ctx.random = RandomSource { 78 };
        const int before = s.DiscardCount;
        AssistantStep(game.ctx);
        ASSERT_EQ(s.DiscardCount, before + 1);
        discards.push_back(Notation(s.DiscardAt(s.DiscardCount)));
    }
    EXPECT_EQ(takes[0], takes[1]);
    EXPECT_EQ(takes[0], takes[2]);
    EXPECT_EQ(discards[0], discards[1]);
    EXPECT_EQ(discards[0], discards[2]);
}

// A count of play-outs makes the decision the same whatever the number of threads.
TEST_F(GrandmasterTable, ACountOfPlayoutsGivesOneResultOnAnyThreads) {
    std::vector<std::vector<double>> means;
    for (int threads : { 1, 2, 5 }) {
        Lay(OwnHand, ThePile, 7, 4);
        game.ctx.search = { 0, 5, threads };
        game.ctx.random = RandomSource { 3 };
        const Decision d = DecideTake(game.ctx);
        EXPECT_EQ(d.threads, threads);
        means.push_back(Means(d));
    }
    EXPECT_EQ(means[0], means[1]);
    EXPECT_EQ(means[0], means[2]);
}

// The candidates: Master's own take, the stock and the top card; after the take Master's own
// discard first and every other card left in hand once, never the card just taken.
TEST_F(GrandmasterTable, CandidatesAreMastersPlaysAndThePlainAlternatives) {
    Lay(OwnHand, ThePile, 7, 0);
    game.ctx.search = { 0, 1, 1 };
    const Decision take = DecideTake(game.ctx);
    // Master draws from the stock here: the stock is not offered twice.
    ASSERT_EQ(take.scores.size(), 2u);
    EXPECT_EQ(take.scores[0].play.take, TakeChoice::AsMaster);
    EXPECT_EQ(take.scores[1].play.take, TakeChoice::TopCard);
    // With a meld in the pile late in the round Master takes it, and the stock is the
    // alternative.
    Lay("5H 6H 9C 9S KD 2S 3D", "3C 8H 7H 4S", 7, 0);
    s.TurnCount = 12;
    const Decision deep = DecideTake(game.ctx);
    ASSERT_EQ(deep.scores.size(), 3u);
    EXPECT_EQ(deep.scores[1].play.take, TakeChoice::Stock);
    EXPECT_EQ(deep.scores[2].play.take, TakeChoice::TopCard);

    Lay(OwnHand, ThePile, 7, 0);

    const Decision discard = DecideDiscard(game.ctx, TakeChoice::TopCard);
    ASSERT_FALSE(discard.scores.empty());
    EXPECT_EQ(discard.scores[0].play.discard, 0);
    std::vector<CardNumber> offered;
    for (std::size_t i = 1; i < discard.scores.size(); ++i) {
        const CardCode c = discard.scores[i].play.discard;
        EXPECT_FALSE(SameCard(c, Card("4S"))) << Notation(c);
        EXPECT_TRUE(s.OpponentHand.FindCard(c) != 0) << Notation(c);
        offered.push_back(NumberOf(c));
    }
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(std::adjacent_find(offered.begin(), offered.end()), offered.end());
    // Eight cards after the take less Master's own discard, the card taken and what it melds.
    EXPECT_GE(offered.size(), 4u);
}

// A decision keeps to its cap (10% over at most) when it thinks against the clock, and stops at
// once when the AutoPlayer is switched off.
TEST_F(GrandmasterTable, ADecisionKeepsToItsCapAndTheAutoPlayersStop) {
    for (int rotation : { 0, 9 }) {
        Lay(OwnHand, ThePile, 7, rotation);
        game.ctx.search = { 200, 0, 2 };
        const auto start = std::chrono::steady_clock::now();
        const Decision d = DecideTake(game.ctx);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start)
                            .count();
        EXPECT_LE(ms, 220);
        EXPECT_GT(d.playouts, 0);
    }

    Lay(OwnHand, ThePile, 7, 0);
    game.ctx.autoPlay.AutoPlayerRunning = true;
    game.ctx.autoPlay.StopRequested = true;
    game.ctx.search = { 0, 1000000, 2 };
    const Decision stopped = DecideTake(game.ctx);
    EXPECT_EQ(stopped.playouts, 0);
    EXPECT_EQ(stopped.chosen, 0);
}

// Whole games keep every rule of the game and end, Grandmaster on either side.
TEST(GrandmasterGames, WholeGamesKeepTheRules) {
    for (const auto& [user, opp] : { std::pair { SkillLevel::Master, SkillLevel::Grandmaster },
             std::pair { SkillLevel::Grandmaster, SkillLevel::Master } }) {
        sim::Options options;
        options.games = 2;
        options.seed = 21;
        options.userSkill = user;
        options.oppSkill = opp;
        options.playouts = 2;
        options.threads = 2;
        const sim::Summary s = sim::Play(options);
        EXPECT_EQ(s.games, 2);
        EXPECT_EQ(s.faultCount, 0) << (s.faults.empty() ? "" : s.faults.front());
    }
}

} // namespace
} // namespace quorvane::test
