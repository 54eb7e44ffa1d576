// The backdrops, panel frames and single cards every part of the Main window draws.
#include "ui/TableCanvas.h"

#include "table/TableLayout.h"
#include "table/TablePainter.h"

#include <QHashFunctions>

namespace quorvane {

// The origin is the area's place in the client, so the tile pattern runs on unbroken from one area
// to the next. The result points at windowTile and must not outlive the canvas.
Backdrop TableCanvas::WindowBackdrop(const AreaWidget* area) const {
    const bool tiled = Ctx().prefs.TableEffect && !windowTile.isNull();
    return { tiled ? &windowTile : nullptr, ToQColor(Ctx().prefs.MainTableColor),
        area == client ? QPoint() : area->pos() };
}

// Here the pattern starts at the mat's corner: an area at (120, 80) over a mat at (100, 50) gets
// the origin (20, 30). The mat must be set first.
Backdrop TableCanvas::MatBackdrop(const AreaWidget* area) const {
    const bool tiled = Ctx().prefs.MatEffect && !matTile.isNull();
    return { tiled ? &matTile : nullptr, ToQColor(Ctx().prefs.MatColor),
        area == mat ? QPoint() : area->pos() - mat->pos() };
}

std::size_t TableCanvas::BackdropLook(const Backdrop& backdrop, const AreaWidget* area) {
    const QImage& image = area->Image();
    if (image.isNull() && !area->KeepsNoImage())
        return 0;
    const QSize size = area->KeepsNoImage() ? area->size() : image.size();
    const qreal ratio = area->KeepsNoImage() ? area->devicePixelRatioF() : image.devicePixelRatio();
    const bool tiled = backdrop.tile && !backdrop.tile->isNull();
    // A tiled look leaves out the colour and a plain one leaves out the tile, so changing the
    // unused setting causes no repaint.
    const std::size_t look = qHashMulti(0, tiled, tiled ? backdrop.tile->cacheKey() : 0,
        tiled ? 0u : backdrop.colour.rgb(), backdrop.origin.x(), backdrop.origin.y(), size.width(),
        size.height(), ratio);
    // Zero means there is no image to describe, so a digest that happens to be zero becomes 1.
    return look != 0 ? look : 1;
}

void TableCanvas::PaintBackground(AreaWidget* area, bool onMat) const {
    const Backdrop backdrop = onMat ? MatBackdrop(area) : WindowBackdrop(area);
    const std::size_t look = BackdropLook(backdrop, area);
    if (look != 0 && area->Look() == look)
        return;
    // Such an area has no image to fill; it is handed the backdrop to show itself.
    if (area->KeepsNoImage()) {
        area->ShowBackdrop(backdrop);
        area->SetLook(look);
        return;
    }
    FillBackground(area->Image(), LogicalRect(area->Image()), backdrop);
    area->SetLook(look);
    area->Refresh();
}

void TableCanvas::PaintPanel(AreaWidget* panel, bool raised) const {
    if (panel->Image().isNull())
        return;
    DrawPanelFrame(
        panel->Image(), !raised, true, ToQColor(Ctx().prefs.ScoresheetBackColor), Ctx().prefs.No3D);
    panel->Refresh();
}

QImage TableCanvas::CardPicture(CardCode card, bool back, bool highlighted) {
    const int dw = cardWidth - 1;
    const int h = CardHeightFor(cardWidth);
    QImage picture = NewSurface(QSize(dw, h), client->devicePixelRatioF());
    // An empty slot or card 0 has no face on the sheet, so it is drawn as a back.
    const QPoint origin = back || card == 0 || card == EmptySlot
        ? BackOrigin(sheet, Ctx().prefs.CardPicture)
        : FaceOrigin(sheet, card);
    DrawCard(picture, 0, 0, dw, h, sheet, origin.x(), origin.y(),
        highlighted ? CardMode::Highlight : CardMode::Plain, CardColoursFrom(Ctx().prefs), false);
    return picture;
}

} // namespace quorvane
