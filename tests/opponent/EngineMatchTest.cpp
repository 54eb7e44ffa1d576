// Whole matches against outside engines over the protocol: the reference engine against every
// level on either side, our own level served through the protocol, engines that fail in each
// way the protocol names, and what an engine is shown against what its side has seen.
#include "EngineProtocol.h"
#include "Simulation.h"
#include "opponent/CardKnowledge.h"
#include "opponent/Seat.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace quorvane::test {
namespace {

const std::string Source = QUORVANE_SOURCE_DIR;
const std::vector<std::string> Reference { "python3", Source + "/tools/engines/simple.py" };

std::vector<std::string> Faulty(const std::string& mode, int at = 5) {
    return { "python3", Source + "/tests/opponent/engines/faulty.py", mode, std::to_string(at) };
}

sim::Options Match(int games, std::uint64_t seed) {
    sim::Options o;
    o.games = games;
    o.seed = seed;
    o.playouts = 1; // Grandmaster, when it plays, at one deal per candidate
    o.threads = 1;
    return o;
}

void ExpectCleanMatch(const sim::Summary& s, const sim::EngineTally& e, int games) {
    EXPECT_EQ(s.faultCount, 0) << (s.faults.empty() ? "" : s.faults.front());
    EXPECT_EQ(s.games + s.unfinished, games);
    EXPECT_EQ(e.Faults(), 0) << (e.notes.empty() ? "" : e.notes.front());
    EXPECT_EQ(e.refusals, 0);
    EXPECT_EQ(e.playedForIt, 0);
    EXPECT_EQ(e.forfeits, 0);
    EXPECT_GT(e.decisions, 20 * games);
}

class ReferenceAgainstLevel : public ::testing::TestWithParam<int> { };

TEST_P(ReferenceAgainstLevel, EitherSideCompletesWithoutAFault) {
    const auto level = static_cast<SkillLevel>(GetParam());
    sim::Options asUser = Match(2, 40 + static_cast<std::uint64_t>(GetParam()));
    asUser.userEngine = Reference;
    asUser.oppSkill = level;
    const sim::Summary u = sim::Play(asUser);
    ASSERT_TRUE(u.userEngine);
    ExpectCleanMatch(u, *u.userEngine, 2);
    EXPECT_EQ(u.userEngine->name, "simple");

    sim::Options asOpponent = Match(2, 50 + static_cast<std::uint64_t>(GetParam()));
    asOpponent.oppEngine = Reference;
    asOpponent.userSkill = level;
    asOpponent.rules.DiscardToGoOut = true;
    asOpponent.rules.MeldLastDiscard = true;
    const sim::Summary o = sim::Play(asOpponent);
    ASSERT_TRUE(o.oppEngine);
    ExpectCleanMatch(o, *o.oppEngine, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ReferenceAgainstLevel, ::testing::Range(0, kSkillLevelCount),
    [](const auto& info) { return SkillName(info.param); });

// Two builds matched: one side our Master through the protocol, the other our Master itself.
// Its play through the protocol is as strong as the level's own, and every answer is taken.
TEST(ServedLevel, PlaysItsLevelThroughTheProtocolOnEitherSide) {
    sim::Options o = Match(30, 7);
    o.userEngine = { QUORVANE_SIM, "--serve", "Master" };
    o.oppEngine = { QUORVANE_SIM, "--serve", "Expert" };
    o.rules.Persian = true;
    std::ostringstream trace;
    const sim::Summary s = sim::Play(o, &trace);
    ASSERT_TRUE(s.userEngine && s.oppEngine);
    // The trace is the usual one: one line per event checked, of the usual events.
    std::istringstream lines(trace.str());
    std::string line;
    int events = 0;
    const std::set<std::string> kinds { "game", "deal", "turn", "take_stock", "take_discards",
        "meld", "discard", "round_end", "game_end" };
    while (std::getline(lines, line)) {
        const auto parsed = sim::ParseJson(line);
        ASSERT_TRUE(parsed.value) << line;
        EXPECT_TRUE(kinds.count(*parsed.value->Find("e")->AsString())) << line;
        ++events;
    }
    EXPECT_EQ(events, s.events);
    ExpectCleanMatch(s, *s.userEngine, 30);
    ExpectCleanMatch(s, *s.oppEngine, 30);
    EXPECT_EQ(s.userEngine->name, "Quorvane Master");
    // Master beats Expert about two games in three; by chance alone it would win half.
    EXPECT_GE(s.userWins, 16);
}

struct FailureCase {
    const char* mode;
    int sim::EngineTally::*counter;
    bool forfeits; // the engine is killed and the game is its loss
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.mode;
}

class FailingEngine : public ::testing::TestWithParam<FailureCase> { };

// Whichever way the engine fails, the games end, their checks hold, the game plays for it, and
// only a killed engine loses its game; it is started again for the next one.
TEST_P(FailingEngine, EndsAsTheProtocolSays) {
    const FailureCase c = GetParam();
    for (const bool userSide : { true, false }) {
        SCOPED_TRACE(userSide ? "user side" : "opponent side");
        sim::Options o = Match(2, 3);
        o.engineMs = 300;
        (userSide ? o.userEngine : o.oppEngine) = Faulty(c.mode);
        (userSide ? o.oppSkill : o.userSkill) = SkillLevel::Carefree;
        const sim::Summary s = sim::Play(o);
        const sim::EngineTally& e = userSide ? *s.userEngine : *s.oppEngine;
        EXPECT_EQ(s.faultCount, 0) << (s.faults.empty() ? "" : s.faults.front());
        EXPECT_EQ(s.games, 2);
        EXPECT_EQ(e.*c.counter, c.forfeits ? 2 : 1) << (e.notes.empty() ? "" : e.notes.front());
        EXPECT_EQ(e.Faults(), e.*c.counter);
        EXPECT_EQ(e.forfeits, c.forfeits ? 2 : 0);
        // Forfeited games are lost even against a level that never melds.
        EXPECT_EQ(userSide ? s.oppWins : s.userWins, c.forfeits ? 2 : 0);
        EXPECT_GE(e.playedForIt, 1);
        EXPECT_EQ(e.refusals, c.counter == &sim::EngineTally::refused ? 3 : 0);
        // Every engine started was reaped: no child is left, running or a zombie.
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
}

INSTANTIATE_TEST_SUITE_P(EachWay, FailingEngine,
    ::testing::Values(FailureCase { "refuse", &sim::EngineTally::refused, false },
        FailureCase { "malformed", &sim::EngineTally::malformed, false },
        FailureCase { "late", &sim::EngineTally::late, true },
        FailureCase { "crash", &sim::EngineTally::crashed, true },
        FailureCase { "flood", &sim::EngineTally::malformed, true },
        FailureCase { "greeting", &sim::EngineTally::malformed, true },
        FailureCase { "chatty", &sim::EngineTally::malformed, true },
        FailureCase { "deaf", &sim::EngineTally::crashed, true }),
    [](const auto& info) { return std::string(info.param.mode); });

// An engine that leaves the user's side with a meld it cannot finish, and then fails: the game
// takes the turn back for it (an undo, as the user may) and draws instead, and the round's
// scores still come out as what was melded, less what was held.
TEST(FailingEngine, AStrandedTurnIsTakenBackForIt) {
    sim::Options o = Match(2, 4);
    o.userEngine = Faulty("strand", 1);
    std::ostringstream trace;
    const sim::Summary s = sim::Play(o, &trace);
    EXPECT_EQ(s.faultCount, 0) << (s.faults.empty() ? "" : s.faults.front());
    EXPECT_EQ(s.games, 2);
    EXPECT_GT(s.userEngine->refused, 0);
    EXPECT_NE(trace.str().find(R"("e":"undo")"), std::string::npos);
}

// Engines that answer anything well-formed, on both sides: the rules refuse what they must, the
// game plays for them where they give up, every check holds and every game ends.
TEST(WildEngines, AreRefereedToTheEndOfEveryGame) {
    sim::Options o = Match(6, 12);
    o.userEngine = { "python3", Source + "/tests/opponent/engines/wild.py", "1" };
    o.oppEngine = { "python3", Source + "/tests/opponent/engines/wild.py", "2" };
    o.rules.DiscardToGoOut = true;
    o.rules.MeldLastDiscard = true;
    o.rules.BornToMeld = true;
    std::ostringstream trace;
    const sim::Summary s = sim::Play(o, &trace);
    EXPECT_EQ(s.faultCount, 0) << (s.faults.empty() ? "" : s.faults.front());
    EXPECT_EQ(s.games, 6);
    for (const auto* e : { &*s.userEngine, &*s.oppEngine }) {
        EXPECT_GT(e->refusals, 100);
        EXPECT_GT(e->refused, 10);
        EXPECT_EQ(e->forfeits, 0);
        EXPECT_EQ(e->late + e->crashed + e->malformed, 0);
    }
}

// A program that cannot be run at all is tried for three games, then no more; every game is
// its loss and the run ends at once.
TEST(FailingEngine, OneThatCannotStartLosesEveryGame) {
    sim::Options o = Match(5, 2);
    o.oppEngine = { "/nonexistent/quorvane-engine" };
    const sim::Summary s = sim::Play(o);
    EXPECT_EQ(s.faultCount, 0);
    EXPECT_EQ(s.userWins, 5);
    EXPECT_EQ(s.oppEngine->crashed, 3);
    EXPECT_EQ(s.oppEngine->forfeits, 5);
    EXPECT_EQ(s.oppEngine->decisions, 0);
}

// Every card named anywhere in a message to an engine, from its text.
void CardsNamed(const sim::Json& j, std::vector<CardCode>& out) {
    if (const std::string* t = j.AsString()) {
        if (const auto c = sim::ParseCardText(*t))
            out.push_back(*c);
    } else if (const auto* a = j.AsArray()) {
        for (const auto& e : *a)
            CardsNamed(e, out);
    } else if (const auto* o = j.AsObject()) {
        for (const auto& [key, value] : *o)
            CardsNamed(value, out);
    }
}

// Every card the side knows at its seat, the game's own account of what a side may know: its
// hand, the other side's cards it saw taken from the pile, the pile and the melds.
std::vector<bool> KnownAtSeat(const Seat& seat, int& otherSeen) {
    std::vector<bool> known(MaxDeck + 1);
    auto mark = [&known](CardCode c) {
        if (c != 0 && c != EmptySlot)
            known[static_cast<std::size_t>(NumberOf(c))] = true;
    };
    for (int slot = 1; slot <= seat.Own.SlotCount; ++slot)
        mark(seat.Own[slot]);
    otherSeen = 0;
    for (int slot = 1; slot <= seat.Other.SlotCount; ++slot) {
        otherSeen += seat.Other[slot] != 0 && seat.Other[slot] != EmptySlot;
        mark(seat.Other[slot]);
    }
    for (int p = 1; p <= seat.DiscardCount; ++p)
        mark(seat.DiscardAt(p));
    for (int m = 1; m <= seat.Melds.MeldCount; ++m) {
        for (int i = 1; i <= seat.Melds[m].Count; ++i)
            mark(seat.Melds[m][i]);
    }
    return known;
}

// What is sent to an engine is exactly what its side has seen, as the game's card knowledge
// tells it: the side's seat, and for the user's side also the Distribution grid: every card
// named anywhere in a message is known to the side, and every card the side knows is there.
TEST(EngineMessages, HoldExactlyWhatTheSideHasSeen) {
    for (const bool userSide : { true, false }) {
        SCOPED_TRACE(userSide ? "user side" : "opponent side");
        sim::Options o = Match(2, 9);
        (userSide ? o.userEngine : o.oppEngine) = Reference;
        int checked = 0;
        int seenTaken = 0;
        o.engineListener = [&](const GameContext& live, SideCode side, const sim::Json& message) {
            const sim::Json* type = message.Find("type");
            if (!type || *type->AsString() != "decide")
                return;
            const Seat seat = SeatOf(live.state, side);
            int otherSeen = 0;
            const std::vector<bool> known = KnownAtSeat(seat, otherSeen);
            seenTaken += otherSeen;
            std::vector<CardCode> named;
            CardsNamed(message, named);
            std::vector<bool> sent(MaxDeck + 1);
            for (CardCode c : named) {
                ASSERT_TRUE(known[static_cast<std::size_t>(NumberOf(c))])
                    << sim::CardText(c) << " sent but not seen";
                sent[static_cast<std::size_t>(NumberOf(c))] = true;
            }
            EXPECT_EQ(sent, known) << "a card seen but not sent";
            if (side == SideCode::Player) {
                GameContext ctx = live;
                const CardGrid grid = DistributionGrid(ctx, SkillLevel::Master);
                for (int n = 1; n <= ctx.state.DeckSize; ++n) {
                    const auto c = CodeOf(n);
                    EXPECT_EQ(grid.At(CardRank(c), CardSuit(c)) != Unknown,
                        known[static_cast<std::size_t>(n)])
                        << sim::CardText(c);
                }
            }
            const sim::Json& state = *message.Find("state");
            EXPECT_EQ(*state.Find("other")->Find("cards")->AsInt(), seat.Other.CardCount);
            EXPECT_EQ(*state.Find("stock")->AsInt(), seat.StockLeft());
            ++checked;
        };
        const sim::Summary s = sim::Play(o);
        EXPECT_EQ(s.faultCount, 0);
        EXPECT_GT(checked, 100);
        // The other side's cards taken from the pile were among what was shown.
        EXPECT_GT(seenTaken, 0);
    }
}

} // namespace
} // namespace quorvane::test
