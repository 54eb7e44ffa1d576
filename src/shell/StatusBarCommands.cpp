// The status bar's presses and the commands and settings of its six icons.
#include "shell/StatusBarCommands.h"

#include "core/Menus.h"
#include "game/GameContext.h"
#include "game/Refusals.h"
#include "game/TurnActions.h"
#include "shell/Commands.h"
#include "table/StatusBarLayout.h"

namespace quorvane {

namespace {
bool InRound(const GameContext& ctx) {
    return !ctx.state.NoRound;
}
} // namespace

// Decides which item is shown pressed but carries nothing out, apart from showing a refusal; the
// work is left to the release. A default StatusPress means that nothing takes hold.
StatusPress PressStatusBar(GameContext& ctx, int hit, bool rightButton) {
    StatusPress press;
    const bool autoPlaying = ctx.autoPlay.AutoPlayerRunning;
    const bool opponentsTurn = ctx.state.Phase == TurnPhase::OpponentTurn;
    // The AutoPlayer is exempt from the busy check, since otherwise its Stop button could not be
    // pressed while it plays.
    if (ctx.flow.Busy && !autoPlaying) {
        press.whileBusy = true;
        if (opponentsTurn)
            ShowRefusal(ctx, RefusalCode::WaitForYourTurn);
        return press;
    }
    // While a start is awaited only the Start button takes hold. A press on the hint icon, for
    // example, returns with held at 0.
    if (ctx.flow.WaitingForStart) {
        if (opponentsTurn && !autoPlaying)
            ShowRefusal(ctx, RefusalCode::WaitForYourTurn);
        else if (hit == StatusStartButton)
            press.held = hit;
    } else if (autoPlaying) {
        if (hit == StatusStopButton)
            press.held = hit;
    } else if (hit >= AssistIcon && hit <= MeldColourIcon) {
        // The locked sort takes only the right button, which unlocks it.
        if (hit == SortIcon && !rightButton && ctx.prefs.NoPlayerSort)
            press.ignored = true;
        else
            press.held = hit;
    }
    return press;
}

// Showing None is what takes a refusal down. Either sign is enough, the refusal recorded for the
// turn or an error still on the bar, and with neither the bar is left alone.
void ClearRefusalOnClick(GameContext& ctx, bool errorShown) {
    if (ctx.turn.LastRefusal != RefusalCode::None || errorShown)
        ShowRefusal(ctx, RefusalCode::None);
}

// Changes the game and the settings but draws nothing itself; the caller must redraw what the
// result names. The Assistant, hint and undo cases leave both flags false.
IconRedraw RunStatusIcon(
    GameContext& ctx, PlayerProfile& profile, AppState& app, int icon, bool rightButton) {
    Preferences& prefs = ctx.prefs;
    IconRedraw redraw;
    // With no round there is no hand to sort, so the changed setting simply waits for the next one
    // and no redraw is asked for.
    auto resortHand = [&] {
        if (!InRound(ctx))
            return;
        ctx.state.SortPlayerHand(SortMode::Sort, prefs);
        redraw.playerHand = true;
    };
    switch (icon) {
    case AssistIcon:
        RunCommand(ctx, profile, app, MenuItem::menuAssist);
        break;
    case HintIcon:
        RunCommand(ctx, profile, app, MenuItem::menuHint);
        break;
    case UndoIcon:
        Undo(ctx);
        break;
    case StaggerIcon:
        prefs.StaggerHand = !prefs.StaggerHand;
        redraw.playerHand = InRound(ctx);
        break;
    case SortIcon:
        // The right button flips the lock. Unlocking sorts the hand at once, because its order may
        // have been changed while locked; locking leaves the cards where they are. A left click
        // changes the sort order only when unlocked.
        if (rightButton) {
            prefs.NoPlayerSort = !prefs.NoPlayerSort;
            if (!prefs.NoPlayerSort)
                resortHand();
        } else if (!prefs.NoPlayerSort) {
            prefs.SortBySuit = !prefs.SortBySuit;
            resortHand();
        }
        break;
    case MeldColourIcon:
        prefs.ColorOppMelds = !prefs.ColorOppMelds;
        redraw.melds = ctx.state.Melds.MeldCount > 0;
        break;
    default:
        break;
    }
    return redraw;
}

} // namespace quorvane
