#include "shell/Commands.h"

#include "audio/Sounds.h"
#include "game/GameContext.h"
#include "game/RoundFlow.h"
#include "game/TurnActions.h"
#include "players/Scoreboard.h"
#include "shell/MenuRules.h"
#include "shell/Messages.h"
#include "shell/Shutdown.h"
#include "table/TableView.h"

#include <array>

namespace quorvane {

namespace {
using M = MenuItem;

// The Scoreboard window holds the table while it is open.
void OpenScoreboard(GameContext& ctx, ScoreboardMode mode) {
    TableView& view = ctx.ports.view;
    const bool wasBusy = ctx.flow.Busy;
    ctx.flow.Busy = true;
    view.SetBusyPointer(true);
    ctx.app.Windows().OpenScoreboard(mode);
    ctx.flow.Busy = wasBusy;
    view.SetBusyPointer(false);
}

void DistributionCommand(GameContext& ctx) {
    if (ShowMessage(ctx, "Are You Sure?", MessageKind::Warning, "Yes", "Cancel", "", "", 2,
            "Display Card Distribution")
        == 1)
        ctx.app.Windows().ShowDistribution();
}

// Commands that do nothing but beep while the table is held, then lead to a window.
template <typename Action> void Guarded(GameContext& ctx, Action action) {
    if (CommandAllowed(ctx))
        action(ctx.app.Windows());
}
} // namespace

const std::string& SkillName(int skill) {
    static const std::array<std::string, 6> names { "Carefree", "Novice", "Standard", "Expert",
        "Champion", "Master" };
    static const std::string none;
    return skill >= 0 && skill < 6 ? names[static_cast<std::size_t>(skill)] : none;
}

bool CommandAllowed(GameContext& ctx) {
    if (!ctx.CommandsBlocked())
        return true;
    ctx.ports.sounds.Beep();
    return false;
}

void RunCommand(GameContext& ctx, MenuItem item) {
    CommandWindows& windows = ctx.app.Windows();
    switch (item) {
    // Game
    case M::menuAutoPlay:
        AutoPlayerCommand(ctx, false);
        return;
    case M::menuPlayerChange:
    case M::menuPopChangePlayers:
        ChangePlayersCommand(ctx);
        return;
    case M::menuRestartRound:
        RestartRound(ctx);
        return;
    case M::menuDeal:
        RedealGame(ctx, true);
        return;
    case M::menuClearScoreboard:
        ResetScoreboardCommand(ctx);
        return;
    case M::menuSaveScoreboard:
        SaveScoreboardCommand(ctx);
        return;
    case M::MenuQuit:
        if (CommandAllowed(ctx))
            ExitProgram(ctx, ExitMode::Asked);
        return;
    // Edit
    case M::menuPlayerUndo:
        Undo(ctx);
        return;
    case M::menuSwitch:
        SwapCards(ctx);
        return;
    case M::menuMusicNowPlaying:
    case M::menuPopPlaying:
        Guarded(ctx, [](CommandWindows& w) { w.MusicPlaying(); });
        return;
    case M::menuConfigure:
    case M::menuPopPreferences:
        Guarded(ctx, [](CommandWindows& w) { w.OpenPreferences(); });
        return;
    // View
    case M::menuScorerounds:
    case M::menuPopRoundScoreboard:
        if (CommandAllowed(ctx))
            OpenScoreboard(ctx, ScoreboardMode::RoundScores);
        return;
    case M::MenuScoreBoard:
    case M::menuPopGameScoreboard:
        // The AutoPlayer's games are not the player's: nothing to show, and nothing to beep at.
        if (!ctx.autoPlay.AutoPlayerRunning && CommandAllowed(ctx))
            OpenScoreboard(ctx, ScoreboardMode::GameScores);
        return;
    case M::menuLeague:
        Guarded(ctx, [](CommandWindows& w) { w.OpenLeagueTable(); });
        return;
    case M::menuHallOfFame:
        Guarded(ctx, [](CommandWindows& w) { w.OpenHallOfFame(); });
        return;
    case M::menuRulesBonuses:
        Guarded(ctx, [](CommandWindows& w) { w.ToggleRulesPanel(); });
        return;
    // Assist
    case M::menuAssist:
        Guarded(ctx, [](CommandWindows& w) { w.Explain(); });
        return;
    case M::menuHint:
        if (CommandAllowed(ctx))
            ctx.app.Assistant().Suggest();
        return;
    case M::menuRecall:
        Guarded(ctx, [](CommandWindows& w) { w.Recall(); });
        return;
    case M::menuShowDistribution:
        if (CommandAllowed(ctx))
            DistributionCommand(ctx);
        return;
    // Help: the help itself is guarded, the documents and About are not.
    case M::menuHelpHelp:
        Guarded(ctx, [](CommandWindows& w) { w.Help(HelpRequest::HelpOnHelp); });
        return;
    case M::menuHelpContents:
    case M::menuPopHelp:
        Guarded(ctx, [](CommandWindows& w) { w.Help(HelpRequest::Contents); });
        return;
    case M::menuHelpTopics:
        Guarded(ctx, [](CommandWindows& w) { w.Help(HelpRequest::SearchTopics); });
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

void AutoPlayerCommand(GameContext& ctx, bool startAtExpert) {
    AutoPlayState& autoPlay = ctx.autoPlay;
    TableView& view = ctx.ports.view;
    // A running AutoPlayer is switched off by the same toggle (from its stop button, the menus
    // being disabled), whatever holds the table: its loops notice at their next check.
    if (autoPlay.AutoPlayerRunning) {
        autoPlay.StopRequested = true;
        SetItemChecked(ctx, M::menuAutoPlay, false);
        return;
    }
    if (!CommandAllowed(ctx))
        return;
    ctx.flow.Busy = true;
    SetItemChecked(ctx, M::menuAutoPlay, true);
    const bool waiting = ctx.flow.WaitingForStart;
    ctx.flow.WaitingForStart = false;

    OfferScoreboardSave(ctx, "Initiating AutoPlay");
    ctx.assistant.AutoPlayerSkill = -1;
    if (startAtExpert) {
        ctx.assistant.AutoPlayerSkill = 3;
    } else if (const auto choice = ctx.app.Windows().ChooseAutoPlayerSkill()) {
        ctx.assistant.AutoPlayerSkill = choice->skill;
        autoPlay.Quickly = choice->quickly;
        autoPlay.Quietly = choice->quietly;
    }
    if (ctx.assistant.AutoPlayerSkill < 0 || ctx.assistant.AutoPlayerSkill > 5) {
        ctx.assistant.AutoPlayerSkill = -1;
        SetItemChecked(ctx, M::menuAutoPlay, false);
        ctx.flow.WaitingForStart = waiting;
        if (waiting)
            view.PointerToStatusStart();
        ctx.flow.Busy = false;
        return;
    }

    // The AutoPlayer's games go under its skill's name; the player comes back afterwards with his
    // scoreboard as his file holds it.
    EnableTopMenus(ctx, false);
    const std::string player = ctx.profile.CurrentPlayer;
    ctx.profile.CurrentPlayer = SkillName(ctx.assistant.AutoPlayerSkill);
    view.RefreshScores();
    ctx.flow.Busy = false;
    ctx.app.Assistant().RunAutoPlayer();

    autoPlay.AutoPlayerRunning = false;
    autoPlay.StopRequested = false;
    SetItemChecked(ctx, M::menuAutoPlay, false);
    EnableTopMenus(ctx, true);
    ctx.flow.WaitingForStart = waiting;
    if (RestorePlayerAfterAutoPlay(ctx, player) == PlayerOutcome::ExitRequested) {
        ExitProgram(ctx, ExitMode::Forced);
        return;
    }
    view.RefreshScores();
    if (waiting) {
        view.ShowStartButton(true);
        view.PointerToStatusStart();
    }
}

void ChangePlayersCommand(GameContext& ctx) {
    switch (ChangePlayer(ctx)) {
    case PlayerOutcome::ExitRequested:
        ExitProgram(ctx, ExitMode::Forced);
        return;
    case PlayerOutcome::Opened:
    case PlayerOutcome::Reset:
        // Without AutoStart the table waits for the start button, and the round commands with it.
        EnableRoundCommands(ctx, ctx.prefs.AutoStart);
        AwaitOrStart(ctx);
        return;
    case PlayerOutcome::Cancelled:
    case PlayerOutcome::Refused:
        return;
    }
}

void StartButtonPressed(GameContext& ctx) {
    if (!ctx.flow.WaitingForStart)
        return;
    EnableRoundCommands(ctx, true);
    StartPressed(ctx);
}

} // namespace quorvane
