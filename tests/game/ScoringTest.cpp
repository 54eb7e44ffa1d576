/*
 * Checks scoring at three levels: the points of one play, the deductions and bonus that close a
 * round, and the conditions that end a game. Plays go through Scorer, which tests each one,
 * applies it to its own meld table and then asks for the points, so later plays see what earlier
 * ones laid. The round and game tests fill in a GameState by hand instead. Hand slots and meld
 * numbers start at 1.
 */
#include "game/Scoring.h"

#include "game/MeldRules.h"
#include "support/CardNotation.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Scores a sequence of plays by one side the way the turn does: each play against the table as
// it stands.
struct Scorer {
    Rules rules;
    MeldTable melds;

    int Play(const std::string& text, int target = NewMeld) {
        const auto cards = Cards(text);
        const auto v = TestMeld(cards, target, melds, rules);
        EXPECT_TRUE(v.valid) << text;
        // The count and the lone card must be read before ApplyMeld changes the table. With AS
        // alone in meld 1, laying 2S there gives before = 1 and passes the ace as lone; a new or
        // larger meld passes 0.
        const int before = target == NewMeld ? 0 : melds[target].Count;
        const CardCode lone = before == 1 ? melds[target][1] : 0;
        const int index = ApplyMeld(cards, target, v, melds, SideCode::Player);
        return PlayPoints(cards, before, melds[index].Kind, lone, rules);
    }
};

} // namespace

TEST(PlayPoints, MeldPlays) {
    struct Case {
        const char* cards;
        Rules rules;
        int points;
    };
    Rules twoClubs;
    twoClubs.TwoClubs = true;
    Rules base5;
    base5.ScoreBase5 = true;
    Rules four;
    four.FourOfAKind = true;
    Rules persian;
    persian.Persian = true;
    // An ace counts 1 in the low run (1 + 2 + 3 = 6) and 15 above a King (10 + 10 + 15 = 35).
    // TwoClubs makes the first run 1 + 50 + 3 = 54. ScoreBase5 counts 5 below the Ten and 10 for
    // Ten and Jack, so 9-10-J is 25. FourOfAKind doubles the sevens from 28 to 56, and each joker
    // counts 20.
    const Case cases[] = {
        { "AC 2C 3C", {}, 6 },
        { "AC 2C 3C", twoClubs, 54 },
        { "QC KC AC", {}, 35 },
        { "AC 2C 3C", base5, 15 },
        { "9H 10H JH", base5, 25 },
        { "7C 7D 7S 7H", four, 56 },
        { "7C 7D 7S 7H", {}, 28 },
        { "JK1 JK2 JK3", persian, 60 },
    };
    for (const auto& c : cases) {
        Scorer s { c.rules, {} };
        EXPECT_EQ(s.Play(c.cards), c.points) << c.cards;
    }
}

// A Two under a lone ace takes back the ace's 15 and scores the ace and itself at their ace-low
// values, so the run laid card by card scores what it scores laid at once, in every mode.
TEST(PlayPoints, TwoUnderALoneAceRevaluesTheAce) {
    struct Case {
        const char* name;
        bool twoClubs;
        bool base5;
        const char* suit;
        int two; // the Two's points under the lone ace
    };
    // Each value is the low ace plus the Two, less the 15 already scored: 1 + 2 - 15 = -12, 1 + 50
    // - 15 = 36, 5 + 5 - 15 = -5 and 5 + 50 - 15 = 40. With both rules on, the Two of Clubs keeps
    // its 50.
    const Case cases[] = {
        { "plain", false, false, "S", -12 },
        { "TwoClubs, another suit", true, false, "S", -12 },
        { "TwoClubs, the Two of Clubs", true, false, "C", 36 },
        { "ScoreBase5", false, true, "S", -5 },
        { "TwoClubs and ScoreBase5, the Two of Clubs", true, true, "C", 40 },
    };
    for (const auto& c : cases) {
        const std::string suit = c.suit;
        Scorer one;
        one.rules.TwoClubs = c.twoClubs;
        one.rules.ScoreBase5 = c.base5;
        // Copied after the rules are set and before a card is laid, so both scorers play by the
        // same rules from empty tables.
        Scorer together = one;
        EXPECT_EQ(one.Play("A" + suit), 15) << c.name;
        EXPECT_EQ(one.Play("2" + suit, 1), c.two) << c.name;
        EXPECT_EQ(one.melds[1].Kind, MeldKind::LowAceRun) << c.name;
        const int three = one.Play("3" + suit, 1);
        EXPECT_EQ(15 + c.two + three, together.Play("A" + suit + " 2" + suit + " 3" + suit))
            << c.name;
    }
}

// The Two's -12 takes back the 15 of a lone ace that the Two turns low, and nothing else: the
// plays before it do not matter, only the one card it is laid against.
TEST(PlayPoints, TheMinusTwelveTwoOnlyTurnsALoneAceLow) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> plays; // cards and target (0 a new meld)
        int lastPoints;
    };
    // Two and Three laid together under the ace give 1 + 2 + 3 - 15 = -9. Under a lone Three the
    // Two earns its plain 2, even right after a play worth 15.
    const Case cases[] = {
        { "Two under a lone ace after other plays",
            { { "9D 10D JD", 0 }, { "AS", 0 }, { "QD", 1 }, { "2S", 2 } }, -12 },
        { "Two and Three under a lone ace", { { "AS", 0 }, { "2S 3S", 1 } }, -9 },
        { "Two under a lone Three after a 15-point ace",
            { { "JC QC KC", 0 }, { "3H", 0 }, { "AC", 1 }, { "2H", 2 } }, 2 },
        { "Two under a lone Three after a 15-point play",
            { { "3H", 0 }, { "5C 5D 5S", 0 }, { "2H", 1 } }, 2 },
    };
    for (const auto& c : cases) {
        Scorer s;
        int points = 0;
        for (const auto& [cards, target] : c.plays)
            points = s.Play(cards, target);
        EXPECT_EQ(points, c.lastPoints) << c.name;
    }
}

// Doubling needs all four cards in one play. The fourth Seven added to three on the table earns
// its plain 7, so the set brings 28 rather than 56.
TEST(PlayPoints, FourthSevenLaidOffIsNotDoubled) {
    Scorer s;
    s.rules.FourOfAKind = true;
    EXPECT_EQ(s.Play("7C 7D 7S"), 21);
    EXPECT_EQ(s.Play("7H", 1), 7);
}

TEST(HeldValue, CardValuesInEveryMode) {
    struct Case {
        const char* card;
        bool base5;
        bool special;
        int value;
    };
    const Case cases[] = {
        { "QS", false, true, 50 },
        { "QS", false, false, 10 },
        { "2C", false, true, 50 },
        { "2C", true, false, 5 },
        { "9D", true, false, 5 },
        { "9D", false, false, 9 },
        { "10D", true, false, 10 },
        { "AH", true, false, 15 },
        { "AH", false, false, 15 },
        { "JK4", false, false, 20 },
    };
    for (const auto& c : cases) {
        Rules r;
        r.ScoreBase5 = c.base5;
        r.QueenSpades = r.TwoClubs = c.special;
        EXPECT_EQ(HeldCardValue(Card(c.card), r), c.value) << c.card;
    }
}

TEST(ScoreRound, DeductsHeldCardsAndGivesTheGoingOutBonus) {
    GameState state;
    Hand& opp = state.OpponentHand;
    for (CardCode c : Cards("KC QS 5D"))
        opp[++opp.SlotCount] = c;
    // An empty slot inside SlotCount must cost nothing: the deduction is 10 + 50 + 5 = 65 for the
    // three cards alone.
    opp[++opp.SlotCount] = EmptySlot;
    opp.EmptyCount = 1;
    opp.RecountCards();
    state.RoundScore = { 40, 10 };
    state.GameTotal = { 100, 200 };
    state.WhoseTurn = SideCode::Player;

    Rules rules;
    rules.GoingOut = true;
    rules.QueenSpades = true;
    ScoreRound(state, rules);
    // The player's hand is empty, so going out adds 50 to the 40 points. The round results then go
    // onto the totals: 100 + 90 = 190 and 200 - 55 = 145.
    EXPECT_EQ(state.RoundScore.player, 90);
    EXPECT_EQ(state.RoundScore.opponent, 10 - 65);
    EXPECT_EQ(state.GameTotal.player, 190);
    EXPECT_EQ(state.GameTotal.opponent, 145);
    EXPECT_EQ(RoundWinner(state), SideCode::Player);
}

TEST(ScoreRound, NoBonusWhenTheStockRanOutWithCardsInHand) {
    GameState state;
    state.PlayerHand[1] = Card("3C");
    state.PlayerHand.SlotCount = 1;
    state.PlayerHand.RecountCards();
    state.WhoseTurn = SideCode::Opponent;
    state.OpponentHand[1] = Card("4C");
    state.OpponentHand.SlotCount = 1;
    state.OpponentHand.RecountCards();
    Rules rules;
    rules.GoingOut = true;
    ScoreRound(state, rules);
    EXPECT_EQ(state.RoundScore.player, -3);
    EXPECT_EQ(state.RoundScore.opponent, -4);
}

TEST(GameOver, FiveHundredPointGame) {
    struct Case {
        int player;
        int opponent;
        bool over;
        std::optional<SideCode> winner;
    };
    // Reaching 500 ends the game when one side leads. A tie at exactly 500 ends it with no winner,
    // while a tie at 510 plays on.
    const Case cases[] = {
        { 499, 480, false, {} },
        { 505, 500, true, SideCode::Player },
        { 500, 500, true, std::nullopt },
        { 510, 510, false, {} },
        { 400, 520, true, SideCode::Opponent },
        { -30, 501, true, SideCode::Opponent },
    };
    for (const auto& c : cases) {
        GameState state;
        state.GameTotal = { c.player, c.opponent };
        EXPECT_EQ(IsGameOver(state, Rules {}), c.over) << c.player << "-" << c.opponent;
        if (c.over) {
            EXPECT_EQ(GameWinner(state, Rules {}), c.winner) << c.player << "-" << c.opponent;
        }
    }
}

TEST(GameOver, BestOfSevenEndsOnTheFourthWin) {
    Rules rules;
    rules.BestOf7Rounds = true;
    GameState state;
    state.GameTotal = { 900, 0 };
    state.RoundsWon = { 3, 3 };
    state.RoundScore = { 10, 10 };
    EXPECT_FALSE(IsGameOver(state, rules)) << "a tied round counts for nobody";
    state.RoundScore = { 5, 10 };
    // IsGameOver counts the round just scored on top of RoundsWon: 3 + 1 is the opponent's fourth
    // win here, but 2 + 1 falls short below. The 900-point total does not end the game in this
    // mode.
    EXPECT_TRUE(IsGameOver(state, rules));
    state.RoundsWon = { 3, 2 };
    EXPECT_FALSE(IsGameOver(state, rules));
}
