/*
 * Describes the menus as one flat table and answers questions about it. The table is built once on
 * first use and never changes; a menu is tied to its items by the parent field alone, and the row
 * order is the display order. The states, which can change, live in a separate array that starts
 * from the table's values and is indexed by the item's value. The lists of bar menus, round
 * commands and keys stand beside the table and name items by the same values.
 */
#include "core/Menus.h"

#include "core/Translatable.h"

#include <stdexcept>

namespace quorvane {

namespace {
using M = MenuItem;

// A menu is its own parent, so ItemsOf has to leave it out of its own items. Only the pop-up
// passes false for onBar.
constexpr MenuEntry Menu(M item, const char* name, const char* caption, bool onBar = true) {
    return { item, item, name, caption, false, true, true, onBar };
}
// The two trailing flags are first states: Undo passes false and starts disabled, while Discard
// passes true, false and starts enabled but hidden.
constexpr MenuEntry Item(M item, M parent, const char* name, const char* caption,
    bool enabled = true, bool visible = true) {
    return { item, parent, name, caption, false, enabled, visible, false };
}
// Unnamed lines share the one Separator value, so they have no state of their own. A line that
// must come and go needs its own item value, as discdummy has.
constexpr MenuEntry Line(M parent) {
    return { M::Separator, parent, "", "", true, true, true, false };
}

// A new item needs a value before Separator in MenuItem and a row here; without the row its
// initial state keeps an empty caption and EntryOf throws.
std::vector<MenuEntry> BuildTree() {
    return {
        Menu(M::menuGame, "menuGame", QV_TR("Menus", "&Game")),
        Item(M::menuAutoPlay, M::menuGame, "menuAutoPlay", QV_TR("Menus", "&AutoPlayer")),
        Item(M::menuPlayerChange, M::menuGame, "menuPlayerChange",
            QV_TR("Menus", "&Change Players...")),
        Line(M::menuGame),
        Item(
            M::menuRestartRound, M::menuGame, "menuRestartRound", QV_TR("Menus", "&Restart Round")),
        Item(M::menuDeal, M::menuGame, "menuDeal", QV_TR("Menus", "Re&deal Game")),
        Line(M::menuGame),
        Item(M::menuClearScoreboard, M::menuGame, "menuClearScoreboard",
            QV_TR("Menus", "Reset Score&board")),
        Item(M::menuSaveScoreboard, M::menuGame, "menuSaveScoreboard",
            QV_TR("Menus", "&Save Scoreboard")),
        Line(M::menuGame),
        Item(M::MenuQuit, M::menuGame, "MenuQuit", QV_TR("Menus", "E&xit")),

        Menu(M::menuEdit, "menuEdit", QV_TR("Menus", "&Edit")),
        Item(M::menuPlayerUndo, M::menuEdit, "menuPlayerUndo", QV_TR("Menus", "&Undo"), false),
        Line(M::menuEdit),
        Item(M::menuSwitch, M::menuEdit, "menuSwitch", QV_TR("Menus", "S&wap Cards")),
        Line(M::menuEdit),
        Item(M::menuMusicNowPlaying, M::menuEdit, "menuMusicNowPlaying",
            QV_TR("Menus", "&Music Playing"), false),
        Line(M::menuEdit),
        Item(M::menuConfigure, M::menuEdit, "menuConfigure", QV_TR("Menus", "&Preferences...")),

        Menu(M::menuView, "menuView", QV_TR("Menus", "&View")),
        Item(M::menuScorerounds, M::menuView, "menuScorerounds", QV_TR("Menus", "&Round Scores")),
        Item(M::MenuScoreBoard, M::menuView, "MenuScoreBoard", QV_TR("Menus", "&Game Scores")),
        Line(M::menuView),
        Item(M::menuLeague, M::menuView, "menuLeague", QV_TR("Menus", "&League Table")),
        Item(M::menuHallOfFame, M::menuView, "menuHallOfFame", QV_TR("Menus", "&Hall Of Fame")),
        Line(M::menuView),
        Item(M::menuRulesBonuses, M::menuView, "menuRulesBonuses",
            QV_TR("Menus", "Toggle Rules/&Bonuses")),
        // Our own additions to the View menu and the pop-up, after the score items.
        Item(M::menuFullScreen, M::menuView, "menuFullScreen", QV_TR("Menus", "&Full Screen")),
        Line(M::menuView),
        Item(M::menuProgressChart, M::menuView, "menuProgressChart",
            QV_TR("Menus", "&Progress Chart...")),

        Menu(M::menuAssistant, "menuAssistant", QV_TR("Menus", "&Assist")),
        Item(M::menuAssist, M::menuAssistant, "menuAssist", QV_TR("Menus", "&Explain")),
        Item(M::menuHint, M::menuAssistant, "menuHint", QV_TR("Menus", "&Suggest")),
        Line(M::menuAssistant),
        Item(M::menuRecall, M::menuAssistant, "menuRecall", QV_TR("Menus", "&Recall")),
        Item(M::menuShowDistribution, M::menuAssistant, "menuShowDistribution",
            QV_TR("Menus", "&Distribution")),

        Menu(M::menuHelp, "menuHelp", QV_TR("Menus", "&Help")),
        Item(M::menuHelpHelp, M::menuHelp, "menuHelpHelp", QV_TR("Menus", "&Help On Help")),
        Line(M::menuHelp),
        Item(
            M::menuHelpContents, M::menuHelp, "menuHelpContents", QV_TR("Menus", "Main &Contents")),
        Item(M::menuHelpTopics, M::menuHelp, "menuHelpTopics", QV_TR("Menus", "&Search Topics")),
        Line(M::menuHelp),
        Item(M::menuReadHalberin, M::menuHelp, "menuReadHalberin",
            QV_TR("Menus", "ReadMe &File (Halberin)")),
        Item(M::menuReadMe, M::menuHelp, "menuReadMe", QV_TR("Menus", "&ReadMe File (Quorvane)")),
        Item(M::menuHomePage, M::menuHelp, "menuHomePage",
            QV_TR("Menus", "&Halberin Home Page (Internet)")),
        Line(M::menuHelp),
        Item(M::MenuAbout, M::menuHelp, "MenuAbout", QV_TR("Menus", "&About Quorvane")),

        Menu(M::menuPopup, "menuPopup", QV_TR("Menus", "Popup"), false),
        Item(M::menuDiscard, M::menuPopup, "menuDiscard", QV_TR("Menus", "Discard"), true, false),
        { M::discdummy, M::menuPopup, "discdummy", "", true, true, false, false },
        Item(M::menuPopPreferences, M::menuPopup, "menuPopPreferences",
            QV_TR("Menus", "Preferences...")),
        Item(M::menuPopPlaying, M::menuPopup, "menuPopPlaying", QV_TR("Menus", "Music Playing"),
            true, false),
        Line(M::menuPopup),
        Item(M::menuPopChangePlayers, M::menuPopup, "menuPopChangePlayers",
            QV_TR("Menus", "Change Players")),
        Item(M::menuPopChangeSkill, M::menuPopup, "menuPopChangeSkill",
            QV_TR("Menus", "Change Skill")),
        Line(M::menuPopup),
        Item(M::menuPopRoundScoreboard, M::menuPopup, "menuPopRoundScoreboard",
            QV_TR("Menus", "Round Scores")),
        Item(M::menuPopGameScoreboard, M::menuPopup, "menuPopGameScoreboard",
            QV_TR("Menus", "Game Scores")),
        Item(M::menuPopProgressChart, M::menuPopup, "menuPopProgressChart",
            QV_TR("Menus", "Progress Chart...")),
        Line(M::menuPopup),
        Item(M::menuPopHelp, M::menuPopup, "menuPopHelp", QV_TR("Menus", "Help")),
    };
}
} // namespace

// The static lives until the program ends, so references handed out here and by EntryOf can be
// kept.
const std::vector<MenuEntry>& MenuTree() {
    static const std::vector<MenuEntry> tree = BuildTree();
    return tree;
}

// A linear search that returns the first match. Asked for Separator it gives the first line of the
// Game menu; the throw is reached only by a value without a row.
const MenuEntry& EntryOf(MenuItem item) {
    for (const MenuEntry& entry : MenuTree()) {
        if (entry.item == item)
            return entry;
    }
    throw std::out_of_range("no such menu item");
}

// Returns copies in table order. For menuEdit that is seven entries: four items with a line
// between neighbours. An item that is no menu gives an empty list, as no row names it as parent.
std::vector<MenuEntry> ItemsOf(MenuItem menu) {
    std::vector<MenuEntry> items;
    for (const MenuEntry& entry : MenuTree()) {
        if (entry.parent == menu && entry.item != menu)
            items.push_back(entry);
    }
    return items;
}

// The bar's order is written out here apart from the table, so a new bar menu has to be added in
// both places.
const std::array<MenuItem, 5>& TopMenus() {
    static constexpr std::array<MenuItem, 5> menus { M::menuGame, M::menuEdit, M::menuView,
        M::menuAssistant, M::menuHelp };
    return menus;
}

// The commands come from three menus: four from Game, Swap from Edit and the whole of Assist.
const std::array<MenuItem, 9>& RoundCommands() {
    static constexpr std::array<MenuItem, 9> items { M::menuRestartRound, M::menuDeal,
        M::menuAssist, M::menuHint, M::menuSwitch, M::menuShowDistribution, M::menuRecall,
        M::menuClearScoreboard, M::menuSaveScoreboard };
    return items;
}

const std::vector<MenuKey>& MenuKeys() {
    static const std::vector<MenuKey> keys {
        { M::menuDeal, { "Ctrl+N" } },
        { M::MenuQuit, { "Ctrl+Q" } },
        { M::menuPlayerUndo, { "Ctrl+Z" } },
        { M::menuConfigure, { "Ctrl+," } },
        { M::menuFullScreen, { "F11" } },
        // Not H alone: after Alt is let go the menu bar takes its letters, and H opens Help.
        { M::menuHint, { "Ctrl+H" } },
        { M::menuHelpContents, { "F1" } },
    };
    return keys;
}

MenuStates InitialMenuStates() {
    MenuStates states;
    for (const MenuEntry& entry : MenuTree()) {
        // Separator's value equals MenuItemCount, one past the end of the array, so it must be
        // skipped before IndexOf is used. discdummy is a line too, but its own value gives it a
        // state, and it starts hidden.
        if (entry.item == M::Separator)
            continue;
        MenuItemState& state = states[IndexOf(entry.item)];
        state.enabled = entry.enabled;
        state.visible = entry.visible;
        // The caption is copied into the state's own string, so changing it later leaves the table
        // alone. The table has no checked flag, so that stays false.
        state.caption = entry.caption;
    }
    return states;
}

} // namespace quorvane
