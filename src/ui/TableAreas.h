// The table's card areas: the mat, both hands, the discard pile, the stock box and the melds,
// laid out for the card size and drawn from the game state, with the places on them that cards
// fly to and the pointer is moved to.
#pragma once

#include "game/GameState.h"
#include "ports/TableView.h"
#include "table/TableDisplay.h"
#include "table/TableLayout.h"
#include "ui/AreaWidget.h"
#include "ui/TableCanvas.h"

#include <QPoint>
#include <QString>
#include <functional>

namespace quorvane {

class TableAreas {
public:
    // The areas are made children of the client area; the tip is the meld cards' tip surface.
    TableAreas(TableCanvas& canvas, AreaWidget* tip);

    AreaWidget* Area(TableArea area) const;
    TableDisplay& Display() { return display_; }
    const TableDisplay& Display() const { return display_; }
    const TableGeometry& Geometry() const { return geometry_; }
    bool DeckOnMat() const { return deckCentred_; }
    // Shown again whenever the mat comes back (the score sheet beside it).
    void SetShownWithMat(QWidget* widget) { shownWithMat_ = widget; }
    // Run before the user's hand and the pile are drawn again, so a card let go of where it does
    // nothing flies back first.
    std::function<void()> beforeHandRedrawn;
    std::function<void()> beforePileRedrawn;

    // Places every area from the window's layout; then their backgrounds are painted.
    void Place(const TableGeometry& geometry);
    void PaintBackgrounds();
    // Every card area and the mat emptied and hidden.
    void HideAll();
    void PaintArea(AreaWidget* area); // its background only
    void PaintMat();
    void ResetForCardSize(int cardWidth);

    // The hands. Laying out the user's hand keeps the game's set-aside gap in step with the card
    // spacing; a fit only places the slots as they stand, for the cards in flight. Laying out
    // paints nothing: the hand's drawing that follows repaints the whole area.
    void LayoutPlayerHand();
    void FitPlayerHand();
    void LayoutOpponentHand(const Hand& hand);
    void DrawPlayerHand();
    void DrawOpponentHand(const Hand& hand);
    void LayoutHands(int cards);
    void RedrawHand(SideCode side);
    void RevealOpponentHand();
    // The opponent's cards are shown face up: by the settings, and while the AutoPlayer plays.
    bool OpponentFaceUp() const;

    // The stock and the pile.
    void DrawStock(bool highlighted);
    // The stock box showing one card's face (the card the opponent has just taken).
    void DrawStockFace(CardCode card);
    void ClearStock();
    void ShowTableForCut();
    void DrawDiscardPile();
    void HighlightDiscard(int position, bool on);
    void PlaceDeck(bool centred);
    void SetDealing(bool dealing) { display_.Dealing = dealing; }

    // The melds; mode 1 lays every meld out again, 2 draws them as they stand.
    void DrawMeld(int meld);
    void DrawAllMelds(MeldRedrawMode mode);
    void LayoutMelds(bool inColour);
    void HighlightMeld(int meld);
    void RepaintMelds();

    void ClearTable();
    void SetWaitingForStart(bool waiting) { display_.WaitingForStart = waiting; }
    void RedrawCards(); // everything of the round in play, after the window was laid out anew

    // Places on the table, in the window's client coordinates.
    QPoint HandSlotPoint(SideCode side, int slot) const;
    QPoint DiscardPoint(int position) const;
    QPoint MeldPoint(int meld) const;
    QPoint DeckPoint() const { return deckBox_->pos(); }

    // The pointer moved onto a card for the user.
    void PointerToDiscard(int position);
    void PointerToStock();
    void PointerToHandCard(int slot);

    // The tip over a meld card, at meld-area coordinates.
    void ShowTip(const QString& text, int x, int y);
    void HideTip();

private:
    GameContext& Ctx() const { return canvas_.Ctx(); }
    int CardWidth() const { return canvas_.cardWidth; }
    void UpdateMeld(int meld);
    void QuickMeldUpdate(int meld);
    void PlaceMeldArea(int width);
    void ResetTableForRound();
    void ShowMatIfHidden();

    TableCanvas& canvas_;
    AreaWidget* tip_;
    QWidget* shownWithMat_ = nullptr;
    AreaWidget* table_;
    AreaWidget* discardArea_;
    AreaWidget* meldArea_;
    AreaWidget* deckBox_;
    AreaWidget* opponentArea_;
    AreaWidget* playerArea_;
    TableDisplay display_;
    TableGeometry geometry_;
    bool deckCentred_ = false;
};

} // namespace quorvane
