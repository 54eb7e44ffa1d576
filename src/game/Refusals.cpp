/*
 * Holds the table of refusals and shows one to the user, either in the status field with speech or
 * in a message box. FindRefusal looks up the texts by code, and ShowRefusal keeps the current text
 * and last code in the turn state, which ShowPrompt also reads and clears. The last code outlives
 * the text when a box is used, and this is what keeps the bell from ringing again for a repeated
 * mistake.
 */
#include "game/Refusals.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/SoundEvents.h"
#include "ports/TableView.h"

#include <array>

namespace quorvane {

namespace {
// The size must equal the number of entries. Too many entries fail to compile, but too few leave
// blank ones at the end with null texts, from which EveryStatusText would try to build strings.
// Spoken texts are kept apart from the shown ones since their wording and spelling differ, and an
// empty one means silence.
constexpr std::array<Refusal, 23> refusals { {
    { RefusalCode::WaitForYourTurn, QV_TR("Refusals", "Wait for your turn."),
        QV_TR("Speech", "Wait for your turn.") },
    { RefusalCode::DiscardToEndTurn, QV_TR("Refusals", "Discard to end your turn."),
        QV_TR("Speech", "You must discard.") },
    { RefusalCode::NoMoreCards, QV_TR("Refusals", "There are no more cards."),
        QV_TR("Speech", "No more cards.") },
    { RefusalCode::NothingSelected, QV_TR("Refusals", "Select cards for melding first."),
        QV_TR("Speech", "Select cards first.") },
    { RefusalCode::UnfinishedMeld, QV_TR("Refusals", "Complete unfinished meld first."),
        QV_TR("Speech", "Unfinished meld.") },
    { RefusalCode::TakeCardFirst, QV_TR("Refusals", "Take a card to start your turn."),
        QV_TR("Speech", "Take a card.") },
    { RefusalCode::MustDiscardLastCard, QV_TR("Refusals", "You must discard your last card."),
        QV_TR("Speech", "You must discard.") },
    { RefusalCode::NoCardTakenYet, QV_TR("Refusals", "You haven't taken a card yet."),
        QV_TR("Speech", "Take a card.") },
    { RefusalCode::DeselectBeforeDiscard, QV_TR("Refusals", "Deselect cards before discarding."),
        QV_TR("Speech", "Dee select cards first.") },
    { RefusalCode::TooManySelected, QV_TR("Refusals", "Cannot select more than thirteen cards."),
        QV_TR("Speech", "Too many cards.") },
    { RefusalCode::NoDiscardableCard, QV_TR("Refusals", "You must have a discardable card."),
        QV_TR("Speech", "You must discard.") },
    { RefusalCode::CardsDoNotMeld, QV_TR("Refusals", "These cards cannot meld together."),
        QV_TR("Speech", "In valid meld.") },
    { RefusalCode::CardDoesNotFitMeld,
        QV_TR("Refusals", "Selected card doesn't fit with the meld."),
        QV_TR("Speech", "In valid meld.") },
    { RefusalCode::CardsDoNotFitMeld, QV_TR("Refusals", "Selected cards do not fit with the meld."),
        QV_TR("Speech", "In valid meld.") },
    { RefusalCode::StockCardDoesNotFitMeld,
        QV_TR("Refusals", "Stock card cannot fit with the meld."), "" },
    { RefusalCode::DiscardDoesNotFitMeld,
        QV_TR("Refusals", "That discard does not fit with the meld."), "" },
    { RefusalCode::DiscardJustTaken, QV_TR("Refusals", "Cannot discard the card you just took."),
        QV_TR("Speech", "Discard another.") },
    { RefusalCode::MustMeldCard, QV_TR("Refusals", "You must meld this card (or \"undo\")."),
        QV_TR("Speech", "You must meld this card..") },
    { RefusalCode::NothingToUndo, QV_TR("Refusals", "Nothing to undo (you took a new card)."),
        QV_TR("Speech", "Nothing to undo.") },
    { RefusalCode::DoubleClickToDiscard, QV_TR("Refusals", "Double-click right button to discard."),
        QV_TR("Speech", "Double-click right button to discard.") },
    { RefusalCode::NotYetBorn, QV_TR("Refusals", "Cannot meld until you have been \"born\"."),
        QV_TR("Speech", "You are not born.") },
    { RefusalCode::GoingOutUnfinished, QV_TR("Refusals", "Cannot go out with an unfinished meld."),
        QV_TR("Speech", "Unfinished meld.") },
    { RefusalCode::NoRoomForMeld, QV_TR("Refusals", "There is no room for another meld."),
        QV_TR("Speech", "No room for a meld.") },
} };
} // namespace

std::span<const Refusal> EveryRefusal() {
    return refusals;
}

// A plain search from the front, so codes need not be in order but must be unique: a second entry
// with the same code would never be found. The pointer leads into the constant table and stays
// valid for the whole run.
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
        // The prompt is redrawn only if a refusal was covering it. With the preferences open the
        // status field is left as it is, though the refusal is still forgotten.
        if (!turn.RefusalText.empty()) {
            turn.RefusalText.clear();
            if (!ctx.prompt.PreferencesOpen)
                ctx.ports.view.ShowStatusText(ctx.prompt.PromptText);
        }
        turn.LastRefusal = RefusalCode::None;
        return;
    }
    const Refusal* refusal = FindRefusal(code);
    // A code without an entry changes nothing, so a refusal already on show stays there.
    if (refusal == nullptr)
        return;
    // Compared before the new code is stored. Selecting nothing and trying to meld twice rings
    // once; after the refusal has been cleared with None, the same code rings again.
    if (code != turn.LastRefusal)
        Bell(ctx);
    turn.RefusalText = refusal->statusText;
    turn.LastRefusal = code;
    // Without the box the text stays in the status field, and RefusalText stays set so that a
    // later prompt or None knows there is something to replace.
    if (!ctx.prefs.DisplayErrorBox) {
        ctx.ports.view.ShowRefusalText(turn.RefusalText);
        SpeakText(ctx, refusal->spokenText);
        return;
    }
    // The second caption is left empty for WaitForYourTurn, so Assist is offered only for the
    // other refusals.
    ShowMessage(ctx,
        { .text = turn.RefusalText,
            .kind = MessageKind::Notice,
            .captions = { QV_TR("Messages", "OK"),
                code == RefusalCode::WaitForYourTurn ? "" : QV_TR("Messages", "Assist") },
            .title = QV_TR("Messages", "You Can't Do That"),
            .speech = refusal->spokenText });
    // The box has already shown the text and the status field still holds the prompt, so there is
    // nothing to put back later. LastRefusal is kept on purpose for the bell.
    turn.RefusalText.clear();
}

} // namespace quorvane
