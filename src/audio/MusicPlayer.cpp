/*
 * Plays background music one piece at a time and chooses what follows when a piece ends. The
 * preferences hold what is wanted (file, play method, on or off), while the music port's player
 * state holds what is going on: NowPlaying is set once a piece has started and cleared when it is
 * stopped, and FolderPiece keeps the place in the folder. PlayMusicFile arms a timer, and its tick
 * hands an ended piece to AdvanceMusic, which stops it and may start another. Nothing starts while
 * NowPlaying is set, so a change of piece has to go through StopMusic first.
 */
#include "audio/MusicPlayer.h"

#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/SoundEvents.h"
#include "ports/Clock.h"
#include "ports/Music.h"
#include "ports/Sounds.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace quorvane {

namespace {
// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// bytes beyond ASCII give where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsPiece(const std::filesystem::path& path) {
    return Lower(path.extension().string()) == ".mid";
}

void ShowMissingMusicFile(GameContext& ctx, const SplashHooks& splash) {
    Bell(ctx);
    splash.CloseIfShowing();
    ShowMessage(ctx,
        { .text = MissingMusicText(ctx.prefs.Music, ctx.ports.music.player.MusicLookedFor),
            .kind = MessageKind::Notice,
            .captions = { QV_TR("Messages", "OK") },
            .title = QV_TR("Messages", "Missing Music File") });
}

constexpr const char* kNoSoundFontText = QV_TR("Messages",
    "No SoundFont was found, so the music cannot play.\n\n"
    "Install the instruments for MIDI music (a General MIDI SoundFont, such as the package "
    "fluid-soundfont-gm or timgm6mb-soundfont), or name a SoundFont file in the "
    "SDL_SOUNDFONTS environment variable, and start the game again.");

void UpdateSkipPossible(GameContext& ctx) {
    bool listed = false;
    const auto pieces = MusicPieces(FolderOf(ctx.prefs.Music), &listed);
    // A folder that cannot be looked at might still hold pieces, so skipping stays offered.
    ctx.ports.music.player.SkipPossible = !listed || pieces.size() >= 2;
}
} // namespace

std::string MissingMusicText(const std::string& music, const std::string& lookedFor) {
    const char* missingFile
        = QV_TR("Messages", "Can no longer find MIDI file: %1\n\nAdjust Music Preferences.");
    // A configured piece is named even when lookedFor is set too; with both empty the message
    // carries an empty name.
    if (!music.empty() || lookedFor.empty())
        return Compose(missingFile, { AsIs(music) });
    std::error_code error;
    const std::string folder = FolderOf(lookedFor);
    // With the error code given, a folder that cannot be examined counts as gone instead of
    // throwing.
    if (!std::filesystem::is_directory(folder, error))
        return Compose(QV_TR("Messages",
                           "Can no longer find the music folder: %1\n\nAdjust Music Preferences."),
            { AsIs(folder) });
    return Compose(missingFile, { AsIs(lookedFor) });
}

// Adds 100 ms so that the look falls just after the expected end, then halves until the wait is at
// most 60000 ms. For example, 199901 gives 200001, then 100001, then 50001, so a long piece is
// looked at several times; a length of 0 gives 100.
int MusicTimerInterval(int lengthMs) {
    int interval = lengthMs + 100;
    while (interval > 60000)
        interval = CInt((interval + 1) / 2.0);
    return interval;
}

std::vector<std::string> MusicPieces(const std::string& folder, bool* listed) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // Set before the early return, so the caller gets an answer on failure too. It speaks only for
    // opening the folder: an error later in the loop leaves it true and keeps the names found so
    // far.
    if (listed)
        *listed = !folder.empty() && !error;
    if (folder.empty() || error)
        return names;
    for (; it != std::filesystem::directory_iterator {}; it.increment(error)) {
        if (error)
            break;
        if (IsPiece(it->path()) && it->is_regular_file(error))
            names.push_back(it->path().filename().string());
    }
    // Names that differ only in case fall back to the exact comparison, so the order is the same
    // on each call, and AdvanceMusic counts its positions in that order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = Lower(a), lb = Lower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

void PlayMusicFile(GameContext& ctx, const std::string& path) {
    if (!ctx.prefs.MusicOn || !ctx.ports.music.player.NowPlaying.empty())
        return;
    Music& music = ctx.ports.music;
    // When Play fails, NowPlaying stays empty and no timer is armed, so a later call may try
    // again.
    if (!music.Play(path))
        return;
    ctx.ports.music.player.NowPlaying = path;
    music.ArmTimer(MusicTimerInterval(music.LengthMs()));
    music.EnableMusicPlaying(true);
}

void StopMusic(GameContext& ctx) {
    // With nothing playing, this returns without touching the timer or the port.
    if (ctx.ports.music.player.NowPlaying.empty())
        return;
    WaitForSilence(ctx);
    Music& music = ctx.ports.music;
    music.Close();
    ctx.ports.music.player.NowPlaying.clear();
    music.DisarmTimer();
    music.EnableMusicPlaying(false);
}

void AdvanceMusic(GameContext& ctx, int mode) {
    const std::string folder = FolderOf(ctx.prefs.Music);
    const auto pieces = MusicPieces(folder);
    const int count = static_cast<int>(pieces.size());
    if (mode == 0) {
        StopMusic(ctx);
        // StopMusic leaves the timer alone when nothing plays, so it is disarmed here as well.
        ctx.ports.music.DisarmTimer();
        return;
    }
    // With fewer than two pieces there is no other one to move to, so cycle and random play also
    // fall back to the configured piece.
    if (mode == 1 || count < 2) {
        StopMusic(ctx);
        PlayMusicFile(ctx, ctx.prefs.Music);
        return;
    }
    if (ctx.ports.music.player.FolderPiece.empty())
        ctx.ports.music.player.FolderPiece = ctx.prefs.Music;
    // Positions count from 1; 0 means the remembered piece is not in this folder, in which case
    // cycling begins with the first piece and a random pick may take any.
    int current = 0;
    for (int i = 0; i < count; ++i) {
        if (Lower(JoinPath(folder, pieces[i])) == Lower(ctx.ports.music.player.FolderPiece))
            current = i + 1;
    }
    int chosen = 0;
    if (count == 2 || mode == 2) {
        // Wraps round at the end: of 5 pieces, 2 leads to 3 and 5 leads to 1. With exactly two
        // pieces a random pick can only be the other one, so no number is drawn.
        chosen = current % count + 1;
    } else {
        do {
            ctx.random.Reseed(static_cast<float>(ctx.ports.clock.SecondsSinceMidnight()));
            chosen = 1 + ctx.random.Below(count);
        } while (chosen == current);
    }
    ctx.ports.music.player.FolderPiece = JoinPath(folder, pieces[chosen - 1]);
    StopMusic(ctx);
    PlayMusicFile(ctx, ctx.ports.music.player.FolderPiece);
}

// When a piece is still playing, the timer is armed for what is left: with 500 ms to go the next
// look comes after 600 ms. A position past the stated length counts as nothing left and gives 100
// ms.
void MusicTimerTick(GameContext& ctx) {
    if (ctx.ports.music.player.NowPlaying.empty()) {
        ctx.ports.music.DisarmTimer();
        return;
    }
    // A long piece is looked at several times; only a piece that has ended moves on.
    Music& music = ctx.ports.music;
    if (music.Stopped()) {
        AdvanceMusic(ctx, ctx.prefs.PlayMethod);
        return;
    }
    // The output may run a little behind the clock: look again when the rest should have played,
    // not a whole interval later.
    music.ArmTimer(MusicTimerInterval(std::max(0, music.LengthMs() - music.PositionMs())));
}

// PlayMusicFile checks MusicOn, so the preferences are stored before it is called. If the file is
// unchanged and already playing, it goes on without a restart.
void StartMusic(GameContext& ctx, const std::string& chosenFile, int chosenMethod, bool musicOn) {
    if (chosenFile != ctx.prefs.Music) {
        ctx.prefs.Music = chosenFile;
        StopMusic(ctx);
    }
    ctx.prefs.PlayMethod = chosenMethod;
    ctx.prefs.MusicOn = musicOn;
    if (!musicOn) {
        StopMusic(ctx);
        return;
    }
    if (!ctx.prefs.Music.empty()) {
        PlayMusicFile(ctx, ctx.prefs.Music);
        UpdateSkipPossible(ctx);
        return;
    }
    Bell(ctx);
    ShowMessage(ctx,
        { .text = QV_TR("Messages", "You haven't defined your music file!"),
            .kind = MessageKind::Notice,
            .captions = { QV_TR("Messages", "OK") },
            .title = QV_TR("Messages", "Cannot Start Music") });
    ctx.prefs.MusicOn = false;
}

void StartMusicAtLoad(GameContext& ctx, bool musicHeldOff, const SplashHooks& splash) {
    // Music the player wants but the output cannot play for want of instruments: say so, once a
    // run, rather than staying silent.
    if (musicHeldOff && ctx.ports.music.SoundFontMissing()
        && !ctx.ports.music.player.SoundFontNoticeShown) {
        ctx.ports.music.player.SoundFontNoticeShown = true;
        Bell(ctx);
        splash.CloseIfShowing();
        ShowMessage(ctx,
            { .text = kNoSoundFontText,
                .kind = MessageKind::Notice,
                .captions = { QV_TR("Messages", "OK") },
                .title = QV_TR("Messages", "Music Is Off") });
    }
    const bool exists = FileExists(ctx.prefs.Music);
    if (!exists && ctx.prefs.MusicOn)
        ShowMissingMusicFile(ctx, splash);
    if (exists)
        UpdateSkipPossible(ctx);
    if (!ctx.prefs.MusicOn)
        return;
    if (splash.Showing() && splash.setStatus)
        splash.setStatus(QV_TR("Startup", "Starting music..."));
    // A random start needs only the folder, so it can play even when the configured piece is
    // missing; the other methods begin with that piece.
    if (ctx.prefs.PlayMethod == static_cast<int>(PlayMethod::Random)) {
        bool listed = false;
        MusicPieces(FolderOf(ctx.prefs.Music), &listed);
        // With the whole folder gone there is nothing to pick from: say so once more.
        if (!listed)
            ShowMissingMusicFile(ctx, splash);
        AdvanceMusic(ctx, static_cast<int>(PlayMethod::Random));
    } else {
        PlayMusicFile(ctx, ctx.prefs.Music);
    }
}

int MusicPlayingCommand(GameContext& ctx) {
    if (ctx.CommandsBlocked()) {
        ctx.ports.sounds.Beep();
        return 0;
    }
    // A piece that ended since the timer last looked has made way for what follows, so that the
    // dialog never names a piece that is over.
    if (!ctx.ports.music.player.NowPlaying.empty() && ctx.ports.music.Stopped())
        MusicTimerTick(ctx);
    if (ctx.ports.music.player.NowPlaying.empty())
        return 0;
    static const char* const modes[]
        = { QV_TR("Messages", "Single Play"), QV_TR("Messages", "Repeat Play"),
              QV_TR("Messages", "Cycle Play"), QV_TR("Messages", "Random Play") };
    // Keeps a stored method outside 0 to 3 from reading past the mode names.
    const int method = std::clamp(ctx.prefs.PlayMethod, 0, 3);
    // This refers to NowPlaying itself, which StopMusic clears, so the text is composed before any
    // button is acted on.
    const std::string& piece = ctx.ports.music.player.NowPlaying;
    const std::string text = Compose(QV_TR("Messages", "File:     %1\n\nFolder: %2\n\nMode:  %3"),
        { AsIs(FileNameOf(piece)), AsIs(FolderOf(piece)), modes[method] });
    // Without skipping, the first caption is empty but keeps its place, so 2 still means Stop and
    // 3 OK.
    const int button = ShowMessage(ctx,
        { .text = text,
            .kind = MessageKind::Announcement,
            .captions = { ctx.ports.music.player.SkipPossible ? QV_TR("Messages", "Skip") : "",
                QV_TR("Messages", "Stop"), QV_TR("Messages", "OK") },
            .defaultButton = 3,
            .title = QV_TR("Messages", "Music Currently Playing") });
    if (button == 1) {
        // Any mode above the four play methods makes a random pick.
        AdvanceMusic(ctx, method == static_cast<int>(PlayMethod::Random) ? 4 : 2);
    } else if (button == 2) {
        // Turned off in the preferences too, or PlayMusicFile would still be free to start a piece
        // later.
        ctx.prefs.MusicOn = false;
        StopMusic(ctx);
    }
    return button;
}

// StopMusic returns before its own Close when nothing plays, so the port is closed here in either
// case.
void CloseMusic(GameContext& ctx) {
    StopMusic(ctx);
    ctx.ports.music.Close();
}

} // namespace quorvane
