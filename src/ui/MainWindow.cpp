#include "ui/MainWindow.h"

#include "core/Utilities.h"
#include "game/Messages.h"
#include "game/SoundEvents.h"
#include "game/TableNotices.h"
#include "table/CardPainter.h"
#include "table/Pictures.h"
#include "table/TableInteraction.h"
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
#include <QTimer>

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
    SetUpPanels();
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
        NoticeMissingCardSheet(Ctx(), named.toStdString());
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
        NoticeMissingFonts(Ctx());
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

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (frameChecked_)
        return;
    frameChecked_ = true;
    // The window manager adds its frame only once the window shows; the presets are outer sizes,
    // so the window is sized again when the frame turned out different from what was assumed.
    QTimer::singleShot(200, this, [this] {
        // The smallest window is an outer size too.
        setMinimumSize(std::max(0, MinimumWindowWidth - (frameGeometry().width() - width())),
            std::max(0, MinimumWindowHeight - (frameGeometry().height() - height())));
        if (preset_ == WindowPreset::Maximized || isMaximized() || lastRect_.isEmpty())
            return;
        if (frameGeometry().size() == lastRect_.size())
            return;
        PlaceWindow(
            AreaRect { lastRect_.left(), lastRect_.top(), lastRect_.width(), lastRect_.height() });
        LayoutTable();
        RedrawTable();
    });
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
    LayoutStatusBar();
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
    DrawRulesPanel();
    ShowScores();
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
            NoticeMissingTableEffect(Ctx(), path.toStdString());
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
            NoticeMissingMatEffect(Ctx(), path.toStdString());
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

} // namespace quorvane
