// The AutoPlayer: the computer plays the user's hand too, turn after turn, until it is switched
// off. The skill window and the menus that start it live with the windows.
#pragma once

namespace quorvane {

struct GameContext;

// Plays from a new game until the AutoPlayer is switched off (AutoPlayerSkill and the Quickly
// and Quietly options chosen beforehand), then puts the table back to normal play.
void RunAutoPlayer(GameContext& ctx);
// Whether the AutoPlayer's menu item is still checked.
bool AutoPlayerOn(const GameContext& ctx);

} // namespace quorvane
