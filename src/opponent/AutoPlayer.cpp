/*
 * Plays the user's side by calling the Assistant's step twice a turn, first to take a card and
 * then to meld or discard. The loop ends on a stop request, when no round is on, or after three
 * passes without progress. Both flags in autoPlay are tested before each step. The session wrapper
 * puts the skill's name in the profile for the run and hands the saved name back afterwards.
 */
#include "opponent/AutoPlayer.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/Prompts.h"
#include "game/RoundFlow.h"
#include "opponent/Assistant.h"
#include "players/Scoreboard.h"
#include "ports/TableView.h"
#include "prefs/PlayerProfile.h"

namespace quorvane {

namespace {
// What changes whenever a turn gets anywhere; a loop that changes none of it is stuck.
struct Progress {
    int stockNext, discardCount, turnCount, roundNumber, gameNumber, cards, melds;
    bool operator==(const Progress&) const = default;
};

Progress Now(const GameState& s) {
    // Both hand sizes share one number: 10 and 11 cards give 1110, so a card passing between the
    // hands still shows as a change.
    return { s.StockNext, s.DiscardCount, s.TurnCount, s.RoundNumber, s.GameNumber,
        s.PlayerHand.CardCount + 100 * s.OpponentHand.CardCount, s.Melds.MeldCount };
}
} // namespace

bool AutoPlayerOn(const GameContext& ctx) {
    return ctx.autoPlay.AutoPlayerRunning && !ctx.autoPlay.StopRequested;
}

void RunAutoPlayer(GameContext& ctx) {
    GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    view.RefreshScores();
    view.ClearScoreSheet();
    s.GamesWon = {};
    s.GameNumber = 1;
    s.RoundNumber = 1;
    view.PointerToStatusStart();
    ctx.autoPlay.AutoPlayerRunning = true;
    // A request left from an earlier run would otherwise end the loop before its first pass.
    ctx.autoPlay.StopRequested = false;
    const bool quickDisplay = ctx.prefs.QuickDisplay;
    ctx.prefs.QuickDisplay = false;
    s.GameStarter = SideCode::Player;
    s.WhoseTurn = SideCode::Player;
    RedealGame(ctx, false);
    view.RevealOpponentHand();

    int stuck = 0;
    while (AutoPlayerOn(ctx) && !s.NoRound) {
        const Progress before = Now(s);
        s.Phase = TurnPhase::TakeCard;
        s.WhoseTurn = SideCode::Player;
        // Cleared on each pass, so the second step runs only if this pass's first step sets it.
        ctx.assistant.ContinueFlag = false;
        AssistantStep(ctx);
        if (ctx.assistant.ContinueFlag && AutoPlayerOn(ctx)) {
            s.Phase = TurnPhase::MeldOrDiscard;
            AssistantStep(ctx);
        }
        // A plan the user's actions refuse would repeat for ever: give up instead.
        stuck = Now(s) == before ? stuck + 1 : 0;
        if (stuck >= 3)
            break;
    }

    // A stop or a stuck loop can leave a round open; every exit ends it here.
    s.NoRound = true;
    ctx.autoPlay.AutoPlayerRunning = false;
    ctx.autoPlay.StopRequested = false;
    view.LayoutMelds(false);
    ShowPrompt(ctx, StatusPrompt::EndOfAutoPlay);
    ctx.autoPlay.Quietly = false;
    if (ctx.flow.WaitingForStart)
        view.ShowStartButton(true);
    ShowMessage(ctx,
        { .text = QV_TR("Messages", "Finished.  Resume normal play."),
            .kind = MessageKind::Announcement,
            .captions
            = { QV_TR("Messages", "OK"), s.GameNumber >= 2 ? QV_TR("Messages", "Scores") : "" },
            .title = QV_TR("Messages", "Quorvane AutoPlayer"),
            .speech = QV_TR("Speech", "Resume normal play.") });
    // Restored last, so the closing message still appears under the run's setting.
    ctx.prefs.QuickDisplay = quickDisplay;
}

void AutoPlayerSession(GameContext& ctx, PlayerProfile& profile) {
    // A copy, because CurrentPlayer is overwritten below.
    const std::string player = profile.CurrentPlayer;
    const int skill = ctx.assistant.AutoPlayerSkill;
    if (SkillName(skill).empty())
        return;
    profile.CurrentPlayer = SkillName(skill);
    RunAutoPlayer(ctx);
    RestorePlayerAfterAutoPlay(ctx, profile, player);
    if (ctx.flow.WaitingForStart)
        ctx.ports.view.PointerToStatusStart();
}

} // namespace quorvane
