#include "shell/Shutdown.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/SoundEvents.h"
#include "players/Scoreboard.h"
#include "ports/Sounds.h"
#include "prefs/PlayerProfile.h"
#include "prefs/Settings.h"
#include "shell/AppState.h"
#include "shell/RoundKeeper.h"

namespace quorvane {

namespace {
const char* const ExitTitle = QV_TR("Startup", "Exit Quorvane");

// The questions; false when the exit is called off.
bool Confirmed(GameContext& ctx, PlayerProfile& profile, const AppState& app, ExitMode mode) {
    const bool mayCancel = mode == ExitMode::Asked;
    if (HasUnsavedChanges(ctx.state, profile.scoreboard) && !ctx.autoPlay.AutoPlayerRunning) {
        const int answer = app.EndingOnSignal
            ? 0
            : ShowMessage(ctx,
                { .text = Compose(QV_TR("Players", "Save updated scoreboard for %1?"),
                      { AsIs(profile.CurrentPlayer) }),
                    .kind = MessageKind::Question,
                    .captions = { QV_TR("Messages", "Yes"), QV_TR("Messages", "No"),
                        mayCancel ? QV_TR("Messages", "Cancel") : "" },
                    .title = ExitTitle,
                    .speech = QV_TR("Speech", "Save scoreboard?") });
        // 0 means another message is open and nobody can be asked: an exit that may be refused
        // is refused then, and one that may not (a window closed over a message, the end of the
        // session) keeps the scores, as "Yes" would.
        if (mayCancel && (answer == 3 || answer == 0))
            return false;
        // A save that fails has been reported; an exit that may be refused then stays, so the
        // games are not lost, and one that may not goes on.
        if ((answer == 1 || answer == 0) && !SaveScoreboardOrReport(ctx, profile))
            return !mayCancel;
        return true;
    }
    if (!mayCancel)
        return true;
    return ShowMessage(ctx,
               { .text = QV_TR("Messages", "Are You Sure?"),
                   .kind = MessageKind::Question,
                   .captions = { QV_TR("Messages", "Yes"), QV_TR("Messages", "No") },
                   .title = ExitTitle })
        == 1;
}

// The exit sound must end before the process does, even when the game is set not to wait for
// its sounds.
void HearExitSound(GameContext& ctx, const AppState& app) {
    if (app.EndingOnSignal)
        return;
    PlayEventSound(ctx, SoundEvent::Exit);
    if (ctx.prefs.NoSoundSync && ctx.prefs.SoundEnabled && ctx.ports.sounds.WaveAvailable())
        ctx.ports.sounds.AwaitSilence();
}
} // namespace

bool ExitProgram(GameContext& ctx, PlayerProfile& profile, AppState& app, ExitMode mode) {
    app.ExitQuestionOpen = true;
    const bool confirmed = Confirmed(ctx, profile, app, mode);
    app.ExitQuestionOpen = false;
    if (!confirmed)
        return false;
    // The round in play goes on at the next start, however the program is left.
    KeepRound(ctx, profile);

    ShellWindow& window = app.Window();
    // A window closed while the AutoPlayer plays: its loops must end for the process to end.
    if (ctx.autoPlay.AutoPlayerRunning)
        ctx.autoPlay.StopRequested = true;
    profile.Effects().StopMusic();
    if (!app.EndingOnSignal)
        SpeakText(ctx, Compose(QV_TR("Speech", "Take care %1"), { AsIs(profile.CurrentPlayer) }));
    window.UnloadPreferencesWindow();
    ctx.flow.WaitingForStart = false;
    DeleteGameListFile(profile);
    HearExitSound(ctx, app);
    window.UnloadDialogs();
    if (app.SpeechAvailable)
        window.PurgeSpeech();
    // A session that ends, or a task manager, takes the program down without the user: the next
    // start offers safe mode.
    if (mode != ExitMode::WindowClosedBySystem)
        RecordCleanExit(profile);
    window.EndProcess();
    return true;
}

bool ShellExit::ExitProgram() {
    return ctx_ && quorvane::ExitProgram(*ctx_, *profile_, *app_, ExitMode::Asked);
}

} // namespace quorvane
