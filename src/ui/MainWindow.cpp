// The Main window's size, presets and card size, the table laid out and drawn again, and its effect
// pictures and colours.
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
#include <QWindow>
#include <algorithm>
#include <future>
#include <memory>

namespace quorvane {

// Builds the window's parts around one shared canvas, then keeps the outer window size, the card
// size with its picture sheet, and the table's layout in step. A chosen preset comes in through
// ApplyWindowPreset and the user's own resizing through HandleWindowResize; both hide the table,
// may change the card size, and then lay out and redraw. canvas_.layoutSuppressed holds back
// redraws and resize handling while several steps run, and resizeGuard_ keeps the window's own
// moves from being taken for the user's. Attach has to come before anything that reads preferences
// or game state, since the constructor sets no context.
MainWindow::MainWindow(QString programFolder)
    : programFolder_(std::move(programFolder)) {
    setObjectName("Main");
    setWindowTitle("Quorvane");
    client_ = new AreaWidget(this, "MainClient");
    client_->KeepNoImage();
    setCentralWidget(client_);
    canvas_.client = client_;
    tip_ = new AreaWidget(client_, "picTip");
    tip_->hide();
    // The order matters from here: the status bar is handed the areas and the pointer, and the
    // animator the areas and the status bar, so each must exist before the next is made.
    areas_ = std::make_unique<TableAreas>(canvas_, tip_);
    panels_ = std::make_unique<ScorePanels>(canvas_, *this);
    pointer_ = std::make_unique<TablePointer>(*this, canvas_, programFolder_);
    statusBar_ = std::make_unique<StatusBarWidget>(canvas_, *areas_, *pointer_, tip_);
    animator_ = std::make_unique<CardAnimator>(canvas_, *areas_, *statusBar_);
    keyboard_ = std::make_unique<TableKeyboard>(*this);

    areas_->SetShownWithMat(panels_->SheetWidget());
    // The areas are built before the animator, so these hooks can only be set once both exist.
    areas_->beforeHandRedrawn = [this] { animator_->ReturnFloatToHand(); };
    areas_->beforePileRedrawn = [this] { animator_->ReturnFloatToPile(); };
    panels_->openPopupMenu = [this] { ShowPopupMenu(0); };
    std::vector<const AreaWidget*> under;
    for (TableArea area : { TableArea::PlayerArea, TableArea::OpponentArea, TableArea::DiscardArea,
             TableArea::DeckBox, TableArea::MeldArea, TableArea::Table })
        under.push_back(areas_->Area(area));
    for (const AreaWidget* panel : panels_->Surfaces())
        under.push_back(panel);
    // The list is moved into the animator, so under is not to be used after this line.
    animator_->SetSurfacesUnder(std::move(under));
    setMinimumSize(MinimumWindowWidth, MinimumWindowHeight);
}

// The members made with make_unique are destroyed here, where their types are complete.
MainWindow::~MainWindow() = default;

// Keeps the addresses, not copies: the context and the profile must outlive the window.
void MainWindow::Attach(GameContext& ctx, PlayerProfile& profile) {
    canvas_.ctx = &ctx;
    canvas_.profile = &profile;
    keyboard_->Attach(ctx, profile);
    areas_->ResetForCardSize(canvas_.cardWidth);
}

// An override wins, then the screen the window is on, then the primary one; with no screen at all
// the metrics are default ones. The size is the available area, without task bars and the like.
ScreenMetrics MainWindow::Screen() const {
    if (screenOverride_)
        return *screenOverride_;
    const QScreen* s = screen() ? screen() : QApplication::primaryScreen();
    if (!s)
        return {};
    const QRect usable = s->availableGeometry();
    return { usable.width(), usable.height(), 0 };
}

// ---- files ---------------------------------------------------------------------------------

QString MainWindow::CardSheetFile(int cardWidth) const {
    // Empty for a width that is no card size. Callers take an empty name as a missing sheet, as
    // ChangeCardSize and the resize check do.
    const auto size = CardSizeForWidth(cardWidth);
    if (!size)
        return {};
    return ResolvePictureFile(programFolder_ + "/Cards/" + size->fileStem + ".png");
}

// An empty setting gives the fallback, and a relative path is taken from the program folder:
// "Effects\Oak.wmf" under "/games/q" becomes "/games/q/Effects/Oak.wmf". Whether the file exists
// is not checked here.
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
    // The former value is put back at the end rather than false, so that a caller already holding
    // the guard still holds it afterwards.
    const bool guard = resizeGuard_;
    resizeGuard_ = true;
    if (isMaximized())
        showNormal();
    // The rectangle is an outer one while resize() takes the inside, so the frame is taken off
    // first. It is measured after showNormal, as a maximized window may have a different frame.
    const int frameWidth = frameGeometry().width() - width();
    const int frameHeight = frameGeometry().height() - height();
    resize(outer.width - frameWidth, outer.height - frameHeight);
    move(outer.left, outer.top);
    // The rectangle asked for is recorded, not the one obtained: HandleWindowResize compares
    // against it to know the window's own move, and the check after the first show to see whether
    // the frame changed the outer size.
    lastRect_ = QRect(outer.left, outer.top, outer.width, outer.height);
    lastClient_ = size();
    resizeGuard_ = guard;
}

// The recorded place moves along, or the frame check after the first show would put the window
// back where it was before.
void MainWindow::MoveWindowTo(QPoint outerTopLeft) {
    lastRect_.moveTopLeft(outerTopLeft);
    move(outerTopLeft);
}

// Only the number is set here; no sheet is loaded until ChangeCardSize runs.
void MainWindow::InitialWindowSize() {
    PlaceWindow(WindowRectFor(640, 480, Screen()));
    canvas_.cardWidth = 72;
}

// Turns the stored number into a preset: -1 is maximized, 0 custom, and any other value falls to
// the nearest preset at or below it, so 1100 gives W1024 and anything under 800 gives W640. The
// custom sizes passed in only decide whether Custom is possible; the sizes applied are read from
// the preferences.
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

// A failed card change, or Custom without a positive width and height, leaves early through
// finish, with the window's size and the stored Resolution untouched.
void MainWindow::ApplyWindowPreset(WindowPreset preset) {
    HideTable(TableHideMode::WithStatusBar);
    const bool suppressed = canvas_.layoutSuppressed;
    canvas_.layoutSuppressed = true;
    // The flag has to be restored before the redraw, as RedrawTable returns at once while layout
    // is suppressed. Each way out goes through here, or the table would stay hidden.
    auto finish = [&] {
        canvas_.layoutSuppressed = suppressed;
        RedrawTable();
    };
    if (auto size = FixedPresetSize(preset)) {
        preset_ = preset;
        allowed_ = AllowedSizesForPreset(preset, Screen().usableHeight);
        if (auto limit = PresetCardLimit(preset, canvas_.cardWidth)) {
            if (!ChangeCardSize(*limit)) {
                finish();
                return;
            }
        }
        PlaceWindow(WindowRectFor(size->width, size->height, Screen()));
        // Resolution holds the preset's width, 0 for custom or -1 for maximized, the same codes
        // ApplySavedWindowSize is given at start-up.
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
    TableDisplay& display = areas_->Display();
    display.playerHand.fit = display.opponentHand.fit = InitialRowFit(canvas_.cardWidth);
    LayoutTable();
    if (isVisible())
        show();
    finish();
}

void MainWindow::ReadCardSheetsAhead() {
    const qreal ratio = devicePixelRatioF();
    // The Regular sheet, which the start loads first, is read beside the others; they are read
    // one after another, the largest (a new player's) first, so that the start's own work shares
    // the processor with two readers at most.
    std::shared_future<void> turn; // the end of the reader before, for the next one
    for (const int index : { 2, 4, 3, 1 }) {
        const int width = CardSizeForIndex(index)->width;
        const QString file = CardSheetFile(width);
        // A sheet already being read for the same file and pixel ratio is not started twice, so a
        // repeated call adds only what is lacking.
        const bool reading = std::any_of(sheetsAhead_.begin(), sheetsAhead_.end(),
            [&](const SheetAhead& s) { return s.file == file && s.ratio == ratio; });
        if (file.isEmpty() || reading)
            continue;
        // Index 2 and index 4 find no turn to wait for and start at once; 3 then waits for 4, and
        // 1 for 3. Were the file for 4 missing, 3 would start straight away.
        const std::shared_future<void> wait = turn;
        std::shared_ptr<std::promise<void>> done;
        if (index != 2) {
            done = std::make_shared<std::promise<void>>();
            turn = done->get_future().share();
        }
        // The reader works on copies of everything it uses and touches no member of the window, so
        // it needs no lock.
        sheetsAhead_.push_back({ file, width, ratio, std::async(std::launch::async, [=] {
                                    if (wait.valid())
                                        wait.wait();
                                    // The next reader goes on however this one ends.
                                    struct Next {
                                        std::shared_ptr<std::promise<void>> done;
                                        ~Next() {
                                            if (done)
                                                done->set_value();
                                        }
                                    } next { done };
                                    return CardSheet::ReadPicture(file, width, ratio);
                                }) });
    }
}

void MainWindow::ForgetSheetsReadAhead() {
    // Destroying a future from std::async waits for its task, so this blocks until readers still
    // at work have ended.
    sheetsAhead_.clear();
}

std::optional<QImage> MainWindow::ReadCardSheet(const QString& file, int cardWidth) {
    const qreal ratio = devicePixelRatioF();
    for (auto it = sheetsAhead_.begin(); it != sheetsAhead_.end(); ++it) {
        if (it->file == file && it->cardWidth == cardWidth && it->ratio == ratio) {
            // get() waits if the reader is still busy. A picture read ahead serves once and is
            // then dropped; a later request for the same sheet reads the file again.
            std::optional<QImage> picture = it->picture.get();
            sheetsAhead_.erase(it);
            return picture;
        }
    }
    return CardSheet::ReadPicture(file, cardWidth, ratio);
}

// Loads or reuses the sheet, then renews what depends on the card width: areas, tint, custom back,
// fonts and layout. It leaves the table hidden, so the caller has to redraw. Without a sheet it
// gives a notice and returns false, the former sheet and card width staying in use.
bool MainWindow::ChangeCardSize(int cardWidth) {
    const QString file = CardSheetFile(cardWidth);
    // The pixel ratio counts too: the same file read for ratio 1 and for ratio 2 gives different
    // pictures.
    const bool same = canvas_.sheetLoaded && !file.isEmpty() && file == sheetFile_
        && cardWidth == canvas_.sheet.CardWidth() && devicePixelRatioF() == picturesRatio_;
    std::optional<QImage> picture;
    if (!file.isEmpty() && !same)
        picture = ReadCardSheet(file, cardWidth);
    if (same) {
        // The sheet in memory is that file's: only the back in use is set again.
        const int back = Ctx().prefs.CardPicture;
        // A custom back's number is brought down by StandardBackCount to a standard one; the
        // custom picture itself is loaded further down.
        canvas_.sheet.CopyStandardBack(IsCustomBack(back) ? back - StandardBackCount : back);
    } else if (picture) {
        canvas_.sheet.Adopt(*picture, cardWidth, Ctx().prefs.CardPicture);
        sheetFile_ = file;
    }
    if (!same && !picture) {
        const auto size = CardSizeForWidth(cardWidth);
        // With no file found the notice names the path that was expected, with "?" in place of the
        // stem when the width is no card size.
        const QString named = file.isEmpty()
            ? programFolder_ + "/Cards/" + (size ? size->fileStem : "?") + ".png"
            : file;
        NoticeMissingCardSheet(Ctx(), named.toStdString());
        return false;
    }
    canvas_.sheetLoaded = true;
    canvas_.cardWidth = cardWidth;
    picturesRatio_ = devicePixelRatioF();
    // A size whose sheet has just loaded counts as allowed, on top of what the preset or the
    // resize put in allowed_ beforehand.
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
    areas_->ResetForCardSize(cardWidth);
    canvas_.sheet.PrepareTintCell(ToQColor(Ctx().prefs.OppMeldColor).rgb());
    if (IsCustomBack(Ctx().prefs.CardPicture))
        canvas_.sheet.LoadCustomBack(
            EffectFile(Ctx().prefs.CustomCardFile, "CardBack/Velloc.wmf"), Ctx().prefs.TrueCorners);
    HideTable(TableHideMode::KeepStatusBar);
    // Has to come before LayoutTable, which reads the status bar height and banner size set here.
    ScaleFonts(FontClassFor(cardWidth));
    LayoutTable();
    return true;
}

// Returns false for an unknown index or a missing sheet. With redraw false the table is left
// hidden after a change, for the caller to draw.
bool MainWindow::SetCardSizeChoice(int index, bool redraw) {
    const auto size = CardSizeForIndex(index);
    if (!size)
        return false;
    if (redraw)
        HideTable(TableHideMode::KeepStatusBar);
    const bool ok = ChangeCardSize(size->width);
    // The choice becomes a preference only when CardResize is 0 and the sheet loaded, and it is
    // saved only once start-up is done.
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
    // Before the window shows it has no frame from the window manager to count, so the inside
    // height is used.
    const int h = isVisible() ? frameGeometry().height() : height();
    const int width = quorvane::FitCardSize(
        static_cast<CardResize>(Ctx().prefs.CardResize), h, canvas_.cardWidth);
    if (width != canvas_.cardWidth)
        ChangeCardSize(width);
}

// The DPI factor is worked out on the first call and kept: 96 dpi gives 1.0, 120 gives 0.8, 192
// gives 0.5, and an unknown dpi counts as 1.0. The sizes set here take effect at the next
// LayoutTable.
void MainWindow::ScaleFonts(int newClass) {
    if (!dpiApplied_) {
        const int dpi = logicalDpiX();
        dpiFactor_ = dpi > 0 ? 96.0 / dpi : 1.0;
        dpiApplied_ = true;
    }
    fontPoints_ = FontPointsFor(newClass, dpiFactor_);
    statusBarHeight_ = StatusBarHeightFor(newClass, dpiFactor_);
    bannerWidth_ = CInt(DesignBannerWidth * ScaledFactor(newClass, dpiFactor_));
    bannerHeight_ = CInt(DesignBannerHeight * ScaledFactor(newClass, dpiFactor_));
    if (QFontDatabase::families().isEmpty()) {
        NoticeMissingFonts(Ctx());
    }
    QFont font = QApplication::font();
    font.setPointSizeF(fontPoints_);
    statusBar_->SetFont(font);
    panels_->SetFont(font, fontPoints_);
    tip_->setFont(font);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    HandleWindowResize(windowState());
}

// Maximizing or restoring may bring a state change as well as a resize; both go to the same
// handler, which passes over the notice that brings nothing new.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        HandleWindowResize(windowState());
}

void MainWindow::FollowPixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (!canvas_.sheetLoaded || ratio == picturesRatio_)
        return;
    // The effect loaders read a file only when its tile is null, so both are emptied to have them
    // read for the new ratio.
    canvas_.windowTile = QImage();
    canvas_.matTile = QImage();
    pointer_->ForgetShape();
    // The width is the same, but the changed ratio makes the sheet load anew. On failure
    // picturesRatio_ keeps its old value, so the next screen change tries again.
    if (!ChangeCardSize(canvas_.cardWidth))
        return;
    LoadWindowEffect();
    LoadMatEffect();
    RedrawTable();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The native window exists only from about the first show, so the connection is made here, and
    // once.
    if (!ratioWatched_ && windowHandle()) {
        ratioWatched_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { FollowPixelRatio(); });
    }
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
        // If 640 by 480 was placed with no frame yet and one of 8 by 30 came on, the outer size is
        // now 648 by 510; placing it again makes the inside 632 by 450.
        PlaceWindow(
            AreaRect { lastRect_.left(), lastRect_.top(), lastRect_.width(), lastRect_.height() });
        LayoutTable();
        RedrawTable();
    });
}

// Takes a resize or a change of state as the user's, after sorting out the window's own moves,
// frame changes and minimizing. It then settles window size, card size and preset together, stores
// them, and draws the table once at the end.
void MainWindow::HandleWindowResize(Qt::WindowStates state) {
    if (resizeGuard_ || canvas_.layoutSuppressed)
        return;
    const QRect outer = frameGeometry();
    if (state == lastState_ && outer.size() == lastRect_.size())
        return; // our own move or a repeated notice
    // Only the frame changed (it comes on as the window first shows, around the inside it was
    // given): no one resized the window, and the frame check sizes it again.
    if (state == lastState_ && size() == lastClient_)
        return;
    // Every way out below has to lower the guard again; left up, it would make the window ignore
    // all later resizing.
    resizeGuard_ = true;
    const bool minimized = state & Qt::WindowMinimized;
    const bool wasMinimized = lastState_ & Qt::WindowMinimized;
    // Going to or from minimized only records the state. lastRect_ keeps the size from before, so
    // a window restored to that size is not taken as resized.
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
    // A window that fills the screen keeps no size of its own, as a maximized one.
    const bool maximized = state & (Qt::WindowMaximized | Qt::WindowFullScreen);
    HideTable(TableHideMode::WithStatusBar);
    const bool suppressed = canvas_.layoutSuppressed;
    canvas_.layoutSuppressed = true;
    // The decision is made on outer sizes, and the test passed in tells it whether a card width
    // has a sheet file.
    const ResizeOutcome outcome = DecideResize(outer.width(), outer.height(),
        static_cast<CardResize>(Ctx().prefs.CardResize), canvas_.cardWidth, maximized,
        [this](int width) { return !CardSheetFile(width).isEmpty(); });
    // The inside changes by the difference between the outer sizes, so the frame drops out: an
    // outer width of 700 settled at 640 takes 60 off width().
    if (!maximized
        && (outcome.windowWidth != outer.width() || outcome.windowHeight != outer.height()))
        resize(width() + outcome.windowWidth - outer.width(),
            height() + outcome.windowHeight - outer.height());
    // Set before ChangeCardSize, which adds the size it loads to this set.
    allowed_ = outcome.allowed;
    if (outcome.cardWidth != canvas_.cardWidth)
        ChangeCardSize(outcome.cardWidth);
    preset_ = outcome.preset;
    Ctx().prefs.Resolution = ResolutionOf(preset_);
    // A custom size is saved at once, whatever AutoSave says; the other presets are saved only
    // with AutoSave on and start-up done.
    if (preset_ == WindowPreset::Custom) {
        Ctx().prefs.CustomWidth = outcome.windowWidth;
        Ctx().prefs.CustomHeight = outcome.windowHeight;
        if (saveWindowSettings)
            saveWindowSettings();
    } else if (Ctx().prefs.AutoSave && startupDone && saveWindowSettings) {
        saveWindowSettings();
    }
    LayoutTable();
    canvas_.layoutSuppressed = suppressed;
    RedrawTable();
    // Recorded last, when the window has its final size, so that late notices of the changes made
    // above match it and are ignored.
    lastRect_ = frameGeometry();
    lastClient_ = size();
    lastState_ = state;
    resizeGuard_ = false;
}

// ---- layout ----------------------------------------------------------------------------------

void MainWindow::LayoutTable() {
    // The client area is the window less its menu bar; the central widget may not have been
    // given its new size yet when the window was just resized.
    const int menu = (menuWidget() && menuWidget()->isVisible()) ? menuWidget()->height() : 0;
    // A window 480 high inside with a menu bar of 22 gives a client of 458 starting at 22; the
    // height never goes below 0.
    client_->setGeometry(0, menu, width(), std::max(0, height() - menu));
    LayoutInput in;
    in.windowWidth = client_->width();
    in.windowHeight = client_->height();
    in.cardWidth = canvas_.cardWidth;
    in.statusBarHeight = statusBarHeight_;
    in.bannerWidth = bannerWidth_;
    in.bannerHeight = bannerHeight_;
    in.scoresInBars = Ctx().prefs.TitlebarScores || Ctx().prefs.StatusScores;
    in.discardCount = Ctx().state.DiscardCount;
    in.discardStep = areas_->Display().discardStep;
    // The quorvane:: prefix reaches the free function that works out the geometry; without it the
    // name would mean this method.
    const TableGeometry geometry = quorvane::LayoutTable(in);

    // The client keeps its place below the menu bar.
    client_->Place(AreaRect { 0, menu, client_->width(), client_->height() });
    statusBar_->Place(
        geometry.statusBar, statusBarHeight_, isVisible() ? frameGeometry().width() : width());
    areas_->Place(geometry);
    panels_->Place(geometry);
    // Painted only after both the areas and the panels have their new places.
    areas_->PaintBackgrounds();
    panels_->PaintSheetFrame();
}

// Hides without drawing anything in place of the table, so a caller follows it with RedrawTable.
// Only WithStatusBar paints the background and hides the status bar as well.
void MainWindow::HideTable(TableHideMode mode) {
    if (mode == TableHideMode::WithStatusBar) {
        PaintWindowBackground();
        statusBar_->Hide();
    }
    panels_->HideAll();
    areas_->HideAll();
}

// Draws from the back forward: background, deck box, mat, stock, status bar, panels and at last
// the cards. The stock also shows while a game waits to start; the cards only within a round.
// Nothing happens while layout is suppressed, so a caller holding that flag must restore it first.
void MainWindow::RedrawTable() {
    if (canvas_.layoutSuppressed)
        return;
    PaintWindowBackground();
    areas_->PaintArea(Area(TableArea::DeckBox));
    areas_->PaintMat();
    Area(TableArea::Table)->show();
    if (canvas_.InRound() || Ctx().flow.WaitingForStart)
        areas_->DrawStock(false);
    statusBar_->Paint();
    statusBar_->Widget()->show();
    panels_->ShowScoresheet();
    panels_->DrawRulesPanel();
    panels_->ShowScores();
    if (canvas_.InRound())
        areas_->RedrawCards();
}

// True shows the panels and the status bar, false hides them, whatever the name suggests.
void MainWindow::HidePanels(bool show) {
    if (!show) {
        panels_->Hide();
        statusBar_->Hide();
        return;
    }
    statusBar_->Show();
    panels_->Show();
}

// ---- the window's background, effect pictures and colours ------------------------------------

void MainWindow::PaintWindowBackground() {
    canvas_.PaintBackground(client_, false);
}

// Returns false only when the picture cannot be loaded; with the effect switched off it empties
// the tile and succeeds. A tile already in memory is used as it is, so after a change of file it
// must be emptied before this call. After a failure it stays null and the next call tries again.
bool MainWindow::LoadWindowEffect() {
    if (!Ctx().prefs.TableEffect) {
        canvas_.windowTile = QImage();
        PaintWindowBackground();
        return true;
    }
    if (canvas_.windowTile.isNull()) {
        const QString path = EffectFile(Ctx().prefs.TableEffectFile, "Effects/Mahogany.wmf");
        auto picture = LoadPictureFor(ResolvePictureFile(path), devicePixelRatioF());
        if (!picture) {
            NoticeMissingTableEffect(Ctx(), path.toStdString());
            PaintWindowBackground();
            return false;
        }
        canvas_.windowTile = *picture;
    }
    PaintWindowBackground();
    if (Area(TableArea::DeckBox)->isVisible())
        areas_->DrawStock(false);
    return true;
}

// Works as LoadWindowEffect does, on the mat's own tile and preference, and each way out paints
// the mat.
bool MainWindow::LoadMatEffect() {
    if (!Ctx().prefs.MatEffect) {
        canvas_.matTile = QImage();
        areas_->PaintMat();
        return true;
    }
    if (canvas_.matTile.isNull()) {
        const QString path = EffectFile(Ctx().prefs.MatEffectFile, "Effects/GrnCloth.wmf");
        auto picture = LoadPictureFor(ResolvePictureFile(path), devicePixelRatioF());
        if (!picture) {
            NoticeMissingMatEffect(Ctx(), path.toStdString());
            areas_->PaintMat();
            return false;
        }
        canvas_.matTile = *picture;
    }
    areas_->PaintMat();
    return true;
}

void MainWindow::ApplyColours() {
    // The tint cell and the text colour are kept outside the preferences, so both are renewed
    // before the redraw that uses them.
    canvas_.sheet.PrepareTintCell(ToQColor(Ctx().prefs.OppMeldColor).rgb());
    panels_->SetTextColour(ToQColor(Ctx().prefs.ScoresheetTextColor));
    RedrawTable();
}

// Takes the colour handed in, not the preference, and draws nothing. ApplyColours or the next
// successful ChangeCardSize prepares the cell from OppMeldColor again.
void MainWindow::PrepareMeldTint(Colour tint) {
    canvas_.sheet.PrepareTintCell(ToQColor(tint).rgb());
}

// An empty path means the fallback picture. The table is redrawn whether or not the load
// succeeded, but not before a sheet is loaded, and the preferences stay as they are.
bool MainWindow::LoadCustomBack(const std::string& path) {
    const bool ok = canvas_.sheet.LoadCustomBack(
        EffectFile(path, "CardBack/Velloc.wmf"), Ctx().prefs.TrueCorners);
    if (canvas_.sheetLoaded && !canvas_.layoutSuppressed)
        RedrawTable();
    return ok;
}

} // namespace quorvane
