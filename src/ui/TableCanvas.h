// What every part of the Main window draws with: the card sheet, the window's and the mat's
// backdrops with their effect pictures, and whether drawing waits while the window is laid out.
#pragma once

#include "core/Cards.h"
#include "game/GameContext.h"
#include "shell/AppState.h"
#include "table/CardPainter.h"
#include "table/CardSheet.h"
#include "ui/AreaWidget.h"

#include <QImage>
#include <cstddef>

namespace quorvane {

struct PlayerProfile;

struct TableCanvas {
    TableCanvas() = default;
    TableCanvas(const TableCanvas&) = delete;
    TableCanvas& operator=(const TableCanvas&) = delete;

    GameContext* ctx = nullptr;
    PlayerProfile* profile = nullptr;
    // The shell's menus and windows; a window without the shell (the tests') has its own.
    AppState ownApp;
    AppState* app = &ownApp;
    CardSheet sheet;
    bool sheetLoaded = false;
    int cardWidth = 72;
    QImage windowTile; // the window's effect picture, tiled; null without one
    QImage matTile;
    AreaWidget* client = nullptr; // the window's client area, under every other area
    AreaWidget* mat = nullptr; // the table's mat, under the pile and the melds
    // While the window is sized and laid out, parts that would draw into areas of the old size
    // wait for the redraw that follows.
    bool layoutSuppressed = true;

    GameContext& Ctx() const { return *ctx; }
    PlayerProfile& Profile() const { return *profile; }
    AppState& App() const { return *app; }
    bool InRound() const { return !ctx->state.NoRound; }

    Backdrop WindowBackdrop(const AreaWidget* area) const;
    Backdrop MatBackdrop(const AreaWidget* area) const;
    // Fills the area with its background only and shows it; an area that shows that background
    // already is left as it is.
    void PaintBackground(AreaWidget* area, bool onMat) const;
    // The digest of a whole area filled with a backdrop, at the area's size and pixel ratio.
    static std::size_t BackdropLook(const Backdrop& backdrop, const AreaWidget* area);
    // A panel's frame, raised or sunken, over the panel colour.
    void PaintPanel(AreaWidget* panel, bool raised) const;
    // One card as the float and the cut window show it: a face, or the back in use.
    QImage CardPicture(CardCode card, bool back, bool highlighted);
};

} // namespace quorvane
