// What the observer hears of a game: each play once, from the action that made it, and the
// game's start, deals, turns and round ends from the round flow; and the trace lines it writes.
#include "game/PlayTrace.h"
#include "game/RoundFlow.h"
#include "game/TurnActions.h"
#include "support/FakePorts.h"
#include "support/TableSetup.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace quorvane;
using namespace quorvane::test;

namespace {

std::string Side(SideCode side) {
    return side == SideCode::Player ? "user" : "opp";
}

// Each notice as a line of text, cards in players' notation.
class Recorder : public PlayObserver {
public:
    std::vector<std::string> events;

    void GameStarted(const GameStart& g) override {
        events.push_back(std::string("game") + (g.userSkill ? " autoplayer" : ""));
    }
    void Dealt(const DealtRound& d) override {
        events.push_back("deal " + std::to_string(d.round) + " " + Side(d.starter) + " "
            + std::to_string(d.user.size()) + "/" + std::to_string(d.opponent.size()));
    }
    void TurnStarted(SideCode side, int turn) override {
        events.push_back("turn " + Side(side) + " " + std::to_string(turn));
    }
    void TookStock(SideCode side, CardCode card) override {
        events.push_back("take_stock " + Side(side) + " " + Notation(card));
    }
    void TookDiscards(SideCode side, int position, const std::vector<CardCode>& cards) override {
        events.push_back("take_discards " + Side(side) + " @" + std::to_string(position) + " "
            + Notation(cards));
    }
    void Melded(SideCode side, int meld, bool isNew, const std::vector<CardCode>& cards, int points,
        const Meld&) override {
        events.push_back("meld " + Side(side) + " #" + std::to_string(meld)
            + (isNew ? " new " : " ") + Notation(cards) + " =" + std::to_string(points));
    }
    void Discarded(SideCode side, CardCode card) override {
        events.push_back("discard " + Side(side) + " " + Notation(card));
    }
    void Undone(SideCode side) override { events.push_back("undo " + Side(side)); }
    void RoundEnded(const RoundResult& r) override {
        events.push_back("round_end " + std::to_string(r.round) + " " + std::to_string(r.total.user)
            + "/" + std::to_string(r.total.opponent));
    }
    void GameEnded(const GameResult&) override { events.push_back("game_end"); }
};

bool Select(GameContext& ctx, const char* card) {
    return ToggleSelect(ctx, SlotOf(ctx.state.PlayerHand, card));
}

} // namespace

TEST(PlayReports, EveryPlayOfAHandPlayedRoundIsHeardOnceAndRefusalsNotAtAll) {
    TestGame game(7);
    GameContext& ctx = game.ctx;
    ctx.prefs.rules.Deal7Cards = true;
    GameState& s = game.state();
    Recorder heard;
    ctx.observer = &heard;

    AwaitOrStart(ctx);
    StartPressed(ctx);
    SetHand(s.PlayerHand, "5C 6C 7C 6D 9D 10D KH");
    SetHand(s.OpponentHand, "3D 4D 5D 8S 8H 2S AC");
    s.StockPile[16] = Card("QS");
    s.StockPile[17] = Card("JD");
    s.StockPile[18] = Card("2C");
    game.opponent.turns.push_back([](GameContext& c) {
        // The opponent's own plays are its engine's to report; here it only goes out.
        c.state.OpponentHand.Clear();
        c.state.Phase = TurnPhase::RoundOver;
    });

    ASSERT_TRUE(TakeStock(ctx));
    EXPECT_FALSE(TakeStock(ctx));
    for (const char* card : { "5C", "6C", "7C" })
        ASSERT_TRUE(Select(ctx, card));
    ASSERT_TRUE(MeldCards(ctx, MeldOnTable));
    ASSERT_TRUE(Select(ctx, "QS"));
    EXPECT_FALSE(MeldCards(ctx, 1));
    ASSERT_TRUE(Select(ctx, "QS"));
    EXPECT_FALSE(Discard(ctx, 0));
    ASSERT_TRUE(Discard(ctx, SlotOf(s.PlayerHand, "KH")));

    EXPECT_EQ(heard.events,
        (std::vector<std::string> { "game", "deal 1 user 7/7", "turn user 1", "take_stock user QS",
            "meld user #1 new 5C 6C 7C =18", "discard user KH", "turn opp 2", "round_end 1 -17/0",
            "deal 2 opp 7/7", "turn opp 1", "turn user 2" }));
}

TEST(PlayReports, PileTakesLayOffsAndTakeBacksOfTheUserReachTheObserver) {
    TestGame game;
    GameContext& ctx = game.ctx;
    Recorder heard;
    ctx.observer = &heard;
    UserTurn(ctx, TurnPhase::TakeCard, "5C 6C 9D KD", "8D 2S", "3H 8C 9S 2S");
    AddMeld(game.state(), "7C 8C 9C");
    GameState& s = game.state();

    ASSERT_TRUE(PickUpDiscards(ctx, 2));
    EXPECT_FALSE(Discard(ctx, SlotOf(s.PlayerHand, "8C"))); // it must be melded
    ASSERT_TRUE(Undo(ctx));
    ASSERT_TRUE(StockToMeld(ctx, 1)); // the 8D does not fit: it is drawn
    ASSERT_TRUE(Select(ctx, "6C"));
    ASSERT_TRUE(MeldCards(ctx, 1));
    ASSERT_TRUE(Select(ctx, "5C"));
    ASSERT_TRUE(MeldCards(ctx, 1));

    EXPECT_EQ(heard.events,
        (std::vector<std::string> { "take_discards user @2 8C 9S 2S", "undo user",
            "take_stock user 8D", "meld user #1 6C =6", "meld user #1 5C =5" }));
}

TEST(PlayTrace, WritesOneJsonLinePerEventWithTheSeedOnlyForTheFirstGame) {
    std::ostringstream out;
    PlayTrace trace(out, 42);
    GameStart start;
    start.rules.GoingOut = true;
    start.rules.RestrictMelds = MeldRestriction::SameRankOnly;
    start.opponentSkill = 3;
    trace.GameStarted(start);
    trace.TookDiscards(SideCode::Player, 2, { Card("8C", ByPlayer), Card("9S", ByPlayer) });
    trace.Undone(SideCode::Player);
    start.userSkill = 4;
    trace.GameStarted(start);
    trace.GameEnded({ SideCode::Opponent, { 480, 510 }, { 2, 3 } });

    std::istringstream lines(out.str());
    std::vector<std::string> written;
    for (std::string line; std::getline(lines, line);)
        written.push_back(line);
    const std::string rules = "\"rules\":{\"AceMustBeLow\":false,\"BestOf7Rounds\":false,"
                              "\"Deal7Cards\":false,\"Persian\":false,\"GoingOut\":true,"
                              "\"FourOfAKind\":false,\"QueenSpades\":false,\"TwoClubs\":false,"
                              "\"MeldLastDiscard\":false,\"BornToMeld\":false,"
                              "\"DiscardToGoOut\":false,\"ScoreBase5\":false,\"RestrictMelds\":"
        + std::to_string(static_cast<int>(MeldRestriction::SameRankOnly)) + "}";
    const std::string prefs = "\"prefs\":{\"NoAnimation\":false,\"QuickDeal\":false}";
    const std::string taken = "[" + std::to_string(Card("8C", ByPlayer)) + ","
        + std::to_string(Card("9S", ByPlayer)) + "]";
    EXPECT_EQ(written,
        (std::vector<std::string> {
            "{\"e\":\"game\",\"game\":1,\"seed\":42," + rules + "," + prefs + ",\"opp_skill\":3}",
            "{\"e\":\"take_discards\",\"side\":10,\"pos\":2,\"cards\":" + taken + "}",
            "{\"e\":\"undo\",\"side\":10}",
            "{\"e\":\"game\",\"game\":2," + rules + "," + prefs
                + ",\"user_skill\":4,\"opp_skill\":3}",
            "{\"e\":\"game_end\",\"game\":2,\"winner\":5,\"total\":{\"10\":480,\"5\":510},"
            "\"rounds_won\":{\"10\":2,\"5\":3}}" }));
}
