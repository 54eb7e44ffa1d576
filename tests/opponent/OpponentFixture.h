// A table laid out card by card for the engine's decisions: the opponent's hand, the user's hand,
// the pile, the melds and the stock, on a game wired to the fakes.
#pragma once

#include "game/MeldRules.h"
#include "game/Scoring.h"
#include "opponent/Engine.h"
#include "support/CardNotation.h"
#include "support/FakePorts.h"
#include "support/TableSetup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvane::test {

class OpponentTable : public ::testing::Test {
protected:
    TestGame game;
    GameState& s = game.ctx.state;

    OpponentTable() {
        s.Phase = TurnPhase::OpponentTurn;
        s.WhoseTurn = SideCode::Opponent;
        s.TurnCount = 1;
        s.NoRound = false;
        // A full hand for the user keeps the "other side is nearly out" rules quiet.
        Hand("10C 10D 10S 10H JC JD JS JH QC QD QH KC KD", s.PlayerHand);
        game.ctx.prefs.QuickDisplay = true;
    }

    Rules& rules() { return game.ctx.prefs.rules; }

    static void Hand(const std::string& cards, quorvane::Hand& hand) { SetHand(hand, cards); }
    void Opp(const std::string& cards) { SetHand(s.OpponentHand, cards); }
    // On the opponent's turn the pile was left by the user.
    void Pile(const std::string& cards) { SetDiscards(s, cards, ByPlayer); }
    void Stock(const std::string& cards) { SetStock(s, cards, rules()); }
    void TableMeld(const std::string& cards, SideCode by = SideCode::Player) {
        ASSERT_TRUE(AddMeld(s, cards, by, rules())) << cards;
    }
    Engine MakeEngine(SkillLevel skill) { return Engine(game.ctx, skill); }

    // The cards of a hand in slot order: the opponent's at the table by default, or an engine's
    // own on its seat.
    std::vector<std::string> HandCards() const { return HandCards(s.OpponentHand); }
    static std::vector<std::string> HandCards(const quorvane::Hand& hand) {
        std::vector<std::string> out;
        for (int i = 1; i <= hand.SlotCount; ++i) {
            if (hand[i] != EmptySlot)
                out.push_back(Notation(hand[i]));
        }
        return out;
    }
    static std::string EntryCards(const PlanEntry& e) {
        std::string out;
        for (int i = 1; i <= e.Count; ++i)
            out += (i > 1 ? " " : "") + Notation(e.Card(i));
        return out;
    }
    // "kind:cards=points" for each entry from entry 2 on, skipping empty ones.
    static std::vector<std::string> Describe(const TurnPlan& plan) {
        std::vector<std::string> out;
        for (int i = 2; i <= plan.LastEntry; ++i) {
            if (plan[i].Kind == EmptyEntry)
                continue;
            out.push_back(std::to_string(plan[i].Kind) + ":" + EntryCards(plan[i]) + "="
                + std::to_string(plan[i].Points));
        }
        return out;
    }
};

} // namespace quorvane::test
