// Mouse gestures on the table turned into the user's turn actions: clicks, right clicks and drag
// and drop between the stock, the discard pile, the hand, the melds and the table.
#pragma once

#include "core/Cards.h"
#include "ports/TableView.h"

#include <optional>

namespace quorvane {

struct GameContext;
struct TableDisplay;

enum class MouseButton { Left, Right };

// Where the pointer is: an area of the table (or none, the window around it), a point inside that
// area, and the same point in the window (for the floating card).
struct TablePoint {
    std::optional<TableArea> area;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    // Whether the area takes presses; a disabled area's presses reach the window around it.
    bool enabled = true;
};

// The pointer shapes of a drag, by their codes.
enum class PointerCode : int {
    Normal = 0,
    Busy = 11,
    NoDrop = 90,
    Drop = 91,
    Drag = 92,
    Shift = 93,
    SetAside = 94,
};

class TableInteraction {
public:
    TableInteraction(GameContext& ctx, const TableDisplay& display);

    void Press(const TablePoint& at, MouseButton button, bool alt);
    // A move with the buttons held as given.
    void Move(const TablePoint& at, bool leftHeld, bool rightHeld, bool alt);
    void Release(const TablePoint& at, MouseButton button, bool alt);
    void DoubleClick();

    bool Dragging() const { return dragActive_; }

    // The keyboard's presses, each the same target as the mouse's click on it, with the same
    // refusal while the table is held. The hand slot, pile position and meld are the focused
    // ones; meld NewMeld is the meld area's free part.
    void ClickStock();
    void ClickDiscard(int position);
    void ClickHandCard(int slot);
    void ClickMeld(int meld);
    void ClickTable();
    // A right click on a hand card: the discard, through the pop-up menu when discards are
    // confirmed.
    void DiscardHandCard(int slot);
    // A hand card dragged and dropped on another slot of the hand.
    void MoveHandCard(int slot, int target);
    // Whether a press on the area is refused because the table is held (refusal or beep given).
    bool RefusedWhileBusy(TableArea area);

    // Hit tests of the areas, in area coordinates.
    int HandSlotAt(int x, int y, bool forDrop) const;
    bool RightOfHand(int x) const;
    int DiscardAt(int x) const;
    // The meld under the point: 0 for none, -m for the free part below meld m.
    int MeldAt(int x, int y) const;
    // The card of a meld under the point, or 0.
    CardCode MeldCardAt(int x, int y) const;

private:
    enum class Source { None, Stock, Discards, Hand, Meld };

    void ProcessMove(const TablePoint& at, bool leftHeld, bool rightHeld, bool alt);
    void ProcessRelease(const TablePoint& at, MouseButton button, bool alt);
    void StartDrag(const TablePoint& at);
    PointerCode DragPointer(const TablePoint& at) const;
    void Drop(const TablePoint& at);
    void DropStock(const TablePoint& at);
    void DropDiscards(const TablePoint& at);
    void DropHandCard(const TablePoint& at);
    void Click(const TablePoint& at, bool alt);
    void RightClick(const TablePoint& at);
    void HandRightClick(int slot, bool viaAlt);
    void ShowMeldTip(const TablePoint& at);
    void HideTip();
    void SpringBack();
    void OpenPopup(CardCode discardCard);
    void SetPointer(PointerCode code);
    void Reset();
    // What a press on the stock decides before its release: true when the release takes it.
    bool PressStock();

    GameContext& ctx_;
    const TableDisplay& display_;

    Source source_ = Source::None;
    std::optional<TableArea> pressArea_; // none for a press beside every area
    int pressX_ = 0;
    int pressY_ = 0;
    int liftedSlot_ = 0;
    int pressedDiscard_ = 0;
    bool dragActive_ = false;
    bool ignoreRelease_ = false;
    bool ignoreNextRelease_ = false;
    // A move is being drawn: later moves keep only their latest position, a release waits.
    struct PendingMove {
        TablePoint at;
        bool leftHeld, rightHeld, alt;
    };
    struct PendingRelease {
        TablePoint at;
        MouseButton button;
        bool alt;
    };
    bool inMove_ = false;
    std::optional<PendingMove> pendingMove_;
    std::optional<PendingRelease> pendingRelease_;
    CardCode tipCard_ = 0;
    CardCode confirmCard_ = 0; // ConfirmDiscard: the card of the last plain right click
    PointerCode pointer_ = PointerCode::Normal;
};

} // namespace quorvane
