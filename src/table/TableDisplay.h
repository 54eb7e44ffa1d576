// The display state of the cards on the table: the fits of both hands, the discard step, the
// meld spacing and the flags that decide how each card is drawn.
#pragma once

#include <array>

#include "game/GameState.h"
#include "table/HandLayout.h"
#include "table/MeldLayout.h"

namespace quorvane {

struct TableDisplay {
    int cardWidth = 72;
    HandLayout playerHand;
    HandLayout opponentHand;
    int discardStep = 18;
    MeldSpacing melds;
    int meldAreaWidth = 0;

    bool OpponentFaceUp = false;
    bool Dealing = false;
    int LiftedSlot = 0;
    bool RoundedInMelds = false;
    bool WaitingForStart = false;
    std::array<bool, MaxDeck + 1> DiscardMarks {};

    // The steps of a new card size: a quarter card for rows and the pile, the meld steps anew.
    void ResetForCardSize(int width, bool overlapMelds)
    {
        cardWidth = width;
        playerHand.fit = opponentHand.fit = InitialRowFit(width);
        discardStep = InitialRowFit(width).step;
        melds = InitialMeldSpacing(width, overlapMelds);
    }
    // The start of a round (ResetTableForRound).
    void ResetForRound(bool overlapMelds)
    {
        melds = InitialMeldSpacing(cardWidth, overlapMelds);
        meldAreaWidth = 0;
        discardStep = InitialRowFit(cardWidth).step;
        DiscardMarks.fill(false);
    }
};

} // namespace quorvane
