#include "game/Refusals.h"

#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/SoundEvents.h"
#include "ports/TableView.h"

#include <array>

namespace quorvane {

namespace {
constexpr std::array<Refusal, 21> refusals { {
    { 1, "Wait for your turn.", "Wait for your turn." },
    { 2, "Discard to end your turn.", "You must discard." },
    { 3, "There are no more cards.", "No more cards." },
    { 6, "Select cards for melding first.", "Select cards first." },
    { 7, "Complete unfinished meld first.", "Unfinished meld." },
    { 8, "Take a card to start your turn.", "Take a card." },
    { 9, "You must discard your last card.", "You must discard." },
    { 10, "You haven't taken a card yet.", "Take a card." },
    { 11, "Deselect cards before discarding.", "Dee select cards first." },
    { 12, "Cannot select more than thirteen cards.", "Too many cards." },
    { 13, "You must have a discardable card.", "You must discard." },
    { 141, "These cards cannot meld together.", "In valid meld." },
    { 142, "Selected card doesn't fit with the meld.", "In valid meld." },
    { 143, "Selected cards do not fit with the meld.", "In valid meld." },
    { 144, "Stock card cannot fit with the meld.", "" },
    { 145, "That discard does not fit with the meld.", "" },
    { 15, "Cannot discard the card you just took.", "Discard another." },
    { 16, "You must meld this card (or \"undo\").", "You must meld this card.." },
    { 17, "Nothing to undo (you took a new card).", "Nothing to undo." },
    { 18, "Double-click right button to discard.", "Double-click right button to discard." },
    { 19, "Cannot meld until you have been \"born\".", "You are not born." },
} };
} // namespace

const Refusal* FindRefusal(int code) {
    for (const Refusal& r : refusals) {
        if (r.code == code)
            return &r;
    }
    return nullptr;
}

void ShowRefusal(GameContext& ctx, int code) {
    TurnState& turn = ctx.turn;
    if (code == 0) {
        if (!turn.RefusalText.empty()) {
            turn.RefusalText.clear();
            if (!ctx.prompt.PreferencesOpen)
                ctx.ports.view.ShowStatusText(ctx.prompt.PromptText);
        }
        turn.LastRefusal = 0;
        return;
    }
    const Refusal* refusal = FindRefusal(code);
    if (refusal == nullptr)
        return;
    if (code != turn.LastRefusal)
        Bell(ctx);
    turn.RefusalText = refusal->statusText;
    turn.LastRefusal = code;
    if (!ctx.prefs.DisplayErrorBox) {
        ctx.ports.view.ShowRefusalText(turn.RefusalText);
        SpeakText(ctx, refusal->spokenText);
        return;
    }
    ctx.message.PendingSpeech = refusal->spokenText;
    ShowMessage(ctx, turn.RefusalText, MessageKind::Notice, "OK", code == 1 ? "" : "Assist", "", "",
        1, "You Can't Do That");
    turn.RefusalText.clear();
}

} // namespace quorvane
