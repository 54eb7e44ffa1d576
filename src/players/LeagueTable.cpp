/*
 * Turns the players' scoreboard files into the league table and the hall of fame. ReadRosterGames
 * loads the games, RankLeague and HallOfFame each work on such a list, and LeagueCells and
 * HallRecordText make the results into text. The order of the list matters, because it settles
 * equal averages and equal records. The figures come from the files, so games not yet saved are
 * absent unless OfferSaveBeforeComparing has saved them first.
 */
#include "players/LeagueTable.h"

#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "players/Roster.h"
#include "players/Scoreboard.h"
#include "players/ScoreboardFile.h"
#include "prefs/PlayerProfile.h"

#include <algorithm>
#include <numeric>

namespace quorvane {

std::vector<PlayerGames> ReadRosterGames(const PlayerProfile& profile) {
    std::vector<PlayerGames> players;
    for (const std::string& name : ListRoster(profile)) {
        PlayerGames player { name, {} };
        // With no path, or a file that cannot be read or parsed, the player stays in the list with
        // no games.
        if (const auto path = ScoreboardPath(profile, name)) {
            std::string text;
            if (ReadFileUpTo(*path, MaxScoreboardBytes, text) == FileRead::Read) {
                if (const auto contents = ParseScoreboard(text))
                    player.games = contents->games;
            }
        }
        players.push_back(std::move(player));
    }
    return players;
}

std::vector<LeagueLine> RankLeague(const std::vector<PlayerGames>& players) {
    struct Ranked {
        LeagueLine line;
        std::string position; // the roster position as text, the order among equal averages
    };
    std::vector<Ranked> ranked;
    for (std::size_t i = 0; i < players.size(); ++i) {
        LeagueLine line;
        line.name = players[i].name;
        for (const ScoreRecord& game : players[i].games) {
            // Each game that is not WonByPlayer counts as lost, so won plus lost is the number of
            // games.
            ++(game.WonByPlayer() ? line.won : line.lost);
            line.pointsFor += game.PlayerPoints;
            line.pointsAgainst += game.OpponentPoints;
        }
        const auto games = players[i].games.size();
        // A player without games gets 0 instead of a division by zero, and so ranks above negative
        // averages.
        line.average = games == 0
            ? 0
            : CInt(static_cast<double>(line.pointsFor) / static_cast<double>(games));
        ranked.push_back({ line, std::to_string(i + 1) });
    }
    // By the average as a number: as text, a negative average of -100 would rank above -5.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.line.average != b.line.average)
            return a.line.average > b.line.average;
        // Equal averages go by descending text, in which 9 comes before 12, and 12 before 1.
        return a.position > b.position;
    });
    std::vector<LeagueLine> league;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        // The rank is the place in the sorted list, so players with equal averages still get
        // different ranks.
        ranked[i].line.rank = static_cast<int>(i) + 1;
        league.push_back(ranked[i].line);
    }
    return league;
}

// Ranks start at 1, so 0 can only mean that the name is not in the league.
int RankOf(const std::vector<LeagueLine>& league, const std::string& player) {
    for (const LeagueLine& line : league) {
        if (line.name == player)
            return line.rank;
    }
    return 0;
}

// From Won on, the numbers are 12 more than those of the same columns in LeagueCells, as 107
// against 95, so the two lists must change together.
std::vector<LeagueCell> LeagueHeadings() {
    return {
        { QV_TR("Scores", "Player"), 37, false },
        { QV_TR("Scores", "Won"), 107, true },
        { QV_TR("Scores", "Lost"), 147, true },
        { QV_TR("Scores", "For"), 197, true },
        { QV_TR("Scores", "Against"), 257, true },
        { QV_TR("Scores", "Average"), 322, true },
    };
}

// The name's place is the rank's 20 plus the gap, so a change to the first 20 needs the same
// change in the second.
std::vector<LeagueCell> LeagueCells(const LeagueLine& line) {
    return {
        { PadFormat(line.rank, "#0") + ". ", 20, true },
        { line.name, 20 + LeagueNameGap, false },
        { PadFormat(line.won, "###0"), 95, true },
        { PadFormat(line.lost, "###0"), 135, true },
        { PadFormat(line.pointsFor, "######0"), 185, true },
        { PadFormat(line.pointsAgainst, "######0"), 245, true },
        { PadFormat(line.average, "####0"), 310, true },
    };
}

std::array<HallRecord, HallRecordCount> HallOfFame(const std::vector<PlayerGames>& players) {
    using K = HallRecordKind;
    std::array<HallRecord, HallRecordCount> records {};
    const std::array<const char*, HallRecordCount> labels { QV_TR("Scores", "Highest Player Score"),
        QV_TR("Scores", "Lowest Player Score"), QV_TR("Scores", "Widest Winning Margin"),
        QV_TR("Scores", "Narrowest Winning Margin"), QV_TR("Scores", "Highest Opponent Score"),
        QV_TR("Scores", "Lowest Opponent Score"), QV_TR("Scores", "Widest Losing Margin"),
        QV_TR("Scores", "Narrowest Losing Margin") };
    // The start values: every real score beats them.
    std::array<int, HallRecordCount> best {};
    for (int k = 0; k < HallRecordCount; ++k) {
        records[static_cast<std::size_t>(k)].label = labels[static_cast<std::size_t>(k)];
        // Labels, start values and records share one index, the value of HallRecordKind. Even
        // places hold the highest and widest, odd places the lowest and narrowest.
        const bool highest = k == 0 || k == 2 || k == 4 || k == 6;
        best[static_cast<std::size_t>(k)] = highest ? -1 : 9999;
    }
    auto offer = [&](K kind, bool higher, int value, const std::string& holder, int game) {
        const auto k = static_cast<std::size_t>(kind);
        // Only a strictly better value replaces a record, so a tie stays with the earlier player
        // or the earlier game.
        if (higher ? value > best[k] : value < best[k]) {
            best[k] = value;
            // The whole record is replaced, so its label has to be carried over.
            records[k] = { records[k].label, true, holder, value, game };
        }
    };
    for (const PlayerGames& player : players) {
        for (std::size_t i = 0; i < player.games.size(); ++i) {
            const ScoreRecord& g = player.games[i];
            const int game = static_cast<int>(i) + 1;
            const int p = g.PlayerPoints;
            const int o = g.OpponentPoints;
            offer(K::HighestPlayerScore, true, p, player.name, game);
            offer(K::LowestPlayerScore, false, p, player.name, game);
            offer(K::HighestOpponentScore, true, o, player.name, game);
            offer(K::LowestOpponentScore, false, o, player.name, game);
            // A game of 250 to 180 is offered as a winning margin of 70, one of 180 to 250 as a
            // losing margin of 70. Equal scores offer no margin, so a narrowest margin is at least
            // 1.
            if (o < p) {
                offer(K::WidestWinningMargin, true, p - o, player.name, game);
                offer(K::NarrowestWinningMargin, false, p - o, player.name, game);
            } else if (p < o) {
                offer(K::WidestLosingMargin, true, o - p, player.name, game);
                offer(K::NarrowestLosingMargin, false, o - p, player.name, game);
            }
        }
    }
    return records;
}

std::string HallRecordText(const HallRecord& record) {
    if (!record.set)
        return QV_TR("Scores", " <none>");
    const std::string game = std::to_string(record.game);
    const auto used = static_cast<long>(record.holder.size() + game.size());
    // Pads the name and game number to 14 characters together: Anna with game 12 uses 6 and gets 8
    // spaces. A longer pair gets none; the signed type lets the difference go below zero instead
    // of wrapping to a huge count.
    const std::size_t gap = static_cast<std::size_t>(std::max(0L, 14 - used));
    return " " + record.holder + " (" + game + ")" + std::string(gap, ' ')
        + PadFormat(record.value, "###0");
}

void OfferSaveBeforeComparing(
    GameContext& ctx, PlayerProfile& profile, const std::string& windowName) {
    // With 3 games saved and the game number at 4 there is nothing to save, so no question is
    // asked.
    if (ctx.state.GameNumber == profile.scoreboard.SavedGames + 1)
        return;
    const int answer = ShowMessage(ctx,
        { .text = Compose(QV_TR("Players", "Save updated scoreboard for %1 first?"),
              { AsIs(profile.CurrentPlayer) }),
            .kind = MessageKind::Question,
            .captions
            = { QV_TR("Messages", "Yes"), QV_TR("Messages", "No"), QV_TR("Messages", "Cancel") },
            .title = Compose(QV_TR("Players", "Quorvane %1"), { windowName }),
            .speech = QV_TR("Speech", "Save scoreboard?") });
    // A failed save is told; the window opens either way, on what the files hold.
    if (answer == 1)
        SaveScoreboardOrReport(ctx, profile);
}

} // namespace quorvane
