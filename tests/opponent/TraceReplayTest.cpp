// A game trace replayed by hand from its deal: every later event must agree with the cards the
// replay holds.
#include "Simulation.h"
#include "game/PlayTrace.h"
#include "game/RoundFlow.h"
#include "game/Scoring.h"
#include "game/TurnActions.h"
#include "opponent/ComputerOpponent.h"
#include "support/CardNotation.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace quorvane::test {
namespace {

// Just enough of a reader for the trace's own flat objects.
struct Line {
    std::string text;
    std::string Event() const { return Text("e"); }
    std::string Text(const std::string& key) const {
        // The pattern ends in the value's opening quote, so a key holding a number or a list is
        // not found here and gives an empty string.
        const auto at = text.find("\"" + key + "\":\"");
        if (at == std::string::npos)
            return {};
        // The 4 covers the key's two quotes, the colon and the opening quote. In {"e":"deal"} the
        // match is at 1, so the value starts at 1 + 1 + 4 = 6.
        const auto from = at + key.size() + 4;
        return text.substr(from, text.find('"', from) - from);
    }
    // An absent key gives -9999, which lets the replay ask each line for "side" even when the
    // event has none. std::stol stops at the first character after the digits.
    long Int(const std::string& key) const {
        const auto at = text.find("\"" + key + "\":");
        return at == std::string::npos ? -9999 : std::stol(text.substr(at + key.size() + 3));
    }
    // A key that is false and a key that is absent both read as false.
    bool Flag(const std::string& key) const {
        return text.find("\"" + key + "\":true") != std::string::npos;
    }
    std::vector<int> Ints(const std::string& key) const {
        std::vector<int> out;
        const auto at = text.find("\"" + key + "\":[");
        if (at == std::string::npos)
            return out;
        // For {"cards":[101,52]} the match is at 1, the list starts at 1 + 5 + 4 = 10 and the
        // bracket is at 16, so 16 - 1 - 5 - 4 = 6 characters are cut out.
        std::istringstream in(
            text.substr(at + key.size() + 4, text.find(']', at) - at - key.size() - 4));
        std::string item;
        while (std::getline(in, item, ',')) {
            // std::stoi throws on an empty string, so the empty pieces are passed over.
            if (!item.empty())
                out.push_back(std::stoi(item));
        }
        return out;
    }
    // {"10":a,"5":b}
    std::pair<int, int> Sides(const std::string& key) const {
        // The key must be present: with no match, substr throws for a start past the end. The
        // quotes in the two inner patterns keep the side names apart from digits in the values.
        const auto at = text.find("\"" + key + "\":{");
        const std::string body = text.substr(at, text.find('}', at) - at);
        const auto user = body.find("\"10\":");
        const auto opp = body.find("\"5\":");
        return { std::stoi(body.substr(user + 5)), std::stoi(body.substr(opp + 4)) };
    }
};

using Pile = std::vector<int>; // card numbers

// The table as the trace describes it, in card numbers. A card is in the undealt stock, the pile,
// a hand or a meld, and moving it between them must leave Total() unchanged.
struct Replay {
    // Holds the whole deal order and is not shortened as cards are drawn; next is the index of the
    // first card still undealt, so size() stays the full deck size.
    Pile stock;
    std::size_t next = 0;
    Pile pile;
    // Multisets allow a number to occur twice and compare equal whatever order the cards are
    // listed in.
    std::map<int, std::multiset<int>> hands; // by side
    std::vector<Pile> melds;
    std::map<int, int> melded;

    // Drops the last decimal digit, so codes 120 and 127 both stand for card 12 and compare equal
    // in the replay.
    static int N(int code) { return code / 10; }
    void Take(int side, int number) { hands[side].insert(number); }
    bool Remove(int side, int number) {
        auto it = hands[side].find(number);
        if (it == hands[side].end())
            return false;
        // Erasing by iterator takes out one copy; erasing by value would remove all equal cards
        // and break the total.
        hands[side].erase(it);
        return true;
    }
    // With 10 cards dealt to each side from 52, next is 21: 31 undealt, 1 on the pile and 20 in
    // the hands make 52 again.
    std::size_t Total() const {
        std::size_t n = stock.size() - next + pile.size();
        for (const auto& [side, hand] : hands)
            n += hand.size();
        for (const auto& m : melds)
            n += m.size();
        return n;
    }
};

struct Replayed {
    int events = 0;
    int rounds = 0;
};

// Replays a trace from each deal on: every later event must agree with the cards the replay holds.
Replayed ReplayTrace(const std::string& trace, const Rules& rules) {
    std::istringstream in(trace);
    std::string text;
    Replay r;
    Replayed done;
    // Set by a "game" line and kept for all the deals that follow, until the next "game" line.
    bool quickDeal = false;
    while (std::getline(in, text)) {
        const Line line { text };
        const std::string e = line.Event();
        const int side = static_cast<int>(line.Int("side"));
        SCOPED_TRACE(text.substr(0, 120));
        // Counted before the line is checked, "game" lines included. A break below ends the replay
        // early, and the lower count then shows up in the caller's comparison.
        ++done.events;
        if (e == "game") {
            quickDeal = line.Flag("QuickDeal");
        } else if (e == "deal") {
            // A new deal clears the hands, melds and melded points, so the scores at the round's
            // end cover that round alone.
            r = Replay {};
            for (int code : line.Ints("stock"))
                r.stock.push_back(Replay::N(code));
            EXPECT_EQ(r.stock.size(), static_cast<std::size_t>(rules.DeckSize()));
            // The starter of the round, or the user under the quick deal, receives the first card
            // of each pair.
            const std::size_t pairs = line.Ints("user").size();
            EXPECT_EQ(pairs, static_cast<std::size_t>(rules.HandSize()));
            std::multiset<int> first;
            std::multiset<int> second;
            // Cards go out alternately: one side gets stock 0, 2, 4 and so on, the other 1, 3, 5.
            // With 10 pairs, stock[20] starts the pile and drawing goes on from 21.
            for (std::size_t i = 0; i < pairs; ++i) {
                first.insert(r.stock[2 * i]);
                second.insert(r.stock[2 * i + 1]);
            }
            const bool userFirst = quickDeal || line.Int("starter") == 10;
            const std::multiset<int>& user = userFirst ? first : second;
            const std::multiset<int>& opp = userFirst ? second : first;
            // The hands are filled from the trace's own lists and then compared with those worked
            // out from the stock, so the two accounts of the deal check each other.
            for (int code : line.Ints("user"))
                r.Take(10, Replay::N(code));
            for (int code : line.Ints("opp"))
                r.Take(5, Replay::N(code));
            EXPECT_EQ(r.hands[10], user);
            EXPECT_EQ(r.hands[5], opp);
            EXPECT_EQ(Replay::N(static_cast<int>(line.Int("discard"))), r.stock[2 * pairs]);
            r.pile.push_back(r.stock[2 * pairs]);
            r.next = 2 * pairs + 1;
        } else if (e == "take_stock") {
            EXPECT_LT(r.next, r.stock.size());
            // EXPECT_LT records a failure but does not stop, so the loop is left here before the
            // stock is read past its end.
            if (r.next >= r.stock.size())
                break;
            EXPECT_EQ(Replay::N(static_cast<int>(line.Int("card"))), r.stock[r.next]);
            r.Take(side, r.stock[r.next++]);
        } else if (e == "take_discards") {
            const auto pos = static_cast<std::size_t>(line.Int("pos"));
            const auto cards = line.Ints("cards");
            // pos counts from 1 and the take runs to the top of the pile. With 6 cards and pos 4,
            // 6 - 4 + 1 = 3 cards leave, at indexes 3 to 5, and resize keeps the first 3.
            EXPECT_EQ(r.pile.size() - pos + 1, cards.size());
            if (r.pile.size() - pos + 1 != cards.size())
                break;
            for (std::size_t i = 0; i < cards.size(); ++i) {
                EXPECT_EQ(Replay::N(cards[i]), r.pile[pos - 1 + i]);
                r.Take(side, Replay::N(cards[i]));
            }
            r.pile.resize(pos - 1);
        } else if (e == "meld") {
            // Melds are numbered from 1 in the order they were opened, in one list for both sides,
            // so a new one must get the current count plus one.
            const auto index = static_cast<std::size_t>(line.Int("meld"));
            if (line.Flag("new")) {
                EXPECT_EQ(index, r.melds.size() + 1);
                r.melds.emplace_back();
            }
            EXPECT_LE(index, r.melds.size());
            if (index > r.melds.size())
                break;
            for (int code : line.Ints("cards")) {
                EXPECT_TRUE(r.Remove(side, Replay::N(code))) << "not in hand: " << code;
                r.melds[index - 1].push_back(Replay::N(code));
            }
            // Points go to the side that laid the cards, whichever side opened the meld.
            r.melded[side] += static_cast<int>(line.Int("points"));
        } else if (e == "discard") {
            const int number = Replay::N(static_cast<int>(line.Int("card")));
            EXPECT_TRUE(r.Remove(side, number)) << "not in hand: " << number;
            r.pile.push_back(number);
        } else if (e == "swap") {
            // The hands change sides whole.
            std::multiset<int> user;
            std::multiset<int> opp;
            for (int code : line.Ints("user"))
                user.insert(Replay::N(code));
            for (int code : line.Ints("opp"))
                opp.insert(Replay::N(code));
            // The event lists the hands as they are after the exchange, while the replay still
            // holds them as before; so the user's list is compared with side 5, and the swap
            // follows the checks.
            EXPECT_EQ(user, r.hands[5]);
            EXPECT_EQ(opp, r.hands[10]);
            std::swap(r.hands[10], r.hands[5]);
        } else if (e == "round_end") {
            ++done.rounds;
            const auto held = line.Sides("held");
            const auto score = line.Sides("round_score");
            const auto bonus = line.Sides("bonus");
            // The value of the cards left in hand is worked out from the replay and must match the
            // trace. It is then taken off the melded points: 45 melded, 12 held and no bonus must
            // score 33.
            int heldUser = 0;
            int heldOpp = 0;
            for (int n : r.hands[10])
                heldUser += HeldCardValue(CodeOf(n), rules);
            for (int n : r.hands[5])
                heldOpp += HeldCardValue(CodeOf(n), rules);
            EXPECT_EQ(held, std::make_pair(heldUser, heldOpp));
            EXPECT_EQ(score.first, r.melded[10] - heldUser + bonus.first);
            EXPECT_EQ(score.second, r.melded[5] - heldOpp + bonus.second);
        }
        // Lines before the first deal have no cards to count. From then on the total is checked
        // after each event, so a lost or doubled card is reported at the line that caused it.
        if (!r.stock.empty()) {
            EXPECT_EQ(r.Total(), r.stock.size());
        }
    }
    return done;
}

// Two runs of three games write to one stream, the second with the quick deal, so a single replay
// covers both ways of dealing. The summaries are added up to match the joined trace.
TEST(TraceReplay, EveryEventAgreesWithTheCardsDealt) {
    sim::Options options;
    options.games = 3;
    options.seed = 77;
    options.userSkill = SkillLevel::Expert;
    options.oppSkill = SkillLevel::Master;
    std::ostringstream trace;
    sim::Summary summary = sim::Play(options, &trace);
    options.quickDeal = true;
    options.seed = 78;
    const sim::Summary quick = sim::Play(options, &trace);
    ASSERT_TRUE(summary.faults.empty());
    ASSERT_TRUE(quick.faults.empty());
    summary.events += quick.events;
    summary.rounds += quick.rounds;

    const Replayed replayed = ReplayTrace(trace.str(), options.rules);
    // Equal counts also prove that the replay reached the last line and did not break off early.
    EXPECT_EQ(replayed.events, summary.events);
    EXPECT_EQ(replayed.rounds, summary.rounds);
}

// The user swaps hands with the opponent (Swap Cards) at the start of two turns and plays on with
// the hand swapped in, against the computer opponent: the trace tells of each swap, and the cards
// the user then plays are the ones the replay holds for the user.
TEST(TraceReplay, ASwapOfHandsIsTracedWithBothHands) {
    TestGame game(9);
    Preferences& p = game.ctx.prefs;
    p.AutoStart = true;
    p.NoAnimation = true;
    p.QuickDisplay = true;
    p.OpponentSkill = SkillLevel::Expert;
    p.rules.Deal7Cards = true;
    std::ostringstream trace;
    PlayTrace writer(trace, 9);
    // The observer has to be in place before the game starts, because the replay can follow the
    // cards only from a deal line on.
    game.ctx.observer = &writer;
    // The queued turns hold this object by reference, so it must outlive them.
    ComputerOpponent computer;
    for (int turn = 0; turn < 3; ++turn)
        game.opponent.turns.push_back([&computer](GameContext& c) { computer.PlayTurn(c); });

    AwaitOrStart(game.ctx);
    GameState& s = game.state();
    int swaps = 0;
    for (int turn = 0; turn < 2 && s.Phase == TurnPhase::TakeCard; ++turn) {
        // Copied before the swap, because s refers to the live state and its hands change under
        // it.
        const std::vector<CardCode> theirs = s.OpponentHand.Cards();
        ASSERT_TRUE(SwapCards(game.ctx));
        ++swaps;
        // Compares by card number, ignoring order and the origin that a card code also carries.
        auto numbers = [](std::vector<CardCode> cards) {
            std::multiset<int> out;
            for (CardCode c : cards)
                out.insert(NumberOf(c));
            return out;
        };
        EXPECT_EQ(numbers(s.PlayerHand.Cards()), numbers(theirs));
        ASSERT_TRUE(TakeStock(game.ctx));
        // A card that was the opponent's goes to the pile.
        const CardCode thrown = s.PlayerHand[s.PlayerHand.FindCard(theirs.front())];
        // Discard takes a position in the hand, not a card, so the position is looked up from the
        // code.
        ASSERT_TRUE(Discard(game.ctx, s.PlayerHand.FindCard(thrown)));
        // The card came from the opponent, yet the trace must write it with the user's origin.
        EXPECT_NE(trace.str().find("{\"e\":\"discard\",\"side\":10,\"card\":"
                      + std::to_string(WithOrigin(thrown, ByPlayer))),
            std::string::npos);
    }
    // The loop stops early if the phase is not TakeCard, so this makes sure both swaps really took
    // place.
    ASSERT_EQ(swaps, 2);
    const std::string text = trace.str();
    std::size_t lines = 0;
    for (std::size_t at = text.find("{\"e\":\"swap\",\"user\":["); at != std::string::npos;
         at = text.find("{\"e\":\"swap\",\"user\":[", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u);
    // The returned counts are not needed here; the checks inside the replay compare both swaps and
    // the later plays.
    ReplayTrace(text, p.rules);
}

} // namespace
} // namespace quorvane::test
