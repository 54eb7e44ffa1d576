/*
 * Paints the hands, discard pile, melds and stock, each into its own image. Every painter fills
 * its image with the backdrop first, so returning early for a missing card sheet or nothing to
 * show leaves a blank area and not old cards. Cards then go through one helper that picks the
 * corners and copies from the sheet. Rows are drawn from left to right, each card covering part of
 * the one before, so draw order decides what is visible. The cards come from the game state or a
 * given hand; positions, lifted cards and dealing come from the display in the context.
 */
#include "table/TablePainter.h"

#include "table/CardCells.h"

#include <algorithm>
#include <functional>

namespace quorvane {

QPoint FaceOrigin(const CardSheet& sheet, CardCode code) {
    return sheet.CellOrigin(CardCell(code));
}
QPoint BackOrigin(const CardSheet& sheet, int cardPicture) {
    return sheet.CellOrigin(BackCell(cardPicture));
}

namespace {

// wd and ht may be smaller than a whole card, so that only the part left visible is drawn; the
// corner choice depends on wd against the full drawn width.
void Card(QImage& area, PaintContext& ctx, int x, int y, int wd, int ht, QPoint origin,
    CardMode mode, bool suspended = false) {
    const int dw = ctx.sheet.DrawnWidth();
    const bool rounded = UseRoundedCorners(ctx.prefs.TrueCorners, wd, dw, false, suspended);
    DrawCard(area, x, y, wd, ht, ctx.sheet, origin.x(), origin.y(), mode, ctx.Colours(), rounded);
}

QRect Strip(int x, int width, const QImage& area) {
    return QRect(x, 0, width, LogicalSize(area).height());
}

// A card lifted by a drag still sits in the hand, so its slot is treated as empty here. Slots
// count from 1, so a lifted value of 0 matches none.
bool Vacant(const Hand& hand, int slot, int lifted) {
    return hand[slot] == EmptySlot || slot == lifted;
}

int LastCardSlot(const Hand& hand, int lifted) {
    for (int slot = hand.SlotCount; slot >= 1; --slot) {
        if (!Vacant(hand, slot, lifted))
            return slot;
    }
    // 0 is no valid slot, so in a row without cards no slot is taken for the last one.
    return 0;
}

// The face-up row of a hand, shared by both hands.
void PaintFaceUpRow(QImage& area, const Backdrop& backdrop, const Hand& hand,
    const HandLayout& layout, PaintContext& ctx, bool stagger, int lifted,
    const std::function<CardMode(int)>& modeOf, bool faceDown) {
    const int n = hand.SlotCount;
    const int step = layout.fit.step;
    const int gap = layout.fit.gap;
    const int dw = ctx.sheet.DrawnWidth();
    const int h = ctx.sheet.CardHeight();
    const int last = LastCardSlot(hand, lifted);
    for (int i = 1; i <= n; ++i) {
        const int x = layout.offset + (i - 1) * step;
        if (Vacant(hand, i, lifted)) {
            FillBackground(area, Strip(x, step, area), backdrop);
            continue;
        }
        // Counts the vacant slots straight after this card, up to gap, over which the card may
        // show more of its face. With step 18 and two vacant slots, visible is 54.
        int k = 0;
        while (k < gap && i + k + 1 <= n && Vacant(hand, i + k + 1, lifted))
            ++k;
        const int visible = step * (k + 1);
        const CardCode code = hand[i];
        // A staggered card starts lower and loses the same amount in height, so it still ends at
        // the row's bottom. Face-down cards stay level, since different heights would give away
        // their suits.
        const int y = (stagger && !faceDown) ? StaggerHeight(CardSuit(code), h) : 0;
        const QPoint origin
            = faceDown ? BackOrigin(ctx.sheet, ctx.prefs.CardPicture) : FaceOrigin(ctx.sheet, code);
        // A partly covered card normally needs only its visible strip. Staggered or round-cornered
        // neighbours do not cover it completely, so it is then drawn at full width, as is the last
        // card, which nothing covers.
        const bool full = stagger || ctx.prefs.TrueCorners || i == last;
        int width = full ? dw : std::min(visible, dw);
        Card(area, ctx, x, y, width, h - y, origin, modeOf(i));
        // A strip cannot be wider than the card, so any room left before the next card is filled
        // with backdrop.
        if (!full && visible > dw)
            FillBackground(
                area, QRect(x + dw, 0, visible - dw, LogicalSize(area).height()), backdrop);
        if (full && gap * step > dw && i != last)
            FillBackground(
                area, QRect(x + dw, 0, gap * step - dw, LogicalSize(area).height()), backdrop);
        // Vacant slots follow the last card here, so the space to its right is cleared.
        if (i == last && i < n)
            FillBackground(area, QRect(x + dw, 0, dw + 1, LogicalSize(area).height()), backdrop);
        // Skips the vacant slots already counted. Visiting them would paint backdrop over the part
        // of this card that extends across them.
        i += k;
    }
}
} // namespace

void PaintPlayerHand(
    QImage& area, const Backdrop& backdrop, const GameState& state, PaintContext& ctx) {
    FillBackground(area, LogicalRect(area), backdrop);
    TableDisplay& d = ctx.display;
    const Hand& hand = state.PlayerHand;
    if (d.WaitingForStart || hand.SlotCount == 0 || !ctx.sheet.Loaded())
        return;
    // Selection is not shown during automatic play or dealing, although the hand still holds it.
    auto mode = [&](int slot) {
        return (hand.IsSelected(slot) && !ctx.autoPlaying && !d.Dealing) ? CardMode::Highlight
                                                                         : CardMode::Plain;
    };
    // While dealing the row is drawn face down, using the same slots and layout as the open hand.
    PaintFaceUpRow(area, backdrop, hand, d.playerHand, ctx, ctx.prefs.StaggerHand, d.LiftedSlot,
        mode, d.Dealing);
}

void PaintOpponentHand(
    QImage& area, const Backdrop& backdrop, const GameState& state, PaintContext& ctx) {
    PaintOpponentHand(area, backdrop, state.OpponentHand, state.LastOpponentCard, ctx);
}

// Takes the hand and the last card separately, so a hand other than the one in the game state can
// be drawn with the same rules.
void PaintOpponentHand(QImage& area, const Backdrop& backdrop, const Hand& hand,
    CardCode lastOpponentCard, PaintContext& ctx) {
    FillBackground(area, LogicalRect(area), backdrop);
    TableDisplay& d = ctx.display;
    if (d.WaitingForStart || hand.SlotCount - hand.EmptyCount <= 0 || !ctx.sheet.Loaded())
        return;
    // Dealing overrides the face-up choice: until it ends, the cards are drawn as backs.
    if (OpponentHandFaceUp(d, ctx.prefs, ctx.autoPlaying) && !d.Dealing) {
        auto mode = [&](int slot) {
            // The test for 0 keeps "no last card" from being compared with the slots. Lifted is
            // passed as 0 because nothing is dragged out of this hand.
            return (lastOpponentCard != 0 && SameCard(hand[slot], lastOpponentCard))
                ? CardMode::Highlight
                : CardMode::Plain;
        };
        PaintFaceUpRow(area, backdrop, hand, d.opponentHand, ctx, false, 0, mode, false);
        return;
    }
    // Face down the cards are packed: the empty slots leave no gaps.
    const int dw = ctx.sheet.DrawnWidth();
    // This is a slot number, not a packed position, so it is compared with i below even when empty
    // slots lie between.
    const int last = LastCardSlot(hand, 0);
    const QPoint back = BackOrigin(ctx.sheet, ctx.prefs.CardPicture);
    int right = 0;
    for (int i = 1; i <= hand.SlotCount; ++i) {
        if (hand[i] == EmptySlot)
            continue;
        const int x = PackedSlotX(d.opponentHand, hand, i);
        const int width
            = (i == last || ctx.prefs.TrueCorners) ? dw : std::min(d.opponentHand.fit.step, dw);
        Card(area, ctx, x, 0, width, ctx.sheet.CardHeight(), back, CardMode::Plain);
        right = x + width;
    }
    // The last card is drawn at full width, so right is the end of the row, and everything beyond
    // it is cleared.
    FillBackground(area,
        QRect(right, 0, LogicalSize(area).width() - right, LogicalSize(area).height()), backdrop);
}

void PaintDiscardPile(
    QImage& area, const Backdrop& backdrop, const GameState& state, PaintContext& ctx) {
    FillBackground(area, LogicalRect(area), backdrop);
    const int n = state.DiscardCount;
    if (n <= 0 || !ctx.sheet.Loaded())
        return;
    const TableDisplay& d = ctx.display;
    const int dw = ctx.sheet.DrawnWidth();
    // Discards being dragged are on the floating card, not on the pile.
    const int shown = d.LiftedDiscard > 0 ? std::min(n, d.LiftedDiscard - 1) : n;
    for (int i = 1; i <= shown; ++i) {
        const bool marked = d.DiscardMarks[static_cast<std::size_t>(i)];
        // Measured against shown and not n, so during a drag the last remaining card is drawn
        // whole.
        const bool top = i == shown;
        // With step 18 and drawn width 71, a buried card is 18 wide and the top one 71. Round
        // corners need whole cards underneath, but a marked card below the top keeps to its strip.
        const int width
            = (top || (ctx.prefs.TrueCorners && !marked)) ? dw : std::min(d.discardStep, dw);
        Card(area, ctx, (i - 1) * d.discardStep, 0, width, ctx.sheet.CardHeight(),
            FaceOrigin(ctx.sheet, state.DiscardAt(i)),
            marked ? CardMode::Highlight : CardMode::Plain);
    }
}

void PaintMelds(QImage& area, const Backdrop& backdrop, const GameState& state, PaintContext& ctx) {
    FillBackground(area, LogicalRect(area), backdrop);
    const MeldTable& table = state.Melds;
    if (table.MeldCount <= 0 || !ctx.sheet.Loaded() || ctx.display.WaitingForStart)
        return;
    const Preferences& p = ctx.prefs;
    const TableDisplay& d = ctx.display;
    for (int m = 1; m <= table.MeldCount; ++m) {
        const Meld& meld = table[m];
        for (int k = 1; k <= meld.Count; ++k) {
            const CardCode code = meld[k];
            CardMode mode = CardMode::Plain;
            const bool lit = (state.LastOpponentCard != 0 && SameCard(code, state.LastOpponentCard))
                || (d.MeldHighlight != 0 && SameCard(code, d.MeldHighlight));
            // Highlighting wins over the tint. With NoDiscardHilite set, a lit card falls through
            // to the tint test and may still be coloured.
            if (lit && !p.NoDiscardHilite)
                mode = CardMode::Highlight;
            else if (OriginOf(code) == ByOpponent
                && ((p.ColorOppMelds && !p.ColorMeldsAtEnd) || d.MeldsInColour))
                mode = CardMode::OpponentTint;
            // Carries the size of the next meld as well as this one, with 0 for the last meld,
            // where reading m + 1 would go past the melds.
            const MeldCardContext c { m, k, table.MeldCount, meld.Count,
                m < table.MeldCount ? table[m + 1].Count : 0, LogicalSize(area).height(),
                d.cardWidth, d.RoundedInMelds };
            const QPoint face = FaceOrigin(ctx.sheet, code);
            // A card may be drawn as several pieces. Each piece's sx and sy move the source point
            // within the face by that offset, so the pieces join into one picture.
            for (const CardPiece& piece : MeldCardPieces(c, d.melds)) {
                Card(area, ctx, piece.x, piece.y, piece.width, piece.height,
                    face + QPoint(piece.sx, piece.sy), mode, !d.RoundedInMelds || !piece.fullCard);
            }
        }
    }
}

void PaintStock(QImage& area, const Backdrop& backdrop, const GameState& state, PaintContext& ctx,
    bool highlighted, bool faceUp) {
    FillBackground(area, LogicalRect(area), backdrop);
    if (state.StockEmpty() || !ctx.sheet.Loaded())
        return;
    // The stock's top card is read only for the face-up case, after the empty stock has been ruled
    // out above.
    const QPoint origin = faceUp ? FaceOrigin(ctx.sheet, state.StockTop())
                                 : BackOrigin(ctx.sheet, ctx.prefs.CardPicture);
    // A face-up stock card is never highlighted, even when highlighted is true.
    Card(area, ctx, 0, 0, ctx.sheet.DrawnWidth(), ctx.sheet.CardHeight(), origin,
        highlighted && !faceUp ? CardMode::Highlight : CardMode::Plain);
}

} // namespace quorvane
