/*
 * Checks what the game says about cards seen and unseen, as recall text, as the command's messages
 * and as a grid of all cards. Everything rests on the source mark a card code carries: a card
 * marked ByPlayer in a hand was seen being taken, while an unmarked one was not. The fixture sets
 * up a table with such marks, and the tests move the stock position, hands, pile and melds to see
 * each answer change.
 */
#include "opponent/CardKnowledge.h"

#include "game/RoundFlow.h"
#include "support/FakePorts.h"
#include "support/TableSetup.h"

#include <gtest/gtest.h>
#include <map>

namespace quorvane::test {
namespace {

// The deal of seed 11 (pinned in the round flow's tests): the user holds
// 2S 3S 4H 5C 5S 6S 8S 8H JD QD KC KS AC, the pile shows 4C.
struct DealtGame {
    TestGame game { 11 };
    DealtGame() {
        // With this set, AwaitOrStart deals at once, so the round is ready when the constructor
        // returns.
        game.ctx.prefs.AutoStart = true;
        AwaitOrStart(game.ctx);
    }
};

// A table in the middle of a round where both sides have taken from the pile.
class KnowledgeTable : public ::testing::Test {
protected:
    TestGame game;
    GameState& s = game.ctx.state;
    KnowledgeTable() {
        UserTurn(game.ctx, TurnPhase::TakeCard, "2C 7D 9S QH", "3C 4C", "");
        // Sets the cards without marks, so Seen has to come after it. Tests that replace the hand
        // must mark its cards again.
        SetHand(s.OpponentHand, "5C 8H JK1 KD 10S");
        Seen(s.OpponentHand, { "8H", "JK1", "KD" });
        Seen(s.PlayerHand, { "QH", "7D" });
    }
    // Puts the same card back in its slot with the mark of a take from the pile. The mark is the
    // same for both hands: in the opponent's it means the user knows the card, in the user's that
    // the opponent does.
    void Seen(Hand& hand, std::initializer_list<const char*> cards) {
        for (const char* card : cards)
            hand[SlotOf(hand, card)] = Card(card, ByPlayer);
    }
};

TEST(Recall, RightAfterTheDealNothingIsSeenAndTheUnseenAreTheStockAndTheOpponentsHand) {
    DealtGame dealt;
    GameContext& ctx = dealt.game.ctx;
    EXPECT_EQ(RecallText(ctx, RecallChoice::Recall), "Nothing seen to recall");
    // 9 clubs, 11 diamonds, 7 spades and 11 hearts make 38, which is 52 less the user's 13 cards
    // and the one on the pile.
    const std::string unseen = "\nYou have not yet seen:\n"
                               "          Clubs: 2, 3, 6, 7, 8, 9, 10, J, Q\n"
                               "          Diamonds: A, 2, 3, 4, 5, 6, 7, 8, 9, 10, K\n"
                               "          Spades: A, 4, 7, 9, 10, J, Q\n"
                               "          Hearts: A, 2, 3, 5, 6, 7, 9, 10, J, Q, K\n";
    EXPECT_EQ(RecallText(ctx, RecallChoice::Deduce), unseen);
    // Both: nothing seen adds nothing before the unseen cards.
    EXPECT_EQ(RecallText(ctx, RecallChoice::Both), unseen);
}

TEST_F(KnowledgeTable, RecallNamesWhatEachSideSawTheOtherTakeAndDeduceTheRest) {
    EXPECT_EQ(RecallText(game.ctx, RecallChoice::Recall),
        "You know that the opponent holds:\n"
        "          Clubs: Joker\n"
        "          Diamonds: K\n"
        "          Hearts: 8\n"
        "\nThe opponent knows you hold:\n"
        "          Diamonds: 7\n"
        "          Hearts: Q\n");
    // The stock gives the Three and Four of Clubs; the opponent's unmarked cards give the Five of
    // Clubs and the Ten of Spades. The joker, listed under clubs above, is seen and so not here.
    EXPECT_EQ(RecallText(game.ctx, RecallChoice::Deduce),
        "\nYou have not yet seen:\n"
        "          Clubs: 3, 4, 5\n"
        "          Spades: 10\n");
}

TEST_F(KnowledgeTable, TheLastCardOfTheStockIsStillUnseen) {
    // The Three of Clubs is now past the stock position and in no hand, so it is not listed. The
    // opponent's only card is a seen one, which leaves the stock as the sole source of unseen
    // cards.
    ++s.StockNext; // only the Four of Clubs is left
    SetHand(s.OpponentHand, "8H");
    Seen(s.OpponentHand, { "8H" });
    EXPECT_EQ(RecallText(game.ctx, RecallChoice::Deduce),
        "\nYou have not yet seen:\n"
        "          Clubs: 4\n");
}

TEST_F(KnowledgeTable, WithEverythingSeenDeduceSaysSoAndBothSaysNothingMore) {
    ++s.StockNext;
    ++s.StockNext; // the stock is empty
    SetHand(s.OpponentHand, "8H");
    Seen(s.OpponentHand, { "8H" });
    EXPECT_EQ(RecallText(game.ctx, RecallChoice::Deduce), "Nothing unseen to deduce");
    EXPECT_EQ(
        RecallText(game.ctx, RecallChoice::Both).find("You have not yet seen"), std::string::npos);
    // With no marked card in either hand and nothing unseen, Both gives an empty text and neither
    // of the two "Nothing" messages.
    SetHand(s.OpponentHand, "");
    SetHand(s.PlayerHand, "2C");
    EXPECT_EQ(RecallText(game.ctx, RecallChoice::Both), "");
}

TEST_F(KnowledgeTable, TheQuestionOffersFourChoicesAndTheAnswerComesWithOneButton) {
    // The expected texts are worked out before the loop. That holds because the command only reads
    // the table.
    const struct {
        int answer;
        std::string text; // the second message, or none
    } cases[] = {
        { 4, "" },
        { 0, "" }, // another message was open
        { 2, RecallText(game.ctx, RecallChoice::Deduce) },
        { 3, RecallText(game.ctx, RecallChoice::Both) },
    };
    for (const auto& c : cases) {
        game.dialogs.shown.clear();
        game.dialogs.answers = { c.answer };
        RecallCommand(game.ctx);
        const auto& shown = game.dialogs.shown;
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].title, "Quorvane  Assistant");
        EXPECT_EQ(shown[0].text, "Recall seen cards, or deduce unseen cards?");
        EXPECT_EQ(shown[0].captions,
            (std::array<std::string, 4> { "Recall", "Deduce", "Both", "Cancel" }));
        EXPECT_EQ(shown[0].defaultButton, 3);
        if (c.text.empty()) {
            EXPECT_EQ(shown.size(), 1u) << c.answer;
            // Cancel and an unanswered question end the command after the first message.
            continue;
        }
        ASSERT_EQ(shown.size(), 2u) << c.answer;
        EXPECT_EQ(shown[1].title, "Quorvane  Assistant");
        EXPECT_EQ(shown[1].text, c.text);
        EXPECT_EQ(shown[1].captions, (std::array<std::string, 4> { "OK", "", "", "" }));
    }
}

// "rank suit" -> tag, for the cells a test looks at.
std::map<std::string, std::string> Tags(const DistributionView& view) {
    std::map<std::string, std::string> out;
    for (const auto& row : view.rows) {
        for (const DistributionCell& cell : row)
            out[Notation(CodeOf(cell.card))] = cell.tag;
    }
    return out;
}

TEST_F(KnowledgeTable, TheDistributionClassifiesEveryCardByWhereItLiesAndWhoSawIt) {
    // Twelve discards: at Standard only the top two thirds are remembered.
    SetDiscards(s, "2H 3H 4H 8C 6H 7H 9H 10H AS 2S 3S 4S", ByOpponent);
    // All the discards were marked as the opponent's; these three get other marks. The Two of
    // Hearts becomes the card turned up from the stock, the Six and Seven the user's discards.
    s.DiscardPile[1] = Card("2H", FromStock);
    s.DiscardPile[5] = Card("6H", ByPlayer);
    s.DiscardPile[6] = Card("7H", ByPlayer);
    AddMeld(s, "JS QS KS", SideCode::Player);
    AddMeld(s, "5D 5S 5H", SideCode::Opponent);
    const auto tags = Tags(BuildDistribution(game.ctx, SkillLevel::Standard));
    const std::map<std::string, std::string> expected {
        { "2H", " - " }, { "3H", " - " }, { "4H", " - " }, // below the remembered part
        { "5H", "Mo " }, // melded by the opponent
        { "8C", "Do " }, { "6H", "Dp " }, { "7H", "Dp " }, { "4S", "Do " }, { "8H", "Os " },
        { "KD", "Os " }, { "5C", " - " }, { "10S", " - " }, { "QH", "Ps " }, { "7D", "Ps " },
        { "2C", "Pu " }, { "9S", "Pu " }, { "JS", "Mp " }, { "KS", "Mp " }, { "5S", "Mo " },
        { "3C", " - " }, { "4C", " - " }, // the stock
    };
    // `at` throws for a card missing from the grid, so a dropped cell fails the test instead of
    // passing as an empty tag.
    for (const auto& [card, tag] : expected)
        EXPECT_EQ(tags.at(card), tag) << card;

    // Champion remembers the whole pile, the initial discard among it.
    const auto whole = Tags(BuildDistribution(game.ctx, SkillLevel::Champion));
    // The same pile as before: only the skill level has changed what is known of its lowest cards.
    EXPECT_EQ(whole.at("2H"), "Di ");
    EXPECT_EQ(whole.at("3H"), "Do ");
}

TEST(Distribution, ColumnsFollowTheAceAndTheJokersWithTheirHeadings) {
    // Each column is three characters wide, like the tags below it: "10" fills the space a single
    // character leaves in front. That is why an ace or joker can be added at either end without
    // moving the rest out of line.
    const std::string designed = "2  3  4  5  6  7  8  9 10  J  Q  K";
    const struct {
        bool aceLow, persian;
        std::vector<std::string> clubs; // the first row's cards, in order
        std::string heading;
    } cases[] = {
        { false, false,
            { "2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "10C", "JC", "QC", "KC", "AC" },
            " " + designed + "  A" },
        { true, false,
            { "AC", "2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "10C", "JC", "QC", "KC" },
            " A  " + designed },
        { false, true,
            { "2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "10C", "JC", "QC", "KC", "AC",
                "JK1" },
            " " + designed + "  A  J" },
    };
    for (const auto& c : cases) {
        TestGame game;
        game.ctx.prefs.rules.AceMustBeLow = c.aceLow;
        game.ctx.prefs.rules.Persian = c.persian;
        UserTurn(game.ctx, TurnPhase::TakeCard, "2C", "3C", "");
        const DistributionView view = BuildDistribution(game.ctx, SkillLevel::Master);
        ASSERT_EQ(view.rows.size(), 4u);
        std::vector<std::string> clubs;
        for (const DistributionCell& cell : view.rows[0])
            clubs.push_back(Notation(CodeOf(cell.card)));
        EXPECT_EQ(clubs, c.clubs);
        // Every suit has the same number of columns, so in the Persian game all four rows have a
        // joker cell, 14 in all.
        for (const auto& row : view.rows)
            EXPECT_EQ(row.size(), c.clubs.size());
        EXPECT_EQ(view.columnHeading, c.heading);
        EXPECT_EQ(view.rowHeading, "C  D  S  H");
    }
}

TEST(Distribution, EveryCodeHasItsTagColourAndSpokenName) {
    // The thousands tell where a card lies: 10 the pile, 11 the opponent's hand, 12 the user's
    // hand, 13 a meld. The last digit tells more, but its meaning changes with the place: on the
    // pile 1 is the opponent and 2 the player, while for melds 1 is the opponent and 0 the player.
    // The colour follows the place alone.
    const struct {
        int code;
        std::string tag;
        PaletteRgb colour;
        std::string meaning;
    } cases[] = {
        { 10000, "Di ", { 0, 0, 255 }, "Initial discard from stock" },
        { 10001, "Do ", { 0, 0, 255 }, "Discarded by opponent" },
        { 10002, "Dp ", { 0, 0, 255 }, "Discarded by player" },
        { 11000, "Os ", { 128, 0, 128 }, "Seen taken by opponent" },
        { 12002, "Ps ", { 0, 128, 0 }, "Seen taken by player" },
        { 12000, "Pu ", { 0, 128, 0 }, "Unseen in player hand" },
        { 13001, "Mo ", { 128, 128, 0 }, "Melded by opponent" },
        { 13000, "Mp ", { 128, 128, 0 }, "Melded by player" },
        { 0, " - ", { 0, 0, 0 }, "Unseen (in stock or opponent hand)" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DistributionTag(c.code), c.tag);
        EXPECT_EQ(PaletteColour(DistributionColourIndex(c.code)), c.colour) << c.code;
        EXPECT_EQ(DistributionMeaning(c.code), c.meaning);
    }

    TestGame game;
    game.ctx.prefs.rules.Persian = true;
    UserTurn(game.ctx, TurnPhase::TakeCard, "2C", "3C", "7H");
    const DistributionView view = BuildDistribution(game.ctx, SkillLevel::Master);
    // Rows run clubs, diamonds, spades, hearts, so 3 is hearts. With the ace high the columns
    // start at the Two, so 5 is the Seven.
    EXPECT_EQ(view.rows[3][5].accessibleName, "Seven of Hearts: Discarded by opponent");
    // The joker closes the row in the Persian game. Its spoken name gives the row, as a joker's
    // own name has no suit to tell the four cells apart.
    EXPECT_EQ(view.rows[0].back().accessibleName,
        "Joker (Clubs row): Unseen (in stock or opponent hand)");
}

} // namespace
} // namespace quorvane::test
