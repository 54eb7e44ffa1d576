#include "game/Prompts.h"

#include "core/Utilities.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/Refusals.h"
#include "game/SoundEvents.h"
#include "ports/TableView.h"

namespace quorvane {

namespace {
constexpr int StartButtonPrompt = 16;
constexpr int EndOfAutoPlayPrompt = 15;

const char* TableText(int code) {
    switch (code) {
    case 1:
        return "Setting up game...";
    case 2:
        return "Shuffling...";
    case 21:
        return "Cutting for deal...";
    case 3:
        return "Dealing...";
    case 4:
        return "Your turn.  Take a card.";
    case 5:
        return "Play your turn.  Meld or discard.";
    case 6:
        return "Click on a meld to add card(s).";
    case 7:
        return "Select at least three cards to meld.";
    case 8:
        return "Click on table to play new meld.";
    case 9:
        return "Click on the table to play the meld.";
    case 10:
        return "Opponent is thinking...";
    case 11:
        return "End of round.";
    case 12:
        return "End of game.";
    case 13:
        return "Ready to start.";
    case 14:
        return "Loading card images...";
    case 15:
        return "End of AutoPlay.";
    case 16:
        return "  <--- Press button to start";
    case 901:
        return "AutoPlay: Player's Hand";
    case 902:
        return "AutoPlay: Opponent's Hand";
    default:
        return "";
    }
}
} // namespace

std::string PromptTextFor(const GameContext& ctx, int code) {
    if (code == 5 && ctx.prefs.rules.BornToMeld && !ctx.state.Born.player)
        return "Discard.  (You are not yet \"born\".)";
    return TableText(code);
}

void ShowPrompt(GameContext& ctx, int code) {
    std::string text;
    if (ctx.autoPlay.AutoPlayerRunning && code != EndOfAutoPlayPrompt && !ctx.prefs.StatusScores) {
        code = ctx.state.WhoseTurn == SideCode::Player ? 901 : 902;
        text = TableText(code);
    } else if (code == StartButtonPrompt || (!ctx.prefs.NoStatus && !ctx.prefs.StatusScores)) {
        text = PromptTextFor(ctx, code);
    }
    if (text != ctx.prompt.PromptText || !ctx.turn.RefusalText.empty()) {
        ctx.turn.RefusalText.clear();
        ctx.turn.LastRefusal = RefusalCode::None;
        ctx.prompt.PromptText = text;
        if (code == StartButtonPrompt)
            ctx.ports.view.ShowStartPrompt(text);
        else
            ctx.ports.view.ShowStatusText(text);
    }
    ctx.prompt.PromptCode = code;
}

int MeldPhasePrompt(const GameContext& ctx) {
    const int selected = ctx.state.PlayerHand.SelectedCount;
    const bool meldsOnTable = ctx.state.Melds.MeldCount > 0;
    if (selected == 0)
        return 5;
    if (selected < 3)
        return meldsOnTable ? 6 : 7;
    return meldsOnTable ? 8 : 9;
}

void PromptForPhase(GameContext& ctx, TurnPhase phase) {
    ctx.state.Phase = phase;
    if (ctx.autoPlay.AutoPlayerRunning)
        return;
    if (phase == TurnPhase::TakeCard) {
        ctx.state.WhoseTurn = SideCode::Player;
        ctx.ports.view.EnableSwapCards(true);
        ShowRefusal(ctx, RefusalCode::None);
        ShowPrompt(ctx, 4);
    } else if (phase == TurnPhase::MeldOrDiscard) {
        ShowRefusal(ctx, RefusalCode::None);
        ShowPrompt(ctx, MeldPhasePrompt(ctx));
    }
}

void StartReminder(GameContext& ctx, SideCode side) {
    const GameState& s = ctx.state;
    const bool opponent = side == SideCode::Opponent;
    const std::string spoken = std::string(opponent ? "I start " : "You start ")
        + (s.RoundNumber == 1 ? "Game " + WithSignPosition(s.GameNumber)
                              : "Round " + WithSignPosition(s.RoundNumber));
    if (ctx.prefs.NoStartReminder) {
        SpeakText(ctx, spoken);
        return;
    }
    if (ctx.autoPlay.AutoPlayerRunning)
        return;
    ctx.message.PendingSpeech = spoken;
    std::string text = opponent ? "Opponent's turn to start first" : "Your turn to start first";
    if (ctx.prefs.NewGameDealCut && (ctx.flow.CutDone || ctx.flow.SameDeal))
        text = std::string(opponent ? "You" : "Opponent") + " won the cut for deal\n\n" + text;
    const std::string title
        = "Game " + std::to_string(s.GameNumber) + " - Round " + std::to_string(s.RoundNumber);
    ShowMessage(ctx, text, MessageKind::Announcement, "OK", "", "", "", 1, title);
    WaitForSilence(ctx);
}

} // namespace quorvane
