// The card sizes and the sheet layout that the artwork generator draws to.
#pragma once

#include <array>

namespace cardart {

struct CardSize {
    const char* stem; // file name without extension, under Cards/
    int width; // cell width; the card itself is drawn one pixel narrower
    int height; // cell and card height
    int iconCell; // status-bar icon cell: round(status-bar height - 5) at this size's fonts
};

// The status bar is 21 pixels high with the fonts of the two smaller sizes and grows by 1.25 and
// 1.5625 with the font classes of Large and Extra Large (26.25 and 32.8 pixels).
inline constexpr std::array<CardSize, 4> CardSizes { {
    { "Small", 58, 77, 16 },
    { "Regular", 72, 96, 16 },
    { "Large", 90, 120, 21 },
    { "XLarge", 112, 149, 28 },
} };

inline constexpr int SheetColumns = 13;
inline constexpr int SheetRows = 5;

constexpr int SheetWidth(const CardSize& size) {
    return SheetColumns * size.width + 2;
}
constexpr int SheetHeight(const CardSize& size) {
    return SheetRows * size.height + 2;
}

// Sheet rows of the four suits; the fifth row holds jokers, backs and the icon grid.
enum SheetRow : int { ClubsRow = 0, DiamondsRow = 1, HeartsRow = 2, SpadesRow = 3, ExtrasRow = 4 };

// Columns of the fifth row.
inline constexpr int BlackJokerColumn = 0; // card numbers 54 and 56
inline constexpr int RedJokerColumn = 1; // card numbers 53 and 55
inline constexpr int FirstBackColumn = 2; // standard back n lies in column n + 1
inline constexpr int StandardBackCount = 6;
inline constexpr int IconGridColumn = 10;
// Columns 11 (the back in use) and 12 (the tint cell) are filled by the window at load time.

// Icon grid inside cell (IconGridColumn, ExtrasRow): position (c, r) starts at
// (c * (cell - 1), 1 + r * (cell - 1)); the icon is the (cell - 3) square one pixel further in.
constexpr int IconPitch(int cell) {
    return cell - 1;
}
constexpr int IconSide(int cell) {
    return cell - 3;
}
constexpr int IconLeft(int cell, int column) {
    return column * IconPitch(cell) + 1;
}
constexpr int IconTop(int cell, int row) {
    return 1 + row * IconPitch(cell) + 1;
}

// Names of the standard backs, in the order of the back numbers 1..6.
inline constexpr std::array<const char*, StandardBackCount> StandardBackNames { "Spheres",
    "Blue Waves", "Red Crosshatch", "Mountains", "Purple Diamonds", "Musical" };

} // namespace cardart
