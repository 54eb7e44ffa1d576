// The meld columns and the round's start laid out on the table's display, with the meld area's
// width kept in the game.
#include "table/TableDisplay.h"

namespace quorvane {

// Both layout methods and the round reset end here, which keeps the display's width and the game's
// copy equal.
int TableDisplay::KeepMeldAreaWidth(GameState& state, int width) {
    meldAreaWidth = width;
    state.MeldAreaWidth = width;
    return width;
}

// cardWidth has to be set already, as both first steps are derived from it.
void TableDisplay::ResetForRound(GameState& state, bool overlapMelds) {
    melds = InitialMeldSpacing(cardWidth, overlapMelds);
    meldsShown = 0;
    MeldHighlight = 0;
    discardStep = InitialRowFit(cardWidth).step;
    DiscardMarks.fill(false);
    KeepMeldAreaWidth(state, 0);
}

int TableDisplay::LayOutMeld(GameState& state, int meld, int tableWidth, int areaHeight) {
    MeldTable& table = state.Melds;
    // Only a meld not yet laid out squeezes the columns; cards added to a shown meld leave the
    // column step alone here.
    if (meld > meldsShown)
        SpacingForNewMeld(melds, meldAreaWidth, table.MeldCount, tableWidth, cardWidth);
    // MeldCount already includes the new column here, so the width is taken for one column fewer
    // and the squeeze runs again for the extra one.
    if (SplitMeld(table, meld, melds.rowStep, areaHeight))
        SpacingForNewMeld(melds, MeldAreaWidth(melds, table.MeldCount - 1, cardWidth),
            table.MeldCount, tableWidth, cardWidth);
    meldsShown = table.MeldCount;
    return KeepMeldAreaWidth(state, MeldAreaWidth(melds, table.MeldCount, cardWidth));
}

int TableDisplay::LayOutAllMelds(
    GameState& state, int tableWidth, int areaHeight, bool overlapMelds) {
    MeldTable& table = state.Melds;
    MeldHighlight = 0;
    // Joining and splitting change the number of melds, so they have to come before the fit that
    // divides the mat among them.
    ReformMeldColumns(table, melds.rowStep, areaHeight);
    meldsShown = table.MeldCount;
    return KeepMeldAreaWidth(
        state, FitMeldSpacing(melds, table.MeldCount, tableWidth, cardWidth, overlapMelds));
}

} // namespace quorvane
