// Which card the computer throws: at random for the lowest levels, else by bands of priority
// that keep the cards which connect with what is on the table, in the pile and in hand.
#include "game/TurnRules.h"
#include "opponent/Engine.h"
#include "ports/Clock.h"

namespace quorvane {

int Engine::ChooseDiscard() {
    const int randomChoice = RandomDiscard();
    if (Skill() <= 1 || randomChoice == 0)
        return randomChoice;
    return RatedDiscard(randomChoice);
}

bool Engine::DiscardAllowed(int slot) const {
    const Hand& hand = table.Own;
    return hand[slot] != EmptySlot
        && !DiscardRefusedAsJustTaken(hand, hand[slot], table.JustTakenCard);
}

int Engine::RandomDiscard() {
    const Hand& hand = table.Own;
    if (hand.CardCount == 0 || hand.SlotCount == 0)
        return 0;
    ctx.random.Reseed(static_cast<float>(ctx.ports.clock.SecondsSinceMidnight()));
    int slot = static_cast<int>(ctx.random.Next() * hand.SlotCount) + 1;
    int randomChoice = 0;
    for (int tries = 0; tries < hand.SlotCount; ++tries) {
        if (slot > hand.SlotCount)
            slot = 1;
        if (DiscardAllowed(slot)) {
            randomChoice = slot;
            break;
        }
        ++slot;
    }
    return randomChoice;
}

int Engine::RatedDiscard(int randomChoice) {
    const Hand& hand = table.Own;

    DiscardPriority.fill(0);
    // Each rule gives a priority to the cards the rules before it left at 0; the cards still
    // unmarked are kept in a list that shrinks as they are marked.
    // Only the entries of the cards held are written and read.
    std::array<std::uint8_t, MaxHandSlots + 1> open;
    std::array<CardKey, MaxHandSlots + 1> keys;
    int openCount = 0;
    for (int s = 1; s <= hand.SlotCount; ++s) {
        if (hand[s] == EmptySlot)
            continue;
        open[static_cast<std::size_t>(openCount++)] = static_cast<std::uint8_t>(s);
        keys[static_cast<std::size_t>(s)] = KeyOf(hand[s]);
    }
    auto mark = [&](auto rule) {
        int kept = 0;
        for (int i = 0; i < openCount; ++i) {
            const std::uint8_t s = open[static_cast<std::size_t>(i)];
            const int p = rule(keys[s]);
            DiscardPriority[s] = p;
            if (p == 0)
                open[static_cast<std::size_t>(kept++)] = s;
        }
        openCount = kept;
    };

    // Only which cards each source holds matters here: the sets stand in for the card grid. The
    // grid is left holding the hand, filled first, and the hand's set is the grid's own; the melds
    // are read once for all of them and for the runs among them.
    FillCardGrid(OwnCards, true);
    const CardSet own = Grid.Present();
    CardSet melded;
    CardSet runs;
    for (int m = 1; m <= table.Melds.MeldCount; ++m) {
        const Meld& meld = table.Melds[m];
        CardSet& into = meld.IsGroup() ? melded : runs;
        for (int i = 1; i <= meld.Count; ++i) {
            const CardKey key = KeyOf(meld[i]);
            into.Add(key.rank, key.suit);
        }
    }
    melded |= runs;
    CardSet cards;
    if (Skill() >= 3) {
        cards = melded;
        mark([&](CardKey c) { return ConnectionIn(cards, c, MeldCompletion) == 2 ? -2000 : 0; });
    }
    if (Skill() >= 4) {
        cards |= own;
        mark([&](CardKey c) { return ConnectionIn(cards, c, MeldCompletion) == 2 ? -1000 : 0; });
    }
    cards = runs;
    mark([&](CardKey c) {
        const int cat = ConnectionIn(cards, c, RunConnection);
        return cat >= 600 ? cat + 10000 : 0;
    });
    const CardSet pile = CardsOf(RememberedPile);
    const CardSet otherSeen = Skill() == 5 ? CardsOf(OtherSeen) : CardSet {};
    if (Skill() == 5) {
        cards = pile;
        cards |= otherSeen;
        mark([&](CardKey c) {
            const int cat = ConnectionIn(cards, c, GradedConnection);
            return cat >= 500 ? cat + 9000 : 0;
        });
    }
    cards = pile;
    mark([&](CardKey c) {
        const int cat = ConnectionIn(cards, c, GradedConnection);
        if (cat >= 500)
            return cat + 8000;
        if (Skill() >= 3 && cat >= 200)
            return cat + 7000;
        if (Skill() >= 4 && cat >= 100)
            return cat + 6000;
        return 0;
    });
    if (Skill() == 5) {
        // Late in a round the cards nobody has seen may as well be in the user's hand. Which of
        // them are in the stock and which in that hand is not known: only how many are where.
        const Hand& other = table.Other;
        int unseen = other.CardCount;
        for (int s = 1; s <= other.SlotCount; ++s)
            unseen -= other[s] != EmptySlot && OriginOf(other[s]) != FromStock ? 1 : 0;
        const int inStock = table.StockEmpty() ? 0 : table.StockLeft();
        if (inStock < unseen) {
            cards |= CardsOf(UnseenCards);
            cards |= otherSeen;
            mark([&](CardKey c) {
                const int cat = ConnectionIn(cards, c, GradedConnection);
                return cat >= 500 ? cat + 6000 : 0;
            });
        }
    }
    cards = own;
    mark([&](CardKey c) {
        const int cat = ConnectionIn(cards, c, GradedConnection);
        return cat >= 300 ? cat + 5000 : 0;
    });

    static constexpr int lateAfter[] = { 0, 0, 4, 6, 9, 12 };
    const bool late = table.TurnCount > lateAfter[Skill()];
    for (int s = 1; s <= hand.SlotCount; ++s) {
        if (hand[s] == EmptySlot)
            continue;
        const CardCode c = hand[s];
        int u = CardRank(c);
        if (IsJoker(c) || (u == 1 && rules.AceHighAllowed()))
            u = 14;
        auto& p = DiscardPriority[static_cast<std::size_t>(s)];
        p = late ? p - u + 15 : p + u;
    }

    int best = 0;
    for (int s = 1; s <= hand.SlotCount; ++s) {
        if (!DiscardAllowed(s))
            continue;
        const int p = DiscardPriority[static_cast<std::size_t>(s)];
        if (p < 20000 && (best == 0 || p < DiscardPriority[static_cast<std::size_t>(best)]))
            best = s;
    }
    return best != 0 ? best : randomChoice;
}

} // namespace quorvane
