// The table as the desktop's accessibility tools read it: each card area a named list, each card
// the user may see a named item with its selected and focused states, the status bar's prompt,
// fields and scores, the score sheet, banners and rules panel by what they show; the events that
// tell a screen reader what changed, and a notice object whose every notice the screen reader
// speaks. A card the user cannot see (the opponent's face down, the stock's) is never named,
// only counted.
#pragma once

#include "table/TableFocus.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QAccessibleEvent;
class QWidget;

namespace quorvane {

struct GameContext;

enum class AccessibleArea {
    Stock,
    Discards,
    Hand,
    Melds,
    Table,
    OpponentHand,
    StatusBar,
    ScoreSheet,
    PlayerBanner,
    OpponentBanner,
    RulesPanel,
    Notices,
};

// What the accessible table reads from, owned by the window.
struct TableReader {
    GameContext* ctx = nullptr;
    std::function<TableFocus()> focus;
    // Whether the focus is shown (the table's keys have been used).
    std::function<bool()> focusShown;
    std::function<bool()> opponentFaceUp;
    // The card's rectangle on the screen, empty when it is not on show.
    std::function<QRect(const TableFocus&)> cardRect;
    std::function<QString()> statusText;
    // The status bar's fields as they read ("Stock: 25", "Round: 1", ...), left to right.
    std::function<QStringList()> statusFields;
    // The text shown on a panel (the score sheet, a banner, the rules panel), in words.
    std::function<QString(AccessibleArea)> panelText;
};

// Makes the widget read as the given table area (its interface is made on first asking).
void ExposeTableArea(QWidget* widget, AccessibleArea area, const TableReader* reader);
// The widget is read no more (before it or the reader goes).
void ForgetTableArea(QWidget* widget);
// Tells the tools the focus is on the area's focused card (or on the area) now.
void AnnounceFocus(QWidget* areaWidget);
// Tells the tools the area's name, children or states may have changed.
void AnnounceAreaChanged(QWidget* areaWidget);
// Tells the tools the status bar's text changed.
void AnnounceStatusChanged(QWidget* statusWidget);
// Where the announcements go: the accessibility tools, or (a test's) receiver in their place.
using Announcer = void (*)(QAccessibleEvent* event);
void SetAnnouncer(Announcer announcer);
// Whether announcements are heard now (the tools are active, or a receiver is set).
bool AnnouncementsHeard();
// The hand slot, pile position or opponent's slot of an area's child, from its index (0-based).
int CardPlaceOfChild(const GameContext& ctx, AccessibleArea area, int child);
// Tells the tools a hand card was selected or put back (the card's slot).
void AnnounceSelection(QWidget* handWidget, int slot);
// The notices object (exposed as AccessibleArea::Notices) shows a new notice: the screen reader
// speaks it whatever holds the focus.
void AnnounceNotice(QWidget* noticesWidget, const QString& text);

} // namespace quorvane
