#include "game/Refusals.h"

#include "game/TurnActions.h"
#include "support/FakePorts.h"
#include "support/TableSetup.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct Case {
    const char* name;
    std::function<void(GameContext&)> arrange;
    std::function<void(GameContext&)> act;
    RefusalCode code;
    const char* status;
    const char* spoken;
};

void Select(GameContext& ctx, const char* card) {
    ASSERT_TRUE(ToggleSelect(ctx, SlotOf(ctx.state.PlayerHand, card)));
}

void Take(GameContext& ctx, TurnPhase phase, const char* hand) {
    UserTurn(ctx, phase, hand);
}

const auto Phase2 = [](GameContext& ctx) { Take(ctx, TurnPhase::TakeCard, "5C 6C 7C 9H KD"); };
const auto Phase3 = [](GameContext& ctx) { Take(ctx, TurnPhase::MeldOrDiscard, "5C 6C 7C 9H KD"); };

} // namespace

TEST(Refusals, EveryRefusalShowsItsTextsAndChangesNothing) {
    const Case cases[] = {
        { "deck in phase 3", Phase3, [](GameContext& c) { TakeStock(c); },
            RefusalCode::DiscardToEndTurn, "Discard to end your turn.", "You must discard." },
        { "pile in phase 3", Phase3, [](GameContext& c) { PickUpDiscards(c, 1); },
            RefusalCode::DiscardToEndTurn, "Discard to end your turn.", "You must discard." },
        { "empty stock",
            [](GameContext& c) {
                Phase2(c);
                c.state.StockNext = 53;
            },
            [](GameContext& c) { TakeStock(c); }, RefusalCode::NoMoreCards,
            "There are no more cards.", "No more cards." },
        { "meld with nothing selected", Phase3, [](GameContext& c) { MeldCards(c, NewMeld); },
            RefusalCode::NothingSelected, "Select cards for melding first.",
            "Select cards first." },
        { "new meld while the newest is unfinished",
            [](GameContext& c) {
                Phase3(c);
                AddMeld(c.state, "AH");
                Select(c, "5C");
            },
            [](GameContext& c) { MeldCards(c, NewMeld); }, RefusalCode::UnfinishedMeld,
            "Complete unfinished meld first.", "Unfinished meld." },
        { "discard while the newest is unfinished",
            [](GameContext& c) {
                Phase3(c);
                AddMeld(c.state, "AH");
            },
            [](GameContext& c) { Discard(c, 1); }, RefusalCode::UnfinishedMeld,
            "Complete unfinished meld first.", "Unfinished meld." },
        { "select in phase 2", Phase2, [](GameContext& c) { ToggleSelect(c, 1); },
            RefusalCode::TakeCardFirst, "Take a card to start your turn.", "Take a card." },
        { "meld in phase 2", Phase2, [](GameContext& c) { MeldCards(c, 1); },
            RefusalCode::TakeCardFirst, "Take a card to start your turn.", "Take a card." },
        { "selecting the last card to go out",
            [](GameContext& c) {
                c.prefs.rules.DiscardToGoOut = true;
                Take(c, TurnPhase::MeldOrDiscard, "5C");
            },
            [](GameContext& c) { ToggleSelect(c, 1); }, RefusalCode::MustDiscardLastCard,
            "You must discard your last card.", "You must discard." },
        { "discard in phase 2", Phase2, [](GameContext& c) { Discard(c, 1); },
            RefusalCode::NoCardTakenYet, "You haven't taken a card yet.", "Take a card." },
        { "undo button in phase 2", Phase2, [](GameContext& c) { Undo(c); },
            RefusalCode::NoCardTakenYet, "You haven't taken a card yet.", "Take a card." },
        { "discard with cards selected",
            [](GameContext& c) {
                Phase3(c);
                Select(c, "5C");
            },
            [](GameContext& c) { Discard(c, SlotOf(c.state.PlayerHand, "9H")); },
            RefusalCode::DeselectBeforeDiscard, "Deselect cards before discarding.",
            "Dee select cards first." },
        { "a fourteenth selection",
            [](GameContext& c) {
                Take(c, TurnPhase::MeldOrDiscard, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AD");
                for (int slot = 1; slot <= 13; ++slot)
                    ToggleSelect(c, slot);
            },
            [](GameContext& c) { ToggleSelect(c, 14); }, RefusalCode::TooManySelected,
            "Cannot select more than thirteen cards.", "Too many cards." },
        { "meld leaving no discard",
            [](GameContext& c) {
                c.prefs.rules.DiscardToGoOut = true;
                Take(c, TurnPhase::MeldOrDiscard, "5C 6C 7C 9H");
                c.state.JustTakenCard = Card("9H", ByPlayer);
                Select(c, "5C");
                Select(c, "6C");
                Select(c, "7C");
            },
            [](GameContext& c) { MeldCards(c, NewMeld); }, RefusalCode::NoDiscardableCard,
            "You must have a discardable card.", "You must discard." },
        { "cards that do not meld",
            [](GameContext& c) {
                Phase3(c);
                Select(c, "5C");
                Select(c, "6C");
                Select(c, "KD");
            },
            [](GameContext& c) { MeldCards(c, NewMeld); }, RefusalCode::CardsDoNotMeld,
            "These cards cannot meld together.", "In valid meld." },
        { "one card that does not fit",
            [](GameContext& c) {
                Phase3(c);
                AddMeld(c.state, "QH KH AH");
                Select(c, "9H");
            },
            [](GameContext& c) { MeldCards(c, 1); }, RefusalCode::CardDoesNotFitMeld,
            "Selected card doesn't fit with the meld.", "In valid meld." },
        { "cards that do not fit",
            [](GameContext& c) {
                Phase3(c);
                AddMeld(c.state, "QH KH AH");
                Select(c, "9H");
                Select(c, "KD");
            },
            [](GameContext& c) { MeldCards(c, 1); }, RefusalCode::CardsDoNotFitMeld,
            "Selected cards do not fit with the meld.", "In valid meld." },
        { "discard that does not fit",
            [](GameContext& c) {
                Phase2(c);
                AddMeld(c.state, "QH KH AH");
            },
            [](GameContext& c) { DiscardToMeld(c, 1, 1); }, RefusalCode::DiscardDoesNotFitMeld,
            "That discard does not fit with the meld.", "" },
        { "discarding the card just taken",
            [](GameContext& c) {
                Phase2(c);
                PickUpDiscards(c, 1);
            },
            [](GameContext& c) { Discard(c, SlotOf(c.state.PlayerHand, "9C")); },
            RefusalCode::DiscardJustTaken, "Cannot discard the card you just took.",
            "Discard another." },
        { "deselecting the card to meld",
            [](GameContext& c) {
                Take(c, TurnPhase::TakeCard, "5C 6C 7C 9H KD");
                SetDiscards(c.state, "8C 2H 3S", ByOpponent);
                PickUpDiscards(c, 1);
            },
            [](GameContext& c) { ToggleSelect(c, SlotOf(c.state.PlayerHand, "8C")); },
            RefusalCode::MustMeldCard, "You must meld this card (or \"undo\").",
            "You must meld this card.." },
        { "discarding another card while the card to meld is held",
            [](GameContext& c) {
                Take(c, TurnPhase::TakeCard, "5C 6C 7C 9H KD");
                SetDiscards(c.state, "8C 2H 3S", ByOpponent);
                PickUpDiscards(c, 1);
                // Nothing selected, as when something other than a click took the selection
                // away: the card must still be melded first.
                c.state.PlayerHand.ClearSelection();
            },
            [](GameContext& c) { Discard(c, SlotOf(c.state.PlayerHand, "KD")); },
            RefusalCode::MustMeldCard, "You must meld this card (or \"undo\").",
            "You must meld this card.." },
        { "undo button with nothing to undo", Phase3, [](GameContext& c) { Undo(c); },
            RefusalCode::NothingToUndo, "Nothing to undo (you took a new card).",
            "Nothing to undo." },
        { "melding before being born",
            [](GameContext& c) {
                c.prefs.rules.BornToMeld = true;
                Phase3(c);
                Select(c, "5C");
                Select(c, "6C");
                Select(c, "7C");
            },
            [](GameContext& c) { MeldCards(c, NewMeld); }, RefusalCode::NotYetBorn,
            "Cannot meld until you have been \"born\".", "You are not born." },
        { "going out on a two-card meld",
            [](GameContext& c) {
                Take(c, TurnPhase::MeldOrDiscard, "7C 7D");
                Select(c, "7C");
                Select(c, "7D");
            },
            [](GameContext& c) { MeldCards(c, NewMeld); }, RefusalCode::GoingOutUnfinished,
            "Cannot go out with an unfinished meld.", "Unfinished meld." },
        { "going out on a lone card laid before",
            [](GameContext& c) {
                Take(c, TurnPhase::MeldOrDiscard, "7C 7D");
                Select(c, "7C");
                MeldCards(c, NewMeld);
                Select(c, "7D");
            },
            [](GameContext& c) { MeldCards(c, 1); }, RefusalCode::GoingOutUnfinished,
            "Cannot go out with an unfinished meld.", "Unfinished meld." },
        { "going out on a new meld beside a lone card",
            [](GameContext& c) {
                Take(c, TurnPhase::MeldOrDiscard, "7C 4H 5H 6H");
                Select(c, "7C");
                MeldCards(c, NewMeld);
                Select(c, "4H");
                Select(c, "5H");
                Select(c, "6H");
            },
            [](GameContext& c) { MeldCards(c, NewMeld); }, RefusalCode::GoingOutUnfinished,
            "Cannot go out with an unfinished meld.", "Unfinished meld." },
        { "discard with a lone card left behind a newer meld",
            [](GameContext& c) {
                Take(c, TurnPhase::MeldOrDiscard, "7C 4H 5H 6H 9S");
                Select(c, "7C");
                MeldCards(c, NewMeld);
                Select(c, "4H");
                Select(c, "5H");
                Select(c, "6H");
                MeldCards(c, NewMeld);
            },
            [](GameContext& c) { Discard(c, SlotOf(c.state.PlayerHand, "9S")); },
            RefusalCode::UnfinishedMeld, "Complete unfinished meld first.", "Unfinished meld." },
        { "a meld beyond the table's last",
            [](GameContext& c) {
                Take(c, TurnPhase::MeldOrDiscard, "QD QH QS 9H");
                for (int m = 1; m <= MaxMelds; ++m)
                    AddMeld(c.state, m % 2 == 1 ? "7C 7D 7S" : "5H 6H 7H");
                Select(c, "QD");
                Select(c, "QH");
                Select(c, "QS");
            },
            [](GameContext& c) { MeldCards(c, NewMeld); }, RefusalCode::NoRoomForMeld,
            "There is no room for another meld.", "No room for a meld." },
    };
    for (const auto& c : cases) {
        TestGame game;
        c.arrange(game.ctx);
        const std::string handBefore = HandText(game.state().PlayerHand);
        const int discardsBefore = game.state().DiscardCount;
        const int stockBefore = game.state().StockNext;
        const int meldsBefore = game.state().Melds.MeldCount;
        game.speech.spoken.clear();

        c.act(game.ctx);

        EXPECT_EQ(game.ctx.turn.LastRefusal, c.code) << c.name;
        EXPECT_EQ(game.view.status, c.status) << c.name;
        EXPECT_EQ(game.speech.spoken,
            std::string(c.spoken).empty() ? std::vector<std::string> {}
                                          : std::vector<std::string> { c.spoken })
            << c.name;
        EXPECT_EQ(HandText(game.state().PlayerHand), handBefore) << c.name;
        EXPECT_EQ(game.state().DiscardCount, discardsBefore) << c.name;
        EXPECT_EQ(game.state().StockNext, stockBefore) << c.name;
        EXPECT_EQ(game.state().Melds.MeldCount, meldsBefore) << c.name;
    }
}

TEST(Refusals, TheSameRefusalTwiceRingsTheBellOnce) {
    TestGame game;
    Phase2(game.ctx);
    Discard(game.ctx, 1);
    Discard(game.ctx, 1);
    EXPECT_EQ(game.sounds.beeps, 1);
    ToggleSelect(game.ctx, 1);
    EXPECT_EQ(game.sounds.beeps, 2);
}

TEST(Refusals, ErrorBoxShowsTheRefusalWithAnAssistButton) {
    TestGame game;
    game.ctx.prefs.DisplayErrorBox = true;
    Phase2(game.ctx);
    Discard(game.ctx, 1);
    ShowRefusal(game.ctx, RefusalCode::WaitForYourTurn);
    ASSERT_EQ(game.dialogs.shown.size(), 2u);
    const MessageRequest& box = game.dialogs.shown[0];
    EXPECT_EQ(box.title, "You Can't Do That");
    EXPECT_EQ(box.text, "You haven't taken a card yet.");
    EXPECT_EQ(box.kind, MessageKind::Notice);
    EXPECT_EQ(box.captions[0], "OK");
    EXPECT_EQ(box.captions[1], "Assist");
    EXPECT_EQ(game.dialogs.shown[1].captions[1], "") << "no Assist for \"Wait for your turn.\"";
    EXPECT_TRUE(game.ctx.turn.RefusalText.empty());
    EXPECT_EQ(
        game.speech.spoken, (std::vector<std::string> { "Take a card.", "Wait for your turn." }));
}

TEST(Refusals, ClearingPutsThePromptBack) {
    TestGame game;
    Phase2(game.ctx);
    game.ctx.prompt.PromptText = "Your turn.  Take a card.";
    Discard(game.ctx, 1);
    ShowRefusal(game.ctx, RefusalCode::None);
    EXPECT_EQ(game.view.status, "Your turn.  Take a card.");
    EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::None);
}

// The refusals no action of the table above reaches: the busy table's, the drag of a stock card
// onto a meld, and the double click the window asks for.
TEST(Refusals, TheWindowsOwnRefusalsHaveTheirTexts) {
    const struct {
        RefusalCode code;
        const char* status;
        const char* spoken;
    } table[] = {
        { RefusalCode::WaitForYourTurn, "Wait for your turn.", "Wait for your turn." },
        { RefusalCode::StockCardDoesNotFitMeld, "Stock card cannot fit with the meld.", "" },
        { RefusalCode::DoubleClickToDiscard, "Double-click right button to discard.",
            "Double-click right button to discard." },
    };
    for (const auto& row : table) {
        const Refusal* refusal = FindRefusal(row.code);
        ASSERT_NE(refusal, nullptr) << row.status;
        EXPECT_STREQ(refusal->statusText, row.status);
        EXPECT_STREQ(refusal->spokenText, row.spoken) << row.status;
    }
    EXPECT_EQ(FindRefusal(RefusalCode::None), nullptr);
}
