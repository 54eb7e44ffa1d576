#include "PlayChecks.h"

#include "support/CardNotation.h"
#include "support/TableSetup.h"

#include <functional>
#include <gtest/gtest.h>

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
    TurnRuleChecks checks { state, rules,
        [this](const char* check, const std::string&) { found.push_back(check); } };

    Watched() {
        SetHand(state.PlayerHand, "5C 6C 7C 9H KD");
        SetHand(state.OpponentHand, "2S 3S 4S 8D");
        checks.Dealt();
    }
    // The side holds these cards after its play.
    void Holds(SideCode side, const std::string& cards) {
        SetHand(side == User ? state.PlayerHand : state.OpponentHand, cards);
    }
};

struct Case {
    const char* name;
    std::function<void(Watched&)> play;
    std::vector<std::string> expected;
};

TEST(PlayChecks, EveryTurnRuleIsCheckedOnBothSides) {
    const Case cases[] = {
        { "three taken, the chosen card melded, then a discard",
            [](Watched& w) {
                w.checks.TurnStarted(User);
                w.checks.TookDiscards(User, Cards("8C 2H 3S"));
                w.checks.Melded(User, Cards("8C 7C 6C"));
                w.checks.Discarded(User, Card("KD"));
            },
            {} },
        { "three taken and a discard without melding the chosen card",
            [](Watched& w) {
                w.checks.TurnStarted(Opp);
                w.checks.TookDiscards(Opp, Cards("8C 2H 3S"));
                w.checks.Discarded(Opp, Card("8D"));
            },
            { sim::MustMeldCheck } },
        { "with MeldLastDiscard the top card taken alone must be melded",
            [](Watched& w) {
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
                w.checks.Discarded(Opp, Card("9C", ByOpponent));
            },
            { sim::JustTakenCheck } },
        { "the card just taken thrown as the last card",
            [](Watched& w) {
                w.checks.TookDiscards(Opp, Cards("9C"));
                w.Holds(Opp, "");
                w.checks.Discarded(Opp, Card("9C"));
            },
            {} },
        { "with DiscardToGoOut neither a meld nor the card just taken may end the round",
            [](Watched& w) {
                w.rules.DiscardToGoOut = true;
                w.Holds(User, "");
                w.checks.Melded(User, Cards("5C 6C 7C"));
                w.checks.TookDiscards(Opp, Cards("9C"));
                w.Holds(Opp, "");
                w.checks.Discarded(Opp, Card("9C"));
            },
            { sim::DiscardToGoOutCheck, sim::DiscardToGoOutCheck } },
        { "with BornToMeld a meld before a take of two, and after one taken back",
            [](Watched& w) {
                w.rules.BornToMeld = true;
                w.checks.Melded(Opp, Cards("2S 3S 4S"));
                w.checks.TookDiscards(User, Cards("8C 9C"));
                w.checks.Melded(User, Cards("8C 7C 6C"));
                w.checks.Undone(User);
                w.checks.TookStock(User);
                w.checks.Melded(User, Cards("5C 6C 7C"));
            },
            { sim::BornToMeldCheck, sim::BornToMeldCheck } },
        { "a turn that ends with a two-card meld on the table",
            [](Watched& w) {
                AddMeld(w.state, "7H 7S");
                w.checks.Discarded(User, Card("KD"));
                w.checks.RoundEnded();
            },
            { sim::UnfinishedMeldCheck, sim::UnfinishedMeldCheck } },
        { "a take undone, then a draw and a discard",
            [](Watched& w) {
                w.checks.TookDiscards(User, Cards("8C 2H 3S"));
                w.checks.Undone(User);
                w.checks.TookStock(User);
                w.checks.Discarded(User, Card("KD"));
            },
            {} },
    };
    for (const Case& c : cases) {
        Watched w;
        c.play(w);
        EXPECT_EQ(w.found, c.expected) << c.name;
    }
}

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

TEST(PlayChecks, MeldRecordsAreCheckedAgainstTheirCardsAndTheRules) {
    Rules rules;
    EXPECT_EQ(sim::MeldRecordFault(Record(MeldKind::LowAceRun, Clubs, 1, 5, "5C 4C 3C 2C AC")), "");
    EXPECT_EQ(sim::MeldRecordFault(Record(MeldKind::Run, Hearts, 12, 14, "AH KH QH")), "");
    EXPECT_EQ(sim::MeldRecordFault(Record(MeldKind::Group, GroupSuit, 7, 7, "7H 7S 7C")), "");
    EXPECT_EQ(sim::MeldRecordFault(Record(MeldKind::Run, Spades, 14, 14, "AS")), "");
    // The ace left high over a run that starts at the Two: no card fits either end.
    EXPECT_NE(sim::MeldRecordFault(Record(MeldKind::Run, Clubs, 2, 14, "AC 5C 4C 3C 2C")), "");
    EXPECT_NE(sim::MeldRecordFault(Record(MeldKind::Run, Clubs, 3, 6, "5C 4C 3C")), "");
    EXPECT_NE(sim::MeldRecordFault(Record(MeldKind::LowAceRun, Clubs, 3, 5, "5C 4C 3C")), "");
    EXPECT_NE(sim::MeldRecordFault(Record(MeldKind::Run, Clubs, 3, 5, "5C 4D 3C")), "");
    EXPECT_NE(sim::MeldRecordFault(Record(MeldKind::Group, GroupSuit, 7, 7, "7C 7S 7H")), "");

    const Meld jokersAndAce = Record(MeldKind::Group, GroupSuit, 1, 1, "JK2 JK1 AC");
    EXPECT_EQ(sim::MeldRecordFault(jokersAndAce), "");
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
    checks.CheckMelds("discard");
    EXPECT_EQ(found, std::vector<std::string> { sim::MeldRecordCheck });
    // Mended and broken the same way again, it counts again; so does a card changed in place.
    state.Melds[1] = Record(MeldKind::Run, Clubs, 2, 5, "5C 4C 3C 2C");
    checks.CheckMelds("meld");
    state.Melds[1] = Record(MeldKind::Run, Clubs, 2, 14, "AC 5C 4C 3C 2C");
    checks.CheckMelds("meld");
    EXPECT_EQ(found.size(), 2u);
    state.Melds[1] = Record(MeldKind::Run, Clubs, 2, 14, "AC 5C 4D 3C 2C");
    checks.CheckMelds("meld");
    checks.CheckMelds("discard");
    EXPECT_EQ(found.size(), 3u);
}

} // namespace
} // namespace quorvane::test
