// The game's sound effects and spoken phrases: when they play, wait or stay silent.
#pragma once

#include "game/Speaking.h"

#include <string>

namespace quorvane {

struct GameContext;

enum class SoundEvent { StartUp, Shuffle, PlaceCard, Exit, RoundWin, RoundLose, GameWin, GameLose };

// Plays one sound file: to its end when wait is set or speech is on, else asynchronously; with
// sounds off only rings the bell when bellWhenOff is set.
void PlaySoundFile(GameContext& ctx, const std::string& path, bool bellWhenOff, bool wait);
// Returns once the sound in progress has finished, unless waiting is switched off.
void WaitForSilence(GameContext& ctx);
// The sound of a game event, waiting for silence first where the event wants it.
void PlayEventSound(GameContext& ctx, SoundEvent event);

} // namespace quorvane
