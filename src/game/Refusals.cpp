#include "game/Refusals.h"

#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/SoundEvents.h"
#include "ports/TableView.h"

#include <array>

namespace quorvane {

namespace {
constexpr std::array<Refusal, 23> refusals { {
    { RefusalCode::WaitForYourTurn, "Wait for your turn.", "Wait for your turn." },
    { RefusalCode::DiscardToEndTurn, "Discard to end your turn.", "You must discard." },
    { RefusalCode::NoMoreCards, "There are no more cards.", "No more cards." },
    { RefusalCode::NothingSelected, "Select cards for melding first.", "Select cards first." },
    { RefusalCode::UnfinishedMeld, "Complete unfinished meld first.", "Unfinished meld." },
    { RefusalCode::TakeCardFirst, "Take a card to start your turn.", "Take a card." },
    { RefusalCode::MustDiscardLastCard, "You must discard your last card.", "You must discard." },
    { RefusalCode::NoCardTakenYet, "You haven't taken a card yet.", "Take a card." },
    { RefusalCode::DeselectBeforeDiscard, "Deselect cards before discarding.",
        "Dee select cards first." },
    { RefusalCode::TooManySelected, "Cannot select more than thirteen cards.", "Too many cards." },
    { RefusalCode::NoDiscardableCard, "You must have a discardable card.", "You must discard." },
    { RefusalCode::CardsDoNotMeld, "These cards cannot meld together.", "In valid meld." },
    { RefusalCode::CardDoesNotFitMeld, "Selected card doesn't fit with the meld.",
        "In valid meld." },
    { RefusalCode::CardsDoNotFitMeld, "Selected cards do not fit with the meld.",
        "In valid meld." },
    { RefusalCode::StockCardDoesNotFitMeld, "Stock card cannot fit with the meld.", "" },
    { RefusalCode::DiscardDoesNotFitMeld, "That discard does not fit with the meld.", "" },
    { RefusalCode::DiscardJustTaken, "Cannot discard the card you just took.", "Discard another." },
    { RefusalCode::MustMeldCard, "You must meld this card (or \"undo\").",
        "You must meld this card.." },
    { RefusalCode::NothingToUndo, "Nothing to undo (you took a new card).", "Nothing to undo." },
    { RefusalCode::DoubleClickToDiscard, "Double-click right button to discard.",
        "Double-click right button to discard." },
    { RefusalCode::NotYetBorn, "Cannot meld until you have been \"born\".", "You are not born." },
    { RefusalCode::GoingOutUnfinished, "Cannot go out with an unfinished meld.",
        "Unfinished meld." },
    { RefusalCode::NoRoomForMeld, "There is no room for another meld.", "No room for a meld." },
} };
} // namespace

const Refusal* FindRefusal(RefusalCode code) {
    for (const Refusal& r : refusals) {
        if (r.code == code)
            return &r;
    }
    return nullptr;
}

void ShowRefusal(GameContext& ctx, RefusalCode code) {
    TurnState& turn = ctx.turn;
    if (code == RefusalCode::None) {
        if (!turn.RefusalText.empty()) {
            turn.RefusalText.clear();
            if (!ctx.prompt.PreferencesOpen)
                ctx.ports.view.ShowStatusText(ctx.prompt.PromptText);
        }
        turn.LastRefusal = RefusalCode::None;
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
    ShowMessage(ctx,
        { .text = turn.RefusalText,
            .kind = MessageKind::Notice,
            .captions = { "OK", code == RefusalCode::WaitForYourTurn ? "" : "Assist" },
            .title = "You Can't Do That",
            .speech = refusal->spokenText });
    turn.RefusalText.clear();
}

} // namespace quorvane
