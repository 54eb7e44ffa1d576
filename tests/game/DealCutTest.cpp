/*
 * Checks how the cut for the first deal is settled. The opponent's place in the stock is worked
 * out from the player's, the cards at the two places are compared, and the outcome reaches the
 * screen texts, the spoken phrase and the side that starts. Known cards are put at both places
 * before CutForDeal runs, so a result never hangs on the shuffle.
 */
#include "game/DealCut.h"

#include "game/Shuffle.h"
#include "support/CardNotation.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Asks OpponentCutPosition for the second place, so a test stays right if that rule changes. The
// size is fixed at 52, so v must suit a deck of that size.
void PutCards(GameState& s, int v, const char* player, const char* opponent) {
    s.DeckSize = 52;
    s.StockPile[static_cast<std::size_t>(v)] = Card(player);
    s.StockPile[static_cast<std::size_t>(OpponentCutPosition(52, v))] = Card(opponent);
}

} // namespace

TEST(DealCut, TheOpponentCutsHalfwayBelow) {
    // The places fit half of the cards left below the cut, rounded down: (52 - 26) / 2 = 13 and
    // (56 - 1) / 2 = 27.
    EXPECT_EQ(OpponentCutPosition(52, 26), 13);
    EXPECT_EQ(OpponentCutPosition(52, 51), 1) << "0 is raised to 1";
    EXPECT_EQ(OpponentCutPosition(56, 1), 27);
}

TEST(DealCut, TheTwoSidesNeverCutTheSameCard) {
    for (int deck : { 52, 56 }) {
        for (int v = 1; v < deck; ++v) {
            const int w = OpponentCutPosition(deck, v);
            EXPECT_NE(w, v) << deck << " cards, cut at " << v;
            EXPECT_GE(w, 1);
            EXPECT_LE(w, deck);
        }
    }
    // Where halfway below meets the user's own card, the opponent takes the next one.
    EXPECT_EQ(OpponentCutPosition(52, 17), 18);
}

TEST(DealCut, TheHigherCardDealsAndTheOtherSideStarts) {
    struct Case {
        const char* player;
        const char* opponent;
        bool aceMustBeLow;
        const char* playerText;
        const char* opponentText;
        const char* spoken;
        SideCode starter;
    };
    // An ace loses to a Two under either ace rule, so the setting has no say in the cut, and a
    // joker beats a King.
    const Case cases[] = {
        { "KD", "QS", false, "Player\ndeals.", "Opponent\nstarts.", "Your deal.",
            SideCode::Opponent },
        { "AD", "2S", false, "Player\nstarts.", "Opponent\ndeals.", "My deal.", SideCode::Player },
        { "AD", "2S", true, "Player\nstarts.", "Opponent\ndeals.", "My deal.", SideCode::Player },
        { "JK1", "KS", false, "Player\ndeals.", "Opponent\nstarts.", "Your deal.",
            SideCode::Opponent },
    };
    for (const auto& c : cases) {
        TestGame game;
        game.ctx.prefs.rules.AceMustBeLow = c.aceMustBeLow;
        PutCards(game.state(), 20, c.player, c.opponent);
        const CutOutcome cut = CutForDeal(game.ctx, 20);
        EXPECT_FALSE(cut.tie);
        EXPECT_EQ(cut.playerText, c.playerText) << c.player;
        EXPECT_EQ(cut.opponentText, c.opponentText) << c.player;
        EXPECT_EQ(game.speech.spoken.back(), c.spoken) << c.player;
        EXPECT_EQ(game.state().GameStarter, c.starter) << c.player;
    }
}

TEST(DealCut, ATieShufflesAgainSoTheSameCutDrawsOtherCards) {
    TestGame game;
    Shuffle(game.ctx, false);
    PutCards(game.state(), 30, "7C", "7H");
    // Copied after the two Sevens are placed, so a difference can come only from CutForDeal.
    const auto before = game.state().StockPile;
    const CutOutcome cut = CutForDeal(game.ctx, 30);
    EXPECT_TRUE(cut.tie);
    EXPECT_EQ(cut.playerText, "Tie!");
    EXPECT_EQ(cut.opponentText, "Cut\nAgain");
    EXPECT_EQ(game.speech.spoken.back(), "Cut Again");
    EXPECT_NE(game.state().StockPile, before);
}
