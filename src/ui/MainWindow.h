// The Main window: the table with its areas, laid out for the window and card size, drawing the
// game state through the table view the engine calls.
#pragma once

#include "game/GameContext.h"
#include "ports/TableView.h"
#include "table/CardPainter.h"
#include "table/CardSheet.h"
#include "table/ScoreSheet.h"
#include "table/StatusBarLayout.h"
#include "table/TableDisplay.h"
#include "table/TableLayout.h"
#include "ui/AreaWidget.h"

#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

class MainWindow : public QMainWindow, public TableView {
public:
    explicit MainWindow(QString programFolder);
    // The game the window shows; its ports name this window as their table view.
    void Attach(GameContext& ctx);
    GameContext& Ctx() const { return *ctx_; }

    // Sizing and layout.
    void InitialWindowSize();
    void ApplySavedWindowSize(int resolution, int customHeight, int customWidth);
    void ApplyWindowPreset(WindowPreset preset);
    bool ChangeCardSize(int cardWidth);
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

    void SetLayoutSuppressed(bool on) { layoutSuppressed_ = on; }
    bool LayoutSuppressed() const { return layoutSuppressed_; }
    // Fixes the screen the presets are measured against (pictures made without a real screen).
    void SetScreen(const ScreenMetrics& screen) { screenOverride_ = screen; }
    ScreenMetrics Screen() const;

    int CardWidth() const { return cardWidth_; }
    WindowPreset Preset() const { return preset_; }
    const AllowedSizes& Allowed() const { return allowed_; }
    const TableGeometry& Geometry() const { return geometry_; }
    TableDisplay& Display() { return display_; }
    AreaWidget* Area(TableArea area);
    AreaWidget* StatusBar() { return statusBar_; }
    double FontPoints() const { return fontPoints_; }
    int StatusBarHeight() const { return statusBarHeight_; }
    const QString& StatusMessage() const { return statusText_; }
    // Saves the window-size settings; wired by the settings' owner.
    std::function<void()> saveWindowSettings;
    // Whether start-up is over (window-size changes are then saved when AutoSave is on).
    bool startupDone = false;
    // The table's pop-up menu with the menus' items; true when its discard item was chosen.
    std::function<bool(CardCode discardCard)> popupMenu;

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

    // The hand and meld display of the areas.
    void LayoutPlayerHand();
    void LayoutOpponentHand();
    void DrawPlayerHand();
    void DrawOpponentHand();
    void DrawStock(bool highlighted);
    void ShowStockTop();
    void ClearStock();
    void UpdateMeld(int meld);
    void QuickMeldUpdate(int meld);
    void DrawAllMelds(MeldRedrawMode mode);
    void ResetTableForRound();
    void ShowTip(const QString& text, int x, int y);

    // One card as the float and the cut window show it: a face, or the back in use.
    QImage CardPicture(CardCode card, bool back, bool highlighted);

    // The status bar and the panels around the table.
    const StatusBarLayout& StatusLayout() const { return statusLayout_; }
    int HoveredIcon() const { return hoveredIcon_; }
    const ScoreSheet& Sheet() const { return scoreSheet_; }
    bool ShowingBonuses() const { return showingBonuses_; }
    // The rules panel's page turned (the menu command and a click on the panel).
    void ToggleRulesPanel();
    void DrawRulesPanel();
    // Whether the rules panel is on show (the menu item that toggles it follows this).
    bool RulesPanelShown() const;
    void ShowScores();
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
    // Card moves: the floating card filled, moved a step per display frame and dismissed.
    QImage DiscardRun(int from, int to);
    void FillFloat(const QImage& picture, QPoint at);
    void MoveFloat(QPoint to);
    void HideFloat();
    void SlideStockBox(QPoint to);
    void AnimationFrame();
    bool Animating() const;
    QPoint MoveStart(QPoint fallback);
    void ReturnFloatToHand();
    void ReturnFloatToPile();
    void TreatCorners(QPoint at);
    QColor ColourUnder(QPoint at) const;
    QPoint HandSlotPoint(SideCode side, int slot) const;
    QPoint DiscardPoint(int position) const;
    QPoint MeldPoint(int meld) const;
    // Our own pointer picture of that name, unless the standard pointers are asked for.
    std::optional<QCursor> PointerPicture(const char* name) const;
    void ScaleFonts(int newClass);
    QString CardSheetFile(int cardWidth) const;
    QString EffectFile(const std::string& setting, const char* fallback) const;
    bool InRound() const;
    bool DeckOnMat() const { return deckCentred_; }
    Backdrop WindowBackdrop(const AreaWidget* area) const;
    Backdrop MatBackdrop(const AreaWidget* area) const;
    void PaintWindowBackground();
    void PaintMat();
    void PaintStatusBar();
    void PaintPanel(AreaWidget* panel, bool raised);
    void PaintScoresheet();
    void LayoutStatusBar();
    void SetUpPanels();
    void PaintStatusIcon(QPainter& p, int icon, int look); // look 0 normal, 1 hovered, 2 pressed
    void PaintStatusButton(QPainter& p, int code, bool pressed);
    void StatusMouse(AreaWidget::MouseKind kind, QMouseEvent* event);
    void PanelMouse(AreaWidget* panel, AreaWidget::MouseKind kind, QMouseEvent* event);
    void HoverIcon(int icon);
    void LeaveIcon();
    void ShowIconTip();
    void RunIcon(int icon, bool rightButton);
    int StatusHit(QPoint at) const;
    bool AutoMouseAllowed() const;
    void PaintArea(AreaWidget* area); // its background only
    int MeldAreaHeight() const { return geometry_.meldArea.height; }
    void SetMeldAreaWidth(int width);

    GameContext* ctx_ = nullptr;
    QString programFolder_;
    std::optional<ScreenMetrics> screenOverride_;

    AreaWidget* client_;
    AreaWidget* table_;
    AreaWidget* discardArea_;
    AreaWidget* meldArea_;
    AreaWidget* deckBox_;
    AreaWidget* opponentArea_;
    AreaWidget* playerArea_;
    AreaWidget* rules_;
    AreaWidget* scoresheet_;
    AreaWidget* statusBar_;
    AreaWidget* banner0_;
    AreaWidget* banner1_;
    AreaWidget* tip_;
    AreaWidget* floatCard_;
    class TableInteraction* interaction_ = nullptr;
    QPoint floatGrab_;
    int lastPointer_ = -1; // the pointer code last set
    bool dragFloat_ = false; // the float shows a card of a mouse drag
    std::optional<QPoint> dropStart_; // where a dropped drag left its card
    enum class DragSource { None, Stock, Discards, Hand };
    DragSource dragSource_ = DragSource::None;
    CardCode dragCard_ = 0; // the hand card or the lowest discard of the drag
    int dragPosition_ = 0; // the pile position of the dragged discards

    CardSheet sheet_;
    bool sheetLoaded_ = false;
    int cardWidth_ = 72;
    AllowedSizes allowed_ { true, false, false };
    WindowPreset preset_ = WindowPreset::W640;
    TableDisplay display_;
    TableGeometry geometry_;
    QImage windowTile_;
    QImage matTile_;

    bool layoutSuppressed_ = true;
    bool resizeGuard_ = false;
    bool statusRefreshSuppressed_ = false;
    Qt::WindowStates lastState_ = Qt::WindowNoState;
    QRect lastRect_;
    int fontClass_ = 1;
    bool dpiApplied_ = false;
    double dpiFactor_ = 1.0;
    double fontPoints_ = DesignFontPoints;
    int statusBarHeight_ = DesignStatusBarHeight;
    int bannerWidth_ = DesignBannerWidth;
    int bannerHeight_ = DesignBannerHeight;
    bool frameChecked_ = false;
    bool deckCentred_ = false;
    bool stockFaceUp_ = false;
    bool quickMeldPass_ = false;
    QString statusText_;
    bool statusIsError_ = false;
    QString startPrompt_; // printed beside the start button
    StatusBarLayout statusLayout_;
    int hoveredIcon_ = 0;
    int pressedItem_ = 0; // negative while held but moved off it
    bool pressStarted_ = false;
    bool pressedWhileBusy_ = false;
    bool statusDoubleClick_ = false;
    bool stopping_ = false; // the stop button was released: "Please Wait"
    bool pointedToStart_ = false; // the pointer went to the start button this waiting period
    class QTimer* tipTimer_ = nullptr;
    bool showingBonuses_ = false;
    bool sheetWasShown_ = true;
    ScoreSheet scoreSheet_;
    struct ScoreEntry {
        SideCode side;
        ScoreLineKind kind;
        int value;
    };
    std::vector<ScoreEntry> scoreEntries_;
};

} // namespace quorvane
