#include "opponent/Playout.h"

#include "game/GameState.h"
#include "game/Scoring.h"

#include <bit>

namespace quorvane {

namespace {
constexpr int MaxPlayoutTurns = 400;
// How much better than the hand's loosest card the pile's top card must join the hand to be taken
// without a meld.
constexpr int ConnectionToTake = 60;
constexpr CardBits JokerBits = CardBits { 0xF } << FirstJoker;

constexpr CardBits Bit(int n) {
    return CardBits { 1 } << n;
}
constexpr int NumberAt(int rank, int suit) {
    return (suit - 1) * 13 + rank;
}
constexpr int SuitShift(int suit) {
    return (suit - 1) * 13 + 1;
}
// The cards of one rank in every suit; 14 for the jokers.
constexpr CardBits RankBits(int rank) {
    if (rank == 14)
        return JokerBits;
    return Bit(rank) | Bit(13 + rank) | Bit(26 + rank) | Bit(39 + rank);
}
// A suit's ranks held, bit r-1 for rank r.
constexpr unsigned SuitRanks(CardBits cards, int suit) {
    return static_cast<unsigned>(cards >> SuitShift(suit)) & 0x1FFFu;
}
// Counted by halves, quarters and bytes: the machines the game is built for need not have a
// population-count instruction, and the library's call costs more than this.
constexpr int Count(CardBits x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}
int Lowest(CardBits cards) {
    return std::countr_zero(cards);
}

// What the rules make of the cards in a play-out, worked out once for it.
struct Play {
    const Rules& rules;
    PlayoutTable& t;
    PlayoutWatch* watch;
    CardBits tableExtensions = 0; // what goes onto the melds on the table at the turn's start
    bool aceLow;
    bool aceHigh;
    bool groups;
    bool runs;
    int aceLowValue;
    const std::array<std::int16_t, MaxDeck + 1>& held;

    // Each card's value held, for the three rules that change it, worked out once.
    static const std::array<std::int16_t, MaxDeck + 1>& HeldValues(const Rules& r) {
        using Values = std::array<std::int16_t, MaxDeck + 1>;
        static const std::array<Values, 8> tables = [] {
            std::array<Values, 8> out {};
            for (int k = 0; k < 8; ++k) {
                Rules rules;
                rules.ScoreBase5 = (k & 1) != 0;
                rules.TwoClubs = (k & 2) != 0;
                rules.QueenSpades = (k & 4) != 0;
                for (int n = 1; n <= MaxDeck; ++n)
                    out[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)]
                        = static_cast<std::int16_t>(HeldCardValue(CodeOf(n), rules));
            }
            return out;
        }();
        const int k = (r.ScoreBase5 ? 1 : 0) | (r.TwoClubs ? 2 : 0) | (r.QueenSpades ? 4 : 0);
        return tables[static_cast<std::size_t>(k)];
    }

    Play(const Rules& r, PlayoutTable& table, PlayoutWatch* w)
        : rules(r)
        , t(table)
        , watch(w)
        , aceLow(r.AceLowAllowed())
        , aceHigh(r.AceHighAllowed())
        , groups(r.RestrictMelds != MeldRestriction::RunsOnly)
        , runs(r.RestrictMelds != MeldRestriction::SameRankOnly)
        , aceLowValue(r.ScoreBase5 ? 5 : 1)
        , held(HeldValues(r)) { }

    int Held(int n) const { return held[static_cast<std::size_t>(n)]; }
    int Held(CardBits cards) const {
        int sum = 0;
        for (; cards != 0; cards &= cards - 1)
            sum += Held(Lowest(cards));
        return sum;
    }
    // How well a card joins the cards: 29 for each other card of its rank; on each side in its
    // suit, 30 for the card next to it, 60 with the one beyond too, 14 for the one beyond alone.
    int Connection(int n, CardBits cards) const {
        const int rank = RankOfNumber(n);
        int g = 29 * Count(cards & RankBits(rank) & ~Bit(n));
        if (rank == 14)
            return g;
        const unsigned ranks = SuitRanks(cards, SuitOfNumber(n));
        // Bit v for value v: the ace at 1, and at 14 too when it may go above the King.
        const unsigned values = ranks << 1 | (aceHigh ? (ranks & 1u) << 14 : 0u);
        auto side = [values](int nearValue, int farValue) {
            const bool nearHeld = nearValue >= 1 && nearValue <= 14 && (values >> nearValue & 1u);
            const bool farHeld = farValue >= 1 && farValue <= 14 && (values >> farValue & 1u);
            return nearHeld ? (farHeld ? 60 : 30) : (farHeld ? 14 : 0);
        };
        auto around = [&side](int v) { return side(v - 1, v - 2) + side(v + 1, v + 2); };
        if (rank != 1)
            return g + around(rank);
        return g + (aceLow ? around(1) : 0) + (aceHigh ? around(14) : 0);
    }
    void Tell(const PlayoutMove& move) const {
        if (watch != nullptr)
            watch->Played(t, move);
    }

    // The cards that would go onto a meld as it stands.
    CardBits Extensions(const PlayoutMeld& m) const {
        if (m.closed)
            return 0;
        if (m.suit == 0)
            return RankBits(m.rank);
        CardBits out = 0;
        if (m.low == 2 && aceLow)
            out |= Bit(NumberAt(1, m.suit));
        else if (m.low > 2)
            out |= Bit(NumberAt(m.low - 1, m.suit));
        if (m.high == 13 && aceHigh)
            out |= Bit(NumberAt(1, m.suit));
        else if (m.high < 13)
            out |= Bit(NumberAt(m.high + 1, m.suit));
        return out;
    }
    CardBits Extensions(const std::array<PlayoutMeld, 16>& melds, int count) const {
        CardBits out = 0;
        for (int i = 0; i < count; ++i)
            out |= Extensions(melds[static_cast<std::size_t>(i)]);
        return out;
    }
};

// One step of a turn's melding.
struct Step {
    CardBits cards;
    int meld;
    int points;
    bool isNew;
    PlayoutMeld before; // a lay-off's meld before it
};

// What a side melds in its turn: the melds as they stand after it, and the steps in order.
struct Plan {
    std::array<PlayoutMeld, 16> melds;
    int meldCount = 0;
    std::array<Step, MaxDeck> steps; // written before they are read, up to stepCount
    int stepCount = 0;
    CardBits melded = 0;
    int points = 0;
    bool valid = true;

    void Start(const PlayoutTable& t) {
        melds = t.melds;
        meldCount = t.meldCount;
        stepCount = 0;
        melded = 0;
        points = 0;
        valid = true;
    }

    void Add(const Step& s) {
        steps[static_cast<std::size_t>(stepCount++)] = s;
        melded |= s.cards;
        points += s.points;
    }
    void Pop() {
        const Step& s = steps[static_cast<std::size_t>(--stepCount)];
        melded &= ~s.cards;
        points -= s.points;
        if (s.isNew)
            --meldCount;
        else
            melds[static_cast<std::size_t>(s.meld)] = s.before;
    }
};

// The runs of one suit the cards hold, each as long as it goes; an ace goes above the King when
// the Queen and King are there to take it, below the Two otherwise.
void AddRuns(const Play& p, CardBits& cards, Plan& plan) {
    for (int suit = 1; suit <= 4; ++suit) {
        const unsigned ranks = SuitRanks(cards, suit);
        if ((ranks & (ranks >> 1) & ((ranks >> 2) | (ranks << 11))) == 0)
            continue; // no three in sequence, the ace above the King counted
        unsigned values = ranks; // bit v-1 for value v, 1..14
        if (!p.aceLow)
            values &= ~1u;
        // A whole suit is one run with its ace low, as the game records it.
        if ((ranks & 1u) && p.aceHigh && ((ranks & 0x1800u) == 0x1800u || !p.aceLow)
            && (ranks != 0x1FFFu || !p.aceLow))
            values = (values & ~1u) | (1u << 13);
        while (values != 0 && plan.meldCount < 16) {
            const int lo = std::countr_zero(values);
            const int len = std::countr_one(values >> lo);
            const unsigned span = ((1u << len) - 1u) << lo;
            values &= ~span;
            if (len < 3)
                continue;
            const unsigned used = (span & 0x1FFFu) | ((span >> 13) & 1u);
            Step s { static_cast<CardBits>(used) << SuitShift(suit), plan.meldCount, 0, true, {} };
            for (CardBits c = s.cards; c != 0; c &= c - 1)
                s.points += p.Held(Lowest(c));
            if (lo == 0) // the ace below the Two
                s.points += p.aceLowValue - p.Held(NumberAt(1, suit));
            PlayoutMeld& m = plan.melds[static_cast<std::size_t>(plan.meldCount++)];
            m = {};
            m.suit = static_cast<std::int8_t>(suit);
            m.low = static_cast<std::int8_t>(lo + 1);
            m.high = static_cast<std::int8_t>(lo + len);
            cards &= ~s.cards;
            plan.Add(s);
        }
    }
}

void AddGroups(const Play& p, CardBits& cards, Plan& plan) {
    // The ranks held in three suits or four, one bit a rank, and the jokers when three or more.
    const unsigned a = SuitRanks(cards, 1);
    const unsigned b = SuitRanks(cards, 2);
    const unsigned c = SuitRanks(cards, 3);
    const unsigned d = SuitRanks(cards, 4);
    unsigned ranks = (a & b & (c | d)) | (c & d & (a | b));
    const unsigned jokers = static_cast<unsigned>(cards >> FirstJoker) & 0xFu;
    const unsigned twoOrMore = jokers & (jokers - 1);
    if ((twoOrMore & (twoOrMore - 1)) != 0)
        ranks |= 1u << 13; // three jokers or four
    for (; ranks != 0 && plan.meldCount < 16; ranks &= ranks - 1) {
        const int rank = std::countr_zero(ranks) + 1;
        const CardBits group = cards & RankBits(rank);
        Step s { group, plan.meldCount, p.Held(group), true, {} };
        if (p.rules.FourOfAKind && Count(group) == 4)
            s.points *= 2;
        PlayoutMeld& m = plan.melds[static_cast<std::size_t>(plan.meldCount++)];
        m = {};
        m.rank = static_cast<std::int8_t>(rank);
        cards &= ~group;
        plan.Add(s);
    }
}

// Every card that goes onto a meld, one at a time, as long as any does.
void AddLayOffs(const Play& p, CardBits& cards, Plan& plan) {
    CardBits fits = p.tableExtensions;
    for (int i = p.t.meldCount; i < plan.meldCount; ++i)
        fits |= p.Extensions(plan.melds[static_cast<std::size_t>(i)]);
    if ((fits & cards) == 0)
        return;
    bool laid = true;
    while (laid && cards != 0) {
        laid = false;
        for (int i = 0; i < plan.meldCount; ++i) {
            PlayoutMeld& m = plan.melds[static_cast<std::size_t>(i)];
            const CardBits fit = p.Extensions(m) & cards;
            if (fit == 0)
                continue;
            const int n = Lowest(fit);
            Step s { Bit(n), i, p.Held(n), false, m };
            if (m.suit != 0) {
                const int rank = RankOfNumber(n);
                if (rank == 1 && m.low == 2 && p.aceLow) {
                    m.low = 1;
                    s.points = p.aceLowValue;
                } else if (rank == 1) {
                    m.high = 14;
                } else if (rank == m.low - 1) {
                    m.low = static_cast<std::int8_t>(rank);
                } else {
                    m.high = static_cast<std::int8_t>(rank);
                }
            }
            cards &= ~s.cards;
            plan.Add(s);
            laid = true;
        }
    }
}

// The best of the two greedy orders (runs first, groups first) for the cards on the table as it
// stands, made in one of the two plans given. must: a card the plan has to meld (0 for none);
// justTaken: the card taken alone from the pile, which may not be the last card held when the
// hand must end with a discard.
const Plan& BuildPlan(const Play& p, CardBits cards, bool mayMeld, int must, int justTaken,
    std::array<Plan, 2>& work) {
    if (!mayMeld) {
        work[0].Start(p.t);
        work[0].valid = must == 0;
        return work[0];
    }
    const int orders = p.groups && p.runs ? 2 : 1;
    int best = -1;
    for (int order = 0; order < orders; ++order) {
        Plan& trial = work[static_cast<std::size_t>(order)];
        trial.Start(p.t);
        CardBits left = cards;
        const bool runsFirst = p.runs && (order == 0 || !p.groups);
        if (runsFirst) {
            AddRuns(p, left, trial);
            if (p.groups)
                AddGroups(p, left, trial);
        } else {
            AddGroups(p, left, trial);
            if (p.runs)
                AddRuns(p, left, trial);
        }
        AddLayOffs(p, left, trial);
        // A hand that must end with a discard keeps a card it may throw: cards are held back
        // from the end of the plan, never the one that must be melded.
        if (p.rules.DiscardToGoOut) {
            while (trial.stepCount > 0
                && ((cards & ~trial.melded) == 0
                    || (justTaken != 0 && (cards & ~trial.melded) == Bit(justTaken)))) {
                if (must != 0
                    && (trial.steps[static_cast<std::size_t>(trial.stepCount - 1)].cards
                           & Bit(must)))
                    break;
                trial.Pop();
            }
            const CardBits kept = cards & ~trial.melded;
            if (kept == 0 || (justTaken != 0 && kept == Bit(justTaken)))
                continue;
        }
        if (must != 0 && !(trial.melded & Bit(must)))
            continue;
        if (best < 0 || trial.points > work[static_cast<std::size_t>(best)].points)
            best = order;
    }
    if (best >= 0)
        return work[static_cast<std::size_t>(best)];
    // Nothing the rules let it meld: an empty plan, which will not do when a card must be melded.
    work[0].Start(p.t);
    work[0].valid = must == 0;
    return work[0];
}

// Whether the card could meld with the cards at all: a quick test before a whole plan.
bool CouldMeld(const Play& p, int n, CardBits cards, CardBits extensions) {
    if (extensions & Bit(n))
        return true;
    const int rank = RankOfNumber(n);
    if (p.groups && Count(cards & RankBits(rank)) >= 3)
        return true;
    if (!p.runs || rank == 14)
        return false;
    const int suit = SuitOfNumber(n);
    const unsigned ranks = SuitRanks(cards, suit);
    unsigned values = ranks | ((ranks & 1u) << 13); // the ace at both ends
    const int v = rank;
    auto has = [values](int value) { return value >= 1 && value <= 14 && (values >> (value - 1)) & 1u; };
    if (rank == 1)
        return (p.aceLow && has(2) && has(3)) || (p.aceHigh && has(13) && has(12));
    return (has(v - 1) && has(v - 2)) || (has(v - 1) && has(v + 1)) || (has(v + 1) && has(v + 2));
}

// The card least worth keeping: high in points and joined to nothing else held; a card that fits
// a meld on the table is thrown last, as the other side would lay it off.
int ChooseDiscard(const Play& p, CardBits cards, int justTaken, CardBits extensions) {
    CardBits choices = cards;
    if (justTaken != 0 && Count(cards) > 1)
        choices &= ~Bit(justTaken);
    int best = 0;
    int bestKey = 0;
    for (CardBits c = choices; c != 0; c &= c - 1) {
        const int n = Lowest(c);
        const CardBits others = cards & ~Bit(n);
        const int rank = RankOfNumber(n);
        int joined = 2 * Count(others & RankBits(rank));
        if (rank != 14) {
            const int suit = SuitOfNumber(n);
            const unsigned ranks = SuitRanks(others, suit);
            const unsigned values = ranks | ((ranks & 1u) << 13);
            const int v = rank == 1 ? 0 : rank;
            auto has = [values](int value) {
                return value >= 1 && value <= 14 && (values >> (value - 1)) & 1u;
            };
            if (rank == 1) {
                joined += 2 * (has(2) + has(13)) + has(3) + has(12);
            } else {
                joined += 2 * (has(v - 1) + has(v + 1)) + has(v - 2) + has(v + 2);
            }
        }
        int key = p.Held(n) - 6 * joined;
        if (extensions & Bit(n))
            key -= 40;
        if (best == 0 || key > bestKey) {
            best = n;
            bestKey = key;
        }
    }
    return best;
}

PlayoutMeld MeldOf(const Meld& meld) {
    PlayoutMeld m {};
    if (meld.Count < 3)
        m.closed = true;
    if (meld.Kind == MeldKind::Group) {
        m.rank = 14;
        for (int i = 1; i <= meld.Count; ++i) {
            if (!IsJoker(meld[i]))
                m.rank = static_cast<std::int8_t>(CardRank(meld[i]));
        }
    } else {
        m.suit = static_cast<std::int8_t>(meld.Suit >= 1 && meld.Suit <= 4 ? meld.Suit : 1);
        m.low = static_cast<std::int8_t>(meld.Low);
        m.high = static_cast<std::int8_t>(meld.High);
        if (meld.Suit < 1 || meld.Suit > 4)
            m.closed = true;
    }
    return m;
}

CardBits HandBits(const Hand& hand) {
    CardBits out = 0;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        const CardCode c = hand[slot];
        if (c != EmptySlot && c != 0)
            out |= Bit(NumberOf(c));
    }
    return out;
}

// One side's turn; false when the round is over.
bool PlayTurn(Play& p) {
    PlayoutTable& t = p.t;
    const int side = t.toMove;
    const auto me = static_cast<std::size_t>(side);
    CardBits hand = t.hand[me];
    const CardBits extensions = p.Extensions(t.melds, t.meldCount);
    p.tableExtensions = extensions;
    const bool mayMeld = !p.rules.BornToMeld || t.born[me];

    std::array<Plan, 2> work;
    // The melds the hand holds already, the measure of what a take from the pile adds, worked
    // out when a take is weighed.
    int baseline = -1;
    int chosen = -1;
    int bestGain = 0;
    const bool stockEmpty = t.stockNext >= t.stockEnd;
    CardBits taken = 0;
    for (int pos = t.pileCount - 1; pos >= 0; --pos) {
        const int n = t.pile[static_cast<std::size_t>(pos)];
        taken |= Bit(n);
        const bool mustMeld = pos < t.pileCount - 1 || p.rules.MeldLastDiscard;
        const CardBits after = hand | taken;
        if (!CouldMeld(p, n, after, extensions))
            continue;
        if (!mustMeld && !mayMeld)
            continue;
        const Plan& trial = BuildPlan(p, after, true, mustMeld ? n : 0, mustMeld ? 0 : n, work);
        if (!trial.valid || !(trial.melded & Bit(n)))
            continue;
        // The plan's figures before the baseline's plan takes its place.
        const int points = trial.points;
        const CardBits melded = trial.melded;
        if (baseline < 0)
            baseline = BuildPlan(p, hand, mayMeld, 0, 0, work).points;
        int gain = points - baseline;
        if (mustMeld)
            gain -= p.Held(taken & ~melded) / 2;
        const int floor = stockEmpty ? -15 : 0;
        if (gain > floor && (chosen < 0 || gain > bestGain)) {
            chosen = pos;
            bestGain = gain;
        }
    }

    // Nothing in the pile melds: the top card is still taken when it joins the hand much better
    // than the hand's loosest card does, as Master takes it.
    if (chosen < 0 && !stockEmpty && t.pileCount > 0 && !p.rules.MeldLastDiscard
        && Count(hand) >= 3) {
        int weakest = 0;
        bool first = true;
        for (CardBits c = hand; c != 0; c &= c - 1) {
            const int v = p.Connection(Lowest(c), hand);
            if (first || v < weakest)
                weakest = v;
            first = false;
        }
        const int top = t.pile[static_cast<std::size_t>(t.pileCount - 1)];
        if (p.Connection(top, hand) - weakest > ConnectionToTake)
            chosen = t.pileCount - 1;
    }

    int justTaken = 0;
    const Plan* made = nullptr;
    if (chosen >= 0) {
        const int n = t.pile[static_cast<std::size_t>(chosen)];
        const bool mustMeld = chosen < t.pileCount - 1 || p.rules.MeldLastDiscard;
        CardBits cards = 0;
        for (int pos = chosen; pos < t.pileCount; ++pos)
            cards |= Bit(t.pile[static_cast<std::size_t>(pos)]);
        PlayoutMove move { PlayoutMove::TakePile, side, chosen + 1, cards, 0, 0 };
        t.pileCount = chosen;
        hand |= cards;
        t.hand[me] = hand;
        if (mustMeld)
            t.born[me] = true;
        p.Tell(move);
        justTaken = n;
        made = &BuildPlan(p, hand, mustMeld || mayMeld, mustMeld ? n : 0, mustMeld ? 0 : n, work);
    } else {
        if (stockEmpty) {
            p.Tell({ PlayoutMove::RoundOver, side, 0, 0, 0, 0 });
            return false;
        }
        const int n = t.stock[static_cast<std::size_t>(t.stockNext++)];
        hand |= Bit(n);
        t.hand[me] = hand;
        p.Tell({ PlayoutMove::TakeStock, side, 0, Bit(n), 0, 0 });
        made = &BuildPlan(p, hand, mayMeld, 0, 0, work);
    }

    const Plan& plan = *made;
    for (int i = 0; i < plan.stepCount; ++i) {
        const Step& s = plan.steps[static_cast<std::size_t>(i)];
        hand &= ~s.cards;
        t.hand[me] = hand;
        t.score[me] += s.points;
        p.Tell({ s.isNew ? PlayoutMove::NewMeld : PlayoutMove::LayOff, side, 0, s.cards, s.meld,
            s.points });
    }
    t.melds = plan.melds;
    t.meldCount = plan.meldCount;
    if (hand == 0) {
        p.Tell({ PlayoutMove::RoundOver, side, 0, 0, 0, 0 });
        return false;
    }
    const int card = ChooseDiscard(p, hand, justTaken, p.Extensions(t.melds, t.meldCount));
    hand &= ~Bit(card);
    t.hand[me] = hand;
    t.pile[static_cast<std::size_t>(t.pileCount++)] = static_cast<std::uint8_t>(card);
    p.Tell({ PlayoutMove::Discard, side, 0, Bit(card), 0, 0 });
    if (hand == 0) {
        p.Tell({ PlayoutMove::RoundOver, side, 0, 0, 0, 0 });
        return false;
    }
    return true;
}
} // namespace

PlayoutTable PlayoutTableOf(const GameState& s) {
    PlayoutTable t;
    for (int p = s.StockNext; p <= s.DeckSize && p <= MaxDeck; ++p) {
        const CardCode c = s.StockPile[static_cast<std::size_t>(p)];
        if (c != 0)
            t.stock[static_cast<std::size_t>(t.stockEnd++)] = static_cast<std::uint8_t>(NumberOf(c));
    }
    for (int p = 1; p <= s.DiscardCount; ++p)
        t.pile[static_cast<std::size_t>(t.pileCount++)]
            = static_cast<std::uint8_t>(NumberOf(s.DiscardAt(p)));
    t.hand[PlayoutUser] = HandBits(s.PlayerHand);
    t.hand[PlayoutOpponent] = HandBits(s.OpponentHand);
    for (int m = 1; m <= s.Melds.MeldCount && m <= MaxMelds; ++m)
        t.melds[static_cast<std::size_t>(t.meldCount++)] = MeldOf(s.Melds[m]);
    t.score = { s.RoundScore.player, s.RoundScore.opponent };
    t.born = { s.Born.player, s.Born.opponent };
    t.toMove = s.WhoseTurn == SideCode::Player ? PlayoutUser : PlayoutOpponent;
    return t;
}

int PlayoutRoundDifference(const PlayoutTable& t, const Rules& rules) {
    std::array<int, 2> result = t.score;
    for (int side : { PlayoutUser, PlayoutOpponent }) {
        for (CardBits c = t.hand[static_cast<std::size_t>(side)]; c != 0; c &= c - 1)
            result[static_cast<std::size_t>(side)] -= HeldCardValue(CodeOf(Lowest(c)), rules);
    }
    if (rules.GoingOut && t.hand[static_cast<std::size_t>(t.toMove)] == 0)
        result[static_cast<std::size_t>(t.toMove)] += 50;
    return result[PlayoutOpponent] - result[PlayoutUser];
}

int PlayOutRound(PlayoutTable& table, const Rules& rules, PlayoutWatch* watch) {
    Play p(rules, table, watch);
    while (table.turns < MaxPlayoutTurns && PlayTurn(p)) {
        table.toMove = 1 - table.toMove;
        ++table.turns;
    }
    return PlayoutRoundDifference(table, rules);
}

} // namespace quorvane
