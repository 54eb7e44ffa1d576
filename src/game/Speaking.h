// The game's spoken phrases: opening the speech engine with the player's voice and dictionary,
// speaking, and resetting the engine when its settings change or the program ends.
#pragma once

#include "ports/SplashHooks.h"

#include <string>

namespace quorvane {

struct GameContext;

// Loads the dictionary and opens the voice; on failure tells the user and turns speech off.
bool OpenSpeechEngine(GameContext& ctx, const SplashHooks& splash = {});
// Speaks a phrase when speech is on and the AutoPlayer is not running quietly; clears the
// pending phrase of the message dialog either way.
void SpeakText(GameContext& ctx, const std::string& text);
// Speaks a short phrase about the table's focus: what is being said is cut off first, so only the
// newest focus is heard as the focus moves on.
void SpeakFocus(GameContext& ctx, const std::string& text);
// Closes the engine so the next phrase opens it with the current settings.
void ResetSpeech(GameContext& ctx);
// Silences speech for good at exit.
void PurgeSpeech(GameContext& ctx);

} // namespace quorvane
