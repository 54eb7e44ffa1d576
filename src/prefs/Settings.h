// Loading and saving the current player's preferences, the check for an abnormal end with its
// safe mode, and the first-run check.
#pragma once

#include <string>

namespace quorvane {

struct GameContext;
struct PlayerProfile;

// The section the preferences of the current player live in; while the AutoPlayer plays, the
// section of its skill level.
std::string CurrentSection(const GameContext& ctx, const PlayerProfile& profile);

// Reads every player key of the current section into the running preferences and applies them:
// window and card size, card back, colours, music, speech. In safe mode the effects, sounds,
// music, speech and custom back are forced off and the forced values are saved.
void LoadSettings(GameContext& ctx, PlayerProfile& profile);
// Rewrites the current section with the values that differ from the defaults, in one change of
// the store; when that change is not kept, tells the player so, once a run.
void SaveSettings(GameContext& ctx, PlayerProfile& profile);
// SaveSettings, when AutoSave is on and no load is applying the window size.
void SaveSettingsIfAuto(GameContext& ctx, PlayerProfile& profile);

// Start-up: after an abnormal end, offers safe mode; then marks the run as not yet ended cleanly,
// telling the player when that cannot be written (no preference of the run will be kept).
void CheckPreviousExit(GameContext& ctx, PlayerProfile& profile);
// True on the first run, whose day number is then remembered.
bool CheckFirstRun(GameContext& ctx, PlayerProfile& profile);
// A clean exit: the next start does not ask about safe mode.
void RecordCleanExit(PlayerProfile& profile);

// AutoResume is on exactly when LastPlayer is not empty.
void ReadAutoResume(PlayerProfile& profile);
std::string ReadLastPlayer(PlayerProfile& profile);
// The home page's address as the player configured it, or "" when none is set.
std::string ReadHomePage(PlayerProfile& profile);
// Applying the preferences: LastPlayer becomes the current player (AutoResume on) or empty.
void WriteLastPlayer(PlayerProfile& profile);

} // namespace quorvane
