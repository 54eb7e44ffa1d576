// The Scoreboard window laid out, filled from the listing of the game or round scores and drawn.
#include "ui/ScoreboardWindow.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "prefs/PlayerProfile.h"
#include "table/CardPainter.h"
#include "ui/FixedColours.h"
#include "ui/HelpContext.h"
#include "ui/Translation.h"
#include "ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quorvane {

namespace {
const QColor OptionGrey(0xC0, 0xC0, 0xC0);

// The cell's x is its left edge or, with alignRight, its right edge: text 30 wide at a scaled x of
// 200 then starts at 170. The rectangle is already in place, so the text is drawn from its left in
// both cases, with one pixel to spare.
void DrawCell(QPainter& p, const QWidget* on, const QString& text, const ScoreboardCell& cell,
    int y, int lineHeight) {
    const int x = Scaled(on, cell.x);
    const int width = p.fontMetrics().horizontalAdvance(text);
    const QRect rect(cell.alignRight ? x - width : x, y, width + 1, lineHeight);
    p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void Flatten(QLabel* label, bool no3D) {
    label->setFrameStyle(no3D ? QFrame::NoFrame : (QFrame::Panel | QFrame::Sunken));
}
} // namespace

// Shared by the painting, the accessibility reader and DrawnLines, so all three show the same
// words. The date is the one column not taken from the cell's text.
QString CellText(const ScoreboardCell& cell, const ScoreboardRow& row, int column) {
    // The result and the skill are words; the rest are numbers.
    if (column == DateColumn + 1 || column == DateColumn + 2)
        return Translated(cell.text);
    if (column != DateColumn)
        return QString::fromStdString(cell.text);
    // The day is counted from 1 January 1994, which is day 0; day 31 is 1 February 1994.
    const QDate date = QDate(1994, 1, 1).addDays(row.record.Day);
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

class ScoreboardWindow::Heading : public QWidget {
public:
    Heading(ScoreboardMode mode, QWidget* parent)
        : QWidget(parent)
        , mode_(mode) {
        setObjectName("Heading");
        // Two pixels above and two below the line of text, which paintEvent takes off again.
        setFixedHeight(fontMetrics().height() + 4);
        setMinimumWidth(Scaled(this, 345));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (const ScoreboardCell& cell : ScoreboardHeadings(mode_))
            DrawCell(p, this, Translated(cell.text), cell, 2, height() - 4);
    }

private:
    ScoreboardMode mode_;
};

// Paints the rows but keeps none: the listing, the first row on show and the current row are read
// from the window at each painting. The window sets win and loss after building it.
class ScoreboardWindow::ScoreBox : public QWidget {
public:
    ScoreBox(ScoreboardWindow& window, QColor back)
        : QWidget(&window)
        , window_(window) {
        setObjectName("ScoreBox");
        SetFixedBackground(*this, back);
        setFixedHeight(LineHeight() * ScoreboardScrollPage + 4);
        setMinimumWidth(Scaled(this, 345));
    }
    int LineHeight() const { return fontMetrics().height(); }
    // The rows that fit whole: a part of one more would show as a sliver at the bottom.
    int RowsThatFit() const { return (height() - 2) / LineHeight(); }
    QColor win;
    QColor loss;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        int y = 2;
        for (const ScoreboardRow& row : window_.RowsOnShow()) {
            p.setPen(row.won ? win : loss);
            const auto cells = RowCells(row);
            for (std::size_t c = 0; c < cells.size(); ++c)
                DrawCell(p, this, CellText(cells[c], row, static_cast<int>(c)), cells[c], y,
                    LineHeight());
            y += LineHeight();
        }
        // The row the keys are on, while the list holds the keyboard.
        const QRect current = window_.current_ >= 0 ? RowRect(window_.current_) : QRect();
        // An empty rectangle means the current row is scrolled away, so no frame is drawn.
        if (hasFocus() && !current.isEmpty()) {
            p.setPen(palette().color(QPalette::WindowText));
            // An outline covers one pixel more than its rectangle each way, so it is shrunk to
            // stay inside the row.
            p.drawRect(current.adjusted(1, 0, -2, -1));
        }
    }

public:
    // Where a row of the listing (from 0) stands; empty while it is scrolled out of view.
    QRect RowRect(int row) const {
        const int onShow = row + 1 - window_.first_;
        if (onShow < 0 || onShow >= RowsThatFit())
            return {};
        return QRect(0, 2 + onShow * LineHeight(), width(), LineHeight());
    }

private:
    ScoreboardWindow& window_;
};

// Builds the widgets first and calls Fill last, since Fill writes to the title, the bar, the box
// and the sums.
ScoreboardWindow::ScoreboardWindow(
    GameContext& ctx, PlayerProfile& profile, ScoreboardMode mode, QWidget* main)
    : ScoreWindow(
        ctx, profile, main, "Scoreboard", QCoreApplication::translate("Scores", "Scoreboard"))
    , mode_(mode) {
    SetHelpTopic(this, HelpTopic::Scoreboard);
    SetPhrase(mode == ScoreboardMode::GameScores ? QV_TR("Speech", "Game scoreboard")
                                                 : QV_TR("Speech", "Round scoreboard"));
    const Preferences& prefs = ctx.prefs;

    title_ = new QLabel(this);
    title_->setObjectName("TitleBar");
    title_->setAlignment(Qt::AlignCenter);
    heading_ = new Heading(mode, this);
    box_ = new ScoreBox(*this, ToQColor(prefs.DialogBackColor));
    box_->win = ToQColor(prefs.ScoreWinColor);
    box_->loss = ToQColor(prefs.ScoreLossColor);
    scroller_ = new QScrollBar(Qt::Vertical, this);
    scroller_->setObjectName("Scroller");
    // The bar's value is the number of the first row on show, counted from 1, and goes straight to
    // DrawFrom.
    scroller_->setMinimum(1);
    scroller_->setPageStep(ScoreboardScrollPage);
    connect(scroller_, &QScrollBar::valueChanged, this, [this](int value) { DrawFrom(value); });
    // The bar keeps its room while it is hidden, so the window keeps its width and its place
    // as the filter shows and hides the bar.
    QSizePolicy keepRoom = scroller_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    scroller_->setSizePolicy(keepRoom);

    // The two sums end where the points columns end.
    auto* totalsStrip = new QWidget(this);
    totals_ = new QLabel(QCoreApplication::translate("Scores", "  Totals"), totalsStrip);
    totals_->setObjectName("GrandTotals");
    playerGrand_ = new QLabel(totalsStrip);
    playerGrand_->setObjectName("PlayerGrand");
    opponentGrand_ = new QLabel(totalsStrip);
    opponentGrand_->setObjectName("OpponentGrand");
    for (QLabel* label : { title_, totals_, playerGrand_, opponentGrand_ }) {
        Flatten(label, prefs.No3D);
        label->setMinimumHeight(fontMetrics().height() + 6);
    }
    const int stripHeight = fontMetrics().height() + 6;
    const int grandWidth = Scaled(this, 55);
    const auto cells = ScoreboardHeadings(mode);
    // The fifth and sixth headings are taken as the two points columns, so this depends on the
    // order of ScoreboardHeadings and needs at least six of them.
    const int playerRight = Scaled(this, cells[4].x) + 3;
    const int opponentRight = Scaled(this, cells[5].x) + 3;
    // With no scaling and playerRight at 200, the label is 200 - 55 - 5 = 140 wide and the
    // player's sum runs from 145 to 200.
    totals_->setGeometry(0, 0, playerRight - grandWidth - Scaled(this, 5), stripHeight);
    playerGrand_->setGeometry(playerRight - grandWidth, 0, grandWidth, stripHeight);
    opponentGrand_->setGeometry(opponentRight - grandWidth, 0, grandWidth, stripHeight);
    for (QLabel* grand : { playerGrand_, opponentGrand_ })
        grand->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalsStrip->setFixedSize(opponentRight + 1, stripHeight);

    filterFrame_
        = new QGroupBox(QCoreApplication::translate("Scores", "Scores Of Games Against:"), this);
    filterFrame_->setObjectName("ScoreSkillFrame");
    auto* filterGrid = new QGridLayout(filterFrame_);
    const auto options = SkillFilterOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto* option = new QRadioButton(Translated(options[i].caption), filterFrame_);
        option->setObjectName(QString("SkillOption_%1").arg(i));
        if (prefs.No3D) {
            SetFixedBackground(*option, OptionGrey);
        }
        const int filter = options[i].filter;
        // Any way the option comes on (a click, a key, a screen reader's action) filters.
        connect(option, &QRadioButton::toggled, this, [this, filter](bool on) {
            // The option going off sends the signal too, so only the one coming on counts. The
            // second test ignores an option that matches the filter already in force, as when
            // ChooseFilter checks the button itself.
            if (on && filter != filter_)
                ChooseFilter(filter);
        });
        filterGrid->addWidget(option, static_cast<int>(i) / 4, static_cast<int>(i) % 4);
        // Kept in the order of SkillFilterOptions, because ChooseFilter finds a button by its
        // index there.
        filterOptions_.push_back(option);
    }
    filterOptions_.back()->setChecked(true);

    ok_ = new QPushButton(QCoreApplication::translate("Messages", "OK"), this);
    ok_->setObjectName("OKButton");
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    SetCloseButton(ok_);

    // Read by the tools as a table of every row of the listing, under the headings.
    for (const ScoreboardCell& cell : ScoreboardHeadings(mode))
        reader_.headings << Translated(cell.text);
    reader_.caption = mode == ScoreboardMode::GameScores
        ? QCoreApplication::translate("Scores", "Game scores")
        : QCoreApplication::translate("Scores", "Round scores");
    // Counts the whole listing and not just the rows on show, so the tools can reach rows that are
    // scrolled away.
    reader_.rowCount = [this] { return static_cast<int>(listing_.rows.size()); };
    // Row and column are not checked here; CellInterface::text asks only for places inside the
    // table.
    reader_.cell = [this](int row, int column) {
        const ScoreboardRow& line = listing_.rows[static_cast<std::size_t>(row)];
        const auto cells = RowCells(line);
        QString text = CellText(cells[static_cast<std::size_t>(column)], line, column).trimmed();
        // The number's full stop is the list's, not the number's.
        if (column == 0 && text.endsWith('.'))
            text.chop(1);
        return text;
    };
    reader_.rowRect = [this](int row) { return box_->RowRect(row); };
    reader_.currentRow = [this] { return current_; };
    reader_.setCurrentRow = [this](int row) {
        current_ = row;
        // The row is scrolled into view.
        const int shown = box_->RowsThatFit();
        // Scrolls by the least that shows the row. With 10 rows fitting and first_ at 1, row 10 is
        // the eleventh, so the bar goes to 10 + 2 - 10 = 2 and rows 2 to 11 show. The bar's signal
        // then updates first_ through DrawFrom.
        if (row + 1 < first_)
            scroller_->setValue(row + 1);
        else if (row + 1 >= first_ + shown)
            scroller_->setValue(row + 2 - shown);
        box_->update();
    };
    ExposeScoreTable(box_, &reader_);
    SetTable(box_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(heading_);
    auto* boxRow = new QHBoxLayout;
    boxRow->setSpacing(0);
    boxRow->addWidget(box_, 1);
    boxRow->addWidget(scroller_);
    layout->addLayout(boxRow);
    layout->addWidget(totalsStrip);
    layout->addWidget(filterFrame_);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(ok_);
    okRow->addStretch();
    layout->addLayout(okRow);
    // Round scores have no filter: the window is that much shorter.
    filterFrame_->setVisible(mode == ScoreboardMode::GameScores);
    // The window follows the layout's own size and cannot be resized by hand, which is how hiding
    // the filter makes it shorter.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Fill();
}

// Makes the listing anew for the mode and filter. The new listing must be in place before the
// tools are told, because they read their rows from it.
void ScoreboardWindow::Fill() {
    const Scoreboard& board = profile_.scoreboard;
    listing_
        = ListScores(mode_, board.GameList, board.RoundsTable, filter_, profile_.CurrentPlayer);
    // The old index would point at an unrelated row of the new listing.
    current_ = -1;
    AnnounceScoreRowsChanged(box_);
    title_->setText(Translated(listing_.title));
    scroller_->setVisible(listing_.scrollShown);
    if (listing_.scrollShown) {
        // Setting the maximum can also change the value, and each change would call DrawFrom; with
        // the signals held back, the call at the end does it once.
        const QSignalBlocker quiet(scroller_);
        scroller_->setMaximum(listing_.scrollMaximum);
        scroller_->setValue(listing_.firstRow);
    }
    DrawFrom(listing_.firstRow);
}

// Reached from the bar and from Fill. The box repaints later, on Qt's next paint event, and reads
// first_ then. The sums are those of the listing and do not change with scrolling.
void ScoreboardWindow::DrawFrom(int first) {
    first_ = first;
    box_->update();
    // With no scores to list from, the sums are left blank and not shown as 0.
    if (listing_.sourceEmpty) {
        playerGrand_->clear();
        opponentGrand_->clear();
        return;
    }
    playerGrand_->setText(QString::number(listing_.playerTotal));
    opponentGrand_->setText(QString::number(listing_.opponentTotal));
}

void ScoreboardWindow::ChooseFilter(int filter) {
    // Set before the buttons are touched: checking one sends its signal, and the handler would
    // call back here if filter_ still held the old value.
    filter_ = filter;
    const auto options = SkillFilterOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].filter == filter)
            filterOptions_[i]->setChecked(true);
    }
    Fill();
}

std::vector<ScoreboardRow> ScoreboardWindow::RowsOnShow() const {
    std::vector<ScoreboardRow> rows = RowsFrom(listing_, first_);
    // Cuts the rows to those that fit whole and adds none: with room for 10, 30 rows become 10 and
    // 4 stay 4.
    rows.resize(std::min(rows.size(), static_cast<std::size_t>(box_->RowsThatFit())));
    return rows;
}

// Built from the same RowsOnShow, RowCells and CellText as the painting, with one space between
// cells, so it gives the text on show without reading pixels.
QStringList ScoreboardWindow::DrawnLines() const {
    QStringList lines;
    for (const ScoreboardRow& row : RowsOnShow()) {
        QStringList texts;
        const auto cells = RowCells(row);
        for (std::size_t c = 0; c < cells.size(); ++c)
            texts << CellText(cells[c], row, static_cast<int>(c));
        lines << texts.join(' ');
    }
    return lines;
}

void ScoreboardWindow::Run(
    GameContext& ctx, PlayerProfile& profile, ScoreboardMode mode, QWidget* main) {
    // The base is named because this Run hides its template. The null means no save question is
    // asked, and mode and main go on to the constructor after the context and profile.
    ScoreWindow::Run<ScoreboardWindow>(ctx, profile, nullptr, mode, main);
}

} // namespace quorvane
