/*
 * Checks the wording of the help shown to the user for the state of their turn: a caption and two
 * labels. A table of situations drives the main test. Each row names a turn phase, a change to
 * make to the table and the exact texts expected, and the loop builds a new game for it, applies
 * the change and compares the result of ExplainSituation. A second test covers ExplainReading,
 * which turns the same three texts into one string.
 */
#include "opponent/ExplainTexts.h"

#include "support/FakePorts.h"
#include "support/TableSetup.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace quorvane {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// ExplainTexts and not in the test namespace. With it a failed comparison prints the three texts
// in brackets, where an empty label shows as [].
void PrintTo(const ExplainTexts& t, std::ostream* os) {
    *os << '[' << t.caption << "] [" << t.first << "] [" << t.second << ']';
}
} // namespace quorvane

namespace quorvane::test {
namespace {

struct Situation {
    const char* name;
    TurnPhase phase;
    // Runs after the common hand is dealt, so it may select cards from that hand or replace it.
    std::function<void(GameContext&)> arrange;
    ExplainTexts expected;
};

// Each card named must already be in the user's hand and be named once, since the count goes up
// for every name given.
void Select(GameContext& ctx, std::initializer_list<const char*> cards) {
    Hand& hand = ctx.state.PlayerHand;
    for (const char* card : cards) {
        hand.SetSelected(SlotOf(hand, card), true);
        // The count is kept beside the slot flags, so both are set here: "5C 6C" leaves two flags
        // and a SelectedCount of 2.
        ++hand.SelectedCount;
    }
}
// A group of Nines, which shares no card with the hand the loop deals.
void MeldOnTable(GameContext& ctx) {
    AddMeld(ctx.state, "9H 9D 9S");
}
// Both settings are needed: the loop marks the user as born beforehand, and the case is about the
// rule being in force.
void Unborn(GameContext& ctx) {
    ctx.prefs.rules.BornToMeld = true;
    ctx.state.Born.player = false;
}

const std::string Turn = "Your Turn To Play";
const std::string Take = "Take a new card from the stock.";
// The two leading spaces separate this sentence from Take, to which it is appended directly.
const std::string TakeLast = "  Alternatively, you may take the last card of the discard heap.";
const std::string AnyDiscard
    = "Or you may select any discard, if you are able to meld it on this turn.";
// Left without a full stop, because the cases end it either with "." or with the clause about an
// existing meld.
const std::string MustMeld = "You must meld the discard you selected.  Select more of your cards "
                             "to create a new meld";
const std::string NotBorn
    = "You are not \"born\" until you have taken and melded from the discard pile.";
const std::string LastDiscardNote = "However, taking the last discard (as an alternative to taking "
                                    "a new card from the stock) doesn't count.";
const std::string Deselect = "Or left-click on each of the highlighted cards to deselect them, "
                             "and then discard one of your cards.";
const std::string NewMeld = "Select three or more cards to make a new meld";

TEST(Explain, EachSituationHasItsCaptionAndLabels) {
    // Neighbouring rows often differ in one condition. The first two share the TakeCard phase, for
    // example, so StockExhausted alone accounts for their different texts.
    const Situation cases[] = {
        { "the round finishing", TurnPhase::TakeCard,
            [](GameContext& c) { c.state.StockExhausted = true; },
            { "Finishing Round",
                "If you didn't want to take discards after all, click on the stock (where the "
                "red cross is).",
                "Otherwise meld cards and discard from your hand to end the game" } },
        { "a card to take", TurnPhase::TakeCard, [](GameContext&) {},
            { "Take A Card", Take + TakeLast, AnyDiscard } },
        { "a card to take, the last discard melded", TurnPhase::TakeCard,
            [](GameContext& c) { c.prefs.rules.MeldLastDiscard = true; },
            { "Take A Card", Take, AnyDiscard } },
        { "the must-meld card, melds on the table", TurnPhase::MeldOrDiscard,
            [](GameContext& c) {
                MeldOnTable(c);
                c.state.MustMeldCard = Card("5C", ByPlayer);
                Select(c, { "5C" });
            },
            { "Your Turn To Play", MustMeld + ", or add this card to an existing meld.",
                "Or \"Undo\" to start your turn over." } },
        { "the must-meld card, an empty table", TurnPhase::MeldOrDiscard,
            [](GameContext& c) {
                c.state.MustMeldCard = Card("5C", ByPlayer);
                Select(c, { "5C" });
            },
            { Turn, MustMeld + ".", "Or \"Undo\" to start your turn over." } },
        { "the last slot", TurnPhase::MeldOrDiscard,
            [](GameContext& c) { SetHand(c.state.PlayerHand, "KH"); },
            { Turn, "You must discard your last card.", "" } },
        { "selected, not born", TurnPhase::MeldOrDiscard,
            [](GameContext& c) {
                Unborn(c);
                Select(c, { "5C" });
            },
            { Turn, NotBorn, LastDiscardNote } },
        { "selected, not born, the last discard melded", TurnPhase::MeldOrDiscard,
            [](GameContext& c) {
                Unborn(c);
                // Under this rule the note about the last discard is dropped, so the second label
                // is expected to be empty.
                c.prefs.rules.MeldLastDiscard = true;
                Select(c, { "5C" });
            },
            { Turn, NotBorn, "" } },
        { "selected, a meld on the table", TurnPhase::MeldOrDiscard,
            [](GameContext& c) {
                MeldOnTable(c);
                // Three cards would make a new meld, yet with a meld on the table the general
                // advice is expected; the same three on an empty table give only the click on the
                // mat.
                Select(c, { "5C", "6C", "7C" });
            },
            { Turn,
                "If you wish, select more of your cards for melding. Then click on an existing "
                "meld, or on the mat for a new meld.",
                Deselect } },
        { "two selected, an empty table", TurnPhase::MeldOrDiscard,
            [](GameContext& c) {
                // One card short of the three a new meld takes, so the text still asks for more.
                Select(c, { "5C", "6C" });
            },
            { Turn,
                "Select more of your cards for melding, then click on the mat to execute the "
                "meld.",
                Deselect } },
        { "three selected, an empty table", TurnPhase::MeldOrDiscard,
            [](GameContext& c) {
                Select(c, { "5C", "6C", "7C" });
            },
            { Turn, "Click on the mat to execute the meld.", Deselect } },
        { "nothing selected, not born", TurnPhase::MeldOrDiscard, Unborn,
            { Turn, "You cannot meld because you have not yet been \"born\".",
                "Discard one of your cards to end your turn." } },
        { "nothing selected, a meld on the table", TurnPhase::MeldOrDiscard, MeldOnTable,
            { Turn, NewMeld + ", or select one or more cards to add to an existing meld.",
                "Or discard one of your cards to end your turn." } },
        { "nothing selected, an empty table", TurnPhase::MeldOrDiscard, [](GameContext&) {},
            { Turn, NewMeld + ".", "Or discard one of your cards to end your turn." } },
        { "the round over", TurnPhase::RoundOver, [](GameContext&) {}, { "Assist", "", "" } },
        { "the opponent's turn", TurnPhase::OpponentTurn, [](GameContext&) {},
            { "Assist", "", "" } },
    };
    for (const Situation& c : cases) {
        // A new game for each row keeps rules, melds and selections from carrying over to the
        // next.
        TestGame game;
        // Set before arrange runs, so that Unborn can take it back.
        game.ctx.state.Born.player = true;
        UserTurn(game.ctx, c.phase, "5C 6C 7C 10D KH");
        c.arrange(game.ctx);
        EXPECT_EQ(ExplainSituation(game.ctx.state, game.ctx.prefs.rules), c.expected) << c.name;
    }
}

// The caption is not read out. The labels are joined by " . . . ." with no space after it, so
// "One." and "Two." give "One. . . . .Two."
TEST(Explain, ReadingJoinsBothLabelsWithAPause) {
    EXPECT_EQ(ExplainReading({ "Take A Card", "One.", "Two." }), "One. . . . .Two.");
}

} // namespace
} // namespace quorvane::test
