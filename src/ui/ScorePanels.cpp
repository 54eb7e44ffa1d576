// The score sheet, the rules panel, the banners and the title bar drawn from the game state.
#include "ui/ScorePanels.h"

#include "game/Messages.h"
#include "game/Scoring.h"
#include "prefs/PlayerProfile.h"
#include "table/CardPainter.h"
#include "table/PanelTexts.h"
#include "ui/TextFit.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace quorvane {

// Keeps the score sheet as a list of entries, not as pixels: the methods that clear or write
// scores change scoreEntries_, and PaintScoresheet lays the list out again through scoreSheet_ and
// draws the operations that come back. The rules panel and the banners are drawn from the
// preferences and the game state when DrawRulesPanel and ShowScores run. Each panel is painted in
// the same order: PaintPanel for the ground, a painter on its image, then Refresh. Hide and Show
// take the sheet and banners away for a while and leave the rules panel alone.
ScorePanels::ScorePanels(TableCanvas& canvas, QWidget& window)
    : canvas_(canvas)
    , window_(window)
    , rules_(new AreaWidget(canvas.client, "picRules"))
    , scoresheet_(new AreaWidget(canvas.client, "picScoresheet"))
    , banner0_(new AreaWidget(canvas.client, "picBanner0"))
    , banner1_(new AreaWidget(canvas.client, "picBanner1")) {
    // The banners show once the scores are drawn into them.
    banner0_->hide();
    banner1_->hide();
    for (AreaWidget* panel : { rules_, scoresheet_, banner0_, banner1_ })
        panel->onMouse = [this, panel](AreaWidget::MouseKind kind, QMouseEvent* event) {
            Mouse(panel, kind, event);
        };
}

std::vector<const AreaWidget*> ScorePanels::Surfaces() const {
    return { scoresheet_, rules_, banner0_, banner1_ };
}

void ScorePanels::Place(const TableGeometry& geometry) {
    banner0_->Place(geometry.banner0);
    banner1_->Place(geometry.banner1);
    scoresheet_->Place(geometry.scoresheet);
    rules_->Place(geometry.rules);
}

void ScorePanels::SetFont(const QFont& font, double points) {
    // Kept apart from the fonts because ShowScores sizes the banner names from it.
    fontPoints_ = points;
    scoresheet_->setFont(font);
    rules_->setFont(font);
}

void ScorePanels::SetTextColour(QColor colour) {
    // The drawing code below takes its ink from the preferences, so this palette alone does not
    // recolour the lines it draws.
    QPalette palette = scoresheet_->palette();
    palette.setColor(QPalette::WindowText, colour);
    scoresheet_->setPalette(palette);
    rules_->setPalette(palette);
}

void ScorePanels::HideAll() {
    for (AreaWidget* panel : { scoresheet_, rules_, banner0_, banner1_ })
        panel->hide();
}

void ScorePanels::ShowScoresheet() {
    scoresheet_->show();
    PaintScoresheet();
}

// ---- the score sheet -------------------------------------------------------------------------

void ScorePanels::ClearScoreSheet() {
    scoreEntries_.clear();
    PaintScoresheet();
}

void ScorePanels::ClearScoreColumns() {
    // The first deal of a game starts the game's own sheet.
    if (Ctx().state.RoundNumber == 1)
        scoreEntries_.clear();
    // From the second round on the entries stay, so the sheet keeps the lines of the earlier
    // rounds.
    PaintScoresheet();
}

void ScorePanels::WriteScoreLine(SideCode side, ScoreLineKind kind, int value) {
    // The running score is the round's, drawn from the game state on every repaint.
    if (kind != ScoreLineKind::RunningRound)
        scoreEntries_.push_back({ side, kind, value });
    PaintScoresheet();
}

void ScorePanels::SetScoreColumn(SideCode side, ScoreColumnState state) {
    // Any state but GameFinished is entered as a finished round. The score is read from the game
    // state at this moment, so the call has to come before RoundScore is reset for the next round.
    const ScoreLineKind kind = state == ScoreColumnState::GameFinished
        ? ScoreLineKind::GameFinished
        : ScoreLineKind::RoundFinished;
    scoreEntries_.push_back({ side, kind, Ctx().state.RoundScore[side] });
    PaintScoresheet();
}

void ScorePanels::PaintScoresheet() {
    // The ground is painted even when the checks below end the call early; Ctx() is first used
    // after canvas_.ctx has been tested.
    canvas_.PaintPanel(scoresheet_, true);
    QImage& image = scoresheet_->Image();
    if (image.isNull() || LogicalSize(image).width() < 20 || !canvas_.ctx)
        return;
    const Preferences& prefs = Ctx().prefs;
    const QFont font = scoresheet_->font();
    const QFontMetrics metrics(font);
    const int width = LogicalSize(image).width();
    const int height = LogicalSize(image).height();
    // Laid out again from its entries, so a new size or font keeps every line.
    scoreSheet_.SetMetrics(width, height, metrics.boundingRect("Hg").height());
    // The layout outlives the call, so it is emptied before the entries are written in again, in
    // the order they arrived. They are all laid out with the present game number, as an entry does
    // not hold one.
    scoreSheet_.Reset();
    const int game = Ctx().state.GameNumber;
    for (const ScoreEntry& e : scoreEntries_)
        scoreSheet_.Write(e.side, e.kind, e.value, game, prefs.rules.BestOf7Rounds);
    // The running line belongs to the round in play; a scored round has its own line.
    if (canvas_.InRound() && Ctx().state.Phase != TurnPhase::RoundOver) {
        // Written after the entries and not stored among them, so the next repaint replaces this
        // line instead of adding another.
        const PerSide<int>& score = Ctx().state.RoundScore;
        scoreSheet_.Write(SideCode::Player, ScoreLineKind::RunningRound, score.player, game, false);
        scoreSheet_.Write(
            SideCode::Opponent, ScoreLineKind::RunningRound, score.opponent, game, false);
    }

    QPainter p(&image);
    const QColor ink = ToQColor(prefs.ScoresheetTextColor);
    const QColor back = ToQColor(prefs.ScoresheetBackColor);
    // An odd pixel goes to the right half: a width of 101 gives 50 and 51.
    const int half = width / 2;
    const int line = metrics.boundingRect("Hg").height();
    // The order of the operations matters, as a Clear wipes whatever earlier ones drew in its
    // area.
    for (const SheetOp& op : scoreSheet_.Ops()) {
        switch (op.kind) {
        case SheetOp::Kind::Text: {
            QFont f = font;
            f.setBold(op.bold);
            f.setItalic(op.italic);
            p.setFont(f);
            p.setPen(ink);
            QRect r(2, op.y, width - 4, line);
            int align = Qt::AlignHCenter;
            switch (op.align) {
            case SheetOp::Align::Centre:
                break;
            case SheetOp::Align::LeftHalf:
                r = QRect(0, op.y, half, line);
                break;
            case SheetOp::Align::RightHalf:
                r = QRect(half, op.y, width - half, line);
                break;
            // Scores are set flush right, the player's ending 3 pixels short of the middle and the
            // opponent's 4 short of the edge, so their digits line up below each other.
            case SheetOp::Align::PlayerColumn:
                r = QRect(0, op.y, half - 3, line);
                align = Qt::AlignRight;
                break;
            case SheetOp::Align::OpponentColumn:
                r = QRect(half, op.y, width - half - 4, line);
                align = Qt::AlignRight;
                break;
            }
            p.drawText(r, align | Qt::AlignVCenter, Translated(op.text));
            break;
        }
        case SheetOp::Kind::Rule:
            p.setPen(ink);
            p.drawLine(2, op.y, width - 3, op.y);
            break;
        case SheetOp::Kind::Clear: {
            // Clearing one half spares the column rule: at width 100 the left half covers x 2 to
            // 49 and the right half 51 to 97, leaving x 50 alone. The bottom is held 2 pixels
            // above the image's edge.
            int x1 = 2, x2 = width - 2;
            if (op.align == SheetOp::Align::LeftHalf)
                x2 = half;
            else if (op.align == SheetOp::Align::RightHalf)
                x1 = half + 1;
            p.fillRect(QRect(x1, op.y, x2 - x1, std::min(op.bottom, height - 2) - op.y), back);
            break;
        }
        case SheetOp::Kind::ColumnRule:
            p.setPen(ink);
            p.drawLine(half, op.y, half, height - 3);
            break;
        }
    }
    // Ended by hand, since the painter would otherwise still be open on the image when Refresh
    // runs.
    p.end();
    scoresheet_->Refresh();
}

// ---- the rules and bonuses panel ------------------------------------------------------------

bool ScorePanels::RulesPanelShown() const {
    const Rules& r = Ctx().prefs.rules;
    return !Ctx().prefs.NoRulesPanel
        && (!ActiveRuleTexts(r).empty() || !ActiveBonusTexts(r).empty());
}

void ScorePanels::DrawRulesPanel() {
    const Rules& r = Ctx().prefs.rules;
    const bool shown = RulesPanelShown();
    if (!shown) {
        rules_->hide();
        // A panel that comes back later starts with the rules again.
        showingBonuses_ = false;
        return;
    }
    const std::vector<std::string> rulesOn = ActiveRuleTexts(r);
    // With no rule on, the bonuses are shown instead; there is at least one then, or
    // RulesPanelShown would have been false.
    if (rulesOn.empty())
        showingBonuses_ = true;
    const bool bonuses = showingBonuses_;
    const std::vector<std::string> lines = bonuses ? ActiveBonusTexts(r) : rulesOn;
    canvas_.PaintPanel(rules_, true);
    QImage& image = rules_->Image();
    if (!image.isNull()) {
        QPainter p(&image);
        QFont font = rules_->font();
        font.setUnderline(true);
        p.setFont(font);
        p.setPen(ToQColor(Ctx().prefs.ScoresheetTextColor));
        const QFontMetrics metrics(font);
        const int w = LogicalSize(image).width();
        const int line = metrics.height();
        int y = 2;
        p.drawText(QRect(0, y, w, line), Qt::AlignHCenter,
            bonuses ? QCoreApplication::translate("Table", "Bonuses")
                    : QCoreApplication::translate("Table", "Rules"));
        y += line;
        font.setUnderline(false);
        p.setFont(font);
        // Reached only on the bonuses page, when the last bonus was turned off while it was
        // showing; an empty rules list has already switched pages above.
        if (lines.empty()) {
            p.drawText(QRect(0, y + 4, w, line), Qt::AlignHCenter,
                QCoreApplication::translate("Table", "(None)"));
        }
        // A line wider than the panel is set smaller, then on two lines while the panel has the
        // room below; one cut even so is whole in the tool tip.
        QStringList cut;
        rulesLines_.clear();
        // The room below the lines, shared among those too wide for one.
        std::vector<QString> shownLines;
        // Counts the texts that FitText has to cut on one line; only these share the spare room.
        int wide = 0;
        for (const std::string& text : lines) {
            shownLines.push_back(Translated(text));
            wide += FitText(font, shownLines.back(), w - 4).elided ? 1 : 0;
        }
        // With 100 pixels below the heading and five lines of 15, 25 are spare; two wide texts get
        // 12 more each, a box of 27. Too many lines make the spare room negative, which counts as
        // none.
        const int spare = LogicalSize(image).height() - y - static_cast<int>(lines.size()) * line;
        const int twoLineBox = wide > 0 ? line + std::max(0, spare) / wide : line;
        for (const QString& shown : shownLines) {
            const FittedText fitted = FitTextOnTwoLines(font, shown, w - 4, twoLineBox);
            p.setFont(fitted.font);
            // The row takes the height its fitted font needs, not the whole box offered, but no
            // less than a normal line.
            const int box = fitted.lines > 1
                ? std::max(line, 2 * QFontMetrics(fitted.font).lineSpacing())
                : line;
            p.drawText(QRect(2, y, w - 4, box), Qt::AlignLeft | Qt::AlignVCenter, fitted.text);
            if (fitted.elided)
                cut << shown;
            rulesLines_.push_back(fitted);
            y += box;
        }
        rulesBottom_ = y;
        // With nothing cut the joined text is empty, which also removes a tip left from an earlier
        // drawing.
        rules_->setToolTip(cut.join('\n'));
        p.end();
    }
    rules_->show();
    rules_->Refresh();
}

void ScorePanels::ToggleRulesPanel() {
    if (Ctx().CommandsBlocked()) {
        Bell(Ctx());
        return;
    }
    // Turns the page, then turns it back if the new one would be empty. When both are empty,
    // DrawRulesPanel hides the panel and resets the flag.
    showingBonuses_ = !showingBonuses_;
    if (!showingBonuses_ && ActiveRuleTexts(Ctx().prefs.rules).empty())
        showingBonuses_ = true;
    else if (showingBonuses_ && ActiveBonusTexts(Ctx().prefs.rules).empty())
        showingBonuses_ = false;
    DrawRulesPanel();
}

void ScorePanels::Mouse(AreaWidget* panel, AreaWidget::MouseKind kind, QMouseEvent* event) {
    // Acts on release only. The left button turns the page on the rules panel alone, while the
    // right one opens the menu from any of the four panels unless the game is busy or no menu is
    // set.
    if (kind != AreaWidget::MouseKind::Release)
        return;
    if (event->button() == Qt::LeftButton && panel == rules_) {
        ToggleRulesPanel();
    } else if (event->button() == Qt::RightButton && !Ctx().flow.Busy && openPopupMenu) {
        openPopupMenu();
    }
}

void ScorePanels::Hide() {
    // Read before hiding, as isVisible is false afterwards. For the same reason a second Hide
    // before Show would forget that the sheet was up.
    sheetWasShown_ = scoresheet_->isVisible();
    canvas_.PaintPanel(scoresheet_, true);
    for (AreaWidget* panel : { scoresheet_, banner0_, banner1_ })
        panel->hide();
}

void ScorePanels::Show() {
    if (sheetWasShown_)
        ShowScoresheet();
    ShowScores();
}

// ---- banners and title ------------------------------------------------------------------------

void ScorePanels::ShowScores() {
    const Preferences& prefs = Ctx().prefs;
    const GameState& s = Ctx().state;
    const std::string player = canvas_.Profile().CurrentPlayer;
    const std::string skill = SkillName(static_cast<int>(prefs.OpponentSkill));
    window_.setWindowTitle(Translated(WindowTitle(prefs.TitlebarScores, prefs.StatusScores, player,
        s.GamesWon.player, skill, s.GamesWon.opponent)));
    // The window title is set in either case; the banners give way when the title bar or the
    // status line carries the scores.
    if (prefs.TitlebarScores || prefs.StatusScores) {
        banner0_->hide();
        banner1_->hide();
        return;
    }
    const std::pair<AreaWidget*, std::pair<std::string, int>> banners[]
        = { { banner0_, { player, s.GamesWon.player } },
              { banner1_, { skill, s.GamesWon.opponent } } };
    for (const auto& [banner, content] : banners) {
        if (banner->Image().isNull())
            continue;
        canvas_.PaintPanel(banner, true);
        QPainter p(&banner->Image());
        const int w = LogicalSize(banner->Image()).width();
        QFont nameFont = QApplication::font();
        nameFont.setPointSizeF(fontPoints_ * 1.4);
        nameFont.setBold(true);
        // A name wider than its banner ("Standard" beside small cards) is set smaller, not cut.
        const QString name = banner == banner1_ ? Translated(content.first)
                                                : QString::fromStdString(content.first);
        // With fontPoints_ at 10 the name starts at 14 points and shrinks by half a point until it
        // fits or reaches 8.
        while (nameFont.pointSizeF() > fontPoints_ * 0.8
            && QFontMetrics(nameFont).horizontalAdvance(name) > w - 4)
            nameFont.setPointSizeF(nameFont.pointSizeF() - 0.5);
        p.setFont(nameFont);
        p.setPen(QColor(128, 0, 0));
        const QFontMetrics nameMetrics(nameFont);
        p.drawText(QRect(0, 3, w, nameMetrics.height()), Qt::AlignHCenter, name);
        QFont countFont = scoresheet_->font();
        countFont.setItalic(false);
        p.setFont(countFont);
        p.setPen(QColor(0, 0, 255));
        const QFontMetrics countMetrics(countFont);
        // Centred as if it were the plural without its leading blank, a little to the left.
        // A count too wide for the banner is set smaller, as the name is, and kept inside it;
        // there the leading blank gives way first.
        const QString whole = Translated(GamesWonText(content.second));
        FittedText count = FitText(countFont, whole, w - 4);
        // Fitted again from the full font size, so the room won by dropping the blank can make the
        // count larger.
        if (count.font.pointSizeF() < countFont.pointSizeF())
            count = FitText(countFont, whole.trimmed(), w - 4);
        p.setFont(count.font);
        // A count of 1 is measured as if it were 2, so that singular and plural start at the same
        // place.
        const int plural
            = QFontMetrics(count.font)
                  .horizontalAdvance(
                      Translated(GamesWonText(content.second == 1 ? 2 : content.second)).mid(1));
        // In a banner 100 wide, a plural of 60 and a count of 64 give min(15, 34), so x is 15;
        // with 92 and 96 it is min(-1, 2), raised to 0.
        const int x = std::max(0, std::min((w - plural) / 2 - 5, w - 2 - count.width));
        // The baseline comes from the full-size font, so a count set smaller stays at the same
        // height.
        p.drawText(QPoint(x, 3 + nameMetrics.height() + 1 + countMetrics.ascent()), count.text);
        p.end();
        banner->setToolTip(count.elided ? whole.trimmed() : QString());
        (banner == banner0_ ? bannerCounts_[0] : bannerCounts_[1]) = count;
        banner->show();
        banner->raise();
        banner->Refresh();
    }
}

} // namespace quorvane
