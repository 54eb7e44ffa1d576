/*
 * Feeds the simulator's rule checks hand-made plays, tables, meld records and round scores, both
 * lawful and not, and compares what they report. The turn checks get a small fixture that owns the
 * state, the rules and the list of reports, and each case is a function that announces plays to
 * the checks one after another. The checks read hands, melds and rules from that shared state, so
 * a case changes these first and then announces the play. Further tests cover the whole-deck
 * count, meld records and the end of a game, and the last one shows that a soak run takes every
 * configuration once.
 */
#include "PlayChecks.h"

#include "Simulation.h"
#include "game/PlayTrace.h"
#include "support/CardNotation.h"
#include "support/TableSetup.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <tuple>

namespace quorvane::test {
namespace {

using sim::TurnRuleChecks;
constexpr SideCode User = SideCode::Player;
constexpr SideCode Opp = SideCode::Opponent;

// A round in progress: both hands, the melds on the table, and the checks watching it.
struct Watched {
    GameState state;
    Rules rules;
    std::vector<std::string> found;
    // Comes last because members are initialised in the order they are declared and this one is
    // built from state and rules. Cases switch rules on after this point, and the checks are
    // expected to see the change. The callback holds this, so a copied Watched would still report
    // into the original's list.
    TurnRuleChecks checks { state, rules,
        [this](const char* check, const std::string&) { found.push_back(check); } };

    Watched() {
        // Both hands hold a ready run and cards to spare (5C 6C 7C beside 9H and KD, 2S 3S 4S
        // beside 8D), so in a case that leaves the hands alone the side still has cards left after
        // its play. They are set before Dealt, so the checks start with the table in place.
        SetHand(state.PlayerHand, "5C 6C 7C 9H KD");
        SetHand(state.OpponentHand, "2S 3S 4S 8D");
        checks.Dealt();
    }
    // The side holds these cards after its play.
    void Holds(SideCode side, const std::string& cards) {
        // Announcing a play does not move any cards here, so a case has to call this wherever the
        // number of cards left decides the result.
        SetHand(side == User ? state.PlayerHand : state.OpponentHand, cards);
    }
};

struct Case {
    const char* name;
    std::function<void(Watched&)> play;
    // Names of the checks in the order they report. A check that reports twice is listed twice,
    // and an empty list means the plays keep the rules.
    std::vector<std::string> expected;
};

TEST(PlayChecks, EveryTurnRuleIsCheckedOnBothSides) {
    const Case cases[] = {
        { "three taken, the chosen card melded, then a discard",
            [](Watched& w) {
                w.checks.TurnStarted(User);
                // The first card is the one chosen from the pile, and 2H and 3S come along with
                // it. Taking more than one card obliges the side to meld the chosen one in the
                // same turn, which 8C 7C 6C does before KD is thrown.
                w.checks.TookDiscards(User, Cards("8C 2H 3S"));
                w.checks.Melded(User, Cards("8C 7C 6C"));
                w.checks.Discarded(User, Card("KD"));
            },
            {} },
        { "three taken and a discard without melding the chosen card",
            [](Watched& w) {
                w.checks.TurnStarted(Opp);
                w.checks.TookDiscards(Opp, Cards("8C 2H 3S"));
                // 8C has not been melded, so the duty from the take is still open when this
                // discard ends the turn.
                w.checks.Discarded(Opp, Card("8D"));
            },
            { sim::MustMeldCheck } },
        { "with MeldLastDiscard the top card taken alone must be melded",
            [](Watched& w) {
                // The rule gives a take of one card the same duty as a take of several. The next
                // case makes the same plays with the rule off and expects no report.
                w.rules.MeldLastDiscard = true;
                w.checks.TookDiscards(User, Cards("4C"));
                w.checks.Discarded(User, Card("9H"));
            },
            { sim::MustMeldCheck } },
        { "without it the top card need not be melded",
            [](Watched& w) {
                w.checks.TookDiscards(User, Cards("4C"));
                w.checks.Discarded(User, Card("9H"));
            },
            {} },
        { "the card just taken thrown back while others are held",
            [](Watched& w) {
                w.checks.TookDiscards(Opp, Cards("9C"));
                // A single card taken under the default rules need not be melded, so the one fault
                // is throwing 9C straight back with four other cards in the hand.
                w.checks.Discarded(Opp, Card("9C", ByOpponent));
            },
            { sim::JustTakenCheck } },
        { "the card just taken thrown as the last card",
            [](Watched& w) {
                w.checks.TookDiscards(Opp, Cards("9C"));
                // Emptied before the discard is announced, because the check looks at what is left
                // after the throw. With no other card to throw instead, 9C may go back.
                w.Holds(Opp, "");
                w.checks.Discarded(Opp, Card("9C"));
            },
            {} },
        { "with DiscardToGoOut neither a meld nor the card just taken may end the round",
            [](Watched& w) {
                w.rules.DiscardToGoOut = true;
                w.Holds(User, "");
                // The user's meld leaves nothing to discard, which is the first report. The
                // opponent then empties its hand with the 9C it has just taken, which is the
                // second. The same throw passes in the case above, where the rule is off.
                w.checks.Melded(User, Cards("5C 6C 7C"));
                w.checks.TookDiscards(Opp, Cards("9C"));
                w.Holds(Opp, "");
                w.checks.Discarded(Opp, Card("9C"));
            },
            { sim::DiscardToGoOutCheck, sim::DiscardToGoOutCheck } },
        { "with BornToMeld a meld before a take of two, and after one taken back",
            [](Watched& w) {
                w.rules.BornToMeld = true;
                // The opponent has taken nothing from the pile yet, so this meld is the first
                // report. The user's take of two then allows 8C 7C 6C without one.
                w.checks.Melded(Opp, Cards("2S 3S 4S"));
                w.checks.TookDiscards(User, Cards("8C 9C"));
                w.checks.Melded(User, Cards("8C 7C 6C"));
                // Undoing must also withdraw the right to meld that the take gave. If it stayed,
                // the meld after the stock draw would pass and the second report would be lacking.
                w.checks.Undone(User);
                w.checks.TookStock(User);
                w.checks.Melded(User, Cards("5C 6C 7C"));
            },
            { sim::BornToMeldCheck, sim::BornToMeldCheck } },
        { "a turn that ends with a two-card meld on the table",
            [](Watched& w) {
                // Laid on the table without being announced, so the checks have to find it in the
                // state. The discard reports it and the round's end reports it again, unlike a
                // broken meld record, which counts once for as long as it stays the same.
                AddMeld(w.state, "7H 7S");
                w.checks.Discarded(User, Card("KD"));
                w.checks.RoundEnded();
            },
            { sim::UnfinishedMeldCheck, sim::UnfinishedMeldCheck } },
        { "a take undone, then a draw and a discard",
            [](Watched& w) {
                w.checks.TookDiscards(User, Cards("8C 2H 3S"));
                // Drops the duty to meld 8C along with the take. Were it kept, the KD discard
                // would be reported.
                w.checks.Undone(User);
                w.checks.TookStock(User);
                w.checks.Discarded(User, Card("KD"));
            },
            {} },
    };
    for (const Case& c : cases) {
        // A new table for each case, since switched rules, changed hands and old reports would
        // otherwise carry over into the next one.
        Watched w;
        c.play(w);
        EXPECT_EQ(w.found, c.expected) << c.name;
    }
}

// Stores kind, suit and range as given and does not work them out from the cards, so a test can
// build a record that contradicts itself. The cards go in as written, from slot 1 on.
Meld Record(MeldKind kind, int suit, int low, int high, const std::string& cards) {
    Meld m;
    m.Kind = kind;
    m.Suit = suit;
    m.Low = low;
    m.High = high;
    for (CardCode c : Cards(cards))
        m.Cards[static_cast<std::size_t>(++m.Count)] = c;
    return m;
}

TEST(PlayChecks, EveryCardOfTheDeckLiesInExactlyOnePlace) {
    // A round under way: cards 1..5 in the user's hand around an empty slot, 6 and 7 in the pile,
    // 8..10 melded, the rest still in the stock.
    auto dealt = [](int deckSize) {
        GameState s;
        s.DeckSize = deckSize;
        // The whole deck goes into the stock in number order, though cards 1 to 10 are also placed
        // elsewhere below. StockNext = 11 then marks the first ten places as dealt, so their
        // leftover codes must not be counted again.
        for (int n = 1; n <= deckSize; ++n)
            s.StockPile[static_cast<std::size_t>(n)] = CodeOf(n);
        Hand& hand = s.PlayerHand;
        // The 0 puts EmptySlot third of six slots. A gap in a hand is not a card, so the table
        // still counts as whole.
        for (int n : { 1, 2, 0, 3, 4, 5 })
            hand[++hand.SlotCount] = n == 0 ? EmptySlot : CodeOf(n, ByPlayer);
        s.DiscardPile[1] = CodeOf(6, ByOpponent);
        s.DiscardPile[2] = CodeOf(7, ByPlayer);
        s.DiscardCount = 2;
        Meld& meld = s.Melds[++s.Melds.MeldCount];
        for (int n : { 8, 9, 10 })
            meld.Cards[static_cast<std::size_t>(++meld.Count)] = CodeOf(n, ByOpponent);
        s.StockNext = 11;
        return s;
    };
    struct Case {
        const char* name;
        int deckSize;
        std::function<void(GameState&)> change;
        bool whole;
    };
    // Putting card 3 in place of card 7 in the pile keeps the total at 52, so a plain count would
    // miss it. With 54 cards the stock already holds number 53, so the one added to a hand is a
    // duplicate. EmptySlot is allowed in a hand but is a fault in the pile.
    const Case cases[] = {
        { "as dealt", 52, [](GameState&) {}, true },
        { "jokers in the stock", 54, [](GameState&) {}, true },
        { "a joker in the stock and in a hand", 54,
            [](GameState& s) { s.OpponentHand[++s.OpponentHand.SlotCount] = CodeOf(53); }, false },
        { "a hand card also in the pile", 52,
            [](GameState& s) {
                // Card 3 also stays in the user's hand, so the table now holds 53 cards with one
                // number twice.
                s.DiscardPile[static_cast<std::size_t>(++s.DiscardCount)] = CodeOf(3);
            },
            false },
        { "a card twice and another gone", 52, [](GameState& s) { s.DiscardPile[2] = CodeOf(3); },
            false },
        { "a melded card gone", 52, [](GameState& s) { --s.Melds[1].Count; }, false },
        { "a card outside the deck", 52, [](GameState& s) { s.DiscardPile[2] = CodeOf(57); },
            false },
        { "no card where one was", 52, [](GameState& s) { s.DiscardPile[2] = 0; }, false },
        { "an empty slot in the pile", 52, [](GameState& s) { s.DiscardPile[2] = EmptySlot; },
            false },
        { "a negative code", 52, [](GameState& s) { s.DiscardPile[2] = -75; }, false },
    };
    for (const Case& c : cases) {
        GameState s = dealt(c.deckSize);
        c.change(s);
        EXPECT_EQ(sim::EveryCardOnce(s), c.whole) << c.name;
    }
}

TEST(PlayChecks, MeldRecordsAreCheckedAgainstTheirCardsAndTheRules) {
    Rules rules;
    // A record lists its cards from high to low, and Low and High are the ranks at its ends. A low
    // ace counts as 1 and comes last, so 5C down to AC is 1 to 5.
    EXPECT_EQ(sim::MeldRecordFault(Record(MeldKind::LowAceRun, Clubs, 1, 5, "5C 4C 3C 2C AC")), "");
    // At the top of a run the ace counts as 14, so QH KH AH is 12 to 14.
    EXPECT_EQ(sim::MeldRecordFault(Record(MeldKind::Run, Hearts, 12, 14, "AH KH QH")), "");
    // A group has a single rank, so both ends are 7. The order of the suits matters too: the same
    // three sevens in reverse are refused below.
    EXPECT_EQ(sim::MeldRecordFault(Record(MeldKind::Group, GroupSuit, 7, 7, "7H 7S 7C")), "");
    // A card on its own is a sound record, with both ends at its rank.
    EXPECT_EQ(sim::MeldRecordFault(Record(MeldKind::Run, Spades, 14, 14, "AS")), "");
    // The ace left high over a run that starts at the Two: no card fits either end.
    EXPECT_NE(sim::MeldRecordFault(Record(MeldKind::Run, Clubs, 2, 14, "AC 5C 4C 3C 2C")), "");
    // 3 to 6 spans four ranks, but there are only three cards.
    EXPECT_NE(sim::MeldRecordFault(Record(MeldKind::Run, Clubs, 3, 6, "5C 4C 3C")), "");
    // The kind has to fit as well: this one claims a low ace, yet the run starts at 3.
    EXPECT_NE(sim::MeldRecordFault(Record(MeldKind::LowAceRun, Clubs, 3, 5, "5C 4C 3C")), "");
    EXPECT_NE(sim::MeldRecordFault(Record(MeldKind::Run, Clubs, 3, 5, "5C 4D 3C")), "");
    EXPECT_NE(sim::MeldRecordFault(Record(MeldKind::Group, GroupSuit, 7, 7, "7C 7S 7H")), "");

    const Meld jokersAndAce = Record(MeldKind::Group, GroupSuit, 1, 1, "JK2 JK1 AC");
    EXPECT_EQ(sim::MeldRecordFault(jokersAndAce), "");
    // Two questions are kept apart: whether the fields of a record fit its cards, and whether the
    // rules allow such a meld. This one passes the first and fails the second under the default
    // rules.
    EXPECT_NE(sim::MeldRuleFault(jokersAndAce, rules), "");
    const Meld aceHigh = Record(MeldKind::Run, Hearts, 12, 14, "AH KH QH");
    EXPECT_EQ(sim::MeldRuleFault(aceHigh, rules), "");
    rules.AceMustBeLow = true;
    EXPECT_NE(sim::MeldRuleFault(aceHigh, rules), "");

    // On the table, a broken meld counts once, when it breaks.
    GameState state;
    std::vector<std::string> found;
    TurnRuleChecks checks(
        state, rules, [&found](const char* check, const std::string&) { found.push_back(check); });
    state.Melds[1] = Record(MeldKind::Run, Clubs, 2, 14, "AC 5C 4C 3C 2C");
    state.Melds.MeldCount = 1;
    checks.CheckMelds("meld");
    // The meld has not changed since the call before, so nothing is added even though the play
    // named is another.
    checks.CheckMelds("discard");
    EXPECT_EQ(found, std::vector<std::string> { sim::MeldRecordCheck });
    // Mended and broken the same way again, it counts again; so does a card changed in place.
    state.Melds[1] = Record(MeldKind::Run, Clubs, 2, 5, "5C 4C 3C 2C");
    // Reports nothing itself, but it lets the checks see the meld whole. Without this call the
    // next one would find just the break already reported and stay silent.
    checks.CheckMelds("meld");
    state.Melds[1] = Record(MeldKind::Run, Clubs, 2, 14, "AC 5C 4C 3C 2C");
    checks.CheckMelds("meld");
    EXPECT_EQ(found.size(), 2u);
    // Kind, ends and number of cards are as before, and only 4C has become 4D. That is enough for
    // a third report, and the second call below adds none.
    state.Melds[1] = Record(MeldKind::Run, Clubs, 2, 14, "AC 5C 4D 3C 2C");
    checks.CheckMelds("meld");
    checks.CheckMelds("discard");
    EXPECT_EQ(found.size(), 3u);
}

// Rounds of one game, by their scores, then the game's end as the engine told it (or a further
// deal): what the game-end check finds.
struct EndCase {
    const char* name;
    // When on, four rounds won decide the game; when off, the point totals do, from 500 up.
    bool bestOf7;
    std::vector<SidePoints> rounds;
    std::optional<std::optional<SideCode>> endedWith; // absent: a further round is dealt
    std::size_t faults;
};

TEST(PlayChecks, TheGameEndsWhenItsRuleSaysAndNotBefore) {
    const auto user = std::optional<SideCode>(User);
    const auto opp = std::optional<SideCode>(Opp);
    // An empty winner is still a value for endedWith: the outer optional is filled and the inner
    // one empty, which means a tied end. std::nullopt in the cases leaves the outer one empty,
    // which means another deal.
    const auto tie = std::optional<SideCode>();
    // In the first case 300 + 205 = 505 beats 100 + 400 = 500, though both sides have reached the
    // limit. At 510 each the game plays on, so ending it there is a fault. Best of seven ignores
    // points: 45 against 420 is a win for the user by four rounds to one. With one of four rounds
    // tied the user has only three wins, so that end comes too early.
    const EndCase cases[] = {
        { "500 reached by the user", false, { { 300, 100 }, { 205, 400 } }, user, 0 },
        { "both exactly 500 end tied", false, { { 300, 250 }, { 200, 250 } }, tie, 0 },
        { "equal totals above 500 play on", false, { { 300, 300 }, { 210, 210 } }, std::nullopt,
            0 },
        { "ended at equal totals above 500", false, { { 300, 300 }, { 210, 210 } }, tie, 1 },
        { "ended below 500", false, { { 300, 100 }, { 150, 390 } }, user, 1 },
        { "dealt again after 500", false, { { 300, 100 }, { 250, 40 } }, std::nullopt, 1 },
        { "the wrong winner", false, { { 300, 100 }, { 250, 40 } }, opp, 1 },
        { "the fourth round won ends best of seven", true,
            { { 10, 5 }, { 10, 5 }, { 5, 10 }, { 10, 5 }, { 10, 5 } }, user, 0 },
        { "a tied round counts for nobody", true, { { 10, 5 }, { 10, 5 }, { 5, 5 }, { 10, 5 } },
            user, 1 },
        { "best of seven goes by rounds, not points", true,
            { { 5, 400 }, { 10, 5 }, { 10, 5 }, { 10, 5 }, { 10, 5 } }, user, 0 },
        { "best of seven dealt again after four won", true,
            { { 5, 10 }, { 5, 10 }, { 5, 10 }, { 5, 10 } }, std::nullopt, 1 },
    };
    for (const EndCase& c : cases) {
        Rules rules;
        rules.BestOf7Rounds = c.bestOf7;
        std::vector<std::string> found;
        sim::GameEndChecks checks(
            rules, [&found](const char*, const std::string& text) { found.push_back(text); });
        checks.GameStarted();
        SidePoints total;
        int round = 0;
        for (const SidePoints& score : c.rounds) {
            // A deal made when the game should be over is a fault in itself, so a case without
            // faults also shows that none of its earlier rounds should have ended the game.
            checks.Dealt();
            total.user += score.user;
            total.opponent += score.opponent;
            RoundResult r;
            r.round = ++round;
            r.score = score;
            r.total = total;
            checks.RoundEnded(r);
        }
        if (c.endedWith)
            checks.GameEnded({ *c.endedWith, total, {} });
        else
            checks.Dealt();
        EXPECT_EQ(found.size(), c.faults) << c.name << (found.empty() ? "" : ": " + found[0]);
    }

    // Totals that are not the sum of the rounds' scores.
    std::vector<std::string> found;
    sim::GameEndChecks checks(
        Rules {}, [&found](const char*, const std::string& text) { found.push_back(text); });
    RoundResult r;
    r.score = { 40, 10 };
    // The user's only score is 40, so a total of 45 is 5 too many. The opponent's 10 agrees, and
    // the mismatch gives a single report.
    r.total = { 45, 10 };
    checks.RoundEnded(r);
    EXPECT_EQ(found.size(), 1u);
}

// The rules as the names of the options on, with the meld restriction.
std::string RuleKey(Rules rules) {
    // RestrictMelds is not an on-off flag, so it leads the key as a number. Two rule sets get the
    // same key only if they agree in it and in every flag listed in TraceRuleKeys.
    std::string key = std::to_string(static_cast<int>(rules.RestrictMelds));
    for (const char* name : TraceRuleKeys)
        key += *TraceRuleFlag(rules, name) ? std::string(",") + name : "";
    return key;
}

TEST(Soak, EveryLevelPairRuleSetAnimationAndDeckSwitchComesInTurn) {
    const int n = sim::SoakConfigurations();
    // Either side at every level.
    EXPECT_EQ(
        n, kSkillLevelCount * kSkillLevelCount * static_cast<int>(sim::SoakRuleSets().size()) * 4);
    std::set<std::tuple<int, int, std::string, bool, bool>> seen;
    for (int i = 0; i < n; ++i) {
        const sim::Options o = sim::SoakGame(i, 100);
        // The seed runs on from the base with the index, so game 7 from base 100 gets seed 107.
        EXPECT_EQ(o.seed, 100u + static_cast<std::uint64_t>(i));
        EXPECT_EQ(o.games, 1);
        EXPECT_LT(static_cast<int>(o.userSkill), kSkillLevelCount);
        seen.insert({ static_cast<int>(o.userSkill), static_cast<int>(o.oppSkill), RuleKey(o.rules),
            o.noAnimation, o.persianBetweenRounds });
    }
    // A repeated combination would leave the set smaller than n, so equal sizes mean that each
    // game had its own.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
    // The next round of combinations starts again with the first.
    const sim::Options again = sim::SoakGame(n, 100);
    EXPECT_EQ(static_cast<int>(again.userSkill), 0);
    EXPECT_EQ(static_cast<int>(again.oppSkill), 0);
    EXPECT_FALSE(again.noAnimation);
    EXPECT_FALSE(again.persianBetweenRounds);
}

} // namespace
} // namespace quorvane::test
