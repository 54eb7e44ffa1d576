// The cells of the card sheet: 13 columns by 5 rows, a card face per cell in rows 0..3 (Clubs,
// Diamonds, Hearts, Spades), the jokers, backs, status-bar icons and working cells in row 4.
#pragma once

#include "core/Cards.h"

namespace quorvane {

struct SheetCell {
    int column;
    int row;
    bool operator==(const SheetCell&) const = default;
};

inline constexpr int SheetColumns = 13;
inline constexpr int SheetRows = 5;
inline constexpr SheetCell IconCell { 10, 4 };
inline constexpr SheetCell BackInUseCell { 11, 4 };
inline constexpr SheetCell TintCell { 12, 4 };
inline constexpr int StandardBackCount = 6;

// The face of a card, by its card number (code / 10).
SheetCell CardCell(CardCode code);
// A standard back 1..6 ("Spheres" .. "Musical").
SheetCell StandardBackCell(int back);
// The back in use: the custom back's cell for CardPicture 7..12, else the standard back's.
SheetCell BackCell(int cardPicture);
bool IsCustomBack(int cardPicture);

// The names of the standard backs, in the order of CardPicture 1..6.
const char* StandardBackName(int back);

// The sheet's pixel size for a card width: (13 w + 2) x (5 h + 2).
struct SheetSize {
    int width;
    int height;
};
SheetSize SheetSizeFor(int cardWidth);

// The icon picture at (column, row) of the status-bar icon grid inside cell (10, 4): its square's
// top-left corner relative to the cell and its side. cell is the status bar's icon size.
struct IconSquare {
    int x;
    int y;
    int side;
};
IconSquare IconSquareAt(int column, int row, int cell);

} // namespace quorvane
