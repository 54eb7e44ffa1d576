#include "OpponentFixture.h"
#include "game/TurnActions.h"
#include "opponent/ComputerOpponent.h"

#include <algorithm>

namespace quorvane::test {
namespace {

using Strings = std::vector<std::string>;

class OpponentTurn : public OpponentTable {
protected:
    int SearchTake(SkillLevel skill) {
        Engine e = MakeEngine(skill);
        e.ResetPlan();
        e.SearchDiscardTake();
        // The search leaves no trace on the hand.
        EXPECT_EQ(HandCards(), before);
        return e.TakePosition;
    }
    // A fresh plan from the opponent's own cards: runs, then sets, then lay-offs.
    static void FindOwnMelds(Engine& e) {
        e.FillCardGrid(OwnCards, true);
        e.ResetPlan();
        e.FindRuns();
        e.FindSets();
        e.FindLayOffs();
    }
    Strings before;
};

// The pile reads from the bottom up, so an expected 7 in a pile of eight means taking the top two
// cards.
struct LimitCase {
    const char* name;
    SkillLevel skill;
    const char* pile;
    int expected;
};

// The 5H 6H in the hand make 7H the card worth digging for, so its place in the pile probes the
// limit: Novice takes it at position 7 of eight but not at 6. In the deepening case 7H at 7 pays
// and 4H at 6 makes the run longer still, so the answer becomes 6.
TEST_F(OpponentTurn, SearchLimitsPerLevelAndTheDeepeningRule) {
    const LimitCase cases[] = {
        { "Novice with 8 searches down to 7", SkillLevel::Novice, "2C 4D 8S 10C JD 9C 7H 3C", 7 },
        { "Novice does not reach 6", SkillLevel::Novice, "2C 4D 8S 10C JD 7H 9C 3C", 0 },
        { "Standard with 3 searches down to 2", SkillLevel::Standard, "2C 7H 3C", 2 },
        { "Standard does not reach 1", SkillLevel::Standard, "7H 2C 3C", 0 },
        { "Champion searches the whole pile", SkillLevel::Champion, "7H 2C 3C", 1 },
        { "a paying deepest position lets the search go one deeper", SkillLevel::Novice,
            "2C 4D 8S 10C JD 4H 7H 3C", 6 },
        { "Carefree never takes", SkillLevel::Carefree, "2C 7H", 0 },
    };
    for (const auto& c : cases) {
        Opp("5H 6H KC QD");
        before = HandCards();
        Pile(c.pile);
        // The cases share one state, so the run laid for the case before would still be on the
        // table.
        s.Melds.Clear();
        TableMeld("9S 10S JS"); // keeps the Master rule out of the way
        EXPECT_EQ(SearchTake(c.skill), c.expected) << c.name;
    }
}

TEST_F(OpponentTurn, EachOrderingOfAHandsSearchFindsWhatAFreshSearchFinds) {
    // The second ordering may take the first's finds, or lay nothing after a first that could
    // lay nothing: the plan, the seat and the grid must be those of a search made afresh.
    struct Case {
        const char* name;
        const char* hand;
        const char* meld;
    };
    const Case cases[] = {
        { "lay-offs only", "5H 9C KD 2S 4H", "6H 7H 8H" },
        { "nothing to lay", "5H 9C KD 2S", "9S 10S JS" },
        { "nothing to lay, no meld on the table", "5H 9C KD 2S", "" },
        { "a run and a group sharing a card", "5H 6H 7H 7C 7S KD", "" },
        { "a group and a lay-off", "4C 4D 4S 9H JS", "8H 7H 6H" },
    };
    auto grid = [](const Engine& e) {
        std::vector<int> cells;
        for (int rank = 0; rank <= 14; ++rank) {
            for (int suit = 0; suit <= 4; ++suit)
                cells.push_back(e.Grid.At(rank, suit));
        }
        return cells;
    };
    auto melds = [](const Engine& e) {
        std::vector<std::string> out;
        for (int m = 1; m <= e.table.Melds.MeldCount; ++m) {
            const Meld& meld = e.table.Melds[m];
            std::vector<CardCode> cards(
                meld.Cards.begin() + 1, meld.Cards.begin() + 1 + meld.Count);
            out.push_back(
                Notation(cards) + " " + std::to_string(meld.Low) + "-" + std::to_string(meld.High));
        }
        return out;
    };
    for (const Case& c : cases) {
        s.Melds.Clear();
        if (*c.meld)
            TableMeld(c.meld);
        Opp(c.hand);
        Engine searched = MakeEngine(SkillLevel::Master);
        const Seat seat = searched.table;
        for (int ordering = 1; ordering <= 2; ++ordering) {
            searched.table = seat;
            searched.SearchHand(ordering);
            Engine fresh = MakeEngine(SkillLevel::Master);
            fresh.FillCardGrid(OwnCards, true);
            fresh.SearchMelds(ordering);
            EXPECT_EQ(Describe(searched.Plan), Describe(fresh.Plan)) << c.name << " " << ordering;
            EXPECT_EQ(searched.Plan.LastEntry, fresh.Plan.LastEntry) << c.name << " " << ordering;
            EXPECT_EQ(HandCards(searched.table.Own), HandCards(fresh.table.Own))
                << c.name << " " << ordering;
            EXPECT_EQ(melds(searched), melds(fresh)) << c.name << " " << ordering;
            EXPECT_EQ(grid(searched), grid(fresh)) << c.name << " " << ordering;
        }
    }
}

// Either condition is enough: turn 10 with a bare table, or turn 1 with a meld down, gives
// position 2.
TEST_F(OpponentTurn, MasterWaitsForAMeldOnTheTableEarlyInTheRound) {
    Opp("5H 6H KC QD");
    before = HandCards();
    Pile("2C 7H 3C");
    EXPECT_EQ(SearchTake(SkillLevel::Master), 0);
    s.TurnCount = 10;
    EXPECT_EQ(SearchTake(SkillLevel::Master), 2);
    s.TurnCount = 1;
    TableMeld("9S 10S JS");
    EXPECT_EQ(SearchTake(SkillLevel::Master), 2);
}

// Seven cards plus two taken from position 2, less three Hearts, three Nines and one discard,
// leave two. The stock pointer must not move, because the take replaces the draw.
TEST_F(OpponentTurn, ADeepTakeMeldsTheChosenCardFirstAndSaysSo) {
    Opp("5H 6H KC QD 9S 9D 9C");
    Pile("2C 7H 3C");
    Stock("4S 8D");
    const int stockTop = s.StockNext;
    game.ctx.prefs.SpeakToMe = true;
    Engine e = MakeEngine(SkillLevel::Expert);
    e.PlayTurn();
    // The code still bears the user's mark from the pile. Once melded the card bears the
    // opponent's, so the meld is checked with SameCard and its last digit separately.
    EXPECT_EQ(s.MustMeldCard, Card("7H", ByPlayer));
    EXPECT_TRUE(s.Born.opponent);
    ASSERT_EQ(s.Melds.MeldCount, 2);
    EXPECT_EQ(s.Melds[1].Kind, MeldKind::Run); // the run holding the Seven comes first
    EXPECT_TRUE(SameCard(s.Melds[1][1], Card("7H")));
    EXPECT_EQ(s.Melds[1][1] % 10, ByOpponent);
    EXPECT_EQ(s.Melds[2].Kind, MeldKind::Group);
    EXPECT_EQ(s.RoundScore.opponent, 18 + 27);
    EXPECT_EQ(game.speech.spoken, Strings({ "I score 18 points.", "and another27" }));
    EXPECT_EQ(s.DiscardCount, 2); // 2C stays, the top two came in, one went out
    EXPECT_EQ(s.OpponentHand.CardCount, 2);
    EXPECT_EQ(s.StockNext, stockTop);
    EXPECT_TRUE(game.Logged("view:HighlightDiscard(2,on)"));
    EXPECT_TRUE(game.Logged("view:HighlightMeld(1)"));
}

// A Hearts run and three Nines are ready in the hand and 8H would fit the run, yet nothing goes
// down. One card drawn and one thrown keep the hand at seven.
TEST_F(OpponentTurn, CarefreeDrawsMeldsNothingAndThrowsACard) {
    Opp("5H 6H 7H 9S 9D 9C 2D");
    Pile("8H");
    Stock("KS 4C");
    const int stockTop = s.StockNext;
    Engine e = MakeEngine(SkillLevel::Carefree);
    e.PlayTurn();
    EXPECT_EQ(s.Melds.MeldCount, 0);
    EXPECT_EQ(s.StockNext, stockTop + 1);
    EXPECT_EQ(s.DiscardCount, 2);
    EXPECT_EQ(s.DiscardAt(2) % 10, ByOpponent);
    EXPECT_EQ(s.OpponentHand.CardCount, 7);
}

TEST_F(OpponentTurn, ExpertTakesTheTopCardWhenItMelds) {
    Opp("5H 7H KC 2D QS");
    Pile("3C 6H");
    Stock("4S 8D");
    const int stockTop = s.StockNext;
    Engine e = MakeEngine(SkillLevel::Expert);
    e.PlayTurn();
    // Five cards plus the Six, less a run of three and one discard, leave two.
    EXPECT_EQ(s.StockNext, stockTop); // the Six of Hearts was worth more than the weakest card
    EXPECT_EQ(s.Melds.MeldCount, 1);
    EXPECT_EQ(s.OpponentHand.CardCount, 2);
}

// 2S melds with nothing in this hand, so once the stock is used up the opponent has no way to go
// on.
TEST_F(OpponentTurn, EmptyStockAndNothingToTakeEndsTheRound) {
    Opp("5H 9C KD");
    Pile("2S");
    Stock("4S");
    ++s.StockNext; // the last card is drawn
    game.ctx.prefs.SpeakToMe = true;
    Engine e = MakeEngine(SkillLevel::Expert);
    e.PlayTurn();
    EXPECT_EQ(s.Phase, TurnPhase::RoundOver);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "No More Cards");
    EXPECT_EQ(
        game.dialogs.shown[0].text, "Opponent has declined to take\ncards from the discard pile");
    EXPECT_EQ(game.speech.spoken, Strings({ "I have finished." }));
}

// The single stock card is drawn normally here, and the question comes only after the opponent has
// discarded. The scripted answer 2 ends the round.
TEST_F(OpponentTurn, TheStockRunningOutAfterTheDiscardAsksTheUser) {
    Opp("5H 9C KD JS");
    Pile("2S");
    Stock("4D");
    game.dialogs.answers = { 2 };
    Engine e = MakeEngine(SkillLevel::Standard);
    e.PlayTurn();
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(
        game.dialogs.shown[0].text, "All cards have been drawn\nDo you want to take discards?");
    EXPECT_EQ(s.Phase, TurnPhase::RoundOver);
}

TEST_F(OpponentTurn, ChooseDiscardBandsAndTheCardJustTaken) {
    Opp("2C 9D 3S");
    Engine e = MakeEngine(SkillLevel::Standard);
    EXPECT_EQ(Notation(s.OpponentHand[e.ChooseDiscard()]), "2C"); // early: the lowest
    s.TurnCount = 10;
    e.Reseat();
    EXPECT_EQ(Notation(s.OpponentHand[e.ChooseDiscard()]), "9D"); // late: the highest
    s.TurnCount = 1;
    Pile("3C 4C"); // the Two of Clubs now connects with the pile
    e.Reseat();
    EXPECT_EQ(Notation(s.OpponentHand[e.ChooseDiscard()]), "3S");
    s.JustTakenCard = Card("3S", ByPlayer);
    e.Reseat();
    EXPECT_EQ(Notation(s.OpponentHand[e.ChooseDiscard()]), "9D");
    // Random levels too never throw it back while another card is held.
    for (int i = 0; i < 40; ++i) {
        Engine novice = MakeEngine(SkillLevel::Novice);
        EXPECT_NE(Notation(s.OpponentHand[novice.ChooseDiscard()]), "3S");
    }
    Opp("3S");
    EXPECT_EQ(MakeEngine(SkillLevel::Novice).ChooseDiscard(), 1);
}

// Late in a round a level throws its high cards first: Standard from its fifth turn on, Expert
// from its seventh, Champion from its tenth, Master from its thirteenth; its low cards before.
TEST_F(OpponentTurn, EachLevelTurnsToItsHighCardsOnlyAfterItsLastEarlyTurn) {
    Opp("2C 9D 4S");
    const struct {
        SkillLevel skill;
        int lastEarlyTurn;
    } cases[] = {
        { SkillLevel::Standard, 4 },
        { SkillLevel::Expert, 6 },
        { SkillLevel::Champion, 9 },
        { SkillLevel::Master, 12 },
    };
    for (const auto& c : cases) {
        for (int turn : { c.lastEarlyTurn, c.lastEarlyTurn + 1 }) {
            s.TurnCount = turn;
            Engine e = MakeEngine(c.skill);
            EXPECT_EQ(
                Notation(s.OpponentHand[e.ChooseDiscard()]), turn > c.lastEarlyTurn ? "9D" : "2C")
                << "skill " << static_cast<int>(c.skill) << ", turn " << turn;
        }
    }
}

TEST_F(OpponentTurn, AKeptTrialPlanDiscardsWhatTheStepWouldHaveChosen) {
    // A trial's discard is rated only when its plan is kept, after the search has moved on to
    // the take it tries: the card is still the one chosen for the table when the step was added,
    // and the random draws are the same as the plain step's.
    Opp("2C 9D 3S");
    Pile("3C 4C");
    struct Case {
        SkillLevel skill;
        const char* justTaken;
        const char* expected;
    };
    const Case cases[] = {
        { SkillLevel::Standard, "", "3S" },
        { SkillLevel::Standard, "3S", "9D" },
        { SkillLevel::Master, "3S", "9D" },
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 12; ++round) {
            s.JustTakenCard = *c.justTaken ? Card(c.justTaken, ByPlayer) : CardCode { 0 };
            const RandomSource start = game.ctx.random;
            Engine plain = MakeEngine(c.skill);
            plain.ResetPlan();
            plain.AddDiscardStep();
            const RandomSource afterPlain = game.ctx.random;

            game.ctx.random = start;
            Engine trial = MakeEngine(c.skill);
            trial.ResetPlan();
            trial.AddTrialDiscardStep();
            trial.TakePosition = 2;
            s.JustTakenCard = Card("3C", ByPlayer);
            trial.SavePlan();
            ASSERT_EQ(trial.BestPlan.Header().Count, 3) << c.justTaken;
            EXPECT_EQ(EntryCards(trial.BestPlan[3]), c.expected) << c.justTaken;
            EXPECT_EQ(EntryCards(trial.BestPlan[3]), EntryCards(plain.Plan[3]));
            EXPECT_EQ(trial.TakePosition, 2);
            EXPECT_EQ(s.JustTakenCard, Card("3C", ByPlayer));
            RandomSource a = afterPlain;
            EXPECT_EQ(a.Next(), game.ctx.random.Next());
        }
    }
}

TEST_F(OpponentTurn, ChampionHoldsBackCheapThreeCardGroups) {
    auto planWith = [this](Engine& e, const std::vector<const char*>& groups, const char* discard) {
        e.ResetPlan();
        for (const char* g : groups) {
            PlanEntry entry;
            entry.Kind = NewGroup;
            entry.Suit = GroupSuit;
            for (CardCode c : Cards(g))
                entry.Append(c);
            entry.Points = PlayPoints(Cards(g), 0, MeldKind::Group, 0, rules());
            e.Plan.Append(entry);
        }
        PlanEntry d;
        d.Kind = DiscardCard;
        d.Append(Card(discard));
        e.Plan.Append(d);
    };
    s.TurnCount = 5;
    Opp("5C 5D 5S 6C 6D 6S 4H");
    Engine e = MakeEngine(SkillLevel::Champion);
    planWith(e, { "5C 5D 5S", "6C 6D 6S" }, "4H");
    e.HoldBack(e.Plan.PlayPointsTotal());
    EXPECT_EQ(Describe(e.Plan), Strings({ "7:4H=0" }));

    // A Five on the table: the Fives go down.
    TableMeld("3H 4H 5H");
    e.Reseat();
    planWith(e, { "5C 5D 5S", "6C 6D 6S" }, "4H");
    e.HoldBack(e.Plan.PlayPointsTotal());
    EXPECT_EQ(Describe(e.Plan), Strings({ "3:5C 5D 5S=15", "7:4H=0" }));

    // Four of a kind is always laid; Expert never holds back.
    s.Melds.Clear();
    Opp("5C 5D 5S 5H 6C 6D 6S 3H");
    e.Reseat();
    planWith(e, { "5C 5D 5S 5H", "6C 6D 6S" }, "3H");
    e.HoldBack(e.Plan.PlayPointsTotal());
    EXPECT_EQ(Describe(e.Plan), Strings({ "3:5C 5D 5S 5H=20", "7:3H=0" }));
    Engine expert = MakeEngine(SkillLevel::Expert);
    planWith(expert, { "5C 5D 5S 5H", "6C 6D 6S" }, "3H");
    expert.MergePlan();
    EXPECT_EQ(Describe(expert.Plan).size(), 3u);
}

TEST_F(OpponentTurn, MergeFoldsLayOffsIntoTheirNewMeldAndPutsTheMustMeldFirst) {
    Opp("5H 6H 7H 8H 9H 2C 2D 2S KC");
    Engine e = MakeEngine(SkillLevel::Expert);
    FindOwnMelds(e);
    EXPECT_EQ(Describe(e.Plan), Strings({ "5:7H 8H 9H=24", "3:2C 2D 2S=6", "6:6H=6", "6:5H=5" }));
    e.table.MustMeldCard = Card("2D");
    e.MergePlan();
    EXPECT_EQ(Describe(e.Plan), Strings({ "3:2C 2D 2S=6", "5:5H 6H 7H 8H 9H=35" }));
}

// A fourth card laid off onto a new group folds into it: the group of four is laid in one go and
// scores as the user's four of a kind laid at once would, doubled under FourOfAKind.
TEST_F(OpponentTurn, AFourthCardFoldedIntoANewGroupScoresItAsFourOfAKind) {
    for (const bool fourOfAKind : { true, false }) {
        SCOPED_TRACE(fourOfAKind ? "FourOfAKind" : "plain");
        s.Melds.Clear();
        s.RoundScore = {};
        rules().FourOfAKind = fourOfAKind;
        rules().RestrictMelds = MeldRestriction::SameRankOnly;
        // The Ten of Hearts sits between its neighbours and is kept back from the group.
        Opp("10C 10D 10S 10H 9H JH 3C");
        Engine e = MakeEngine(SkillLevel::Expert);
        const Seat seat = e.table;
        FindOwnMelds(e);
        EXPECT_EQ(Describe(e.Plan), Strings({ "3:10C 10D 10S=30", "6:10H=10" }));
        e.AddDiscardStep();
        e.table = seat; // the search's trial is put back
        e.CarryOutPlan();
        ASSERT_EQ(s.Melds.MeldCount, 1);
        EXPECT_EQ(s.Melds[1].Count, 4);
        const int userPoints = PlayPoints(Cards("10C 10D 10S 10H"), 0, MeldKind::Group, 0, rules());
        EXPECT_EQ(userPoints, fourOfAKind ? 80 : 40);
        EXPECT_EQ(s.RoundScore.opponent, userPoints);
    }
}

// A table full of display columns, one run among them shown in two: the opponent's new meld
// joins the run to find its place, as the user's does.
TEST_F(OpponentTurn, ANewMeldOnAFullTableJoinsARunShownInTwoColumns) {
    FillMeldTable(s, true);
    Opp("QH KH AH 2H");
    Engine e = MakeEngine(SkillLevel::Expert);
    const Seat seat = e.table;
    FindOwnMelds(e);
    EXPECT_EQ(Describe(e.Plan), Strings({ "5:QH KH AH=35", "6:2H=2" }));
    e.AddDiscardStep();
    EXPECT_EQ(s.Melds[16].Count, 3) << "the search joined its copy, not the table";
    e.table = seat;
    e.CarryOutPlan();
    ASSERT_EQ(s.Melds.MeldCount, MaxMelds);
    EXPECT_EQ(s.Melds[15].Count, 7) << "8H down to 2H";
    EXPECT_EQ(s.Melds[16].Count, 3);
    EXPECT_EQ(s.RoundScore.opponent, 37);
    EXPECT_TRUE(game.Logged("view:LayoutMelds(plain)"));
}

// The card taken from the pile goes on a run, and the next card goes on it: the two become one
// lay-off, and it must stay the turn's first action, which hold-back never judges.
TEST_F(OpponentTurn, MergeKeepsTheMustMeldLayOffFirstWhenAnotherCardGoesOnIt) {
    TableMeld("JS QS KS");
    Opp("10S 9S 4C 4D 4S 5H");
    s.MustMeldCard = Card("10S", ByPlayer);
    Engine e = MakeEngine(SkillLevel::Champion);
    FindOwnMelds(e);
    e.AddDiscardStep();
    e.MergePlan();
    EXPECT_EQ(e.Plan[2].Kind, LayOff);
    EXPECT_EQ(EntryCards(e.Plan[2]), "10S 9S");
    EXPECT_EQ(Notation(e.Plan[2].Anchor), "JS");
    EXPECT_EQ(e.Plan[2].Points, 19);
}

// Laid together (no animation) or one after the other, a Two and an ace under a run's Three make
// the same ace-low run, on which the next card above still fits.
TEST_F(OpponentTurn, ATwoAndAnAceLaidOffMakeTheRunAceLowLaidTogetherOrOneByOne) {
    for (const bool noAnimation : { true, false }) {
        SCOPED_TRACE(noAnimation ? "laid together" : "laid one by one");
        s.Melds.Clear();
        TableMeld("3C 4C 5C");
        Opp("2C AC 9H");
        Stock("4D 7S");
        game.ctx.prefs.NoAnimation = noAnimation;
        Engine e = MakeEngine(SkillLevel::Novice);
        const Seat seat = e.table;
        e.FillCardGrid(OwnCards, true);
        e.ResetPlan();
        e.FindLayOffs();
        e.AddDiscardStep();
        e.table = seat; // the search's trial is put back
        e.CarryOutPlan();
        const Meld& run = s.Melds[1];
        std::vector<CardCode> cards(run.Cards.begin() + 1, run.Cards.begin() + 1 + run.Count);
        EXPECT_EQ(Notation(cards), "5C 4C 3C 2C AC");
        EXPECT_EQ(run.Kind, MeldKind::LowAceRun);
        EXPECT_EQ(run.Low, 1);
        EXPECT_EQ(run.High, 5);
        EXPECT_TRUE(CardFitsMeld(game.ctx, Card("6C"), 1));
    }
}

// One card is left in the stock: the opponent may know that much, not which of the cards it has
// not seen is that card and which the user holds.
TEST_F(OpponentTurn, MastersDiscardDoesNotDependOnWhereTheHiddenCardsLie) {
    auto deal = [this](const char* userHand, const char* stock) {
        s.Melds.Clear();
        TableMeld("2C 2D 2S");
        TableMeld("KD KS KH");
        TableMeld("QC QS QH");
        TableMeld("JC JD JS JH");
        TableMeld("AC AD AS");
        TableMeld("10C 10D 10S 10H");
        Pile("3C 4C 5C 6C 7C 8C 9C 3D 4D 5D 6D 7D 8D 9D 3S 4S 5S 6S");
        Hand(userHand, s.PlayerHand);
        Stock(stock);
        Opp("2H KC QD");
        return Notation(s.OpponentHand[MakeEngine(SkillLevel::Master).ChooseDiscard()]);
    };
    const std::string threeInHand = deal("AH 3H 4H 5H 6H 7H 8H 7S 8S 9S", "9H");
    const std::string threeInStock = deal("AH 9H 4H 5H 6H 7H 8H 7S 8S 9S", "3H");
    EXPECT_EQ(threeInHand, threeInStock);
    // Ace, Three and Four of Hearts may all be with the user: the Two waits for them.
    EXPECT_EQ(threeInHand, "QD");
}

TEST_F(OpponentTurn, CanMeldCardJudgesTheUsersHandAndLeavesItAlone) {
    ComputerOpponent opponent;
    s.Phase = TurnPhase::MeldOrDiscard;
    s.WhoseTurn = SideCode::Player;
    Hand("7C 7D 7S 2H 9D 6H", s.PlayerHand);
    // A selection gives the call something to disturb; the checks at the end show that hands,
    // melds and phase are as they were.
    s.PlayerHand.SetSelected(5, true);
    s.PlayerHand.SelectedCount = 1;
    Opp("KS KD");
    EXPECT_TRUE(opponent.CanMeldCard(game.ctx, Card("7S")));
    EXPECT_FALSE(opponent.CanMeldCard(game.ctx, Card("6H")));
    TableMeld("3H 4H 5H");
    EXPECT_TRUE(opponent.CanMeldCard(game.ctx, Card("6H")));
    EXPECT_TRUE(opponent.CanMeldCard(game.ctx, Card("2H"))); // below the run's low end
    EXPECT_FALSE(opponent.CanMeldCard(game.ctx, Card("9D")));
    EXPECT_EQ(s.PlayerHand.CardCount, 6);
    EXPECT_TRUE(s.PlayerHand.IsSelected(5));
    EXPECT_EQ(s.OpponentHand.CardCount, 2);
    EXPECT_EQ(s.Melds.MeldCount, 1);
    EXPECT_EQ(s.Phase, TurnPhase::MeldOrDiscard);
}

} // namespace
} // namespace quorvane::test

namespace quorvane::test {
namespace {

// The first pile has one card, so nothing lies below the top. In the second, 7H lies under 3C, and
// taking both lets the Hearts run and the waiting Nines go down in the same turn.
TEST_F(OpponentTurn, BornToMeldWaitsForATakeBelowTheTop) {
    rules().BornToMeld = true;
    Opp("5H 6H 9S 9D 9C KC");
    Pile("2C");
    Stock("4S 8D");
    Engine e = MakeEngine(SkillLevel::Expert);
    e.PlayTurn();
    EXPECT_EQ(s.Melds.MeldCount, 0); // the Nines wait: not born yet
    EXPECT_EQ(s.OpponentHand.CardCount, 6);

    Opp("5H 6H 9S 9D 9C KC");
    Pile("2C 7H 3C");
    s.DiscardCount = 3;
    Engine again = MakeEngine(SkillLevel::Expert);
    again.PlayTurn();
    EXPECT_TRUE(s.Born.opponent);
    EXPECT_EQ(s.Melds.MeldCount, 2);
}

// The stock card the opponent takes is shown as the settings say, and the pause before the play
// goes on is kept even when the stock is not lit.
TEST_F(OpponentTable, TheStockTakeIsShownAndPausedWithEveryHighlightSetting) {
    struct Case {
        bool noAnimation, noStockHilite;
        const char* shown;
    };
    for (const Case& c : { Case { false, false, "view:AnimateStockToOpponent" },
             Case { false, true, "view:AnimateStockToOpponent" },
             Case { true, false, "view:BlinkStock" }, Case { true, true, "view:BlinkStock" } }) {
        game.log.clear();
        game.ctx.prefs.NoAnimation = c.noAnimation;
        game.ctx.prefs.NoStockHilite = c.noStockHilite;
        Opp("2C 5D 9S");
        Pile("KH");
        Stock("7C 4S");
        Engine e = MakeEngine(SkillLevel::Carefree);
        ASSERT_TRUE(e.ChooseDrawSource());
        const bool shown = std::any_of(game.log.begin(), game.log.end(),
            [&](const std::string& entry) { return entry.rfind(c.shown, 0) == 0; });
        EXPECT_TRUE(shown) << c.noAnimation << c.noStockHilite;
    }
}

} // namespace
} // namespace quorvane::test
