// What the engine asks of the table on screen: redraws, card moves, the status bar, the pointer.
// The window implements it; the engine calls it in the order the game needs.
#pragma once

#include "core/Cards.h"

#include <string>

namespace quorvane {

enum class TableArea { OpponentArea, Table, DiscardArea, MeldArea, DeckBox, PlayerArea };

// The kinds of an entry of the score sheet: the running score of the round in play, a finished
// round, and the finished round that ended the game.
enum class ScoreLineKind : int { RunningRound = 4, GameFinished = 6, RoundFinished = 7 };

// The lines of a side's column on the score sheet.
enum class ScoreColumnState : int { RoundFinished = 7, GameFinished = 6 };

class TableView {
public:
    virtual ~TableView() = default;

    // Dealing and the deck.
    virtual void ClearTable() = 0; // table, hand and meld areas emptied; hands hidden
    virtual void ShowTableForCut() = 0; // the table with its effect and score sheet, if hidden
    virtual void LayoutHands(int cards) = 0; // card spacing of both hands for this many cards
    virtual void DrawDeck() = 0; // the stock, face down
    virtual void MoveDeckToCentre(bool animate) = 0;
    virtual void MoveDeckToStand(bool animate) = 0;
    virtual void HideDeck() = 0;
    virtual void AnimateDeal(SideCode side, int slot) = 0;
    virtual void AnimateTurnUp(bool animate) = 0; // the first discard turned up from the stock
    virtual void ShowStartButton(bool waiting) = 0;

    // Hands.
    virtual void RedrawHand(SideCode side) = 0;
    virtual void RedrawHandCard(int slot) = 0; // a user's card raised or lowered
    virtual void RevealOpponentHand() = 0; // drawn face up at the end of a round

    // The cards of the user's turn.
    virtual void AnimateStockToHand(int slot) = 0;
    virtual void AnimateDiscardsToHand(int slot) = 0; // slot 0: to the right end of the hand
    virtual void AnimateStockToDiscard() = 0;
    virtual void AnimateHandToDiscard(int slot) = 0;
    virtual void DrawDiscardPile() = 0;
    virtual void DrawMeld(int meld) = 0;
    virtual void LayoutMelds(bool inColour) = 0; // every meld laid out and drawn again

    // Score sheet and panels.
    virtual void ClearScoreSheet() = 0;
    virtual void ClearScoreColumns() = 0;
    virtual void RefreshScores() = 0; // score panels, title-bar and status-bar scores
    virtual void SetScoreColumn(SideCode side, ScoreColumnState state) = 0;
    virtual void RefreshHeldValue() = 0;

    // Status bar.
    virtual void ShowStatusText(const std::string& text) = 0;
    virtual void ShowStartPrompt(const std::string& text) = 0; // printed beside the start button
    virtual void ShowRefusalText(const std::string& text) = 0; // in the error colours

    // Areas, pointer and the menu items the table state enables.
    virtual void EnableArea(TableArea area, bool enabled) = 0;
    virtual void SetBusyPointer(bool busy) = 0;
    virtual void PointerToNextAction() = 0;
    virtual void PointerToStatusStart() = 0;
    virtual void PointerToDiscardTop() = 0;
    virtual void EnableSwapCards(bool enabled) = 0;

    // The computer opponent's plays and the Assistant's pointers.
    virtual void HighlightDiscard(int position, bool on) = 0; // a chosen pile card lit or normal
    virtual void BlinkStock() = 0; // the stock taken without animation
    virtual void HighlightStock() = 0; // the stock about to be drawn for the user
    virtual void AnimateStockToOpponent(int slot) = 0;
    virtual void AnimateDiscardsToOpponent(int count) = 0; // the top cards of the pile
    virtual void AnimateOpponentCardToMeld(int slot, int meld) = 0;
    virtual void AnimateOpponentDiscard(int slot) = 0;
    virtual void HighlightMeld(int meld) = 0; // the meld that took the chosen discard
    virtual void PointerToDiscard(int position) = 0;
    virtual void PointerToStock() = 0;
    virtual void PointerToHandCard(int slot) = 0;

    // Mouse play on the table: the floating card of a drag, pointer shapes, the meld-card tip and
    // the pop-up menu.
    virtual void FloatFromStock(bool faceUp) = 0;
    virtual void FloatFromDiscards(int position) = 0; // that card and every card above it
    virtual void FloatFromHand(int slot) = 0;
    virtual void DragFloat(int windowX, int windowY) = 0;
    virtual void EndFloat() = 0;
    virtual void SetPointer(int code) = 0;
    virtual void ShowTip(const std::string& text, int x, int y) = 0; // meld-area coordinates
    virtual void HideTip() = 0;
    // Opens the pop-up menu, led by a discard item for the card when one is given; returns true
    // when that discard item was chosen (the other items carry out their own commands).
    virtual bool ShowPopupMenu(CardCode discardCard) = 0;

    // Scoreboard loading and resetting.
    // One entry of the score sheet.
    virtual void WriteScoreLine(SideCode side, ScoreLineKind kind, int value) = 0;
};

} // namespace quorvane
