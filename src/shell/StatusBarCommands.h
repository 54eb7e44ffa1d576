// What a click on the status bar does in the game: which presses take hold, the refusals of a
// press while the program is busy, and the commands and settings of the six icons.
#pragma once

namespace quorvane {

struct AppState;
struct GameContext;
struct PlayerProfile;

// A press of the mouse on status-bar item `hit` (an icon 1..6, the start or the stop button).
struct StatusPress {
    bool whileBusy = false; // the program is busy: the press and its release do nothing
    bool ignored = false; // the item does not take this button
    int held = 0; // the item shown pressed until the release, 0 for none
};
StatusPress PressStatusBar(GameContext& ctx, int hit, bool rightButton);

// Takes back the refusal on show when the bar is clicked (errorShown: the bar shows one).
void ClearRefusalOnClick(GameContext& ctx, bool errorShown);

// What the table draws again after an icon's command.
struct IconRedraw {
    bool playerHand = false;
    bool melds = false;
    bool operator==(const IconRedraw&) const = default;
};

// Carries out icon 1..6 released under the pointer: the Assistant, a hint, undo, staggered
// cards, the sort order (the right button locks and unlocks it) and the opponent's meld colour.
IconRedraw RunStatusIcon(
    GameContext& ctx, PlayerProfile& profile, AppState& app, int icon, bool rightButton);

} // namespace quorvane
