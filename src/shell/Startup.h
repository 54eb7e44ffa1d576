// The program's start: the splash window, the one-copy check, the devices, the card images, the
// offer of safe mode, the player and his preferences, the table, the greeting, the first-run
// welcome, and then the idle table or the first deal.
#pragma once

#include <string>

namespace quorvane {

struct AppState;
struct GameContext;
struct PlayerProfile;

enum class StartupResult {
    Running, // the table is up: run the event loop
    AlreadyRunning, // another copy runs for this user; nothing was touched
    MissingCardImages, // the fatal notice was shown
    Exited, // the user chose to leave (a corrupt scoreboard)
};

StartupResult StartProgram(GameContext& ctx, PlayerProfile& profile, AppState& app);

} // namespace quorvane
