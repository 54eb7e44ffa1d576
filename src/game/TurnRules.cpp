/*
 * Checks on the hand, melds and turn state that change none of them, so a play can be tested
 * first.
 */
#include "game/TurnRules.h"

#include "game/GameState.h"

namespace quorvane {

bool MayMeld(const GameState& state, SideCode side, const Rules& rules) {
    return MayMeld(state.Born[side], rules);
}

bool MayMeld(bool born, const Rules& rules) {
    return !rules.BornToMeld || born;
}

bool DiscardRefusedAsJustTaken(const Hand& hand, CardCode card, CardCode justTaken) {
    return hand.CardCount > 1 && justTaken != 0 && SameCard(card, justTaken);
}

bool GoingOutLeavesUnfinishedMeld(
    const MeldTable& melds, int target, int cardsPlayed, int cardsHeld) {
    // Cards remain in hand, so this play does not go out and a short meld may stay.
    if (cardsPlayed < cardsHeld)
        return false;
    MeldTable after = melds;
    if (target == 0) {
        // With no room for a new meld, true refuses the play.
        if (after.Full())
            return true;
        after[++after.MeldCount] = Meld {};
        target = after.MeldCount;
    }
    // Only the count matters here: the cards themselves have passed the meld test.
    after[target].Count += cardsPlayed;
    // Laying the last two cards as a new meld gives Count 2, hence true.
    return after.HasUnfinished();
}

bool MustMeldCardHeld(const GameState& state) {
    return state.MustMeldCard != 0 && state.PlayerHand.FindCard(state.MustMeldCard) > 0;
}

} // namespace quorvane
