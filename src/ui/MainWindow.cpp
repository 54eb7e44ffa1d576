#include "ui/MainWindow.h"

#include "audio/SoundEvents.h"
#include "game/TableInteraction.h"
#include "shell/Messages.h"
#include "shell/Utilities.h"
#include "table/CardPainter.h"
#include "table/Pictures.h"
#include "table/TablePainter.h"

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

MainWindow::MainWindow(QString programFolder)
    : programFolder_(std::move(programFolder)) {
    setObjectName("Main");
    setWindowTitle("Quorvane");
    client_ = new AreaWidget(this, "MainClient");
    setCentralWidget(client_);
    table_ = new AreaWidget(client_, "Table");
    discardArea_ = new AreaWidget(client_, "DiscardArea");
    meldArea_ = new AreaWidget(client_, "MeldArea");
    deckBox_ = new AreaWidget(client_, "DeckBox");
    opponentArea_ = new AreaWidget(client_, "OpponentArea");
    playerArea_ = new AreaWidget(client_, "PlayerArea");
    rules_ = new AreaWidget(client_, "picRules");
    scoresheet_ = new AreaWidget(client_, "picScoresheet");
    statusBar_ = new AreaWidget(client_, "picStatusBar");
    banner0_ = new AreaWidget(client_, "picBanner0");
    banner1_ = new AreaWidget(client_, "picBanner1");
    tip_ = new AreaWidget(client_, "picTip");
    floatCard_ = new AreaWidget(client_, "picFloatCard");
    floatCard_->setAttribute(Qt::WA_TransparentForMouseEvents);
    floatCard_->hide();
    // The banners' contents and the tool tips belong to the status bar and panels.
    banner0_->hide();
    banner1_->hide();
    tip_->hide();
    setMinimumSize(MinimumWindowWidth, MinimumWindowHeight);
}

void MainWindow::Attach(GameContext& ctx) {
    ctx_ = &ctx;
    display_.ResetForCardSize(cardWidth_, ctx.prefs.OverlapMelds);
    display_.OpponentFaceUp = ctx.prefs.ShowOpponent && !ctx.prefs.ShowRemaining;
}

ScreenMetrics MainWindow::Screen() const {
    if (screenOverride_)
        return *screenOverride_;
    const QScreen* s = screen() ? screen() : QApplication::primaryScreen();
    if (!s)
        return {};
    const QRect usable = s->availableGeometry();
    return { usable.width(), usable.height(), 0 };
}

AreaWidget* MainWindow::Area(TableArea area) {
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
    return table_;
}

// ---- files ---------------------------------------------------------------------------------

QString MainWindow::CardSheetFile(int cardWidth) const {
    const auto size = CardSizeForWidth(cardWidth);
    if (!size)
        return {};
    return ResolvePictureFile(programFolder_ + "/Cards/" + size->fileStem + ".png");
}

QString MainWindow::EffectFile(const std::string& setting, const char* fallback) const {
    const std::string name = setting.empty() ? std::string(fallback) : setting;
    QString path = QString::fromStdString(name);
    path.replace('\\', '/');
    if (QFileInfo(path).isRelative())
        path = programFolder_ + "/" + path;
    return path;
}

// ---- sizes ---------------------------------------------------------------------------------

void MainWindow::PlaceWindow(const AreaRect& outer) {
    const bool guard = resizeGuard_;
    resizeGuard_ = true;
    if (isMaximized())
        showNormal();
    const int frameWidth = frameGeometry().width() - width();
    const int frameHeight = frameGeometry().height() - height();
    resize(outer.width - frameWidth, outer.height - frameHeight);
    move(outer.left, outer.top);
    lastRect_ = QRect(outer.left, outer.top, outer.width, outer.height);
    resizeGuard_ = guard;
}

void MainWindow::InitialWindowSize() {
    PlaceWindow(WindowRectFor(640, 480, Screen()));
    cardWidth_ = 72;
}

void MainWindow::ApplySavedWindowSize(int resolution, int customHeight, int customWidth) {
    const int value = StartupResolution(resolution, Screen().usableWidth, false);
    if (value == -1) {
        preset_ = WindowPreset::Maximized; // maximized at the end of start-up
        return;
    }
    WindowPreset preset = WindowPreset::W640;
    if (value == 0)
        preset
            = (customHeight != 0 && customWidth != 0) ? WindowPreset::Custom : WindowPreset::W640;
    else if (value >= 1280)
        preset = WindowPreset::W1280;
    else if (value >= 1024)
        preset = WindowPreset::W1024;
    else if (value >= 800)
        preset = WindowPreset::W800;
    ApplyWindowPreset(preset);
}

void MainWindow::ApplyWindowPreset(WindowPreset preset) {
    HideTable(1);
    const bool suppressed = layoutSuppressed_;
    layoutSuppressed_ = true;
    auto finish = [&] {
        layoutSuppressed_ = suppressed;
        RedrawTable();
    };
    if (auto size = FixedPresetSize(preset)) {
        preset_ = preset;
        allowed_ = AllowedSizesForPreset(preset, Screen().usableHeight);
        if (auto limit = PresetCardLimit(preset, cardWidth_)) {
            if (!ChangeCardSize(*limit)) {
                finish();
                return;
            }
        }
        PlaceWindow(WindowRectFor(size->width, size->height, Screen()));
        Ctx().prefs.Resolution = size->width;
    } else if (preset == WindowPreset::Custom) {
        if (Ctx().prefs.CustomWidth <= 0 || Ctx().prefs.CustomHeight <= 0) {
            finish();
            return;
        }
        preset_ = preset;
        PlaceWindow(WindowRectFor(Ctx().prefs.CustomWidth, Ctx().prefs.CustomHeight, Screen()));
        Ctx().prefs.Resolution = 0;
    } else {
        preset_ = WindowPreset::Maximized;
        Ctx().prefs.Resolution = -1;
        showMaximized();
    }
    display_.playerHand.fit = display_.opponentHand.fit = InitialRowFit(cardWidth_);
    LayoutTable();
    if (isVisible())
        show();
    finish();
}

bool MainWindow::ChangeCardSize(int cardWidth) {
    const QString file = CardSheetFile(cardWidth);
    if (file.isEmpty()
        || !sheet_.Load(file, cardWidth, Ctx().prefs.CardPicture, devicePixelRatioF())) {
        const auto size = CardSizeForWidth(cardWidth);
        const QString named = file.isEmpty()
            ? programFolder_ + "/Cards/" + (size ? size->fileStem : "?") + ".png"
            : file;
        ShowMessage(Ctx(), "Cannot find file: " + named.toStdString(), MessageKind::Notice, "OK",
            "", "", "", 1, "Quorvane Cannot Change Card Size");
        return false;
    }
    sheetLoaded_ = true;
    cardWidth_ = cardWidth;
    switch (cardWidth) {
    case 72:
        allowed_.standard = true;
        break;
    case 90:
        allowed_.large = true;
        break;
    case 112:
        allowed_.extraLarge = true;
        break;
    default:
        break;
    }
    display_.ResetForCardSize(cardWidth, Ctx().prefs.OverlapMelds);
    sheet_.PrepareTintCell(ToQColor(Ctx().prefs.OppMeldColor).rgb());
    if (IsCustomBack(Ctx().prefs.CardPicture))
        sheet_.LoadCustomBack(
            EffectFile(Ctx().prefs.CustomCardFile, "CardBack/Velloc.wmf"), Ctx().prefs.TrueCorners);
    HideTable(4);
    ScaleFonts(FontClassFor(cardWidth));
    LayoutTable();
    return true;
}

bool MainWindow::SetCardSizeChoice(int index, bool redraw) {
    const auto size = CardSizeForIndex(index);
    if (!size)
        return false;
    if (redraw)
        HideTable(4);
    const bool ok = ChangeCardSize(size->width);
    if (ok && Ctx().prefs.CardResize == 0) {
        Ctx().prefs.CardSize = index;
        if (Ctx().prefs.AutoSave && startupDone && saveWindowSettings)
            saveWindowSettings();
    }
    if (redraw)
        RedrawTable();
    return ok;
}

void MainWindow::FitCardSize() {
    const int h = isVisible() ? frameGeometry().height() : height();
    const int width
        = quorvane::FitCardSize(static_cast<CardResize>(Ctx().prefs.CardResize), h, cardWidth_);
    if (width != cardWidth_)
        ChangeCardSize(width);
}

void MainWindow::ScaleFonts(int newClass) {
    if (!dpiApplied_) {
        const int dpi = logicalDpiX();
        dpiFactor_ = dpi > 0 ? 96.0 / dpi : 1.0;
        dpiApplied_ = true;
    }
    fontClass_ = newClass;
    fontPoints_ = FontPointsFor(newClass, dpiFactor_);
    statusBarHeight_ = StatusBarHeightFor(newClass, dpiFactor_);
    bannerWidth_ = CInt(DesignBannerWidth * ScaledFactor(newClass, dpiFactor_));
    bannerHeight_ = CInt(DesignBannerHeight * ScaledFactor(newClass, dpiFactor_));
    if (QFontDatabase::families().isEmpty()) {
        Bell(Ctx());
        ShowMessage(Ctx(),
            "To correctly adjust font sizes for good appearance at your resolution setting,\n"
            "Quorvane needs to use the \"Small Fonts\" and \"MS Sans Serif\" fonts.\n\n"
            "Because either or both of these have been removed from your system,\n"
            "or because non-TrueType fonts have been disabled, this is not possible.\n\n"
            "Please rectify the installation of these fonts for proper display of text.",
            MessageKind::Notice, "OK", "", "", "", 1, "Quorvane Error - Cannot adjust font");
    }
    QFont font = QApplication::font();
    font.setPointSizeF(fontPoints_);
    statusBar_->setFont(font);
    scoresheet_->setFont(font);
    rules_->setFont(font);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    HandleWindowResize(windowState());
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        HandleWindowResize(windowState());
}

void MainWindow::HandleWindowResize(Qt::WindowStates state) {
    if (resizeGuard_ || layoutSuppressed_)
        return;
    const QRect outer = frameGeometry();
    if (state == lastState_ && outer.size() == lastRect_.size())
        return; // our own move or a repeated notice
    resizeGuard_ = true;
    const bool minimized = state & Qt::WindowMinimized;
    const bool wasMinimized = lastState_ & Qt::WindowMinimized;
    if (minimized || wasMinimized) {
        lastState_ = state;
        resizeGuard_ = false;
        return;
    }
    if (Ctx().autoPlay.AutoPlayerRunning) {
        // The AutoPlayer keeps the table as it is.
        if (state == lastState_)
            setGeometry(
                lastRect_.adjusted(0, 0, width() - outer.width(), height() - outer.height()));
        else
            setWindowState(lastState_);
        resizeGuard_ = false;
        return;
    }
    const bool maximized = state & Qt::WindowMaximized;
    HideTable(1);
    const bool suppressed = layoutSuppressed_;
    layoutSuppressed_ = true;
    statusRefreshSuppressed_ = true;
    const ResizeOutcome outcome = DecideResize(outer.width(), outer.height(),
        static_cast<CardResize>(Ctx().prefs.CardResize), cardWidth_, maximized,
        [this](int width) { return !CardSheetFile(width).isEmpty(); });
    if (!maximized
        && (outcome.windowWidth != outer.width() || outcome.windowHeight != outer.height()))
        resize(width() + outcome.windowWidth - outer.width(),
            height() + outcome.windowHeight - outer.height());
    allowed_ = outcome.allowed;
    if (outcome.cardWidth != cardWidth_)
        ChangeCardSize(outcome.cardWidth);
    preset_ = outcome.preset;
    Ctx().prefs.Resolution = ResolutionOf(preset_);
    if (preset_ == WindowPreset::Custom) {
        Ctx().prefs.CustomWidth = outcome.windowWidth;
        Ctx().prefs.CustomHeight = outcome.windowHeight;
        if (saveWindowSettings)
            saveWindowSettings();
    } else if (Ctx().prefs.AutoSave && startupDone && saveWindowSettings) {
        saveWindowSettings();
    }
    LayoutTable();
    layoutSuppressed_ = suppressed;
    RedrawTable();
    statusRefreshSuppressed_ = false;
    lastRect_ = frameGeometry();
    lastState_ = state;
    resizeGuard_ = false;
}

// ---- layout ----------------------------------------------------------------------------------

void MainWindow::LayoutTable() {
    // The client area is the window less its menu bar; the central widget may not have been
    // given its new size yet when the window was just resized.
    const int menu = (menuWidget() && menuWidget()->isVisible()) ? menuWidget()->height() : 0;
    client_->setGeometry(0, menu, width(), std::max(0, height() - menu));
    LayoutInput in;
    in.windowWidth = client_->width();
    in.windowHeight = client_->height();
    in.cardWidth = cardWidth_;
    in.statusBarHeight = statusBarHeight_;
    in.bannerWidth = bannerWidth_;
    in.bannerHeight = bannerHeight_;
    in.scoresInBars = Ctx().prefs.TitlebarScores || Ctx().prefs.StatusScores;
    in.discardCount = Ctx().state.DiscardCount;
    in.discardStep = display_.discardStep;
    geometry_ = quorvane::LayoutTable(in);
    geometry_.discardArea.width
        = std::min(geometry_.discardArea.width, std::max(0, geometry_.table.width - 2));
    geometry_.meldArea.width = display_.meldAreaWidth;

    client_->Place(AreaRect { 0, 0, client_->width(), client_->height() });
    statusBar_->Place(geometry_.statusBar);
    table_->Place(geometry_.table);
    deckBox_->Place(
        deckCentred_ ? DeckBoxCentredOnTable(geometry_.table, cardWidth_) : geometry_.deckBox);
    opponentArea_->Place(geometry_.opponentArea);
    discardArea_->Place(geometry_.discardArea);
    meldArea_->Place(geometry_.meldArea);
    playerArea_->Place(geometry_.playerArea);
    banner0_->Place(geometry_.banner0);
    banner1_->Place(geometry_.banner1);
    scoresheet_->Place(geometry_.scoresheet);
    rules_->Place(geometry_.rules);
    PaintMat();
    for (AreaWidget* area : { discardArea_, meldArea_, opponentArea_, playerArea_, deckBox_ })
        PaintArea(area);
    PaintPanel(scoresheet_, true);
}

void MainWindow::HideTable(int mode) {
    if (mode == 1) {
        PaintWindowBackground();
        statusBar_->hide();
    }
    ClearScoreSheet();
    scoresheet_->hide();
    rules_->hide();
    banner0_->hide();
    banner1_->hide();
    for (AreaWidget* area : { opponentArea_, playerArea_, meldArea_, discardArea_, deckBox_ }) {
        PaintArea(area);
        area->hide();
    }
    table_->hide();
}

bool MainWindow::InRound() const {
    return !Ctx().state.NoRound;
}

void MainWindow::RedrawTable() {
    if (layoutSuppressed_)
        return;
    ClearScoreSheet();
    PaintWindowBackground();
    PaintArea(deckBox_);
    PaintMat();
    table_->show();
    if (InRound() || Ctx().flow.WaitingForStart)
        DrawStock(false);
    PaintStatusBar();
    statusBar_->show();
    PaintScoresheet();
    scoresheet_->show();
    PaintPanel(rules_, true);
    rules_->setVisible(!Ctx().prefs.NoRulesPanel);
    if (Ctx().flow.WaitingForStart)
        SpeakText(Ctx(), "Press button to start.");
    if (!InRound())
        return;
    const int n = Ctx().state.DiscardCount;
    display_.discardStep = FitRow(geometry_.table.width, n, cardWidth_).step;
    DrawDiscardPile();
    LayoutOpponentHand();
    DrawOpponentHand();
    LayoutPlayerHand();
    DrawPlayerHand();
    if (Ctx().state.Melds.MeldCount > 0)
        DrawAllMelds(1);
}

// ---- backgrounds -------------------------------------------------------------------------------

Backdrop MainWindow::WindowBackdrop(const AreaWidget* area) const {
    const bool tiled = Ctx().prefs.TableEffect && !windowTile_.isNull();
    return { tiled ? &windowTile_ : nullptr, ToQColor(Ctx().prefs.MainTableColor),
        area == client_ ? QPoint() : area->pos() };
}

Backdrop MainWindow::MatBackdrop(const AreaWidget* area) const {
    const bool tiled = Ctx().prefs.MatEffect && !matTile_.isNull();
    return { tiled ? &matTile_ : nullptr, ToQColor(Ctx().prefs.MatColor),
        area == table_ ? QPoint() : area->pos() - table_->pos() };
}

void MainWindow::PaintArea(AreaWidget* area) {
    const bool mat = area == table_ || area == discardArea_ || area == meldArea_
        || (area == deckBox_ && DeckOnMat());
    FillBackground(
        area->Image(), area->Image().rect(), mat ? MatBackdrop(area) : WindowBackdrop(area));
    area->Refresh();
}

void MainWindow::PaintWindowBackground() {
    if (client_->Image().size() != client_->size())
        client_->Place(AreaRect { 0, 0, client_->width(), client_->height() });
    PaintArea(client_);
}

void MainWindow::PaintMat() {
    PaintArea(table_);
    if (!table_->Image().isNull())
        DrawPanelFrame(
            table_->Image(), true, false, ToQColor(Ctx().prefs.MatColor), Ctx().prefs.No3D);
    table_->Refresh();
}

void MainWindow::PaintPanel(AreaWidget* panel, bool raised) {
    if (panel->Image().isNull())
        return;
    DrawPanelFrame(
        panel->Image(), !raised, true, ToQColor(Ctx().prefs.ScoresheetBackColor), Ctx().prefs.No3D);
    panel->Refresh();
}

void MainWindow::PaintStatusBar() {
    QImage& image = statusBar_->Image();
    if (image.isNull())
        return;
    const QColor face(192, 192, 192);
    image.fill(face);
    QPainter p(&image);
    p.setFont(statusBar_->font());
    const int top = 2;
    const int boxHeight = std::max(4, statusBarHeight_ - 5 - top + 1);
    auto box = [&](int x, int w, const QString& text, QColor back, QColor fore) {
        p.fillRect(x, top, w, boxHeight, back);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(x, top, x + w - 1, top);
        p.drawLine(x, top, x, top + boxHeight - 1);
        p.setPen(Qt::white);
        p.drawLine(x, top + boxHeight - 1, x + w - 1, top + boxHeight - 1);
        p.drawLine(x + w - 1, top, x + w - 1, top + boxHeight - 1);
        p.setPen(fore);
        p.drawText(QRect(x + 2, top, w - 4, boxHeight), Qt::AlignVCenter | Qt::AlignLeft, text);
    };
    const QFontMetrics metrics(statusBar_->font());
    const int stockWidth = metrics.horizontalAdvance("Stock: 999") + 2;
    const QString stock
        = InRound() ? QString("Stock:%1").arg(Ctx().state.StockLeft()) : QString("Stock:");
    box(3, stockWidth, stock, ToQColor(Ctx().prefs.DialogBackColor), Qt::black);
    const int messageX = 3 + stockWidth + 3;
    const int messageWidth = LogicalSize(image).width() - messageX - 4;
    if (statusIsError_)
        box(messageX, messageWidth, statusText_, ToQColor(Ctx().prefs.ErrorBackColor),
            ToQColor(Ctx().prefs.ErrorTextColor));
    else if (!Ctx().prefs.NoStatus)
        box(messageX, messageWidth, statusText_, ToQColor(Ctx().prefs.DialogBackColor), Qt::black);
    p.end();
    statusBar_->Refresh();
}

bool MainWindow::LoadWindowEffect() {
    if (!Ctx().prefs.TableEffect) {
        windowTile_ = QImage();
        PaintWindowBackground();
        return true;
    }
    if (windowTile_.isNull()) {
        const QString path = EffectFile(Ctx().prefs.TableEffectFile, "Effects/Mahogany.wmf");
        auto picture = LoadPictureFor(ResolvePictureFile(path), devicePixelRatioF());
        if (!picture) {
            ShowMessage(Ctx(),
                "Can no longer find file: " + path.toStdString() + "\n\nAdjust Screen Preferences.",
                MessageKind::Notice, "OK", "", "", "", 1, "Missing Main Effect File");
            Ctx().prefs.TableEffect = false;
            PaintWindowBackground();
            return false;
        }
        windowTile_ = *picture;
    }
    PaintWindowBackground();
    if (deckBox_->isVisible())
        DrawStock(false);
    return true;
}

bool MainWindow::LoadMatEffect() {
    if (!Ctx().prefs.MatEffect) {
        matTile_ = QImage();
        PaintMat();
        return true;
    }
    if (matTile_.isNull()) {
        const QString path = EffectFile(Ctx().prefs.MatEffectFile, "Effects/GrnCloth.wmf");
        auto picture = LoadPictureFor(ResolvePictureFile(path), devicePixelRatioF());
        if (!picture) {
            ShowMessage(Ctx(),
                "Can no longer find  file: " + path.toStdString()
                    + "\n\nAdjust Screen Preferences.",
                MessageKind::Notice, "OK", "", "", "", 1, "Missing Table Effect File");
            Ctx().prefs.MatEffect = false;
            PaintMat();
            return false;
        }
        matTile_ = *picture;
    }
    PaintMat();
    return true;
}

void MainWindow::ApplyColours() {
    sheet_.PrepareTintCell(ToQColor(Ctx().prefs.OppMeldColor).rgb());
    QPalette palette = scoresheet_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(Ctx().prefs.ScoresheetTextColor));
    scoresheet_->setPalette(palette);
    rules_->setPalette(palette);
    RedrawTable();
}

void MainWindow::PrepareMeldTint(Colour tint) {
    sheet_.PrepareTintCell(ToQColor(tint).rgb());
}

bool MainWindow::LoadCustomBack(const std::string& path) {
    const bool ok
        = sheet_.LoadCustomBack(EffectFile(path, "CardBack/Velloc.wmf"), Ctx().prefs.TrueCorners);
    if (sheetLoaded_ && !layoutSuppressed_)
        RedrawTable();
    return ok;
}

// ---- hands, piles and melds
// ----------------------------------------------------------------------

void MainWindow::LayoutPlayerHand() {
    GameState& state = Ctx().state;
    display_.playerHand
        = quorvane::LayoutPlayerHand(playerArea_->width(), state.PlayerHand.SlotCount, cardWidth_);
    // The set-aside gap is as many slots as one card covers: a new gap re-forms the hand's gap
    // and the row is fitted again for its new number of slots.
    if (display_.playerHand.fit.gap != state.GroupGap) {
        state.GroupGap = display_.playerHand.fit.gap;
        if (state.PlayerHand.HasSetAside()) {
            state.SortPlayerHand(SortMode::CompactOnly, Ctx().prefs);
            display_.playerHand = quorvane::LayoutPlayerHand(
                playerArea_->width(), state.PlayerHand.SlotCount, cardWidth_);
        }
    }
    PaintArea(playerArea_);
}

void MainWindow::LayoutOpponentHand() {
    display_.opponentHand = quorvane::LayoutOpponentHand(opponentArea_->width(),
        Ctx().state.OpponentHand, display_.OpponentFaceUp && !display_.Dealing, cardWidth_);
    PaintArea(opponentArea_);
}

void MainWindow::DrawPlayerHand() {
    PaintContext pc { sheet_, Ctx().prefs, display_, Ctx().autoPlay.AutoPlayerRunning };
    PaintPlayerHand(playerArea_->Image(), WindowBackdrop(playerArea_), Ctx().state, pc);
    playerArea_->show();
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
    if (table_->isHidden()) {
        PaintMat();
        table_->show();
        scoresheet_->show();
    }
    PaintContext pc { sheet_, Ctx().prefs, display_ };
    PaintStock(deckBox_->Image(), DeckOnMat() ? MatBackdrop(deckBox_) : WindowBackdrop(deckBox_),
        Ctx().state, pc, highlighted && !Ctx().prefs.NoStockHilite);
    deckBox_->show();
    deckBox_->raise();
    deckBox_->Refresh();
    stockFaceUp_ = false;
}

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
    const int n = Ctx().state.DiscardCount;
    display_.discardStep
        = RefitDiscardStep(n, display_.discardStep, geometry_.table.width, cardWidth_ - 1);
    AreaRect r = geometry_.discardArea;
    r.width = n > 0
        ? std::min(RowWidth(n, display_.discardStep, cardWidth_ - 1), geometry_.table.width - 2)
        : 0;
    geometry_.discardArea = r;
    discardArea_->Place(r);
    PaintContext pc { sheet_, Ctx().prefs, display_ };
    PaintDiscardPile(discardArea_->Image(), MatBackdrop(discardArea_), Ctx().state, pc);
    discardArea_->setVisible(n > 0 && !(Ctx().prefs.QuickDeal && display_.Dealing));
    discardArea_->Refresh();
}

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
    if (meld > display_.meldsShown)
        SpacingForNewMeld(display_.melds, previousWidth, melds.MeldCount, tableWidth, cardWidth_);
    if (SplitMeld(melds, meld, display_.melds.rowStep, MeldAreaHeight()))
        SpacingForNewMeld(display_.melds,
            MeldAreaWidth(display_.melds, melds.MeldCount - 1, cardWidth_), melds.MeldCount,
            tableWidth, cardWidth_);
    display_.meldsShown = melds.MeldCount;
    SetMeldAreaWidth(MeldAreaWidth(display_.melds, melds.MeldCount, cardWidth_));
    PaintContext pc { sheet_, Ctx().prefs, display_ };
    PaintMelds(meldArea_->Image(), MatBackdrop(meldArea_), Ctx().state, pc);
    meldArea_->setVisible(melds.MeldCount > 0);
    meldArea_->Refresh();
}

void MainWindow::QuickMeldUpdate(int meld) {
    const int dw = cardWidth_ - 1;
    if (Ctx().prefs.TrueCorners
        && (display_.melds.overlapped || display_.meldAreaWidth + dw + 2 > geometry_.table.width)) {
        display_.RoundedInMelds = false;
        UpdateMeld(meld);
        display_.RoundedInMelds = true;
        DrawAllMelds(2);
        return;
    }
    UpdateMeld(meld);
}

void MainWindow::DrawAllMelds(int mode) {
    if (display_.WaitingForStart)
        return;
    display_.RoundedInMelds = Ctx().prefs.TrueCorners;
    MeldTable& melds = Ctx().state.Melds;
    if (mode == 1) {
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
    const QSize size = metrics.size(0, text) + QSize(4, 4);
    const QPoint centre = meldArea_->mapTo(client_, QPoint(x, y));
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

void MainWindow::MoveDeckToCentre(bool) {
    deckCentred_ = true;
    deckBox_->Place(DeckBoxCentredOnTable(geometry_.table, cardWidth_));
    DrawStock(false);
}

void MainWindow::MoveDeckToStand(bool) {
    deckCentred_ = false;
    deckBox_->Place(geometry_.deckBox);
    DrawStock(false);
}

void MainWindow::HideDeck() {
    ClearStock();
}

void MainWindow::AnimateDeal(SideCode side, int) {
    RedrawHand(side);
    DrawStock(false);
}

void MainWindow::AnimateTurnUp(bool) {
    DrawDiscardPile();
    DrawStock(false);
}

void MainWindow::ShowStartButton(bool waiting) {
    display_.WaitingForStart = waiting;
    PaintStatusBar();
}

void MainWindow::RedrawHand(SideCode side) {
    if (side == SideCode::Player) {
        LayoutPlayerHand();
        DrawPlayerHand();
    } else {
        LayoutOpponentHand();
        DrawOpponentHand();
    }
}

void MainWindow::RedrawHandCard(int) {
    DrawPlayerHand();
}

void MainWindow::RevealOpponentHand() {
    const bool faceUp = display_.OpponentFaceUp;
    display_.OpponentFaceUp = true;
    LayoutOpponentHand();
    DrawOpponentHand();
    display_.OpponentFaceUp = faceUp;
}

void MainWindow::AnimateStockToHand(int) {
    DrawStock(false);
    RedrawHand(SideCode::Player);
    PaintStatusBar();
}

void MainWindow::AnimateDiscardsToHand(int) {
    DrawDiscardPile();
    RedrawHand(SideCode::Player);
}

void MainWindow::AnimateStockToDiscard() {
    DrawStock(false);
    DrawDiscardPile();
}

void MainWindow::AnimateHandToDiscard(int) {
    RedrawHand(SideCode::Player);
    DrawDiscardPile();
}

void MainWindow::DrawMeld(int meld) {
    QuickMeldUpdate(meld);
}

void MainWindow::LayoutMelds(bool inColour) {
    display_.MeldsInColour = inColour;
    DrawAllMelds(1);
    display_.MeldsInColour = false;
}

void MainWindow::ClearScoreSheet() {
    PaintScoresheet();
}

void MainWindow::ClearScoreColumns() {
    scoreRounds_.clear();
    runningScore_ = {};
    PaintScoresheet();
}

void MainWindow::RefreshScores() {
    runningScore_ = { Ctx().state.RoundScore.player, Ctx().state.RoundScore.opponent };
    PaintScoresheet();
    PaintStatusBar();
}

void MainWindow::WriteScoreLine(SideCode side, int kind, int value) {
    // Kind 4 is the round in play; 7 and 6 close a round (6 the one that ended the game).
    if (kind == 4) {
        (side == SideCode::Player ? runningScore_.first : runningScore_.second) = value;
    } else {
        if (side == SideCode::Player || scoreRounds_.empty())
            scoreRounds_.push_back({ 0, 0 });
        (side == SideCode::Player ? scoreRounds_.back().first : scoreRounds_.back().second) = value;
    }
    PaintScoresheet();
}

void MainWindow::PaintScoresheet() {
    PaintPanel(scoresheet_, true);
    QImage& image = scoresheet_->Image();
    if (image.isNull() || LogicalSize(image).width() < 20)
        return;
    QPainter p(&image);
    p.setFont(scoresheet_->font());
    p.setPen(ToQColor(Ctx().prefs.ScoresheetTextColor));
    const QFontMetrics metrics(scoresheet_->font());
    const int line = metrics.lineSpacing();
    const int width = LogicalSize(image).width();
    const int height = LogicalSize(image).height();
    const int half = width / 2;
    auto row = [&](int y, const QString& left, const QString& right) {
        p.drawText(QRect(2, y, half - 4, line), Qt::AlignRight | Qt::AlignVCenter, left);
        p.drawText(QRect(half, y, half - 4, line), Qt::AlignRight | Qt::AlignVCenter, right);
    };
    int y = 4;
    row(y, "You", "Me");
    y += line + 2;
    p.drawLine(3, y - 1, width - 4, y - 1);
    int you = 0;
    int me = 0;
    for (const auto& [player, opponent] : scoreRounds_) {
        if (y + line > height - line - 4)
            break;
        row(y, QString::number(player), QString::number(opponent));
        you += player;
        me += opponent;
        y += line;
    }
    if (InRound()) {
        row(y, QString::number(runningScore_.first), QString::number(runningScore_.second));
        y += line;
    }
    p.drawLine(3, y + 1, width - 4, y + 1);
    row(y + 3, QString::number(you + (InRound() ? runningScore_.first : 0)),
        QString::number(me + (InRound() ? runningScore_.second : 0)));
    p.end();
    scoresheet_->Refresh();
}
void MainWindow::SetScoreColumn(SideCode, ScoreColumnState) { }
void MainWindow::RefreshHeldValue() {
    PaintStatusBar();
}

void MainWindow::ShowStatusText(const std::string& text) {
    statusText_ = QString::fromStdString(text);
    statusIsError_ = false;
    PaintStatusBar();
}

void MainWindow::ShowStartPrompt(const std::string& text) {
    ShowStatusText(text);
}

void MainWindow::ShowRefusalText(const std::string& text) {
    statusText_ = QString::fromStdString(text);
    statusIsError_ = true;
    PaintStatusBar();
}

void MainWindow::EnableArea(TableArea area, bool enabled) {
    Area(area)->setEnabled(enabled);
}

void MainWindow::SetBusyPointer(bool busy) {
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainWindow::PointerToNextAction() {
    if (Ctx().state.Phase == TurnPhase::TakeCard)
        PointerToStock();
    else if (Ctx().state.PlayerHand.CardCount > 0)
        PointerToHandCard(Ctx().state.PlayerHand.SlotCount);
}

void MainWindow::PointerToStatusStart() {
    QCursor::setPos(
        statusBar_->mapToGlobal(QPoint(statusBar_->width() / 2, statusBar_->height() / 2)));
}

void MainWindow::PointerToDiscardTop() {
    PointerToDiscard(Ctx().state.DiscardCount);
}

void MainWindow::PointerToDiscard(int position) {
    if (position < 1)
        return;
    const int x = (position - 1) * display_.discardStep
        + std::min(display_.discardStep, cardWidth_ - 1) / 2;
    QCursor::setPos(discardArea_->mapToGlobal(QPoint(x, discardArea_->height() / 2)));
}

void MainWindow::PointerToStock() {
    QCursor::setPos(deckBox_->mapToGlobal(QPoint(deckBox_->width() / 2, deckBox_->height() / 2)));
}

void MainWindow::PointerToHandCard(int slot) {
    if (slot < 1)
        return;
    const HandLayout& layout = display_.playerHand;
    const int x = layout.offset + (slot - 1) * layout.fit.step + layout.fit.step / 2;
    QCursor::setPos(playerArea_->mapToGlobal(QPoint(x, playerArea_->height() / 2)));
}

// The menu bar comes with the commands; there is no swap item to enable yet.
void MainWindow::EnableSwapCards(bool) { }

void MainWindow::HighlightDiscard(int position, bool on) {
    if (position < 1 || position > MaxDeck)
        return;
    display_.DiscardMarks[static_cast<std::size_t>(position)] = on;
    DrawDiscardPile();
}

void MainWindow::BlinkStock() {
    DrawStock(true);
    Delay(Ctx(), 150);
    DrawStock(false);
}

void MainWindow::HighlightStock() {
    DrawStock(true);
}

void MainWindow::AnimateStockToOpponent(int) {
    DrawStock(false);
    RedrawHand(SideCode::Opponent);
}

void MainWindow::AnimateDiscardsToOpponent(int) {
    DrawDiscardPile();
    RedrawHand(SideCode::Opponent);
}

void MainWindow::AnimateOpponentCardToMeld(int, int meld) {
    RedrawHand(SideCode::Opponent);
    if (meld >= 1 && meld <= Ctx().state.Melds.MeldCount)
        QuickMeldUpdate(meld);
}

void MainWindow::AnimateOpponentDiscard(int) {
    RedrawHand(SideCode::Opponent);
    DrawDiscardPile();
}

void MainWindow::HighlightMeld(int meld) {
    if (meld < 1 || meld > Ctx().state.Melds.MeldCount)
        return;
    // The engine forgets the card right after this; the meld keeps showing it lit.
    display_.MeldHighlight = Ctx().state.LastOpponentCard;
    DrawAllMelds(2);
}

void MainWindow::ShowFloat(const QImage& picture, QPoint at) {
    const QSize size = LogicalSize(picture);
    floatCard_->Place(AreaRect { at.x(), at.y(), size.width(), size.height() });
    floatCard_->Image() = picture;
    floatCard_->show();
    floatCard_->raise();
    floatCard_->Refresh();
}

void MainWindow::FloatFromStock(bool faceUp) {
    const int dw = cardWidth_ - 1;
    const int h = CardHeightFor(cardWidth_);
    QImage card = NewSurface(QSize(dw, h), devicePixelRatioF());
    const QPoint origin = faceUp && !Ctx().state.StockEmpty()
        ? FaceOrigin(sheet_, Ctx().state.StockTop())
        : BackOrigin(sheet_, Ctx().prefs.CardPicture);
    DrawCard(card, 0, 0, dw, h, sheet_, origin.x(), origin.y(), CardMode::Plain,
        CardColoursFrom(Ctx().prefs), false);
    floatGrab_ = QPoint(dw / 2, h / 2);
    ShowFloat(card, deckBox_->pos());
}

void MainWindow::FloatFromDiscards(int position) {
    const int n = Ctx().state.DiscardCount;
    if (position < 1 || position > n)
        return;
    const int dw = cardWidth_ - 1;
    const int h = CardHeightFor(cardWidth_);
    const int step = display_.discardStep;
    QImage cards = NewSurface(QSize(RowWidth(n - position + 1, step, dw), h), devicePixelRatioF());
    cards.fill(ToQColor(Ctx().prefs.MatColor));
    for (int i = position; i <= n; ++i) {
        const QPoint origin = FaceOrigin(sheet_, Ctx().state.DiscardAt(i));
        DrawCard(cards, (i - position) * step, 0, i == n ? dw : std::min(step, dw), h, sheet_,
            origin.x(), origin.y(), CardMode::Plain, CardColoursFrom(Ctx().prefs), false);
    }
    floatGrab_ = QPoint(std::min(step, dw) / 2, h / 2);
    ShowFloat(cards, discardArea_->pos() + QPoint((position - 1) * step, 0));
}

void MainWindow::FloatFromHand(int slot) {
    const Hand& hand = Ctx().state.PlayerHand;
    if (!hand.HasCard(slot))
        return;
    const int dw = cardWidth_ - 1;
    const int h = CardHeightFor(cardWidth_);
    QImage card = NewSurface(QSize(dw, h), devicePixelRatioF());
    const QPoint origin = FaceOrigin(sheet_, hand[slot]);
    DrawCard(card, 0, 0, dw, h, sheet_, origin.x(), origin.y(), CardMode::Plain,
        CardColoursFrom(Ctx().prefs), false);
    display_.LiftedSlot = slot;
    DrawPlayerHand();
    const HandLayout& layout = display_.playerHand;
    floatGrab_ = QPoint(layout.fit.step / 2, h / 2);
    ShowFloat(card, playerArea_->pos() + QPoint(layout.offset + (slot - 1) * layout.fit.step, 0));
}

void MainWindow::DragFloat(int windowX, int windowY) {
    if (floatCard_->isVisible())
        floatCard_->move(windowX - floatGrab_.x(), windowY - floatGrab_.y());
}

void MainWindow::EndFloat() {
    floatCard_->hide();
    if (display_.LiftedSlot != 0) {
        display_.LiftedSlot = 0;
        DrawPlayerHand();
    }
}

std::optional<QCursor> MainWindow::PointerPicture(const char* name) const {
    if (Ctx().prefs.StandardPointers)
        return std::nullopt;
    const bool dense = devicePixelRatioF() > 1.0;
    const QString base = programFolder_ + "/Pointers/" + name;
    QPixmap picture(dense ? base + "@2x.png" : base + ".png");
    if (picture.isNull())
        picture = QPixmap(base + ".png");
    if (picture.isNull())
        return std::nullopt;
    if (picture.width() > 32)
        picture.setDevicePixelRatio(picture.width() / 32.0);
    return QCursor(picture, 1, 1); // the arrow's tip
}

void MainWindow::SetPointer(int code) {
    const char* picture = nullptr;
    Qt::CursorShape standard = Qt::ArrowCursor;
    switch (static_cast<PointerCode>(code)) {
    case PointerCode::Busy:
        standard = Qt::WaitCursor;
        break;
    case PointerCode::NoDrop:
        picture = "icoNoDrop";
        standard = Qt::ForbiddenCursor;
        break;
    case PointerCode::Drop:
        picture = "icoDrop";
        standard = Qt::DragMoveCursor;
        break;
    case PointerCode::Drag:
        picture = "icoDrag";
        standard = Qt::ClosedHandCursor;
        break;
    case PointerCode::Shift:
        picture = "icoShift";
        standard = Qt::SizeHorCursor;
        break;
    case PointerCode::SetAside:
        standard = Qt::DragCopyCursor;
        break;
    default:
        unsetCursor();
        return;
    }
    if (picture) {
        if (auto cursor = PointerPicture(picture)) {
            setCursor(*cursor);
            return;
        }
    }
    setCursor(standard);
}

void MainWindow::ShowTip(const std::string& text, int x, int y) {
    ShowTip(QString::fromStdString(text), x, y);
}

void MainWindow::HideTip() {
    tip_->hide();
}

bool MainWindow::ShowPopupMenu(CardCode discardCard) {
    // The rest of the pop-up menu's items come with the menus; the discard item is the table's.
    if (discardCard == 0)
        return false;
    QMenu menu(this);
    QAction* discard = menu.addAction(QString::fromStdString("Discard " + CardName(discardCard)));
    return menu.exec(QCursor::pos()) == discard;
}

void MainWindow::SetInteraction(TableInteraction* interaction) {
    interaction_ = interaction;
    const std::pair<AreaWidget*, std::optional<TableArea>> areas[]
        = { { opponentArea_, TableArea::OpponentArea }, { table_, TableArea::Table },
              { discardArea_, TableArea::DiscardArea }, { meldArea_, TableArea::MeldArea },
              { deckBox_, TableArea::DeckBox }, { playerArea_, TableArea::PlayerArea },
              { client_, std::nullopt } };
    for (const auto& [widget, which] : areas) {
        AreaWidget* area = widget;
        widget->setMouseTracking(true);
        widget->onMouse = [this, area, which](AreaWidget::MouseKind kind, QMouseEvent* event) {
            Mouse(area, which, kind, event);
        };
    }
}

void MainWindow::Mouse(AreaWidget* area, std::optional<TableArea> which, AreaWidget::MouseKind kind,
    QMouseEvent* event) {
    if (!interaction_)
        return;
    const QPoint inClient = area->mapTo(client_, event->position().toPoint());
    TablePoint at;
    at.windowX = inClient.x();
    at.windowY = inClient.y();
    at.area = which;
    at.x = event->position().toPoint().x();
    at.y = event->position().toPoint().y();
    // While the button is held the pressed area keeps the events; the point is where the
    // pointer really is.
    if (kind != AreaWidget::MouseKind::Press && kind != AreaWidget::MouseKind::DoubleClick) {
        at.area.reset();
        for (auto [widget, id] : { std::pair { deckBox_, TableArea::DeckBox },
                 std::pair { discardArea_, TableArea::DiscardArea },
                 std::pair { meldArea_, TableArea::MeldArea },
                 std::pair { table_, TableArea::Table },
                 std::pair { opponentArea_, TableArea::OpponentArea },
                 std::pair { playerArea_, TableArea::PlayerArea } }) {
            if (widget->isVisible() && widget->geometry().contains(inClient)) {
                at.area = id;
                at.x = inClient.x() - widget->x();
                at.y = inClient.y() - widget->y();
                break;
            }
        }
    }
    const bool alt = event->modifiers() & Qt::AltModifier;
    const MouseButton button
        = event->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
    switch (kind) {
    case AreaWidget::MouseKind::Press:
        interaction_->Press(at, button, alt);
        break;
    case AreaWidget::MouseKind::Move:
        interaction_->Move(
            at, event->buttons() & Qt::LeftButton, event->buttons() & Qt::RightButton, alt);
        break;
    case AreaWidget::MouseKind::Release:
        interaction_->Release(at, button, alt);
        break;
    case AreaWidget::MouseKind::DoubleClick:
        interaction_->DoubleClick();
        break;
    }
}

} // namespace quorvane
