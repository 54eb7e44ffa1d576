// The menu commands: each item of the menu bar and of the pop-up menu carried to its operation,
// behind the busy guard and its confirmation where it has them.
#pragma once

#include "core/Menus.h"

namespace quorvane {

struct AppState;
struct GameContext;
struct PlayerProfile;

// Runs the command of a chosen item.
void RunCommand(GameContext& ctx, PlayerProfile& profile, AppState& app, MenuItem item);
// The item's key (MenuKeys) was pressed on the Main window: the command as though the item were
// chosen from its menu, a beep when the menu would show it disabled; the new game's key presses
// the start button while the table waits for it.
void MenuKeyPressed(GameContext& ctx, PlayerProfile& profile, AppState& app, MenuItem item);
// Whether the item's command only beeps while the table is held or the AutoPlayer runs.
bool IsGuarded(MenuItem item);

// The busy guard: while the table is held or the AutoPlayer runs, the system beep (whatever
// NoBell says) and false.
bool CommandAllowed(GameContext& ctx);

// The AutoPlayer's toggle (its menu item and its stop button): starts it, at Expert without the
// skill window when startAtExpert is set, or switches a running one off.
void AutoPlayerCommand(GameContext& ctx, PlayerProfile& profile, AppState& app, bool startAtExpert);
// Change Players, then the idle table or the first deal for the player chosen.
void ChangePlayersCommand(GameContext& ctx, PlayerProfile& profile, AppState& app);
// The start button of the idle table: the round commands come back and the game is dealt.
void StartButtonPressed(GameContext& ctx, AppState& app);

} // namespace quorvane
