// The status bar's geometry (fields, icons, the start button and the mouse band), what a point on
// it hits, and the tips and pictures of its six icons.
#pragma once

#include <string>

namespace quorvane {

struct Preferences;
struct GameState;

// Whether the stock field shows its count: while a round is played, and while it is dealt once
// the first card has gone out; not while the next round is shuffled or cut.
bool StockCountShown(const GameState& state);

struct StatusBarLayout {
    int cell = 16; // icon size
    int stockX = 3;
    int stockWidth = 0;
    int messageX = 0;
    int messageWidth = 0;
    int fieldWidth = 0; // each of the four right fields
    int firstFieldX = 0; // "Round:"
    int iconsX = 0; // the icon block, and the start and stop buttons
    int IconX(int icon) const { return iconsX + (icon - 1) * (cell + 2); }
    int ButtonWidth() const { return 6 * cell + 10; }
    int FieldX(int field) const {
        return firstFieldX + field * (fieldWidth + 3);
    } // 0 Round .. 3 Net
    // Every box runs from y = 2 to y = cell.
    int BoxTop() const { return 2; }
    int BoxBottom() const { return cell; }
};

// barHeight and barWidth are the status bar's, windowWidth the window's outer width, and
// stockTextWidth the width of "Stock: 999" in the bar's font. A message field narrower than
// messageNeed (the longest message's need at its smallest size) takes the room the four right
// fields do not need beyond fieldNeed each (their need at the smallest size), the icons moving
// with them; where the message fits,
// the bar is laid out as if neither were given.
StatusBarLayout LayoutStatusBar(double barHeight, int barWidth, int windowWidth, int stockTextWidth,
    int messageNeed = 0, int fieldNeed = 0);

// Item codes of the status bar: the six icons, left to right, then the fields and buttons.
inline constexpr int AssistIcon = 1;
inline constexpr int HintIcon = 2;
inline constexpr int UndoIcon = 3;
inline constexpr int StaggerIcon = 4;
inline constexpr int SortIcon = 5;
inline constexpr int MeldColourIcon = 6;
inline constexpr int StatusMessage = 10;
inline constexpr int StatusError = 11;
inline constexpr int StatusHand = 13;
inline constexpr int StatusNet = 14;
inline constexpr int StatusStartButton = 998;
inline constexpr int StatusStopButton = 999;
inline constexpr int StatusBusyButton = 997;

struct StatusHitState {
    bool waitingForStart = false;
    bool autoPlayerRunning = false;
    bool errorShown = false;
};

// The item under (x, y) in the status bar, 0 for nothing.
int StatusHitTest(const StatusBarLayout& layout, const StatusHitState& state, int x, int y);

// The tool tip of icon 1..6 as the settings stand.
std::string IconTip(int icon, const Preferences& prefs);

struct IconGridPos {
    int column = 0;
    int row = 0;
    bool operator==(const IconGridPos&) const = default;
};
// The grid position of icon 1..6's picture as the settings stand (see IconSquareAt).
IconGridPos IconPicture(int icon, const Preferences& prefs);

} // namespace quorvane
