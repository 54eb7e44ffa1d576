/*
 * Turns scoreboard and game list text into records and back. Reading runs in steps: Values splits
 * the text into whole numbers, Records groups them by 4 or 2 and checks field widths, and the
 * parsers then check ranges. ParseScoreboard also uses the separator to part finished games from
 * rounds. One bad value refuses the whole text, so no caller gets half a list. Writing goes
 * through Line, whose output the same parsers read back.
 */
#include "players/ScoreboardFile.h"

#include "core/Preferences.h"
#include "core/Utilities.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quorvane {

namespace {
constexpr std::size_t ZoneWidth = 14;

bool IsSeparatorChar(char c) {
    return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t';
}

// The values of the text in order, or nothing when one is not a whole number.
std::optional<std::vector<long long>> Values(const std::string& text) {
    // Empty text, or text of separators alone, gives an empty list rather than nothing, so an
    // empty file parses as a scoreboard without games or rounds.
    std::vector<long long> values;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparatorChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsSeparatorChar(text[end]))
            ++end;
        const char* first = text.data() + i;
        // One sign at most: the reader takes "+5" as 5, but "+-5" is no number.
        if (*first == '+' && end > i + 1 && first[1] != '-')
            ++first;
        long long value = 0;
        const auto [ptr, ec] = std::from_chars(first, text.data() + end, value);
        // A number too large for long long sets ec, and a token such as "12x" stops ptr before its
        // end; either one refuses the whole text.
        if (ec != std::errc {} || ptr != text.data() + end || first == text.data() + end)
            return std::nullopt;
        values.push_back(value);
        i = end;
    }
    return values;
}

bool Fits16(long long v) {
    return v >= std::numeric_limits<std::int16_t>::min()
        && v <= std::numeric_limits<std::int16_t>::max();
}
bool Fits32(long long v) {
    return v >= std::numeric_limits<std::int32_t>::min()
        && v <= std::numeric_limits<std::int32_t>::max();
}

// Records of `width` values; nothing when the values do not fill whole records or a value
// does not fit its field.
std::optional<std::vector<ScoreRecord>> Records(const std::vector<long long>& values, int width) {
    // A leftover value means the last record was cut short. Without this check the indexing below
    // would run past the end of the values.
    if (values.size() % static_cast<std::size_t>(width) != 0)
        return std::nullopt;
    std::vector<ScoreRecord> records;
    for (std::size_t i = 0; i < values.size(); i += static_cast<std::size_t>(width)) {
        ScoreRecord r;
        if (width == 4) {
            // Widths are checked before the casts, so narrowing can't turn an oversized value into
            // a plausible one.
            if (!Fits16(values[i]) || !Fits32(values[i + 1]))
                return std::nullopt;
            r.Skill = static_cast<int>(values[i]);
            r.Day = static_cast<std::int32_t>(values[i + 1]);
        }
        // The points are the last two values in either layout: at i = 4 they are values 6 and 7
        // for width 4, and 4 and 5 for width 2.
        const long long player = values[i + static_cast<std::size_t>(width) - 2];
        const long long opponent = values[i + static_cast<std::size_t>(width) - 1];
        if (!Fits16(player) || !Fits16(opponent))
            return std::nullopt;
        r.PlayerPoints = static_cast<int>(player);
        r.OpponentPoints = static_cast<int>(opponent);
        records.push_back(r);
    }
    return records;
}

// A record's skill is a level or -1 for none, its day no earlier than the first; a round's day
// is kept in 16 bits.
bool InRange(const ScoreRecord& r, std::int32_t lastDay) {
    // Points are not checked here; Records has already held them to 16 bits.
    return r.Skill >= -1 && r.Skill < kSkillLevelCount && r.Day >= 0 && r.Day <= lastDay;
}
constexpr std::int32_t LastGameDay = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t LastRoundDay = std::numeric_limits<std::int16_t>::max();

// Only the points are compared, since two-value records carry no skill or day of their own. This
// lets one test serve both layouts.
bool IsSeparator(const ScoreRecord& r) {
    return r.PlayerPoints == -1 && (r.OpponentPoints == -1 || r.OpponentPoints == -2);
}

// A value as the print statement writes it: sign or space, digits, one space.
std::string Printed(long long value) {
    // 5 becomes " 5 " and -1 becomes "-1 ", so neighbouring numbers stay apart even without
    // padding.
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

std::string Line(const std::vector<long long>& values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // After " 5 " the line is 3 long, so 11 spaces bring the next value to column 14. The
        // outer remainder adds nothing when the line already ends on a zone boundary, where 14
        // spaces would skip a zone.
        if (i > 0)
            line.append((ZoneWidth - line.size() % ZoneWidth) % ZoneWidth, ' '); // next zone
        line += Printed(values[i]);
    }
    return line + "\r\n";
}
} // namespace

ScoreboardFormat DetectFormat(const std::string& text) {
    int commas = 0;
    for (char c : text) {
        if (c == '\n')
            break;
        if (c == ',')
            ++commas;
    }
    // Lines written by FormatRecordLine hold no commas, so zero commas must mean four values.
    return commas == 1 ? ScoreboardFormat::TwoValues : ScoreboardFormat::FourValues;
}

std::optional<ScoreboardContents> ParseScoreboard(const std::string& text) {
    // A file saved by an editor that marks its text as UTF-8.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        return ParseScoreboard(WithoutByteOrderMark(text));
    ScoreboardContents contents;
    contents.format = DetectFormat(text);
    const auto values = Values(text);
    if (!values)
        return std::nullopt;
    const auto records = Records(*values, contents.format == ScoreboardFormat::TwoValues ? 2 : 4);
    if (!records)
        return std::nullopt;
    // The first separator ends the games for good. Without one, all records are games, the rounds
    // stay empty and the starter stays Player.
    bool inGames = true;
    for (const ScoreRecord& r : *records) {
        // The separator test must come before InRange, because a four-value separator has day -1
        // and would be refused as a game. A second such line is taken as a round and refuses the
        // file for that reason.
        if (inGames && IsSeparator(r)) {
            contents.gameStarter = r.OpponentPoints == -1 ? SideCode::Player : SideCode::Opponent;
            inGames = false;
        } else if (inGames) {
            if (!InRange(r, LastGameDay))
                return std::nullopt;
            contents.games.push_back(r);
        } else {
            if (!InRange(r, LastRoundDay))
                return std::nullopt;
            contents.rounds.push_back(r);
        }
    }
    return contents;
}

std::optional<std::vector<ScoreRecord>> ParseGameList(const std::string& text) {
    const auto values = Values(text);
    if (!values)
        return std::nullopt;
    auto records = Records(*values, 4);
    // A failed Records passes through as nothing. A four-value separator line is refused here by
    // its day of -1, as this list has no second part.
    if (records && !std::all_of(records->begin(), records->end(), [](const ScoreRecord& r) {
            return InRange(r, LastGameDay);
        }))
        return std::nullopt;
    return records;
}

std::string FormatRecordLine(const ScoreRecord& r) {
    return Line({ r.Skill, r.Day, r.PlayerPoints, r.OpponentPoints });
}

std::string FormatSeparatorLine(SideCode gameStarter) {
    // The last value carries the starter, and ParseScoreboard turns -1 back into Player and -2
    // into Opponent.
    return Line({ -1, -1, -1, gameStarter == SideCode::Player ? -1 : -2 });
}

std::string FormatScoreboard(const std::vector<ScoreRecord>& games, SideCode gameStarter,
    const std::vector<ScoreRecord>& rounds) {
    // The separator is written even when both lists are empty. Games must come before it and
    // rounds after it, as position is all that tells them apart on reading.
    std::string text;
    for (const auto& r : games)
        text += FormatRecordLine(r);
    text += FormatSeparatorLine(gameStarter);
    for (const auto& r : rounds)
        text += FormatRecordLine(r);
    return text;
}

void RemoveStaleSaves(const std::string& folder, const std::string& extension) {
    namespace fs = std::filesystem;
    const std::string suffix = extension + NewFileSuffix;
    std::error_code error;
    // An empty folder name stands for the current directory. With the error code, a folder that
    // can't be opened ends the work quietly instead of throwing, and a failed step ends the loop
    // the same way.
    fs::directory_iterator it(folder.empty() ? "." : folder, error);
    for (; !error && it != fs::directory_iterator {}; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The name must be longer than the suffix, so a file called just the suffix is left alone.
        // Subfolders are not searched.
        if (name.size() > suffix.size()
            && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            RemoveStaleTemporary(it->path().string());
    }
}

} // namespace quorvane
