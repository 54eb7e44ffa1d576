/*
 * Chooses the status text for each stage of play and shows it, and announces who starts a round.
 * PromptForPhase sets the phase and asks MeldPhasePrompt for the prompt that suits the selection,
 * and ShowPrompt then settles what really appears under the preferences and the AutoPlayer. The
 * text and code last shown are kept in the context, where ShowRefusal finds the text to put back
 * after a refusal. ShowPrompt in turn wipes any refusal it replaces.
 */
#include "game/Prompts.h"

#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/Refusals.h"
#include "game/SoundEvents.h"
#include "game/TurnRules.h"
#include "ports/TableView.h"

namespace quorvane {

namespace {
// A second text for MeldOrDiscard. It has no code of its own, so EveryStatusText has to add it by
// hand.
constexpr const char* UnbornPrompt = QV_TR("Prompts", "Discard.  (You are not yet \"born\".)");

const char* TableText(StatusPrompt prompt) {
    switch (prompt) {
    case StatusPrompt::SettingUp:
        return QV_TR("Prompts", "Setting up game...");
    case StatusPrompt::Shuffling:
        return QV_TR("Prompts", "Shuffling...");
    case StatusPrompt::CuttingForDeal:
        return QV_TR("Prompts", "Cutting for deal...");
    case StatusPrompt::Dealing:
        return QV_TR("Prompts", "Dealing...");
    case StatusPrompt::TakeCard:
        return QV_TR("Prompts", "Your turn.  Take a card.");
    case StatusPrompt::MeldOrDiscard:
        return QV_TR("Prompts", "Play your turn.  Meld or discard.");
    case StatusPrompt::AddToMeld:
        return QV_TR("Prompts", "Click on a meld to add card(s).");
    case StatusPrompt::SelectThreeToMeld:
        return QV_TR("Prompts", "Select at least three cards to meld.");
    case StatusPrompt::PlayNewMeld:
        return QV_TR("Prompts", "Click on table to play new meld.");
    case StatusPrompt::PlayFirstMeld:
        return QV_TR("Prompts", "Click on the table to play the meld.");
    case StatusPrompt::OpponentThinking:
        return QV_TR("Prompts", "Opponent is thinking...");
    case StatusPrompt::EndOfRound:
        return QV_TR("Prompts", "End of round.");
    case StatusPrompt::EndOfGame:
        return QV_TR("Prompts", "End of game.");
    case StatusPrompt::ReadyToStart:
        return QV_TR("Prompts", "Ready to start.");
    case StatusPrompt::LoadingCards:
        return QV_TR("Prompts", "Loading card images...");
    case StatusPrompt::EndOfAutoPlay:
        return QV_TR("Prompts", "End of AutoPlay.");
    case StatusPrompt::PressStartButton:
        return QV_TR("Prompts", "  <--- Press button to start");
    case StatusPrompt::AutoPlayPlayerHand:
        return QV_TR("Prompts", "AutoPlay: Player's Hand");
    case StatusPrompt::AutoPlayOpponentHand:
        return QV_TR("Prompts", "AutoPlay: Opponent's Hand");
    default:
        return "";
    }
}
} // namespace

std::vector<std::string> EveryStatusText() {
    std::vector<std::string> texts { UnbornPrompt };
    // Walks all numbers from 0 to 902 and keeps those with a text; the gaps between the
    // enumerators fall to the empty default. The enum has a fixed underlying type, so casting a
    // number without a name is well defined. A prompt numbered above the last one named here would
    // be missed.
    for (int code = 0; code <= static_cast<int>(StatusPrompt::AutoPlayOpponentHand); ++code)
        if (const char* text = TableText(static_cast<StatusPrompt>(code)); *text != 0)
            texts.emplace_back(text);
    for (const Refusal& refusal : EveryRefusal())
        texts.emplace_back(refusal.statusText);
    return texts;
}

std::string PromptTextFor(const GameContext& ctx, StatusPrompt prompt) {
    // Only this prompt invites the user to meld outright, so it is swapped while the rules do not
    // yet let the player meld. The prompt's code stays MeldOrDiscard.
    if (prompt == StatusPrompt::MeldOrDiscard
        && !MayMeld(ctx.state, SideCode::Player, ctx.prefs.rules))
        return UnbornPrompt;
    return TableText(prompt);
}

void ShowPrompt(GameContext& ctx, StatusPrompt prompt) {
    std::string text;
    // While the AutoPlayer runs, each prompt but its own end gives way to the name of the hand in
    // play. WhoseTurn must therefore be set before this is called.
    if (ctx.autoPlay.AutoPlayerRunning && prompt != StatusPrompt::EndOfAutoPlay
        && !ctx.prefs.StatusScores) {
        prompt = ctx.state.WhoseTurn == SideCode::Player ? StatusPrompt::AutoPlayPlayerHand
                                                         : StatusPrompt::AutoPlayOpponentHand;
        // The start prompt gets through whatever the preferences say, since the game waits on it.
        // Any other prompt leaves the text empty when NoStatus or StatusScores is on, which blanks
        // the field.
        text = TableText(prompt);
    } else if (prompt == StatusPrompt::PressStartButton
        || (!ctx.prefs.NoStatus && !ctx.prefs.StatusScores)) {
        text = PromptTextFor(ctx, prompt);
    }
    // The view is left alone when the text is the same, unless a refusal covers it: then the
    // prompt has to be sent again even though its text did not change.
    if (text != ctx.prompt.PromptText || !ctx.turn.RefusalText.empty()) {
        ctx.turn.RefusalText.clear();
        ctx.turn.LastRefusal = RefusalCode::None;
        ctx.prompt.PromptText = text;
        if (prompt == StatusPrompt::PressStartButton)
            ctx.ports.view.ShowStartPrompt(text);
        else
            ctx.ports.view.ShowStatusText(text);
    }
    // Stored even when nothing was redrawn. Under the AutoPlayer this is the substituted code, not
    // the one asked for.
    ctx.prompt.PromptCode = prompt;
}

StatusPrompt MeldPhasePrompt(const GameContext& ctx) {
    const int selected = ctx.state.PlayerHand.SelectedCount;
    const bool meldsOnTable = ctx.state.Melds.MeldCount > 0;
    if (selected == 0)
        return StatusPrompt::MeldOrDiscard;
    // With a meld on the table, two selected cards give AddToMeld and a third changes it to
    // PlayNewMeld, because three cards are the least that can make a meld of their own.
    if (selected < 3)
        return meldsOnTable ? StatusPrompt::AddToMeld : StatusPrompt::SelectThreeToMeld;
    return meldsOnTable ? StatusPrompt::PlayNewMeld : StatusPrompt::PlayFirstMeld;
}

void PromptForPhase(GameContext& ctx, TurnPhase phase) {
    ctx.state.Phase = phase;
    // The phase is stored first because the game depends on it even when no prompt is shown. The
    // AutoPlayer needs neither the prompts nor the swap control, so for it nothing else happens
    // here.
    if (ctx.autoPlay.AutoPlayerRunning)
        return;
    if (phase == TurnPhase::TakeCard) {
        ctx.state.WhoseTurn = SideCode::Player;
        ctx.ports.view.EnableSwapCards(true);
        // Clearing the refusal also resets the last refusal code, so the same mistake rings the
        // bell again in the new phase.
        ShowRefusal(ctx, RefusalCode::None);
        ShowPrompt(ctx, StatusPrompt::TakeCard);
    } else if (phase == TurnPhase::MeldOrDiscard) {
        ShowRefusal(ctx, RefusalCode::None);
        ShowPrompt(ctx, MeldPhasePrompt(ctx));
    }
}

void StartReminder(GameContext& ctx, SideCode side) {
    const GameState& s = ctx.state;
    const bool opponent = side == SideCode::Opponent;
    // The first round is announced by the game's number and later ones by the round's: round 1 of
    // game 3 speaks of Game 3, round 2 of Round 2.
    const std::string spoken = s.RoundNumber == 1
        ? Compose(
            opponent ? QV_TR("Speech", "I start Game %1") : QV_TR("Speech", "You start Game %1"),
            { WithSignPosition(s.GameNumber) })
        : Compose(
            opponent ? QV_TR("Speech", "I start Round %1") : QV_TR("Speech", "You start Round %1"),
            { WithSignPosition(s.RoundNumber) });
    // This preference drops only the message box; the sentence is still spoken.
    if (ctx.prefs.NoStartReminder) {
        SpeakText(ctx, spoken);
        return;
    }
    if (ctx.autoPlay.AutoPlayerRunning)
        return;
    std::string text = opponent ? QV_TR("Messages", "Opponent's turn to start first")
                                : QV_TR("Messages", "Your turn to start first");
    // The side that wins the cut does not start, so the opponent starting means the user won it.
    if (ctx.prefs.NewGameDealCut && (ctx.flow.CutDone || ctx.flow.SameDeal))
        text = opponent
            ? QV_TR("Messages", "You won the cut for deal\n\nOpponent's turn to start first")
            : QV_TR("Messages", "Opponent won the cut for deal\n\nYour turn to start first");
    const std::string title = Compose(QV_TR("Messages", "Game %1 - Round %2"),
        { std::to_string(s.GameNumber), std::to_string(s.RoundNumber) });
    ShowMessage(ctx,
        { .text = text,
            .kind = MessageKind::Announcement,
            .captions = { QV_TR("Messages", "OK") },
            .title = title,
            .speech = spoken });
    WaitForSilence(ctx);
}

} // namespace quorvane
