// The one message dialog every question and notice goes through, the bell and the timed pause.
#pragma once

#include "ports/Dialogs.h"

#include <array>
#include <optional>
#include <string>

namespace quorvane {

struct GameContext;

// Shows a modal message and returns the button pressed (1..4), or 0 when a message is already
// open. The request's phrase, or else the one in PendingSpeech, is spoken as it opens; the
// pending phrase is cleared then.
int ShowMessage(GameContext& ctx, const MessageRequest& request);
// A question with the buttons "Yes" and "No": true for "Yes".
bool AskYesNo(GameContext& ctx, std::string text, std::string title,
    std::optional<std::string> speech = std::nullopt);

// The button that Escape answers a message with: "Cancel", else "No" or "No Thanks", else "OK"
// (which only closes the messages it stands in beside a button that acts), else the only button
// shown; 0 when there is no such button (Escape then does nothing). "Assist" and "Scores" never
// answer a message.
int CancellingButton(const std::array<std::string, 4>& captions);

// The system beep, unless NoBell is on.
void Bell(GameContext& ctx);

// A pause that keeps the window alive; skipped while a suggestion is worked out or the
// AutoPlayer runs quickly, cut short when the AutoPlayer is switched off.
void Delay(GameContext& ctx, int milliseconds);

} // namespace quorvane
