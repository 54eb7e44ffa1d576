#include "game/RoundFlow.h"

#include "game/MeldRules.h"
#include "game/Prompts.h"
#include "game/Scoring.h"
#include "game/Shuffle.h"
#include "game/TurnActions.h"
#include "prefs/PreferencesSession.h"
#include "support/FakePorts.h"
#include "support/TableSetup.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Names the card by its notation, so the tests don't depend on where sorting has put it in the
// hand.
bool Select(GameContext& ctx, const char* card) {
    return ToggleSelect(ctx, SlotOf(ctx.state.PlayerHand, card));
}

// What an opponent's turn leaves behind: the stock card drawn, a meld laid, a card discarded.
void OpponentDrawsMeldsAndDiscards(
    GameContext& ctx, const std::string& meld, const std::string& discard) {
    // Works on the state directly instead of through the turn functions, so the opponent's move is
    // fixed by the two strings. The meld and the discard must already be in the hand or be the
    // card just drawn.
    GameState& s = ctx.state;
    Hand& hand = s.OpponentHand;
    // Slots count from 1 and SlotCount is the last one used, so it is raised before the drawn card
    // is stored. Advancing StockNext then takes that card out of the stock; without it the card
    // would be in two places.
    hand[++hand.SlotCount] = s.StockTop();
    ++s.StockNext;
    const auto cards = Cards(meld);
    // The verdict must come from the table as it stands before ApplyMeld changes it. A failed
    // ASSERT leaves this helper only, not the test that called it.
    const auto verdict = TestMeld(cards, NewMeld, s.Melds, ctx.prefs.rules);
    ASSERT_TRUE(verdict.valid);
    ApplyMeld(cards, NewMeld, verdict, s.Melds, SideCode::Opponent);
    // A new meld has no cards on the table before it and no previous play to correct, hence the
    // two zeros: 3D 4D 5D adds 3 + 4 + 5 = 12.
    s.RoundScore.opponent += PlayPoints(cards, 0, verdict.Kind, 0, ctx.prefs.rules);
    for (CardCode c : cards)
        hand[hand.FindCard(c)] = EmptySlot;
    // The slot is looked up before it is emptied, since the code stored in the hand is what gets
    // copied to the pile, marked as discarded by the opponent.
    const int slot = hand.FindCard(Card(discard));
    s.DiscardPile[static_cast<std::size_t>(++s.DiscardCount)] = WithOrigin(hand[slot], ByOpponent);
    hand[slot] = EmptySlot;
    s.SortOpponentHand(false);
}

// Gathers card numbers from both hands, the discard pile and the undealt stock. A set drops
// repeats, so a size equal to the deck proves both that no card is missing and that none is held
// twice. Melds are not counted, so it suits a table with nothing laid yet.
std::set<int> CardsInPlay(const GameState& s) {
    std::set<int> cards;
    for (const Hand* hand : { &s.PlayerHand, &s.OpponentHand }) {
        for (int slot = 1; slot <= hand->SlotCount; ++slot) {
            if ((*hand)[slot] != EmptySlot)
                cards.insert(NumberOf((*hand)[slot]));
        }
    }
    // Compares by NumberOf and not by raw code, because a discarded card's code can also carry its
    // origin.
    for (int p = 1; p <= s.DiscardCount; ++p)
        cards.insert(NumberOf(s.DiscardAt(p)));
    for (int p = s.StockNext; p <= s.DeckSize; ++p)
        cards.insert(NumberOf(s.StockPile[static_cast<std::size_t>(p)]));
    return cards;
}

// An entry that isn't in the log gives the log's size, so a missing entry on the smaller side of
// an EXPECT_LT makes the check fail.
std::size_t IndexOf(const EventLog& log, const std::string& entry) {
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

// Ends the round with the given totals before the round's own points; both hands empty.
void EndWithTotals(TestGame& game, int player, int opponent) {
    // With no cards held there is nothing to deduct, and with a zero round score nothing to add,
    // so the totals given here are the ones the end-of-game decision sees.
    GameState& s = game.state();
    s.PlayerHand.Clear();
    s.OpponentHand.Clear();
    s.RoundScore = {};
    s.GameTotal = { player, opponent };
    s.Phase = TurnPhase::RoundOver;
    EndRound(game.ctx);
}

} // namespace

// Plays one scripted round with two turns for each side. The first part checks the real deal from
// the seed; the hands and the next stock cards are then overwritten so that the points can be
// worked out by hand.
TEST(RoundFlow, AScriptedRoundFromTheStartButtonToTheNextDeal) {
    TestGame game(7);
    GameContext& ctx = game.ctx;
    ctx.prefs.rules.Deal7Cards = true;
    GameState& s = game.state();

    // Without AutoStart the flow stops at the start button and deals nothing until StartPressed.
    AwaitOrStart(ctx);
    EXPECT_TRUE(ctx.flow.WaitingForStart);
    EXPECT_TRUE(game.Logged("view:StartPrompt(  <--- Press button to start)"));

    StartPressed(ctx);
    EXPECT_FALSE(ctx.flow.WaitingForStart);
    EXPECT_EQ(s.PlayerHand.CardCount, 7);
    EXPECT_EQ(s.OpponentHand.CardCount, 7);
    EXPECT_EQ(s.DiscardCount, 1);
    // Two hands of 7 and the turned-up card use positions 1 to 15, so the next stock card is at
    // 16. That leaves 37 in the stock: 7 + 7 + 1 + 37 = 52.
    EXPECT_EQ(s.StockNext, 16);
    EXPECT_EQ(CardsInPlay(s).size(), 52u) << "every card is somewhere, once";
    EXPECT_EQ(s.Phase, TurnPhase::TakeCard);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].text, "Your turn to start first");
    EXPECT_EQ(game.dialogs.shown[0].title, "Game 1 - Round 1");
    EXPECT_EQ(game.speech.spoken.front(), "You start Game  1");
    const EventLog& log = game.log;
    // These pairs fix the order the user sees: clear and shuffle, deal starting with the player,
    // deck moved aside after the last card, turn-up, and lastly the prompt to take a card.
    EXPECT_LT(IndexOf(log, "view:ClearTable"), IndexOf(log, "sound:shuffle.wav (to end)"));
    EXPECT_LT(IndexOf(log, "view:Status(Shuffling...)"), IndexOf(log, "view:Status(Dealing...)"));
    EXPECT_LT(
        IndexOf(log, "view:AnimateDeal(player,1)"), IndexOf(log, "view:AnimateDeal(opponent,1)"));
    EXPECT_LT(IndexOf(log, "view:AnimateDeal(opponent,7)"),
        IndexOf(log, "view:MoveDeckToStand(animate)"));
    EXPECT_LT(
        IndexOf(log, "view:AnimateTurnUp(animate)"), IndexOf(log, "view:Status(Ready to start.)"));
    EXPECT_LT(IndexOf(log, "view:Status(Ready to start.)"),
        IndexOf(log, "view:Status(Your turn.  Take a card.)"));

    // From here the cards are ours.
    SetHand(s.PlayerHand, "5C 6C 7C 6D 9D 10D KH");
    SetHand(s.OpponentHand, "3D 4D 5D 8S 8H 2S AC");
    s.StockPile[16] = Card("QS");
    s.StockPile[17] = Card("JD");
    s.StockPile[18] = Card("2C");
    // One entry is used for each opponent turn, in order. Both must be queued before the player's
    // first discard, since that discard already runs the first of them.
    game.opponent.turns.push_back(
        [](GameContext& c) { OpponentDrawsMeldsAndDiscards(c, "3D 4D 5D", "8H"); });
    game.opponent.turns.push_back([](GameContext& c) {
        // The opponent goes out.
        c.state.OpponentHand.Clear();
        c.state.RoundScore.opponent += 40;
        c.state.Phase = TurnPhase::RoundOver;
    });

    // Turn 1: the stock card, a new meld, a discard.
    ASSERT_TRUE(TakeStock(ctx));
    for (const char* card : { "5C", "6C", "7C" })
        ASSERT_TRUE(Select(ctx, card));
    ASSERT_TRUE(MeldCards(ctx, MeldOnTable));
    // 5 + 6 + 7 = 18.
    EXPECT_EQ(game.speech.spoken.back(), "18 points.");
    ASSERT_TRUE(Discard(ctx, SlotOf(s.PlayerHand, "KH")));
    EXPECT_EQ(s.Phase, TurnPhase::TakeCard) << "the opponent played and gave the turn back";
    // Meld 1 is the player's clubs and meld 2 the opponent's 3D 4D 5D. The pile holds the turn-up,
    // KH and 8H.
    EXPECT_EQ(s.Melds.MeldCount, 2);
    EXPECT_EQ(s.DiscardCount, 3);

    // Turn 2: two discards taken and taken back, then the stock card and a lay-off.
    ASSERT_TRUE(PickUpDiscards(ctx, 2));
    EXPECT_EQ(s.PlayerHand.CardCount, 6);
    ASSERT_TRUE(Undo(ctx));
    EXPECT_EQ(s.DiscardCount, 3);
    ASSERT_TRUE(TakeStock(ctx));
    ASSERT_TRUE(Select(ctx, "6D"));
    // Target 2 is the opponent's diamond run, which 6D extends; the player scores just the 6
    // points of the added card.
    ASSERT_TRUE(MeldCards(ctx, 2));
    EXPECT_EQ(game.speech.spoken.back(), "6 points.");
    ASSERT_TRUE(Discard(ctx, SlotOf(s.PlayerHand, "2C")));

    // The opponent went out: the round is scored, recorded, announced and the next one dealt.
    EXPECT_EQ(s.GameTotal.player, 18 + 6 - (9 + 10 + 10));
    // 12 for the opponent's meld and the 40 its second scripted turn added; its hand is empty, so
    // nothing is deducted.
    EXPECT_EQ(s.GameTotal.opponent, 12 + 40);
    EXPECT_EQ(s.RoundsWon.opponent, 1);
    EXPECT_TRUE(game.Logged("records:round 2 -5 52"));
    EXPECT_TRUE(game.Logged("sound:roundlose.wav (to end)"));
    EXPECT_TRUE(game.Logged("dialog:End Of Round  1|You Lost This Round -> 1"));
    EXPECT_TRUE(std::find(game.speech.spoken.begin(), game.speech.spoken.end(), "I won round 1")
        != game.speech.spoken.end());
    EXPECT_EQ(s.RoundNumber, 2);
    // The opponent starts round 2, so TakeCard here means that its opening turn has already been
    // run and the user is next.
    EXPECT_EQ(game.dialogs.shown.back().text, "Opponent's turn to start first");
    EXPECT_EQ(game.dialogs.shown.back().title, "Game 1 - Round 2");
    EXPECT_EQ(s.Phase, TurnPhase::TakeCard);
    EXPECT_EQ(s.PlayerHand.CardCount, 7);
    EXPECT_EQ(s.RoundScore.player, 0);
}

TEST(RoundFlow, RestartRoundDealsBothSidesTheSameCards) {
    TestGame game(3);
    game.ctx.prefs.AutoStart = true;
    AwaitOrStart(game.ctx);
    const std::string player = HandText(game.state().PlayerHand);
    const std::string opponent = HandText(game.state().OpponentHand);
    const CardCode firstDiscard = game.state().DiscardAt(1);
    // Moves the round on by one draw, so that a restart has something to put back.
    ASSERT_TRUE(TakeStock(game.ctx));

    // Answer 1 is Yes. The confirmation is shown[1] because shown[0] is the reminder of who
    // starts.
    game.dialogs.answers = { 1 };
    RestartRound(game.ctx);
    EXPECT_EQ(game.dialogs.shown[1].text, "Are You Sure?");
    EXPECT_EQ(game.dialogs.shown[1].title, "Restart Round");
    EXPECT_EQ(HandText(game.state().PlayerHand), player);
    EXPECT_EQ(HandText(game.state().OpponentHand), opponent);
    EXPECT_EQ(game.state().DiscardAt(1), firstDiscard);
    EXPECT_EQ(game.state().Phase, TurnPhase::TakeCard);

    // Answer 2 is No. StockNext is read just before the call, since a new deal could leave it at
    // the same place only if no card had been drawn.
    game.dialogs.answers = { 2 };
    const int stockBefore = game.state().StockNext;
    RestartRound(game.ctx);
    EXPECT_EQ(game.state().StockNext, stockBefore) << "No keeps the round";
}

// Edit > Preferences..., a deal option ticked or cleared, Apply, Cancel: the round in play keeps
// its deck, and so does Restart Round; the next round deals the new one. Every card of one deck
// lies in one place, always.
TEST(RoundFlow, RestartRoundAfterADealOptionIsAppliedDealsTheRoundsOwnDeckAgain) {
    struct Case {
        const char* name;
        int box; // the option's box in the Preferences window
        bool persian;
        bool deal7;
    };
    const Case cases[] = {
        { "Persian ticked", 34, false, false },
        { "Persian cleared", 34, true, false },
        { "Deal7Cards ticked", 35, false, false },
        { "Deal7Cards cleared in a Persian game", 35, true, true },
    };
    auto wholeDeck = [](const GameState& s) {
        std::set<int> deck;
        for (int n = 1; n <= s.DeckSize; ++n)
            deck.insert(n);
        return CardsInPlay(s) == deck
            && s.PlayerHand.CardCount + s.OpponentHand.CardCount + s.DiscardCount + s.StockLeft()
            == s.DeckSize;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame game(5);
        Rules& rules = game.ctx.prefs.rules;
        rules.Persian = c.persian;
        rules.Deal7Cards = c.deal7;
        game.ctx.prefs.AutoStart = true;
        AwaitOrStart(game.ctx);
        const GameState& s = game.state();
        const auto stock = s.StockPile;
        const int deck = s.DeckSize;
        const std::string player = HandText(s.PlayerHand);
        const std::string opponent = HandText(s.OpponentHand);

        NullPreferencesEffects effects;
        PreferencesSession session;
        FillPreferences(game.ctx, game.profile, session);
        session.boxes.checked[c.box] = !session.boxes.checked[c.box];
        ClickOption(game.ctx, session, c.box, effects);
        ApplyPreferences(game.ctx, game.profile, session, effects);
        CancelPreferences(game.ctx, session, effects);
        ASSERT_NE(rules.Persian != c.persian, rules.Deal7Cards != c.deal7);

        game.dialogs.answers = { 1 };
        RestartRound(game.ctx);
        EXPECT_EQ(s.DeckSize, deck);
        EXPECT_EQ(s.StockPile, stock);
        EXPECT_EQ(HandText(s.PlayerHand), player);
        EXPECT_EQ(HandText(s.OpponentHand), opponent);
        EXPECT_TRUE(wholeDeck(s));

        EndWithTotals(game, 0, 0);
        EXPECT_EQ(s.RoundNumber, 2);
        EXPECT_EQ(s.DeckSize, rules.DeckSize());
        EXPECT_EQ(s.PlayerHand.CardCount, rules.HandSize());
        EXPECT_TRUE(wholeDeck(s));
    }
}

TEST(RoundFlow, AFixedSeedGivesAFixedDeal) {
    // Builds a new game for each call, so two deals have nothing in common but the seed.
    auto deal = [](std::uint64_t seed) {
        TestGame game(seed);
        game.ctx.prefs.AutoStart = true;
        AwaitOrStart(game.ctx);
        return HandText(game.state().PlayerHand);
    };
    EXPECT_EQ(deal(11), deal(11));
    EXPECT_NE(deal(11), deal(12));
}

// The deal of seed 11, written out: any change to the generator, the shuffle or the order cards
// are dealt in shows here, and is pinned anew only on purpose.
TEST(RoundFlow, SeedElevenDealsThesePinnedCards) {
    TestGame game(11);
    game.ctx.prefs.AutoStart = true;
    AwaitOrStart(game.ctx);
    const GameState& s = game.state();
    // The hands are listed by rank with the ace last, so these two strings pin which cards went
    // where, while the stock below is in drawing order. 13 + 13 + 1 cards are out and 25 remain.
    EXPECT_EQ(HandText(s.PlayerHand), "2S 3S 4H 5C 5S 6S 8S 8H JD QD KC KS AC");
    EXPECT_EQ(HandText(s.OpponentHand), "2C 3D 3H 5H 6D 6H 7C 9C 9S 9H 10S JH AH");
    EXPECT_EQ(Notation(s.DiscardAt(1)), "4C");
    std::vector<CardCode> stock;
    for (int p = s.StockNext; p <= s.DeckSize; ++p)
        stock.push_back(s.StockPile[static_cast<std::size_t>(p)]);
    EXPECT_EQ(Notation(stock),
        "4S 6C KD 2H AD AS 3C 7D 10H 7H 2D 10D 5D 8C 7S 4D KH 9D QS QH JC 8D 10C QC JS");
}

TEST(Shuffle, PlacesEveryCardOnceEvenWithinOneClockTick) {
    for (bool persian : { false, true }) {
        TestGame game;
        game.ctx.random = RandomSource {}; // clock-mixed, and the fake clock never moves
        game.ctx.prefs.rules.Persian = persian;
        Shuffle(game.ctx, false);
        const int size = persian ? 56 : 52;
        // Position 0 of the pile is not a card, so the range runs from 1 up to and including size.
        std::set<CardCode> cards(
            game.state().StockPile.begin() + 1, game.state().StockPile.begin() + size + 1);
        // As many distinct codes as positions means no repeats; the lowest code is 10 and the
        // highest 520, or 560 with the four extra Persian cards.
        EXPECT_EQ(cards.size(), static_cast<std::size_t>(size));
        EXPECT_EQ(*cards.begin(), 10);
        EXPECT_EQ(*cards.rbegin(), size * 10);
    }
}

TEST(RoundFlow, WhoStartsAlternatesByRoundAndByGame) {
    TestGame game;
    game.ctx.prefs.AutoStart = true;
    AwaitOrStart(game.ctx);
    EXPECT_EQ(game.state().GameStarter, SideCode::Player);
    // Odd rounds go to the side that starts the game and even rounds to the other.
    EXPECT_EQ(RoundStarter(game.ctx, 1), SideCode::Player);
    EXPECT_EQ(RoundStarter(game.ctx, 2), SideCode::Opponent);
    EXPECT_EQ(RoundStarter(game.ctx, 3), SideCode::Player);

    // 520 ends the game, and the next one turns the starter round: the player started game 1, so
    // the opponent starts game 2 and is given its turn straight away.
    EndWithTotals(game, 520, 100); // game 1 over; "Yes" to another
    EXPECT_EQ(game.state().GameNumber, 2);
    EXPECT_EQ(game.state().GameStarter, SideCode::Opponent);
    EXPECT_EQ(game.dialogs.shown.back().text, "Opponent's turn to start first");
    EXPECT_TRUE(game.Logged("opponent:turn"));
}

TEST(RoundFlow, QuickDealGivesTheUserTheFirstCardOfEachPair) {
    TestGame game;
    game.ctx.prefs.QuickDeal = true;
    GameState& s = game.state();
    // The opponent starts, yet the user must still get positions 1, 3, 5 up to 25: the quick deal
    // doesn't follow the starter.
    s.RoundNumber = 2; // the opponent starts this round
    DealRound(game.ctx);
    std::vector<CardCode> first;
    // Dealt cards stay in the pile array and can be read back after the deal, since dealing moves
    // StockNext and doesn't erase.
    for (int i = 1; i <= 26; i += 2)
        first.push_back(s.StockPile[static_cast<std::size_t>(i)]);
    for (CardCode c : first)
        EXPECT_GT(s.PlayerHand.FindCard(c), 0) << Notation(c);
    EXPECT_TRUE(game.Entries("view:AnimateDeal").empty());
}

TEST(EndOfGame, TotalsDecideTheGame) {
    struct Case {
        int player;
        int opponent;
        bool over;
        const char* line;
        const char* speech;
        const char* sound;
    };
    // A tie ends the game at exactly 500 each but not at 510 each. The spoken margin is the
    // difference of the totals: 505 - 500 = 5 and 540 - 300 = 240.
    const Case cases[] = {
        { 500, 500, true, "You Tied This Game",
            "We tied game  1 with  500 each.. . . . Play another?", nullptr },
        { 510, 510, false, nullptr, nullptr, nullptr },
        { 505, 500, true, "You Won This Game", "You won game  1 by  5 points.. . . . Play another?",
            "gamewin.wav" },
        { 300, 540, true, "You Lost This Game",
            "I won game  1 by  240 points.. . . . Play another?", "gamelose.wav" },
    };
    for (const auto& c : cases) {
        TestGame game;
        game.ctx.prefs.AutoStart = true;
        AwaitOrStart(game.ctx);
        // Drops what was said at the first deal, so the search below sees only speech from the end
        // of the round onwards.
        game.speech.spoken.clear();
        EndWithTotals(game, c.player, c.opponent);
        // A game that goes on shows up as round 2 of game 1.
        if (!c.over) {
            EXPECT_EQ(game.state().RoundNumber, 2) << c.player;
            EXPECT_EQ(game.state().GameNumber, 1) << c.player;
            continue;
        }
        const MessageRequest* result = nullptr;
        // Found by title, not by position, because the next game's start reminder is shown after
        // it.
        for (const auto& m : game.dialogs.shown) {
            if (m.title == "END OF GAME  1")
                result = &m;
        }
        ASSERT_NE(result, nullptr) << c.player;
        EXPECT_EQ(result->text, std::string(c.line) + "\n\n     Play Another?");
        EXPECT_EQ(result->captions[2], "Scores");
        EXPECT_NE(std::find(game.speech.spoken.begin(), game.speech.spoken.end(), c.speech),
            game.speech.spoken.end())
            << c.player;
        // A tie has no sound listed, so none is looked for.
        if (c.sound) {
            EXPECT_TRUE(game.Logged(std::string("sound:") + c.sound + " (to end)")) << c.player;
        }
        EXPECT_TRUE(game.Logged(
            "records:game 0 " + std::to_string(c.player) + " " + std::to_string(c.opponent)));
        EXPECT_EQ(game.state().GameNumber, 2);
        EXPECT_EQ(game.state().GameTotal.player, 0);
    }
}

TEST(EndOfGame, NoToAnotherGameExitsAndACancelledExitPlaysOn) {
    TestGame game;
    game.ctx.prefs.AutoStart = true;
    AwaitOrStart(game.ctx);
    game.dialogs.answers = { 2 }; // No to another game
    // The shell refuses the exit, so the flow has to carry on with a new game instead of stopping
    // at the finished one.
    game.shell.exitConfirmed = false;
    EndWithTotals(game, 600, 100);
    EXPECT_TRUE(game.Logged("shell:exit"));
    EXPECT_EQ(game.state().GameNumber, 2) << "put back, then advanced by the next game";
    EXPECT_EQ(game.state().GameStarter, SideCode::Opponent);
    EXPECT_EQ(game.state().GamesWon.player, 1);

    TestGame leaving;
    leaving.ctx.prefs.AutoStart = true;
    AwaitOrStart(leaving.ctx);
    leaving.dialogs.answers = { 2 };
    // Here the exit isn't cancelled, so the phase must stay where EndWithTotals left it.
    EndWithTotals(leaving, 600, 100);
    EXPECT_EQ(leaving.state().Phase, TurnPhase::RoundOver) << "no new deal once the program exits";
}

TEST(EndOfGame, BestOfSevenEndsOnTheFourthRoundWon) {
    TestGame game;
    game.ctx.prefs.rules.BestOf7Rounds = true;
    game.ctx.prefs.AutoStart = true;
    AwaitOrStart(game.ctx);
    GameState& s = game.state();
    // One more round won makes four. The player's hand is cleared but the opponent keeps its dealt
    // cards, so from 0 to 0 the deduction alone puts the opponent below zero and the result at 4
    // to 1.
    s.RoundsWon = { 3, 1 };
    s.PlayerHand.Clear();
    s.RoundScore = { 0, 0 };
    s.Phase = TurnPhase::RoundOver;
    EndRound(game.ctx); // the opponent's held cards make the user the winner
    EXPECT_NE(std::find(game.speech.spoken.begin(), game.speech.spoken.end(),
                  "You won game  1 by  4 rounds to  1. . . . Play another?"),
        game.speech.spoken.end());
    EXPECT_EQ(s.GameNumber, 2);
}

TEST(StockRunsOut, TheUserIsAskedAboutDiscardsAndLaterAboutEndingTheRound) {
    TestGame game;
    // Yes marks the stock as exhausted and points at the discards; the No further down ends the
    // round instead.
    game.dialogs.answers = { 1 };
    AskToTakeDiscards(game.ctx);
    EXPECT_TRUE(game.state().StockExhausted);
    EXPECT_EQ(
        game.dialogs.shown[0].text, "All cards have been drawn\nDo you want to take discards?");
    EXPECT_EQ(game.dialogs.shown[0].title, "No More Cards");
    EXPECT_EQ(game.speech.spoken.back(), "Thee stock is empty, do you want discards?");
    EXPECT_TRUE(game.Logged("view:PointerToDiscardTop"));

    game.dialogs.answers = { 2 };
    game.state().StockExhausted = false;
    game.state().Phase = TurnPhase::OpponentTurn;
    AskToTakeDiscards(game.ctx);
    EXPECT_EQ(game.state().Phase, TurnPhase::RoundOver);

    TestGame later;
    UserTurn(later.ctx, TurnPhase::TakeCard, "5C 6C", "");
    // One past the last of 52 cards, so the stock is empty. With StockExhausted already set, the
    // question is about ending the round and no longer about discards.
    later.state().StockNext = 53;
    later.state().StockExhausted = true;
    later.dialogs.answers = { 2 };
    EXPECT_FALSE(TakeStock(later.ctx));
    EXPECT_EQ(later.dialogs.shown[0].text, "Do you want to end the round?");
    EXPECT_EQ(later.ctx.turn.LastRefusal, RefusalCode::NoMoreCards)
        << "No falls through to the ordinary deck click";
    later.dialogs.answers = { 1 };
    EXPECT_TRUE(TakeStock(later.ctx));
    // Yes ends and scores the round: the player's 5C and 6C cost 5 + 6 = 11.
    EXPECT_TRUE(later.Logged("records:round 0 -11 -49"));
}

TEST(StartReminder, NamesTheWinnerOfTheCutOrOnlySpeaks) {
    TestGame game;
    game.ctx.prefs.NewGameDealCut = true;
    // Scripts the result of the cut, so the starter doesn't depend on chance.
    game.dialogs.cutWinners = { SideCode::Opponent };
    BeginRound(game.ctx);
    EXPECT_TRUE(game.Logged("view:Status(Cutting for deal...)"));
    EXPECT_EQ(game.state().GameStarter, SideCode::Opponent);
    const auto& reminder = game.dialogs.shown.front();
    EXPECT_EQ(reminder.text, "You won the cut for deal\n\nOpponent's turn to start first");
    EXPECT_EQ(reminder.kind, MessageKind::Announcement);

    TestGame quiet;
    quiet.ctx.prefs.NoStartReminder = true;
    // The starter is passed in directly, so the round number only supplies the spoken text and the
    // usual alternation plays no part.
    quiet.state().RoundNumber = 3;
    StartReminder(quiet.ctx, SideCode::Opponent);
    EXPECT_TRUE(quiet.dialogs.shown.empty());
    EXPECT_EQ(quiet.speech.spoken, std::vector<std::string> { "I start Round  3" });
}

TEST(Prompts, EveryPromptShowsItsOwnText) {
    const struct {
        StatusPrompt prompt;
        const char* text;
    } table[] = {
        { StatusPrompt::SettingUp, "Setting up game..." },
        { StatusPrompt::Shuffling, "Shuffling..." },
        { StatusPrompt::CuttingForDeal, "Cutting for deal..." },
        { StatusPrompt::Dealing, "Dealing..." },
        { StatusPrompt::TakeCard, "Your turn.  Take a card." },
        { StatusPrompt::MeldOrDiscard, "Play your turn.  Meld or discard." },
        { StatusPrompt::AddToMeld, "Click on a meld to add card(s)." },
        { StatusPrompt::SelectThreeToMeld, "Select at least three cards to meld." },
        { StatusPrompt::PlayNewMeld, "Click on table to play new meld." },
        { StatusPrompt::PlayFirstMeld, "Click on the table to play the meld." },
        { StatusPrompt::OpponentThinking, "Opponent is thinking..." },
        { StatusPrompt::EndOfRound, "End of round." },
        { StatusPrompt::EndOfGame, "End of game." },
        { StatusPrompt::ReadyToStart, "Ready to start." },
        { StatusPrompt::LoadingCards, "Loading card images..." },
        { StatusPrompt::EndOfAutoPlay, "End of AutoPlay." },
        { StatusPrompt::PressStartButton, "  <--- Press button to start" },
        { StatusPrompt::AutoPlayPlayerHand, "AutoPlay: Player's Hand" },
        { StatusPrompt::AutoPlayOpponentHand, "AutoPlay: Opponent's Hand" },
    };
    // One game serves the whole table, so each row must also replace the text and code of the row
    // before; None at the end must clear the text.
    TestGame game;
    for (const auto& row : table) {
        ShowPrompt(game.ctx, row.prompt);
        EXPECT_EQ(game.ctx.prompt.PromptText, row.text);
        EXPECT_EQ(game.ctx.prompt.PromptCode, row.prompt) << row.text;
    }
    ShowPrompt(game.ctx, StatusPrompt::None);
    EXPECT_EQ(game.ctx.prompt.PromptText, "");
}

TEST(Prompts, NoStatusAndStatusScoresHideThePromptsButNotTheStartButton) {
    TestGame game;
    game.ctx.prefs.NoStatus = true;
    ShowPrompt(game.ctx, StatusPrompt::TakeCard);
    EXPECT_EQ(game.ctx.prompt.PromptText, "");
    // The start button's prompt has to get through NoStatus, as the flow waits there for the user.
    ShowPrompt(game.ctx, StatusPrompt::PressStartButton);
    EXPECT_EQ(game.ctx.prompt.PromptText, "  <--- Press button to start");

    TestGame autoPlay;
    autoPlay.ctx.autoPlay.AutoPlayerRunning = true;
    // While auto-play runs, the turn prompt is swapped for one naming the hand being played,
    // chosen by WhoseTurn, and PromptCode changes with it. EndOfAutoPlay is shown as it is.
    autoPlay.state().WhoseTurn = SideCode::Opponent;
    ShowPrompt(autoPlay.ctx, StatusPrompt::OpponentThinking);
    EXPECT_EQ(autoPlay.ctx.prompt.PromptText, "AutoPlay: Opponent's Hand");
    EXPECT_EQ(autoPlay.ctx.prompt.PromptCode, StatusPrompt::AutoPlayOpponentHand);
    ShowPrompt(autoPlay.ctx, StatusPrompt::EndOfAutoPlay);
    EXPECT_EQ(autoPlay.ctx.prompt.PromptText, "End of AutoPlay.");
    // Set last, because it would blank the auto-play text checked above.
    autoPlay.ctx.prefs.StatusScores = true;
    ShowPrompt(autoPlay.ctx, StatusPrompt::OpponentThinking);
    EXPECT_EQ(autoPlay.ctx.prompt.PromptText, "");

    TestGame unborn;
    // In a fresh game with this rule on, the player may not meld yet, so the same prompt code has
    // to offer discarding alone.
    unborn.ctx.prefs.rules.BornToMeld = true;
    ShowPrompt(unborn.ctx, StatusPrompt::MeldOrDiscard);
    EXPECT_EQ(unborn.ctx.prompt.PromptText, "Discard.  (You are not yet \"born\".)");
}
