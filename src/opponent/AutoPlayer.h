// The AutoPlayer: the computer plays the user's hand too, turn after turn, until it is switched
// off. The skill window and the menus that start it live with the windows.
#pragma once

namespace quorvane {

struct GameContext;
struct PlayerProfile;

// Plays from a new game until the AutoPlayer is switched off (AutoPlayerSkill and the Quickly
// and Quietly options chosen beforehand), then puts the table back to normal play.
void RunAutoPlayer(GameContext& ctx);
// The same for the program: the AutoPlayer's games are recorded under its skill's name
// ("Carefree" .. "Master"), and afterwards the player comes back with his scoreboard as his file
// holds it.
void AutoPlayerSession(GameContext& ctx, PlayerProfile& profile);
// Whether the AutoPlayer's menu item is still checked.
bool AutoPlayerOn(const GameContext& ctx);

} // namespace quorvane
