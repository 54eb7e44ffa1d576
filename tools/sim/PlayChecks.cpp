/*
 * Checks a game while it is played and describes what breaks the rules. EveryCardOnce and the two
 * meld functions judge a state or a meld by itself. TurnRuleChecks follows the events of a round
 * and remembers for each side what it took and whether it is born, so its methods must be called
 * in the order of play, starting with Dealt. GameEndChecks keeps its own score from the round
 * results and compares it with what the game claims. Both classes pass what they find to the
 * Report they were given and let play go on.
 */
#include "PlayChecks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace quorvane::sim {

namespace {
std::string SideName(SideCode side) {
    return side == SideCode::Player ? "user" : "opponent";
}

std::string Cards(const Meld& meld) {
    std::string out;
    for (int i = 1; i <= meld.Count; ++i)
        out += (i > 1 ? ", " : "") + CardName(meld[i]);
    return out;
}

std::string Described(const Meld& meld, const std::string& fault) {
    return fault + " (kind " + std::to_string(static_cast<int>(meld.Kind)) + ", low "
        + std::to_string(meld.Low) + ", high " + std::to_string(meld.High) + ": " + Cards(meld)
        + ")";
}
} // namespace

namespace {
// The bit a stored card code stands for in the count of the deck: its number's (1..MaxDeck), or
// bit 0 for a code of no card of the deck (every code from DeckBitCodes on reads the last entry).
// In a hand an empty slot stands for bit 63, which no card has. Read at every card of every
// event, without a branch.
constexpr int DeckBitCodes = 1000;
// Works as long as MaxDeck stays below 63, since card numbers are used as bit positions in the
// same 64-bit word.
constexpr int EmptySlotBit = 63;
// Built at compile time. The entry at DeckBitCodes itself is not filled by the loop and stays 0,
// which is the one BitOf reads for codes that are too large.
constexpr auto DeckBits(bool inHand) {
    std::array<std::uint8_t, DeckBitCodes + 1> bits {};
    for (int c = 0; c < DeckBitCodes; ++c) {
        const int n = NumberOf(static_cast<CardCode>(c));
        bits[static_cast<std::size_t>(c)]
            = static_cast<std::uint8_t>(n >= 1 && n <= MaxDeck ? n : 0);
    }
    if (inHand)
        bits[EmptySlot] = EmptySlotBit;
    return bits;
}
constexpr auto DeckBitOf = DeckBits(false);
constexpr auto HandBitOf = DeckBits(true);

std::uint64_t BitOf(const std::array<std::uint8_t, DeckBitCodes + 1>& bits, CardCode c) {
    // A negative code reads as too large.
    const auto code
        = std::min(static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(DeckBitCodes));
    return std::uint64_t { 1 } << bits[code];
}
} // namespace

// Both tests are needed. If card 7 is there twice and card 8 is missing, the count is right but
// bit 8 is not set; if card 7 is there one time too many, the bits are right but the count is not.
bool EveryCardOnce(const GameState& state) {
    // The deck is whole when its cards' bits, and no other, are set by as many cards as it holds.
    // The places are those of ForEachPlacedCard, in its order.
    std::uint64_t seen = 0;
    int cards = 0;
    auto run = [&seen, &cards](const CardCode* first, int count) {
        for (int i = 0; i < count; ++i)
            seen |= BitOf(DeckBitOf, first[i]);
        cards += count > 0 ? count : 0;
    };
    // With the stock used up, StockNext is DeckSize + 1 and the count is 0.
    run(state.StockPile.data() + state.StockNext, state.DeckSize - state.StockNext + 1);
    run(state.DiscardPile.data() + 1, state.DiscardCount);
    std::uint64_t held = 0;
    for (const Hand* hand : { &state.PlayerHand, &state.OpponentHand }) {
        for (int slot = 1; slot <= hand->SlotCount; ++slot) {
            const CardCode c = (*hand)[slot];
            held |= BitOf(HandBitOf, c);
            // Hands may have gaps: an empty slot is not counted, and its bit is masked out below.
            cards += c != EmptySlot ? 1 : 0;
        }
    }
    seen |= held & ~(std::uint64_t { 1 } << EmptySlotBit);
    for (int m = 1; m <= state.Melds.MeldCount; ++m)
        run(state.Melds[m].Cards.data() + 1, state.Melds[m].Count);
    // The clamp keeps the shift below within 64 bits; a deck that is too large is still refused by
    // the last test. For 52 cards the mask has bits 1 to 52 set, and bit 0 stays clear so that a
    // code of no card shows up.
    const int deck = state.DeckSize < 0 ? 0 : (state.DeckSize > MaxDeck ? MaxDeck : state.DeckSize);
    const std::uint64_t whole = ((std::uint64_t { 1 } << (deck + 1)) - 1) & ~std::uint64_t { 1 };
    return seen == whole && cards == deck && state.DeckSize <= MaxDeck;
}

// Tests whether the record agrees with itself, whatever rules are in force; an empty string means
// no fault. The count is tested first because the rest indexes the cards by it.
std::string MeldRecordFault(const Meld& meld) {
    const int n = meld.Count;
    if (n < 1 || n > MaxMeldCards)
        return Described(meld, "a meld of " + std::to_string(n) + " cards");
    if (meld.Kind == MeldKind::Group) {
        // Which ranks may share a group is the rules' question; here only the record's own.
        int rank = 0;
        for (int i = 1; i <= n; ++i) {
            if (IsJoker(meld[i]))
                continue;
            if (rank != 0 && CardRank(meld[i]) != rank)
                return Described(meld, "a group of several ranks");
            rank = CardRank(meld[i]);
        }
        // No rank found means that the group is all jokers, so the first joker's own rank has to
        // match the ends.
        if (rank == 0)
            rank = CardRank(meld[1]);
        if (meld.High != rank || meld.Low != rank)
            return Described(meld, "a group whose ends are not its rank");
        for (int i = 1; i < n; ++i) {
            if (CardSuit(meld[i]) < CardSuit(meld[i + 1]))
                return Described(meld, "a group out of suit order");
        }
        return "";
    }
    if (meld.Kind != MeldKind::Run && meld.Kind != MeldKind::LowAceRun)
        return Described(meld, "a meld of no kind");
    const bool lowAce = meld.Kind == MeldKind::LowAceRun;
    // The ace counts 1 in a low-ace run and 14 in the other. Cards lie from high to low, so values
    // 3, 2, 1 need High 3 and Low 1.
    auto value = [lowAce](CardCode c) {
        if (IsJoker(c))
            return 14;
        return IsAce(c) ? (lowAce ? 1 : 14) : CardRank(c);
    };
    if (meld.High != value(meld[1]) || meld.Low != value(meld[n]))
        return Described(meld, "a run whose ends are not its top and bottom cards");
    // A single card has no neighbour to compare with, and a joker may lie alone like this, so the
    // tests below are for longer runs.
    if (n == 1)
        return "";
    for (int i = 1; i <= n; ++i) {
        if (IsJoker(meld[i]))
            return Described(meld, "a joker in a run");
        if (CardSuit(meld[i]) != meld.Suit)
            return Described(meld, "a run of several suits");
    }
    for (int i = 1; i < n; ++i) {
        if (value(meld[i]) != value(meld[i + 1]) + 1)
            return Described(meld, "a run out of sequence");
    }
    if (lowAce && !IsAce(meld[n]))
        return Described(meld, "an ace-low run without its ace");
    return "";
}

// Expects a meld that MeldRecordFault has passed, since Count is used here without a range test.
// Single cards escape the limits on groups and runs, as one card does not yet show which it will
// be.
std::string MeldRuleFault(const Meld& meld, const Rules& rules) {
    const int n = meld.Count;
    if (meld.Kind == MeldKind::Group) {
        const int jokers = static_cast<int>(std::count_if(meld.Cards.begin() + 1,
            meld.Cards.begin() + 1 + n, [](CardCode c) { return IsJoker(c); }));
        if (jokers > 0 && jokers < n)
            return Described(meld, "jokers grouped with another rank");
        if (rules.RestrictMelds == MeldRestriction::RunsOnly && n >= 2)
            return Described(meld, "a group where only runs may be melded");
        return "";
    }
    if (n < 2)
        return "";
    if (rules.RestrictMelds == MeldRestriction::SameRankOnly)
        return Described(meld, "a run where only groups may be melded");
    bool ace = false;
    for (int i = 1; i <= n; ++i)
        ace = ace || IsAce(meld[i]);
    if (ace && meld.Kind == MeldKind::Run && !rules.AceHighAllowed())
        return Described(meld, "an ace high with AceMustBeLow");
    if (ace && meld.Kind == MeldKind::LowAceRun && !rules.AceLowAllowed())
        return Described(meld, "an ace low in the Persian deck");
    return "";
}

TurnRuleChecks::TurnRuleChecks(const GameState& state, const Rules& rules, Report report)
    : state_(state)
    , rules_(rules)
    , report_(std::move(report)) { }

// meldsChecked_ may keep copies from the last round: with the flags in meldChecked_ cleared,
// CheckMelds does not compare against them.
void TurnRuleChecks::Dealt() {
    turn_ = {};
    born_ = {};
    meldFaults_ = {};
    meldChecked_ = {};
}

void TurnRuleChecks::TurnStarted(SideCode side) {
    turn_[side] = {};
}

void TurnRuleChecks::TookStock(SideCode side) {
    turn_[side] = {};
}

// bornBefore must be saved before born_ changes, or Undone could not restore it. Taking three
// cards sets both justTaken and mustMeld; taking one without MeldLastDiscard sets just the first
// and leaves the side as it was.
void TurnRuleChecks::TookDiscards(SideCode side, const std::vector<CardCode>& cards) {
    if (cards.empty())
        return;
    Turn& t = turn_[side];
    t = {};
    t.bornBefore = born_[side];
    // The chosen card is the bottom one; taken with others, or alone under MeldLastDiscard, it
    // must be melded this turn, and it makes the side born.
    t.justTaken = cards.front();
    if (cards.size() > 1 || rules_.MeldLastDiscard) {
        t.mustMeld = cards.front();
        born_[side] = true;
    }
}

// To be called after the cards have left the hand, because a count of 0 is read as going out.
void TurnRuleChecks::Melded(SideCode side, const std::vector<CardCode>& cards) {
    Turn& t = turn_[side];
    if (rules_.BornToMeld && !born_[side])
        Fault(BornToMeldCheck, side, "melded before being born");
    for (CardCode c : cards) {
        if (t.mustMeld != 0 && SameCard(c, t.mustMeld))
            t.mustMeldMelded = true;
    }
    if (rules_.DiscardToGoOut && CardsHeld(side) == 0)
        Fault(DiscardToGoOutCheck, side, "went out by melding, without a discard");
}

// Expects the card to be out of the hand already, so any card still held is another one.
// Discarding the card just taken as the last card is a fault only under DiscardToGoOut. EndTurn
// clears the record that t refers to and so has to come after these tests.
void TurnRuleChecks::Discarded(SideCode side, CardCode card) {
    const Turn& t = turn_[side];
    if (t.justTaken != 0 && SameCard(card, t.justTaken)) {
        if (CardsHeld(side) > 0)
            Fault(JustTakenCheck, side,
                "discarded the " + CardName(card) + " just taken while holding other cards");
        else if (rules_.DiscardToGoOut)
            Fault(DiscardToGoOutCheck, side, "went out by discarding the card just taken");
    }
    EndTurn(side, "discard");
    CheckNoUnfinishedMeld("discard");
}

// Only taking from the pile can make a side born, so without such a take there is nothing to
// restore.
void TurnRuleChecks::Undone(SideCode side) {
    if (turn_[side].justTaken != 0)
        born_[side] = turn_[side].bornBefore;
    turn_[side] = {};
}

void TurnRuleChecks::RoundEnded() {
    EndTurn(SideCode::Player, "round end");
    EndTurn(SideCode::Opponent, "round end");
    CheckNoUnfinishedMeld("round end");
}

// Called after an event, which is named in the report. Melds equal to the copy from the last check
// are skipped, so the full tests run just for those that changed.
void TurnRuleChecks::CheckMelds(const char* event) {
    for (int m = 1; m <= state_.Melds.MeldCount; ++m) {
        const Meld& meld = state_.Melds[m];
        const auto i = static_cast<std::size_t>(m);
        const Meld& seen = meldsChecked_[i];
        if (meldChecked_[i] && seen.Kind == meld.Kind && seen.Suit == meld.Suit
            && seen.Count == meld.Count && seen.High == meld.High && seen.Low == meld.Low
            && seen.Cards == meld.Cards)
            continue;
        meldsChecked_[i] = meld;
        meldChecked_[i] = true;
        const char* check = MeldRecordCheck;
        std::string fault = MeldRecordFault(meld);
        // The rules are asked only about a sound record, so a broken meld gives one report and not
        // two.
        if (fault.empty()) {
            check = MeldRuleCheck;
            fault = MeldRuleFault(meld, rules_);
        }
        // A broken meld counts once, when it breaks, not again at every later event.
        std::string& last = meldFaults_[static_cast<std::size_t>(m)];
        if (!fault.empty() && fault != last)
            report_(check, "meld " + std::to_string(m) + " after " + event + ": " + fault);
        // Also stored when empty, so a meld that was mended and breaks again is reported again.
        // The text contains the cards, so a broken meld that gains a card counts as a new fault.
        last = fault;
    }
}

// Clearing the record makes a second call harmless: when the round ends after a discard, that side
// is not reported twice.
void TurnRuleChecks::EndTurn(SideCode side, const std::string& event) {
    Turn& t = turn_[side];
    if (t.mustMeld != 0 && !t.mustMeldMelded)
        Fault(MustMeldCheck, side,
            "ended its turn (" + event + ") without melding the " + CardName(t.mustMeld)
                + " taken from the pile");
    t = {};
}

// Melds of one or two cards are allowed while a turn is still going on, so this is asked only at
// its end.
void TurnRuleChecks::CheckNoUnfinishedMeld(const std::string& event) {
    for (int m = 1; m <= state_.Melds.MeldCount; ++m) {
        if (state_.Melds[m].Count < 3)
            report_(UnfinishedMeldCheck,
                "meld " + std::to_string(m) + " has " + std::to_string(state_.Melds[m].Count)
                    + " cards at the " + event);
    }
}

int TurnRuleChecks::CardsHeld(SideCode side) const {
    return side == SideCode::Player ? state_.PlayerHand.CardCount : state_.OpponentHand.CardCount;
}

void TurnRuleChecks::Fault(const char* check, SideCode side, const std::string& text) {
    report_(check, SideName(side) + " " + text);
}

GameEndChecks::GameEndChecks(const Rules& rules, Report report)
    : rules_(rules)
    , report_(std::move(report)) { }

void GameEndChecks::GameStarted() {
    total_ = {};
    roundsWon_ = {};
    rounds_ = 0;
}

void GameEndChecks::Dealt() {
    if (rounds_ > 0 && Over())
        report_(GameEndCheck,
            "round " + std::to_string(rounds_ + 1) + " dealt after the game's end at "
                + std::to_string(total_.user) + "/" + std::to_string(total_.opponent));
}

// The total is added up here and not taken from the result, so a wrong total in one round does not
// spread into the later checks.
void GameEndChecks::RoundEnded(const RoundResult& r) {
    ++rounds_;
    total_.user += r.score.user;
    total_.opponent += r.score.opponent;
    // A tied round counts for nobody.
    if (r.score.user != r.score.opponent)
        ++(r.score.user > r.score.opponent ? roundsWon_.user : roundsWon_.opponent);
    if (r.total.user != total_.user || r.total.opponent != total_.opponent)
        report_(GameEndCheck,
            "round " + std::to_string(rounds_) + " totals " + std::to_string(r.total.user) + "/"
                + std::to_string(r.total.opponent) + " but the rounds add up to "
                + std::to_string(total_.user) + "/" + std::to_string(total_.opponent));
}

void GameEndChecks::GameEnded(const GameResult& g) {
    if (!Over()) {
        report_(GameEndCheck,
            "the game ended after round " + std::to_string(rounds_) + " at "
                + std::to_string(total_.user) + "/" + std::to_string(total_.opponent)
                + ", rounds won " + std::to_string(roundsWon_.user) + "/"
                + std::to_string(roundsWon_.opponent));
        // Without a proper end there is no winner to compare.
        return;
    }
    // Stays empty when both sides are level, which is then the expected answer too: at 500/500
    // Over is true and nobody has won.
    std::optional<SideCode> winner;
    const SidePoints& by = rules_.BestOf7Rounds ? roundsWon_ : total_;
    if (by.user != by.opponent)
        winner = by.user > by.opponent ? SideCode::Player : SideCode::Opponent;
    if (g.winner != winner)
        report_(GameEndCheck,
            std::string("the game's winner is ")
                + (g.winner ? (*g.winner == SideCode::Player ? "the user" : "the opponent")
                            : "nobody")
                + " at " + std::to_string(total_.user) + "/" + std::to_string(total_.opponent)
                + ", rounds won " + std::to_string(roundsWon_.user) + "/"
                + std::to_string(roundsWon_.opponent));
}

// With BestOf7Rounds four rounds won decide, and tied rounds can make the game longer than seven.
// Otherwise one side needs 500 points, but a tie at 501 or more plays on: 510/480 is over, 510/510
// is not.
bool GameEndChecks::Over() const {
    if (rules_.BestOf7Rounds)
        return roundsWon_.user >= 4 || roundsWon_.opponent >= 4;
    const int p = total_.user;
    const int o = total_.opponent;
    if (p < 500 && o < 500)
        return false;
    return !(p >= 501 && o >= 501 && p == o);
}

} // namespace quorvane::sim
