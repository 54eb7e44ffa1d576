/*
 * Runs whole seeded games between two skill levels through sim::Play and judges them by the
 * Summary it returns: faults found, games finished, rounds and wins. A test fills in sim::Options,
 * rules included, before the call, and the fixed seeds make a failing game repeatable. Where a
 * stream is passed, the trace written to it is compared as text. The last test leaves the games
 * aside and checks how skill names and rule keys are read from text.
 */
#include "Simulation.h"

#include <gtest/gtest.h>
#include <sstream>

namespace quorvane::test {
namespace {

// Puts one fault on a line for the failure messages; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

TEST(WholeGames, EveryLevelPairPlaysToTheEndWithEveryCardAccountedFor) {
    // Levels 0 to 5 on both sides make 36 pairs. Grandmaster, number 6, is not played here.
    for (int u = 0; u <= 5; ++u) {
        for (int o = 0; o <= 5; ++o) {
            sim::Options options;
            options.games = 2;
            // u * 6 + o is different for each pair, so the seeds run from 100 for 0 v 0 to 135 for
            // 5 v 5.
            options.seed = 100 + static_cast<std::uint64_t>(u * 6 + o);
            options.userSkill = static_cast<SkillLevel>(u);
            options.oppSkill = static_cast<SkillLevel>(o);
            const sim::Summary s = sim::Play(options);
            EXPECT_TRUE(s.faults.empty()) << u << " v " << o << "\n" << Joined(s.faults);
            if (u == 0 && o == 0) {
                // Neither side ever melds: both totals only fall.
                EXPECT_EQ(s.unfinished, 2);
            } else {
                EXPECT_EQ(s.games, 2) << u << " v " << o;
                EXPECT_GT(s.rounds, 0);
            }
        }
    }
}

// Seeded runs in which the AutoPlayer once took cards from the pile and threw a card without
// melding the one it had to: the turn checks find no breach now.
TEST(WholeGames, TheAutoPlayerMeldsTheCardItTookInTheSameTurn) {
    sim::Options expert;
    expert.games = 10;
    expert.seed = 20019;
    expert.userSkill = SkillLevel::Champion;
    expert.oppSkill = SkillLevel::Novice;
    // A copy, so the 10 games and the Novice opponent carry over; the seed, the user's level, the
    // low ace and the animation setting are then changed.
    sim::Options aceLow = expert;
    aceLow.seed = 20104;
    aceLow.userSkill = SkillLevel::Expert;
    aceLow.rules.AceMustBeLow = true;
    aceLow.noAnimation = true;
    for (const sim::Options& options : { expert, aceLow }) {
        const sim::Summary s = sim::Play(options);
        EXPECT_EQ(s.faultCount, 0) << options.seed << "\n" << Joined(s.faults);
        EXPECT_EQ(s.games, 10);
    }
}

TEST(WholeGames, EveryRuleOptionKeepsTheCardsAndTheScoresStraight) {
    // The keys of one inner list apply together in the same game. A bare key switches a rule on,
    // and a key with "=" gives it a value.
    const std::vector<std::string> ruleSets[] = {
        { "AceMustBeLow" },
        { "BestOf7Rounds" },
        { "Deal7Cards" },
        { "Persian" },
        { "GoingOut" },
        { "FourOfAKind" },
        { "QueenSpades", "TwoClubs" },
        { "MeldLastDiscard" },
        { "BornToMeld" },
        { "DiscardToGoOut" },
        { "ScoreBase5", "TwoClubs" },
        { "RestrictMelds=1" },
        { "RestrictMelds=2" },
        { "Persian", "Deal7Cards", "DiscardToGoOut", "GoingOut", "BornToMeld", "MeldLastDiscard" },
    };
    int set = 0;
    for (const auto& list : ruleSets) {
        for (bool noAnimation : { false, true }) {
            sim::Options options;
            options.games = 2;
            // set++ takes effect before the opponent is chosen: the first run has seed 700 and set
            // 1, so Master plays, and the second has seed 701 and set 2, so Standard plays. Master
            // therefore meets the runs with noAnimation false, Standard the others.
            options.seed = 700 + static_cast<std::uint64_t>(set++);
            options.userSkill = SkillLevel::Expert;
            options.oppSkill = set % 2 ? SkillLevel::Master : SkillLevel::Standard;
            options.noAnimation = noAnimation;
            // An unknown key ends the test here; otherwise the game would run without the rule and
            // appear to cover it.
            for (const auto& key : list)
                ASSERT_TRUE(sim::SetRule(options.rules, key)) << key;
            const sim::Summary s = sim::Play(options);
            EXPECT_TRUE(s.faults.empty()) << list.front() << "\n" << Joined(s.faults);
            EXPECT_EQ(s.games, 2) << list.front();
        }
    }
}

TEST(WholeGames, TheSameSeedReplaysTheSameGame) {
    sim::Options options;
    options.games = 2;
    options.seed = 42;
    options.userSkill = SkillLevel::Champion;
    options.oppSkill = SkillLevel::Master;
    std::ostringstream first;
    std::ostringstream second;
    sim::Play(options, &first);
    sim::Play(options, &second);
    EXPECT_EQ(first.str(), second.str());
    // Two empty traces would also be equal, so this shows that a round was really played and
    // written.
    EXPECT_NE(first.str().find("\"e\":\"round_end\""), std::string::npos);
    options.seed = 43;
    std::ostringstream other;
    sim::Play(options, &other);
    // Guards against a seed that is ignored, which would also pass the comparison above.
    EXPECT_NE(first.str(), other.str());
}

TEST(WholeGames, MasterBeatsCarefreeNearlyAlways) {
    sim::Options options;
    options.games = 20;
    options.seed = 9;
    options.userSkill = SkillLevel::Carefree;
    options.oppSkill = SkillLevel::Master;
    const sim::Summary s = sim::Play(options);
    // Allows one lost or unfinished game in 20.
    EXPECT_GE(s.oppWins, 19);
}

TEST(WholeGames, ArgumentsByNameOrNumber) {
    EXPECT_EQ(sim::ParseSkill("Master"), SkillLevel::Master);
    // Case does not matter in a name, and a number is the level itself, with 6 the highest
    // accepted.
    EXPECT_EQ(sim::ParseSkill("novice"), SkillLevel::Novice);
    EXPECT_EQ(sim::ParseSkill("3"), SkillLevel::Expert);
    EXPECT_EQ(sim::ParseSkill("6"), SkillLevel::Grandmaster);
    EXPECT_EQ(sim::ParseSkill("grandMaster"), SkillLevel::Grandmaster);
    EXPECT_FALSE(sim::ParseSkill("7").has_value());
    Rules r;
    EXPECT_TRUE(sim::SetRule(r, "RestrictMelds=2"));
    EXPECT_EQ(r.RestrictMelds, MeldRestriction::RunsOnly);
    EXPECT_TRUE(sim::SetRule(r, "QueenSpades"));
    EXPECT_TRUE(r.QueenSpades);
    // An unknown key is reported by the return value, which the rule set test above relies on.
    EXPECT_FALSE(sim::SetRule(r, "QueenHearts"));
}

} // namespace
} // namespace quorvane::test
