// The Explain window's texts, chosen by the first situation that fits.
#include "opponent/ExplainTexts.h"

namespace quorvane {

namespace {
ExplainTexts TakeACard(const GameState& s, const Rules& rules) {
    if (s.StockExhausted)
        return { "Finishing Round",
            "If you didn't want to take discards after all, click on the stock (where the red "
            "cross is).",
            "Otherwise meld cards and discard from your hand to end the game" };
    return { "Take A Card",
        std::string("Take a new card from the stock.")
            + (rules.MeldLastDiscard
                    ? ""
                    : "  Alternatively, you may take the last card of the discard heap."),
        "Or you may select any discard, if you are able to meld it on this turn." };
}

ExplainTexts MeldOrDiscard(const GameState& s, const Rules& rules) {
    const std::string caption = "Your Turn To Play";
    const Hand& hand = s.PlayerHand;
    const bool meldOnTable = s.Melds.MeldCount > 0;
    const bool unborn = rules.BornToMeld && !s.Born.player;
    if (hand.SelectedCount == 1 && s.MustMeldCard != 0)
        return { caption,
            std::string("You must meld the discard you selected.  Select more of your cards to "
                        "create a new meld")
                + (meldOnTable ? ", or add this card to an existing meld." : "."),
            "Or \"Undo\" to start your turn over." };
    if (hand.SlotCount == 1)
        return { caption, "You must discard your last card.", "" };
    if (hand.SelectedCount > 0) {
        if (unborn)
            return { caption,
                "You are not \"born\" until you have taken and melded from the discard pile.",
                rules.MeldLastDiscard ? ""
                                      : "However, taking the last discard (as an alternative to "
                                        "taking a new card from the stock) doesn't count." };
        std::string first;
        if (meldOnTable)
            first = "If you wish, select more of your cards for melding. Then click on an "
                    "existing meld, or on the mat for a new meld.";
        else if (hand.SelectedCount < 3)
            first = "Select more of your cards for melding, then click on the mat to execute the "
                    "meld.";
        else
            first = "Click on the mat to execute the meld.";
        return { caption, first,
            "Or left-click on each of the highlighted cards to deselect them, and then discard "
            "one of your cards." };
    }
    if (unborn)
        return { caption, "You cannot meld because you have not yet been \"born\".",
            "Discard one of your cards to end your turn." };
    return { caption,
        std::string("Select three or more cards to make a new meld")
            + (meldOnTable ? ", or select one or more cards to add to an existing meld." : "."),
        "Or discard one of your cards to end your turn." };
}
} // namespace

ExplainTexts ExplainSituation(const GameState& s, const Rules& rules) {
    switch (s.Phase) {
    case TurnPhase::TakeCard:
        return TakeACard(s, rules);
    case TurnPhase::MeldOrDiscard:
        return MeldOrDiscard(s, rules);
    default:
        return { "Assist", "", "" };
    }
}

std::string ExplainReading(const ExplainTexts& texts) {
    return texts.first + " . . . ." + texts.second;
}

} // namespace quorvane
