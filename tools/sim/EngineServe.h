// One of our own levels answering the engine protocol on standard input and output
// (`quorvane-sim --serve LEVEL`), so that two builds can be matched against each other.
#pragma once

#include "EngineProtocol.h"
#include "Json.h"
#include "core/Preferences.h"
#include "game/GameContext.h"

#include <iosfwd>

namespace quorvane::sim {

// The action the level would take at a decision, from the state the host sent (the side that
// decides plays as the user; the other side's hidden cards and the stock are dealt from the
// cards the side has not seen, which the level never looks at one by one). Refused actions
// (as the host lists them) are not answered again.
Action ServeDecision(SkillLevel level, const SearchBudget& budget, const Rules& rules,
    const Json& state, const Json* refused);

// Answers the host's messages until "quit" or the end of the input; the exit status.
int Serve(SkillLevel level, const SearchBudget& budget, std::istream& in, std::ostream& out);

} // namespace quorvane::sim
