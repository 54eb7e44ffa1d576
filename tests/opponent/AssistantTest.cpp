/*
 * Pins down the suggestion from two sides. Some tests fill an engine's plan by hand and compare
 * the composed text word for word. Others lay out a table, queue the button the user will press,
 * and run the command, so that search, message and card plays work together. All of them share the
 * fixture's game and its state `s`, so hands, pile, stock, phase, queued answers and queued
 * opponent turns must be in place before the command runs. Loops that reuse one table reset what
 * the previous pass changed.
 */
#include "opponent/Assistant.h"

#include "OpponentFixture.h"
#include "game/TurnActions.h"

#include <tuple>

namespace quorvane::test {
namespace {

class Suggestion : public OpponentTable {
protected:
    // The default is the user's turn before a card is taken. Tests that begin after the take
    // overwrite the phase.
    Suggestion() {
        s.Phase = TurnPhase::TakeCard;
        s.WhoseTurn = SideCode::Player;
    }
    // Appends one step behind those already in the plan, so the call order is the order of the
    // numbered lines. An empty card string gives a step without cards, as going out needs, and
    // without an anchor the entry keeps its default one. The points are taken as given and not
    // worked out from the cards.
    void Add(Engine& e, int kind, const char* cards, int points, const char* anchor = nullptr) {
        PlanEntry entry;
        entry.Kind = kind;
        for (CardCode c : Cards(cards))
            entry.Append(c);
        entry.Points = points;
        if (anchor)
            entry.Anchor = Card(anchor);
        e.Plan.Append(entry);
    }
};

TEST_F(Suggestion, TakingTheStockAloneHasNoNumber) {
    Engine e = MakeEngine(SkillLevel::Expert);
    e.ResetPlan();
    // The take stands in the plan's header, not among its entries. With no entries behind it, the
    // text has a single step and so no "1.".
    e.Plan.Header().Kind = DrawStock;
    EXPECT_EQ(ComposeSuggestion(e), "You could...\n\nTake a new card from the stock\n");
}

TEST_F(Suggestion, StepsAreNumberedAndWordedByKind) {
    Stock("QS 4D");
    // Moving past the first stock card is what makes the Queen the drawn card; the text has no
    // other source for her here, since no hand holds her.
    ++s.StockNext; // the Queen is drawn
    game.ctx.assistant.ContinueFlag = true;
    Engine e = MakeEngine(SkillLevel::Expert);
    e.ResetPlan();
    // The take is already done, so it is told in the opening lines and the numbering starts with
    // the first meld. Compare the pile test below, where the take itself is step 1.
    e.Plan.Header().Kind = DrawStock + AlreadyTaken;
    e.TakePosition = -1;
    Add(e, NewGroup, "6C 6D 6S", 18);
    Add(e, NewRun, "7H 8H 9H", 24);
    // The anchor names the table card the play is laid against. It does not appear in the text:
    // step 3 mentions the Four and Five but not the Six.
    Add(e, LayOff, "4S 5S", 9, "6S");
    Add(e, LayOff, "KD", 10, "QD");
    Add(e, DiscardCard, "2C", 0);
    // Going out gets no number of its own. It is joined to the discard before it, which is why
    // step 5 has no full stop.
    Add(e, GoOut, "", 0);
    EXPECT_EQ(ComposeSuggestion(e),
        "You need to complete your turn\n"
        "(The Queen of Spades was added from the stock)\n"
        "\n"
        "You could...\n\n"
        "  1. Meld the Sixes of Clubs, Diamonds, Spades for 18 points.\n"
        "  2. Meld the Seven, Eight, Nine of Hearts for 24 points.\n"
        "  3. Meld the Four, Five of Spades for 9 points.\n"
        "  4. Meld the King of Diamonds for 10 points.\n"
        "  5. Discard the Two of Clubs"
        "\n\n                ... and you're out!");
    // The card to point at is the first card of the first play, not of the last one.
    EXPECT_EQ(game.ctx.assistant.PointCard, Card("6C"));
}

TEST_F(Suggestion, ATakeFromThePileAndJokers) {
    Pile("2C 7H 3C");
    Engine e = MakeEngine(SkillLevel::Expert);
    e.ResetPlan();
    e.Plan.Header().Kind = TakeDiscard;
    // Positions count from 1 at the bottom of the pile, the first card listed, so 2 in "2C 7H 3C"
    // is the Seven of Hearts.
    e.TakePosition = 2;
    // Jokers are named together, without suits, unlike the ranks of an ordinary group.
    Add(e, NewGroup, "JK1 JK2 JK3", 60);
    Add(e, DiscardCard, "9D", 0);
    EXPECT_EQ(ComposeSuggestion(e),
        "You could...\n\n"
        "  1. Take the Seven of Hearts\n"
        "  2. Meld the Jokers for 60 points.\n"
        "  3. Discard the Nine of Diamonds");
    e.TakePosition = 0;
    // Add only appends, so the plan must be reset or the Jokers and the first discard would still
    // be in the text.
    e.ResetPlan();
    // With an empty header, neither a take nor a draw is announced; the discard is offered as a
    // choice between the new card and the one named. As the only step it has no number.
    e.Plan.Header().Kind = EmptyEntry;
    Add(e, DiscardCard, "9D", 0);
    EXPECT_EQ(ComposeSuggestion(e), "You could...\n\nDiscard the new card or the Nine of Diamonds");
    EXPECT_EQ(game.ctx.assistant.PointCard, Card("9D"));
}

TEST_F(Suggestion, DoItDrawsAndTheAssistantContinues) {
    Hand("2C 5D 9S KH", s.PlayerHand);
    Opp("3C 3D 3S 8H");
    Pile("JD");
    Stock("4H 7S");
    game.ctx.prefs.SpeakToMe = true;
    // Answers are used in order and count the buttons from 1: Do It on the first message, No
    // Thanks on the second. Drawing does not finish the turn, so the Assistant asks again with the
    // new card in hand.
    game.dialogs.answers = { 1, 2 };
    SuggestCommand(game.ctx);
    ASSERT_EQ(game.dialogs.shown.size(), 2u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Quorvane Assistant");
    EXPECT_EQ(game.dialogs.shown[0].text, "You could...\n\nTake a new card from the stock\n");
    EXPECT_EQ(game.dialogs.shown[1].title, "Quorvane Assistant (Continued)");
    // rfind with position 0 succeeds only at the very start of the text, so this checks the
    // opening alone. The plays that follow depend on the search and are left open.
    EXPECT_EQ(
        game.dialogs.shown[1].text.rfind("You need to complete your turn\n(The Four of Hearts was "
                                         "added from the stock)\n\nYou could...\n\n",
            0),
        0u)
        << game.dialogs.shown[1].text;
    const auto spoken = game.speech.spoken;
    EXPECT_NE(std::find(spoken.begin(), spoken.end(), "I would do this."), spoken.end());
    EXPECT_NE(std::find(spoken.begin(), spoken.end(), "And now this."), spoken.end());
    // Four cards plus the Four of Hearts drawn by the first Do It.
    EXPECT_EQ(s.PlayerHand.CardCount, 5); // "No Thanks" the second time: nothing else happened
    EXPECT_EQ(s.Phase, TurnPhase::MeldOrDiscard);
    EXPECT_EQ(s.OpponentHand.CardCount, 4);
}

// Whatever reads the game while the Assistant thinks (the window between two trials of its
// search or while the strongest level's worlds are played, the message with the suggestion)
// finds the table as it is, before a take and after: for Suggest, and for the AutoPlayer at
// Grandmaster until it carries its plan out.
TEST_F(Suggestion, WhileItThinksTheTableStaysAsItIs) {
    for (const bool autoPlayer : { false, true }) {
        for (const TurnPhase phase : { TurnPhase::TakeCard, TurnPhase::MeldOrDiscard }) {
            SCOPED_TRACE(std::string(autoPlayer ? "the AutoPlayer " : "Suggest ")
                + (phase == TurnPhase::TakeCard ? "before the take" : "after the take"));
            // An AutoPlayer pass carries its plan out and may leave melds behind, so each pass
            // lays the whole table again.
            s.Melds.Clear();
            Hand("7H 8H 9H 2C 2D 2S KS", s.PlayerHand);
            Opp("3C 3D 3S 8D JC");
            Pile("10H 4C 5C 9C");
            Stock("4D 7S 6S");
            s.Phase = phase;
            s.WhoseTurn = SideCode::Player;
            game.ctx.autoPlay.AutoPlayerRunning = autoPlayer;
            game.ctx.assistant.AutoPlayerSkill = static_cast<int>(SkillLevel::Grandmaster);
            game.ctx.search = { 0, 2, 2 };
            // Copies the parts of the table a play would change: both hands, the number of melds
            // and discards, the phase, the scores and whether the user is born. Being values, the
            // copies stay fixed while the game goes on.
            const auto table = [this] {
                return std::make_tuple(HandCards(s.PlayerHand), HandCards(s.OpponentHand),
                    s.Melds.MeldCount, s.DiscardCount, s.Phase, s.RoundScore.player,
                    s.RoundScore.opponent, s.Born.player);
            };
            const auto before = table();
            int looks = 0;
            auto look = [&] {
                // Once the AutoPlayer carries out its plan the table has to change, so comparing
                // then would fail for the wrong reason.
                if (game.ctx.autoPlay.AssistantDriving)
                    return; // the chosen plays, carried out
                ++looks;
                EXPECT_EQ(table(), before);
            };
            // Two hooks cover both moments when other code can run: the event pump during the
            // search and the message while it is open.
            game.clock.onProcessEvents = look;
            game.dialogs.onShow = [&](const MessageRequest&) { look(); };
            game.dialogs.answers = { 2 }; // No Thanks
            if (autoPlayer)
                AssistantStep(game.ctx);
            else
                SuggestCommand(game.ctx);
            // The hooks hold references to `looks`, `before` and `table`, which end with this
            // pass. Left in place, a later event would use dead locals.
            game.clock.onProcessEvents = nullptr;
            game.dialogs.onShow = nullptr;
            game.ctx.autoPlay.AutoPlayerRunning = false;
            // Without this the test would pass even if no hook had run and nothing had been
            // compared.
            EXPECT_GE(looks, 2);
            // After No Thanks the table must be untouched at the end too. The AutoPlayer has
            // played its turn by now, so the same check cannot hold for it.
            if (!autoPlayer) {
                EXPECT_EQ(table(), before);
            }
        }
    }
}

TEST_F(Suggestion, ATakenDiscardThatFitsNowhereIsAnError) {
    Hand("2C 5D 9S KH 2S", s.PlayerHand);
    // Slots count from 1, so 5 is the Two of Spades. The flag and the count are set together, as a
    // real take would leave the card selected.
    s.PlayerHand.SetSelected(5, true);
    s.PlayerHand.SelectedCount = 1;
    s.Phase = TurnPhase::MeldOrDiscard;
    // The hand has only one other Two and no neighbour in spades, so no group or run can use the
    // card that must be melded.
    s.MustMeldCard = Card("2S", ByPlayer);
    s.JustTakenCard = Card("2S", ByPlayer);
    // Presses the first button. Answers count from 1 but captions from 0, so Undo, at captions[1],
    // would be answer 2; the checks below show that this answer leaves the taken card in the hand,
    // still selected.
    game.dialogs.answers = { 1 };
    SuggestCommand(game.ctx);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Quorvane Assistant - Error");
    EXPECT_EQ(game.dialogs.shown[0].text, "You took the Two of Spades, but it cannot be melded");
    EXPECT_EQ(game.dialogs.shown[0].captions[1], "Undo");
    // The user's turn is as it was.
    EXPECT_EQ(s.MustMeldCard, Card("2S", ByPlayer));
    EXPECT_TRUE(s.PlayerHand.IsSelected(5));
    EXPECT_EQ(s.PlayerHand.CardCount, 5);
}

TEST_F(Suggestion, DoItCarriesTheWholePlanOutThroughTheUsersActions) {
    Hand("7H 8H 9H 2C KS", s.PlayerHand);
    Opp("3C 3D 3S 8D");
    Pile("JD");
    Stock("4D 7S 6S");
    s.Phase = TurnPhase::MeldOrDiscard;
    game.dialogs.answers = { 1 };
    // When the turn passes, this stands in for the opponent and only sets the phase, so the counts
    // below come from the user's plays alone.
    game.opponent.turns.push_back([](GameContext& c) { c.state.Phase = TurnPhase::OpponentTurn; });
    SuggestCommand(game.ctx);
    ASSERT_EQ(s.Melds.MeldCount, 1);
    EXPECT_EQ(s.Melds[1].Count, 3);
    // 7 + 8 + 9. The discard then raises the pile from one card to two.
    EXPECT_EQ(s.RoundScore.player, 24);
    EXPECT_EQ(s.DiscardCount, 2);
    EXPECT_TRUE(game.Logged("opponent:turn"));
}

// The user began a meld earlier in the turn: the suggestion completes it first, for the points the
// user's actions then score, and Do It ends the turn with a discard and no refusal.
TEST_F(Suggestion, AMeldBegunEarlierInTheTurnIsCompletedFirst) {
    struct Case {
        const char* name;
        const char* hand;
        const char* begun; // laid as a new meld before asking
        const char* meld; // the meld after Do It
        int points; // of the plays that complete it
        const char* said; // in the suggestion
        const char* pile = nullptr; // taken whole first: its bottom card must be melded
    };
    // Points cover all the plays after the first lay, while the quoted line may be just one of
    // them. The group of Sevens gains 7 + 7 = 14 in two steps of 7. For the ace, the Two and Three
    // add 5 but turning it low costs 14, as from 15 to 1, giving -9. Finished melds read from the
    // highest card down, so the low ace comes last.
    const Case cases[] = {
        { "a lone ace turned low", "AS 2S 3S 9D KC 5H 5C", "AS", "3S 2S AS", -9,
            "Meld the Two, Three of Spades for -9 points." },
        { "a lone card the run completes", "7H 7C 8H 9H 2C KD", "7H", "9H 8H 7H", 17,
            "Meld the Eight, Nine of Hearts for 17 points." },
        { "a lone card made a group", "7H 7C 7D 9D KC 4H", "7H", "7H 7D 7C", 14,
            "Meld the Seven of Diamonds for 7 points." },
        { "two cards of a run", "6H 7H 8H 5C JD QC 2C", "6H 7H", "8H 7H 6H", 8,
            "Meld the Eight of Hearts for 8 points." },
        { "the card taken from the pile laid alone", "8H 9H 2C KS 5D", "10H", "10H 9H 8H", 17,
            "Meld the Nine of Hearts for 9 points.", "10H 3S 7D" },
    };
    for (const auto& c : cases) {
        // Cards laid one by one and cards laid together take different ways through the actions,
        // and both must give the same meld and score.
        for (const bool noAnimation : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (noAnimation ? ", laid together" : ""));
            game.ctx.prefs.NoAnimation = noAnimation;
            game.dialogs.shown.clear();
            game.sounds.beeps = 0;
            s.Melds.Clear();
            s.RoundScore = {};
            if (c.pile) {
                UserTurn(game.ctx, TurnPhase::TakeCard, c.hand, "2D 3D 4D", c.pile);
                // Position 1 is the bottom card, so all three cards are taken and the Ten of
                // Hearts is the one that must be melded.
                ASSERT_TRUE(PickUpDiscards(game.ctx, 1));
            } else {
                UserTurn(game.ctx, TurnPhase::MeldOrDiscard, c.hand);
            }
            for (CardCode card : Cards(c.begun)) {
                const int slot = s.PlayerHand.FindCard(card);
                // A card taken from the pile is already selected, and toggling it would try to let
                // it go. Only cards not yet selected are toggled. The slot is looked up again for
                // each card.
                ASSERT_TRUE(s.PlayerHand.IsSelected(slot) || ToggleSelect(game.ctx, slot));
            }
            ASSERT_TRUE(MeldCards(game.ctx, NewMeld));
            // The score after the user's own lay is the baseline, so the difference below measures
            // Do It's plays alone.
            const int begun = s.RoundScore.player;
            const int discards = s.DiscardCount;
            game.dialogs.answers = { 1 };
            game.opponent.turns.push_back(
                [](GameContext& g) { g.state.Phase = TurnPhase::OpponentTurn; });
            SuggestCommand(game.ctx);
            ASSERT_FALSE(game.dialogs.shown.empty());
            EXPECT_NE(game.dialogs.shown[0].text.find(c.said), std::string::npos)
                << game.dialogs.shown[0].text;
            // Stops the test before Melds[1] is read if there is no meld.
            ASSERT_GE(s.Melds.MeldCount, 1);
            // Meld cards are stored from index 1, so the copy skips element 0 and takes Count
            // cards.
            std::vector<CardCode> meld(
                s.Melds[1].Cards.begin() + 1, s.Melds[1].Cards.begin() + 1 + s.Melds[1].Count);
            EXPECT_EQ(Notation(meld), c.meld);
            EXPECT_EQ(s.RoundScore.player - begun, c.points);
            EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::None);
            EXPECT_EQ(game.sounds.beeps, 0);
            EXPECT_EQ(s.DiscardCount, discards + 1); // the turn ended with a discard
        }
    }
}

// A lone card nothing in the hand completes: the suggestion is to take it back, not a discard the
// user's action would refuse.
TEST_F(Suggestion, AMeldBegunThatCannotBeCompletedIsToBeTakenBack) {
    UserTurn(game.ctx, TurnPhase::MeldOrDiscard, "7H 2C 9D KS");
    ASSERT_TRUE(ToggleSelect(game.ctx, s.PlayerHand.FindCard(Card("7H"))));
    ASSERT_TRUE(MeldCards(game.ctx, NewMeld));
    game.dialogs.answers = { 1 };
    SuggestCommand(game.ctx);
    // One message only: taking up the suggestion neither starts a second round of advice nor leads
    // to an error message.
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].text, "You could...\n\nUndo the unfinished meld\n");
    EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::None);
    EXPECT_EQ(game.sounds.beeps, 0);
    // No card has reached the pile and the turn is still open, so the user can go on after the
    // undo.
    EXPECT_EQ(s.DiscardCount, 1);
    EXPECT_EQ(s.Phase, TurnPhase::MeldOrDiscard);
}

// After three discards are taken the chosen card stays selected and cannot be let go: Do It lays
// it first and builds the run around it, with the user's own actions and no refusal.
TEST_F(Suggestion, DoItAfterATakeMeldsTheTakenCardThroughTheUsersActions) {
    for (const bool noAnimation : { false, true }) {
        SCOPED_TRACE(noAnimation ? "laid together" : "laid one by one");
        game.dialogs.shown.clear();
        game.sounds.beeps = 0;
        game.ctx.prefs.NoAnimation = noAnimation;
        s.Melds.Clear();
        s.RoundScore = {};
        // The hand's Nine and Jack of Hearts leave a gap that the Ten at the bottom of the pile
        // fills. Without the Ten there is no run, so the plan depends on melding the taken card.
        UserTurn(game.ctx, TurnPhase::TakeCard, "9H JH 5C 2D KS", "4D 7S 6S", "10H 3S 7D");
        ASSERT_TRUE(PickUpDiscards(game.ctx, 1));
        game.dialogs.answers = { 1 };
        game.opponent.turns.push_back(
            [](GameContext& c) { c.state.Phase = TurnPhase::OpponentTurn; });
        SuggestCommand(game.ctx);
        ASSERT_EQ(s.Melds.MeldCount, 1);
        std::vector<CardCode> run(
            s.Melds[1].Cards.begin() + 1, s.Melds[1].Cards.begin() + 1 + s.Melds[1].Count);
        EXPECT_EQ(Notation(run), "JH 10H 9H");
        EXPECT_EQ(game.ctx.turn.LastRefusal, RefusalCode::None);
        EXPECT_EQ(game.sounds.beeps, 0);
        // The take emptied the pile, so this one card is the discard.
        EXPECT_EQ(s.DiscardCount, 1); // the turn ended with a discard
    }
}

// A plan whose play for the taken card does not come off: the Assistant names the card and
// offers Undo; the AutoPlayer puts the cards back and draws from the stock instead.
TEST_F(Suggestion, WhenThePlanCannotMeldTheTakenCard) {
    for (const bool autoPlayer : { false, true }) {
        SCOPED_TRACE(autoPlayer ? "AutoPlayer" : "Do It");
        game.dialogs.shown.clear();
        UserTurn(game.ctx, TurnPhase::TakeCard, "9H 5C 2D KS", "4D 7S 6S", "10H 3S 7D");
        game.ctx.autoPlay.AutoPlayerRunning = autoPlayer;
        // Cleared on each pass so that finding it set afterwards proves this run set it.
        game.ctx.assistant.ContinueFlag = false;
        Engine e = MakeEngine(SkillLevel::Expert);
        e.ResetPlan();
        // The plan is written by hand because the search would not choose it: the Nine and Ten
        // alone make no run, and the lay-off needs a Jack that is not on the table. It is saved
        // before being carried out.
        e.Plan.Header().Kind = TakeDiscard;
        e.TakePosition = 1;
        Add(e, LayOff, "10H", 10, "JH"); // no meld on the table holds the Jack
        Add(e, DiscardCard, "KS", 0);
        e.SavePlan();
        // The second button, Undo. The AutoPlayer shows no message, so on its pass the answer is
        // not used.
        game.dialogs.answers = { 2 };
        CarryOutForUser(e);
        EXPECT_EQ(s.DiscardCount, 3) << "the taken cards are back on the pile";
        if (autoPlayer) {
            EXPECT_TRUE(game.dialogs.shown.empty());
            // The user's four cards and the Four of Diamonds, the top of the stock, in rank order.
            // None of the three pile cards remains in the hand.
            EXPECT_EQ(HandText(s.PlayerHand), "2D 4D 5C 9H KS");
            EXPECT_EQ(s.Phase, TurnPhase::MeldOrDiscard);
            // The draw leaves the turn unfinished, and the flag marks it as one to be continued.
            EXPECT_TRUE(game.ctx.assistant.ContinueFlag);
        } else {
            ASSERT_EQ(game.dialogs.shown.size(), 1u);
            EXPECT_EQ(game.dialogs.shown[0].title, "Quorvane Assistant - Error");
            EXPECT_EQ(
                game.dialogs.shown[0].text, "You took the Ten of Hearts, but it cannot be melded");
            // For the user, Undo goes back to before the take: four cards in hand and the choice
            // of stock or pile open again. Nothing is drawn on the user's behalf.
            EXPECT_EQ(s.Phase, TurnPhase::TakeCard);
            EXPECT_EQ(s.PlayerHand.CardCount, 4);
        }
    }
    game.ctx.autoPlay.AutoPlayerRunning = false;
}

TEST_F(Suggestion, RefusedWithABeepWhileBusyOrOutsideTheUsersTurn) {
    // The phase is still the user's here, so being busy is the only ground for refusal. Busy is
    // cleared before the second call, so that one is refused for the phase alone. Each gives one
    // beep.
    game.ctx.flow.Busy = true;
    SuggestCommand(game.ctx);
    game.ctx.flow.Busy = false;
    s.Phase = TurnPhase::OpponentTurn;
    SuggestCommand(game.ctx);
    EXPECT_EQ(game.sounds.beeps, 2);
    EXPECT_TRUE(game.dialogs.shown.empty());
}

// The Assistant suggests only what the user's actions would accept: its plans follow the same
// rules as the actions, so a suggestion is never refused when the user carries it out.
TEST_F(Suggestion, ACardJustTakenFromThePileIsNeverTheSuggestedDiscard) {
    struct Case {
        bool justTaken;
        const char* suggestion;
    };
    for (const Case& c : { Case { true, "You could...\n\nDiscard the Nine of Spades" },
             Case { false, "You could...\n\nDiscard the Two of Clubs" } }) {
        SCOPED_TRACE(c.justTaken ? "taken from the pile" : "drawn from the stock");
        game.dialogs.shown.clear();
        Hand("9S JD KH 2C", s.PlayerHand);
        Opp("3C 3D 3S 8H");
        Pile("5D");
        Stock("4H 7S");
        s.Phase = TurnPhase::MeldOrDiscard;
        // Zero stands for no card taken from the pile. The hand is the same in both cases, so this
        // field alone moves the choice from the Two of Clubs to the Nine of Spades.
        s.JustTakenCard = c.justTaken ? Card("2C", ByPlayer) : 0;
        game.dialogs.answers = { 1 };
        game.opponent.turns.push_back(
            [](GameContext& ctx) { ctx.state.Phase = TurnPhase::OpponentTurn; });
        SuggestCommand(game.ctx);
        ASSERT_FALSE(game.dialogs.shown.empty());
        EXPECT_EQ(game.dialogs.shown[0].text, c.suggestion);
        EXPECT_EQ(s.PlayerHand.CardCount, 3) << "Do It discarded the suggested card";
    }
}

TEST_F(Suggestion, WithBornToMeldNoMeldIsSuggestedBeforeTheUserIsBorn) {
    rules().BornToMeld = true;
    for (const bool born : { false, true }) {
        SCOPED_TRACE(born ? "born" : "not born");
        game.dialogs.shown.clear();
        Hand("7H 8H 9H 2C KS", s.PlayerHand);
        Opp("3C 3D 3S 8D");
        Pile("JD");
        Stock("4D 7S 6S");
        s.Phase = TurnPhase::MeldOrDiscard;
        s.Born.player = born;
        game.dialogs.answers = { 2 };
        SuggestCommand(game.ctx);
        ASSERT_EQ(game.dialogs.shown.size(), 1u);
        const std::string& text = game.dialogs.shown[0].text;
        // One comparison covers both passes: the run must be in the text when the user is born and
        // absent when not. The rest of the wording is left open.
        EXPECT_EQ(text.find("Meld the Seven, Eight, Nine of Hearts") != std::string::npos, born)
            << text;
    }
}

} // namespace
} // namespace quorvane::test
