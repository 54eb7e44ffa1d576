// The menu bar and the table's pop-up menu as data: every item with its name, caption, parent,
// separators and first state, so the window builds its menus from here, and the states the items
// are in now.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quorvane {

// The items by their control names. Separators have no name of their own, except discdummy,
// which is shown and hidden with the pop-up's discard item.
enum class MenuItem : int {
    // The five menus of the bar, and the pop-up menu.
    menuGame,
    menuEdit,
    menuView,
    menuAssistant,
    menuHelp,
    menuPopup,
    // Game
    menuAutoPlay,
    menuPlayerChange,
    menuRestartRound,
    menuDeal,
    menuClearScoreboard,
    menuSaveScoreboard,
    MenuQuit,
    // Edit
    menuPlayerUndo,
    menuSwitch,
    menuMusicNowPlaying,
    menuConfigure,
    // View
    menuScorerounds,
    MenuScoreBoard,
    menuLeague,
    menuHallOfFame,
    menuRulesBonuses,
    menuFullScreen,
    menuProgressChart,
    // Assist
    menuAssist,
    menuHint,
    menuRecall,
    menuShowDistribution,
    // Help
    menuHelpHelp,
    menuHelpContents,
    menuHelpTopics,
    menuReadHalberin,
    menuReadMe,
    menuHomePage,
    MenuAbout,
    // Pop-up
    menuDiscard,
    discdummy,
    menuPopPreferences,
    menuPopPlaying,
    menuPopChangePlayers,
    menuPopChangeSkill,
    menuPopRoundScoreboard,
    menuPopGameScoreboard,
    menuPopProgressChart,
    menuPopHelp,
    // An unnamed separator line.
    Separator,
};

inline constexpr std::size_t MenuItemCount = static_cast<std::size_t>(MenuItem::Separator);

struct MenuEntry {
    MenuItem item; // Separator for an unnamed line
    MenuItem parent; // the menu it belongs to; a menu's parent is itself
    const char* name; // the control name; empty for an unnamed separator
    const char* caption; // with the ampersand before the access key
    bool separator;
    bool enabled; // the state the item starts in
    bool visible;
    bool onBar; // a menu of the bar (the pop-up menu is not)
};

// Every menu and item in the order the window shows them: each menu followed by its items.
const std::vector<MenuEntry>& MenuTree();
// The entry of a named item or menu.
const MenuEntry& EntryOf(MenuItem item);
// The items of a menu, separators included, in order.
std::vector<MenuEntry> ItemsOf(MenuItem menu);
// The five menus of the bar, left to right.
const std::array<MenuItem, 5>& TopMenus();
// The round commands, enabled and disabled together.
const std::array<MenuItem, 9>& RoundCommands();

// The keys of the items that have one, after the desktop's conventions, in the portable text
// of key sequences ("Ctrl+N"); the first of an item's keys is the one its menu shows. None is
// a key of the table or an access key of the menus (Alt with a letter). F1 opens the help of
// the window in front wherever the game is; the item only shows it.
struct MenuKey {
    MenuItem item;
    std::vector<const char*> keys;
};
const std::vector<MenuKey>& MenuKeys();

struct MenuItemState {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    std::string caption;
};

using MenuStates = std::array<MenuItemState, MenuItemCount>;

// The states of the tree: Undo and Music Playing disabled, the pop-up's Discard (with its
// separator) and Music Playing hidden.
MenuStates InitialMenuStates();

constexpr std::size_t IndexOf(MenuItem item) {
    return static_cast<std::size_t>(item);
}

} // namespace quorvane
