// The texts of the panels around the table: the active rules and bonuses, the games won under a
// banner, and the window title with the scores.
#pragma once

#include <string>
#include <vector>

namespace quorvane {

struct Rules;

std::vector<std::string> ActiveRuleTexts(const Rules& rules);
std::vector<std::string> ActiveBonusTexts(const Rules& rules);

// " 1 Game", " 3 Games": the count with a leading blank.
std::string GamesWonText(int games);

// The window's title; with scores in the title bar it carries both sides' games won.
std::string WindowTitle(bool titlebarScores, bool statusScores, const std::string& player,
    int playerGames, const std::string& skill, int opponentGames);

// The name of a skill level 0..5.

} // namespace quorvane
