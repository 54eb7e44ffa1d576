// A player's scoreboard file of any bytes, in either layout: what the reader accepts it writes
// back unchanged, and opening the player either takes the file whole or, for a corrupt one, keeps
// it byte for byte (left alone, or copied aside before the reset).
#include "FuzzSupport.h"
#include "players/Scoreboard.h"
#include "players/ScoreboardFile.h"
#include "support/FakePorts.h"

#include <filesystem>
#include <optional>

using namespace quorvane;

namespace {

// The marker keeps a file that could not be read, or is over the size limit, from looking like an
// empty one.
std::string ReadBack(const std::string& path) {
    std::string text;
    return ReadFileUpTo(path, MaxScoreboardBytes, text) == FileRead::Read ? text : "<unreadable>";
}

// Runs the text through both parsers without a game. Text that a parser refuses is no failure
// here; only what it accepts has to survive being written and read again.
void CheckReaders(const std::string& text) {
    const auto parsed = ParseScoreboard(text);
    if (parsed) {
        const auto again
            = ParseScoreboard(FormatScoreboard(parsed->games, parsed->gameStarter, parsed->rounds));
        FUZZ_EXPECT(again.has_value());
        // Whichever layout the text came in, FormatScoreboard writes the four-value one, so the
        // format is checked by itself and not against the first reading.
        FUZZ_EXPECT(again->format == ScoreboardFormat::FourValues);
        FUZZ_EXPECT(again->games == parsed->games);
        FUZZ_EXPECT(again->gameStarter == parsed->gameStarter);
        FUZZ_EXPECT(again->rounds == parsed->rounds);
    }
    if (const auto games = ParseGameList(text)) {
        std::string written;
        for (const ScoreRecord& game : *games)
            written += FormatRecordLine(game);
        FUZZ_EXPECT(ParseGameList(written) == games);
    }
}

// Opens the text as Bob's scoreboard in a fresh data folder and uses ParseScoreboard to decide
// which outcome OpenPlayer owes.
void CheckOpening(const std::string& text, bool resetWhenCorrupt) {
    const test::TempFolder data;
    test::TestGame game;
    PlayerProfile& profile = game.profile;
    profile.ProgramFolder = fuzz::Scratch().Path();
    profile.DataFolder = data.Path();
    profile.GameListFile = data / "quorvane.tmp";
    profile.CurrentPlayer = "Bob";
    const std::string path = data.Write("bob.scb", text);
    // Has to be set before OpenPlayer, which asks about a corrupt file: 1 agrees to the reset, 2
    // declines it.
    game.dialogs.answers = { resetWhenCorrupt ? 1 : 2 };

    const PlayerOutcome outcome = OpenPlayer(game.ctx, game.profile);
    const Scoreboard& board = profile.scoreboard;
    if (const auto parsed = ParseScoreboard(text)) {
        FUZZ_EXPECT(outcome == PlayerOutcome::Opened);
        FUZZ_EXPECT(board.GameList == parsed->games);
        FUZZ_EXPECT(board.RoundsTable == parsed->rounds);
        // The game in play comes after those listed, so three games on file make it number 4.
        FUZZ_EXPECT(game.ctx.state.GameNumber == 1 + static_cast<int>(parsed->games.size()));
        FUZZ_EXPECT(game.dialogs.shown.empty());
        // Saved again, the file reads as the same scoreboard.
        FUZZ_EXPECT(SaveScoreboard(game.ctx, game.profile));
        const auto saved = ParseScoreboard(ReadBack(path));
        FUZZ_EXPECT(saved && saved->games == parsed->games && saved->rounds == parsed->rounds);
    } else if (resetWhenCorrupt) {
        FUZZ_EXPECT(outcome == PlayerOutcome::Reset);
        // The reset must leave the old bytes in the copy and a readable, empty scoreboard in their
        // place.
        FUZZ_EXPECT(ReadBack(path + ".1.bad") == text);
        FUZZ_EXPECT(board.GameList.empty() && board.RoundsTable.empty());
        const auto fresh = ParseScoreboard(ReadBack(path));
        FUZZ_EXPECT(fresh && fresh->games.empty() && fresh->rounds.empty());
    } else {
        // Declining ends in a request to exit, with the file as it was and no copy made.
        FUZZ_EXPECT(outcome == PlayerOutcome::ExitRequested);
        FUZZ_EXPECT(ReadBack(path) == text);
        FUZZ_EXPECT(!std::filesystem::exists(path + ".1.bad"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    CheckReaders(text);
    // The parity of the length picks the answer, so all bytes stay part of the file: 10 bytes
    // agree to a reset, 11 decline it.
    CheckOpening(text, size % 2 == 0);
    return 0;
}
