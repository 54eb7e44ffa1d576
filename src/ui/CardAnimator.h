// The floating card: filled from the stock, the pile or a hand, flown one step per display frame
// with its corners blended into the table under it, and dragged by the mouse; and the stock box
// sliding to the centre of the table for the deal and back.
#pragma once

#include "ui/AreaWidget.h"
#include "ui/StatusBarWidget.h"
#include "ui/TableAreas.h"
#include "ui/TableCanvas.h"

#include <QColor>
#include <QPoint>
#include <optional>
#include <vector>

namespace quorvane {

class CardAnimator {
public:
    CardAnimator(TableCanvas& canvas, TableAreas& areas, StatusBarWidget& statusBar);
    // The areas whose colours a card's corners take, topmost first; the client area is below.
    void SetSurfacesUnder(std::vector<const AreaWidget*> surfaces) { under_ = std::move(surfaces); }

    // The deck and the deal.
    void MoveDeckToCentre(bool animate);
    void MoveDeckToStand(bool animate);
    void AnimateDeal(SideCode side, int slot);
    void AnimateTurnUp(bool animate);

    // The user's cards.
    void AnimateStockToHand(int slot);
    void AnimateDiscardsToHand(int slot);
    void AnimateStockToDiscard();
    void AnimateHandToDiscard(int slot);

    // The opponent's cards.
    void BlinkStock();
    void AnimateStockToOpponent(int slot);
    void AnimateDiscardsToOpponent(int count);
    void AnimateOpponentCardToMeld(int slot, int meld);
    void AnimateOpponentDiscard(int slot);

    // The card of a mouse drag.
    void FloatFromStock(bool faceUp);
    void FloatFromDiscards(int position);
    void FloatFromHand(int slot);
    void DragFloat(int windowX, int windowY);
    void EndFloat();
    // A new press of the mouse: a card let go of before no longer flies on from there.
    void ForgetDrop();
    // A card of a drag let go of where it does nothing flies back to its hand slot or the pile.
    void ReturnFloatToHand();
    void ReturnFloatToPile();

private:
    GameContext& Ctx() const { return canvas_.Ctx(); }
    QImage DiscardRun(int from, int to);
    void FillFloat(const QImage& picture, QPoint at);
    void MoveFloat(QPoint to);
    void HideFloat();
    // The card now on top of the pile flown there from start, then the floating card hidden.
    void FlyToPileTop(QPoint start);
    void SlideStockBox(QPoint to);
    void AnimationFrame();
    bool Animating() const;
    QPoint MoveStart(QPoint fallback);
    void TreatCorners(QPoint at);
    QColor ColourUnder(QPoint at) const;

    TableCanvas& canvas_;
    TableAreas& areas_;
    StatusBarWidget& statusBar_;
    AreaWidget* float_;
    std::vector<const AreaWidget*> under_;
    QPoint floatGrab_;
    bool dragFloat_ = false; // the float shows a card of a mouse drag
    std::optional<QPoint> dropStart_; // where a dropped drag left its card
    enum class DragSource { None, Stock, Discards, Hand };
    DragSource dragSource_ = DragSource::None;
    CardCode dragCard_ = 0; // the hand card or the lowest discard of the drag
    int dragPosition_ = 0; // the pile position of the dragged discards
};

} // namespace quorvane
