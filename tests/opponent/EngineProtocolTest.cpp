// The engine protocol's pieces on their own: the strict reading of an engine's lines, the split
// of a command without a shell, cards in notation, the actions an answer may hold, and the
// rules of a take and of a play as the protocol applies them to either side.
#include "EngineProtocol.h"

#include "EngineProcess.h"
#include "EngineServe.h"
#include "Json.h"
#include "support/CardNotation.h"
#include "support/TableSetup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

TEST(EngineJson, TakesOnlyStrictJson) {
    const char* good[]
        = { R"({"take":"stock"})", R"( {"a":[1,-2,{"b":null}],"c":"\u00e9\ud83d\ude00"} )",
              R"("caf\u00e9")", "0", "-0.5e3", "[]" };
    for (const char* text : good)
        EXPECT_TRUE(sim::ParseJson(text).value) << text << ": " << sim::ParseJson(text).error;
    const char* bad[] = { "", R"({"take":"stock",})", R"({"a":1,"a":2})", R"({'a':1})",
        R"({"a":01})", R"({"a":1.})", R"({"a":NaN})", R"({"a":"\x"})", "{\"a\":\"\x01\"}",
        R"("\ud800")", "\"\xc3\x28\"", "\"\xed\xa0\x80\"", R"({"a":1} x)", R"([1,2)",
        R"({"a":1}{"b":2})", "tru",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]" };
    for (const char* text : bad)
        EXPECT_FALSE(sim::ParseJson(text).value) << text;
    const sim::Json j = *sim::ParseJson(R"({"at":4,"big":4294967296,"half":2.5})").value;
    EXPECT_EQ(j.Find("at")->AsInt(), 4);
    EXPECT_FALSE(j.Find("big")->AsInt());
    EXPECT_FALSE(j.Find("half")->AsInt());
    const std::string odd = "a\"\\\n\x01";
    EXPECT_EQ(*sim::ParseJson(sim::Json(odd).Dump()).value->AsString(), odd);
}

TEST(EngineCommand, SplitsIntoArgumentsWithoutAShell) {
    struct Case {
        const char* command;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        { "python3 tools/engines/simple.py", { "python3", "tools/engines/simple.py" } },
        { "  a\t 'b c'  \"d \\\" e\" f\\ g ", { "a", "b c", "d \" e", "f g" } },
        { "x'$HOME'\"*\"; rm -rf /", { "x$HOME*;", "rm", "-rf", "/" } },
        { "a '' b", { "a", "", "b" } },
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(sim::SplitCommand(c.command, error), c.words) << c.command;
        EXPECT_EQ(error, "");
    }
    for (const char* broken : { "", "   ", "a 'b", "a \"b", "a \\" }) {
        std::string error;
        EXPECT_TRUE(sim::SplitCommand(broken, error).empty()) << broken;
        EXPECT_NE(error, "") << broken;
    }
}

TEST(EngineCards, NotationReadsBackEveryCardAndNothingElse) {
    for (int n = 1; n <= 56; ++n) {
        const std::string text = sim::CardText(CodeOf(n, ByPlayer));
        ASSERT_EQ(sim::ParseCardText(text), CodeOf(n)) << text;
    }
    EXPECT_EQ(sim::CardText(Card("10H")), "10H");
    EXPECT_EQ(sim::CardText(Card("JK2")), "JK2");
    for (const char* bad : { "", "1H", "11H", "TH", "7h", "7X", "JK5", "JK0", "H", "10", "7HH" })
        EXPECT_FALSE(sim::ParseCardText(bad)) << bad;
}

TEST(EngineActions, AnAnswerHoldsExactlyOneWellFormedAction) {
    struct Case {
        const char* answer;
        bool valid;
    };
    const Case cases[] = {
        { R"({"take":"stock"})", true },
        { R"({"take":"pile","at":4})", true },
        { R"({"take":"end"})", true },
        { R"({"meld":["7H","8H","9H"]})", true },
        { R"({"lay_off":{"cards":["10H"],"meld":3}})", true },
        { R"({"discard":"KS"})", true },
        { R"({"take":"pile"})", false },
        { R"({"take":"pile","at":"4"})", false },
        { R"({"take":"stock","at":1})", false },
        { R"({"take":"deck"})", false },
        { R"({"meld":[]})", false },
        { R"({"meld":["7H","7H","7S"]})", false },
        { R"({"meld":"7H 8H 9H"})", false },
        { R"({"lay_off":{"cards":["10H"]}})", false },
        { R"({"discard":"KS","meld":["7H"]})", false },
        { R"({"discard":"ZZ"})", false },
        { R"({"pass":true})", false },
        { R"(["discard","KS"])", false },
    };
    for (const Case& c : cases) {
        const auto parsed = sim::ParseAction(*sim::ParseJson(c.answer).value);
        EXPECT_EQ(parsed.action.has_value(), c.valid) << c.answer << " " << parsed.error;
        if (parsed.action) {
            EXPECT_EQ(
                sim::ActionJson(*parsed.action).Dump(), sim::ParseJson(c.answer).value->Dump());
        }
    }
}

// A table where the opponent's side decides: its hand, the pile and a run on the table.
struct OpponentTable {
    GameState s;
    Rules rules;
    OpponentTable() {
        SetHand(s.OpponentHand, "5C 6C 9C 9S KH");
        SetHand(s.PlayerHand, "2D 3D 4D");
        SetDiscards(s, "9H 2S QS", ByPlayer);
        AddMeld(s, "6D 7D 8D", SideCode::Player);
        s.Born.opponent = true;
    }
};

TEST(EngineRules, ATakeThatObligesAMeldNeedsOneForTheChosenCard) {
    OpponentTable t;
    // The top card alone need not be melded; the 9H under two cards would be owed and makes
    // three nines with the hand; the 2S cannot be melded.
    EXPECT_EQ(sim::TakeRefusal(t.s, SideCode::Opponent, 3, t.rules), "");
    EXPECT_EQ(sim::TakeRefusal(t.s, SideCode::Opponent, 1, t.rules), "");
    EXPECT_NE(sim::TakeRefusal(t.s, SideCode::Opponent, 2, t.rules), "");
    EXPECT_NE(sim::TakeRefusal(t.s, SideCode::Opponent, 4, t.rules), "");
    t.rules.MeldLastDiscard = true;
    EXPECT_NE(sim::TakeRefusal(t.s, SideCode::Opponent, 3, t.rules), "");
}

TEST(EngineRules, PlaysTheRulesRefuseAreToldAndTheLegalOnesListed) {
    OpponentTable t;
    const auto refusal = [&](const char* cards, int target) {
        return sim::PlayRefusal(t.s, SideCode::Opponent, Cards(cards), target, t.rules);
    };
    EXPECT_EQ(refusal("9D", 1), "You do not hold the Nine of Diamonds.");
    EXPECT_EQ(
        refusal("5C 6C", NewMeld), "A new meld of the opponent's side needs three cards or more.");
    EXPECT_EQ(refusal("KH", 1), "Selected card doesn't fit with the meld.");
    EXPECT_EQ(refusal("9S", 2), "There is no meld 2.");
    // Two nines and two clubs: nothing of this hand melds.
    const std::vector<sim::Play> plays = sim::LegalPlays(t.s, SideCode::Opponent, t.rules);
    EXPECT_TRUE(plays.empty());
    SetHand(t.s.OpponentHand, "5C 6C 7C 9D KH");
    const std::vector<sim::Play> more = sim::LegalPlays(t.s, SideCode::Opponent, t.rules);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(Notation(more[0].cards), "5C 6C 7C");
    EXPECT_EQ(more[1].target, 1);
    // With the must-meld card held, only its plays are legal.
    t.s.MustMeldCard = Card("9D", ByPlayer);
    EXPECT_EQ(refusal("5C 6C 7C", NewMeld), "You must meld this card (or \"undo\").");
    ASSERT_EQ(sim::LegalPlays(t.s, SideCode::Opponent, t.rules).size(), 1u);
    // Unborn with BornToMeld: nothing may be melded.
    t.rules.BornToMeld = true;
    t.s.Born.opponent = false;
    EXPECT_TRUE(sim::LegalPlays(t.s, SideCode::Opponent, t.rules).empty());
}

// Our level served to a host that is not ours: a state that names cards twice, holds more cards
// than the deck or meld records that lie is answered all the same, with an action of the
// decision.
TEST(EngineServe, AnswersAnyStateAHostSends) {
    const char* states[] = {
        R"({"decision":"take"})",
        R"({"decision":"play","hand":["7H","7H","7H","8H"],"pile":[{"card":"7H","by":"you"}],"stock":99})",
        R"({"decision":"play","hand":["AS","2S","3S","4S","5S","6S","7S","8S","9S","10S","JS","QS","KS","AH","2H","3H"],"other":{"cards":70,"seen":["AS","ZZ"]},"stock":-5})",
        R"({"decision":"play","hand":["9C"],"must_meld":"9C","melds":[{"cards":["9D","9S","9H","9C","9C"],"kind":"run","suit":"X","low":99,"high":-3}]})",
        R"({"decision":"take","hand":["JK1"],"pile":[{"card":"KD"}],"melds":[{}],"scores":{"you":{"born":1}}})",
    };
    for (const char* text : states) {
        const sim::Json state = *sim::ParseJson(text).value;
        const sim::Action a = sim::ServeDecision(SkillLevel::Master, {}, Rules {}, state, nullptr);
        const bool take = a.kind == sim::Action::Kind::TakeStock
            || a.kind == sim::Action::Kind::TakePile || a.kind == sim::Action::Kind::EndRound;
        EXPECT_EQ(take, std::string(text).find("\"take\"") != std::string::npos) << text;
    }
}

} // namespace
} // namespace quorvane::test
