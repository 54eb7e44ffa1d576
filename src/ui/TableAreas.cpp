// The table's card areas laid out and drawn: hands, pile, stock and melds, and the places on them.
#include "ui/TableAreas.h"

#include "core/Utilities.h"
#include "table/CardPainter.h"
#include "table/HandLayout.h"
#include "table/MeldLayout.h"
#include "table/TablePainter.h"

#include <QCursor>
#include <QHashFunctions>
#include <QPainter>

namespace quorvane {

// Creation order sets the stacking: Qt puts later children above earlier siblings, so the mat is
// made first and lies under the other five areas. The canvas is given the mat here because
// MatBackdrop measures each area from its position.
TableAreas::TableAreas(TableCanvas& canvas, AreaWidget* tip)
    : canvas_(canvas)
    , tip_(tip) {
    AreaWidget* client = canvas.client;
    table_ = new AreaWidget(client, "Table");
    discardArea_ = new AreaWidget(client, "DiscardArea");
    meldArea_ = new AreaWidget(client, "MeldArea");
    deckBox_ = new AreaWidget(client, "DeckBox");
    opponentArea_ = new AreaWidget(client, "OpponentArea");
    playerArea_ = new AreaWidget(client, "PlayerArea");
    canvas.mat = table_;
}

AreaWidget* TableAreas::Area(TableArea area) const {
    switch (area) {
    case TableArea::OpponentArea:
        return opponentArea_;
    case TableArea::Table:
        return table_;
    case TableArea::DiscardArea:
        return discardArea_;
    case TableArea::MeldArea:
        return meldArea_;
    case TableArea::DeckBox:
        return deckBox_;
    case TableArea::PlayerArea:
        return playerArea_;
    }
    // Reached only by a value outside the cases above; the mat is the fallback, so callers still
    // get a widget.
    return table_;
}

// ---- layout and backgrounds ------------------------------------------------------------------

void TableAreas::Place(const TableGeometry& geometry) {
    // This is a working copy: drawing the pile and laying out melds later change the widths in it,
    // so the caller's geometry stays as it was.
    geometry_ = geometry;
    // The pile stays two pixels narrower than the table, and the inner max stops a tiny table from
    // giving a negative width: a table 500 wide allows 498, one 1 wide allows 0.
    geometry_.discardArea.width
        = std::min(geometry_.discardArea.width, std::max(0, geometry_.table.width - 2));
    // The meld width comes from the display state, not from the incoming geometry, so laying out
    // the window again does not overwrite it.
    geometry_.meldArea.width = display_.meldAreaWidth;
    table_->Place(geometry_.table);
    deckBox_->Place(
        deckCentred_ ? DeckBoxCentredOnTable(geometry_.table, CardWidth()) : geometry_.deckBox);
    opponentArea_->Place(geometry_.opponentArea);
    discardArea_->Place(geometry_.discardArea);
    meldArea_->Place(geometry_.meldArea);
    playerArea_->Place(geometry_.playerArea);
}

// The mat goes through PaintMat instead of the loop, because its look includes a frame that
// PaintArea alone would not draw.
void TableAreas::PaintBackgrounds() {
    PaintMat();
    for (AreaWidget* area : { discardArea_, meldArea_, opponentArea_, playerArea_, deckBox_ })
        PaintArea(area);
}

// Each card area is wiped before it is hidden, so that showing it again does not bring back the
// last cards drawn there.
void TableAreas::HideAll() {
    for (AreaWidget* area : { opponentArea_, playerArea_, meldArea_, discardArea_, deckBox_ }) {
        PaintArea(area);
        area->hide();
    }
    table_->hide();
}

// The pile and the melds lie on the mat and take its cloth; the hands take the window's backdrop.
// The deck box changes between the two with deckCentred_.
void TableAreas::PaintArea(AreaWidget* area) {
    const bool mat = area == table_ || area == discardArea_ || area == meldArea_
        || (area == deckBox_ && DeckOnMat());
    canvas_.PaintBackground(area, mat);
}

void TableAreas::PaintMat() {
    // The mat is its cloth and its sunken frame; drawn once, it stays until either changes.
    const bool no3D = Ctx().prefs.No3D;
    // The frame style is mixed into the digest, so switching No3D repaints the mat even when the
    // cloth is unchanged. Zero is kept for "nothing to compare", and the | 1 keeps a real digest
    // from ever being zero.
    const std::size_t plain = TableCanvas::BackdropLook(canvas_.MatBackdrop(table_), table_);
    const std::size_t framed = plain == 0 ? 0 : qHashMulti(plain, no3D) | 1;
    if (framed != 0 && table_->Look() == framed)
        return;
    PaintArea(table_);
    if (!std::as_const(*table_).Image().isNull())
        DrawPanelFrame(table_->Image(), true, false, ToQColor(Ctx().prefs.MatColor), no3D);
    // PaintArea has just recorded the look of the bare cloth. It is replaced only after the frame
    // is drawn, so the next call compares against cloth and frame together.
    table_->SetLook(framed);
    table_->Refresh();
}

// The mat is painted before it is shown, so it never appears with stale content. isHidden asks
// about the mat's own state, so a parent that is merely not visible does not set this off.
void TableAreas::ShowMatIfHidden() {
    if (!table_->isHidden())
        return;
    PaintMat();
    table_->show();
    if (shownWithMat_)
        shownWithMat_->show();
}

void TableAreas::ResetForCardSize(int cardWidth) {
    display_.ResetForCardSize(cardWidth, Ctx().prefs.OverlapMelds);
}

// ---- hands -------------------------------------------------------------------------------------

void TableAreas::LayoutPlayerHand() {
    display_.playerHand
        = LayoutUserHand(Ctx().state, Ctx().prefs, playerArea_->width(), CardWidth());
}

void TableAreas::FitPlayerHand() {
    // The qualified name reaches the free function; unqualified, the member of the same name would
    // hide it.
    display_.playerHand = quorvane::LayoutPlayerHand(
        playerArea_->width(), Ctx().state.PlayerHand.SlotCount, CardWidth());
}

void TableAreas::LayoutOpponentHand(const Hand& hand) {
    // While cards are being dealt the hand is laid out as face down, even if the settings show it.
    display_.opponentHand = quorvane::LayoutOpponentHand(
        opponentArea_->width(), hand, OpponentFaceUp() && !display_.Dealing, CardWidth());
}

void TableAreas::DrawPlayerHand() {
    PaintContext pc { canvas_.sheet, Ctx().prefs, display_, Ctx().autoPlay.AutoPlayerRunning };
    PaintPlayerHand(playerArea_->Image(), canvas_.WindowBackdrop(playerArea_), Ctx().state, pc);
    playerArea_->show();
    // Drawing also enables the hand again; the keyboard's areaEnabled callback reads this same
    // flag.
    playerArea_->setEnabled(true);
    playerArea_->Refresh();
}

void TableAreas::DrawOpponentHand(const Hand& hand) {
    PaintContext pc { canvas_.sheet, Ctx().prefs, display_, Ctx().autoPlay.AutoPlayerRunning };
    PaintOpponentHand(opponentArea_->Image(), canvas_.WindowBackdrop(opponentArea_), hand,
        Ctx().state.LastOpponentCard, pc);
    opponentArea_->show();
    opponentArea_->Refresh();
}

// Sizes both rows for the same number of cards without reading either hand from the game state.
// The opponent's fields are filled one by one because there is no Hand to pass to its layout
// function.
void TableAreas::LayoutHands(int cards) {
    const int cw = CardWidth();
    display_.playerHand = quorvane::LayoutPlayerHand(playerArea_->width(), cards, cw);
    display_.opponentHand.fit = FitRow(opponentArea_->width(), cards, cw);
    display_.opponentHand.slots = cards;
    display_.opponentHand.offset
        = RowOffset(opponentArea_->width(), cards, display_.opponentHand.fit.step, cw - 1);
}

void TableAreas::RedrawHand(SideCode side) {
    if (side == SideCode::Player) {
        // The callback must run before the layout is replaced, while display_.playerHand still
        // describes the hand as it is on screen.
        if (beforeHandRedrawn)
            beforeHandRedrawn();
        LayoutPlayerHand();
        DrawPlayerHand();
    } else {
        LayoutOpponentHand(Ctx().state.OpponentHand);
        DrawOpponentHand(Ctx().state.OpponentHand);
    }
}

// The flag is raised for a single redraw and then put back. The picture stays face up until
// something draws the hand again, which then follows the settings.
void TableAreas::RevealOpponentHand() {
    const bool faceUp = display_.OpponentFaceUp;
    display_.OpponentFaceUp = true;
    RedrawHand(SideCode::Opponent);
    display_.OpponentFaceUp = faceUp;
}

// ---- the stock and the pile --------------------------------------------------------------------

void TableAreas::DrawStock(bool highlighted) {
    ShowMatIfHidden();
    PaintContext pc { canvas_.sheet, Ctx().prefs, display_ };
    PaintStock(deckBox_->Image(),
        DeckOnMat() ? canvas_.MatBackdrop(deckBox_) : canvas_.WindowBackdrop(deckBox_), Ctx().state,
        pc, highlighted && !Ctx().prefs.NoStockHilite);
    deckBox_->show();
    // The box is a sibling of the other areas and may overlap them, so it is lifted to the top
    // whenever it is drawn.
    deckBox_->raise();
    deckBox_->Refresh();
}

void TableAreas::DrawStockFace(CardCode card) {
    ShowMatIfHidden();
    QImage& image = deckBox_->Image();
    FillBackground(image, LogicalRect(image),
        DeckOnMat() ? canvas_.MatBackdrop(deckBox_) : canvas_.WindowBackdrop(deckBox_));
    // Without a loaded sheet the box shows just its background. The painter lives in this inner
    // block so that it has finished with the image before the box is shown.
    if (canvas_.sheetLoaded) {
        QPainter p(&image);
        p.drawImage(QPoint(0, 0), canvas_.CardPicture(card, false, false));
    }
    deckBox_->show();
    deckBox_->raise();
    deckBox_->Refresh();
}

bool TableAreas::OpponentFaceUp() const {
    return OpponentHandFaceUp(display_, Ctx().prefs, Ctx().autoPlay.AutoPlayerRunning);
}

void TableAreas::ClearStock() {
    PaintArea(deckBox_);
    deckBox_->hide();
}

void TableAreas::ShowTableForCut() {
    ShowMatIfHidden();
}

// Moving the deck also changes which backdrop it is drawn on, since DeckOnMat returns this flag.
// Nothing is painted here; the next drawing of the stock picks up the change.
void TableAreas::PlaceDeck(bool centred) {
    deckCentred_ = centred;
    deckBox_->Place(
        centred ? DeckBoxCentredOnTable(geometry_.table, CardWidth()) : geometry_.deckBox);
}

// The order matters: the callback sees the old pile, then the step is refitted, the width follows
// from the step, and the area is resized before its image is painted. DiscardPoint and
// PointerToDiscard later read the same step, so they match what was drawn.
void TableAreas::DrawDiscardPile() {
    if (beforePileRedrawn)
        beforePileRedrawn();
    const int n = Ctx().state.DiscardCount;
    const int dw = CardWidth() - 1;
    display_.discardStep = RefitDiscardStep(n, display_.discardStep, geometry_.table.width, dw);
    AreaRect r = geometry_.discardArea;
    r.width
        = n > 0 ? std::min(RowWidth(n, display_.discardStep, dw), geometry_.table.width - 2) : 0;
    geometry_.discardArea = r;
    discardArea_->Place(r);
    PaintContext pc { canvas_.sheet, Ctx().prefs, display_ };
    PaintDiscardPile(discardArea_->Image(), canvas_.MatBackdrop(discardArea_), Ctx().state, pc);
    // An empty pile is hidden, and so is one being built during a quick deal, although it is still
    // painted.
    discardArea_->setVisible(n > 0 && !(Ctx().prefs.QuickDeal && display_.Dealing));
    discardArea_->Refresh();
}

// Positions count from 1 up to and including MaxDeck, and others are ignored. Changing one mark
// redraws the whole pile, which also runs beforePileRedrawn.
void TableAreas::HighlightDiscard(int position, bool on) {
    if (position < 1 || position > MaxDeck)
        return;
    display_.DiscardMarks[static_cast<std::size_t>(position)] = on;
    DrawDiscardPile();
}

// ---- the melds ---------------------------------------------------------------------------------

void TableAreas::PlaceMeldArea(int width) {
    geometry_.meldArea.width = width;
    meldArea_->Place(geometry_.meldArea);
}

// Only the given meld is laid out again, but the area is resized to the width that returns and all
// the melds are repainted into it.
void TableAreas::UpdateMeld(int meld) {
    PlaceMeldArea(
        display_.LayOutMeld(Ctx().state, meld, geometry_.table.width, geometry_.meldArea.height));
    PaintContext pc { canvas_.sheet, Ctx().prefs, display_ };
    PaintMelds(meldArea_->Image(), canvas_.MatBackdrop(meldArea_), Ctx().state, pc);
    meldArea_->setVisible(Ctx().state.Melds.MeldCount > 0);
    meldArea_->Refresh();
}

void TableAreas::QuickMeldUpdate(int meld) {
    const int dw = CardWidth() - 1;
    // The two-pass drawing is for rounded corners when melds overlap or there is no room for
    // another column. With cards 72 wide, dw is 71, so on a table 600 wide it starts once the
    // melds are wider than 527.
    if (Ctx().prefs.TrueCorners
        && (display_.melds.overlapped || display_.meldAreaWidth + dw + 2 > geometry_.table.width)) {
        // The first pass lays out and paints with square corners; the second paints the same
        // layout again with rounded ones.
        display_.RoundedInMelds = false;
        UpdateMeld(meld);
        // DrawAllMelds sets this flag too, but returns before doing so while waiting for the
        // start; setting it here restores it in that case as well.
        display_.RoundedInMelds = true;
        DrawAllMelds(MeldRedrawMode::AsTheyStand);
        return;
    }
    UpdateMeld(meld);
}

void TableAreas::DrawMeld(int meld) {
    QuickMeldUpdate(meld);
}

void TableAreas::DrawAllMelds(MeldRedrawMode mode) {
    if (display_.WaitingForStart)
        return;
    display_.RoundedInMelds = Ctx().prefs.TrueCorners;
    // Only this mode computes new columns and a new area width; otherwise the positions already in
    // display_ are reused.
    if (mode == MeldRedrawMode::ReformColumns)
        PlaceMeldArea(display_.LayOutAllMelds(Ctx().state, geometry_.table.width,
            geometry_.meldArea.height, Ctx().prefs.OverlapMelds));
    PaintContext pc { canvas_.sheet, Ctx().prefs, display_ };
    PaintMelds(meldArea_->Image(), canvas_.MatBackdrop(meldArea_), Ctx().state, pc);
    meldArea_->setVisible(Ctx().state.Melds.MeldCount > 0);
    meldArea_->Refresh();
}

// The colour flag holds for this one drawing and is cleared afterwards, even if DrawAllMelds
// returned early, so later redraws are not affected.
void TableAreas::LayoutMelds(bool inColour) {
    display_.MeldsInColour = inColour;
    DrawAllMelds(MeldRedrawMode::ReformColumns);
    display_.MeldsInColour = false;
}

void TableAreas::HighlightMeld(int meld) {
    if (meld < 1 || meld > Ctx().state.Melds.MeldCount)
        return;
    // The engine forgets the card right after this; the meld keeps showing it lit.
    display_.MeldHighlight = Ctx().state.LastOpponentCard;
    DrawAllMelds(MeldRedrawMode::AsTheyStand);
}

void TableAreas::RepaintMelds() {
    // The background is painted separately because DrawAllMelds does nothing while waiting for the
    // start; the area is then still wiped.
    PaintArea(meldArea_);
    DrawAllMelds(MeldRedrawMode::AsTheyStand);
}

// ---- the round ---------------------------------------------------------------------------------

void TableAreas::ResetTableForRound() {
    display_.ResetForRound(Ctx().state, Ctx().prefs.OverlapMelds);
    PlaceMeldArea(0);
    table_->setEnabled(false);
    // The empty pile keeps the width of one drawn card, 71 for a card width of 72, until the pile
    // is next drawn.
    geometry_.discardArea.width = CardWidth() - 1;
    discardArea_->Place(geometry_.discardArea);
}

// Unlike HideAll, this leaves the mat and the deck box as they are.
void TableAreas::ClearTable() {
    ResetTableForRound();
    for (AreaWidget* area : { opponentArea_, playerArea_, meldArea_, discardArea_ }) {
        PaintArea(area);
        area->hide();
    }
}

void TableAreas::RedrawCards() {
    const GameState& s = Ctx().state;
    // The old step belonged to the old table width, so a fresh one is fitted first;
    // DrawDiscardPile starts its own refit from it.
    display_.discardStep = FitRow(geometry_.table.width, s.DiscardCount, CardWidth()).step;
    DrawDiscardPile();
    LayoutOpponentHand(s.OpponentHand);
    DrawOpponentHand(s.OpponentHand);
    LayoutPlayerHand();
    DrawPlayerHand();
    if (s.Melds.MeldCount > 0)
        DrawAllMelds(MeldRedrawMode::ReformColumns);
}

// ---- places on the table, in the window's client coordinates -----------------------------------

QPoint TableAreas::HandSlotPoint(SideCode side, int slot) const {
    // Slots count from 1, and lower values give the first place. With an offset of 10 and a step
    // of 20, slot 3 lies 10 + 2 * 20 = 50 pixels into the hand's area.
    const bool player = side == SideCode::Player;
    const HandLayout& layout = player ? display_.playerHand : display_.opponentHand;
    const AreaWidget* area = player ? playerArea_ : opponentArea_;
    const int step = layout.fit.step;
    return area->pos() + QPoint(layout.offset + std::max(0, slot - 1) * step, 0);
}

QPoint TableAreas::DiscardPoint(int position) const {
    // There is no upper limit, so one past the last position gives the place of the next discard:
    // with left 100 and step 15, position 4 is at 145.
    return QPoint(geometry_.discardArea.left + std::max(0, position - 1) * display_.discardStep,
        geometry_.discardArea.top);
}

QPoint TableAreas::MeldPoint(int meld) const {
    const MeldTable& melds = Ctx().state.Melds;
    const int column = std::max(0, meld - 1);
    // The point is where the next card of the meld goes: with three cards and a row step of 18 it
    // is 54 below the top. A meld that does not exist yet has no rows, so its point is the top of
    // its column.
    const int rows = meld >= 1 && meld <= melds.MeldCount ? melds[meld].Count : 0;
    return QPoint(geometry_.meldArea.left + CInt(column * display_.melds.columnStep),
        geometry_.meldArea.top + rows * display_.melds.rowStep);
}

// ---- the pointer moved onto a card -------------------------------------------------------------

void TableAreas::PointerToDiscard(int position) {
    if (position < 1)
        return;
    // Aims at the middle of the strip that the next card leaves uncovered: with step 15, position
    // 4 gives 45 + 7 = 52. If the step is wider than the card, half the card is used instead, so
    // the pointer does not land in the gap.
    const int x = (position - 1) * display_.discardStep
        + std::min(display_.discardStep, CardWidth() - 1) / 2;
    QCursor::setPos(discardArea_->mapToGlobal(QPoint(x, discardArea_->height() / 2)));
}

void TableAreas::PointerToStock() {
    QCursor::setPos(deckBox_->mapToGlobal(QPoint(deckBox_->width() / 2, deckBox_->height() / 2)));
}

void TableAreas::PointerToHandCard(int slot) {
    if (slot < 1)
        return;
    const HandLayout& layout = display_.playerHand;
    // With offset 10 and step 20, slot 3 gives 10 + 40 + 10 = 60, the middle of the card's visible
    // strip.
    const int x = layout.offset + (slot - 1) * layout.fit.step + layout.fit.step / 2;
    QCursor::setPos(playerArea_->mapToGlobal(QPoint(x, playerArea_->height() / 2)));
}

// ---- the meld cards' tip -----------------------------------------------------------------------

void TableAreas::ShowTip(const QString& text, int x, int y) {
    QFont font = tip_->font();
    font.setBold(false);
    const QFontMetrics metrics(font);
    // The text is measured with the same non-bold font it is drawn in, and the extra 4 pixels
    // leave 2 on each side once it is centred.
    const QSize size = metrics.size(0, text) + QSize(4, 4);
    const QPoint centre = meldArea_->mapTo(canvas_.client, QPoint(x, y));
    // The tip is centred over the point and ends just above it. A 60 by 14 text makes a 64 by 18
    // tip; for the point (200, 100) its left is 168 and its top 81.
    tip_->Place(AreaRect { centre.x() - size.width() / 2, centre.y() - 1 - size.height(),
        size.width(), size.height() });
    tip_->Image().fill(ToQColor(Ctx().prefs.DialogBackColor));
    QPainter p(&tip_->Image());
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    p.end();
    tip_->show();
    tip_->raise();
    tip_->Refresh();
}

void TableAreas::HideTip() {
    tip_->hide();
}

} // namespace quorvane
