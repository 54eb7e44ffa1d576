/*
 * Decides whether chosen cards can start a meld or join one on the table, and writes accepted
 * plays into the table. TestMeld works on a sorted copy and returns the resulting range, suit and
 * kind; ApplyMeld does no testing of its own, so its verdict must come from a valid test of the
 * same cards, target and table. TestMeld and JoinSplitRuns read a run's ends from Low and High, so
 * these must stay in step with the cards.
 */
#include "game/MeldRules.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace quorvane {

namespace {
// Sorts by rank, then suit, four keys to a rank: a seven of suit 2 gives 2 + 28 - 4 = 26. Aces
// count as 1 and come first; jokers come last.
int CandidateKey(CardCode code) {
    if (IsJoker(code))
        return 52 + CardSuit(code);
    return CardSuit(code) + 4 * CardRank(code) - 4;
}

bool IsKing(CardCode code) {
    return !IsJoker(code) && CardRank(code) == 13;
}
} // namespace

// ApplyMeld stores a lone ace as 14, so without this check TestMeld would accept a king as the
// next card down.
bool LoneAceLowOnly(const Meld& meld, const Rules& rules) {
    return meld.Count == 1 && IsAce(meld[1]) && !rules.AceHighAllowed();
}

// Seeds a range from the first card or the target meld, settles on group or run, then widens the
// range until a pass places nothing. The number of cards is not judged, so one or two can pass.
MeldVerdict TestMeld(
    const std::vector<CardCode>& cards, int target, const MeldTable& melds, const Rules& rules) {
    MeldVerdict v;
    const int n = static_cast<int>(cards.size());
    if (n == 0 || (target == NewMeld && melds.Full()))
        return v;

    // The cards in candidate order (a stable insertion sort), on the stack unless there are
    // more than a hand holds.
    constexpr std::size_t OnStack = MaxHandSlots + 1;
    std::array<CardCode, OnStack> stackCards;
    std::array<bool, OnStack> stackPlaced;
    std::vector<CardCode> heapCards;
    std::unique_ptr<bool[]> heapPlaced;
    const std::size_t count = cards.size();
    CardCode* sorted = stackCards.data();
    bool* placedFlags = stackPlaced.data();
    if (count > OnStack) {
        heapCards.resize(count);
        heapPlaced = std::make_unique<bool[]>(count);
        sorted = heapCards.data();
        placedFlags = heapPlaced.get();
    }
    const std::span<CardCode> c(sorted, count);
    const std::span<bool> placed(placedFlags, count);
    for (std::size_t i = 0; i < count; ++i) {
        const CardCode card = cards[i];
        const int key = CandidateKey(card);
        std::size_t j = i;
        for (; j > 0 && key < CandidateKey(c[j - 1]); --j)
            c[j] = c[j - 1];
        c[j] = card;
        placed[i] = false;
    }
    // Moves one ace behind the king, so that Q-K-A starts at the queen and grows to 13, then 14.
    if (rules.AceHighAllowed() && n > 1 && IsAce(c.front()) && IsKing(c.back()))
        std::rotate(c.begin(), c.begin() + 1, c.end());

    int high = 0;
    int low = 0;
    int suit = 0;
    MeldKind kind = MeldKind::None;
    auto anyKingAfter = [&c](std::size_t from) {
        return std::any_of(c.begin() + static_cast<std::ptrdiff_t>(from), c.end(), IsKing);
    };

    // Jokers make groups among themselves only (they share rank 14 with a lone high ace), and
    // with the ace barred from the top a lone ace takes nothing below it.
    bool jokerGroup = false;
    bool loneAceLowOnly = false;
    std::size_t firstUnplaced = 0;
    if (target == NewMeld) {
        jokerGroup = IsJoker(c[0]);
        high = low = CardRank(c[0]);
        suit = CardSuit(c[0]);
        placed[0] = true;
        firstUnplaced = 1;
        if (n >= 2) {
            if (CardRank(c[1]) == CardRank(c[0])) {
                kind = MeldKind::Group;
                suit = GroupSuit;
            } else if (IsAce(c[0])) {
                kind = anyKingAfter(1) ? MeldKind::Run : MeldKind::LowAceRun;
            } else {
                kind = MeldKind::Run;
            }
        }
    } else {
        const Meld& m = melds[target];
        high = m.High;
        low = m.Low;
        const bool loneJoker = m.Count == 1 && IsJoker(m[1]);
        jokerGroup = m.Count >= 1 && IsJoker(m[1]);
        loneAceLowOnly = LoneAceLowOnly(m, rules);
        if (m.Count < 2) {
            // A lone ace is stored as 14 but a chosen ace has rank 1, so the range drops to 1 for
            // the group test to match. A lone joker is also 14 and must be kept out.
            if (IsAce(c[0]) && high == 14 && !loneJoker) {
                high = low = 1;
                kind = MeldKind::Group;
                suit = GroupSuit;
            } else if (CardRank(c[0]) == high && IsJoker(c[0]) == loneJoker) {
                kind = MeldKind::Group;
                suit = GroupSuit;
            } else if (low != 1 || (m.Count == 1 && IsKing(c[0]))) {
                kind = MeldKind::Run;
                suit = m.Suit;
            } else {
                kind = anyKingAfter(1) ? MeldKind::Run : MeldKind::LowAceRun;
                suit = CardSuit(c[0]);
            }
        } else {
            kind = m.Kind;
            suit = m.Suit;
        }
    }

    if (n >= 2 || target != NewMeld) {
        bool placedAny = true;
        // Growing downward can take several passes: with 3 and 4 laid on 5-6-7, the 3 fails at
        // first, the 4 lowers the range, and the second pass places the 3.
        while (placedAny) {
            placedAny = false;
            for (std::size_t i = firstUnplaced; i < c.size(); ++i) {
                if (placed[i])
                    continue;
                const CardCode card = c[i];
                const int r = CardRank(card);
                bool fits = false;
                if (kind == MeldKind::Group && r == low && IsJoker(card) == jokerGroup) {
                    fits = true;
                } else if (CardSuit(card) != suit) {
                    fits = false;
                } else if (r == 2 && high == 14 && low == 14 && rules.AceLowAllowed()) {
                    // A lone ace held as 14 turns low when its two arrives, so the range restarts
                    // as 1 to 2.
                    kind = MeldKind::LowAceRun;
                    low = 1;
                    high = 2;
                    fits = true;
                } else if (IsAce(card)) {
                    // The low end is tried first, so an ace meeting a run from 2 to 13 goes below
                    // the two if the rules allow it.
                    if (low == 2 && rules.AceLowAllowed()) {
                        kind = MeldKind::LowAceRun;
                        low = 1;
                        fits = true;
                    } else if (high == 13 && rules.AceHighAllowed()) {
                        high = 14;
                        fits = true;
                    }
                } else if (IsJoker(card)) {
                    // A joker's rank of 14 would otherwise pass as the card above a king.
                    fits = false;
                } else if (low == r + 1 && !loneAceLowOnly) {
                    low = r;
                    fits = true;
                } else if (r == high + 1) {
                    high = r;
                    fits = true;
                } else if (r == 13 && high == 1 && rules.AceHighAllowed()) {
                    low = 13;
                    high = 14;
                    fits = true;
                }
                if (fits) {
                    placed[i] = true;
                    placedAny = true;
                }
            }
        }
    }

    const bool allPlaced = std::all_of(placed.begin(), placed.end(), [](bool p) { return p; });
    const bool isGroup = kind == MeldKind::Group;
    // One card left over refuses the whole play. A lone new card still has kind None and is
    // treated as a run, so SameRankOnly refuses it.
    v.valid = allPlaced && !(isGroup && rules.RestrictMelds == MeldRestriction::RunsOnly)
        && (isGroup || rules.RestrictMelds != MeldRestriction::SameRankOnly);
    v.High = high;
    v.Low = low;
    v.Suit = suit;
    v.Kind = kind;
    return v;
}

bool JoinSplitRuns(MeldTable& table) {
    auto isRun
        = [](const Meld& m) { return m.Kind == MeldKind::Run || m.Kind == MeldKind::LowAceRun; };
    bool joined = false;
    int m = 1;
    while (m < table.MeldCount) {
        Meld& a = table[m];
        const Meld& b = table[m + 1];
        // For example, 13 to 9 followed by 8 to 5 joins, since 9 == 8 + 1 and 5 + 4 cards fit.
        if (isRun(a) && isRun(b) && a.Suit == b.Suit && a.Low == b.High + 1
            && a.Count + b.Count <= MaxMeldCards) {
            for (int i = 1; i <= b.Count; ++i)
                a.Cards[static_cast<std::size_t>(a.Count + i)] = b[i];
            a.Count += b.Count;
            a.Low = b.Low;
            // The second run holds the low end, so its kind stands, low ace included. Everything
            // needed from b must be copied before the shift below overwrites its slot.
            a.Kind = b.Kind;
            for (int i = m + 1; i < table.MeldCount; ++i)
                table[i] = table[i + 1];
            table[table.MeldCount] = Meld {};
            --table.MeldCount;
            joined = true;
            continue; // the joined meld may continue into the next one too
        }
        ++m;
    }
    return joined;
}

int ApplyMeld(const std::vector<CardCode>& cards, int target, const MeldVerdict& verdict,
    MeldTable& melds, SideCode side) {
    int index = target;
    if (target == NewMeld) {
        index = ++melds.MeldCount;
        // Count must start at 0, because the cards are appended after it.
        melds[index] = Meld {};
    }
    Meld& m = melds[index];
    MeldVerdict v = verdict;
    if (target == NewMeld && cards.size() == 1) {
        // A lone card is held as the start of a run; a lone ace as a high ace.
        v.Kind = MeldKind::Run;
        // TestMeld reports a lone ace as 1, but its branches for a later king or two expect the
        // stored 14.
        if (v.High == 1)
            v.High = v.Low = 14;
    }
    m.High = v.High;
    m.Low = v.Low;
    m.Suit = v.Suit;
    m.Kind = v.Kind;
    const int digit = side == SideCode::Player ? FromStock : ByOpponent;
    for (CardCode card : cards)
        m.Cards[static_cast<std::size_t>(++m.Count)] = WithOrigin(card, digit);
    // Kind must be set by now, as it decides whether an ace sorts as 14 or 1.
    OrderMeldCards(m);
    return index;
}

} // namespace quorvane
