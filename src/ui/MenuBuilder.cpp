// The menu bar and the pop-up menu built from the menu tree, with the states the engine sets.
#include "ui/MenuBuilder.h"

#include "game/GameContext.h"
#include "shell/AppState.h"
#include "shell/Commands.h"
#include "shell/MenuRules.h"
#include "ui/Translation.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace quorvane {

MenuBuilder::MenuBuilder(GameContext& ctx, PlayerProfile& profile, AppState& app, QWidget* window)
    : ctx_(ctx)
    , profile_(profile)
    , app_(app)
    , bar_(new QMenuBar(window))
    , popup_(new QMenu(window)) {
    runPopup = [](QMenu& menu, const QPoint& at) { return menu.exec(at); };
    for (const MenuEntry& entry : MenuTree()) {
        if (entry.item == entry.parent) {
            QMenu* menu = popup_;
            if (entry.onBar)
                menu = bar_->addMenu(Translated(entry.caption));
            else
                menu->setTitle(Translated(entry.caption));
            menu->setObjectName(entry.name);
            menus_[IndexOf(entry.item)] = menu;
            actions_[IndexOf(entry.item)] = menu->menuAction();
            const MenuItem item = entry.item;
            // The rules that follow the table are looked at as the menu opens; the pop-up has
            // its own opening in ExecPopup.
            if (entry.onBar)
                connect(menu, &QMenu::aboutToShow, this,
                    [this, item] { MenuOpened(ctx_, app_, item); });
            continue;
        }
        QMenu* menu = menus_[IndexOf(entry.parent)];
        if (entry.separator) {
            QAction* line = menu->addSeparator();
            if (entry.item != MenuItem::Separator)
                actions_[IndexOf(entry.item)] = line;
            continue;
        }
        QAction* action = menu->addAction(Translated(entry.caption));
        action->setObjectName(entry.name);
        actions_[IndexOf(entry.item)] = action;
        // The pop-up's choice is carried out once its menu has closed, in ExecPopup.
        if (entry.parent != MenuItem::menuPopup) {
            const MenuItem item = entry.item;
            connect(action, &QAction::triggered, this, [this, item] {
                // An item's key pressed inside its open menu leaves the menu open: it closes
                // before the command runs, as it does for a click.
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                RunCommand(ctx_, profile_, app_, item);
            });
        }
    }
    for (std::size_t i = 0; i < MenuItemCount; ++i)
        ApplyItemState(static_cast<MenuItem>(i), app_.menus[i]);

    for (const MenuKey& key : MenuKeys()) {
        const MenuItem item = key.item;
        const QList<QKeySequence> keys = KeysOf(item);
        // The menu shows the key (and the tools read it from the item); inside the open menu the
        // key chooses the item as its access key would.
        QAction* action = Action(item);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        // F1 is the help's own key everywhere (the help of the window in front).
        if (item == MenuItem::menuHelpContents)
            continue;
        // On the Main window the key runs the item as the menu would, with its rules looked at
        // first, so an item that is enabled only as its menu opens (Undo) takes its key at once.
        for (const QKeySequence& sequence : keys) {
            auto* shortcut = new QShortcut(sequence, window);
            shortcut->setObjectName(QString("key_%1").arg(QString::fromUtf8(EntryOf(item).name)));
            shortcut->setAutoRepeat(false);
            connect(shortcut, &QShortcut::activated, this,
                [this, item] { MenuKeyPressed(ctx_, profile_, app_, item); });
        }
    }
}

QList<QKeySequence> MenuBuilder::KeysOf(MenuItem item) {
    QList<QKeySequence> keys;
    for (const MenuKey& key : MenuKeys())
        if (key.item == item)
            for (const char* text : key.keys)
                keys << QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
    if (item == MenuItem::menuConfigure)
        for (const QKeySequence& standard : QKeySequence::keyBindings(QKeySequence::Preferences))
            if (!keys.contains(standard))
                keys << standard;
    return keys;
}

MenuBuilder::~MenuBuilder() {
    if (app_.menuBar == this)
        app_.menuBar = nullptr;
}

QMenu* MenuBuilder::MenuOf(MenuItem menu) const {
    return menus_[IndexOf(menu)];
}

bool MenuBuilder::ExecPopup(CardCode discardCard, const QPoint& at) {
    ShowDiscardItem(app_, discardCard);
    PopupOpened(ctx_);
    QAction* chosen = runPopup(*popup_, at);
    if (!chosen)
        return false;
    if (chosen == Action(MenuItem::menuDiscard))
        return discardCard != 0 && PopupDiscardAccepted(ctx_);
    for (const MenuEntry& entry : ItemsOf(MenuItem::menuPopup)) {
        if (entry.item != MenuItem::Separator && Action(entry.item) == chosen) {
            RunCommand(ctx_, profile_, app_, entry.item);
            break;
        }
    }
    return false;
}

void MenuBuilder::ApplyItemState(MenuItem item, const MenuItemState& state) {
    QAction* action = Action(item);
    if (!action)
        return;
    action->setEnabled(state.enabled);
    if (!MenuOf(item)) {
        action->setVisible(state.visible);
        if (!state.caption.empty() && !action->isSeparator())
            action->setText(Translated(state.caption));
        // Only a checked item shows a check box: the AutoPlayer's while it plays.
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
    }
}

} // namespace quorvane
