/*
 * Works out where the keyboard focus stands on the table and puts places, cards and the opponent's
 * moves into words. Nothing is stored here: a TableFocus comes in with the game state and a new
 * one goes out, carrying the code of the card it stands on. KeepFocus uses that code to find the
 * card again after the game has changed, and MoveFocus runs it before each step, so a move starts
 * from a position checked against the present state. FocusPhrase then turns the focus into speech
 * through the name functions.
 */
#include "table/TableFocus.h"

#include "core/Translatable.h"

#include <algorithm>

namespace quorvane {

namespace {
// The stock and the table count as having cards in every state, so the focus can rest there and
// KeepFocus has somewhere left to send it.
bool PlaceHasCards(const GameState& s, FocusPlace place) {
    switch (place) {
    case FocusPlace::Discards:
        return s.DiscardCount > 0;
    case FocusPlace::Hand:
        return s.PlayerHand.CardCount > 0;
    case FocusPlace::Melds:
        return s.Melds.MeldCount > 0;
    default:
        return true;
    }
}

int FirstCardSlot(const Hand& hand) {
    for (int slot = 1; slot <= hand.SlotCount; ++slot)
        if (hand.HasCard(slot))
            return slot;
    // 0 is no slot, since slots count from 1; FocusOn stores it as the index for an empty hand.
    return 0;
}

int LastCardSlot(const Hand& hand) {
    for (int slot = hand.SlotCount; slot >= 1; --slot)
        if (hand.HasCard(slot))
            return slot;
    return 0;
}

// The next card slot from `slot` in the direction, or `slot` itself at the end of the hand.
int StepSlot(const Hand& hand, int slot, int direction) {
    // The search starts one past the given slot and skips gaps. Both bounds are tested because the
    // direction may be 1 or -1.
    for (int s = slot + direction; s >= 1 && s <= hand.SlotCount; s += direction)
        if (hand.HasCard(s))
            return s;
    // The result alone does not tell that nothing was found; KeepFocus therefore asks HasCard
    // about the slot it gets back.
    return slot;
}

TableFocus WithCode(const GameState& s, TableFocus focus) {
    focus.code = FocusedCard(s, focus);
    return focus;
}

} // namespace

std::vector<FocusPlace> FocusOrder(const GameState& state) {
    std::vector<FocusPlace> order;
    for (FocusPlace place : { FocusPlace::Stock, FocusPlace::Discards, FocusPlace::Hand,
             FocusPlace::Melds, FocusPlace::Table }) {
        // An empty hand keeps its place in the order, while an empty pile or mat drops out. With
        // neither discards nor melds the order is Stock, Hand, Table.
        if (place == FocusPlace::Hand || place == FocusPlace::Stock || place == FocusPlace::Table
            || PlaceHasCards(state, place))
            order.push_back(place);
    }
    return order;
}

TableFocus FocusOn(const GameState& state, FocusPlace place) {
    TableFocus focus { place, 0, 0, 0 };
    switch (place) {
    case FocusPlace::Discards:
        focus.index = state.DiscardCount;
        break;
    case FocusPlace::Hand:
        focus.index = FirstCardSlot(state.PlayerHand);
        break;
    case FocusPlace::Melds:
        if (state.Melds.MeldCount > 0) {
            focus.index = 1;
            focus.card = 1;
        }
        break;
    default:
        break;
    }
    return WithCode(state, focus);
}

TableFocus MoveFocus(const GameState& state, TableFocus focus, FocusMove move) {
    focus = KeepFocus(state, focus);
    if (move == FocusMove::Next || move == FocusMove::Previous) {
        const std::vector<FocusPlace> order = FocusOrder(state);
        const auto at = std::find(order.begin(), order.end(), focus.place);
        const int i = at == order.end() ? 0 : static_cast<int>(at - order.begin());
        const int n = static_cast<int>(order.size());
        // Going back adds n - 1 instead of subtracting 1, which keeps the remainder from going
        // negative. With five places, Previous from Stock gives (0 + 4) % 5 = 4, the Table, and
        // Next from there gives (4 + 1) % 5 = 0, so Tab wraps both ways.
        const int next = (i + (move == FocusMove::Next ? 1 : n - 1)) % n;
        return FocusOn(state, order[static_cast<std::size_t>(next)]);
    }
    const int direction
        = move == FocusMove::Left || move == FocusMove::Up || move == FocusMove::First ? -1 : 1;
    const bool toEnd = move == FocusMove::First || move == FocusMove::Last;
    switch (focus.place) {
    case FocusPlace::Discards:
        if (move == FocusMove::Up || move == FocusMove::Down || state.DiscardCount == 0)
            break;
        // Unlike Tab, the arrows stop at the ends: on the top card of 5, Right gives clamp(6, 1,
        // 5) = 5.
        focus.index = toEnd ? (direction < 0 ? 1 : state.DiscardCount)
                            : std::clamp(focus.index + direction, 1, state.DiscardCount);
        break;
    case FocusPlace::Hand: {
        const Hand& hand = state.PlayerHand;
        if (move == FocusMove::Up || move == FocusMove::Down || hand.CardCount == 0)
            break;
        focus.index = toEnd ? (direction < 0 ? FirstCardSlot(hand) : LastCardSlot(hand))
                            : StepSlot(hand, focus.index, direction);
        break;
    }
    case FocusPlace::Melds: {
        const MeldTable& melds = state.Melds;
        if (melds.MeldCount == 0)
            break;
        // Up and Down walk the cards of one meld; the other moves change the meld and start again
        // at its first row, since the new meld may be shorter.
        if (move == FocusMove::Up || move == FocusMove::Down) {
            focus.card = std::clamp(focus.card + direction, 1, melds[focus.index].Count);
        } else {
            focus.index = toEnd ? (direction < 0 ? 1 : melds.MeldCount)
                                : std::clamp(focus.index + direction, 1, melds.MeldCount);
            focus.card = 1;
        }
        break;
    }
    default:
        break;
    }
    return WithCode(state, focus);
}

TableFocus KeepFocus(const GameState& state, TableFocus focus) {
    // Only the pile, the hand and the melds can be found empty here. Past this test their count is
    // above 0, which the clamps to 1..count below rely on.
    if (!PlaceHasCards(state, focus.place)) {
        const std::vector<FocusPlace> order = FocusOrder(state);
        // The places after this one in Tab order, the hand (always listed) among them.
        const FocusPlace next = focus.place == FocusPlace::Melds ? FocusPlace::Table
            : focus.place == FocusPlace::Hand                    ? FocusPlace::Stock
                                                                 : FocusPlace::Hand;
        return FocusOn(state, next);
    }
    switch (focus.place) {
    case FocusPlace::Discards:
        // The search by code comes before the index, since takes and sorts move cards to other
        // positions. Code 0 means no card was under the focus, and only the index is left to go
        // by.
        if (focus.code != 0) {
            for (int pos = 1; pos <= state.DiscardCount; ++pos)
                if (SameCard(state.DiscardAt(pos), focus.code)) {
                    focus.index = pos;
                    return focus;
                }
        }
        // The card has gone, so the focus keeps its position or falls to the top card: position 7
        // in a pile cut down to 4 becomes 4.
        focus.index = std::clamp(focus.index, 1, state.DiscardCount);
        break;
    case FocusPlace::Hand: {
        const Hand& hand = state.PlayerHand;
        const int found = focus.code != 0 ? hand.FindCard(focus.code) : 0;
        if (found > 0) {
            focus.index = found;
            return focus;
        }
        focus.index = std::clamp(focus.index, 1, std::max(1, hand.SlotCount));
        if (!hand.HasCard(focus.index)) {
            // A card to the left is preferred, then one to the right. With cards in slots 2 and 5,
            // an empty slot 4 gives 2; from an empty slot 1 there is nothing to the left, and the
            // step right gives 2.
            const int before = StepSlot(hand, focus.index, -1);
            focus.index = hand.HasCard(before) ? before : StepSlot(hand, focus.index, 1);
        }
        break;
    }
    case FocusPlace::Melds: {
        const MeldTable& melds = state.Melds;
        if (focus.code != 0) {
            for (int m = 1; m <= melds.MeldCount; ++m)
                for (int k = 1; k <= melds[m].Count; ++k)
                    if (SameCard(melds[m][k], focus.code)) {
                        focus.index = m;
                        focus.card = k;
                        return focus;
                    }
        }
        focus.index = std::clamp(focus.index, 1, melds.MeldCount);
        focus.card = std::clamp(focus.card, 1, std::max(1, melds[focus.index].Count));
        break;
    }
    default:
        focus.index = 0;
        break;
    }
    return WithCode(state, focus);
}

CardCode FocusedCard(const GameState& state, const TableFocus& focus) {
    switch (focus.place) {
    case FocusPlace::Discards:
        // An index that does not fit the pile yields 0 instead of a read outside it.
        return focus.index >= 1 && focus.index <= state.DiscardCount ? state.DiscardAt(focus.index)
                                                                     : 0;
    case FocusPlace::Hand:
        return state.PlayerHand.HasCard(focus.index) ? state.PlayerHand[focus.index] : 0;
    case FocusPlace::Melds:
        if (focus.index < 1 || focus.index > state.Melds.MeldCount)
            return 0;
        return focus.card >= 1 && focus.card <= state.Melds[focus.index].Count
            ? state.Melds[focus.index][focus.card]
            : 0;
    default:
        return 0;
    }
}

std::string HandName(const Hand& hand) {
    return ComposeN(QV_TRN("Table", "Your hand, %n card(s)"), hand.CardCount);
}

std::string OpponentHandName(const Hand& hand) {
    return ComposeN(QV_TRN("Table", "Opponent's hand, %n card(s)"), hand.CardCount);
}

std::string PileName(int count) {
    return ComposeN(QV_TRN("Table", "Discard pile, %n card(s)"), count);
}

std::string StockName(const GameState& state) {
    return ComposeN(QV_TRN("Table", "Stock, %n card(s)"), std::max(0, state.StockLeft()));
}

std::string MeldName(const MeldTable& melds, int meld) {
    if (meld < 1 || meld > melds.MeldCount || melds[meld].Count == 0)
        return Compose(QV_TR("Table", "Meld %1: empty"), { std::to_string(meld) });
    const Meld& m = melds[meld];
    // Who laid it, by its cards: the opponent's are marked as his, the user's are not.
    int theirs = 0;
    // The last decimal digit of a code in a meld tells who laid the card.
    for (int k = 1; k <= m.Count; ++k)
        theirs += m[k] % 10 == ByOpponent ? 1 : 0;
    const std::string owner = theirs == m.Count ? QV_TR("Table", "the opponent's")
        : theirs == 0                           ? QV_TR("Table", "yours")
                                                : QV_TR("Table", "yours and the opponent's");
    const std::string number = std::to_string(meld);
    if (m.Count < 3)
        return ComposeN(
            QV_TRN("Table", "Meld %1, %2: unfinished, %n card(s)"), m.Count, { number, owner });
    if (m.IsGroup()) {
        // The last card that is not a joker names the group's rank: Seven, Joker, Seven reads as a
        // group of Sevens. The first card stands in when there are only jokers.
        CardCode rankCard = m[1];
        for (int k = 1; k <= m.Count; ++k)
            if (!IsJoker(m[k]))
                rankCard = m[k];
        return ComposeN(QV_TRN("Table", "Meld %1, %2: group of %3, %n card(s)"), m.Count,
            { number, owner, RankPluralName(rankCard) });
    }
    // A run's cards stand highest first.
    return Compose(QV_TR("Table", "Meld %1, %2: run of %3, %4 to %5"),
        { number, owner, SuitName(CodeOf(NumberFor(1, m.Suit))), RankName(m[m.Count]),
            RankName(m[1]) });
}

std::string MeldsName(const MeldTable& melds) {
    return ComposeN(QV_TRN("Table", "Melds, %n meld(s)"), melds.MeldCount);
}

std::string TableName() {
    return QV_TR("Table", "Table, for a new meld");
}

std::string FocusPhrase(const GameState& state, const TableFocus& focus) {
    const CardCode card = FocusedCard(state, focus);
    switch (focus.place) {
    case FocusPlace::Stock:
        return StockName(state);
    case FocusPlace::Table:
        return TableName();
    case FocusPlace::Discards:
        return card != 0 ? CardName(card) : PileName(state.DiscardCount);
    case FocusPlace::Hand:
        if (card == 0)
            return HandName(state.PlayerHand);
        return state.PlayerHand.IsSelected(focus.index)
            ? Compose(QV_TR("Table", "%1, selected"), { CardName(card) })
            : CardName(card);
    case FocusPlace::Melds:
        if (card == 0)
            return MeldsName(state.Melds);
        return Compose(
            QV_TR("Table", "%1, %2"), { CardName(card), MeldName(state.Melds, focus.index) });
    }
    return {};
}

// The cards are taken by value because they are sorted here; the caller's order stays as it was.
std::string CardsPhrase(std::vector<CardCode> cards) {
    if (cards.empty())
        return {};
    // An Ace beside a King stands above it (Queen, King, Ace).
    const bool aceHigh = std::any_of(
        cards.begin(), cards.end(), [](CardCode c) { return !IsJoker(c) && CardRank(c) == 13; });
    // Ranks run from 1 for the Ace to 13 for the King. Ace, King, Queen sort as 14, 13, 12 into
    // Queen, King, Ace; without a King, Ace, Three, Two keep the Ace at 1 and give Ace, Two,
    // Three.
    auto rank = [aceHigh](CardCode c) { return aceHigh && CardRank(c) == 1 ? 14 : CardRank(c); };
    std::stable_sort(
        cards.begin(), cards.end(), [&](CardCode a, CardCode b) { return rank(a) < rank(b); });
    // A single card keeps its full name, and one joker is enough to have each card named in full.
    bool oneSuit = cards.size() > 1;
    for (CardCode card : cards)
        oneSuit = oneSuit && !IsJoker(card) && CardSuit(card) == CardSuit(cards.front());
    std::string text;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::string name = oneSuit ? RankName(cards[i]) : CardName(cards[i]);
        text = i == 0 ? name : Compose(QV_TR("Table", "%1, %2"), { text, name });
    }
    if (oneSuit)
        return Compose(QV_TR("Table", "%1 of %2"), { text, SuitName(cards.front()) });
    return text;
}

std::string OpponentTookStockPhrase() {
    return QV_TR("Table", "Opponent takes a card from the stock");
}

std::string OpponentTookDiscardsPhrase(const std::vector<CardCode>& cards) {
    return Compose(QV_TR("Table", "Opponent takes %1 from the pile"), { CardsPhrase(cards) });
}

std::string OpponentMeldedPhrase(int meld, bool isNew, const std::vector<CardCode>& cards) {
    if (isNew)
        return Compose(QV_TR("Table", "Opponent melds %1"), { CardsPhrase(cards) });
    return Compose(QV_TR("Table", "Opponent lays off %1 on meld %2"),
        { CardsPhrase(cards), std::to_string(meld) });
}

std::string OpponentDiscardedPhrase(CardCode card) {
    return Compose(QV_TR("Table", "Opponent discards %1"), { CardName(card) });
}

} // namespace quorvane
