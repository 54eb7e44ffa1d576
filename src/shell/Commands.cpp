#include "shell/Commands.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/RoundFlow.h"
#include "game/TurnActions.h"
#include "players/Scoreboard.h"
#include "ports/Sounds.h"
#include "ports/TableView.h"
#include "shell/AppState.h"
#include "shell/MenuRules.h"
#include "shell/RoundKeeper.h"
#include "shell/Shutdown.h"

namespace quorvane {

namespace {
using M = MenuItem;

// The Scoreboard window holds the table while it is open.
void OpenScoreboard(GameContext& ctx, AppState& app, ScoreboardMode mode) {
    TableView& view = ctx.ports.view;
    const bool wasBusy = ctx.flow.Busy;
    ctx.flow.Busy = true;
    view.SetBusyPointer(true);
    app.Windows().OpenScoreboard(mode);
    ctx.flow.Busy = wasBusy;
    view.SetBusyPointer(false);
}

void DistributionCommand(GameContext& ctx, AppState& app) {
    if (ShowMessage(ctx,
            { .text = QV_TR("Messages", "Are You Sure?"),
                .kind = MessageKind::Warning,
                .captions = { QV_TR("Messages", "Yes"), QV_TR("Messages", "Cancel") },
                .defaultButton = 2,
                .title = QV_TR("Messages", "Display Card Distribution") })
        == 1)
        app.Windows().ShowDistribution();
}

} // namespace

bool CommandAllowed(GameContext& ctx) {
    if (!ctx.CommandsBlocked())
        return true;
    ctx.ports.sounds.Beep();
    return false;
}

bool IsGuarded(MenuItem item) {
    switch (item) {
    // The documents and About work whatever holds the table; Change Skill and the AutoPlayer's
    // toggle keep their own rules, and Game Scores stays silent while the AutoPlayer runs.
    case M::menuReadHalberin:
    case M::menuReadMe:
    case M::menuHomePage:
    case M::MenuAbout:
    case M::menuFullScreen:
    case M::menuPopChangeSkill:
    case M::menuAutoPlay:
    case M::MenuScoreBoard:
    case M::menuPopGameScoreboard:
    case M::menuDiscard:
    case M::discdummy:
    case M::menuGame:
    case M::menuEdit:
    case M::menuView:
    case M::menuAssistant:
    case M::menuHelp:
    case M::menuPopup:
    case M::Separator:
        return false;
    default:
        return true;
    }
}

void RunCommand(GameContext& ctx, PlayerProfile& profile, AppState& app, MenuItem item) {
    // The guard comes first, so a command's own check for a held table never rings the game's
    // bell instead of the system's beep.
    if (IsGuarded(item) && !CommandAllowed(ctx))
        return;
    CommandWindows& windows = app.Windows();
    switch (item) {
    // Game
    case M::menuAutoPlay:
        AutoPlayerCommand(ctx, profile, app, false);
        return;
    case M::menuPlayerChange:
    case M::menuPopChangePlayers:
        ChangePlayersCommand(ctx, profile, app);
        return;
    case M::menuRestartRound:
        RestartRound(ctx);
        return;
    case M::menuDeal:
        RedealGame(ctx, true);
        return;
    case M::menuClearScoreboard:
        ResetScoreboardCommand(ctx, profile);
        return;
    case M::menuSaveScoreboard:
        SaveScoreboardCommand(ctx, profile);
        return;
    case M::MenuQuit:
        ExitProgram(ctx, profile, app, ExitMode::Asked);
        return;
    // Edit
    case M::menuPlayerUndo:
        Undo(ctx);
        return;
    case M::menuSwitch:
        // The exchange is told as a swap; the round is kept with the hands as they now are.
        if (SwapCards(ctx))
            KeepRound(ctx, profile);
        return;
    case M::menuMusicNowPlaying:
    case M::menuPopPlaying:
        windows.MusicPlaying();
        return;
    case M::menuConfigure:
    case M::menuPopPreferences:
        windows.OpenPreferences();
        return;
    // View
    case M::menuScorerounds:
    case M::menuPopRoundScoreboard:
        OpenScoreboard(ctx, app, ScoreboardMode::RoundScores);
        return;
    case M::MenuScoreBoard:
    case M::menuPopGameScoreboard:
        // The AutoPlayer's games are not the player's: nothing to show, and nothing to beep at.
        if (!ctx.autoPlay.AutoPlayerRunning && CommandAllowed(ctx))
            OpenScoreboard(ctx, app, ScoreboardMode::GameScores);
        return;
    case M::menuLeague:
        windows.OpenLeagueTable();
        return;
    case M::menuHallOfFame:
        windows.OpenHallOfFame();
        return;
    case M::menuRulesBonuses:
        windows.ToggleRulesPanel();
        return;
    case M::menuFullScreen:
        windows.ToggleFullScreen();
        return;
    case M::menuProgressChart:
    case M::menuPopProgressChart:
        windows.OpenProgressChart();
        return;
    // Assist
    case M::menuAssist:
        windows.Explain();
        return;
    case M::menuHint:
        app.Assistant().Suggest();
        return;
    case M::menuRecall:
        windows.Recall();
        return;
    case M::menuShowDistribution:
        DistributionCommand(ctx, app);
        return;
    // Help
    case M::menuHelpHelp:
        windows.Help(HelpRequest::HelpOnHelp);
        return;
    case M::menuHelpContents:
    case M::menuPopHelp:
        windows.Help(HelpRequest::Contents);
        return;
    case M::menuHelpTopics:
        windows.Help(HelpRequest::SearchTopics);
        return;
    case M::menuReadHalberin:
        windows.OpenDocument(Document::MakersReadme);
        return;
    case M::menuReadMe:
        windows.OpenDocument(Document::GamesReadme);
        return;
    case M::menuHomePage:
        windows.OpenDocument(Document::HomePage);
        return;
    case M::MenuAbout:
        windows.About();
        return;
    // Pop-up: the skill window keeps its own guard; the discard item is answered through the
    // table's pop-up (PopupDiscardAccepted).
    case M::menuPopChangeSkill:
        windows.ChangeSkill();
        return;
    case M::menuDiscard:
    case M::discdummy:
    case M::menuGame:
    case M::menuEdit:
    case M::menuView:
    case M::menuAssistant:
    case M::menuHelp:
    case M::menuPopup:
    case M::Separator:
        return;
    }
}

void AutoPlayerCommand(
    GameContext& ctx, PlayerProfile& profile, AppState& app, bool startAtExpert) {
    AutoPlayState& autoPlay = ctx.autoPlay;
    TableView& view = ctx.ports.view;
    // A running AutoPlayer is switched off by the same toggle (from its stop button, the menus
    // being disabled), whatever holds the table: its loops notice at their next check.
    if (autoPlay.AutoPlayerRunning) {
        autoPlay.StopRequested = true;
        SetItemChecked(app, M::menuAutoPlay, false);
        return;
    }
    if (!CommandAllowed(ctx))
        return;
    // The player's round waits on the disk while the AutoPlayer plays under its own name.
    KeepRound(ctx, profile);
    ctx.flow.Busy = true;
    SetItemChecked(app, M::menuAutoPlay, true);
    const bool waiting = ctx.flow.WaitingForStart;
    ctx.flow.WaitingForStart = false;

    const bool saved = OfferScoreboardSave(ctx, profile, QV_TR("Messages", "Initiating AutoPlay"));
    ctx.assistant.AutoPlayerSkill = -1;
    if (!saved) {
        // The AutoPlayer ends by reloading the player's file: a scoreboard that could not be
        // saved would be lost, so it does not start.
    } else if (startAtExpert) {
        ctx.assistant.AutoPlayerSkill = 3;
    } else if (const auto choice = app.Windows().ChooseAutoPlayerSkill()) {
        ctx.assistant.AutoPlayerSkill = choice->skill;
        autoPlay.Quickly = choice->quickly;
        autoPlay.Quietly = choice->quietly;
    }
    if (ctx.assistant.AutoPlayerSkill < 0 || ctx.assistant.AutoPlayerSkill >= kSkillLevelCount) {
        ctx.assistant.AutoPlayerSkill = -1;
        SetItemChecked(app, M::menuAutoPlay, false);
        ctx.flow.WaitingForStart = waiting;
        if (waiting)
            view.PointerToStatusStart();
        ctx.flow.Busy = false;
        return;
    }

    EnableTopMenus(app, false);
    ctx.flow.Busy = false;
    // The table stops waiting for its start button while the AutoPlayer deals and plays.
    if (waiting)
        view.ShowStartButton(false);
    app.Assistant().RunAutoPlayerSession();

    autoPlay.AutoPlayerRunning = false;
    autoPlay.StopRequested = false;
    SetItemChecked(app, M::menuAutoPlay, false);
    EnableTopMenus(app, true);
    ctx.flow.WaitingForStart = waiting;
    if (waiting) {
        // The abandoned round leaves the table: the idle table waits with the deck on the mat.
        if (ctx.state.NoRound) {
            view.ClearTable();
            view.MoveDeckToCentre(false);
        }
        view.ShowStartButton(true);
        view.PointerToStatusStart();
    } else {
        // Back to the player: the round he left, when one is kept.
        ResumeKeptRound(ctx, profile, app);
    }
}

void ChangePlayersCommand(GameContext& ctx, PlayerProfile& profile, AppState& app) {
    // The player leaving keeps his round for when he comes back.
    if (!ctx.CommandsBlocked())
        KeepRound(ctx, profile);
    switch (ChangePlayer(ctx, profile)) {
    case PlayerOutcome::ExitRequested:
        ExitProgram(ctx, profile, app, ExitMode::Forced);
        return;
    case PlayerOutcome::Opened:
    case PlayerOutcome::Reset:
        if (ResumeKeptRound(ctx, profile, app) == RoundResume::Resumed)
            return;
        // Without AutoStart the table waits for the start button, and the round commands with it.
        EnableRoundCommands(app, ctx.prefs.AutoStart);
        AwaitOrStart(ctx);
        return;
    case PlayerOutcome::Cancelled:
    case PlayerOutcome::Refused:
        return;
    }
}

void MenuKeyPressed(GameContext& ctx, PlayerProfile& profile, AppState& app, MenuItem item) {
    // The table waits for its start button: the key for a new game presses it.
    if (item == M::menuDeal && ctx.flow.WaitingForStart && !ctx.autoPlay.AutoPlayerRunning) {
        if (ctx.flow.Busy)
            ctx.ports.sounds.Beep();
        else
            StartButtonPressed(ctx, app);
        return;
    }
    // The key chooses the item as the menu would: its rules are looked at as it opens, and an
    // item the menu would show greyed out only beeps.
    const MenuItem menu = EntryOf(item).parent;
    MenuOpened(ctx, app, menu);
    const MenuItemState& menuState = app.menus[IndexOf(menu)];
    const MenuItemState& state = app.menus[IndexOf(item)];
    if (!menuState.enabled || !state.enabled || !state.visible) {
        ctx.ports.sounds.Beep();
        return;
    }
    RunCommand(ctx, profile, app, item);
}

void StartButtonPressed(GameContext& ctx, AppState& app) {
    if (!ctx.flow.WaitingForStart)
        return;
    EnableRoundCommands(app, true);
    StartPressed(ctx);
}

} // namespace quorvane
