// The Main window's menu bar and the table's pop-up menu, built from the menu tree: each item an
// action that runs its command, and each state the engine sets shown on its action; the items'
// keys shown in the menus and taken on the Main window.
#pragma once

#include "core/Cards.h"
#include "ports/MenuBar.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quorvane {

struct AppState;
struct GameContext;
struct PlayerProfile;

class MenuBuilder : public QObject, public MenuBar {
public:
    // Builds the menus in the states the context holds; the window takes the bar.
    MenuBuilder(GameContext& ctx, PlayerProfile& profile, AppState& app, QWidget* window);
    ~MenuBuilder() override;

    QMenuBar* Bar() const { return bar_; }
    QMenu* Popup() const { return popup_; }
    // A menu of the bar, or the pop-up menu; nullptr for an item.
    QMenu* MenuOf(MenuItem menu) const;
    // The action of an item, or of a menu (its title), or of the discard item's separator.
    QAction* Action(MenuItem item) const { return actions_[IndexOf(item)]; }

    // Opens the pop-up menu at a point of the screen, offering the card to discard (0 for none).
    // True when the discard item was chosen while nothing held the table; any other item's
    // command has run when it returns.
    bool ExecPopup(CardCode discardCard, const QPoint& at);
    // How the pop-up menu is run: modally at the point, by default; tests choose for the user.
    std::function<QAction*(QMenu&, const QPoint&)> runPopup;

    void ApplyItemState(MenuItem item, const MenuItemState& state) override;

    // The keys of an item as the Main window takes them: its keys of the menu tree, and the
    // desktop's own key for Preferences where it has one.
    static QList<QKeySequence> KeysOf(MenuItem item);

private:
    GameContext& ctx_;
    PlayerProfile& profile_;
    AppState& app_;
    QMenuBar* bar_;
    QMenu* popup_;
    std::array<QMenu*, MenuItemCount> menus_ {};
    std::array<QAction*, MenuItemCount> actions_ {};
};

} // namespace quorvane
