// Leaving the program: the save question, "Are You Sure?", music and speech stopped, the exit
// sound heard to its end, the game list file removed and the clean exit recorded.
#pragma once

#include "ports/AppShell.h"

namespace quorvane {

struct AppState;
struct GameContext;
struct PlayerProfile;

enum class ExitMode {
    Asked, // the Exit command, or "No" to another game: may be cancelled
    Forced, // the user chose to leave over a corrupt scoreboard
    WindowClosedByUser, // the title-bar button or the system menu: cannot be refused
    WindowClosedBySystem, // the session ends or a task manager closes the window
};

// Runs the exit; false when the user cancelled it (only in mode Asked), everything then being as
// it was. On true the process ends as soon as the caller returns to the event loop.
bool ExitProgram(GameContext& ctx, PlayerProfile& profile, AppState& app, ExitMode mode);

// The round flow's way out ("No" to another game): the exit in mode Asked.
class ShellExit : public AppShell {
public:
    void Attach(GameContext& ctx, PlayerProfile& profile, AppState& app) {
        ctx_ = &ctx;
        profile_ = &profile;
        app_ = &app;
    }
    bool ExitProgram() override;

private:
    GameContext* ctx_ = nullptr;
    PlayerProfile* profile_ = nullptr;
    AppState* app_ = nullptr;
};

} // namespace quorvane
