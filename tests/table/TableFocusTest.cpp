/*
 * Checks keyboard focus on the card table: moving it, keeping it on a card when the game changes,
 * putting it into words and framing it with a ring. The tests build a GameState by hand and ask
 * free functions about it. FocusOn enters a place, while MoveFocus and KeepFocus return a new
 * TableFocus that the test has to carry on itself. FocusedCard, FocusPhrase and FocusRingRect then
 * read that focus against the current state. Hand slots, pile cards, melds and the cards of a meld
 * count from 1.
 */
#include "table/TableFocus.h"

#include "support/TableSetup.h"
#include "table/FocusRing.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// NoRound is cleared so that the state counts as a round in play. No meld is laid, so a test that
// needs the Melds place adds its own.
GameState Table(const std::string& hand, const std::string& discards = "9C 3H") {
    GameState s;
    s.NoRound = false;
    SetHand(s.PlayerHand, hand);
    SetHand(s.OpponentHand, "KS QS JS");
    SetStock(s, "2D 3D 4D");
    SetDiscards(s, discards, ByOpponent);
    return s;
}

// Records the place after each move, so the starting Hand shows up only once the focus has come
// round again. Six moves are more than one lap of the four places filled in these tests, which
// makes the wrap visible.
std::vector<FocusPlace> TabCycle(const GameState& s, FocusMove move) {
    std::vector<FocusPlace> seen;
    TableFocus f = FocusOn(s, FocusPlace::Hand);
    for (int i = 0; i < 6; ++i) {
        f = MoveFocus(s, f, move);
        seen.push_back(f.place);
    }
    return seen;
}

} // namespace

TEST(TableFocus, TabVisitsOnlyPlacesThatHoldCardsAndWrapsBothWays) {
    using P = FocusPlace;
    GameState s = Table("5C 6C 7C");
    // Without a meld the Melds place is passed over: the first step from the hand goes straight to
    // the table.
    EXPECT_EQ(TabCycle(s, FocusMove::Next),
        (std::vector<P> { P::Table, P::Stock, P::Discards, P::Hand, P::Table, P::Stock }));
    // Now the places swap roles: the meld opens a stop between Hand and Table, and the empty pile
    // loses its own.
    AddMeld(s, "8H 9H 10H");
    SetDiscards(s, "", ByOpponent);
    EXPECT_EQ(TabCycle(s, FocusMove::Next),
        (std::vector<P> { P::Melds, P::Table, P::Stock, P::Hand, P::Melds, P::Table }));
    EXPECT_EQ(TabCycle(s, FocusMove::Previous),
        (std::vector<P> { P::Stock, P::Table, P::Melds, P::Hand, P::Stock, P::Table }));
}

TEST(TableFocus, ArrowsHomeAndEndStayInThePlaceAndSkipTheSetAsideGap) {
    GameState s = Table("5C 6C 7C 8C", "9C 3H 4S");
    s.MoveWithinPlayerHand(2, -1); // 6C set aside after a gap of empty slots
    TableFocus f = FocusOn(s, FocusPlace::Hand);
    EXPECT_EQ(FocusedCard(s, f), Card("5C"));
    std::vector<CardCode> walked;
    // Two moves more than the hand needs: 7C, 8C and the set-aside 6C take three, and the last two
    // must stay on 6C instead of wrapping or landing on an empty slot.
    for (int i = 0; i < 5; ++i) {
        f = MoveFocus(s, f, FocusMove::Right);
        walked.push_back(FocusedCard(s, f));
    }
    EXPECT_EQ(walked, Cards("7C 8C 6C 6C 6C"));
    EXPECT_EQ(FocusedCard(s, MoveFocus(s, f, FocusMove::First)), Card("5C"));
    EXPECT_EQ(FocusedCard(s, MoveFocus(s, f, FocusMove::Up)), Card("6C")); // no rows in a hand

    // Pile indexes run from the bottom, so 4S, the last of three, is index 3 and First leads to 9C
    // at index 1.
    TableFocus pile = FocusOn(s, FocusPlace::Discards);
    EXPECT_EQ(pile.index, 3) << "the top card first";
    pile = MoveFocus(s, pile, FocusMove::Right);
    EXPECT_EQ(pile.index, 3);
    EXPECT_EQ(MoveFocus(s, pile, FocusMove::First).index, 1);
    EXPECT_TRUE(SameCard(FocusedCard(s, MoveFocus(s, pile, FocusMove::Left)), Card("3H")));

    AddMeld(s, "8H 9H 10H");
    AddMeld(s, "QD QS QH");
    TableFocus meld = FocusOn(s, FocusPlace::Melds);
    // The card number counts down from the top of the run: card 1 of 8H 9H 10H is the Ten, and
    // Down goes to card 2, the Nine.
    EXPECT_EQ(meld.index, 1);
    EXPECT_EQ(meld.card, 1);
    EXPECT_TRUE(SameCard(FocusedCard(s, meld), Card("10H"))) << "a run's highest card first";
    meld = MoveFocus(s, meld, FocusMove::Down);
    EXPECT_TRUE(SameCard(FocusedCard(s, meld), Card("9H")));
    meld = MoveFocus(s, meld, FocusMove::Right);
    EXPECT_EQ(meld.index, 2);
    EXPECT_EQ(meld.card, 1) << "a new meld is entered at its first card";
    EXPECT_EQ(MoveFocus(s, meld, FocusMove::Last).index, 2);
}

TEST(TableFocus, TheFocusFollowsItsCardOrFallsToTheNearestOrToTheNextPlace) {
    GameState s = Table("5C 6C 7C 8C");
    TableFocus f = MoveFocus(s, FocusOn(s, FocusPlace::Hand), FocusMove::Right); // 6C
    // A sort moves the card: the focus goes with it.
    SetHand(s.PlayerHand, "8C 7C 6C 5C");
    // Slot 2 now holds 7C and 6C sits in slot 3, so a focus kept by slot number alone would give
    // the wrong card.
    EXPECT_EQ(FocusedCard(s, KeepFocus(s, f)), Card("6C"));
    // The card left the hand: the focus stays at its place, on the card before it.
    f = KeepFocus(s, f);
    s.RemoveFromPlayerHand(3);
    EXPECT_EQ(FocusedCard(s, KeepFocus(s, f)), Card("7C"));
    // The pile taken whole: the focus goes on to the hand.
    TableFocus pile = FocusOn(s, FocusPlace::Discards);
    SetDiscards(s, "", ByOpponent);
    EXPECT_EQ(KeepFocus(s, pile).place, FocusPlace::Hand);
    // An empty hand gives it to the stock.
    s.PlayerHand.Clear();
    // The pile is empty too and there are no melds. Tab would stop at the table before the stock,
    // but a focus that lost its place goes to the stock.
    EXPECT_EQ(KeepFocus(s, f).place, FocusPlace::Stock);
}

TEST(TableFocus, TheOpponentsPlaysAreToldWithoutTheStockCard) {
    const auto C = [](int rank, int suit) { return CodeOf(NumberFor(rank, suit)); };
    const struct {
        std::vector<CardCode> cards;
        std::string phrase;
    } cases[] = {
        { { C(9, Hearts), C(7, Hearts), C(8, Hearts) }, "Seven, Eight, Nine of Hearts" },
        { { C(1, Spades), C(12, Spades), C(13, Spades) }, "Queen, King, Ace of Spades" },
        { { C(1, Spades), C(2, Spades), C(3, Spades) }, "Ace, Two, Three of Spades" },
        { { C(7, Clubs), C(7, Hearts) }, "Seven of Clubs, Seven of Hearts" },
        { { C(4, Diamonds) }, "Four of Diamonds" },
    };
    // A run is read upwards whatever order its cards come in: 9, 7, 8 becomes Seven, Eight, Nine.
    // The Ace goes after the King in one run and before the Two in another, while cards of equal
    // rank keep the order given.
    for (const auto& c : cases)
        EXPECT_EQ(CardsPhrase(c.cards), c.phrase);
    EXPECT_EQ(OpponentTookStockPhrase(), "Opponent takes a card from the stock");
    EXPECT_EQ(OpponentTookDiscardsPhrase({ C(3, Hearts), C(10, Clubs) }),
        "Opponent takes Three of Hearts, Ten of Clubs from the pile");
    // The flag tells a new meld from a lay-off. The meld's number is spoken only for the lay-off:
    // 3 is left out here, 2 is named below.
    EXPECT_EQ(OpponentMeldedPhrase(3, true, { C(6, Diamonds), C(6, Spades), C(6, Hearts) }),
        "Opponent melds Six of Diamonds, Six of Spades, Six of Hearts");
    EXPECT_EQ(OpponentMeldedPhrase(2, false, { C(10, Hearts) }),
        "Opponent lays off Ten of Hearts on meld 2");
    EXPECT_EQ(OpponentDiscardedPhrase(C(2, Clubs)), "Opponent discards Two of Clubs");
}

TEST(TableFocus, NamesCountTheCardsAndNameMeldsByKindAndEnds) {
    GameState s = Table("5C 6C 7C", "9C 3H 4S 5S");
    EXPECT_EQ(HandName(s.PlayerHand), "Your hand, 3 cards");
    EXPECT_EQ(PileName(s.DiscardCount), "Discard pile, 4 cards");
    EXPECT_EQ(PileName(1), "Discard pile, 1 card");
    EXPECT_EQ(StockName(s), "Stock, 3 cards");
    EXPECT_EQ(OpponentHandName(s.OpponentHand), "Opponent's hand, 3 cards");
    AddMeld(s, "7H 8H 9H 10H");
    AddMeld(s, "6D 6S 6H");
    AddMeld(s, "AC 2C 3C");
    AddMeld(s, "KD", SideCode::Player);
    // Runs are named by their two ends and groups by their card count. A single card is neither
    // yet, hence "unfinished".
    EXPECT_EQ(MeldName(s.Melds, 1), "Meld 1, the opponent's: run of Hearts, Seven to Ten");
    EXPECT_EQ(MeldName(s.Melds, 2), "Meld 2, the opponent's: group of Sixes, 3 cards");
    EXPECT_EQ(MeldName(s.Melds, 3), "Meld 3, the opponent's: run of Clubs, Ace to Three");
    EXPECT_EQ(MeldName(s.Melds, 4), "Meld 4, yours: unfinished, 1 card");
    // A card laid off by the other side makes it both sides' meld.
    s.Melds[1].Cards[1] = WithOrigin(s.Melds[1][1], FromStock);
    EXPECT_EQ(
        MeldName(s.Melds, 1), "Meld 1, yours and the opponent's: run of Hearts, Seven to Ten");
    EXPECT_EQ(MeldsName(s.Melds), "Melds, 4 melds");

    s.PlayerHand.SetSelected(2, true);
    EXPECT_EQ(FocusPhrase(s, { FocusPlace::Hand, 2, 0, 0 }), "Six of Clubs, selected");
    EXPECT_EQ(FocusPhrase(s, { FocusPlace::Discards, 2, 0, 0 }), "Three of Hearts");
    // Meld 1, card 2: counted from the Ten downwards, that is the Nine.
    EXPECT_EQ(FocusPhrase(s, { FocusPlace::Melds, 1, 2, 0 }),
        "Nine of Hearts, Meld 1, yours and the opponent's: run of Hearts, Seven to Ten");
    EXPECT_EQ(FocusPhrase(s, { FocusPlace::Stock, 0, 0, 0 }), "Stock, 3 cards");
}

TEST(FocusRing, FramesTheVisiblePartOfTheFocusedCard) {
    GameState s = Table("5C 6H 7C", "9C 3H 4S");
    TableDisplay d;
    d.cardWidth = 72;
    d.playerHand.offset = 10;
    d.playerHand.fit = { 18, 4 };
    d.discardStep = 18;
    FocusFrame frame;
    frame.hand = { 100, 500, 400, 96 };
    frame.discards = { 120, 200, 107, 96 };
    frame.stock = { 5, 200, 72, 96 };
    frame.table = { 100, 150, 600, 300 };
    frame.drawnWidth = 71;
    frame.cardHeight = 96;
    // A hand card under the next shows its step; the last shows whole.
    EXPECT_EQ(
        FocusRingRect(s, d, frame, { FocusPlace::Hand, 1, 0, 0 }), (AreaRect { 110, 500, 18, 96 }));
    // Left edges are the hand's 100 plus the offset 10 plus 18 for each slot before: 110 for slot
    // 1 and 146 for slot 3. Only the last card takes the full drawn width of 71.
    EXPECT_EQ(
        FocusRingRect(s, d, frame, { FocusPlace::Hand, 3, 0, 0 }), (AreaRect { 146, 500, 71, 96 }));
    // Staggered, the Heart stays at the top and the Club stands lower.
    frame.staggerHand = true;
    EXPECT_EQ(FocusRingRect(s, d, frame, { FocusPlace::Hand, 2, 0, 0 }).top, 500);
    EXPECT_GT(FocusRingRect(s, d, frame, { FocusPlace::Hand, 1, 0, 0 }).top, 500);
    // The pile has no offset: card 2 starts at 120 + 18 = 138 and card 3 at 156.
    EXPECT_EQ(FocusRingRect(s, d, frame, { FocusPlace::Discards, 2, 0, 0 }),
        (AreaRect { 138, 200, 18, 96 }));
    EXPECT_EQ(FocusRingRect(s, d, frame, { FocusPlace::Discards, 3, 0, 0 }),
        (AreaRect { 156, 200, 71, 96 }));
    EXPECT_EQ(FocusRingRect(s, d, frame, { FocusPlace::Stock, 0, 0, 0 }), frame.stock);
    EXPECT_EQ(FocusRingRect(s, d, frame, { FocusPlace::Table, 0, 0, 0 }), frame.table);
}
