// The Main window's cards: hands, the pile, the stock and the melds drawn into their areas, and
// the table view calls that move them.
#include "core/Utilities.h"
#include "game/Messages.h"
#include "game/SoundEvents.h"
#include "table/CardPainter.h"
#include "table/Pictures.h"
#include "table/TableInteraction.h"
#include "table/TablePainter.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>

namespace quorvane {

// Must run before DrawPlayerHand or HandSlotPoint whenever the number of slots or the area's width
// has changed, since both work from the layout stored here.
void MainWindow::LayoutPlayerHand() {
    GameState& state = Ctx().state;
    display_.playerHand
        = quorvane::LayoutPlayerHand(playerArea_->width(), state.PlayerHand.SlotCount, cardWidth_);
    // The set-aside gap is as many slots as one card covers: a new gap re-forms the hand's gap
    // and the row is fitted again for its new number of slots.
    if (display_.playerHand.fit.gap != state.GroupGap) {
        state.GroupGap = display_.playerHand.fit.gap;
        // A hand with nothing set aside has no gap to re-form, so its first fit stands.
        if (state.PlayerHand.HasSetAside()) {
            state.SortPlayerHand(SortMode::CompactOnly, Ctx().prefs);
            display_.playerHand = quorvane::LayoutPlayerHand(
                playerArea_->width(), state.PlayerHand.SlotCount, cardWidth_);
        }
    }
    PaintArea(playerArea_);
}

void MainWindow::LayoutOpponentHand() {
    // While the deal is running the hand is laid out face down, even if the opponent's cards are
    // set to be shown.
    display_.opponentHand = quorvane::LayoutOpponentHand(opponentArea_->width(),
        Ctx().state.OpponentHand, display_.OpponentFaceUp && !display_.Dealing, cardWidth_);
    PaintArea(opponentArea_);
}

void MainWindow::DrawPlayerHand() {
    PaintContext pc { sheet_, Ctx().prefs, display_, Ctx().autoPlay.AutoPlayerRunning };
    PaintPlayerHand(playerArea_->Image(), WindowBackdrop(playerArea_), Ctx().state, pc);
    playerArea_->show();
    // A disabled widget gets no mouse input, so drawing the hand also makes it usable again.
    playerArea_->setEnabled(true);
    playerArea_->Refresh();
}

void MainWindow::DrawOpponentHand() {
    PaintContext pc { sheet_, Ctx().prefs, display_, Ctx().autoPlay.AutoPlayerRunning };
    PaintOpponentHand(opponentArea_->Image(), WindowBackdrop(opponentArea_), Ctx().state, pc);
    opponentArea_->show();
    opponentArea_->Refresh();
}

void MainWindow::DrawStock(bool highlighted) {
    // The mat has to be painted first, because the stock's backdrop may be taken from it.
    if (table_->isHidden()) {
        PaintMat();
        table_->show();
        scoresheet_->show();
    }
    PaintContext pc { sheet_, Ctx().prefs, display_ };
    // The user's setting overrides the highlight here, so callers can ask for it without testing
    // the setting.
    PaintStock(deckBox_->Image(), DeckOnMat() ? MatBackdrop(deckBox_) : WindowBackdrop(deckBox_),
        Ctx().state, pc, highlighted && !Ctx().prefs.NoStockHilite);
    deckBox_->show();
    deckBox_->raise();
    deckBox_->Refresh();
    stockFaceUp_ = false;
}

// Draws the stock with its top card showing and records this in stockFaceUp_; the next DrawStock
// turns it back.
void MainWindow::ShowStockTop() {
    PaintContext pc { sheet_, Ctx().prefs, display_ };
    PaintStock(deckBox_->Image(), DeckOnMat() ? MatBackdrop(deckBox_) : WindowBackdrop(deckBox_),
        Ctx().state, pc, false, true);
    deckBox_->show();
    deckBox_->Refresh();
    stockFaceUp_ = true;
}

void MainWindow::ClearStock() {
    PaintArea(deckBox_);
    deckBox_->hide();
}

void MainWindow::DrawDiscardPile() {
    // Comes before the refit, so cards that spring back fly to their place in the pile as it is
    // still shown.
    ReturnFloatToPile();
    const int n = Ctx().state.DiscardCount;
    // The step is fitted again for the present number of cards, starting from the one in use, and
    // stays in display_ for DiscardPoint and the pointer moves.
    display_.discardStep
        = RefitDiscardStep(n, display_.discardStep, geometry_.table.width, cardWidth_ - 1);
    AreaRect r = geometry_.discardArea;
    // An empty pile has no width, and a long one stops 2 pixels short of the table's width.
    r.width = n > 0
        ? std::min(RowWidth(n, display_.discardStep, cardWidth_ - 1), geometry_.table.width - 2)
        : 0;
    geometry_.discardArea = r;
    discardArea_->Place(r);
    PaintContext pc { sheet_, Ctx().prefs, display_ };
    PaintDiscardPile(discardArea_->Image(), MatBackdrop(discardArea_), Ctx().state, pc);
    // During a quick deal the pile stays hidden even when it holds cards.
    discardArea_->setVisible(n > 0 && !(Ctx().prefs.QuickDeal && display_.Dealing));
    discardArea_->Refresh();
}

// The width is held in the display, in the game state and in the geometry; going through this
// method keeps the three equal and the area placed to match.
void MainWindow::SetMeldAreaWidth(int width) {
    display_.meldAreaWidth = width;
    Ctx().state.MeldAreaWidth = width;
    geometry_.meldArea.width = width;
    meldArea_->Place(geometry_.meldArea);
}

void MainWindow::UpdateMeld(int meld) {
    MeldTable& melds = Ctx().state.Melds;
    const int tableWidth = geometry_.table.width;
    const int previousWidth = display_.meldAreaWidth;
    // A number above meldsShown means a new column, so the spacing is worked out from the width
    // before it was added.
    if (meld > display_.meldsShown)
        SpacingForNewMeld(display_.melds, previousWidth, melds.MeldCount, tableWidth, cardWidth_);
    // A meld too tall for the area is split into a further column, and the spacing is worked out
    // once more. The count now includes the new column: if it went from 4 to 5, the width passed
    // is that of 4 columns.
    if (SplitMeld(melds, meld, display_.melds.rowStep, MeldAreaHeight()))
        SpacingForNewMeld(display_.melds,
            MeldAreaWidth(display_.melds, melds.MeldCount - 1, cardWidth_), melds.MeldCount,
            tableWidth, cardWidth_);
    display_.meldsShown = melds.MeldCount;
    // Has to follow the spacing changes, since the width is computed from them; the area must have
    // its new size before the melds are painted.
    SetMeldAreaWidth(MeldAreaWidth(display_.melds, melds.MeldCount, cardWidth_));
    PaintContext pc { sheet_, Ctx().prefs, display_ };
    PaintMelds(meldArea_->Image(), MatBackdrop(meldArea_), Ctx().state, pc);
    meldArea_->setVisible(melds.MeldCount > 0);
    meldArea_->Refresh();
}

void MainWindow::QuickMeldUpdate(int meld) {
    const int dw = cardWidth_ - 1;
    // Applies when columns overlap or one more would not fit: a width of 500 with dw 71 needs 573,
    // too much for a table 560 wide. The meld is then first updated with square corners, and all
    // melds are redrawn with rounded ones.
    if (Ctx().prefs.TrueCorners
        && (display_.melds.overlapped || display_.meldAreaWidth + dw + 2 > geometry_.table.width)) {
        display_.RoundedInMelds = false;
        UpdateMeld(meld);
        display_.RoundedInMelds = true;
        DrawAllMelds(MeldRedrawMode::AsTheyStand);
        return;
    }
    UpdateMeld(meld);
}

void MainWindow::DrawAllMelds(MeldRedrawMode mode) {
    // Before the start there is nothing to lay out, and the stored layout is left untouched.
    if (display_.WaitingForStart)
        return;
    display_.RoundedInMelds = Ctx().prefs.TrueCorners;
    MeldTable& melds = Ctx().state.Melds;
    // Re-forming may renumber and respace the columns, so the highlight is dropped and the width
    // fitted anew; in the other mode the melds are just repainted where they are.
    if (mode == MeldRedrawMode::ReformColumns) {
        display_.MeldHighlight = 0;
        ReformMeldColumns(melds, display_.melds.rowStep, MeldAreaHeight());
        display_.meldsShown = melds.MeldCount;
        SetMeldAreaWidth(FitMeldSpacing(display_.melds, melds.MeldCount, geometry_.table.width,
            cardWidth_, Ctx().prefs.OverlapMelds));
    }
    PaintContext pc { sheet_, Ctx().prefs, display_ };
    PaintMelds(meldArea_->Image(), MatBackdrop(meldArea_), Ctx().state, pc);
    meldArea_->setVisible(melds.MeldCount > 0);
    meldArea_->Refresh();
}

// Brings the layout back to an empty table: no meld width, a pile one card wide, and no selection,
// which would otherwise point at slots of the old hand.
void MainWindow::ResetTableForRound() {
    display_.ResetForRound(Ctx().prefs.OverlapMelds);
    SetMeldAreaWidth(0);
    table_->setEnabled(false);
    geometry_.discardArea.width = cardWidth_ - 1;
    discardArea_->Place(geometry_.discardArea);
    Ctx().state.PlayerHand.ClearSelection();
}

void MainWindow::ShowTip(const QString& text, int x, int y) {
    QFont font = scoresheet_->font();
    font.setBold(false);
    const QFontMetrics metrics(font);
    // Leaves a margin of 2 pixels around the text, so text of 60 by 14 gives a tip of 64 by 18.
    const QSize size = metrics.size(0, text) + QSize(4, 4);
    const QPoint centre = meldArea_->mapTo(client_, QPoint(x, y));
    // The tip is centred on the point and ends just above it: 64 by 18 at (100, 50) is placed at
    // (68, 31).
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

// ---- the table view the engine calls -----------------------------------------------------------

void MainWindow::ClearTable() {
    ResetTableForRound();
    for (AreaWidget* area : { opponentArea_, playerArea_, meldArea_, discardArea_ }) {
        PaintArea(area);
        area->hide();
    }
}

void MainWindow::ShowTableForCut() {
    if (table_->isHidden()) {
        PaintMat();
        table_->show();
        scoresheet_->show();
    }
}

// Fits both rows for the given number of cards without looking at the hands themselves, so a card
// on its way has a target before the hand holds it.
void MainWindow::LayoutHands(int cards) {
    display_.playerHand = quorvane::LayoutPlayerHand(playerArea_->width(), cards, cardWidth_);
    display_.opponentHand.fit = FitRow(opponentArea_->width(), cards, cardWidth_);
    display_.opponentHand.slots = cards;
    display_.opponentHand.offset
        = RowOffset(opponentArea_->width(), cards, display_.opponentHand.fit.step, cardWidth_ - 1);
}

void MainWindow::DrawDeck() {
    DrawStock(false);
}

void MainWindow::HideDeck() {
    ClearStock();
}

void MainWindow::RedrawHand(SideCode side) {
    if (side == SideCode::Player) {
        // A dropped card flies back first; the layout and drawing that follow then show it in its
        // slot.
        ReturnFloatToHand();
        LayoutPlayerHand();
        DrawPlayerHand();
    } else {
        LayoutOpponentHand();
        DrawOpponentHand();
    }
}

// The whole hand is drawn again whichever slot is given, since neighbouring cards may overlap.
void MainWindow::RedrawHandCard(int) {
    DrawPlayerHand();
}

void MainWindow::RevealOpponentHand() {
    const bool faceUp = display_.OpponentFaceUp;
    display_.OpponentFaceUp = true;
    LayoutOpponentHand();
    DrawOpponentHand();
    // Putting the flag back limits the reveal to this one drawing; the next redraw follows the
    // user's setting again.
    display_.OpponentFaceUp = faceUp;
}

void MainWindow::DrawMeld(int meld) {
    QuickMeldUpdate(meld);
}

void MainWindow::LayoutMelds(bool inColour) {
    display_.MeldsInColour = inColour;
    DrawAllMelds(MeldRedrawMode::ReformColumns);
    // The colour applies to this drawing alone, so later repaints of the melds are plain.
    display_.MeldsInColour = false;
}

void MainWindow::HighlightDiscard(int position, bool on) {
    // Position 0 and positions beyond MaxDeck have no mark; a position above the present pile is
    // accepted.
    if (position < 1 || position > MaxDeck)
        return;
    display_.DiscardMarks[static_cast<std::size_t>(position)] = on;
    DrawDiscardPile();
}

void MainWindow::HighlightStock() {
    DrawStock(true);
}

void MainWindow::HighlightMeld(int meld) {
    if (meld < 1 || meld > Ctx().state.Melds.MeldCount)
        return;
    // The engine forgets the card right after this; the meld keeps showing it lit.
    display_.MeldHighlight = Ctx().state.LastOpponentCard;
    DrawAllMelds(MeldRedrawMode::AsTheyStand);
}

} // namespace quorvane
