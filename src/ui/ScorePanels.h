// The panels around the table: the score sheet drawn from its lines, the rules and bonuses panel,
// the banners with the games won, and the scores in the window's title bar.
#pragma once

#include "ports/TableView.h"
#include "table/ScoreSheet.h"
#include "table/TableLayout.h"
#include "ui/AreaWidget.h"
#include "ui/TableCanvas.h"
#include "ui/TextFit.h"

#include <QFont>
#include <functional>
#include <vector>

namespace quorvane {

class ScorePanels {
public:
    // The window is the one whose title shows the scores.
    ScorePanels(TableCanvas& canvas, QWidget& window);

    AreaWidget* SheetWidget() const { return scoresheet_; }
    // The panels whose colours a flying card's corners may take, in that order.
    std::vector<const AreaWidget*> Surfaces() const;
    const ScoreSheet& Sheet() const { return scoreSheet_; }
    bool ShowingBonuses() const { return showingBonuses_; }
    // A right click on a panel opens the table's pop-up menu.
    std::function<void()> openPopupMenu;

    void Place(const TableGeometry& geometry);
    void SetFont(const QFont& font, double points);
    void SetTextColour(QColor colour);
    // The score sheet's frame alone, before its lines are drawn.
    void PaintSheetFrame() { canvas_.PaintPanel(scoresheet_, true); }
    void HideAll();
    // Hides the score sheet and the banners, remembering whether the sheet was on show; Show
    // brings back what was on show.
    void Hide();
    void Show();

    // The score sheet.
    void ClearScoreSheet();
    void ClearScoreColumns();
    void WriteScoreLine(SideCode side, ScoreLineKind kind, int value);
    void SetScoreColumn(SideCode side, ScoreColumnState state);
    void PaintScoresheet();
    void ShowScoresheet();

    // The rules panel's page turned (the menu command and a click on the panel).
    void ToggleRulesPanel();
    void DrawRulesPanel();
    bool RulesPanelShown() const;
    // The panel's lines and the banners' counts as last drawn, each in the font that fits it.
    const std::vector<FittedText>& RulesLines() const { return rulesLines_; }
    // Below the last of them.
    int RulesBottom() const { return rulesBottom_; }
    const FittedText& BannerCount(int banner) const { return bannerCounts_[banner != 0]; }
    AreaWidget* RulesWidget() const { return rules_; }
    AreaWidget* BannerWidget(int banner) const { return banner != 0 ? banner1_ : banner0_; }
    // The banners and the title bar.
    void ShowScores();

private:
    GameContext& Ctx() const { return canvas_.Ctx(); }
    void Mouse(AreaWidget* panel, AreaWidget::MouseKind kind, QMouseEvent* event);

    TableCanvas& canvas_;
    QWidget& window_;
    AreaWidget* rules_;
    AreaWidget* scoresheet_;
    AreaWidget* banner0_;
    AreaWidget* banner1_;
    double fontPoints_ = DesignFontPoints;
    bool showingBonuses_ = false;
    bool sheetWasShown_ = true;
    ScoreSheet scoreSheet_;
    struct ScoreEntry {
        SideCode side;
        ScoreLineKind kind;
        int value;
    };
    std::vector<ScoreEntry> scoreEntries_;
    std::vector<FittedText> rulesLines_;
    int rulesBottom_ = 0;
    FittedText bannerCounts_[2];
};

} // namespace quorvane
