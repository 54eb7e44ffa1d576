// The keyboard on the table: Tab and the arrow keys move the table's focus, and the keys that
// act press what the focus is on, through the same targets as the mouse's clicks (the table
// interaction) and the status bar's Start button and sort icon, so every refusal, prompt, sound,
// animation and record is the mouse's.
#pragma once

#include "ports/TableView.h"
#include "table/TableFocus.h"

#include <functional>

namespace quorvane {

struct AppState;
struct GameContext;
struct PlayerProfile;
class TableInteraction;

enum class TableKey {
    Next, // Tab
    Previous, // Shift+Tab
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Enter,
    Space,
    Discard, // Delete or D
    MoveLeft, // Ctrl+Left
    MoveRight, // Ctrl+Right
    Sort, // S
};

class TableKeys {
public:
    TableKeys(
        GameContext& ctx, PlayerProfile& profile, AppState& app, TableInteraction& interaction);

    // Carries out a key of the table.
    void Key(TableKey key);
    // The focus, kept on its card as the game moves.
    TableFocus Focus() const;
    void SetFocus(const TableFocus& focus);

    // Whether an area takes presses now (a disabled area's clicks do nothing); all do without it.
    std::function<bool(TableArea)> areaEnabled;
    // Told when the focus moved to another card or place.
    std::function<void(const TableFocus&)> focusMoved;

private:
    void Press(TableKey key, const TableFocus& focus);
    bool Enabled(TableArea area) const { return !areaEnabled || areaEnabled(area); }

    GameContext& ctx_;
    PlayerProfile& profile_;
    AppState& app_;
    TableInteraction& interaction_;
    TableFocus focus_;
};

} // namespace quorvane
