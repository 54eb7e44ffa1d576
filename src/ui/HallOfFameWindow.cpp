// The Hall Of Fame window laid out in two columns of four records, the values in a fixed-pitch
// font so that they line up.
#include "ui/HallOfFameWindow.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "table/CardPainter.h"
#include "ui/FixedColours.h"
#include "ui/HelpContext.h"
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {
// The records' grid, which draws a frame round the record the keys are on.
class RecordsBox : public QWidget {
public:
    using QWidget::QWidget;
    // Gives the rectangle to frame, in the box's own coordinates. An empty rectangle means no
    // record is current, and an unset function draws nothing.
    std::function<QRect()> current;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus() || !current)
            return;
        const QRect r = current();
        if (r.isEmpty())
            return;
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        // For a record covering x 10 to 109 the adjusted rectangle starts at 8 and is 103 wide. A
        // one-pixel pen draws its far edge at left plus width, 111, so the frame stands two pixels
        // outside the record on both sides.
        p.drawRect(r.adjusted(-2, -2, 1, 1));
    }
};
} // namespace

HallOfFameWindow::HallOfFameWindow(GameContext& ctx, PlayerProfile& profile, QWidget* main)
    : ScoreWindow(
        ctx, profile, main, "HallOfFame", QCoreApplication::translate("Scores", "Hall Of Fame")) {
    SetHelpTopic(this, HelpTopic::HallOfFame);
    SetPhrase(QV_TR("Speech", "Hall of fame."));
    // Worked out once, when the window is built. The position in the array is the HallRecordKind,
    // and labels, values, the table reader and Value() all index by it, so the arrays must keep
    // the same order.
    records_ = HallOfFame(ReadRosterGames(profile));
    // Without a single game (no lowest score) every record stays " <none>".
    shown_ = records_[static_cast<std::size_t>(HallRecordKind::LowestPlayerScore)].set;

    auto* box = new RecordsBox(this);
    box->setObjectName("Records");
    recordsBox_ = box;
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed font comes with a size of its own; it takes the window's so that values
    // and headings match in height.
    fixed.setPointSizeF(font().pointSizeF());
    const QColor back = ToQColor(ctx.prefs.DialogBackColor);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < HallRecordCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The player's four records on the left, the opponent's four on the right.
        const int column = k < 4 ? 0 : 1;
        // Each record takes two grid rows, the heading above its value. Record 5 goes to column 1
        // with its heading in row 2 and its value in row 3; record 3 ends the left column in rows
        // 6 and 7.
        const int row = (k % 4) * 2;
        auto* heading = new QLabel(Translated(records_[i].label), box);
        heading->setObjectName(QString("Heading_%1").arg(k));
        // A placeholder, which Showing() replaces when there is at least one game.
        auto* value = new QLabel(QCoreApplication::translate("Scores", " <none>"), box);
        value->setObjectName(QString("Record_%1").arg(k));
        value->setFont(fixed);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        SetFixedBackground(*value, back);
        // Room for 23 characters, measured in the value's own font, so the columns are already
        // wide enough before the real texts arrive.
        value->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(23, 'M')));
        grid->addWidget(heading, row, column);
        grid->addWidget(value, row + 1, column);
        values_[i] = value;
        headings_[i] = heading;
    }
    done_ = new QPushButton(QCoreApplication::translate("Scores", "Done"), this);
    done_->setObjectName("Done");
    done_->setDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    SetCloseButton(done_);

    // Read by the tools as one row per record, in the order of the columns, left then right.
    reader_.caption = QCoreApplication::translate("Scores", "Hall Of Fame");
    reader_.headings = QStringList { QCoreApplication::translate("Scores", "Record"),
        QCoreApplication::translate("Scores", "Player"),
        QCoreApplication::translate("Scores", "Game"),
        QCoreApplication::translate("Scores", "Score") };
    reader_.rowCount = [] { return HallRecordCount; };
    reader_.cell = [this](int row, int column) {
        const HallRecord& record = records_[static_cast<std::size_t>(row)];
        // Both conditions matter: without a game no record counts as set, and with games a single
        // record may still be unset. Such a row reads "none" for the player and has empty game and
        // score cells.
        const bool set = shown_ && record.set;
        switch (column) {
        case 0:
            return Translated(record.label);
        case 1:
            return set ? QString::fromStdString(record.holder)
                       : QCoreApplication::translate("Scores", "none");
        case 2:
            return set ? QString::number(record.game) : QString();
        default:
            return set ? QString::number(record.value) : QString();
        }
    };
    // Heading and value are both children of the box, so their united geometry is in the box's
    // coordinates, as its painting needs.
    reader_.rowRect = [this](int row) {
        const auto i = static_cast<std::size_t>(row);
        return headings_[i]->geometry().united(values_[i]->geometry());
    };
    reader_.currentRow = [this] { return current_; };
    reader_.setCurrentRow = [this](int row) {
        current_ = row;
        // The frame is drawn only in paintEvent, so moving to another record has to ask for a
        // repaint.
        recordsBox_->update();
    };
    // current_ starts at -1, which gives an empty rectangle and therefore no frame until a row is
    // chosen.
    box->current = [this] { return current_ >= 0 ? reader_.rowRect(current_) : QRect(); };
    ExposeScoreTable(box, &reader_);
    SetTable(box);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(done_);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    // The layout holds the window at its size hint, so it grows with longer texts but cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(done_, box);
}

void HallOfFameWindow::Showing() {
    if (!shown_)
        return;
    // A set record's text is shown as it stands, while the text of an unset one is a phrase to be
    // looked up in the language in use.
    for (std::size_t i = 0; i < records_.size(); ++i)
        values_[i]->setText(records_[i].set ? QString::fromStdString(HallRecordText(records_[i]))
                                            : Translated(HallRecordText(records_[i])));
}

void HallOfFameWindow::Run(GameContext& ctx, PlayerProfile& profile, QWidget* main) {
    ScoreWindow::Run<HallOfFameWindow>(ctx, profile, QV_TR("Scores", "Hall Of Fame"), main);
}

} // namespace quorvane
