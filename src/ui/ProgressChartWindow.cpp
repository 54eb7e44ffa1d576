// The Progress Chart window laid out, its two charts and tables drawn from the chart data.
#include "ui/ProgressChartWindow.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/Speaking.h"
#include "players/ScoreboardListing.h"
#include "prefs/PlayerProfile.h"
#include "table/CardPainter.h"
#include "ui/HelpContext.h"
#include "ui/Translation.h"
#include "ui/WindowPlacement.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {
// Keeps two charts and two matching tables in step with the player's scoreboard while the game
// goes on. Refresh turns the scoreboard into game_ and games_, and both drawing functions and
// FillTables read just those two. A timer compares SourceKey with drawnFrom_, the key of the last
// Refresh, and refreshes when they differ; choosing a filter refreshes at once. A resize goes
// through eventFilter, which redraws a chart from the stored data when the number of ticks or
// dates that fit has changed.
constexpr int FollowIntervalMs = 500;
// These two colours are fixed, unlike those of wins and losses, which come from the preferences.
const QColor MarkGrey(0x70, 0x70, 0x70);
const QColor RateGreen(0x00, 0x80, 0x00);

// Days count from 1 January 1994, which is day 0, so day 365 is 1 January 1995. The format is the
// system's short one.
QString ShortDate(int day) {
    return QLocale::system().toString(QDate(1994, 1, 1).addDays(day), QLocale::ShortFormat);
}

// A chart on the window's own colour, with the fonts of the window.
QChart* NewChart(const QColor& back, const QFont& font) {
    // The chart has no owner when it is returned; the QChartView it is given to takes it over.
    auto* chart = new QChart;
    chart->setBackgroundBrush(back);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    QFont title = font;
    title.setBold(true);
    chart->setTitleFont(title);
    chart->legend()->setFont(font);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QValueAxis* NewValueAxis(const QString& title, const QFont& font) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
    // Labels are printed as whole numbers, so the tick steps must be whole too. NiceStep keeps to
    // this by not going below 1.
    axis->setLabelFormat("%d");
    return axis;
}

// A tick interval that leaves about `ticks` steps over the range, in steps of 1, 2 or 5 and
// their tens.
double NiceStep(double range, int ticks) {
    // The inner max guards against dividing by zero ticks, and the outer one keeps the step at 1
    // or more, which also keeps the logarithm from going negative.
    const double raw = std::max(range / std::max(ticks, 1), 1.0);
    const double ten = std::pow(10.0, std::floor(std::log10(raw)));
    // For a range of 730 in 5 ticks raw is 146 and ten is 100. 100 is too small and 200 is the
    // first multiple to reach it, so the axis gets steps of 200.
    for (double m : { 1.0, 2.0, 5.0, 10.0 }) {
        if (m * ten >= raw)
            return m * ten;
    }
    return 10.0 * ten;
}

// Widens the range outwards to whole steps, so both ends fall on a tick, and anchors the ticks at
// 0 so that zero is one of them. From -30 to 520 in 4 ticks the step is 200 and the axis runs from
// -200 to 600.
void SetSteppedRange(QValueAxis* axis, double low, double high, int ticks) {
    const double step = NiceStep(high - low, ticks);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setRange(std::floor(low / step) * step, std::ceil(high / step) * step);
}

// With dates set, row r of the data must belong to bar r of games, because the date is taken from
// that bar and not from the row's text. Otherwise games may be null.
void FillTable(QTableWidget* table, const ChartTable& data, bool dates, const GamesChart* games) {
    table->clear();
    table->setColumnCount(static_cast<int>(data.headings.size()));
    table->setRowCount(static_cast<int>(data.rows.size()));
    QStringList headings;
    for (const std::string& heading : data.headings)
        headings << Translated(heading);
    table->setHorizontalHeaderLabels(headings);
    for (std::size_t r = 0; r < data.rows.size(); ++r) {
        for (std::size_t c = 0; c < data.rows[r].size(); ++c) {
            // The words (the skill, the result) in the player's language; numbers as they are.
            QString text = data.wordColumns.count(static_cast<int>(c))
                ? Translated(data.rows[r][c])
                : QString::fromStdString(data.rows[r][c]);
            // The day's number is replaced by the date in the system's format, the same one the
            // chart's axis uses.
            if (dates && games && static_cast<int>(c) == ChartDateColumn)
                text = ShortDate(games->bars[r].record.Day);
            auto* item = new QTableWidgetItem(text);
            // Leaving out the editable flag keeps the cells read-only, while selecting them still
            // works. The table owns the item once it is set.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(
                (data.wordColumns.count(static_cast<int>(c)) ? Qt::AlignLeft : Qt::AlignRight)
                | Qt::AlignVCenter);
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    // Widths depend on the texts, so this waits until the cells are filled. The table then opens
    // at its last rows.
    table->resizeColumnsToContents();
    if (table->rowCount() > 0)
        table->scrollToBottom();
}

QTableWidget* NewTable(QWidget* parent, const QString& name) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    // Rows follow the height of the font with 6 pixels to spare, so a larger font does not clip
    // the text.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(false);
    return table;
}
} // namespace

// The controls are made first and Refresh comes at the end, because drawing and filling use both
// views, both tables and the filter. The main window is the parent and is also kept for placing
// this one at its first showing.
ProgressChartWindow::ProgressChartWindow(GameContext& ctx, PlayerProfile& profile, QWidget* main)
    : QDialog(main,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ctx_(ctx)
    , profile_(profile)
    , main_(main)
    , filter_(AllOpponents) {
    setObjectName("ProgressChart");
    setWindowTitle(QCoreApplication::translate("Scores", "Progress Chart"));
    setModal(false);
    SetHelpTopic(this, HelpTopic::ProgressChart);
    const QColor back = ToQColor(ctx.prefs.DialogBackColor);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, back);
    setPalette(palette);
    setAutoFillBackground(true);

    pages_ = new QStackedWidget(this);
    chartsPage_ = new QWidget(pages_);
    chartsPage_->setObjectName("Charts");
    chartsPage_->setAutoFillBackground(true);
    auto* charts = new QVBoxLayout(chartsPage_);
    charts->setContentsMargins(0, 0, 0, 0);
    gameView_ = new QChartView(NewChart(back, font()), chartsPage_);
    gameView_->setObjectName("ThisGameChart");
    gameView_->setAccessibleName(QCoreApplication::translate("Scores", "This Game"));
    gamesView_ = new QChartView(NewChart(back, font()), chartsPage_);
    gamesView_->setObjectName("YourGamesChart");
    gamesView_->setAccessibleName(QCoreApplication::translate("Scores", "Your Games"));
    for (QChartView* view : { gameView_, gamesView_ }) {
        view->setRenderHint(QPainter::Antialiasing);
        view->setBackgroundBrush(back);
        view->setFrameShape(QFrame::NoFrame);
        // Strong focus lets the keyboard reach the charts, so that their accessible names and
        // descriptions can be read out.
        view->setFocusPolicy(Qt::StrongFocus);
        // The charts fit what the window has: the axes' labels never widen it.
        view->setMinimumSize(300, 150);
        // The filter sees each view's resizing, which the window's own resize event would report
        // before the layout has settled the views' sizes.
        view->installEventFilter(this);
        charts->addWidget(view, 1);
    }

    auto* tablesPage = new QWidget(pages_);
    auto* tables = new QVBoxLayout(tablesPage);
    tables->setContentsMargins(0, 0, 0, 0);
    gameTableTitle_ = new QLabel(tablesPage);
    gameTable_ = NewTable(tablesPage, QCoreApplication::translate("Scores", "This Game"));
    gamesTableTitle_ = new QLabel(tablesPage);
    gamesTable_ = NewTable(tablesPage, QCoreApplication::translate("Scores", "Your Games"));
    for (QLabel* title : { gameTableTitle_, gamesTableTitle_ })
        title->setWordWrap(true);
    gameTableTitle_->setBuddy(gameTable_);
    gamesTableTitle_->setBuddy(gamesTable_);
    tables->addWidget(gameTableTitle_);
    tables->addWidget(gameTable_, 1);
    tables->addWidget(gamesTableTitle_);
    tables->addWidget(gamesTable_, 1);
    // The order matters: the charts are page 0 and the tables page 1, as ShowAsTable and
    // ShowingTable expect.
    pages_->addWidget(chartsPage_);
    pages_->addWidget(tablesPage);

    auto* filterLabel
        = new QLabel(QCoreApplication::translate("Scores", "Your &Games Against:"), this);
    filterBox_ = new QComboBox(this);
    filterBox_->setObjectName("SkillFilter");
    filterBox_->setAccessibleName(QCoreApplication::translate("Scores", "Your Games Against"));
    filterLabel->setBuddy(filterBox_);
    // All opponents first, then the levels from the lowest.
    filterBox_->addItem(QCoreApplication::translate("Scores", "All Opponents"), AllOpponents);
    // The entry for all opponents was added above with its own caption, so it is skipped here. The
    // filter value travels as the item's data, and the item's position carries no meaning.
    for (const SkillFilterOption& option : SkillFilterOptions()) {
        if (option.filter != AllOpponents)
            filterBox_->addItem(Translated(option.caption), option.filter);
    }
    // The activated signal comes from the player's choice and not from setCurrentIndex, so
    // ChooseFilter can set the box without being called again.
    connect(filterBox_, &QComboBox::activated, this,
        [this](int index) { ChooseFilter(filterBox_->itemData(index).toInt()); });

    tableToggle_ = new QCheckBox(QCoreApplication::translate("Scores", "Show As &Table"), this);
    tableToggle_->setObjectName("ShowAsTable");
    connect(tableToggle_, &QCheckBox::toggled, this, [this](bool on) { ShowAsTable(on); });
    save_ = new QPushButton(QCoreApplication::translate("Scores", "&Save Picture..."), this);
    save_->setObjectName("SavePicture");
    connect(save_, &QPushButton::clicked, this, [this] { SavePictureCommand(); });
    close_ = new QPushButton(QCoreApplication::translate("Scores", "&Close"), this);
    close_->setObjectName("Close");
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    auto* controls = new QHBoxLayout;
    controls->addWidget(filterLabel);
    controls->addWidget(filterBox_);
    controls->addSpacing(12);
    controls->addWidget(tableToggle_);
    controls->addStretch();
    controls->addWidget(save_);
    controls->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pages_, 1);
    layout->addLayout(controls);

    // Kept as a replaceable function, so a path can be supplied without a dialog. An empty path
    // means that the player cancelled.
    askPath = [this] {
        return QFileDialog::getSaveFileName(this,
            QCoreApplication::translate("Scores", "Save Picture"),
            QDir::home().filePath("progress.png"),
            QCoreApplication::translate("Scores", "PNG Pictures (*.png)"));
    };

    // A modeless window: the game goes on while it is open, and the charts follow it.
    follow_ = new QTimer(this);
    follow_->setInterval(FollowIntervalMs);
    // A hidden window is left alone, and an unchanged key costs just one string comparison, so the
    // charts are not rebuilt at every tick.
    connect(follow_, &QTimer::timeout, this, [this] {
        if (isVisible() && SourceKey() != drawnFrom_)
            Refresh();
    });
    follow_->start();

    // Fit over the game window, at least as large as its smallest size allows.
    QSize size(620, 470);
    // A game window of 800 by 600 gives 780 by 590. One of 1600 by 1000 is held to 900 by 720, and
    // one of 400 by 300 still gives 600 by 440.
    if (main && main->isVisible())
        size = QSize(
            std::clamp(main->width() - 20, 600, 900), std::clamp(main->height() - 10, 440, 720));
    resize(size);
    // This first drawing happens before the window is laid out. When it is shown, the resize
    // events reach eventFilter, which redraws a chart if a different number of ticks or dates
    // fits.
    Refresh();
}

// Joins what the charts depend on into one text. Anything new that the charts come to depend on
// belongs here too, or the timer will not notice it changing. The bars between the parts keep
// counts of 1 and 23 from reading like 12 and 3. Returning drawnFrom_ makes the key look
// unchanged.
std::string ProgressChartWindow::SourceKey() const {
    // The AutoPlayer's games are not the player's: the charts wait until he is back.
    if (ctx_.autoPlay.AutoPlayerRunning)
        return drawnFrom_;
    const Scoreboard& board = profile_.scoreboard;
    return profile_.CurrentPlayer + "|" + std::to_string(ctx_.state.GameNumber) + "|"
        + std::to_string(board.GameList.size()) + "|" + std::to_string(board.RoundsTable.size())
        + "|" + (ctx_.prefs.rules.BestOf7Rounds ? "7" : "500") + "|" + std::to_string(filter_);
}

void ProgressChartWindow::Refresh() {
    // While the AutoPlayer runs this leaves the old key in place. A filter chosen meanwhile is
    // still drawn, and because the filter is part of the key the timer draws once more when the
    // AutoPlayer stops.
    drawnFrom_ = SourceKey();
    const Scoreboard& board = profile_.scoreboard;
    game_ = ChartThisGame(board.RoundsTable, ctx_.state.GameNumber, ctx_.prefs.rules.BestOf7Rounds);
    games_ = ChartYourGames(board.GameList, filter_, profile_.CurrentPlayer);
    DrawThisGame();
    DrawYourGames();
    FillTables();
}

void ProgressChartWindow::DrawThisGame() {
    // The number of ticks is remembered so that eventFilter can tell whether a new height calls
    // for another drawing.
    gameTicks_ = TicksThatFit(gameView_);
    QChart* chart = gameView_->chart();
    // Each drawing starts from an empty chart; otherwise the lines and axes of the last one would
    // remain beside the new ones.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    // With no rounds played there is nothing for a title to name, so the description stands in its
    // place.
    chart->setTitle(Translated(game_.points.empty() ? game_.description : game_.title));

    const QColor win = ToQColor(ctx_.prefs.ScoreWinColor);
    const QColor loss = ToQColor(ctx_.prefs.ScoreLossColor);
    auto* you = new QLineSeries;
    you->setName(QCoreApplication::translate("Scores", "You"));
    you->setPen(QPen(win, 2));
    auto* opponent = new QLineSeries;
    opponent->setName(QCoreApplication::translate("Scores", "Opponent"));
    opponent->setPen(QPen(loss, 2));
    // Both sides start the game at nothing.
    you->append(0, 0);
    opponent->append(0, 0);
    // Starting from 0 and the winning mark keeps both in view however low the scores are. A side
    // below zero pulls low down, and one past the mark pushes high up.
    int low = 0;
    int high = game_.mark;
    for (const GamePoint& point : game_.points) {
        you->append(point.round, point.player);
        opponent->append(point.round, point.opponent);
        low = std::min({ low, point.player, point.opponent });
        high = std::max({ high, point.player, point.opponent });
    }
    for (QLineSeries* line : { you, opponent })
        line->setPointsVisible(true);
    // At least one round is assumed, so a game without rounds still has an axis of some length.
    const int rounds = std::max(static_cast<int>(game_.points.size()), 1);
    auto* mark = new QLineSeries;
    mark->setName(game_.roundsWon ? QCoreApplication::translate("Scores", "Four Rounds Win")
                                  : QCoreApplication::translate("Scores", "500 Points"));
    QPen dashed(MarkGrey, 1.5, Qt::DashLine);
    mark->setPen(dashed);
    mark->append(0, game_.mark);
    // The mark runs a little past the last round, by 0.15 of a tick step: to 8.15 for 8 rounds in
    // steps of 1, and to 24.75 for 24 rounds in steps of 5. The end of the round axis is read from
    // this point below.
    mark->append(rounds + 0.15 * NiceStep(rounds, 10), game_.mark);
    for (QLineSeries* line : { you, opponent, mark })
        chart->addSeries(line);

    auto* x = NewValueAxis(QCoreApplication::translate("Scores", "Round"), font());
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(NiceStep(rounds, 10));
    // A little room after the last round, so its points are drawn whole.
    x->setRange(0, mark->points().back().x());
    auto* y = NewValueAxis(game_.roundsWon ? QCoreApplication::translate("Scores", "Rounds Won")
                                           : QCoreApplication::translate("Scores", "Points"),
        font());
    // Rounds won are few, so each gets its own tick from 0 to the mark. Points get 20 of headroom
    // before rounding: 0 to 500 in 4 ticks becomes 520, with steps of 200 and an axis up to 600.
    if (game_.roundsWon) {
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(0);
        y->setTickInterval(1);
        y->setRange(0, game_.mark);
    } else {
        SetSteppedRange(y, low, high + 20, TicksThatFit(gameView_));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // A series can be attached to an axis after both are in the chart, so this follows addSeries
    // and addAxis.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    gameView_->setAccessibleDescription(Translated(game_.description));
    gameView_->setToolTip(Translated(game_.description));
}

void ProgressChartWindow::DrawYourGames() {
    gamesTicks_ = TicksThatFit(gamesView_);
    QChart* chart = gamesView_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    chart->setTitle(Translated(games_.title));
    gamesView_->setAccessibleDescription(Translated(games_.description));
    gamesView_->setToolTip(Translated(games_.description));
    // With no games the title and description are already set, the legend is hidden and the chart
    // stays empty. The legend has to be switched back on here once there are games again.
    chart->legend()->setVisible(!games_.bars.empty());
    if (games_.bars.empty())
        return;

    // Each game in one of two sets, the other set holding nothing there, so a bar has the
    // colour of its result.
    auto* won = new QBarSet(QCoreApplication::translate("Scores", "Won"));
    auto* lost = new QBarSet(QCoreApplication::translate("Scores", "Lost"));
    won->setColor(ToQColor(ctx_.prefs.ScoreWinColor));
    lost->setColor(ToQColor(ctx_.prefs.ScoreLossColor));
    for (QBarSet* set : { won, lost })
        set->setBorderColor(Qt::transparent);
    auto* rate = new QLineSeries;
    rate->setName(
        QCoreApplication::translate("Scores", "Win Rate, Last %1 Games").arg(WinRateWindow));
    rate->setPen(QPen(RateGreen, 2));
    for (std::size_t i = 0; i < games_.bars.size(); ++i) {
        const GameBar& bar = games_.bars[i];
        // A game won with a margin of 120 puts 120 in the first set and 0 in the second. Both sets
        // get a value for every game, so that position i means the same game in each of them and
        // in the rate line.
        won->append(bar.won ? bar.margin : 0);
        lost->append(bar.won ? 0 : bar.margin);
        rate->append(static_cast<double>(i), bar.winRate);
    }
    auto* bars = new QStackedBarSeries;
    bars->append(won);
    bars->append(lost);
    bars->setBarWidth(0.7);
    chart->addSeries(bars);
    chart->addSeries(rate);

    // The dates under the bars, as many as fit across the chart.
    auto* x = new QCategoryAxis;
    x->setLabelsFont(font());
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    const int count = static_cast<int>(games_.bars.size());
    // Bars are centred on whole numbers, so half a unit is added at both ends: three games span
    // -0.5 to 2.5.
    x->setRange(-0.5, count - 0.5);
    x->setStartValue(-0.5);
    dateLabels_ = DateLabelsThatFit();
    QStringList used;
    // A span ends half a unit after its last bar, so spans whose last bars are 1 and 4 end at 1.5
    // and 4.5, between two bars. A date met for the third time gets two of the invisible spaces.
    for (const DateSpan& span : DateSpans(games_, dateLabels_)) {
        QString label = ShortDate(span.day);
        while (used.contains(label))
            label += QChar(0x200B); // a day again after a later one: the axis needs new labels
        used << label;
        x->append(label, span.last + 0.5);
    }
    x->setGridLineVisible(false);
    auto* margin = NewValueAxis(QCoreApplication::translate("Scores", "Margin"), font());
    // The margins have the left axis and the win rate the right one, since points and percentages
    // share no scale. Both use the same axis of games, which keeps the line's points over their
    // bars.
    SetSteppedRange(margin, games_.lowestMargin, games_.highestMargin, TicksThatFit(gamesView_));
    auto* percent = NewValueAxis(QCoreApplication::translate("Scores", "Win Rate (%)"), font());
    percent->setRange(0, 100);
    percent->setTickType(QValueAxis::TicksDynamic);
    percent->setTickAnchor(0);
    // With room for four steps the ticks are at 0, 25, 50, 75 and 100; in a lower chart just 0, 50
    // and 100 are marked.
    percent->setTickInterval(TicksThatFit(gamesView_) >= 4 ? 25 : 50);
    percent->setGridLineVisible(false);
    percent->setLinePenColor(RateGreen);
    percent->setLabelsColor(RateGreen);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(margin, Qt::AlignLeft);
    chart->addAxis(percent, Qt::AlignRight);
    bars->attachAxis(x);
    bars->attachAxis(margin);
    rate->attachAxis(x);
    rate->attachAxis(percent);
}

// Both tables are filled even while the charts are in front, so the toggle has nothing to do but
// change the page. The games are passed along for the second table alone, where the dates are
// needed.
void ProgressChartWindow::FillTables() {
    gameTableTitle_->setText(Translated(game_.description));
    gamesTableTitle_->setText(Translated(games_.description));
    FillTable(gameTable_, GameChartTable(game_), false, nullptr);
    FillTable(gamesTable_, GamesChartTable(games_), true, &games_);
    gameTable_->setAccessibleDescription(Translated(game_.description));
    gamesTable_->setAccessibleDescription(Translated(games_.description));
}

void ProgressChartWindow::ChooseFilter(int filter) {
    filter_ = filter;
    // Brings the box into line when the filter is set from code. A value the box does not list
    // leaves its selection as it was.
    const int index = filterBox_->findData(filter);
    if (index >= 0)
        filterBox_->setCurrentIndex(index);
    Refresh();
}

void ProgressChartWindow::ShowAsTable(bool table) {
    // A call from code first goes through the check box, whose signal calls this again with both
    // in agreement, and that second call turns the page. The box and the page therefore cannot
    // drift apart.
    if (tableToggle_->isChecked() != table) {
        tableToggle_->setChecked(table); // comes back here through the toggle
        return;
    }
    pages_->setCurrentIndex(table ? 1 : 0);
}

bool ProgressChartWindow::ShowingTable() const {
    return pages_->currentIndex() == 1;
}

// Returns false when nothing could be grabbed or the file could not be written. The format is PNG
// whatever the path's suffix. The page is resized first because a stacked widget sizes just the
// page in front, and the charts may be behind the tables.
bool ProgressChartWindow::SavePicture(const QString& path) {
    // The charts as they stand on the window, whichever view is in front.
    chartsPage_->resize(pages_->size());
    const QPixmap picture = chartsPage_->grab();
    return !picture.isNull() && picture.save(path, "PNG");
}

void ProgressChartWindow::SavePictureCommand() {
    QString path = askPath ? askPath() : QString();
    if (path.isEmpty())
        return;
    // A name such as "chart" becomes "chart.png", while a name that has a suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".png";
    if (!SavePicture(path))
        ShowMessage(ctx_,
            { .text = Compose(QV_TR("Scores", "The picture could not be saved as %1."),
                  { AsIs(path.toStdString()) }),
                .kind = MessageKind::Notice,
                .captions = { QV_TR("Messages", "OK") },
                .title = QV_TR("Scores", "Save Picture") });
}

void ProgressChartWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Placed at the first showing only, so a window the player has moved stays there when it is
    // shown again.
    if (!placed_) {
        placed_ = true;
        PlaceBelowCentreOf(this, main_);
    }
    SpeakText(ctx_, QV_TR("Speech", "Progress chart"));
}

int ProgressChartWindow::DateLabelsThatFit() const {
    // The plot is the view less its two axes' labels and titles.
    const int labelWidth = fontMetrics().horizontalAdvance(ShortDate(11000)) + 24;
    // The axes are taken as twelve line heights. A view 600 wide with lines of 16 and labels of 84
    // leaves 408, enough for 4 dates. A very narrow view still gets one.
    return std::max(1, (gamesView_->width() - 12 * fontMetrics().height()) / labelWidth);
}

int ProgressChartWindow::TicksThatFit(const QChartView* view) const {
    // Title, legend and dates take about six lines; a step needs two.
    const int line = fontMetrics().height();
    // With lines of 16 a view 200 high leaves 104 at 32 a step, so 3 ticks. The result is held
    // between 2 and 6, which also covers a view too low for its own title and legend.
    return std::clamp((view->height() - 6 * line) / (2 * line), 2, 6);
}

bool ProgressChartWindow::eventFilter(QObject* watched, QEvent* event) {
    // The dates along the games' axis depend on the chart's width.
    if (event->type() == QEvent::Resize) {
        // Redrawn just when a count changes, so dragging the window's edge does not rebuild the
        // chart at every pixel. The drawing stores the new counts for the next comparison.
        if (watched == gamesView_
            && (DateLabelsThatFit() != dateLabels_ || TicksThatFit(gamesView_) != gamesTicks_))
            DrawYourGames();
        if (watched == gameView_ && TicksThatFit(gameView_) != gameTicks_)
            DrawThisGame();
    }
    // The event is passed on and not consumed, because the view needs it to resize its chart.
    return QDialog::eventFilter(watched, event);
}

void ProgressChartWindow::Open(QPointer<ProgressChartWindow>& window, GameContext& ctx,
    PlayerProfile& profile, QWidget* main) {
    // The window deletes itself when closed, and the QPointer then turns null, so the next opening
    // makes a new one. A window still open is refreshed and brought to the front instead.
    if (!window) {
        window = new ProgressChartWindow(ctx, profile, main);
        window->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        window->Refresh();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace quorvane
