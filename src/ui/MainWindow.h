// The Main window: sized to its presets and the card size, the table laid out in it, its colours
// and effect pictures, the menus' pop-up, and the table view the engine calls, each call handed
// to the part of the window that owns what it shows.
#pragma once

#include "game/GameContext.h"
#include "ports/TableView.h"
#include "table/TableDisplay.h"
#include "table/TableLayout.h"
#include "ui/AreaWidget.h"
#include "ui/CardAnimator.h"
#include "ui/ScorePanels.h"
#include "ui/StatusBarWidget.h"
#include "ui/TableAreas.h"
#include "ui/TableCanvas.h"
#include "ui/TableKeyboard.h"
#include "ui/TablePointer.h"

#include <QMainWindow>
#include <QMenu>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class MainWindow : public QMainWindow, public TableView {
public:
    explicit MainWindow(QString programFolder);
    ~MainWindow() override;
    // The game the window shows, and its player; its ports name this window as their table view.
    void Attach(GameContext& ctx, PlayerProfile& profile);
    GameContext& Ctx() const { return canvas_.Ctx(); }
    PlayerProfile& Profile() const { return canvas_.Profile(); }
    // The shell's state the window's menus, keys and status bar commands work on.
    void AttachShell(AppState& app) { canvas_.app = &app; }
    AppState& App() const { return canvas_.App(); }

    // Sizing and layout.
    void InitialWindowSize();
    void ApplySavedWindowSize(int resolution, int customHeight, int customWidth);
    void ApplyWindowPreset(WindowPreset preset);
    // The window's outer top-left corner put there, its size kept.
    void MoveWindowTo(QPoint outerTopLeft);
    bool ChangeCardSize(int cardWidth);
    // Start-up reads every card size's sheet for this screen at once, on worker threads, while it
    // goes on with the Intro window, the player and the settings; the card size the settings
    // choose then finds its sheet read. A sheet being read already is not read again. What
    // start-up did not use is dropped after it.
    void ReadCardSheetsAhead();
    void ForgetSheetsReadAhead();
    // On a screen of another pixel ratio the pictures are loaded again for it (the @2x ones above
    // 1) and the table drawn anew; on the same ratio nothing happens.
    void FollowPixelRatio();
    qreal PicturesRatio() const { return picturesRatio_; }
    bool SetCardSizeChoice(int index, bool redraw);
    void FitCardSize();
    void LayoutTable();
    void HideTable(TableHideMode mode);
    void RedrawTable();
    void ApplyColours();
    // The opponent's meld tint and the custom back, rebuilt on the loaded card sheet.
    void PrepareMeldTint(Colour tint);
    bool LoadCustomBack(const std::string& path);
    // Loads or drops the effect pictures as the settings say; false when a picture is missing.
    bool LoadWindowEffect();
    bool LoadMatEffect();

    void SetLayoutSuppressed(bool on) { canvas_.layoutSuppressed = on; }
    bool LayoutSuppressed() const { return canvas_.layoutSuppressed; }
    // Fixes the screen the presets are measured against (pictures made without a real screen).
    void SetScreen(const ScreenMetrics& screen) { screenOverride_ = screen; }
    ScreenMetrics Screen() const;

    int CardWidth() const { return canvas_.cardWidth; }
    WindowPreset Preset() const { return preset_; }
    const AllowedSizes& Allowed() const { return allowed_; }
    const TableGeometry& Geometry() const { return areas_->Geometry(); }
    TableDisplay& Display() { return areas_->Display(); }
    AreaWidget* Area(TableArea area) { return areas_->Area(area); }
    bool OpponentFaceUp() const { return areas_->OpponentFaceUp(); }
    AreaWidget* StatusBar() { return statusBar_->Widget(); }
    AreaWidget* Client() { return client_; }
    // The table's keys, its focus ring and what the accessibility tools read of it.
    TableKeyboard& Keyboard() { return *keyboard_; }
    double FontPoints() const { return fontPoints_; }
    int StatusBarHeight() const { return statusBarHeight_; }
    const QString& StatusMessage() const { return statusBar_->Message(); }
    const StatusBarWidget& StatusBarPart() const { return *statusBar_; }
    ScorePanels& Panels() { return *panels_; }
    // Saves the window-size settings; wired by the settings' owner.
    std::function<void()> saveWindowSettings;
    // Whether start-up is over (window-size changes are then saved when AutoSave is on).
    bool startupDone = false;
    // The table's pop-up menu with the menus' items; true when its discard item was chosen.
    std::function<bool(CardCode discardCard)> popupMenu;
    // Where the pop-up menu opens: at the focused card when a key opened it, else at the pointer.
    QPoint PopupPlace() const;

    // TableView
    void ClearTable() override;
    void ShowTableForCut() override;
    void LayoutHands(int cards) override;
    void DrawDeck() override;
    void MoveDeckToCentre(bool animate) override;
    void MoveDeckToStand(bool animate) override;
    void HideDeck() override;
    void AnimateDeal(SideCode side, int slot) override;
    void AnimateTurnUp(bool animate) override;
    void ShowStartButton(bool waiting) override;
    void RedrawHand(SideCode side) override;
    void RedrawHandCard(int slot) override;
    void RevealOpponentHand() override;
    void AnimateStockToHand(int slot) override;
    void AnimateDiscardsToHand(int slot) override;
    void AnimateStockToDiscard() override;
    void AnimateHandToDiscard(int slot) override;
    void DrawDiscardPile() override;
    void DrawMeld(int meld) override;
    void LayoutMelds(bool inColour) override;
    void ClearScoreSheet() override;
    void ClearScoreColumns() override;
    void RefreshScores() override;
    void SetScoreColumn(SideCode side, ScoreColumnState state) override;
    void RefreshHeldValue() override;
    void ShowStatusText(const std::string& text) override;
    void ShowStartPrompt(const std::string& text) override;
    void ShowRefusalText(const std::string& text) override;
    void EnableArea(TableArea area, bool enabled) override;
    void SetBusyPointer(bool busy) override;
    void PointerToNextAction() override;
    void PointerToStatusStart() override;
    void PointerToDiscardTop() override;
    void EnableSwapCards(bool enabled) override;
    void HighlightDiscard(int position, bool on) override;
    void BlinkStock() override;
    void HighlightStock() override;
    void AnimateStockToOpponent(int slot) override;
    void AnimateDiscardsToOpponent(int count) override;
    void AnimateOpponentCardToMeld(int slot, int meld) override;
    void AnimateOpponentDiscard(int slot) override;
    void HighlightMeld(int meld) override;
    void PointerToDiscard(int position) override;
    void PointerToStock() override;
    void PointerToHandCard(int slot) override;
    void FloatFromStock(bool faceUp) override;
    void FloatFromDiscards(int position) override;
    void FloatFromHand(int slot) override;
    void DragFloat(int windowX, int windowY) override;
    void EndFloat() override;
    void SetPointer(int code) override;
    void ShowTip(const std::string& text, int x, int y) override;
    void HideTip() override;
    bool ShowPopupMenu(CardCode discardCard) override;
    void WriteScoreLine(SideCode side, ScoreLineKind kind, int value) override;

    // Mouse events of the areas go to the table interaction.
    void SetInteraction(class TableInteraction* interaction);

    // One card as the float and the cut window show it: a face, or the back in use.
    QImage CardPicture(CardCode card, bool back, bool highlighted) {
        return canvas_.CardPicture(card, back, highlighted);
    }

    // The status bar and the panels around the table.
    const StatusBarLayout& StatusLayout() const { return statusBar_->Layout(); }
    int HoveredIcon() const { return statusBar_->HoveredIcon(); }
    const ScoreSheet& Sheet() const { return panels_->Sheet(); }
    bool ShowingBonuses() const { return panels_->ShowingBonuses(); }
    // The rules panel's page turned (the menu command and a click on the panel).
    void ToggleRulesPanel() { panels_->ToggleRulesPanel(); }
    void DrawRulesPanel() { panels_->DrawRulesPanel(); }
    // Whether the rules panel is on show (the menu item that toggles it follows this).
    bool RulesPanelShown() const { return panels_->RulesPanelShown(); }
    // Shows or hides the score sheet, the status bar and the banners together (windows that
    // take the table's place); hiding remembers whether the score sheet was on show.
    void HidePanels(bool show);
    // Fills the pop-up menu after its discard item; the menus' owner provides the items.
    std::function<void(QMenu&)> buildPopupMenu;
    // A window of the program over the table (the pointer is then not moved for the user).
    std::function<bool()> otherWindowOpen;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void HandleWindowResize(Qt::WindowStates state);
    void PlaceWindow(const AreaRect& outer);
    void Mouse(AreaWidget* area, std::optional<TableArea> which, AreaWidget::MouseKind kind,
        QMouseEvent* event);
    void ScaleFonts(int newClass);
    QString CardSheetFile(int cardWidth) const;
    // The sheet picture for a card width on this screen: read ahead, or read now.
    std::optional<QImage> ReadCardSheet(const QString& file, int cardWidth);
    QString EffectFile(const std::string& setting, const char* fallback) const;
    void PaintWindowBackground();
    bool AutoMouseAllowed() const;

    QString programFolder_;
    std::optional<ScreenMetrics> screenOverride_;
    TableCanvas canvas_;
    AreaWidget* client_;
    AreaWidget* tip_;
    std::unique_ptr<TableAreas> areas_;
    std::unique_ptr<ScorePanels> panels_;
    std::unique_ptr<TablePointer> pointer_;
    std::unique_ptr<StatusBarWidget> statusBar_;
    std::unique_ptr<CardAnimator> animator_;
    std::unique_ptr<TableKeyboard> keyboard_;
    class TableInteraction* interaction_ = nullptr;

    AllowedSizes allowed_ { true, false, false };
    WindowPreset preset_ = WindowPreset::W640;

    bool resizeGuard_ = false;
    bool statusRefreshSuppressed_ = false;
    Qt::WindowStates lastState_ = Qt::WindowNoState;
    QRect lastRect_;
    QSize lastClient_; // the inside of lastRect_
    bool dpiApplied_ = false;
    double dpiFactor_ = 1.0;
    double fontPoints_ = DesignFontPoints;
    int statusBarHeight_ = DesignStatusBarHeight;
    int bannerWidth_ = DesignBannerWidth;
    int bannerHeight_ = DesignBannerHeight;
    bool frameChecked_ = false;
    // The pixel ratio the card sheet, the effects and the pointers were loaded for.
    qreal picturesRatio_ = 0;
    // The file of the sheet in use: choosing the same card size again reads nothing.
    QString sheetFile_;
    struct SheetAhead {
        QString file;
        int cardWidth;
        qreal ratio;
        std::future<std::optional<QImage>> picture;
    };
    std::vector<SheetAhead> sheetsAhead_;
    bool ratioWatched_ = false;
};

} // namespace quorvane
