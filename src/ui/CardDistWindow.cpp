// The Distribution window: the tags in rows by suit and columns by rank, each in its colour and
// named for the desktop's screen readers, with the Legend and Done buttons.
#include "ui/CardDistWindow.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "ports/TableView.h"
#include "table/CardPainter.h"
#include "ui/HelpContext.h"
#include "ui/MainWindow.h"
#include "ui/Translation.h"
#include "ui/WizardWindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace quorvane {

namespace {
constexpr int Margin = 12;
constexpr int ButtonWidth = 67;
constexpr int ButtonHeight = 25;

// Tags drawn without smoothing keep their exact colour, as the palette names it.
QFont GridFont(double points) {
    // The grid relies on a fixed-width font: the tags are separate labels, and the column heading
    // above them is a single string that must fall in step with them.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(points);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The parent owns the label. adjustSize gives it its text's size at once, which the constructor
// needs because it places the picture from the column heading's height before anything is shown.
QLabel* TextLabel(QWidget* parent, const QString& text, const QFont& font, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->adjustSize();
    return label;
}
} // namespace

// The view is built once, from the game as it stands, and the labels are filled from that copy.
// Everything is placed by hand from left to right and top to bottom, each step using the geometry
// of the one before, so the order of the blocks matters.
CardDistWindow::CardDistWindow(GameContext& ctx, QWidget* main, double fontPoints)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(ctx)
    , main_(main)
    , view_(BuildDistribution(ctx, ctx.prefs.OpponentSkill)) {
    setObjectName("CardDist");
    SetHelpTopic(this, HelpTopic::Distribution);
    setModal(true);
    setWindowTitle(QCoreApplication::translate("Messages", "Card Distribution"));
    const QFont font = GridFont(fontPoints);
    const QFontMetrics metrics(font);
    // One cell is three characters wide: a tag of two and a blank that keeps it apart from the
    // next column.
    const int cellWidth = metrics.horizontalAdvance("Di ");
    const int line = metrics.lineSpacing();
    // The first row sets the column count for the whole picture, so the view must have at least
    // one row, and a longer row would be cut off at the picture's edge.
    const int columns = static_cast<int>(view_.rows.front().size());

    // The row letters stand beside the picture, one per suit row with an empty line between.
    const QString rowHeading = Translated(view_.rowHeading);
    const QStringList letters = rowHeading.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    rowHeading_ = TextLabel(this, letters.join("\n\n"), font, "Label2");
    // A screen reader gets the heading as one line, without the empty lines put in for the layout.
    rowHeading_->setAccessibleName(rowHeading);
    // The widest row letter (two in some languages) and a blank stand before the picture.
    int lettersWidth = metrics.horizontalAdvance("W ");
    for (const QString& letter : letters)
        lettersWidth = std::max(lettersWidth, metrics.horizontalAdvance(letter + ' '));
    const int pictureLeft = Margin + lettersWidth;
    columnHeading_ = TextLabel(this, Translated(view_.columnHeading), font, "Label1");
    // The heading's characters stand over the tags' own: the picture's inner edge is the line.
    const int pad = 4;
    columnHeading_->move(pictureLeft + pad, Margin);

    picture_ = new QWidget(this);
    picture_->setObjectName("Picture");
    picture_->setAccessibleName(QCoreApplication::translate("Messages", "Card distribution"));
    // A plain child widget does not paint its palette's window colour unless it is told to fill
    // its background.
    picture_->setAutoFillBackground(true);
    QPalette back = picture_->palette();
    back.setColor(QPalette::Window, ToQColor(ctx.prefs.DialogBackColor));
    picture_->setPalette(back);
    // Four suit rows with three empty lines between them make seven lines. With a line of 12
    // pixels the height is 7 * 12 + 2 * 4 = 92, and the last row starts at 4 + 3 * 2 * 12 = 76 and
    // ends at 88, just above the lower padding.
    picture_->setGeometry(pictureLeft, columnHeading_->y() + columnHeading_->height() + 2,
        columns * cellWidth + 2 * pad, (2 * 4 - 1) * line + 2 * pad);
    rowHeading_->move(Margin, picture_->y() + pad);

    for (std::size_t r = 0; r < view_.rows.size(); ++r) {
        std::vector<QLabel*>& row = cells_.emplace_back();
        for (std::size_t c = 0; c < view_.rows[r].size(); ++c) {
            const DistributionCell& cell = view_.rows[r][c];
            QLabel* tag = TextLabel(picture_, QString::fromStdString(cell.tag), font, "Tag");
            tag->setAccessibleName(Translated(cell.accessibleName));
            QPalette palette = tag->palette();
            palette.setColor(
                QPalette::WindowText, QColor(cell.colour.red, cell.colour.green, cell.colour.blue));
            tag->setPalette(palette);
            tag->setGeometry(pad + static_cast<int>(c) * cellWidth,
                pad + static_cast<int>(r) * 2 * line, cellWidth, line);
            row.push_back(tag);
        }
    }

    // The second value is the least width for the buttons, 12 + 134 + 36 = 182, so a narrow grid
    // still leaves them room: they then start at (182 - 134 - 12) / 2 = 18.
    const int width = std::max(
        picture_->x() + picture_->width() + Margin, Margin + 2 * ButtonWidth + 3 * Margin);
    const int buttonsTop = picture_->y() + picture_->height() + Margin;
    legend_ = new QPushButton(QCoreApplication::translate("Messages", "Legend"), this);
    legend_->setObjectName("Legend");
    done_ = new QPushButton(QCoreApplication::translate("Messages", "Done"), this);
    done_->setObjectName("Done");
    const int buttonsLeft = (width - 2 * ButtonWidth - Margin) / 2;
    legend_->setGeometry(buttonsLeft, buttonsTop, ButtonWidth, ButtonHeight);
    done_->setGeometry(buttonsLeft + ButtonWidth + Margin, buttonsTop, ButtonWidth, ButtonHeight);
    done_->setDefault(true);
    setFixedSize(width, buttonsTop + ButtonHeight + Margin);
    PlaceBelowCentre(*this, main);

    connect(legend_, &QPushButton::clicked, this, [this] { ShowLegend(); });
    connect(done_, &QPushButton::clicked, this, [this] { Finish(); });
}

// Both lookups are checked: an index outside the grid throws std::out_of_range, and so does a
// negative one, which the cast turns into a huge value.
QLabel* CardDistWindow::Cell(int row, int column) {
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

void CardDistWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    done_->setFocus();
    // The zero timer puts the move off until control is back in the event loop, after the show
    // event has been handled. The pointer is left alone while the auto player runs.
    if (ctx_.prefs.AutoDialog && !ctx_.autoPlay.AutoPlayerRunning)
        QTimer::singleShot(0, this, [this] { PointerToDone(); });
}

void CardDistWindow::PointerToDone() {
    QCursor::setPos(done_->mapToGlobal(QPoint(done_->width() / 2, done_->height() / 2)));
}

// The pointer goes back to Done once ShowMessage has returned, under the same conditions as when
// the window opens.
void CardDistWindow::ShowLegend() {
    ShowMessage(ctx_,
        { .text = DistributionLegend(),
            .kind = MessageKind::Announcement,
            .captions = { QV_TR("Messages", "OK") },
            .title = QV_TR("Messages", "Card Distribution Legend") });
    if (ctx_.prefs.AutoDialog && !ctx_.autoPlay.AutoPlayerRunning)
        PointerToDone();
}

// accept ends the modal loop, and the pointer goes on to the next action only if no message is in
// progress on the main window.
void CardDistWindow::Finish() {
    accept();
    if (!MessageInProgress(main_))
        ctx_.ports.view.PointerToNextAction();
}

// The cast gives null when main is not the table window, and the design font size is then used.
// exec blocks until the window closes, so it can live on the stack.
void CardDistributionCommand(GameContext& ctx, QWidget* main) {
    const auto* table = dynamic_cast<const MainWindow*>(main);
    CardDistWindow window(ctx, main, table ? table->FontPoints() : DesignFontPoints);
    window.exec();
}

} // namespace quorvane
