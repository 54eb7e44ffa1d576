/*
 * Drives the player's turn through its action functions and checks what they leave in the game
 * state, the view, the sounds and the speech. Tests set up a TestGame with fake ports, usually
 * deal a position with UserTurn, and then act in turn order: take a card, select, meld, discard. A
 * refusal shows as a false result, usually with a reason in LastRefusal. In the dealt text the
 * first stock card is the next one drawn, and the last discard is the top of the pile.
 */
#include "game/TurnActions.h"

#include "game/Prompts.h"
#include "support/FakePorts.h"
#include "support/TableSetup.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Looks the card up by name on each call, because taking and sorting cards shifts the slots. It
// toggles, so calling it on a selected card tries to deselect that card, and the result is false
// when the change is refused.
bool Select(GameContext& ctx, const char* card) {
    return ToggleSelect(ctx, SlotOf(ctx.state.PlayerHand, card));
}

} // namespace

TEST(TakeStock, DrawsSortsAnimatesAndSetsTheUndoPointAfterTheDraw) {
    TestGame game;
    UserTurn(game.ctx, TurnPhase::TakeCard, "KD 9H 5C", "7S 2D");
    ASSERT_TRUE(TakeStock(game.ctx));
    const GameState& s = game.state();
    EXPECT_EQ(HandText(s.PlayerHand), "5C 7S 9H KD");
    EXPECT_EQ(s.Phase, TurnPhase::MeldOrDiscard);
    // The two stock cards fill the end of the 52-card deck, so drawing one leaves position 52 as
    // the next.
    EXPECT_EQ(s.StockNext, 52);
    EXPECT_EQ(s.Snapshots.player.hand.CardCount, 4) << "Undo keeps the drawn card";
    EXPECT_EQ(game.Entries("view:AnimateStockToHand").front(), "(2)");
    EXPECT_TRUE(game.Logged("sound:card.wav"));
    EXPECT_EQ(game.view.status, "Play your turn.  Meld or discard.");
}

TEST(TakeStock, ACardDroppedOnTheLastCardBeforeTheSetAsideGroupStaysOutOfIt) {
    TestGame game;
    // With NoPlayerSort on, the drawn Seven stays where it is dropped, after the Nine, instead of
    // going by rank between the Five and the Nine.
    game.ctx.prefs.NoPlayerSort = true;
    UserTurn(game.ctx, TurnPhase::TakeCard, "2C 5D 9S KH", "7S 2D");
    GameState& s = game.state();
    s.MoveWithinPlayerHand(4, -1);
    s.SortPlayerHand(SortMode::Sort, game.ctx.prefs);
    const int nine = SlotOf(s.PlayerHand, "9S");
    ASSERT_EQ(nine, s.PlayerHand.SetAsideStart - 1);
    ASSERT_TRUE(TakeStock(game.ctx, nine));
    EXPECT_EQ(s.PlayerHand.FindCard(Card("7S")), nine + 1);
    // Inserting right at the boundary has to push SetAsideStart up by one; otherwise the Seven
    // would count as part of the group beside the King.
    EXPECT_LT(s.PlayerHand.FindCard(Card("7S")), s.PlayerHand.SetAsideStart);
    EXPECT_EQ(s.SetAsideCardCount(), 1) << "the group holds the King alone";
}

TEST(PickUpDiscards, TakingThreeSelectsTheChosenCardAndUndoPutsThemBack) {
    TestGame game;
    UserTurn(game.ctx, TurnPhase::TakeCard, "5C 6C KD", "2D", "3H 8C 9S 2S");
    // The 2 is a pile position counted from the bottom. The 8C there and both cards above it are
    // taken, so the hand grows from 3 to 6 and only the 3H remains.
    ASSERT_TRUE(PickUpDiscards(game.ctx, 2));
    GameState& s = game.state();
    EXPECT_EQ(s.DiscardCount, 1);
    EXPECT_EQ(s.PlayerHand.CardCount, 6);
    EXPECT_TRUE(s.PlayerHand.IsSelected(SlotOf(s.PlayerHand, "8C")));
    EXPECT_EQ(s.PlayerHand.SelectedCount, 1);
    EXPECT_TRUE(SameCard(s.MustMeldCard, Card("8C")));
    EXPECT_TRUE(s.Born.player);
    EXPECT_EQ(s.PlayerHand[SlotOf(s.PlayerHand, "9S")] % 10, ByPlayer);

    // The pickup already selected the Eight, so this call tries to deselect it. Until it is
    // melded, the chosen card can be neither deselected nor discarded.
    EXPECT_FALSE(Select(game.ctx, "8C"));
    EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::MustMeldCard);
    EXPECT_FALSE(Discard(game.ctx, SlotOf(s.PlayerHand, "8C")));
    EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::MustMeldCard);

    // After a pickup, Undo goes back to before the taking, unlike after a stock draw, where the
    // drawn card stays. The pile, the must-meld card and Born all have to return together with the
    // hand.
    ASSERT_TRUE(Undo(game.ctx));
    EXPECT_EQ(s.Phase, TurnPhase::TakeCard);
    EXPECT_EQ(s.DiscardCount, 4);
    EXPECT_EQ(HandText(s.PlayerHand), "5C 6C KD");
    EXPECT_EQ(s.MustMeldCard, 0);
    EXPECT_FALSE(s.Born.player);
    EXPECT_EQ(game.view.status, "Your turn.  Take a card.");
}

TEST(PickUpDiscards, ASingleDiscardNeedNotBeMeldedButCannotGoBackUnlessItIsTheLastCard) {
    TestGame game;
    UserTurn(game.ctx, TurnPhase::TakeCard, "KD", "2D", "9C");
    ASSERT_TRUE(PickUpDiscards(game.ctx, 1));
    GameState& s = game.state();
    EXPECT_EQ(s.MustMeldCard, 0);
    EXPECT_EQ(s.PlayerHand.SelectedCount, 0);
    EXPECT_FALSE(s.Born.player);
    EXPECT_FALSE(Discard(game.ctx, SlotOf(s.PlayerHand, "9C")));
    EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::DiscardJustTaken);

    // With MeldLastDiscard the single card must be melded, and taking it makes the side born.
    TestGame strict;
    strict.ctx.prefs.rules.MeldLastDiscard = true;
    UserTurn(strict.ctx, TurnPhase::TakeCard, "KD", "2D", "9C");
    ASSERT_TRUE(PickUpDiscards(strict.ctx, 1));
    EXPECT_TRUE(SameCard(strict.state().MustMeldCard, Card("9C")));
    EXPECT_TRUE(strict.state().Born.player);
}

TEST(ToggleSelect, PromptFollowsTheSelection) {
    for (bool meldsOnTable : { false, true }) {
        TestGame game;
        UserTurn(game.ctx, TurnPhase::MeldOrDiscard, "5C 6C 7C 9H");
        if (meldsOnTable)
            AddMeld(game.state(), "QH KH AH");
        PromptForPhase(game.ctx, TurnPhase::MeldOrDiscard);
        std::vector<StatusPrompt> prompts { game.ctx.prompt.PromptCode };
        for (const char* card : { "5C", "6C", "7C" }) {
            Select(game.ctx, card);
            prompts.push_back(game.ctx.prompt.PromptCode);
        }
        // With a meld on the table, one or two selected cards prompt for adding to it; on an empty
        // table the prompt asks for three. The third card completes 5-6-7 and changes the prompt
        // either way.
        EXPECT_EQ(prompts,
            meldsOnTable ? (std::vector<StatusPrompt> { StatusPrompt::MeldOrDiscard,
                StatusPrompt::AddToMeld, StatusPrompt::AddToMeld, StatusPrompt::PlayNewMeld })
                         : (std::vector<StatusPrompt> { StatusPrompt::MeldOrDiscard,
                             StatusPrompt::SelectThreeToMeld, StatusPrompt::SelectThreeToMeld,
                             StatusPrompt::PlayFirstMeld }));
    }
}

TEST(DiscardToGoOut, TheLastCardMustStayDiscardable) {
    TestGame game;
    game.ctx.prefs.rules.DiscardToGoOut = true;
    UserTurn(game.ctx, TurnPhase::TakeCard, "8C", "2D", "7C 9C");
    ASSERT_TRUE(PickUpDiscards(game.ctx, 1)); // 7C 8C 9C, the Seven selected
    EXPECT_TRUE(Select(game.ctx, "8C"));
    // Selecting the Nine as well would commit the whole hand to the meld and leave nothing to
    // discard, so the selection itself is refused.
    EXPECT_FALSE(Select(game.ctx, "9C"));
    EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::MustDiscardLastCard);

    // Melding all but a card just taken is refused; all but another card is allowed.
    TestGame other;
    other.ctx.prefs.rules.DiscardToGoOut = true;
    UserTurn(other.ctx, TurnPhase::TakeCard, "5C 6C 7C", "2D", "KH");
    ASSERT_TRUE(PickUpDiscards(other.ctx, 1));
    for (const char* card : { "5C", "6C", "7C" })
        ASSERT_TRUE(Select(other.ctx, card));
    // Here the refusal comes only at melding. Four cards let three be selected, but the one left
    // over would be the King just taken from the pile, which cannot go straight back.
    EXPECT_FALSE(MeldCards(other.ctx, NewMeld));
    EXPECT_EQ(other.ctx.turn.LastRefusal, RefusalCode::NoDiscardableCard);
    UserTurn(other.ctx, TurnPhase::MeldOrDiscard, "5C 6C 7C KH");
    for (const char* card : { "5C", "6C", "7C" })
        ASSERT_TRUE(Select(other.ctx, card));
    EXPECT_TRUE(MeldCards(other.ctx, NewMeld));
}

TEST(MeldCards, ScoresAnnouncesCompletedMeldsAndUndoTakesEverythingBack) {
    TestGame game;
    UserTurn(game.ctx, TurnPhase::TakeCard, "AS 5C 6C 7C 9H", "2S");
    ASSERT_TRUE(TakeStock(game.ctx)); // the Two of Spades
    GameState& s = game.state();

    ASSERT_TRUE(Select(game.ctx, "AS"));
    ASSERT_TRUE(MeldCards(game.ctx, NewMeld));
    EXPECT_EQ(s.RoundScore.player, 15);
    EXPECT_TRUE(game.speech.spoken.empty()) << "an unfinished meld is not announced";
    ASSERT_TRUE(Select(game.ctx, "2S"));
    ASSERT_TRUE(MeldCards(game.ctx, 1));
    EXPECT_EQ(s.RoundScore.player, 3);
    EXPECT_EQ(s.Melds[1].Kind, MeldKind::LowAceRun);
    EXPECT_TRUE(game.speech.spoken.empty());
    for (const char* card : { "5C", "6C", "7C" })
        ASSERT_TRUE(Select(game.ctx, card));
    ASSERT_TRUE(MeldCards(game.ctx, NewMeld));
    // The running score is 15 for the ace, -12 for the Two and 5 + 6 + 7 = 18 for the run. Speech
    // gives the 21 gathered since the last announcement, not the 18 of this play.
    EXPECT_EQ(s.RoundScore.player, 21);
    EXPECT_EQ(game.speech.spoken, std::vector<std::string> { "21 points." })
        << "the unannounced pair of ace and two is in the sum";
    EXPECT_EQ(HandText(s.PlayerHand), "9H");

    // A single Undo takes back all three plays, because melding does not move the undo point that
    // the stock draw set.
    ASSERT_TRUE(Undo(game.ctx));
    EXPECT_EQ(s.Melds.MeldCount, 0);
    EXPECT_EQ(s.RoundScore.player, 0);
    EXPECT_EQ(HandText(s.PlayerHand), "2S 5C 6C 7C 9H AS") << "the drawn card stays";
    EXPECT_EQ(s.Phase, TurnPhase::MeldOrDiscard);
}

TEST(MeldCards, ATableClickCannotStartAMeldBesideAnUnfinishedOne) {
    TestGame game;
    UserTurn(game.ctx, TurnPhase::MeldOrDiscard, "5C 6C 7C 9H");
    AddMeld(game.state(), "AH");
    for (const char* card : { "5C", "6C", "7C" })
        ASSERT_TRUE(Select(game.ctx, card));
    // MeldOnTable names no particular meld, while NewMeld asks outright for a new one. The clubs
    // do not fit the lone ace, and while that ace is unfinished only the explicit request may
    // start another meld.
    EXPECT_FALSE(MeldCards(game.ctx, MeldOnTable));
    EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::UnfinishedMeld);
    EXPECT_TRUE(MeldCards(game.ctx, NewMeld)) << "three cards on the meld area may";
}

// Sixteen display columns, one run among them shown as two: a new meld joins the run to find
// its place, and is refused only when no join can free one.
TEST(MeldCards, AFullTableJoinsARunShownInTwoColumnsToMakeRoom) {
    for (const bool split : { true, false }) {
        SCOPED_TRACE(split ? "a run in two columns" : "no run to join");
        TestGame game;
        UserTurn(game.ctx, TurnPhase::MeldOrDiscard, "QH KH AH 2H");
        GameState& s = game.state();
        FillMeldTable(s, split);
        ASSERT_EQ(s.Melds.MeldCount, MaxMelds);
        for (const char* card : { "QH", "KH", "AH" })
            ASSERT_TRUE(Select(game.ctx, card));
        if (!split) {
            EXPECT_FALSE(MeldCards(game.ctx, NewMeld));
            EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::NoRoomForMeld);
            EXPECT_EQ(s.Melds.MeldCount, MaxMelds);
            continue;
        }
        EXPECT_TRUE(MeldCards(game.ctx, NewMeld));
        EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::None);
        // The join frees one place and the new meld fills it, so the count is back at MaxMelds: 16
        // - 1 + 1. The joined run stands at 15 and Q-K-A at 16, where the high ace gives High =
        // 14.
        ASSERT_EQ(s.Melds.MeldCount, MaxMelds);
        EXPECT_EQ(s.Melds[15].Count, 6) << "8H down to 3H";
        EXPECT_EQ(s.Melds[15].Low, 3);
        EXPECT_EQ(s.Melds[16].Count, 3);
        EXPECT_EQ(s.Melds[16].High, 14);
        EXPECT_EQ(s.RoundScore.player, 35);
        EXPECT_TRUE(game.Logged("view:LayoutMelds(plain)"));
    }
}

TEST(StockToMeld, AFittingCardGoesStraightOntoTheMeld) {
    TestGame game;
    UserTurn(game.ctx, TurnPhase::TakeCard, "9H KD", "4C");
    AddMeld(game.state(), "5C 6C 7C");
    ASSERT_TRUE(StockToMeld(game.ctx, 1));
    EXPECT_EQ(game.state().Melds[1].Count, 4);
    // The Four extends the run downwards, so Low drops from 5 to 4 and the side scores 4. The hand
    // ends up without the card.
    EXPECT_EQ(game.state().Melds[1].Low, 4);
    EXPECT_EQ(game.state().RoundScore.player, 4);
    EXPECT_EQ(HandText(game.state().PlayerHand), "9H KD");

    TestGame misfit;
    UserTurn(misfit.ctx, TurnPhase::TakeCard, "9H KD", "2D");
    AddMeld(misfit.state(), "5C 6C 7C");
    // True here means that the stock card was taken, not that it was melded. A misfit goes into
    // the hand, and only LastRefusal and the status text tell that the meld failed.
    EXPECT_TRUE(StockToMeld(misfit.ctx, 1));
    EXPECT_EQ(misfit.ctx.turn.LastRefusal, RefusalCode::StockCardDoesNotFitMeld);
    EXPECT_EQ(misfit.view.status, "Stock card cannot fit with the meld.");
    EXPECT_EQ(HandText(misfit.state().PlayerHand), "2D 9H KD") << "the card is taken all the same";
}

TEST(Discard, CheckMeldableDiscardAsksFirst) {
    TestGame game;
    game.ctx.prefs.CheckMeldableDiscard = true;
    game.opponent.meldable = [](CardCode c) { return SameCard(c, Card("9H")); };
    game.dialogs.answers = { 2 };
    UserTurn(game.ctx, TurnPhase::MeldOrDiscard, "9H KD");
    // The fake opponent calls the Nine meldable, which triggers the question, and the scripted
    // answer 2 turns the discard down, so both cards stay in hand.
    EXPECT_FALSE(Discard(game.ctx, 1));
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].text,
        "The Nine of Hearts is meldable\n\nAre you sure you want to discard it?");
    EXPECT_EQ(game.dialogs.shown[0].title, "Quorvane Assistant");
    EXPECT_EQ(game.speech.spoken, std::vector<std::string> { "You are sure?" });
    EXPECT_EQ(game.state().PlayerHand.CardCount, 2);
}

TEST(Discard, HandsTheTurnToTheOpponent) {
    TestGame game;
    UserTurn(game.ctx, TurnPhase::MeldOrDiscard, "9H KD 2C");
    game.state().TurnCount = 4;
    game.ctx.prefs.OpponentSkill = SkillLevel::Expert;
    ASSERT_TRUE(Discard(game.ctx, SlotOf(game.state().PlayerHand, "9H")));
    const GameState& s = game.state();
    // Compares the whole card code, so the top discard must also carry the ByPlayer mark.
    EXPECT_EQ(s.DiscardAt(s.DiscardCount), Card("9H", ByPlayer));
    EXPECT_EQ(HandText(s.PlayerHand), "2C KD");
    EXPECT_EQ(s.RoundSkill, SkillLevel::Expert);
    EXPECT_TRUE(game.Logged("opponent:turn"));
    EXPECT_EQ(s.Phase, TurnPhase::TakeCard) << "the scripted opponent gives the turn back";
    // The count goes from 4 to 6 within one Discard call, because the opponent's turn runs before
    // Discard returns.
    EXPECT_EQ(s.TurnCount, 6);
}

TEST(SwapCards, ExchangesTheHandsAndSortsBoth) {
    TestGame game;
    UserTurn(game.ctx, TurnPhase::TakeCard, "9H KD 2C");
    ASSERT_TRUE(SwapCards(game.ctx));
    EXPECT_EQ(HandText(game.state().PlayerHand), "9S 10S JS QS KS");
    EXPECT_EQ(HandText(game.state().OpponentHand), "2C 9H KD");
    EXPECT_TRUE(game.Logged("view:RefreshHeldValue"))
        << "the score sheet shows the new hand's value";
    game.ctx.flow.Busy = true;
    EXPECT_FALSE(SwapCards(game.ctx));
    EXPECT_EQ(game.sounds.beeps, 1);
}

// A card dragged onto a meld is let through exactly when the meld action will take it.
TEST(CardFitsMeld, AgreesWithTheMeldTest) {
    struct Case {
        const char* meld;
        const char* card;
        bool aceMustBeLow;
        bool persian;
        bool fits;
    };
    // A lone ace can grow either way, so the King fits unless AceMustBeLow is on, and the Two fits
    // under both settings. In the Persian cases an ace and a joker do not combine, whichever lies
    // first, but a King joins a joker. Runs do not wrap: Q-K-A refuses the Two, while 2-3-4 takes
    // the ace as its low end.
    const Case cases[] = {
        { "AC", "KC", false, false, true },
        { "AC", "KC", true, false, false },
        { "AC", "2C", false, false, true },
        { "AC", "2C", true, false, true },
        { "7C", "7D", false, false, true },
        { "AC", "JK1", false, true, false },
        { "JK1", "AD", false, true, false },
        { "JK2", "KD", false, true, true },
        { "QH KH AH", "2H", false, false, false },
        { "2S 3S 4S", "AS", false, false, true },
    };
    for (const auto& c : cases) {
        TestGame game;
        game.ctx.prefs.rules.AceMustBeLow = c.aceMustBeLow;
        game.ctx.prefs.rules.Persian = c.persian;
        // The rules are set before this call because AddMeld builds the meld under them too.
        AddMeld(game.state(), c.meld, SideCode::Player, game.ctx.prefs.rules);
        EXPECT_EQ(CardFitsMeld(game.ctx, Card(c.card), 1), c.fits) << c.meld << " + " << c.card;
    }
}
