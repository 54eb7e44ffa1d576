/*
 * Checks which cards may be melded or laid off, and how an accepted play is stored on the table.
 * TestMeld only judges: it returns a verdict with the kind and the lowest and highest rank.
 * ApplyMeld then takes that verdict and changes the table, so the two are called in that order
 * with the same cards and target. The tables of cases run the same plays under different ace,
 * Persian and restriction rules.
 */
#include "game/MeldRules.h"

#include "support/CardNotation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The defaults give the plain rules, so a case names only the option it depends on.
struct Options {
    bool aceMustBeLow = false;
    bool persian = false;
    MeldRestriction restrict = MeldRestriction::None;
};

Rules Make(const Options& o) {
    Rules r;
    r.AceMustBeLow = o.aceMustBeLow;
    r.Persian = o.persian;
    r.RestrictMelds = o.restrict;
    return r;
}

// Lays the melds one play after another, each a new meld or (with "+") onto the last meld.
struct Table {
    MeldTable melds;
    Rules rules;
    MeldVerdict last;

    // A refused play leaves the table as it was, and its verdict stays in last. Targets count from
    // 1, and NewMeld asks for a meld of its own.
    bool Play(const std::string& cards, int target = NewMeld) {
        last = TestMeld(Cards(cards), target, melds, rules);
        if (last.valid)
            ApplyMeld(Cards(cards), target, last, melds, SideCode::Player);
        return last.valid;
    }
};

} // namespace

TEST(TestMeld, NewMelds) {
    struct Case {
        const char* cards;
        Options options;
        bool valid;
        MeldKind kind;
        int low;
        int high;
    };
    // An ace counts 1 in a low run and 14 above a King, and it cannot be both, so King, Ace, Two
    // is refused under each rule tried. A group of aces has rank 1, while a group of jokers has
    // rank 14. The restrictions refuse melds that are otherwise well formed.
    const Case cases[] = {
        { "5C 6C 7C", {}, true, MeldKind::Run, 5, 7 },
        { "7C 5C 6C", {}, true, MeldKind::Run, 5, 7 },
        { "AD 2D 3D", {}, true, MeldKind::LowAceRun, 1, 3 },
        { "QH KH AH", {}, true, MeldKind::Run, 12, 14 },
        { "AH QH KH", { .aceMustBeLow = true }, false, MeldKind::Run, 1, 1 },
        { "KS AS 2S", {}, false, MeldKind::Run, 0, 0 },
        { "KS AS 2S", { .aceMustBeLow = true }, false, MeldKind::Run, 0, 0 },
        { "KS AS 2S", { .persian = true }, false, MeldKind::Run, 0, 0 },
        { "7C 7D 7S", {}, true, MeldKind::Group, 7, 7 },
        { "7C 7D 8C", {}, false, MeldKind::Group, 7, 7 },
        { "AC AD AS", {}, true, MeldKind::Group, 1, 1 },
        { "5C 6C 7C", { .restrict = MeldRestriction::SameRankOnly }, false, MeldKind::Run, 5, 7 },
        { "7C 7D 7S", { .restrict = MeldRestriction::SameRankOnly }, true, MeldKind::Group, 7, 7 },
        { "7C 7D 7S", { .restrict = MeldRestriction::RunsOnly }, false, MeldKind::Group, 7, 7 },
        { "5C 6C 7C", { .restrict = MeldRestriction::RunsOnly }, true, MeldKind::Run, 5, 7 },
        { "JK1 JK2 JK3", { .persian = true }, true, MeldKind::Group, 14, 14 },
        { "QC KC JK1", { .persian = true }, false, MeldKind::Run, 12, 13 },
        { "5C 6D 7C", {}, false, MeldKind::Run, 5, 5 },
    };
    for (const auto& c : cases) {
        MeldTable empty;
        const MeldVerdict v = TestMeld(Cards(c.cards), NewMeld, empty, Make(c.options));
        EXPECT_EQ(v.valid, c.valid) << c.cards;
        // For a refused meld only the refusal is checked. The kind and ranks listed with it are
        // not compared.
        if (c.valid) {
            EXPECT_EQ(v.Kind, c.kind) << c.cards;
            EXPECT_EQ(v.Low, c.low) << c.cards;
            EXPECT_EQ(v.High, c.high) << c.cards;
        }
        EXPECT_EQ(empty.MeldCount, 0) << "the test changes nothing";
    }
}

TEST(TestMeld, LayOffs) {
    struct Case {
        const char* meld;
        const char* layOff;
        Options options;
        bool valid;
        int low;
        int high;
    };
    // The cards of one lay-off are judged together and in either order: 4C and 8C stretch 5 to 7
    // into 4 to 8. 3C alone is refused because the Four is missing. A run that has its ace at one
    // end takes nothing beyond it, and under the Persian rule the ace does not go below a Two.
    const Case cases[] = {
        { "5C 6C 7C", "4C 8C", {}, true, 4, 8 },
        { "5C 6C 7C", "8C 4C", {}, true, 4, 8 },
        { "5C 6C 7C", "3C", {}, false, 5, 7 },
        { "AD 2D 3D", "KD", {}, false, 1, 3 },
        { "AD 2D 3D", "4D", {}, true, 1, 4 },
        { "QH KH AH", "2H", {}, false, 12, 14 },
        { "QH KH AH", "JH", {}, true, 11, 14 },
        { "JH QH KH", "AH", { .aceMustBeLow = true }, false, 11, 13 },
        { "2S 3S 4S", "AS", {}, true, 1, 4 },
        { "2S 3S 4S", "AS", { .persian = true }, false, 2, 4 },
        { "7C 7D 7S", "7H", {}, true, 7, 7 },
        { "7C 7D 7S", "8H", {}, false, 7, 7 },
    };
    for (const auto& c : cases) {
        Table table { {}, Make(c.options), {} };
        ASSERT_TRUE(table.Play(c.meld)) << c.meld;
        EXPECT_EQ(table.Play(c.layOff, 1), c.valid) << c.meld << " + " << c.layOff;
        // Checked after refusals as well, where the ranks must still be those of the first meld.
        EXPECT_EQ(table.melds[1].Low, c.low) << c.meld << " + " << c.layOff;
        EXPECT_EQ(table.melds[1].High, c.high) << c.meld << " + " << c.layOff;
    }
}

TEST(TestMeld, LoneCardsGrowIntoMelds) {
    struct Case {
        const char* lone;
        const char* next;
        Options options;
        bool valid;
        MeldKind kind;
        int low;
        int high;
    };
    // A lone card has not settled what it will become, so the next card decides: the same Seven
    // turns into a group with 7H, or a run with 8C or 6C. A lone ace can go either way too, as 1
    // with a Two or 14 with a King, unless a rule closes one end.
    const Case cases[] = {
        { "AC", "2C", {}, true, MeldKind::LowAceRun, 1, 2 },
        { "AC", "2C", { .persian = true }, false, MeldKind::Run, 14, 14 },
        { "AC", "KC", {}, true, MeldKind::Run, 13, 14 },
        { "AC", "AD", {}, true, MeldKind::Group, 1, 1 },
        { "7C", "7H", {}, true, MeldKind::Group, 7, 7 },
        { "7C", "8C", {}, true, MeldKind::Run, 7, 8 },
        { "7C", "6C", {}, true, MeldKind::Run, 6, 7 },
        { "JK2", "KD", { .persian = true }, true, MeldKind::Run, 13, 14 },
        // With the ace barred from the top a lone ace is low only.
        { "AC", "KC", { .aceMustBeLow = true }, false, MeldKind::Run, 14, 14 },
        { "AC", "2C", { .aceMustBeLow = true }, true, MeldKind::LowAceRun, 1, 2 },
        { "AC", "AD", { .aceMustBeLow = true }, true, MeldKind::Group, 1, 1 },
        // Jokers share rank 14 with a lone high ace but group only among themselves.
        { "AC", "JK1 JK2", { .persian = true }, false, MeldKind::Run, 14, 14 },
        { "JK1", "AD AS", { .persian = true }, false, MeldKind::Run, 14, 14 },
        { "JK1", "JK2 JK3", { .persian = true }, true, MeldKind::Group, 14, 14 },
    };
    for (const auto& c : cases) {
        Table table { {}, Make(c.options), {} };
        // A single card is accepted here as a new meld, which is what lets the lay-off that
        // follows aim at meld 1.
        ASSERT_TRUE(table.Play(c.lone));
        EXPECT_EQ(table.melds[1].Kind, MeldKind::Run) << "a lone card is held as a run";
        EXPECT_EQ(table.Play(c.next, 1), c.valid) << c.lone << " + " << c.next;
        if (c.valid) {
            EXPECT_EQ(table.melds[1].Kind, c.kind) << c.lone << " + " << c.next;
            EXPECT_EQ(table.melds[1].Low, c.low) << c.lone << " + " << c.next;
            EXPECT_EQ(table.melds[1].High, c.high) << c.lone << " + " << c.next;
        }
    }
}

TEST(TestMeld, AFullTableTakesNoNewMeldButStillTakesLayOffs) {
    Table table { {}, Rules {}, {} };
    // Odd melds are groups and even ones runs, and the same cards come back each time, so the
    // table does not mind repeats. The last lay-off needs a run in the last place, so this test
    // counts on MaxMelds being even: a group of Sevens would refuse 8H.
    for (int m = 1; m <= MaxMelds; ++m)
        ASSERT_TRUE(table.Play(m % 2 == 1 ? "7C 7D 7S" : "5H 6H 7H"));
    EXPECT_FALSE(table.Play("QD QH QS"));
    EXPECT_EQ(table.melds.MeldCount, MaxMelds);
    EXPECT_TRUE(table.Play("8H", MaxMelds));
}

TEST(TestMeld, LoneJokerAndKingTakeTheQueen) {
    Table table { {}, Make({ .persian = true }), {} };
    ASSERT_TRUE(table.Play("JK2"));
    // The lone joker is held as a run at rank 14, so the King fits below it as 13 and the Queen
    // then brings the low end to 12.
    ASSERT_TRUE(table.Play("KD", 1));
    EXPECT_TRUE(table.Play("QD", 1));
    EXPECT_EQ(table.melds[1].Low, 12);
    EXPECT_FALSE(table.Play("JK1", 1)) << "a joker never joins a run";
}

TEST(TestMeld, SelectionOrderNeverChangesTheVerdict) {
    // Valid and invalid plays are mixed: King, Ace, Two turns the corner, and the last one lacks
    // its Six.
    const char* plays[]
        = { "9S 10S JS QS KS AS", "AH 2H 3H 4H", "KS AS 2S", "8D 8C 8H 8S", "3C 5C 4C 7C" };
    // The fixed seed repeats the same series of orders on each run, so a failure can be seen
    // again.
    std::mt19937 shuffle(7);
    for (const char* play : plays) {
        auto cards = Cards(play);
        MeldTable empty;
        // The verdict for the order as written is the measure, so this test shows only that order
        // does not matter. Whether the verdict is right is checked by the cases above.
        const bool expected = TestMeld(cards, NewMeld, empty, Rules {}).valid;
        for (int i = 0; i < 20; ++i) {
            std::shuffle(cards.begin(), cards.end(), shuffle);
            EXPECT_EQ(TestMeld(cards, NewMeld, empty, Rules {}).valid, expected) << Notation(cards);
        }
    }
}

TEST(ApplyMeld, KeepsCardsInDescendingOrderWithTheSidesDigit) {
    MeldTable melds;
    const auto run = Cards("QH AH KH");
    const auto v = TestMeld(run, NewMeld, melds, Rules {});
    ASSERT_TRUE(v.valid);
    // The return value is the place of the meld on the table, here the first.
    EXPECT_EQ(ApplyMeld(run, NewMeld, v, melds, SideCode::Opponent), 1);
    const Meld& m = melds[1];
    EXPECT_EQ(Notation({ m[1], m[2], m[3] }), "AH KH QH");
    // The last digit of a stored card tells which side laid it, so codes on the table can differ
    // from those in a hand by that digit.
    EXPECT_EQ(m[1] % 10, ByOpponent);

    const auto low = Cards("3D AD 2D");
    const auto lv = TestMeld(low, NewMeld, melds, Rules {});
    ApplyMeld(low, NewMeld, lv, melds, SideCode::Player);
    // The ace goes last here but first in the run above, as it counts 1 in one and 14 in the
    // other.
    EXPECT_EQ(Notation({ melds[2][1], melds[2][2], melds[2][3] }), "3D 2D AD");

    const auto group = Cards("7C 7H 7D");
    const auto gv = TestMeld(group, NewMeld, melds, Rules {});
    ApplyMeld(group, NewMeld, gv, melds, SideCode::Player);
    // Ranks are equal in a group, so the suits decide: hearts, then diamonds, then clubs.
    // GroupSuit marks that the meld has no single suit.
    EXPECT_EQ(Notation({ melds[3][1], melds[3][2], melds[3][3] }), "7H 7D 7C");
    EXPECT_EQ(melds[3].Suit, GroupSuit);
}
