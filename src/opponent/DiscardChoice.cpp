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
    // A fixed sequence ignores the clock: it is not read.
    if (!ctx.random.Fixed())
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
    const int skill = Skill();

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
    CardSet meldedOrOwn = melded;
    meldedOrOwn |= own;
    const CardSet pile = CardsOf(RememberedPile);
    const CardSet otherSeen = skill == 5 ? CardsOf(OtherSeen) : CardSet {};
    CardSet pileOrSeen = pile;
    pileOrSeen |= otherSeen;
    // Late in a round the cards nobody has seen may as well be in the user's hand. Which of them
    // are in the stock and which in that hand is not known: only how many are where.
    bool unseenCount = false;
    CardSet pileOrUnseen;
    if (skill == 5) {
        const Hand& other = table.Other;
        int unseen = other.CardCount;
        for (int s = 1; s <= other.SlotCount; ++s)
            unseen -= other[s] != EmptySlot && OriginOf(other[s]) != FromStock ? 1 : 0;
        const int inStock = table.StockEmpty() ? 0 : table.StockLeft();
        if (inStock < unseen) {
            unseenCount = true;
            pileOrUnseen = pile;
            pileOrUnseen |= CardsOf(UnseenCards);
            pileOrUnseen |= otherSeen;
        }
    }

    // Bands of priority, the first that gives a card one settling it; 0 for a card none gives.
    auto band = [&](CardKey c) {
        if (skill >= 3 && ConnectionIn(melded, c, MeldCompletion) == 2)
            return -2000;
        if (skill >= 4 && ConnectionIn(meldedOrOwn, c, MeldCompletion) == 2)
            return -1000;
        if (const int cat = ConnectionIn(runs, c, RunConnection); cat >= 600)
            return cat + 10000;
        if (skill == 5) {
            if (const int cat = ConnectionIn(pileOrSeen, c, GradedConnection); cat >= 500)
                return cat + 9000;
        }
        if (const int cat = ConnectionIn(pile, c, GradedConnection); cat >= 500)
            return cat + 8000;
        else if (skill >= 3 && cat >= 200)
            return cat + 7000;
        else if (skill >= 4 && cat >= 100)
            return cat + 6000;
        if (unseenCount) {
            if (const int cat = ConnectionIn(pileOrUnseen, c, GradedConnection); cat >= 500)
                return cat + 6000;
        }
        if (const int cat = ConnectionIn(own, c, GradedConnection); cat >= 300)
            return cat + 5000;
        return 0;
    };

    static constexpr int lateAfter[] = { 0, 0, 4, 6, 9, 12 };
    const bool late = table.TurnCount > lateAfter[skill];
    const bool aceHigh = rules.AceHighAllowed();
    DiscardPriority.fill(0);
    int best = 0;
    int bestPriority = 0;
    for (int s = 1; s <= hand.SlotCount; ++s) {
        const CardCode c = hand[s];
        if (c == EmptySlot)
            continue;
        const CardKey key = KeyOf(c);
        int u = key.rank;
        if (key.joker || (u == 1 && aceHigh))
            u = 14;
        const int b = band(key);
        const int p = late ? b - u + 15 : b + u;
        DiscardPriority[static_cast<std::size_t>(s)] = p;
        if (DiscardRefusedAsJustTaken(hand, c, table.JustTakenCard))
            continue;
        if (p < 20000 && (best == 0 || p < bestPriority)) {
            best = s;
            bestPriority = p;
        }
    }
    return best != 0 ? best : randomChoice;
}

} // namespace quorvane
