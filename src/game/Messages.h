// The one message dialog every question and notice goes through, the bell and the timed pause.
#pragma once

#include "ports/Dialogs.h"

#include <string>

namespace quorvane {

struct GameContext;

// Shows a modal message and returns the button pressed (1..4), or 0 when a message is already
// open. The phrase in PendingSpeech is spoken as it opens and then cleared.
int ShowMessage(GameContext& ctx, const std::string& text, MessageKind kind,
    const std::string& caption1, const std::string& caption2, const std::string& caption3,
    const std::string& caption4, int defaultButton, const std::string& title);

// The system beep, unless NoBell is on.
void Bell(GameContext& ctx);

// A pause that keeps the window alive; skipped while a suggestion is worked out or the
// AutoPlayer runs quickly, cut short when the AutoPlayer is switched off.
void Delay(GameContext& ctx, int milliseconds);

} // namespace quorvane
