// The Explain window's texts, chosen by the first situation that fits.
#include "opponent/ExplainTexts.h"

#include "core/Translatable.h"

namespace quorvane {

namespace {
// Chooses the advice shown for the user's turn: a caption and up to two sentences.
// ExplainSituation picks a builder by the phase, and each builder tests its cases in order and
// returns at the first that fits, so a later case relies on the earlier ones having failed. The
// game state and rules are only read. ExplainReading then joins the two sentences into one text
// for speech.
ExplainTexts TakeACard(const GameState& s, const Rules& rules) {
    if (s.StockExhausted)
        return { QV_TR("Assistant", "Finishing Round"),
            QV_TR("Assistant",
                "If you didn't want to take discards after all, click on the stock (where the red "
                "cross is)."),
            QV_TR("Assistant", "Otherwise meld cards and discard from your hand to end the game") };
    return { QV_TR("Assistant", "Take A Card"),
        rules.MeldLastDiscard
            ? QV_TR("Assistant", "Take a new card from the stock.")
            : QV_TR("Assistant",
                "Take a new card from the stock.  Alternatively, you may take the last card of "
                "the discard heap."),
        QV_TR("Assistant",
            "Or you may select any discard, if you are able to meld it on this turn.") };
}

ExplainTexts MeldOrDiscard(const GameState& s, const Rules& rules) {
    const std::string caption = QV_TR("Assistant", "Your Turn To Play");
    const Hand& hand = s.PlayerHand;
    const bool meldOnTable = s.Melds.MeldCount > 0;
    // Being born matters only under the BornToMeld rule; without it this is false whatever the
    // flag says.
    const bool unborn = rules.BornToMeld && !s.Born.player;
    // Tested before the general selection case, whose advice to deselect and discard would
    // contradict the duty to meld this card. With two or more cards selected the general case
    // answers instead.
    if (hand.SelectedCount == 1 && s.MustMeldCard != 0)
        return { caption,
            meldOnTable ? QV_TR("Assistant",
                "You must meld the discard you selected.  Select more of your cards "
                "to create a new meld, or add this card to an existing meld.")
                        : QV_TR("Assistant",
                            "You must meld the discard you selected.  Select more of your cards "
                            "to create a new meld."),
            QV_TR("Assistant", "Or \"Undo\" to start your turn over.") };
    // Ahead of the selection cases, so a hand of one slot gets this advice even with its card
    // selected, unless the must-meld case has already answered.
    if (hand.SlotCount == 1)
        return { caption, QV_TR("Assistant", "You must discard your last card."), "" };
    if (hand.SelectedCount > 0) {
        if (unborn)
            return { caption,
                QV_TR("Assistant",
                    "You are not \"born\" until you have taken and melded from the discard pile."),
                rules.MeldLastDiscard ? ""
                                      : QV_TR("Assistant",
                                          "However, taking the last discard (as an alternative to "
                                          "taking a new card from the stock) doesn't count.") };
        std::string first;
        // With a meld on the table one text serves any selection, since even one card may be added
        // to it. On an empty table the count decides: two selected cards ask for more, three are
        // ready to lay.
        if (meldOnTable)
            first = QV_TR("Assistant",
                "If you wish, select more of your cards for melding. Then click on an "
                "existing meld, or on the mat for a new meld.");
        else if (hand.SelectedCount < 3)
            first = QV_TR("Assistant",
                "Select more of your cards for melding, then click on the mat to execute the "
                "meld.");
        else
            first = QV_TR("Assistant", "Click on the mat to execute the meld.");
        return { caption, first,
            QV_TR("Assistant",
                "Or left-click on each of the highlighted cards to deselect them, and then discard "
                "one of your cards.") };
    }
    // Nothing is selected from here on, so the unborn player is told only to discard.
    if (unborn)
        return { caption,
            QV_TR("Assistant", "You cannot meld because you have not yet been \"born\"."),
            QV_TR("Assistant", "Discard one of your cards to end your turn.") };
    return { caption,
        meldOnTable ? QV_TR("Assistant",
            "Select three or more cards to make a new meld, or select one or more "
            "cards to add to an existing meld.")
                    : QV_TR("Assistant", "Select three or more cards to make a new meld."),
        QV_TR("Assistant", "Or discard one of your cards to end your turn.") };
}
} // namespace

ExplainTexts ExplainSituation(const GameState& s, const Rules& rules) {
    switch (s.Phase) {
    case TurnPhase::TakeCard:
        return TakeACard(s, rules);
    case TurnPhase::MeldOrDiscard:
        return MeldOrDiscard(s, rules);
    default:
        // Other phases have no advice: the caption stands alone with both sentences empty.
        return { QV_TR("Assistant", "Assist"), "", "" };
    }
}

std::string ExplainReading(const ExplainTexts& texts) {
    // The caption is left out of the reading, and the dots separate the two sentences.
    return Compose(QV_TR("Speech", "%1 . . . .%2"), { texts.first, texts.second });
}

} // namespace quorvane
