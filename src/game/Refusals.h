// The numbered refusals of the user's actions, with their status and spoken texts.
#pragma once

#include <string>

namespace quorvane {

struct GameContext;

struct Refusal {
    int code;
    const char* statusText;
    const char* spokenText; // empty: nothing is spoken
};

// The refusal with this code, or nullptr for an unknown code.
const Refusal* FindRefusal(int code);

// Shows a refusal (0 clears the one on show and puts the prompt back). The bell rings when the
// refusal differs from the previous one.
void ShowRefusal(GameContext& ctx, int code);

} // namespace quorvane
