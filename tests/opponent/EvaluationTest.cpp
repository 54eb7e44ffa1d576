#include "OpponentFixture.h"

namespace quorvane::test {
namespace {

using Strings = std::vector<std::string>;

class Evaluation : public OpponentTable { };

struct ConnectionCase {
    const char* grid;
    const char* card;
    int mode;
    int expected;
    bool aceMustBeLow = false;
    bool persian = false;
};

TEST_F(Evaluation, ConnectionValueInEveryMode) {
    const ConnectionCase cases[] = {
        { "6H 8H 7C 7D 7S", "7H", 4, 147 },
        { "6H 8H 7C 7D 7S", "7H", 40, 600 }, // the same rank does not count against runs
        { "7C 7D 7S", "7H", 40, 0 },
        { "7C 7D 7S", "7H", 1, 600 },
        { "6H 7H", "5H", 4, 60 },
        { "7H", "5H", 4, 14 },
        { "7H", "5H", 1, 100 },
        { "7C", "7H", 1, 300 },
        { "7C 5H", "7H", 1, 400 }, // 29 + 14
        { "8H 5H", "7H", 1, 200 }, // 30 + 14
        { "7C 7D", "7H", 1, 500 }, // 58
        { "7C 8H 6H", "7H", 999, 0 }, // 89
        { "7C 7D 8H 5H", "7H", 999, 2 }, // 58 + 30 + 14 = 102
        { "8H 5H", "7H", 999, 1 }, // 44
        { "2H KH", "AH", 4, 60 },
        { "2H KH", "AH", 4, 30, true }, // no ace above a King
        { "2H KH", "AH", 4, 30, false, true }, // no ace below a Two in the Persian deck
        { "3H", "AH", 4, 14 },
        { "3H 2H", "AH", 4, 60 },
        { "QH", "AH", 4, 14 },
        { "AH", "2H", 4, 30 },
        { "JH", "KH", 4, 14 },
        { "AH KH", "QH", 4, 60 },
        { "JK2 JK3", "JK1", 4, 58 },
        { "JK2 JK3", "JK1", 999, 0 },
        { "", "9S", 1, 0 },
    };
    for (const auto& c : cases) {
        rules().AceMustBeLow = c.aceMustBeLow;
        rules().Persian = c.persian;
        Engine e = MakeEngine(SkillLevel::Expert);
        Opp(c.grid);
        e.FillCardGrid(OpponentCards, true);
        EXPECT_EQ(e.ConnectionValue(Card(c.card), c.mode), c.expected)
            << c.card << " against " << c.grid << " mode " << c.mode;
    }
}

TEST_F(Evaluation, LowerLevelsForgetTheBottomOfALongPile) {
    Pile("2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"); // 12 cards
    struct {
        SkillLevel skill;
        int recorded;
        const char* firstRemembered;
    } cases[] = {
        { SkillLevel::Novice, 5, "9C" }, // from CInt(8)
        { SkillLevel::Standard, 9, "5C" }, // from CInt(4)
        { SkillLevel::Expert, 9, "5C" },
        { SkillLevel::Champion, 12, "2C" },
    };
    for (const auto& c : cases) {
        Engine e = MakeEngine(c.skill);
        EXPECT_EQ(e.FillCardGrid(RememberedPile, true), c.recorded);
        const CardCode first = Card(c.firstRemembered);
        EXPECT_TRUE(e.Grid.Has(CardRank(first), Clubs));
        EXPECT_FALSE(e.Grid.Has(CardRank(first) - 1, Clubs)) << static_cast<int>(c.skill);
    }
    // A chosen take position hides itself and what lies above it; a short pile is remembered whole.
    Engine e = MakeEngine(SkillLevel::Novice);
    e.TakePosition = 6;
    EXPECT_EQ(e.FillCardGrid(RememberedPile, true), 5);
    EXPECT_EQ(e.Grid.At(2, Clubs), 1);
}

TEST_F(Evaluation, GridSourcesFollowWhatEachSideHasSeen) {
    Hand("5C 6D", s.OpponentHand);
    s.OpponentHand[3] = Card("7S", ByPlayer);
    s.OpponentHand.SlotCount = 3;
    s.OpponentHand.RecountCards();
    s.PlayerHand.Clear();
    s.PlayerHand[1] = Card("9H", ByPlayer);
    s.PlayerHand[2] = Card("2D");
    s.PlayerHand.SlotCount = 2;
    s.PlayerHand.RecountCards();
    TableMeld("4H 5H 6H");
    TableMeld("8C 8D 8S");
    Stock("AC AD AS AH");
    ++s.StockNext; // the Ace of Clubs is drawn
    Engine e = MakeEngine(SkillLevel::Master);
    EXPECT_EQ(e.FillCardGrid(OpponentCards, true), 3);
    EXPECT_EQ(e.Grid.At(6, Diamonds), 2);
    EXPECT_EQ(e.FillCardGrid(OpponentSeen, true), 1);
    EXPECT_EQ(e.FillCardGrid(OpponentUnseen, true), 2);
    EXPECT_EQ(e.FillCardGrid(PlayerSeen, true), 1);
    EXPECT_TRUE(e.Grid.Has(9, Hearts));
    EXPECT_EQ(e.FillCardGrid(PlayerUnseen, true), 1);
    EXPECT_EQ(e.FillCardGrid(TableMelds, true), 6);
    EXPECT_EQ(e.Grid.At(8, Clubs), 203); // meld 2, position 3 (groups in suit order, highest first)
    EXPECT_EQ(e.FillCardGrid(TableRuns, true), 3);
    EXPECT_EQ(e.FillCardGrid(StockCards, true), 3);
    EXPECT_FALSE(e.Grid.Has(1, Clubs));
    EXPECT_EQ(e.Grid.At(1, Diamonds), 5001); // stock position 50 of 52, the first card counted
    // The stock down to its last card, then none.
    s.StockNext = 52;
    EXPECT_EQ(e.FillCardGrid(StockCards, true), 1);
    EXPECT_EQ(e.Grid.At(1, Hearts), 5201);
    s.StockNext = 53;
    EXPECT_EQ(e.FillCardGrid(StockCards, true), 0);
}

TEST_F(Evaluation, HandPenaltyUsesTheScoringValues) {
    Engine e = MakeEngine(SkillLevel::Standard);
    Opp("AS 2C 9D QS KH JK1");
    EXPECT_EQ(e.HandPenalty(), 15 + 2 + 9 + 10 + 10 + 20);
    rules().TwoClubs = true;
    rules().QueenSpades = true;
    rules().ScoreBase5 = true;
    EXPECT_EQ(e.HandPenalty(), 15 + 50 + 5 + 50 + 10 + 20);
}

TEST_F(Evaluation, LowAceWantedEarlyOnlyBelowStandardOrForTheTwoOfClubs) {
    EXPECT_TRUE(MakeEngine(SkillLevel::Novice).LowAceWanted(Hearts));
    EXPECT_FALSE(MakeEngine(SkillLevel::Standard).LowAceWanted(Hearts));
    EXPECT_FALSE(MakeEngine(SkillLevel::Standard).LowAceWanted(Clubs));
    rules().TwoClubs = true;
    EXPECT_TRUE(MakeEngine(SkillLevel::Master).LowAceWanted(Clubs));
    EXPECT_FALSE(MakeEngine(SkillLevel::Master).LowAceWanted(Spades));
    s.TurnCount = 20;
    EXPECT_TRUE(MakeEngine(SkillLevel::Master).LowAceWanted(Spades));
    s.TurnCount = 1;
    Hand("2C 3C 4C 5C 6C", s.PlayerHand);
    EXPECT_TRUE(MakeEngine(SkillLevel::Master).LowAceWanted(Spades));
}

struct SearchCase {
    const char* name;
    const char* hand;
    SkillLevel skill;
    bool setsFirst;
    Strings plan;
    Strings left;
    Rules rules {};
};

Rules With(void (*set)(Rules&)) {
    Rules r;
    set(r);
    return r;
}

TEST_F(Evaluation, MeldSearchesOnSmallHands) {
    const SearchCase cases[] = {
        { "a Seven inside a run is kept back from four of a kind", "7C 7D 7S 7H 6H 8H 2D",
            SkillLevel::Expert, true, { "3:7C 7D 7S=21", "5:6H 7H 8H=21" }, { "2D" } },
        { "runs first", "7C 7D 7S 7H 6H 8H 2D", SkillLevel::Expert, false,
            { "5:6H 7H 8H=21", "3:7C 7D 7S=21" }, { "2D" } },
        { "four of a kind doubled", "7C 7D 7S 7H 2D", SkillLevel::Expert, true,
            { "3:7C 7D 7S 7H=56" }, { "2D" }, With([](Rules& r) { r.FourOfAKind = true; }) },
        { "four of a kind without the option", "7C 7D 7S 7H 2D", SkillLevel::Expert, true,
            { "3:7C 7D 7S 7H=28" }, { "2D" } },
        { "the last card kept for the discard", "8C 8D 8S 8H", SkillLevel::Expert, true,
            { "3:8C 8D 8S=24" }, { "8H" }, With([](Rules& r) { r.DiscardToGoOut = true; }) },
        { "queen-king-ace", "QH KH AH 5C", SkillLevel::Expert, false, { "5:QH KH AH=35" },
            { "5C" } },
        { "no ace above a King", "QH KH AH 5C", SkillLevel::Expert, false, {},
            { "QH", "KH", "AH", "5C" }, With([](Rules& r) { r.AceMustBeLow = true; }) },
        { "a low ace run from Novice", "AH 2H 3H 9C", SkillLevel::Novice, false, { "4:AH 2H 3H=6" },
            { "9C" } },
        { "Standard keeps its aces early", "AH 2H 3H 9C", SkillLevel::Standard, false, {},
            { "AH", "2H", "3H", "9C" } },
        { "except the ace of Clubs with the Two of Clubs", "AC 2C 3C 9D", SkillLevel::Standard,
            false, { "4:AC 2C 3C=54" }, { "9D" }, With([](Rules& r) { r.TwoClubs = true; }) },
        { "the Two of Clubs bonus on base five", "AC 2C 3C 9D", SkillLevel::Standard, false,
            { "4:AC 2C 3C=60" }, { "9D" }, With([](Rules& r) {
                r.TwoClubs = true;
                r.ScoreBase5 = true;
            }) },
        { "no low ace in the Persian deck", "AH 2H 3H 9C", SkillLevel::Novice, false, {},
            { "AH", "2H", "3H", "9C" }, With([](Rules& r) { r.Persian = true; }) },
        { "the higher run wins an overlap", "5S 6S 7S 8S 2D", SkillLevel::Expert, false,
            { "5:6S 7S 8S=21" }, { "5S", "2D" } },
        { "Carefree never melds", "7C 7D 7S 4H 5H 6H", SkillLevel::Carefree, false, {},
            { "7C", "7D", "7S", "4H", "5H", "6H" } },
        { "groups only", "7C 7D 7S 4H 5H 6H", SkillLevel::Expert, false, { "3:7C 7D 7S=21" },
            { "4H", "5H", "6H" },
            With([](Rules& r) { r.RestrictMelds = MeldRestriction::SameRankOnly; }) },
        { "runs only", "7C 7D 7S 4H 5H 6H", SkillLevel::Expert, false, { "5:4H 5H 6H=15" },
            { "7C", "7D", "7S" },
            With([](Rules& r) { r.RestrictMelds = MeldRestriction::RunsOnly; }) },
        { "jokers make a group of their own", "JK1 JK2 JK3 5C", SkillLevel::Expert, false,
            { "3:JK1 JK2 JK3=60" }, { "5C" } },
    };
    for (const auto& c : cases) {
        rules() = c.rules;
        Opp(c.hand);
        s.Melds.Clear();
        Engine e = MakeEngine(c.skill);
        e.FillCardGrid(OpponentCards, true);
        e.ResetPlan();
        if (c.setsFirst) {
            e.FindSets();
            e.FindRuns();
        } else {
            e.FindRuns();
            e.FindSets();
        }
        EXPECT_EQ(Describe(e.Plan), c.plan) << c.name;
        EXPECT_EQ(HandCards(), c.left) << c.name;
        EXPECT_EQ(s.Melds.MeldCount, static_cast<int>(c.plan.size())) << c.name;
    }
}

TEST_F(Evaluation, BornToMeldStopsEverySearchUntilTheSideIsBorn) {
    rules().BornToMeld = true;
    Opp("7C 7D 7S 4H 5H 6H 3D");
    TableMeld("8H 9H 10H");
    Engine e = MakeEngine(SkillLevel::Master);
    e.FillCardGrid(OpponentCards, true);
    e.FindRuns();
    e.FindSets();
    e.FindLayOffs();
    EXPECT_EQ(e.Plan.LastEntry, 2);
    s.Born.opponent = true;
    e.FindRuns();
    EXPECT_EQ(Describe(e.Plan), Strings({ "5:4H 5H 6H=15" }));
}

TEST_F(Evaluation, LayOffsOnBothEndsAndOnGroups) {
    TableMeld("5H 6H 7H");
    TableMeld("KC KD KS");
    Opp("4H 8H 9H KH AH 2C");
    Engine e = MakeEngine(SkillLevel::Expert);
    e.FillCardGrid(OpponentCards, true);
    e.ResetPlan();
    e.FindLayOffs();
    EXPECT_EQ(Describe(e.Plan), Strings({ "6:4H=4", "6:8H=8", "6:9H=9", "6:KH=10" }));
    EXPECT_EQ(e.Plan[3].Anchor, Card("5H")); // beside the low end
    EXPECT_EQ(e.Plan[4].Anchor, Card("7H")); // the top card before the play
    EXPECT_EQ(e.Plan[5].Anchor, Card("8H"));
    EXPECT_EQ(HandCards(), Strings({ "AH", "2C" })); // Standard and up keep the ace for high use
    EXPECT_EQ(s.Melds[1].Low, 4);
    EXPECT_EQ(s.Melds[1].High, 9);
}

TEST_F(Evaluation, AnAceLaidOffLowMakesALowAceRun) {
    TableMeld("2S 3S 4S");
    Opp("AS 9D 9C");
    Engine e = MakeEngine(SkillLevel::Novice);
    e.FillCardGrid(OpponentCards, true);
    e.ResetPlan();
    e.FindLayOffs();
    EXPECT_EQ(Describe(e.Plan), Strings({ "6:AS=1" }));
    EXPECT_EQ(s.Melds[1].Kind, MeldKind::LowAceRun);
    EXPECT_EQ(s.Melds[1].Low, 1);
}

// The searches plan what the meld action accepts: with the ace barred from the top a lone ace
// takes its Two only, never a King.
TEST_F(Evaluation, ALoneAceThatMustBeLowTakesNoKing) {
    for (bool aceMustBeLow : { false, true }) {
        s.Melds.Clear();
        rules().AceMustBeLow = aceMustBeLow;
        TableMeld("AC");
        Opp("KC 9D 9H 4S");
        Engine e = MakeEngine(SkillLevel::Expert);
        e.FillCardGrid(OpponentCards, true);
        e.ResetPlan();
        e.FindLayOffs();
        EXPECT_EQ(Describe(e.Plan), aceMustBeLow ? Strings({}) : Strings({ "6:KC=10" }))
            << (aceMustBeLow ? "ace must be low" : "ace may be high");
    }
}

TEST_F(Evaluation, LayOffsKeepTheCardForTheFinalDiscard) {
    rules().DiscardToGoOut = true;
    TableMeld("5H 6H 7H");
    Opp("8H 9H");
    Engine e = MakeEngine(SkillLevel::Expert);
    e.FillCardGrid(OpponentCards, true);
    e.ResetPlan();
    e.FindLayOffs();
    EXPECT_EQ(Describe(e.Plan), Strings({ "6:8H=8" }));
    EXPECT_EQ(HandCards(), Strings({ "9H" }));
}

TEST_F(Evaluation, DiscardStepEndsTheRoundWhenTheHandEmpties) {
    Engine e = MakeEngine(SkillLevel::Standard);
    Opp("5C");
    e.TakePosition = -1;
    e.ResetPlan();
    e.AddDiscardStep();
    EXPECT_EQ(Describe(e.Plan), Strings({ "7:5C=0", "9:=0" }));
    Opp("5C 9D");
    e.ResetPlan();
    e.AddDiscardStep();
    EXPECT_EQ(e.Plan.LastEntry, 3);
    // Before the take a single card left is no way out yet.
    Opp("5C");
    e.TakePosition = 0;
    e.ResetPlan();
    e.AddDiscardStep();
    EXPECT_EQ(Describe(e.Plan), Strings({ "7:5C=0" }));
}

TEST_F(Evaluation, PlansCarryTheTakeWithThem) {
    Engine e = MakeEngine(SkillLevel::Expert);
    Pile("2C 3C 4C");
    e.ResetPlan();
    e.TakePosition = 2;
    s.MustMeldCard = Card("3C");
    s.JustTakenCard = Card("3C");
    PlanEntry run;
    run.Kind = NewRun;
    for (CardCode c : Cards("3C 4C 5C 6C 7C 8C"))
        run.Append(c);
    run.Points = 33;
    e.Plan.Append(run);
    e.SavePlan();
    e.ResetPlan();
    e.TakePosition = 0;
    s.MustMeldCard = s.JustTakenCard = 0;
    e.RestorePlan();
    EXPECT_EQ(e.TakePosition, 2);
    EXPECT_EQ(s.MustMeldCard, Card("3C"));
    EXPECT_EQ(s.JustTakenCard, Card("3C"));
    EXPECT_EQ(Describe(e.Plan), Strings({ "5:3C 4C 5C 6C 7C 8C=33" })); // all six cards travel
}

} // namespace
} // namespace quorvane::test
