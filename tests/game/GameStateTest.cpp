/*
 * Checks the changes a GameState makes to its hands: sorting, moving, placing and removing cards,
 * keeping a set-aside group behind a gap, swapping sides and going back to an undo point. Hands
 * are written and read as card notation, with "--" for an empty slot, so an expected string shows
 * the slots as well as the cards. Removing a card leaves its slot empty until a later sort or
 * dissolve closes it, and several tests depend on that order of calls.
 */
#include "game/GameState.h"

#include "support/CardNotation.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Slots count from 1, so the slot count is raised before each card is stored. RecountCards must
// come last, since the card count is kept apart from the slots.
void Deal(Hand& hand, const std::string& cards) {
    hand.Clear();
    for (CardCode c : Cards(cards))
        hand[++hand.SlotCount] = c;
    hand.RecountCards();
}

// Walks the slots rather than the cards, so gaps show up in the text.
std::string Held(const Hand& hand) {
    std::vector<CardCode> codes;
    for (int s = 1; s <= hand.SlotCount; ++s)
        codes.push_back(hand[s]);
    return Notation(codes);
}

} // namespace

TEST(PlayerHandSort, OrdersByEveryMode) {
    struct Case {
        bool bySuit;
        bool aceLow;
        const char* expected;
    };
    // Equal ranks fall in the order clubs, diamonds, spades, hearts, and sorting by suit uses the
    // same order. The joker ends last in every mode, even where the ace is low.
    const Case cases[] = {
        { false, false, "2C 2H 7D 7S KC AC AD JK1" },
        { false, true, "AC AD 2C 2H 7D 7S KC JK1" },
        { true, false, "2C KC AC 7D AD 7S 2H JK1" },
        { true, true, "AC 2C KC AD 7D 7S 2H JK1" },
    };
    for (const auto& c : cases) {
        GameState state;
        Deal(state.PlayerHand, "7S AD JK1 2H KC 7D AC 2C");
        Preferences prefs;
        prefs.SortBySuit = c.bySuit;
        prefs.SortAceLow = c.aceLow;
        state.SortPlayerHand(SortMode::Sort, prefs);
        EXPECT_EQ(Held(state.PlayerHand), c.expected) << c.bySuit << c.aceLow;
    }
}

TEST(PlayerHandSort, PersianBySuitKeepsAllFiftySixCards) {
    GameState state;
    Hand& hand = state.PlayerHand;
    // Dealt from 56 down to 1, so the hand starts out of order. Three suits of 13 fill slots 1 to
    // 39, the Hearts 40 to 52 and the jokers 53 to 56.
    for (int n = 56; n >= 1; --n)
        hand[++hand.SlotCount] = CodeOf(n);
    hand.RecountCards();
    Preferences prefs;
    prefs.SortBySuit = true;
    state.SortPlayerHand(SortMode::Sort, prefs);
    ASSERT_EQ(hand.CardCount, 56);
    EXPECT_EQ(Notation(hand[39]), "AS");
    EXPECT_EQ(Notation(hand[53]), "JK1");
    EXPECT_EQ(Notation(hand[56]), "JK4");
    EXPECT_EQ(Notation(hand[52]), "AH") << "the jokers follow the Hearts";
}

TEST(PlayerHandSort, SelectionFollowsItsCardAndEmptySlotsAreReclaimed) {
    GameState state;
    Deal(state.PlayerHand, "KC 5D 2S 9H");
    Hand& hand = state.PlayerHand;
    hand.SetSelected(1, true); // the King
    hand.SelectedCount = 1;
    // Empties slot 2 without closing it. The sort then has both a gap to reclaim and a King to
    // carry from slot 1 to slot 3 with its selection.
    state.RemoveFromPlayerHand(2);
    state.SortPlayerHand(SortMode::Sort, Preferences {});
    EXPECT_EQ(Held(hand), "2S 9H KC");
    EXPECT_EQ(hand.EmptyCount, 0);
    EXPECT_TRUE(hand.IsSelected(3));
    EXPECT_FALSE(hand.IsSelected(1));
}

TEST(PlayerHandSort, NoPlayerSortOnlyCompacts) {
    GameState state;
    Deal(state.PlayerHand, "KC 5D 2S 9H");
    state.RemoveFromPlayerHand(2);
    Preferences prefs;
    // The King stays in front of the Two, so only the slot of the removed Five has gone.
    prefs.NoPlayerSort = true;
    state.SortPlayerHand(SortMode::Sort, prefs);
    EXPECT_EQ(Held(state.PlayerHand), "KC 2S 9H");
}

TEST(SetAsideGroup, StaysUnsortedBehindItsGapAndDissolvesWhenEmptied) {
    GameState state;
    Deal(state.PlayerHand, "2C 5D 9S KH");
    Hand& hand = state.PlayerHand;
    state.MoveWithinPlayerHand(1, -1); // the Two goes beyond the last card
    // SetAsideStart is the first slot of the gap, not the first card of the group. Here the gap
    // takes slots 5 to 8 and the Two lies in slot 9, while its old slot 1 stays empty until the
    // sort.
    EXPECT_EQ(hand.SetAsideStart, 5);
    EXPECT_EQ(Held(hand), "-- 5D 9S KH -- -- -- -- 2C");
    state.MoveWithinPlayerHand(3, 9); // the Nine joins the group, after the Two
    state.SortPlayerHand(SortMode::Sort, Preferences {});
    EXPECT_EQ(Held(hand), "5D KH -- -- -- -- 2C 9S");
    // Two cards remain in front, so the gap moves to slots 3 to 6 and the group to slots 7 and 8.
    // CardCount leaves out the empty slots.
    EXPECT_EQ(hand.SetAsideStart, 3);
    EXPECT_EQ(hand.CardCount, 4);

    // Discarding the group's cards one by one: the group ends with its last card and the
    // hand is compacted in its current order.
    state.RemoveFromPlayerHand(7);
    // The Nine is still in slot 8, as removing the Two did not shift it, so the group must outlast
    // this call.
    state.DissolveEmptySetAside();
    EXPECT_TRUE(hand.HasSetAside());
    state.RemoveFromPlayerHand(8);
    state.DissolveEmptySetAside();
    EXPECT_FALSE(hand.HasSetAside());
    EXPECT_EQ(Held(hand), "5D KH");
}

TEST(MoveWithinPlayerHand, ShiftsTheCardsBetween) {
    GameState state;
    Deal(state.PlayerHand, "2C 5D 9S KH");
    state.PlayerHand.SetSelected(1, true);
    // The Two lands in slot 3 and the cards of slots 2 and 3 each move down by one. The move back
    // from 4 to 1 pushes the others up instead.
    state.MoveWithinPlayerHand(1, 3);
    EXPECT_EQ(Held(state.PlayerHand), "5D 9S 2C KH");
    EXPECT_TRUE(state.PlayerHand.IsSelected(3));
    state.MoveWithinPlayerHand(4, 1);
    EXPECT_EQ(Held(state.PlayerHand), "KH 5D 9S 2C");
}

TEST(OpponentHandSort, RankOrderAndCompact) {
    GameState state;
    Deal(state.OpponentHand, "AH 7S KC 2D");
    state.OpponentHand[2] = EmptySlot;
    // The slot is emptied by hand rather than through a remove call, so the empty count has to be
    // set here too. The sort then brings CardCount to 3.
    state.OpponentHand.EmptyCount = 1;
    state.SortOpponentHand(false);
    EXPECT_EQ(Held(state.OpponentHand), "2D KC AH");
    EXPECT_EQ(state.OpponentHand.CardCount, 3);
    // The argument puts the ace low: with false it follows the King, with true it comes before the
    // Two.
    state.SortOpponentHand(true);
    EXPECT_EQ(Held(state.OpponentHand), "AH 2D KC");
}

TEST(SwapHands, TwiceRestoresBothHands) {
    GameState state;
    Deal(state.PlayerHand, "2C 5D 9S");
    // The hands differ in size, so the counts must change sides along with the cards.
    Deal(state.OpponentHand, "KH QH JH 10H");
    state.SwapHands();
    EXPECT_EQ(Held(state.PlayerHand), "KH QH JH 10H");
    EXPECT_EQ(state.PlayerHand.CardCount, 4);
    state.SwapHands();
    EXPECT_EQ(Held(state.PlayerHand), "2C 5D 9S");
    EXPECT_EQ(Held(state.OpponentHand), "KH QH JH 10H");
}

TEST(SideSnapshot, RestoreUndoesMeldsHandAndCounters) {
    GameState state;
    Deal(state.PlayerHand, "2C 5D 9S");
    state.StockNext = 20;
    state.DiscardCount = 3;
    state.Phase = TurnPhase::TakeCard;
    // Whatever is set before this call must come back, and whatever changes after it must be lost.
    // MustMeldCard and Born are not set beforehand, so they return to their starting values.
    state.SaveUndoPoint();

    state.RemoveFromPlayerHand(1);
    state.Melds.MeldCount = 1;
    state.Melds[1].Count = 1;
    state.RoundScore.player = 15;
    state.StockNext = 21;
    state.DiscardCount = 1;
    state.Phase = TurnPhase::MeldOrDiscard;
    state.MustMeldCard = Card("5D");
    state.Born.player = true;

    state.RestoreUndoPoint();
    EXPECT_EQ(Held(state.PlayerHand), "2C 5D 9S");
    EXPECT_EQ(state.PlayerHand.CardCount, 3);
    EXPECT_EQ(state.Melds.MeldCount, 0);
    EXPECT_EQ(state.RoundScore.player, 0);
    EXPECT_EQ(state.StockNext, 20);
    EXPECT_EQ(state.DiscardCount, 3);
    EXPECT_EQ(state.Phase, TurnPhase::TakeCard);
    EXPECT_EQ(state.MustMeldCard, 0);
    EXPECT_FALSE(state.Born.player);
}

TEST(PlaceInPlayerHand, GoesBeforeTheSetAsideGroupUnlessDroppedInIt) {
    GameState state;
    Deal(state.PlayerHand, "2C 5D 9S");
    state.MoveWithinPlayerHand(3, -1); // 2C 5D -- -- -- -- -- 9S, gap from slot 4
    ASSERT_EQ(state.PlayerHand.SetAsideStart, 4);
    state.PlaceInPlayerHand(Card("KH"), 0, false);
    // The King takes slot 4, where the gap began, and the gap and group move up by one: start 4
    // becomes 5 and the Nine goes from slot 8 to slot 9. The empty slot 3 is not reused.
    EXPECT_EQ(state.PlayerHand.SetAsideStart, 5);
    EXPECT_EQ(Notation(state.PlayerHand[4]), "KH");
    state.PlaceInPlayerHand(Card("3H"), 9, false); // dropped on the Nine, beyond the gap
    EXPECT_EQ(Held(state.PlayerHand), "2C 5D -- KH -- -- -- -- 9S 3H");
}

TEST(PlaceInPlayerHand, CardsDroppedOnTheLastCardBeforeTheGroupStayOutOfIt) {
    for (const std::string taken : { "3H", "3H 4H" }) {
        GameState state;
        Hand& hand = state.PlayerHand;
        Preferences prefs;
        prefs.NoPlayerSort = true;
        Deal(hand, "2C 5D 9S KH");
        state.MoveWithinPlayerHand(4, -1);
        // The move left slot 4 empty in front of the gap. Without this sort the slot before
        // SetAsideStart would be that empty one and not the Nine.
        state.SortPlayerHand(SortMode::Sort, prefs); // only compacts: 2C 5D 9S, gap, KH
        const int nine = hand.SetAsideStart - 1;
        ASSERT_EQ(Notation(hand[nine]), "9S");
        int drop = nine;
        for (CardCode card : Cards(taken))
            state.PlaceInPlayerHand(card, drop++, true);
        const int count = static_cast<int>(Cards(taken).size());
        EXPECT_EQ(hand.SetAsideStart, nine + 1 + count) << taken;
        EXPECT_EQ(Notation(hand[nine + count]), Notation(Cards(taken).back())) << taken;
        EXPECT_EQ(state.SetAsideCardCount(), 1) << taken << ": the group holds the King alone";
    }
}
