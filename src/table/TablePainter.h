// Paints the cards of the game state into the areas' backing images: both hands, the discard
// pile, the melds and the stock, each over its own background.
#pragma once

#include "core/Preferences.h"
#include "game/GameState.h"
#include "table/CardPainter.h"
#include "table/CardSheet.h"
#include "table/TableDisplay.h"

#include <QImage>

namespace quorvane {

struct PaintContext {
    CardSheet& sheet;
    const Preferences& prefs;
    TableDisplay& display;
    bool autoPlaying = false; // the AutoPlayer plays: its selections hidden, both hands shown
    CardColours Colours() const { return CardColoursFrom(prefs); }
};

// Whether the opponent's hand is drawn face up: as the preferences say, while the AutoPlayer
// plays (both hands in view), and while the table turns it up.
inline bool OpponentHandFaceUp(
    const TableDisplay& display, const Preferences& prefs, bool autoPlaying) {
    return display.OpponentFaceUp || prefs.OpponentFaceUp || autoPlaying;
}

// Each repaints the whole area with its backdrop first and then draws its cards left to right,
// so every card covers the right part of the one before.
void PaintPlayerHand(
    QImage& area, const Backdrop& backdrop, const GameState& state, PaintContext& ctx);
void PaintOpponentHand(
    QImage& area, const Backdrop& backdrop, const GameState& state, PaintContext& ctx);
// The opponent's hand as given (a card on its way to a meld left out of it), with the card the
// opponent took last lit when the hand is face up.
void PaintOpponentHand(QImage& area, const Backdrop& backdrop, const Hand& hand,
    CardCode lastOpponentCard, PaintContext& ctx);
void PaintDiscardPile(
    QImage& area, const Backdrop& backdrop, const GameState& state, PaintContext& ctx);
void PaintMelds(QImage& area, const Backdrop& backdrop, const GameState& state, PaintContext& ctx);
// The stock face down (highlighted when asked), only its background when it is empty, or, with
// faceUp, the face of the next stock card.
void PaintStock(QImage& area, const Backdrop& backdrop, const GameState& state, PaintContext& ctx,
    bool highlighted, bool faceUp = false);

// The sheet position of a card's face or of the back in use.
QPoint FaceOrigin(const CardSheet& sheet, CardCode code);
QPoint BackOrigin(const CardSheet& sheet, int cardPicture);

} // namespace quorvane
