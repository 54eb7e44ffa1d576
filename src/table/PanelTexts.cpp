/*
 * Builds the panel and title strings from rule flags, names and counts; the functions are
 * independent and keep no state.
 */
#include "table/PanelTexts.h"

#include "core/Preferences.h"
#include "core/Translatable.h"

namespace quorvane {

// Entries come out in the order of the add calls, and a rule that is off leaves no blank entry, so
// with no rule active the list is empty.
std::vector<std::string> ActiveRuleTexts(const Rules& r) {
    std::vector<std::string> out;
    auto add = [&](bool on, const char* text) {
        if (on)
            out.emplace_back(text);
    };
    add(r.AceMustBeLow, QV_TR("Table", "Ace Low"));
    add(r.Deal7Cards, QV_TR("Table", "Deal 7 Cards"));
    add(r.BestOf7Rounds, QV_TR("Table", "7 Rounds"));
    add(r.ScoreBase5, QV_TR("Table", "5-10-15"));
    add(r.DiscardToGoOut, QV_TR("Table", "Must Discard"));
    add(r.MeldLastDiscard, QV_TR("Table", "Meld Discard"));
    add(r.BornToMeld, QV_TR("Table", "Born To Meld"));
    add(r.Persian, QV_TR("Table", "Persian"));
    // RestrictMelds holds one value, so at most one of these two texts is added, and neither for a
    // value other than 1 or 2.
    add(static_cast<int>(r.RestrictMelds) == 1, QV_TR("Table", "Rank Melds"));
    add(static_cast<int>(r.RestrictMelds) == 2, QV_TR("Table", "Run Melds"));
    return out;
}

std::vector<std::string> ActiveBonusTexts(const Rules& r) {
    std::vector<std::string> out;
    auto add = [&](bool on, const char* text) {
        if (on)
            out.emplace_back(text);
    };
    add(r.TwoClubs, QV_TR("Table", "Two of Clubs"));
    add(r.QueenSpades, QV_TR("Table", "Queen Spade"));
    add(r.FourOfAKind, QV_TR("Table", "Four of a Kind"));
    add(r.GoingOut, QV_TR("Table", "Going Out"));
    return out;
}

std::string GamesWonText(int games) {
    return ComposeN(QV_TRN("Table", " %n Game(s)"), games);
}

std::string WindowTitle(bool titlebarScores, bool statusScores, const std::string& player,
    int playerGames, const std::string& skill, int opponentGames) {
    const std::string title = QV_TR("Table", "Quorvane by Halberin");
    // Scores in the status bar take precedence: the title carries them only when titlebarScores is
    // on and statusScores is off.
    if (statusScores || !titlebarScores)
        return title;
    return Compose(QV_TR("Table", "Quorvane by Halberin - %1:%2, %3:%4"),
        { AsIs(player), std::to_string(playerGames), skill, std::to_string(opponentGames) });
}

} // namespace quorvane
