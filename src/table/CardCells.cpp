/*
 * Maps card codes and back numbers to cells of the card sheet, and card widths to its pixel size.
 * The functions keep no state; a cell becomes pixels when its column and row are multiplied by the
 * card's width and height.
 */
#include "table/CardCells.h"

#include "core/Translatable.h"
#include "table/TableLayout.h"

#include <array>

namespace quorvane {

SheetCell CardCell(CardCode code) {
    const CardNumber n = NumberOf(code);
    if (n >= FirstJoker)
        return { (n == 54 || n == 56) ? 0 : 1, 4 };
    // The sheet keeps Hearts above Spades, the reverse of the card numbering.
    static constexpr std::array<int, 5> rowOfSuit { 0, 0, 1, 3, 2 };
    // Suit 3 goes to row 3 and suit 4 to row 2; entry 0 only fills the place before suit 1.
    return { RankOfNumber(n) - 1, rowOfSuit[static_cast<std::size_t>(SuitOfNumber(n))] };
}

// Columns 0 and 1 hold the jokers, so back 1 is in column 2 and back 6 in column 7. The range is
// not checked here.
SheetCell StandardBackCell(int back) {
    return { back + 1, 4 };
}

bool IsCustomBack(int cardPicture) {
    return cardPicture > StandardBackCount;
}

SheetCell BackCell(int cardPicture) {
    if (IsCustomBack(cardPicture))
        return BackInUseCell;
    if (cardPicture < 1)
        cardPicture = 1;
    return StandardBackCell(cardPicture);
}

const char* StandardBackName(int back) {
    static constexpr std::array<const char*, 6> names { QV_TR("Preferences", "Spheres"),
        QV_TR("Preferences", "Blue Waves"), QV_TR("Preferences", "Red Crosshatch"),
        QV_TR("Preferences", "Mountains"), QV_TR("Preferences", "Purple Diamonds"),
        QV_TR("Preferences", "Musical") };
    if (back < 1 || back > 6)
        return "";
    return names[static_cast<std::size_t>(back - 1)];
}

SheetSize SheetSizeFor(int cardWidth) {
    return { SheetColumns * cardWidth + 2, SheetRows * CardHeightFor(cardWidth) + 2 };
}

IconSquare IconSquareAt(int column, int row, int cell) {
    const int pitch = cell - 1;
    // With cell 20 the side is 17 and squares start 19 apart, leaving 2 pixels between neighbours.
    return { column * pitch + 1, 1 + row * pitch + 1, cell - 3 };
}

} // namespace quorvane
