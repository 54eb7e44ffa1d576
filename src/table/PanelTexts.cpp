#include "table/PanelTexts.h"

#include "core/Preferences.h"

namespace quorvane {

std::vector<std::string> ActiveRuleTexts(const Rules& r) {
    std::vector<std::string> out;
    auto add = [&](bool on, const char* text) {
        if (on)
            out.emplace_back(text);
    };
    add(r.AceMustBeLow, "Ace Low");
    add(r.Deal7Cards, "Deal 7 Cards");
    add(r.BestOf7Rounds, "7 Rounds");
    add(r.ScoreBase5, "5-10-15");
    add(r.DiscardToGoOut, "Must Discard");
    add(r.MeldLastDiscard, "Meld Discard");
    add(r.BornToMeld, "Born To Meld");
    add(r.Persian, "Persian");
    add(static_cast<int>(r.RestrictMelds) == 1, "Rank Melds");
    add(static_cast<int>(r.RestrictMelds) == 2, "Run Melds");
    return out;
}

std::vector<std::string> ActiveBonusTexts(const Rules& r) {
    std::vector<std::string> out;
    auto add = [&](bool on, const char* text) {
        if (on)
            out.emplace_back(text);
    };
    add(r.TwoClubs, "Two of Clubs");
    add(r.QueenSpades, "Queen Spade");
    add(r.FourOfAKind, "Four of a Kind");
    add(r.GoingOut, "Going Out");
    return out;
}

std::string GamesWonText(int games) {
    return " " + std::to_string(games) + " Game" + (games == 1 ? "" : "s");
}

std::string WindowTitle(bool titlebarScores, bool statusScores, const std::string& player,
    int playerGames, const std::string& skill, int opponentGames) {
    const std::string title = std::string("Quorvane") + " by Halberin";
    if (statusScores || !titlebarScores)
        return title;
    return title + " - " + player + ":" + std::to_string(playerGames) + ", " + skill + ":"
        + std::to_string(opponentGames);
}

} // namespace quorvane
