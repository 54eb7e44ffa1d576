/*
 * Keeps the cards of a round in order: the hands, the melds, the discards and the undo point. Hand
 * slots count from 1 to SlotCount; a played card leaves an EmptySlot behind, and sorting closes
 * such holes. The player's hand may end in a set-aside group, parted from the rest by a gap of
 * GroupGap empty slots that begins at SetAsideStart, so code that shifts slots must move that mark
 * too. Methods that change the player's slots finish with RecountCards, directly or through the
 * sort.
 */
#include "game/GameState.h"

#include <utility>
#include <vector>

namespace quorvane {

std::vector<CardCode> Hand::Cards() const {
    std::vector<CardCode> out;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if ((*this)[slot] != EmptySlot)
            out.push_back((*this)[slot]);
    }
    return out;
}

// Slots start at 1, which leaves 0 free to mean that the card is not in the hand.
int Hand::FindCard(CardCode code) const {
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if ((*this)[slot] != EmptySlot && SameCard((*this)[slot], code))
            return slot;
    }
    return 0;
}

void Hand::Clear() {
    slots.fill(0);
    selected.fill(false);
    SlotCount = EmptyCount = CardCount = SelectedCount = 0;
    SetAsideStart = NoSetAside;
}

void Hand::ClearSelection() {
    selected.fill(false);
    SelectedCount = 0;
}

// A run from King to Nine shown as King-Queen (Low 12) and Jack to Nine (High 11) is not
// unfinished, since 12 = 11 + 1 and the suits agree. The test looks only at the next entry, so the
// upper piece has to come directly before the lower one.
bool MeldTable::HasUnfinished() const {
    auto isRun = [](const Meld& meld) {
        return meld.Kind == MeldKind::Run || meld.Kind == MeldKind::LowAceRun;
    };
    for (int m = 1; m <= MeldCount; ++m) {
        const Meld& meld = (*this)[m];
        if (meld.Count >= 3)
            continue;
        // The top of a run the display split in two is continued by the next entry; the two
        // are one meld and are joined again on the next full redraw.
        const bool continued = m < MeldCount && isRun(meld) && isRun((*this)[m + 1])
            && meld.Suit == (*this)[m + 1].Suit && meld.Low == (*this)[m + 1].High + 1;
        if (!continued)
            return true;
    }
    return false;
}

void MeldTable::Clear() {
    for (auto& meld : melds)
        meld = Meld {};
    MeldCount = 0;
}

// Sorts from the highest key down: a group by suit, a run by rank. The ace counts 14 and leads a
// run, except in a LowAceRun, where it counts 1 and ends it.
void OrderMeldCards(Meld& meld) {
    auto key = [&meld](CardCode code) {
        if (meld.Kind == MeldKind::Group)
            return CardSuit(code);
        const int rank = CardRank(code);
        if (rank == 1)
            return meld.Kind == MeldKind::LowAceRun ? 1 : 14;
        return rank;
    };
    // A stable insertion sort by keys worked out once: a meld is in order already but for the
    // card just laid on it.
    std::array<int, MaxMeldCards + 1> keys {};
    for (int i = 1; i <= meld.Count; ++i)
        keys[static_cast<std::size_t>(i)] = key(meld.Cards[static_cast<std::size_t>(i)]);
    for (int i = 2; i <= meld.Count; ++i) {
        const CardCode card = meld.Cards[static_cast<std::size_t>(i)];
        const int k = keys[static_cast<std::size_t>(i)];
        int j = i - 1;
        // Only strictly lower keys make way, so equal ones keep their order. A Ten laid behind 9 8
        // 7 passes all three and ends up first.
        for (; j >= 1 && keys[static_cast<std::size_t>(j)] < k; --j) {
            meld.Cards[static_cast<std::size_t>(j + 1)] = meld.Cards[static_cast<std::size_t>(j)];
            keys[static_cast<std::size_t>(j + 1)] = keys[static_cast<std::size_t>(j)];
        }
        meld.Cards[static_cast<std::size_t>(j + 1)] = card;
        keys[static_cast<std::size_t>(j + 1)] = k;
    }
}

// The card is copied and stays in the stock array; only the two counters say which pile it belongs
// to, and that is why an undo point can do with the counters alone.
void GameState::TurnUpDiscard() {
    ++DiscardCount;
    DiscardPile[static_cast<std::size_t>(DiscardCount)] = StockTop();
    ++StockNext;
}

// The slot stays as a hole and SlotCount does not change, so the numbers of the other slots hold
// until the next sort. The slot must have a card in it, because EmptyCount rises without a check.
void GameState::RemoveFromPlayerHand(int slot) {
    PlayerHand[slot] = EmptySlot;
    if (PlayerHand.IsSelected(slot)) {
        PlayerHand.SetSelected(slot, false);
        --PlayerHand.SelectedCount;
    }
    ++PlayerHand.EmptyCount;
    PlayerHand.RecountCards();
}

// The drop position counts only when the player sorts by hand or drops behind the gap. Otherwise
// the card goes to the end of the main part: the last slot, or just before the gap when there is
// one.
void GameState::PlaceInPlayerHand(CardCode code, int dropSlot, bool noPlayerSort) {
    Hand& hand = PlayerHand;
    auto insertAt = [&hand](int slot, CardCode card) {
        // Runs from the top down so that each card is moved before its slot is overwritten; the
        // selection travels along.
        for (int s = hand.SlotCount; s >= slot; --s) {
            hand[s + 1] = hand[s];
            hand.SetSelected(s + 1, hand.IsSelected(s));
        }
        hand[slot] = card;
        hand.SetSelected(slot, false);
        ++hand.SlotCount;
    };
    const bool beyondGap = hand.HasSetAside() && dropSlot >= hand.SetAsideStart + GroupGap;
    if (dropSlot > 0 && dropSlot <= hand.SlotCount && (noPlayerSort || beyondGap)) {
        insertAt(dropSlot + 1, code);
        // A card dropped on the last card before the gap goes in front of the gap, not into it.
        if (hand.HasSetAside() && hand.SetAsideStart >= dropSlot + 1)
            ++hand.SetAsideStart;
    } else if (!hand.HasSetAside()) {
        insertAt(hand.SlotCount + 1, code);
    } else {
        // The card takes the first slot of the gap and pushes the gap up by one, so the mark
        // follows.
        insertAt(hand.SetAsideStart, code);
        ++hand.SetAsideStart;
    }
    hand.RecountCards();
}

namespace {

// Puts an entry into a list kept in the rising order of its keys; an entry whose key is there
// already takes the place of the one that had it.
template <typename Entry, std::size_t N>
void InsertByKey(std::array<Entry, N>& sorted, std::size_t& count, const Entry& entry) {
    // The list is searched from its end. With keys 3 and 7, a 5 stops at index 1 and moves the 7
    // up; a second 7 replaces the first and leaves the count alone. The caller's array must have
    // room for one more entry.
    std::size_t at = count;
    while (at > 0 && sorted[at - 1].key > entry.key)
        --at;
    if (at > 0 && sorted[at - 1].key == entry.key) {
        sorted[at - 1] = entry;
        return;
    }
    for (std::size_t i = count; i > at; --i)
        sorted[i] = sorted[i - 1];
    sorted[at] = entry;
    ++count;
}
struct SlotCard {
    CardCode code;
    bool selected;
};

// Sort key in rank order: by rank (the ace first or last), then Clubs, Diamonds, Spades,
// Hearts; jokers last.
int RankOrderKey(CardCode code, bool aceLow) {
    const int suit = CardSuit(code);
    if (IsJoker(code))
        return 52 + suit;
    const int rank = CardRank(code);
    if (aceLow)
        return suit + 4 * rank - 4;
    // Taking off 8 starts the keys at the Two: the Two of Clubs is 1 + 8 - 8 = 1 and the high Ace
    // of Hearts 4 + 56 - 8 = 52, just below the jokers. With the ace low, 4 does the same for the
    // ace.
    return suit + 4 * (rank == 1 ? 14 : rank) - 8;
}

// Sort key in suit order: Clubs, Diamonds, Spades, Hearts, each by rank; jokers after Hearts.
int SuitOrderKey(CardCode code, bool aceLow) {
    if (IsJoker(code))
        return NumberOf(code);
    const int rank = CardRank(code);
    // With a high ace the other ranks move down one: Two 1, King 12, Ace 13. The Ace of Clubs is
    // thus 13 and the Two of Diamonds 14.
    const int position = aceLow ? rank : (rank == 1 ? 13 : rank - 1);
    return (CardSuit(code) - 1) * 13 + position;
}
} // namespace

// Copies the cards out, then writes them back without holes: the sorted part first, then a fresh
// gap and the set-aside cards in their old order. With the mark at 11 and two holes before it,
// eight cards go back and the mark becomes 9.
void GameState::SortPlayerHand(SortMode mode, const Preferences& prefs) {
    Hand& hand = PlayerHand;
    const bool compactOnly = mode == SortMode::CompactOnly || prefs.NoPlayerSort;
    // A mark at slot 1 has no cards in front of it to be parted from, so the whole hand is sorted
    // as one and the mark is dropped.
    const bool hasGroup = hand.SetAsideStart != NoSetAside && hand.SetAsideStart != 1;
    const int sortedEnd = hasGroup ? hand.SetAsideStart - 1 : hand.SlotCount;

    // The cards before the set-aside group in the order of their keys; a key met again takes the
    // place of the card that had it.
    struct Keyed {
        int key;
        SlotCard card;
    };
    std::array<Keyed, MaxHandSlots + 1> sorted;
    std::size_t sortedCount = 0;
    int nextBucket = 1;
    for (int slot = 1; slot <= sortedEnd; ++slot) {
        if (hand[slot] == EmptySlot)
            continue;
        // A running number is the key when only compacting, so the cards keep their order and no
        // two keys are equal.
        int key = nextBucket++;
        if (!compactOnly) {
            key = prefs.SortBySuit ? SuitOrderKey(hand[slot], prefs.SortAceLow)
                                   : RankOrderKey(hand[slot], prefs.SortAceLow);
        }
        InsertByKey(sorted, sortedCount, { key, SlotCard { hand[slot], hand.IsSelected(slot) } });
    }
    std::array<SlotCard, MaxHandSlots + 1> group;
    std::size_t groupCount = 0;
    if (hasGroup) {
        for (int slot = hand.SetAsideStart; slot <= hand.SlotCount; ++slot) {
            if (hand[slot] != EmptySlot)
                group[groupCount++] = { hand[slot], hand.IsSelected(slot) };
        }
    }

    const int oldSlotCount = hand.SlotCount;
    int n = 0;
    auto put = [&hand, &n](const SlotCard& card) {
        ++n;
        hand[n] = card.code;
        hand.SetSelected(n, card.selected);
    };
    for (std::size_t i = 0; i < sortedCount; ++i)
        put(sorted[i].card);
    hand.EmptyCount = 0;
    // The mark is set again only if the group still has cards; an emptied group loses its gap
    // here.
    hand.SetAsideStart = NoSetAside;
    if (groupCount > 0) {
        hand.SetAsideStart = n + 1;
        for (int g = 0; g < GroupGap; ++g) {
            ++n;
            hand[n] = EmptySlot;
            hand.SetSelected(n, false);
            ++hand.EmptyCount;
        }
        for (std::size_t i = 0; i < groupCount; ++i)
            put(group[i]);
    }
    // The hand may have become shorter, so the slots beyond its new end are wiped.
    for (int slot = n + 1; slot <= oldSlotCount; ++slot) {
        hand[slot] = 0;
        hand.SetSelected(slot, false);
    }
    hand.SlotCount = n;
    hand.RecountCards();
}

// Works like the player's sort, but always by rank and without a selection or a set-aside group to
// carry along.
void GameState::SortOpponentHand(bool sortAceLow) {
    Hand& hand = OpponentHand;
    // The cards in the order of their keys (1..56); a key met again takes the place of the card
    // that had it.
    struct Keyed {
        int key;
        CardCode code;
    };
    std::array<Keyed, MaxHandSlots + 1> sorted;
    std::size_t count = 0;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        const CardCode code = hand[slot];
        if (code == EmptySlot)
            continue;
        const int key = RankOrderKey(code, sortAceLow);
        if (key < 1 || key > 56)
            continue;
        InsertByKey(sorted, count, { key, code });
    }
    const int oldSlotCount = hand.SlotCount;
    int n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (sorted[i].code != 0)
            hand[++n] = sorted[i].code;
    }
    for (int slot = n + 1; slot <= oldSlotCount; ++slot)
        hand[slot] = 0;
    hand.SlotCount = n;
    hand.EmptyCount = 0;
    // No holes are left after the rewrite, so the slot count is also the card count.
    hand.CardCount = n;
}

void GameState::SwapHands() {
    std::swap(PlayerHand.slots, OpponentHand.slots);
    std::swap(PlayerHand.SlotCount, OpponentHand.SlotCount);
    std::swap(PlayerHand.EmptyCount, OpponentHand.EmptyCount);
    // The selection marks belonged to cards that have just changed sides, so they are cleared and
    // not swapped.
    PlayerHand.ClearSelection();
    OpponentHand.ClearSelection();
    PlayerHand.RecountCards();
    OpponentHand.RecountCards();
}

// There is one undo point, and saving overwrites the last. It holds the whole meld table but only
// the player's hand and score. Of the stock and the discard pile it keeps just the positions, so
// undo relies on the cards those positions cover still being in place.
void GameState::SaveUndoPoint() {
    SideSnapshot& snap = Snapshots.player;
    snap.melds = Melds;
    snap.roundScore = RoundScore.player;
    snap.hand = PlayerHand;
    snap.born = Born.player;
    snap.setAsideStart = PlayerHand.SetAsideStart;
    snap.stockNext = StockNext;
    snap.discardCount = DiscardCount;
    snap.turnPhase = Phase;
    snap.meldAreaWidth = MeldAreaWidth;
}

void GameState::RestoreUndoPoint() {
    const SideSnapshot& snap = Snapshots.player;
    Melds = snap.melds;
    RoundScore.player = snap.roundScore;
    Hand& hand = PlayerHand;
    hand = snap.hand;
    hand.RecountCards();
    Born.player = snap.born;
    hand.SetAsideStart = snap.setAsideStart;
    StockNext = snap.stockNext;
    DiscardCount = snap.discardCount;
    Phase = snap.turnPhase;
    MeldAreaWidth = snap.meldAreaWidth;
    // The hand came back with the selection it had when saved, so this has to follow the copy.
    hand.ClearSelection();
    // These two are not part of the undo point; they are reset so that no card taken since then
    // still binds the player.
    MustMeldCard = 0;
    JustTakenCard = 0;
}

int GameState::SetAsideCardCount() const {
    const Hand& hand = PlayerHand;
    if (!hand.HasSetAside())
        return 0;
    int count = 0;
    // Counting can start at the gap itself, as its slots are empty and are skipped.
    for (int slot = hand.SetAsideStart; slot <= hand.SlotCount; ++slot) {
        if (hand[slot] != EmptySlot)
            ++count;
    }
    return count;
}

void GameState::DissolveEmptySetAside() {
    if (!PlayerHand.HasSetAside() || SetAsideCardCount() > 0)
        return;
    // The mark must go before the sort, which then sees the old gap as ordinary holes and closes
    // it.
    PlayerHand.SetAsideStart = NoSetAside;
    // Default preferences will do, because CompactOnly ignores the sorting options.
    Preferences compact;
    SortPlayerHand(SortMode::CompactOnly, compact);
}

// A target of -1 sets the card aside at the end of the group, opening the gap first if there is
// none. A slot within the hand moves it there; with any other target, or no card at the source,
// nothing changes.
void GameState::MoveWithinPlayerHand(int from, int to) {
    Hand& hand = PlayerHand;
    if (!hand.HasCard(from) || from == to)
        return;
    const CardCode card = hand[from];
    const bool flag = hand.IsSelected(from);

    if (to == -1) {
        if (!hand.HasSetAside()) {
            hand.SetAsideStart = hand.SlotCount + 1;
            for (int g = 0; g < GroupGap; ++g) {
                hand[++hand.SlotCount] = EmptySlot;
                hand.SetSelected(hand.SlotCount, false);
                ++hand.EmptyCount;
            }
        }
        ++hand.SlotCount;
        hand[hand.SlotCount] = card;
        hand.SetSelected(hand.SlotCount, flag);
        // The source becomes a hole and is not closed up, so the mark and the other slots keep
        // their numbers.
        hand[from] = EmptySlot;
        hand.SetSelected(from, false);
        ++hand.EmptyCount;
    } else if (to >= 1 && to <= hand.SlotCount) {
        const bool inGap
            = hand.HasSetAside() && to >= hand.SetAsideStart && to < hand.SetAsideStart + GroupGap;
        if (hand[to] == EmptySlot && !inGap) {
            // One hole is filled and another made, so EmptyCount stays right.
            hand[to] = card;
            hand.SetSelected(to, flag);
            hand[from] = EmptySlot;
            hand.SetSelected(from, false);
        } else {
            // The cards between the two places each move one slot towards the source, which frees
            // the target.
            const int step = from < to ? 1 : -1;
            for (int s = from; s != to; s += step) {
                hand[s] = hand[s + step];
                hand.SetSelected(s, hand.IsSelected(s + step));
            }
            hand[to] = card;
            hand.SetSelected(to, flag);
            // A card that crosses the mark shifts it the other way. With the mark at 11, moving
            // slot 3 to 14 pulls the gap down to 10; moving slot 15 to 2 pushes it up to 12.
            if (hand.HasSetAside()) {
                if (from < hand.SetAsideStart && to >= hand.SetAsideStart)
                    --hand.SetAsideStart;
                else if (from > hand.SetAsideStart && to < hand.SetAsideStart)
                    ++hand.SetAsideStart;
            }
        }
    } else {
        return;
    }
    hand.RecountCards();
    // The move may have taken the last card out of the group, and its gap must not stay behind.
    DissolveEmptySetAside();
}

void GameState::ResetRound() {
    // A deck size chosen earlier survives the reset; 52 is used only when none is set.
    DeckSize = DeckSize > 0 ? DeckSize : 52;
    // Setting the count to 0 is enough to empty the pile, as cards beyond it do not count. The
    // stock, the phase and the undo point are left as they are.
    DiscardCount = 0;
    PlayerHand.Clear();
    OpponentHand.Clear();
    Melds.Clear();
    Born = {};
    RoundScore = {};
    MustMeldCard = 0;
    JustTakenCard = 0;
    ActedThisTurn = false;
    StockExhausted = false;
    LastOpponentCard = 0;
}

} // namespace quorvane
