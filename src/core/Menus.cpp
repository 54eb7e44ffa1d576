#include "core/Menus.h"

#include <stdexcept>

namespace quorvane {

namespace {
using M = MenuItem;

constexpr MenuEntry Menu(M item, const char* name, const char* caption, bool onBar = true) {
    return { item, item, name, caption, false, true, true, onBar };
}
constexpr MenuEntry Item(M item, M parent, const char* name, const char* caption,
    bool enabled = true, bool visible = true) {
    return { item, parent, name, caption, false, enabled, visible, false };
}
constexpr MenuEntry Line(M parent) {
    return { M::Separator, parent, "", "", true, true, true, false };
}

std::vector<MenuEntry> BuildTree() {
    return {
        Menu(M::menuGame, "menuGame", "&Game"),
        Item(M::menuAutoPlay, M::menuGame, "menuAutoPlay", "&AutoPlayer"),
        Item(M::menuPlayerChange, M::menuGame, "menuPlayerChange", "&Change Players..."),
        Line(M::menuGame),
        Item(M::menuRestartRound, M::menuGame, "menuRestartRound", "&Restart Round"),
        Item(M::menuDeal, M::menuGame, "menuDeal", "Re&deal Game"),
        Line(M::menuGame),
        Item(M::menuClearScoreboard, M::menuGame, "menuClearScoreboard", "Reset Score&board"),
        Item(M::menuSaveScoreboard, M::menuGame, "menuSaveScoreboard", "&Save Scoreboard"),
        Line(M::menuGame),
        Item(M::MenuQuit, M::menuGame, "MenuQuit", "E&xit"),

        Menu(M::menuEdit, "menuEdit", "&Edit"),
        Item(M::menuPlayerUndo, M::menuEdit, "menuPlayerUndo", "&Undo", false),
        Line(M::menuEdit),
        Item(M::menuSwitch, M::menuEdit, "menuSwitch", "S&wap Cards"),
        Line(M::menuEdit),
        Item(M::menuMusicNowPlaying, M::menuEdit, "menuMusicNowPlaying", "&Music Playing", false),
        Line(M::menuEdit),
        Item(M::menuConfigure, M::menuEdit, "menuConfigure", "&Preferences..."),

        Menu(M::menuView, "menuView", "&View"),
        Item(M::menuScorerounds, M::menuView, "menuScorerounds", "&Round Scores"),
        Item(M::MenuScoreBoard, M::menuView, "MenuScoreBoard", "&Game Scores"),
        Line(M::menuView),
        Item(M::menuLeague, M::menuView, "menuLeague", "&League Table"),
        Item(M::menuHallOfFame, M::menuView, "menuHallOfFame", "&Hall Of Fame"),
        Line(M::menuView),
        Item(M::menuRulesBonuses, M::menuView, "menuRulesBonuses", "Toggle Rules/&Bonuses"),
        // Our own additions to the View menu and the pop-up, after the score items.
        Item(M::menuFullScreen, M::menuView, "menuFullScreen", "&Full Screen"),
        Line(M::menuView),
        Item(M::menuProgressChart, M::menuView, "menuProgressChart", "&Progress Chart..."),

        Menu(M::menuAssistant, "menuAssistant", "&Assist"),
        Item(M::menuAssist, M::menuAssistant, "menuAssist", "&Explain"),
        Item(M::menuHint, M::menuAssistant, "menuHint", "&Suggest"),
        Line(M::menuAssistant),
        Item(M::menuRecall, M::menuAssistant, "menuRecall", "&Recall"),
        Item(M::menuShowDistribution, M::menuAssistant, "menuShowDistribution", "&Distribution"),

        Menu(M::menuHelp, "menuHelp", "&Help"),
        Item(M::menuHelpHelp, M::menuHelp, "menuHelpHelp", "&Help On Help"),
        Line(M::menuHelp),
        Item(M::menuHelpContents, M::menuHelp, "menuHelpContents", "Main &Contents"),
        Item(M::menuHelpTopics, M::menuHelp, "menuHelpTopics", "&Search Topics"),
        Line(M::menuHelp),
        Item(M::menuReadHalberin, M::menuHelp, "menuReadHalberin", "ReadMe &File (Halberin)"),
        Item(M::menuReadMe, M::menuHelp, "menuReadMe", "&ReadMe File (Quorvane)"),
        Item(M::menuHomePage, M::menuHelp, "menuHomePage", "&Halberin Home Page (Internet)"),
        Line(M::menuHelp),
        Item(M::MenuAbout, M::menuHelp, "MenuAbout", "&About Quorvane"),

        Menu(M::menuPopup, "menuPopup", "Popup", false),
        Item(M::menuDiscard, M::menuPopup, "menuDiscard", "Discard", true, false),
        { M::discdummy, M::menuPopup, "discdummy", "", true, true, false, false },
        Item(M::menuPopPreferences, M::menuPopup, "menuPopPreferences", "Preferences..."),
        Item(M::menuPopPlaying, M::menuPopup, "menuPopPlaying", "Music Playing", true, false),
        Line(M::menuPopup),
        Item(M::menuPopChangePlayers, M::menuPopup, "menuPopChangePlayers", "Change Players"),
        Item(M::menuPopChangeSkill, M::menuPopup, "menuPopChangeSkill", "Change Skill"),
        Line(M::menuPopup),
        Item(M::menuPopRoundScoreboard, M::menuPopup, "menuPopRoundScoreboard", "Round Scores"),
        Item(M::menuPopGameScoreboard, M::menuPopup, "menuPopGameScoreboard", "Game Scores"),
        Item(M::menuPopProgressChart, M::menuPopup, "menuPopProgressChart", "Progress Chart..."),
        Line(M::menuPopup),
        Item(M::menuPopHelp, M::menuPopup, "menuPopHelp", "Help"),
    };
}
} // namespace

const std::vector<MenuEntry>& MenuTree() {
    static const std::vector<MenuEntry> tree = BuildTree();
    return tree;
}

const MenuEntry& EntryOf(MenuItem item) {
    for (const MenuEntry& entry : MenuTree()) {
        if (entry.item == item)
            return entry;
    }
    throw std::out_of_range("no such menu item");
}

std::vector<MenuEntry> ItemsOf(MenuItem menu) {
    std::vector<MenuEntry> items;
    for (const MenuEntry& entry : MenuTree()) {
        if (entry.parent == menu && entry.item != menu)
            items.push_back(entry);
    }
    return items;
}

const std::array<MenuItem, 5>& TopMenus() {
    static constexpr std::array<MenuItem, 5> menus { M::menuGame, M::menuEdit, M::menuView,
        M::menuAssistant, M::menuHelp };
    return menus;
}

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
        if (entry.item == M::Separator)
            continue;
        MenuItemState& state = states[IndexOf(entry.item)];
        state.enabled = entry.enabled;
        state.visible = entry.visible;
        state.caption = entry.caption;
    }
    return states;
}

} // namespace quorvane
