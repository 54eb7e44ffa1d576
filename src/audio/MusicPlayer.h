// Background music: playing a piece, stopping it, choosing the next one by the play method, and
// the Music Playing command.
#pragma once

#include "ports/SplashHooks.h"

#include <string>
#include <vector>

namespace quorvane {

struct GameContext;

enum class PlayMethod : int { Single = 0, Repeat = 1, Cycle = 2, Random = 3 };

// Opens and plays one piece, when music is on and nothing plays yet; failures stay silent.
void PlayMusicFile(GameContext& ctx, const std::string& path);
// Closes the piece that plays, if any.
void StopMusic(GameContext& ctx);
// Plays what follows by the mode: 0 stops, 1 repeats the configured piece, 2 the next piece of
// the folder, 3 (or any other mode) a random other piece of the folder.
void AdvanceMusic(GameContext& ctx, int mode);
// The music timer's tick: a piece that has ended moves on by the play method.
void MusicTimerTick(GameContext& ctx);
// Applies changed music preferences: the chosen file, play method and whether music is on.
void StartMusic(GameContext& ctx, const std::string& chosenFile, int chosenMethod, bool musicOn);
// Starts the music as the player's preferences are loaded, with the missing-file notice;
// musicHeldOff: the player has music on, and only the missing device turned it off for the run.
void StartMusicAtLoad(GameContext& ctx, bool musicHeldOff, const SplashHooks& splash = {});
// The Music Playing command: what plays, with "Skip", "Stop" and "OK". Returns the button.
int MusicPlayingCommand(GameContext& ctx);
// At exit: stops the music and closes the output once more.
void CloseMusic(GameContext& ctx);

// The notice of music missing at load: the piece named, or, when none could be found (music
// empty), the piece looked for or its folder when that is gone too.
std::string MissingMusicText(const std::string& music, const std::string& lookedFor);
// How often the timer looks at a piece of the given length: never less often than a minute.
int MusicTimerInterval(int lengthMs);
// The pieces ("*.mid", any case) of a folder, as names in name order; empty when the folder
// cannot be listed, which listed tells apart from an empty folder.
std::vector<std::string> MusicPieces(const std::string& folder, bool* listed = nullptr);

} // namespace quorvane
