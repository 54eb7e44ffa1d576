// Before a plan is carried out: lay-offs folded into the new melds they extend, the must-meld
// action put first, chained lay-offs joined, and for the top levels the melds held back.
#include "opponent/Engine.h"

#include <span>

namespace quorvane {

namespace {
int RankWithAceHigh(CardCode c) {
    return CardRank(c) == 1 && !IsJoker(c) ? 14 : CardRank(c);
}
} // namespace

// Works in place on the plan in three steps whose order matters: folding, moving the must-meld
// play to slot 2, joining chains. Entries used up are emptied where they stand, so the other slots
// keep their numbers and LastEntry does not change.
void Engine::MergePlan() {
    int melds = 0;
    int layOffs = 0;
    for (int i = 3; i <= Plan.LastEntry; ++i) {
        melds += Plan[i].IsNewMeld() ? 1 : 0;
        layOffs += Plan[i].Kind == LayOff ? 1 : 0;
    }
    if (melds > 0 && layOffs > 0) {
        // Pass 1 lets only runs take cards; groups join in on pass 2, so a run has the first claim
        // on a card.
        for (int pass = 1; pass <= 2; ++pass) {
            bool merged = true;
            // Repeated because a folded card can be the anchor of another lay-off: once the 8 is
            // in 5-6-7, a 9 anchored on the 8 can follow it.
            while (merged) {
                merged = false;
                for (int l = 3; l <= Plan.LastEntry; ++l) {
                    PlanEntry& lay = Plan[l];
                    if (lay.Kind != LayOff || lay.Count != 1)
                        continue;
                    const CardCode card = lay.Card(1);
                    for (int e = 3; e <= Plan.LastEntry; ++e) {
                        PlanEntry& entry = Plan[e];
                        // The lay-off must be anchored on a card of this very meld, and a full
                        // entry takes no more, which keeps Append and Prepend within
                        // MaxEntryCards.
                        if (!entry.IsNewMeld() || !entry.Holds(lay.Anchor)
                            || entry.Count >= MaxEntryCards)
                            continue;
                        bool atEnd = false;
                        bool atFront = false;
                        if (entry.Kind == NewGroup) {
                            atEnd = pass == 2 && CardRank(card) == CardRank(entry.Card(1));
                        } else if (!IsJoker(card) && CardSuit(card) == entry.Suit) {
                            const int r = CardRank(card);
                            const int top = CardRank(entry.Card(entry.Count));
                            const int first = CardRank(entry.Card(1));
                            // An ace goes above a King if the rules allow it, otherwise below a
                            // Two. Only the second changes the kind, as with an ace put before
                            // 2-3-4, and it must do so before PlayValue reads the kind below.
                            if (r == 1) {
                                if (top == 13 && rules.AceHighAllowed())
                                    atEnd = true;
                                else if (first == 2 && rules.AceLowAllowed()) {
                                    atFront = true;
                                    entry.Kind = NewLowAceRun;
                                }
                            } else if (r == top + 1 && r != 2) {
                                atEnd = true;
                            } else if (r == first - 1) {
                                atFront = true;
                            }
                        }
                        if (!atEnd && !atFront)
                            continue;
                        if (atEnd)
                            entry.Append(card);
                        else
                            entry.Prepend(card);
                        // The meld is laid in one go now and scores as such: a fourth card
                        // folded into a new group makes it four of a kind.
                        entry.Points = PlayValue(std::span<const CardCode>(entry.Cards.data() + 1,
                                                     static_cast<std::size_t>(entry.Count)),
                            0, static_cast<MeldKind>(entry.Kind));
                        lay = PlanEntry {};
                        merged = true;
                        break;
                    }
                }
            }
        }
    }

    if (table.MustMeldCard != 0) {
        // Done after the folding, so a card folded into a new meld brings that whole meld to slot
        // 2. The move overwrites slot 2.
        for (int i = 3; i <= Plan.LastEntry; ++i) {
            if (Plan[i].IsPlay() && Plan[i].Holds(table.MustMeldCard)) {
                Plan[2] = Plan[i];
                Plan[i] = PlanEntry {};
                break;
            }
        }
    }

    for (int a = 2; a <= Plan.LastEntry; ++a) {
        PlanEntry& A = Plan[a];
        if (A.Kind != LayOff || A.Count != 1)
            continue;
        for (int b = 2; b <= Plan.LastEntry; ++b) {
            PlanEntry& B = Plan[b];
            // A can only be laid once B is down, as its anchor is B's card. Both must still be
            // single cards, so a joined pair is not joined again and a third link stays an entry
            // of its own.
            if (b == a || B.Kind != LayOff || B.Count != 1 || !SameCard(A.Anchor, B.Card(1)))
                continue;
            const CardCode aCard = A.Card(1);
            const CardCode bCard = B.Card(1);
            const bool nextInRank
                = (CardRank(aCard) - CardRank(bCard) == 1 || CardRank(bCard) - CardRank(aCard) == 1)
                || (IsAce(aCard) && CardRank(bCard) == 13);
            // A copy, so that writing to one of the two entries cannot spoil the other. With an 8
            // anchored on a 7 and a 9 anchored on that 8, it becomes 8, 9 anchored on the 7, with
            // both entries' points.
            PlanEntry joined = A;
            joined.Count = 0;
            if (nextInRank) {
                joined.Append(bCard);
                joined.Append(aCard);
            } else {
                joined.Append(aCard);
                joined.Append(bCard);
            }
            joined.Anchor = B.Anchor;
            joined.Points += B.Points;
            // The must-meld action keeps its place first, whichever of the two held the card.
            PlanEntry& kept = b == 2 ? B : A;
            PlanEntry& dropped = b == 2 ? A : B;
            kept = joined;
            dropped = PlanEntry {};
            break;
        }
    }

    if (Skill() >= 4)
        HoldBack(Plan.PlayPointsTotal());
}

// Takes entries back out of a merged plan so their cards stay in the hand. The early returns leave
// the plan whole; slot 2 is never held back.
void Engine::HoldBack(int total) {
    if (Skill() < 4)
        return;
    const bool master = Skill() == 5;
    const int otherCards = table.Other.CardCount;
    const PlanEntry& last = Plan[Plan.LastEntry];
    const bool goesOut = last.Kind == GoOut;
    const int pen = HandPenalty();

    if (goesOut) {
        const bool mayHold = Plan.LastEntry > 1 && Plan[Plan.LastEntry - 1].Kind == DiscardCard
            && otherCards >= 5 && table.TurnCount >= 12;
        if (!mayHold)
            return;
        const int p = table.OwnTotal + table.OwnScore + total;
        // Past 500 the plan goes out at once. Master also goes out below 440 or when less than 50
        // ahead: at 460 against 420 it does, since 460 is under 470.
        if (p > 500)
            return;
        if (master && (p < 440 || p < table.OtherTotal + table.OtherScore + 50))
            return;
    } else if (pen * 7 > total * 10) {
        return;
    }
    if (table.Own.CardCount > otherCards + 5)
        return;

    auto heldInMeldOnTable = [this](int rank, int suit) {
        if (rank < 1 || rank > 13)
            return false;
        return OnTable(NumberFor(rank, suit));
    };
    auto anchoredOn = [this](int entry, CardCode card) {
        // Starts at 2, so 0 is free to mean that nothing is anchored on the card.
        for (int i = 2; i <= Plan.LastEntry; ++i) {
            if (i != entry && Plan[i].Kind == LayOff && SameCard(Plan[i].Anchor, card))
                return i;
        }
        return 0;
    };

    for (int e = 3; e <= Plan.LastEntry; ++e) {
        PlanEntry& entry = Plan[e];
        if (!entry.IsPlay() || entry.Count == 0)
            continue;
        const int lowRank = CardRank(entry.Card(1));
        const int suit = CardSuit(entry.Card(1));
        const int highRank = CardRank(entry.Card(entry.Count));
        // Only an entry worth at most half the hand penalty may be held back: with 30 points it
        // stays in the plan at a penalty of 59 and may go at 60.
        if (entry.Points * 2 > pen)
            continue;
        // True leaves the entry in the plan, to be played; false holds its cards back.
        bool keep = true;
        if (entry.Kind == NewGroup) {
            if (entry.Count < 4) {
                const int rank = lowRank;
                const bool a = rank != 1 || (table.TurnCount < 13 && otherCards > 6);
                const bool b = table.TurnCount < 15 || rank < 9;
                bool c = true;
                for (int s = 1; s <= 4 && rank <= 13; ++s)
                    c = c && !OnTable(NumberFor(rank, s));
                // Held back only when all three conditions agree. Three Nines on turn 15 are
                // played because b fails, while three Eights may still wait. A group of four is
                // always played.
                keep = !(a && b && c);
                if (rank == 2 && rules.TwoClubs) {
                    for (int i = 1; i <= entry.Count; ++i)
                        keep = keep || CardSuit(entry.Card(i)) == Clubs;
                }
                if (rank == 12 && rules.QueenSpades) {
                    for (int i = 1; i <= entry.Count; ++i)
                        keep = keep || CardSuit(entry.Card(i)) == Spades;
                }
            }
        } else if (entry.IsNewMeld()) {
            // The first test finds a spade run that reaches the Queen: three cards from the 10 do
            // (10 >= 10), three from the 9 do not.
            if ((rules.QueenSpades && suit == Spades && lowRank >= 13 - entry.Count)
                || (rules.TwoClubs && suit == Clubs && lowRank < 3)) {
                keep = true;
            } else {
                const int topRank = RankWithAceHigh(entry.Card(entry.Count));
                // An end counts as closed when no card can be added there or the next card is
                // already on the table; above a King that card is the ace.
                const bool upper = highRank == 1 || (highRank == 13 && rules.AceMustBeLow)
                    || heldInMeldOnTable(topRank == 13 ? 1 : topRank + 1, suit);
                const bool lower = lowRank == 1 || (lowRank == 2 && rules.Persian)
                    || heldInMeldOnTable(lowRank - 1, suit);
                // With 5-6-7 and only the 8 on the table, one end is closed: the run is played
                // when the other side has 6 cards and held back when it has 7.
                keep = (upper && lower && master) || (otherCards < 7 && (upper || lower));
                if (keep && entry.Kind == NewLowAceRun) {
                    bool aceOnTable = false;
                    for (int s = 1; s <= 4; ++s)
                        aceOnTable = aceOnTable || OnTable(NumberFor(1, s));
                    keep = aceOnTable && table.TurnCount > 14;
                }
            }
        } else {
            if (lowRank == 2 && !IsJoker(entry.Card(1)))
                keep = true;
            else if (master) {
                int firstWithRank = 0;
                for (int m = 1; m <= table.Melds.MeldCount && firstWithRank == 0; ++m) {
                    const Meld& meld = table.Melds[m];
                    for (int i = 1; i <= meld.Count; ++i) {
                        if (CardRank(meld[i]) == lowRank) {
                            firstWithRank = m;
                            break;
                        }
                    }
                }
                // Only the first meld found with this rank is looked at; the test for 0 comes
                // first so that Melds is not indexed without a match.
                keep = entry.Points >= 8
                    || (firstWithRank != 0 && table.Melds[firstWithRank].IsGroup());
            } else {
                keep = false;
            }
        }
        if (keep)
            continue;
        // The card that must be melded may be laid beside this entry's cards.
        const PlanEntry& must = Plan[2];
        bool protectedByMust = false;
        // Holding this entry back would leave the lay-off in slot 2 without its anchor.
        if (must.Kind == LayOff)
            protectedByMust = entry.Holds(must.Anchor);
        if (protectedByMust)
            continue;
        // Read before the entry is emptied. For a joined 8, 9 it is the 9, so a 10 anchored there
        // is taken out too instead of being left with nothing to go on.
        const CardCode follow = entry.Count == 2 ? entry.Card(2) : entry.Card(1);
        entry = PlanEntry {};
        if (const int l = anchoredOn(e, follow); l != 0)
            Plan[l] = PlanEntry {};
        // Cards now stay in the hand, so the plan can no longer end by going out.
        if (Plan[Plan.LastEntry].Kind == GoOut)
            Plan[Plan.LastEntry] = PlanEntry {};
    }
}

} // namespace quorvane
