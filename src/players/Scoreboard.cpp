#include "players/Scoreboard.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/SoundEvents.h"
#include "players/Roster.h"
#include "players/RoundFile.h"
#include "players/ScoreboardFile.h"
#include "ports/TableView.h"
#include "prefs/PlayerProfile.h"
#include "prefs/Settings.h"
#include "prefs/SettingsKeys.h"
#include "prefs/SettingsReading.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quorvane {

namespace fs = std::filesystem;

namespace {
// A folder or another odd thing in the file's place is neither: it must not be replaced.
bool MissingOrEmpty(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found)
        return true;
    return fs::is_regular_file(status) && fs::file_size(path, error) == 0 && !error;
}

void MakeDataFolder(const PlayerProfile& profile) {
    std::error_code error;
    if (!profile.DataFolder.empty())
        fs::create_directories(profile.DataFolder, error);
}

SkillLevel AsSkill(int skill) {
    return static_cast<SkillLevel>(std::clamp(skill, 0, kSkillLevelCount - 1));
}

void Notice(GameContext& ctx, const std::string& title, const std::string& text,
    const std::string& speech) {
    ShowMessage(ctx,
        { .text = text,
            .kind = MessageKind::Notice,
            .captions = { QV_TR("Messages", "OK") },
            .title = title,
            .speech = speech });
}

// No file could be made for the player: the game goes on with the scoreboard in memory only.
void NoticeFolderNotWritable(GameContext& ctx, PlayerProfile& profile) {
    Notice(ctx, "Quorvane",
        Compose(QV_TR("Players",
                    "The folder %1 cannot be written, so no scoreboard can be made for %2.\nThe "
                    "game goes on, but its scores cannot be saved."),
            { AsIs(profile.DataFolder), AsIs(profile.CurrentPlayer) }),
        QV_TR("Speech", "Scores cannot be saved."));
}

// The player's file was read, but no save can replace it: the folder refuses new files (a
// read-only folder or disk). Told once a run for the folder, at the start or when he is opened.
void NoticeIfFolderNotWritable(GameContext& ctx, PlayerProfile& profile) {
    if (profile.ToldUnwritableFolder == profile.DataFolder
        || FolderTakesNewFiles(profile.DataFolder))
        return;
    profile.ToldUnwritableFolder = profile.DataFolder;
    Notice(ctx, "Quorvane",
        Compose(QV_TR("Players",
                    "The folder %1 cannot be written, so the scoreboard for %2 cannot be "
                    "saved.\nThe game goes on, but its scores cannot be saved."),
            { AsIs(profile.DataFolder), AsIs(profile.CurrentPlayer) }),
        QV_TR("Speech", "Scores cannot be saved."));
}

// The file is there but cannot be read: it is kept as it is, and the game goes on without it.
void NoticeUnreadable(GameContext& ctx, PlayerProfile& profile, const std::string& path) {
    profile.scoreboard.KeepFile = true;
    const std::string kind = OddFileKind(path);
    Notice(ctx,
        Compose(
            QV_TR("Players", "Unreadable Scoreboard File for %1"), { AsIs(profile.CurrentPlayer) }),
        kind.empty() ? Compose(QV_TR("Players",
                                   "%1 cannot be read.\nThe game goes on with an empty "
                                   "scoreboard, and that file is left as it is."),
            { AsIs(path) })
                     : Compose(QV_TR("Players",
                                   "%1 %2, not a scoreboard.\nThe game goes on with an empty "
                                   "scoreboard, and that file is left as it is."),
                         { AsIs(path), kind }),
        QV_TR("Speech", "Scoreboard cannot be read."));
}

// Up to the reading limit of the file into a new file of its own: the file was refused past that
// limit, so nothing beyond it was ever a scoreboard.
bool CopyUpToReadLimit(const std::string& path, const std::string& copy) {
    const int from = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (from < 0)
        return false;
    const int to = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool ok = to >= 0;
    std::size_t copied = 0;
    char buffer[65536];
    while (ok && copied < MaxScoreboardBytes) {
        const ssize_t n
            = ::read(from, buffer, std::min(sizeof buffer, MaxScoreboardBytes - copied));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = ::write(to, buffer, static_cast<std::size_t>(n)) == n;
        copied += static_cast<std::size_t>(n);
    }
    ::close(from);
    ok = to >= 0 && ::fsync(to) == 0 && ok;
    if (to >= 0)
        ok = ::close(to) == 0 && ok;
    return ok;
}

// A copy of the file beside it under the first free number (bob.scb.1.bad, bob.scb.2.bad ...),
// so a later corruption never replaces an earlier one. The copy is a second name of the same
// file, which takes no room however large or sparse it is; where the file system has no such
// names, a copy up to the reading limit.
bool KeepBadCopy(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::string copy = path + "." + std::to_string(n) + ".bad";
        std::error_code error;
        if (fs::exists(fs::symlink_status(copy, error)))
            continue;
        if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), AT_SYMLINK_FOLLOW) != 0
            && !CopyUpToReadLimit(path, copy)) {
            fs::remove(copy, error);
            return false;
        }
        // On the disk before the file it copies is replaced.
        const int fd = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        return synced;
    }
    return false;
}

// The scoreboard in memory, the game list file and the score sheet from the file's contents; an
// empty one is a fresh scoreboard.
void TakeContents(GameContext& ctx, PlayerProfile& profile, const ScoreboardContents& contents) {
    GameState& state = ctx.state;
    Scoreboard& board = profile.scoreboard;
    TableView& view = ctx.ports.view;
    state.GamesWon = {};
    state.RoundsWon = {};
    board.GameList.clear();
    for (const ScoreRecord& game : contents.games) {
        ++state.GamesWon[game.WonByPlayer() ? SideCode::Player : SideCode::Opponent];
        board.GameList.push_back(game);
    }
    state.GameNumber = 1 + static_cast<int>(board.GameList.size());
    state.GameStarter = contents.gameStarter;
    RewriteGameListFile(profile);
    view.RefreshScores();

    // The game in progress goes on after its last saved round; the round that was in play when
    // the file was saved is dealt afresh.
    board.RoundsTable.clear();
    view.ClearScoreSheet();
    state.RoundSkill = SkillLevel::Carefree;
    state.GameTotal = {};
    for (const ScoreRecord& round : contents.rounds) {
        ++state.RoundsWon[round.WonByPlayer() ? SideCode::Player : SideCode::Opponent];
        if (contents.format == ScoreboardFormat::FourValues)
            state.RoundSkill = AsSkill(round.Skill);
        board.RoundsTable.push_back(round);
        view.WriteScoreLine(SideCode::Player, ScoreLineKind::RoundFinished, round.PlayerPoints);
        view.WriteScoreLine(SideCode::Opponent, ScoreLineKind::RoundFinished, round.OpponentPoints);
        state.GameTotal.player += round.PlayerPoints;
        state.GameTotal.opponent += round.OpponentPoints;
    }
    state.RoundNumber = 1 + static_cast<int>(board.RoundsTable.size());
}

PlayerOutcome AskAboutCorruptFile(
    GameContext& ctx, PlayerProfile& profile, const std::string& path) {
    const std::string name = profile.CurrentPlayer;
    const int answer = ShowMessage(ctx,
        { .text = QV_TR("Players",
              "Do you want to reset this scoreboard?\n(\"Yes\" to reset, \"No\" to exit Quorvane)"),
            .kind = MessageKind::Question,
            .captions = { QV_TR("Messages", "Yes"), QV_TR("Messages", "No") },
            .title = Compose(QV_TR("Players", "Corrupt Scoreboard File for %1"), { AsIs(name) }) });
    if (answer != 1)
        return PlayerOutcome::ExitRequested;
    // The corrupt file is only replaced once its copy is safe, so its history can still be
    // mended.
    ResetScoreboardState(ctx, profile, ScoreboardReset::RefreshScores);
    if (!KeepBadCopy(path) || !CreateScoreboard(profile, name)) {
        profile.scoreboard.KeepFile = true;
        Notice(ctx, "Quorvane",
            Compose(QV_TR("Players",
                        "The scoreboard for %1 could not be reset: the folder %2 cannot be "
                        "written.\nThe game goes on with an empty scoreboard, and the file is "
                        "left as it is."),
                { AsIs(name), AsIs(profile.DataFolder) }),
            QV_TR("Speech", "Scoreboard not reset."));
        return PlayerOutcome::Opened;
    }
    return PlayerOutcome::Reset;
}
} // namespace

bool CreateScoreboard(const PlayerProfile& profile, const std::string& name) {
    const auto path = ScoreboardPath(profile, name);
    if (!path)
        return false;
    MakeDataFolder(profile);
    return ReplaceFileSafely(*path, FormatSeparatorLine(SideCode::Player));
}

void ResetScoreboardState(GameContext& ctx, PlayerProfile& profile, ScoreboardReset mode) {
    GameState& state = ctx.state;
    Scoreboard& board = profile.scoreboard;
    state.GameNumber = 1;
    state.RoundNumber = 1;
    state.TurnCount = 1;
    if (mode != ScoreboardReset::ByResetCommand)
        ctx.ports.view.RefreshScores();
    state.GamesWon = {};
    board.GameList.clear();
    RewriteGameListFile(profile);
    board.RoundsTable.clear();
    state.GameTotal = {};
    // Left standing, the rounds won of the old game would count towards a best-of-seven game
    // whose totals start again at nothing.
    state.RoundsWon = {};
    if (board.SavedGames > 0 || board.SavedRounds > 0) {
        board.SavedGames = -1;
        board.SavedRounds = -1;
    }
}

PlayerOutcome OpenPlayer(GameContext& ctx, PlayerProfile& profile) {
    ResetScoreboardState(ctx, profile, ScoreboardReset::RefreshScores);
    profile.scoreboard.KeepFile = false;
    const auto path = ScoreboardPath(profile, profile.CurrentPlayer);
    PlayerOutcome outcome = PlayerOutcome::Opened;
    if (path && MissingOrEmpty(*path) && !CreateScoreboard(profile, profile.CurrentPlayer)) {
        NoticeFolderNotWritable(ctx, profile);
        profile.ToldUnwritableFolder = profile.DataFolder;
        TakeContents(ctx, profile, {});
    } else {
        outcome = LoadScoreboard(ctx, profile);
        if (outcome != PlayerOutcome::ExitRequested && !profile.scoreboard.KeepFile)
            NoticeIfFolderNotWritable(ctx, profile);
    }
    // Whatever could not be loaded has nothing to save: in particular a corrupt file left with
    // "No" is never offered for saving on the way out, which would replace it.
    profile.scoreboard.SavedGames = ctx.state.GameNumber - 1;
    profile.scoreboard.SavedRounds = ctx.state.RoundNumber - 1;
    if (outcome == PlayerOutcome::ExitRequested)
        return outcome;
    if (profile.AutoResume)
        WriteLastPlayer(profile);
    return outcome;
}

PlayerOutcome LoadScoreboard(GameContext& ctx, PlayerProfile& profile) {
    ScoreboardContents contents;
    PlayerOutcome outcome = PlayerOutcome::Opened;
    if (const auto path = ScoreboardPath(profile, profile.CurrentPlayer)) {
        std::string text;
        const FileRead read = ReadFileUpTo(*path, MaxScoreboardBytes, text);
        std::optional<ScoreboardContents> parsed;
        if (read == FileRead::Read)
            parsed = ParseScoreboard(text);
        if (read == FileRead::Unreadable) {
            NoticeUnreadable(ctx, profile, *path);
        } else if (parsed) {
            contents = std::move(*parsed);
        } else {
            // Too large to be a scoreboard, or not one.
            outcome = AskAboutCorruptFile(ctx, profile, *path);
            if (outcome == PlayerOutcome::ExitRequested)
                return outcome;
        }
    }
    TakeContents(ctx, profile, contents);
    return outcome;
}

bool SaveScoreboard(GameContext& ctx, PlayerProfile& profile) {
    // The AutoPlayer plays under a skill level's name: its records never reach a file.
    if (ctx.autoPlay.AutoPlayerRunning || profile.scoreboard.KeepFile)
        return false;
    const auto path = ScoreboardPath(profile, profile.CurrentPlayer);
    if (!path)
        return false;
    ctx.ports.view.SetBusyPointer(true);
    MakeDataFolder(profile);
    Scoreboard& board = profile.scoreboard;
    const bool saved = ReplaceFileSafely(
        *path, FormatScoreboard(board.GameList, ctx.state.GameStarter, board.RoundsTable));
    if (saved) {
        board.SavedGames = static_cast<int>(board.GameList.size());
        board.SavedRounds = static_cast<int>(board.RoundsTable.size());
    }
    ctx.ports.view.SetBusyPointer(false);
    return saved;
}

bool SaveScoreboardOrReport(GameContext& ctx, PlayerProfile& profile) {
    if (SaveScoreboard(ctx, profile))
        return true;
    Notice(ctx, "Quorvane",
        Compose(QV_TR("Players", "The scoreboard for %1 could not be saved."),
            { AsIs(profile.CurrentPlayer) }),
        QV_TR("Speech", "Scoreboard not saved."));
    return false;
}

bool HasUnsavedChanges(const GameState& state, const Scoreboard& board) {
    return state.GameNumber != board.SavedGames + 1 || state.RoundNumber != board.SavedRounds + 1;
}

bool OfferScoreboardSave(GameContext& ctx, PlayerProfile& profile, const std::string& title) {
    if (!HasUnsavedChanges(ctx.state, profile.scoreboard))
        return true;
    const int answer = ShowMessage(ctx,
        { .text = Compose(
              QV_TR("Players", "Save updated scoreboard for %1?"), { AsIs(profile.CurrentPlayer) }),
            .kind = MessageKind::Question,
            .captions = { QV_TR("Messages", "Yes"), QV_TR("Messages", "No") },
            .title = title,
            .speech = QV_TR("Speech", "Save scoreboard?") });
    return answer != 1 || SaveScoreboardOrReport(ctx, profile);
}

PlayerOutcome ChoosePlayerAtStart(GameContext& ctx, PlayerProfile& profile) {
    RemoveStaleSaves(profile.DataFolder, ScoreboardExtension);
    std::vector<std::string> roster = ListRoster(profile);
    bool chosen = false;
    if (roster.empty()) {
        profile.CurrentPlayer = DefaultPlayer;
        CreateScoreboard(profile, DefaultPlayer);
        roster = ListRoster(profile);
        // No file could be made (a read-only or uncreatable folder): the default player plays
        // without saving, told why when he is opened, rather than facing an empty choice.
        chosen = roster.empty();
    }
    if (!chosen && profile.AutoResume) {
        const std::string last = ReadLastPlayer(profile);
        if (std::find(roster.begin(), roster.end(), last) != roster.end()) {
            profile.CurrentPlayer = last;
            chosen = true;
        }
    }
    // No player could be made either (something that is no file stands in the place of his
    // scoreboard, or the folder refuses it): the game opens him, and opening tells why.
    if (!chosen && roster.size() <= 1) {
        if (!roster.empty())
            profile.CurrentPlayer = roster.front();
        chosen = true;
    }
    if (!chosen) {
        PlayerWindows& windows = profile.Windows();
        windows.ShowGameWindowForChoice();
        const auto choice = windows.ChoosePlayer(PlayerChoiceMode::StartUp);
        if (choice && IsValidPlayerName(*choice))
            profile.CurrentPlayer = *choice;
    }
    return OpenPlayer(ctx, profile);
}

PlayerOutcome ChangePlayer(GameContext& ctx, PlayerProfile& profile) {
    if (ctx.CommandsBlocked()) {
        Bell(ctx);
        return PlayerOutcome::Refused;
    }
    const auto choice = profile.Windows().ChoosePlayer(PlayerChoiceMode::ChangePlayers);
    if (!choice || !IsValidPlayerName(*choice))
        return PlayerOutcome::Cancelled;

    TableView& view = ctx.ports.view;
    view.SetBusyPointer(true);
    // A scoreboard that could not be saved stays, with its player, rather than being dropped.
    if (!OfferScoreboardSave(ctx, profile, QV_TR("Players", "Change Players"))) {
        view.SetBusyPointer(false);
        return PlayerOutcome::Cancelled;
    }
    const std::string previous = profile.CurrentPlayer;
    profile.CurrentPlayer = *choice;
    profile.Windows().MarkEffectPicturesForReload();
    const PlayerOutcome outcome = OpenPlayer(ctx, profile);
    if (outcome == PlayerOutcome::ExitRequested) {
        view.SetBusyPointer(false);
        return outcome;
    }
    SpeakText(ctx, Compose(QV_TR("Speech", "Take care %1"), { AsIs(previous) }));
    LoadSettings(ctx, profile);
    profile.Windows().RebuildTable();
    SpeakText(ctx, Compose(QV_TR("Speech", "Hello %1"), { AsIs(profile.CurrentPlayer) }));
    view.SetBusyPointer(false);
    return outcome;
}

void DeletePlayer(PlayerProfile& profile, const std::string& name) {
    // The current player's option cannot be chosen for removal; his file stays in use.
    if (name == profile.CurrentPlayer)
        return;
    if (!ScoreboardPath(profile, name))
        return;
    std::error_code error;
    // Every spelling of his file goes, or the one left would bring him back.
    for (auto path = ScoreboardPath(profile, name);
         fs::exists(fs::symlink_status(*path, error)) && fs::remove(*path, error);
         path = ScoreboardPath(profile, name)) { }
    // A new player of the same name starts without the old one's round.
    if (const auto round = RoundPath(profile, name))
        fs::remove(*round, error);
    if (name != DefaultPlayer)
        DeletePlayerSettings(profile.Store(), PlayerSection(name));
}

void SaveScoreboardCommand(GameContext& ctx, PlayerProfile& profile) {
    if (ctx.CommandsBlocked()) {
        Bell(ctx);
        return;
    }
    if (SaveScoreboardOrReport(ctx, profile)) {
        ShowMessage(ctx,
            { .text = Compose(
                  QV_TR("Players", "Scoreboard saved for %1"), { AsIs(profile.CurrentPlayer) }),
                .kind = MessageKind::Notice,
                .captions = { QV_TR("Messages", "OK") },
                .title = "Quorvane",
                .speech = QV_TR("Speech", "Scoreboard saved.") });
    }
}

void ResetScoreboardCommand(GameContext& ctx, PlayerProfile& profile) {
    if (ctx.CommandsBlocked()) {
        Bell(ctx);
        return;
    }
    const int answer = ShowMessage(ctx,
        { .text = QV_TR("Messages", "Are You Sure?"),
            .kind = MessageKind::Question,
            .captions = { QV_TR("Messages", "Yes"), QV_TR("Messages", "No") },
            .title = QV_TR("Players", "Reset Scoreboard") });
    if (answer != 1)
        return;
    ResetScoreboardState(ctx, profile, ScoreboardReset::ByResetCommand);
    TableView& view = ctx.ports.view;
    view.RefreshScores();
    view.ClearScoreSheet();
    for (const ScoreRecord& round : profile.scoreboard.RoundsTable) {
        view.WriteScoreLine(SideCode::Player, ScoreLineKind::RoundFinished, round.PlayerPoints);
        view.WriteScoreLine(SideCode::Opponent, ScoreLineKind::RoundFinished, round.OpponentPoints);
    }
    view.WriteScoreLine(SideCode::Player, ScoreLineKind::RunningRound, ctx.state.RoundScore.player);
    view.WriteScoreLine(
        SideCode::Opponent, ScoreLineKind::RunningRound, ctx.state.RoundScore.opponent);
}

PlayerOutcome RestorePlayerAfterAutoPlay(
    GameContext& ctx, PlayerProfile& profile, const std::string& player) {
    profile.CurrentPlayer = player;
    return OpenPlayer(ctx, profile);
}

namespace {
// Writes to the game list file itself, never through a link put in its place, nor into a pipe
// or a device (never waited on).
void WriteGameListFile(const std::string& path, const std::string& text, int mode) {
    const int fd = ::open(
        path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | mode, 0666);
    if (fd < 0)
        return;
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}
} // namespace

void RewriteGameListFile(const PlayerProfile& profile) {
    if (profile.GameListFile.empty())
        return;
    std::string text;
    for (const ScoreRecord& game : profile.scoreboard.GameList)
        text += FormatRecordLine(game);
    // A link, a pipe or a device in the file's place goes, and a file of the game's own replaces
    // it.
    std::error_code error;
    const fs::file_status status = fs::symlink_status(profile.GameListFile, error);
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status))
        fs::remove(profile.GameListFile, error);
    WriteGameListFile(profile.GameListFile, text, O_TRUNC);
}

void AppendToGameListFile(const PlayerProfile& profile, const ScoreRecord& record) {
    if (profile.GameListFile.empty())
        return;
    WriteGameListFile(profile.GameListFile, FormatRecordLine(record), O_APPEND);
}

void DeleteGameListFile(const PlayerProfile& profile) {
    if (profile.GameListFile.empty())
        return;
    std::error_code error;
    fs::remove(profile.GameListFile, error);
}

} // namespace quorvane
