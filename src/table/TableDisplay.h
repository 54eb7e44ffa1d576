// The display state of the cards on the table: the fits of both hands, the discard step, the
// meld spacing and the flags that decide how each card is drawn.
#pragma once

#include "game/GameState.h"
#include "table/HandLayout.h"
#include "table/MeldLayout.h"

#include <array>

namespace quorvane {

// What hiding the table takes away: the table, its card areas and its panels always; with
// WithStatusBar also the status bar, over a window background painted afresh.
enum class TableHideMode : int { WithStatusBar = 1, KeepStatusBar = 4 };

// How the melds are drawn again: re-formed into columns (joined and split to fit the meld area)
// and laid out anew, or repainted as they stand.
enum class MeldRedrawMode : int { ReformColumns = 1, AsTheyStand = 2 };

struct TableDisplay {
    int cardWidth = 72;
    HandLayout playerHand;
    HandLayout opponentHand;
    int discardStep = 18;
    MeldSpacing melds;
    int meldAreaWidth = 0;
    int meldsShown = 0; // melds drawn since the round began

    // The opponent's hand turned face up beside what the preferences say (the end of a round
    // shows it so for its redraw).
    bool OpponentFaceUp = false;
    bool Dealing = false;
    int LiftedSlot = 0;
    int LiftedDiscard = 0; // the pile position whose discards are being dragged, drawn without them
    bool RoundedInMelds = false;
    bool WaitingForStart = false;
    bool MeldsInColour = false;
    CardCode MeldHighlight = 0; // the opponent's taken discard, lit in its meld until a full redraw
                                // // the end-of-round redraw colours the opponent's melds
    std::array<bool, MaxDeck + 1> DiscardMarks {};

    // The steps of a new card size: a quarter card for rows and the pile, the meld steps anew.
    void ResetForCardSize(int width, bool overlapMelds) {
        cardWidth = width;
        playerHand.fit = opponentHand.fit = InitialRowFit(width);
        discardStep = InitialRowFit(width).step;
        melds = InitialMeldSpacing(width, overlapMelds);
    }
    // The start of a round: no melds, the pile and the meld columns at their first steps.
    void ResetForRound(GameState& state, bool overlapMelds);

    // Lays out meld m as it was laid or added to: a new meld squeezes the columns when the mat
    // is full, and a meld too tall for the area is split into two columns. Every layout returns
    // the melds' width, which the game keeps with the user's side.
    int LayOutMeld(GameState& state, int meld, int tableWidth, int areaHeight);
    // Every meld laid out again: split runs joined and split anew, the columns fitted to the mat.
    int LayOutAllMelds(GameState& state, int tableWidth, int areaHeight, bool overlapMelds);

private:
    int KeepMeldAreaWidth(GameState& state, int width);
};

} // namespace quorvane
