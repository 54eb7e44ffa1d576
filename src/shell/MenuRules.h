// When the menu items are enabled, shown and checked: the rules as plain functions of the game,
// and the changes that keep the window's items and their engine-side states together.
#pragma once

#include "core/Cards.h"
#include "core/Menus.h"

namespace quorvane {

struct AppState;
struct GameContext;
struct GameState;
struct Preferences;
struct Rules;

// Undo has something to undo: cards of the hand are selected, or the user took or melded in
// this turn.
bool UndoEnabled(const GameState& state);
// At least one rule or bonus option is on, so the rules/bonuses panel has a page to show.
bool RulesPanelHasContent(const Rules& rules);
// "Toggle Rules/Bonuses" when the View menu opens.
bool RulesBonusesEnabled(const Preferences& prefs);

// One item's state, mirrored in the shell's state and shown by the window.
void SetItemEnabled(AppState& app, MenuItem item, bool enabled);
void SetItemVisible(AppState& app, MenuItem item, bool visible);
void SetItemChecked(AppState& app, MenuItem item, bool checked);
void SetItemCaption(AppState& app, MenuItem item, const std::string& caption);
// Puts every item back into the state the tree starts with, and shows it.
void ResetMenus(AppState& app);

// The group operations.
void EnableRoundCommands(AppState& app, bool enabled);
void EnableTopMenus(AppState& app, bool enabled);

// Swap Cards: enabled when the user's turn begins, disabled by the first take.
void SetSwapCardsEnabled(AppState& app, bool enabled);
// A MIDI piece is open: the Edit menu's item enabled and the pop-up's twin shown.
void SetMusicPlaying(AppState& app, bool playing);
// The pop-up's first item, "Discard " + the card's name, with its separator; 0 hides both.
void ShowDiscardItem(AppState& app, CardCode card);

// A menu of the bar is opening.
void MenuOpened(const GameContext& ctx, AppState& app, MenuItem menu);
// The pop-up menu is opening: a refusal on show gives way to the prompt, unless the table is
// held by an operation.
void PopupOpened(GameContext& ctx);
// The pop-up's discard item was chosen: it counts only while nothing holds the table.
bool PopupDiscardAccepted(const GameContext& ctx);

} // namespace quorvane
