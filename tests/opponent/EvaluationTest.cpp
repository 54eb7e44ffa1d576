#include "OpponentFixture.h"

#include <tuple>

namespace quorvane::test {
namespace {

using Strings = std::vector<std::string>;

class Evaluation : public OpponentTable { };

struct ConnectionCase {
    const char* grid;
    const char* card;
    ConnectionMode mode;
    int expected;
    bool aceMustBeLow = false;
    bool persian = false;
};

TEST_F(Evaluation, ConnectionValueInEveryMode) {
    const ConnectionCase cases[] = {
        { "6H 8H 7C 7D 7S", "7H", RawConnection, 147 },
        { "6H 8H 7C 7D 7S", "7H", RunConnection, 600 }, // the same rank does not count against runs
        { "7C 7D 7S", "7H", RunConnection, 0 },
        { "7C 7D 7S", "7H", GradedConnection, 600 },
        { "6H 7H", "5H", RawConnection, 60 },
        { "7H", "5H", RawConnection, 14 },
        { "7H", "5H", GradedConnection, 100 },
        { "7C", "7H", GradedConnection, 300 },
        { "7C 5H", "7H", GradedConnection, 400 }, // 29 + 14
        { "8H 5H", "7H", GradedConnection, 200 }, // 30 + 14
        { "7C 7D", "7H", GradedConnection, 500 }, // 58
        { "7C 8H 6H", "7H", MeldCompletion, 0 }, // 89
        { "7C 7D 8H 5H", "7H", MeldCompletion, 2 }, // 58 + 30 + 14 = 102
        { "8H 5H", "7H", MeldCompletion, 1 }, // 44
        { "2H KH", "AH", RawConnection, 60 },
        { "2H KH", "AH", RawConnection, 30, true }, // no ace above a King
        { "2H KH", "AH", RawConnection, 30, false, true }, // no ace below a Two in the Persian deck
        { "3H", "AH", RawConnection, 14 },
        { "3H 2H", "AH", RawConnection, 60 },
        { "QH", "AH", RawConnection, 14 },
        { "AH", "2H", RawConnection, 30 },
        { "JH", "KH", RawConnection, 14 },
        { "AH KH", "QH", RawConnection, 60 },
        { "JK2 JK3", "JK1", RawConnection, 58 },
        { "JK2 JK3", "JK1", MeldCompletion, 0 },
        { "", "9S", GradedConnection, 0 },
    };
    for (const auto& c : cases) {
        rules().AceMustBeLow = c.aceMustBeLow;
        rules().Persian = c.persian;
        Opp(c.grid);
        Engine e = MakeEngine(SkillLevel::Expert);
        e.FillCardGrid(OwnCards, true);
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
        // The card just below the first remembered one must be missing. For the 2C that is the
        // Ace, which is not in the pile at all.
        EXPECT_FALSE(e.Grid.Has(CardRank(first) - 1, Clubs)) << static_cast<int>(c.skill);
    }
    // A chosen take position hides itself and what lies above it; a short pile is remembered whole.
    Engine e = MakeEngine(SkillLevel::Novice);
    // Positions 6 to 12 are hidden, which leaves 5 cards. Even a Novice remembers these from the
    // bottom, so the 2C is found at position 1.
    e.TakePosition = 6;
    EXPECT_EQ(e.FillCardGrid(RememberedPile, true), 5);
    EXPECT_EQ(e.Grid.At(2, Clubs), 1);
}

// A pile of nine is remembered whole at every level; from ten on the levels below Champion
// remember only its top: Carefree and Novice from two thirds up, Standard and Expert from a third.
TEST_F(Evaluation, EachLevelRemembersAPileOfNineWholeAndForgetsFromTen) {
    struct {
        SkillLevel skill;
        int firstOfTen; // the lowest position remembered of a pile of ten
    } cases[] = {
        { SkillLevel::Carefree, 7 }, // CInt(6.67)
        { SkillLevel::Novice, 7 },
        { SkillLevel::Standard, 3 }, // CInt(3.33)
        { SkillLevel::Expert, 3 },
        { SkillLevel::Champion, 1 },
        { SkillLevel::Master, 1 },
    };
    for (const auto& c : cases) {
        for (int length : { 9, 10 }) {
            // Two of Clubs at position 1 and so on up the suit.
            std::string pile;
            for (int rank = 2; rank <= length + 1; ++rank)
                pile += Notation(CodeOf(NumberFor(rank, Clubs))) + " ";
            Pile(pile);
            Engine e = MakeEngine(c.skill);
            const int first = length == 9 ? 1 : c.firstOfTen;
            SCOPED_TRACE("skill " + std::to_string(static_cast<int>(c.skill)) + ", a pile of "
                + std::to_string(length));
            EXPECT_EQ(e.FillCardGrid(RememberedPile, true), length - first + 1);
            EXPECT_EQ(e.Grid.At(first + 1, Clubs), first); // the rank one above the position
            EXPECT_FALSE(e.Grid.Has(first, Clubs));
        }
    }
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
    EXPECT_EQ(e.FillCardGrid(OwnCards, true), 3);
    EXPECT_EQ(e.Grid.At(6, Diamonds), 2);
    EXPECT_EQ(e.FillCardGrid(OwnSeen, true), 1);
    EXPECT_EQ(e.FillCardGrid(OwnUnseen, true), 2);
    EXPECT_EQ(e.FillCardGrid(OtherSeen, true), 1);
    EXPECT_TRUE(e.Grid.Has(9, Hearts));
    EXPECT_EQ(e.FillCardGrid(TableMelds, true), 6);
    EXPECT_EQ(e.Grid.At(8, Clubs), 203); // meld 2, position 3 (groups in suit order, highest first)
    EXPECT_EQ(e.FillCardGrid(TableRuns, true), 3);
    // The user's card drawn from the stock is a blank on the opponent's seat, still counted, and
    // one of the cards it has not seen, with the stock: all but its own, the Nine and the melds.
    EXPECT_EQ(e.table.Other[2], 0);
    EXPECT_EQ(e.table.Other.CardCount, 2);
    EXPECT_EQ(e.FillCardGrid(UnseenCards, true), 52 - 3 - 1 - 6);
    EXPECT_TRUE(e.Grid.Has(2, Diamonds));
    EXPECT_TRUE(e.Grid.Has(1, Clubs));
    EXPECT_FALSE(e.Grid.Has(9, Hearts));
    EXPECT_FALSE(e.Grid.Has(7, Spades));
}

// The user's seat is the table turned round: the user's hand whole and the user's counters as
// its own, of the opponent's hand only the card it was seen to take from the pile.
TEST_F(Evaluation, TheUsersSeatIsTheTableTurnedRound) {
    Hand("5C 6D", s.OpponentHand);
    s.OpponentHand[3] = Card("7S", ByPlayer);
    s.OpponentHand.SlotCount = 3;
    s.OpponentHand.RecountCards();
    Hand("9H 2D KS", s.PlayerHand);
    s.PlayerHand.SetSelected(1, true);
    s.PlayerHand.SelectedCount = 1;
    s.RoundScore = { 12, 30 };
    s.GameTotal = { 140, 85 };
    s.Born = { true, false };
    const Seat seat = SeatOf(s, SideCode::Player);
    EXPECT_EQ(HandCards(seat.Own), Strings({ "9H", "2D", "KS" }));
    EXPECT_EQ(seat.Own.SelectedCount, 0);
    EXPECT_EQ(seat.Other[1], 0);
    EXPECT_EQ(seat.Other[2], 0);
    EXPECT_EQ(seat.Other[3], Card("7S", ByPlayer));
    EXPECT_EQ(seat.Other.CardCount, 3);
    EXPECT_EQ(std::make_tuple(seat.OwnScore, seat.OtherScore, seat.OwnTotal, seat.OtherTotal),
        std::make_tuple(12, 30, 140, 85));
    EXPECT_TRUE(seat.Born);
    // The opponent's seat sees the user's cards as blanks.
    const Seat theirs = SeatOf(s, SideCode::Opponent);
    EXPECT_EQ(HandCards(theirs.Own), Strings({ "5C", "6D", "7S" }));
    EXPECT_EQ(theirs.Other[1], 0);
    EXPECT_EQ(theirs.OwnScore, 30);
    EXPECT_FALSE(theirs.Born);
}

TEST_F(Evaluation, HandPenaltyUsesTheScoringValues) {
    Opp("AS 2C 9D QS KH JK1");
    Engine e = MakeEngine(SkillLevel::Standard);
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
    // Back to an early turn, so that the five cards in the player's hand are the one thing left
    // that can change the answer.
    s.TurnCount = 1;
    Hand("2C 3C 4C 5C 6C", s.PlayerHand);
    EXPECT_TRUE(MakeEngine(SkillLevel::Master).LowAceWanted(Spades));
}

// A hand with the plan expected from it and the cards that must remain. The rules are the defaults
// unless the case passes its own.
struct SearchCase {
    const char* name;
    const char* hand;
    SkillLevel skill;
    bool setsFirst;
    Strings plan;
    Strings left;
    Rules rules {};
};

// Returns default rules with the given change made, so a case names just the option it is about.
// The parameter is a plain function pointer, which accepts lambdas without captures.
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
        e.FillCardGrid(OwnCards, true);
        e.ResetPlan();
        if (c.setsFirst) {
            e.FindSets();
            e.FindRuns();
        } else {
            e.FindRuns();
            e.FindSets();
        }
        EXPECT_EQ(Describe(e.Plan), c.plan) << c.name;
        EXPECT_EQ(HandCards(e.table.Own), c.left) << c.name;
        EXPECT_EQ(e.table.Melds.MeldCount, static_cast<int>(c.plan.size())) << c.name;
        // The search plays on the engine's seat, never on the table.
        EXPECT_EQ(s.Melds.MeldCount, 0) << c.name;
    }
}

TEST_F(Evaluation, BornToMeldStopsEverySearchUntilTheSideIsBorn) {
    rules().BornToMeld = true;
    Opp("7C 7D 7S 4H 5H 6H 3D");
    TableMeld("8H 9H 10H");
    Engine e = MakeEngine(SkillLevel::Master);
    e.FillCardGrid(OwnCards, true);
    e.FindRuns();
    e.FindSets();
    e.FindLayOffs();
    EXPECT_EQ(e.Plan.LastEntry, 2);
    s.Born.opponent = true;
    e.Reseat();
    e.FindRuns();
    EXPECT_EQ(Describe(e.Plan), Strings({ "5:4H 5H 6H=15" }));
}

TEST_F(Evaluation, LayOffsOnBothEndsAndOnGroups) {
    TableMeld("5H 6H 7H");
    TableMeld("KC KD KS");
    Opp("4H 8H 9H KH AH 2C");
    Engine e = MakeEngine(SkillLevel::Expert);
    e.FillCardGrid(OwnCards, true);
    e.ResetPlan();
    e.FindLayOffs();
    EXPECT_EQ(Describe(e.Plan), Strings({ "6:4H=4", "6:8H=8", "6:9H=9", "6:KH=10" }));
    EXPECT_EQ(e.Plan[3].Anchor, Card("5H")); // beside the low end
    EXPECT_EQ(e.Plan[4].Anchor, Card("7H")); // the top card before the play
    EXPECT_EQ(e.Plan[5].Anchor, Card("8H"));
    // Standard and up keep the ace for high use.
    EXPECT_EQ(HandCards(e.table.Own), Strings({ "AH", "2C" }));
    EXPECT_EQ(e.table.Melds[1].Low, 4);
    EXPECT_EQ(e.table.Melds[1].High, 9);
}

TEST_F(Evaluation, AnAceLaidOffLowMakesALowAceRun) {
    TableMeld("2S 3S 4S");
    Opp("AS 9D 9C");
    Engine e = MakeEngine(SkillLevel::Novice);
    e.FillCardGrid(OwnCards, true);
    e.ResetPlan();
    e.FindLayOffs();
    EXPECT_EQ(Describe(e.Plan), Strings({ "6:AS=1" }));
    EXPECT_EQ(e.table.Melds[1].Kind, MeldKind::LowAceRun);
    EXPECT_EQ(e.table.Melds[1].Low, 1);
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
        e.FillCardGrid(OwnCards, true);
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
    e.FillCardGrid(OwnCards, true);
    e.ResetPlan();
    e.FindLayOffs();
    EXPECT_EQ(Describe(e.Plan), Strings({ "6:8H=8" }));
    EXPECT_EQ(HandCards(e.table.Own), Strings({ "9H" }));
}

TEST_F(Evaluation, DiscardStepEndsTheRoundWhenTheHandEmpties) {
    Engine e = MakeEngine(SkillLevel::Standard);
    Opp("5C");
    e.Reseat();
    e.TakePosition = -1;
    e.ResetPlan();
    e.AddDiscardStep();
    EXPECT_EQ(Describe(e.Plan), Strings({ "7:5C=0", "9:=0" }));
    Opp("5C 9D");
    e.Reseat();
    e.ResetPlan();
    e.AddDiscardStep();
    EXPECT_EQ(e.Plan.LastEntry, 3);
    // Before the take a single card left is no way out yet.
    Opp("5C");
    e.Reseat();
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
    e.table.MustMeldCard = Card("3C");
    e.table.JustTakenCard = Card("3C");
    PlanEntry run;
    run.Kind = NewRun;
    for (CardCode c : Cards("3C 4C 5C 6C 7C 8C"))
        run.Append(c);
    run.Points = 33;
    e.Plan.Append(run);
    e.SavePlan();
    e.ResetPlan();
    e.TakePosition = 0;
    e.table.MustMeldCard = e.table.JustTakenCard = 0;
    e.RestorePlan();
    EXPECT_EQ(e.TakePosition, 2);
    EXPECT_EQ(e.table.MustMeldCard, Card("3C"));
    EXPECT_EQ(e.table.JustTakenCard, Card("3C"));
    EXPECT_EQ(Describe(e.Plan), Strings({ "5:3C 4C 5C 6C 7C 8C=33" })); // all six cards travel
}

// A plan put back from a longer one and then reset leaves no entry of the longer one behind, not
// even past its end, where a reader of entry 3 of a short plan would find it.
TEST(TurnPlanReset, BlanksEveryEntryAPlanCopiedInWrote) {
    PlanEntry lay;
    lay.Kind = LayOff;
    lay.Append(CodeOf(5));
    TurnPlan longer;
    for (int i = 0; i < 6; ++i)
        longer.Append(lay);
    TurnPlan shorter;
    shorter.Append(lay);
    TurnPlan plan;
    CopyPlan(longer, plan);
    CopyPlan(shorter, plan); // entries 4..8 stay as the longer plan left them
    ASSERT_EQ(plan[8].Kind, LayOff);
    plan.Clear();
    EXPECT_EQ(plan.LastEntry, 2);
    for (int i = 2; i <= MaxPlanEntries; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan[i].Kind, EmptyEntry);
        EXPECT_EQ(plan[i].Count, 0);
    }
}

} // namespace
} // namespace quorvane::test
