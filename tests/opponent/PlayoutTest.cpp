/*
 * Runs whole rounds through PlayOutRound and holds every play against the game's own rules and
 * scoring. PlayOutRound works on a table of card bits and reports its moves to a watcher. The
 * Mirror watcher repeats each move on a GameState of its own, asks the game's meld, discard and
 * point functions about it, and passes it to the simulator's turn checks. After each move the
 * hands on both sides must agree, and the final result must equal what ScoreRound makes of the
 * mirrored game. One test starts from the deal under each rule set, the other from a position
 * twelve discards into a round.
 */
#include "opponent/Playout.h"

#include "PlayChecks.h"
#include "game/GameState.h"
#include "game/MeldRules.h"
#include "game/Scoring.h"
#include "game/TurnRules.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

// A value other than PlayoutUser counts as the opponent.
SideCode SideOf(int side) {
    return side == PlayoutUser ? SideCode::Player : SideCode::Opponent;
}

// Bit n stands for card number n, and cards & (cards - 1) clears the lowest bit set, so the codes
// come out in rising number order. For 136, bits 3 and 7, the first pass gives card 3 and leaves
// 128, and the second gives card 7 and leaves 0. The bits carry no origin, so a code from here can
// differ from the game's code for the same card.
std::vector<CardCode> CodesOf(CardBits cards) {
    std::vector<CardCode> out;
    for (; cards != 0; cards &= cards - 1)
        out.push_back(CodeOf(std::countr_zero(cards)));
    return out;
}

// The way back from CodesOf. NumberOf drops the origin, so hands compare by their cards alone;
// slot order is lost as well.
CardBits BitsOf(const Hand& hand) {
    CardBits out = 0;
    for (CardCode c : hand.Cards())
        out |= CardBits { 1 } << NumberOf(c);
    return out;
}

void Take(Hand& hand, CardCode card) {
    // Slots count from 1, so the count goes up before the card is stored.
    hand[++hand.SlotCount] = card;
    hand.RecountCards();
}

void Remove(Hand& hand, CardCode card) {
    // FindCard gives the slot, and 0 when the card is not there. A failed assertion leaves only
    // this helper, so the caller runs on until the test itself asks HasFatalFailure.
    const int slot = hand.FindCard(card);
    ASSERT_GT(slot, 0) << CardName(card) << " is not in the hand";
    // The slot stays as a gap instead of the later cards moving down, so EmptyCount has to go up
    // with it.
    hand[slot] = EmptySlot;
    ++hand.EmptyCount;
    hand.RecountCards();
}

// Carries each play of a play-out out on a game of its own through the game's meld rules and
// scoring, with the simulator's checks of every turn's rules watching; every breach, refusal or
// difference from the game is a failure.
class Mirror : public PlayoutWatch {
public:
    // A copy of the starting state, so the caller's stays as dealt. It is declared before checks,
    // which is built on it and watches it change.
    GameState s;
    // Only a reference, so the rules passed in must outlive the Mirror.
    const Rules& rules;
    std::vector<std::string> faults;
    sim::TurnRuleChecks checks;
    // The card that has to leave the hand by a meld before the discard, or 0 when there is none.
    CardCode mustMeld = 0;
    // The card chosen in this turn's take from the pile, or 0 after a draw from the stock. It
    // limits what may be discarded.
    CardCode justTaken = 0;
    bool roundOver = false;

    Mirror(const GameState& start, const Rules& r)
        : s(start)
        , rules(r)
        , checks(s, rules, [this](const char* check, const std::string& text) {
            faults.push_back(std::string(check) + ": " + text);
        }) {
        checks.Dealt();
    }

    void Played(const PlayoutTable& table, const PlayoutMove& move) override {
        const SideCode side = SideOf(move.side);
        Hand& hand = s.HandOf(side);
        // For a take or a meld these are all the cards moved, and for a discard the one thrown.
        const std::vector<CardCode> cards = CodesOf(move.cards);
        ASSERT_FALSE(roundOver) << "a play after the round's end";
        switch (move.kind) {
        case PlayoutMove::TakeStock:
            ASSERT_FALSE(s.StockEmpty());
            ASSERT_EQ(cards.size(), 1u);
            // SameCard instead of ==, because a code rebuilt from bits has lost its origin.
            ASSERT_TRUE(SameCard(s.StockTop(), cards[0])) << "not the stock's top card";
            s.WhoseTurn = side;
            // The card has to be read before StockNext moves on, or the next one in the stock
            // would be taken.
            Take(hand, s.StockTop());
            ++s.StockNext;
            // Clears what the turn before left behind. A stock card brings no duty to meld and may
            // be thrown straight away.
            mustMeld = justTaken = 0;
            checks.TookStock(side);
            break;
        case PlayoutMove::TakePile: {
            // Places in the pile count from 1 at the bottom, and a take runs from the chosen place
            // to the top. With five cards in the pile, place 3 takes cards 3, 4 and 5 and leaves
            // two.
            ASSERT_GE(move.position, 1);
            ASSERT_LE(move.position, s.DiscardCount);
            // Born is set by a take of more than one card, or by any take from the pile under
            // MeldLastDiscard.
            if (rules.MeldLastDiscard || move.position < s.DiscardCount)
                s.Born[side] = true;
            std::vector<CardCode> taken;
            CardBits bits = 0;
            for (int p = move.position; p <= s.DiscardCount; ++p) {
                taken.push_back(WithOrigin(s.DiscardAt(p), ByPlayer));
                bits |= CardBits { 1 } << NumberOf(s.DiscardAt(p));
                Take(hand, taken.back());
            }
            ASSERT_EQ(bits, move.cards) << "the cards taken are not the pile's from the place chosen";
            // Worked out before the count changes on the next line, because it compares the place
            // with the old top of the pile.
            const bool must = rules.MeldLastDiscard || move.position < s.DiscardCount;
            s.DiscardCount = move.position - 1;
            s.WhoseTurn = side;
            // The lowest card taken is the one chosen. It goes into justTaken on every take from
            // the pile, but into mustMeld only when the take obliges the side to meld it.
            justTaken = taken.front();
            mustMeld = must ? taken.front() : 0;
            checks.TookDiscards(side, taken);
            break;
        }
        case PlayoutMove::NewMeld:
        case PlayoutMove::LayOff: {
            const bool isNew = move.kind == PlayoutMove::NewMeld;
            ASSERT_TRUE(MayMeld(s, side, rules)) << "melded before being born";
            // The play-out numbers melds from 0 and the game from 1. With three melds on the table
            // a new one must arrive as move.meld 3, and the game then stores it as meld 4.
            // Lay-offs come one card at a time.
            const int target = isNew ? NewMeld : move.meld + 1;
            if (isNew)
                EXPECT_EQ(move.meld, s.Melds.MeldCount) << "a new meld's place";
            else
                ASSERT_EQ(cards.size(), 1u);
            const MeldVerdict verdict = TestMeld(cards, target, s.Melds, rules);
            ASSERT_TRUE(verdict.valid) << "the game refuses the meld of " << cards.size()
                                       << " cards starting " << CardName(cards[0]);
            // Asked while the cards are still in the hand, so CardCount includes those about to be
            // melded.
            ASSERT_FALSE(GoingOutLeavesUnfinishedMeld(
                s.Melds, target, static_cast<int>(cards.size()), hand.CardCount));
            if (rules.DiscardToGoOut) {
                // Under this rule a meld must leave a card to throw, and a single one left must
                // not be the card just taken, since that could not end the round. Melding three
                // from a hand of four while holding on to the card just taken would get the side
                // stuck.
                const int left = hand.CardCount - static_cast<int>(cards.size());
                ASSERT_GE(left, 1) << "went out by melding";
                if (left == 1 && justTaken != 0) {
                    CardBits rest = BitsOf(hand) & ~move.cards;
                    EXPECT_NE(rest, CardBits { 1 } << NumberOf(justTaken))
                        << "left only the card just taken to discard";
                }
            }
            // The count and the lone card must be read before ApplyMeld, which changes the meld in
            // place. The points then use the kind the meld has after the play.
            const int countBefore = isNew ? 0 : s.Melds[target].Count;
            const CardCode loneBefore = countBefore == 1 ? s.Melds[target][1] : 0;
            const int index = ApplyMeld(cards, target, verdict, s.Melds, side);
            EXPECT_EQ(move.points,
                PlayPoints(cards, countBefore, s.Melds[index].Kind, loneBefore, rules));
            s.RoundScore[side] += move.points;
            // The cards leave the hand before the checks hear of the meld, because the checks
            // judge the hand as it is after the play.
            for (CardCode c : cards)
                Remove(hand, c);
            checks.Melded(side, cards);
            checks.CheckMelds(isNew ? "meld" : "lay-off");
            break;
        }
        case PlayoutMove::Discard: {
            ASSERT_EQ(cards.size(), 1u);
            const CardCode card = cards[0];
            // These three conditions are tested with the card still in the hand, since
            // DiscardRefusedAsJustTaken looks at the hand the card is thrown from.
            EXPECT_FALSE(s.Melds.HasUnfinished());
            EXPECT_TRUE(mustMeld == 0 || hand.FindCard(mustMeld) == 0)
                << "discarded with the card to meld still held";
            EXPECT_FALSE(DiscardRefusedAsJustTaken(hand, card, justTaken));
            Remove(hand, card);
            s.DiscardPile[static_cast<std::size_t>(++s.DiscardCount)]
                = WithOrigin(card, side == SideCode::Player ? ByPlayer : ByOpponent);
            checks.Discarded(side, card);
            break;
        }
        case PlayoutMove::RoundOver:
            s.WhoseTurn = side;
            roundOver = true;
            checks.RoundEnded();
            break;
        }
        // The table already shows the move, so comparing both hands after each one pins a
        // difference to the move that caused it.
        EXPECT_EQ(BitsOf(s.PlayerHand), table.hand[PlayoutUser]);
        EXPECT_EQ(BitsOf(s.OpponentHand), table.hand[PlayoutOpponent]);
    }
};

// A round as dealt: the hands, the card turned up and the stock, the user to move.
GameState Dealt(const Rules& rules, unsigned seed) {
    GameState s;
    s.DeckSize = rules.DeckSize();
    std::vector<CardNumber> deck;
    for (int n = 1; n <= s.DeckSize; ++n)
        deck.push_back(n);
    // A fixed seed gives the same deal on every run with the same standard library, so a deal
    // number in a failure message is enough to repeat it.
    std::mt19937 gen(seed);
    std::shuffle(deck.begin(), deck.end(), gen);
    // The stock counts its places from 1 and the vector from 0, hence p - 1.
    for (int p = 1; p <= s.DeckSize; ++p)
        s.StockPile[static_cast<std::size_t>(p)] = CodeOf(deck[static_cast<std::size_t>(p - 1)]);
    s.StockNext = 1;
    // Cards go out one at a time, the user first. Two hands of h cards use up 2h of the stock, and
    // the next card is turned up to start the pile.
    for (int i = 0; i < rules.HandSize(); ++i) {
        Take(s.PlayerHand, s.StockTop());
        ++s.StockNext;
        Take(s.OpponentHand, s.StockTop());
        ++s.StockNext;
    }
    s.TurnUpDiscard();
    s.WhoseTurn = SideCode::Player;
    s.Phase = TurnPhase::TakeCard;
    s.NoRound = false;
    return s;
}

struct RuleCase {
    const char* name;
    Rules rules;
};

// Starts from the default rules, so a case names only what it switches on. A lambda without
// captures converts to the plain function pointer taken here.
Rules With(void (*set)(Rules&)) {
    Rules r;
    set(r);
    return r;
}

// Every rule that changes what may be melded, taken or thrown, alone or together.
const std::vector<RuleCase>& RuleCases() {
    static const std::vector<RuleCase> cases = {
        { "plain", Rules {} },
        { "points", With([](Rules& r) {
              r.GoingOut = r.FourOfAKind = r.QueenSpades = r.TwoClubs = r.ScoreBase5 = true;
          }) },
        { "strict turns",
            With([](Rules& r) { r.MeldLastDiscard = r.BornToMeld = r.DiscardToGoOut = true; }) },
        { "discard to go out", With([](Rules& r) { r.DiscardToGoOut = r.GoingOut = true; }) },
        { "Persian deck", With([](Rules& r) { r.Persian = r.FourOfAKind = true; }) },
        { "ace low, seven cards", With([](Rules& r) { r.AceMustBeLow = r.Deal7Cards = true; }) },
        { "runs only", With([](Rules& r) {
              r.RestrictMelds = MeldRestriction::RunsOnly;
              r.DiscardToGoOut = true;
          }) },
        { "groups only", With([](Rules& r) {
              r.RestrictMelds = MeldRestriction::SameRankOnly;
              r.Persian = r.MeldLastDiscard = true;
          }) },
        { "Persian, ace low, born", With([](Rules& r) {
              r.Persian = r.AceMustBeLow = r.BornToMeld = true;
          }) },
    };
    return cases;
}

// Whole rounds under every rule set: each play passes the game's own meld test and scores what
// the game scores it, each turn keeps the rules the simulator checks, and the result is the
// round's score as the game reckons it at the end.
TEST(Playout, EveryPlayIsOneTheGameAcceptsAndScoresAlike) {
    for (const RuleCase& rc : RuleCases()) {
        // These three are summed over all 150 deals of a rule set, since a single round need not
        // contain a pile take, a lay-off or a side going out.
        int pileTakes = 0;
        int layOffs = 0;
        int wentOut = 0;
        for (unsigned seed = 1; seed <= 150; ++seed) {
            const GameState start = Dealt(rc.rules, seed);
            Mirror mirror(start, rc.rules);
            struct Counter : PlayoutWatch {
                Mirror& m;
                int& takes;
                int& lays;
                explicit Counter(Mirror& mirror, int& t, int& l)
                    : m(mirror)
                    , takes(t)
                    , lays(l) { }
                void Played(const PlayoutTable& table, const PlayoutMove& move) override {
                    // The comparison adds 1 or 0, and the move then goes on to the Mirror
                    // unchanged.
                    takes += move.kind == PlayoutMove::TakePile;
                    lays += move.kind == PlayoutMove::LayOff;
                    m.Played(table, move);
                }
            } watch(mirror, pileTakes, layOffs);
            PlayoutTable table = PlayoutTableOf(start);
            const int diff = PlayOutRound(table, rc.rules, &watch);
            // An ASSERT inside Played returns from Played alone while the play-out carries on.
            // This stops the test at the first deal that failed.
            ASSERT_FALSE(HasFatalFailure()) << rc.name << ", deal " << seed;
            ASSERT_TRUE(mirror.roundOver) << rc.name << ", deal " << seed;
            EXPECT_TRUE(mirror.faults.empty())
                << rc.name << ", deal " << seed << ": " << mirror.faults.front();
            // ScoreRound changes the state it is given, so it works on a copy. The result is the
            // opponent's score less the user's, so it is positive when the opponent did better.
            GameState end = mirror.s;
            ScoreRound(end, rc.rules);
            EXPECT_EQ(diff, end.RoundScore.opponent - end.RoundScore.player)
                << rc.name << ", deal " << seed;
            wentOut += end.PlayerHand.CardCount == 0 || end.OpponentHand.CardCount == 0;
        }
        // The rounds went the ways a round goes: from the pile, onto the melds, and out.
        EXPECT_GT(pileTakes, 0) << rc.name;
        EXPECT_GT(layOffs, 0) << rc.name;
        EXPECT_GT(wentOut, 0) << rc.name;
    }
}

// A table in mid-round with melds of every kind on it, read from the game: the play-out goes on
// from there by the same rules, and starts from the game's own scores and melds.
TEST(Playout, ARoundInPlayGoesOnFromTheTableAsItStands) {
    Rules rules;
    rules.GoingOut = true;
    int resumed = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        GameState s = Dealt(rules, seed);
        PlayoutTable first = PlayoutTableOf(s);
        Mirror opening(s, rules);
        // Twelve turns by the play-out itself, then the table they left read back from the game.
        struct Stop : PlayoutWatch {
            Mirror& m;
            int discards = 0;
            explicit Stop(Mirror& mirror)
                : m(mirror) { }
            void Played(const PlayoutTable& table, const PlayoutMove& move) override {
                m.Played(table, move);
                // Only counts. The play-out is not stopped and runs the round to its end, which
                // tells whether the deal reaches twelve discards.
                discards += move.kind == PlayoutMove::Discard;
            }
        } stop(opening);
        // Each run gets its own copy, so first stays as dealt for the second one.
        PlayoutTable copy = first;
        PlayOutRound(copy, rules, &stop);
        ASSERT_FALSE(HasFatalFailure());
        if (stop.discards < 12)
            continue;
        // Replay the same deal to its twelfth discard only.
        Mirror mid(s, rules);
        struct Upto : PlayoutWatch {
            Mirror& m;
            int discards = 0;
            explicit Upto(Mirror& mirror)
                : m(mirror) { }
            void Played(const PlayoutTable& table, const PlayoutMove& move) override {
                // Tested before the count goes up, so the twelfth discard, which arrives with the
                // count at 11, is still mirrored and later moves are not. This relies on the
                // play-out making the same moves again from the same table.
                if (discards < 12)
                    m.Played(table, move);
                discards += move.kind == PlayoutMove::Discard;
            }
        } upto(mid);
        PlayoutTable again = first;
        PlayOutRound(again, rules, &upto);
        // After twelve discards the side that began is to move again.
        GameState at = mid.s;
        // Mirror sets WhoseTurn on a take or at the round's end, not on a discard, so it would
        // otherwise still name the side that has just thrown.
        at.WhoseTurn = SideCode::Player;
        const PlayoutTable read = PlayoutTableOf(at);
        EXPECT_EQ(read.score[PlayoutUser], at.RoundScore.player);
        EXPECT_EQ(read.score[PlayoutOpponent], at.RoundScore.opponent);
        EXPECT_EQ(read.meldCount, at.Melds.MeldCount);
        EXPECT_EQ(read.pileCount, at.DiscardCount);
        ++resumed;
        Mirror rest(at, rules);
        PlayoutTable table = read;
        // The table starts with the points already scored, so the result covers the whole round
        // and can be held against the full RoundScore.
        const int diff = PlayOutRound(table, rules, &rest);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(rest.faults.empty()) << "deal " << seed << ": " << rest.faults.front();
        GameState end = rest.s;
        ScoreRound(end, rules);
        EXPECT_EQ(diff, end.RoundScore.opponent - end.RoundScore.player) << "deal " << seed;
    }
    // Deals with fewer than twelve discards are skipped, so without this the test could pass with
    // nothing resumed.
    EXPECT_GT(resumed, 10) << "too few rounds lasted twelve turns to test";
}

} // namespace
} // namespace quorvane::test
