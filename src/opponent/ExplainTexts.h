// What the Assistant's Explain window says about the user's options in the current situation.
#pragma once

#include "core/Preferences.h"
#include "game/GameState.h"

#include <string>

namespace quorvane {

struct ExplainTexts {
    std::string caption;
    std::string first; // the window's first label
    std::string second; // its second label
    bool operator==(const ExplainTexts&) const = default;
};

// The caption and the two labels for the phase, the selection and the rules as they stand.
ExplainTexts ExplainSituation(const GameState& s, const Rules& rules);
// What "Read It" says: both labels with a pause between them.
std::string ExplainReading(const ExplainTexts& texts);

} // namespace quorvane
