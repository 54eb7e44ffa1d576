// The Hall Of Fame window laid out in two columns of four records, the values in a fixed-pitch
// font so that they line up.
#include "ui/HallOfFameWindow.h"

#include "game/GameContext.h"
#include "game/Speaking.h"
#include "ports/TableView.h"
#include "table/CardPainter.h"
#include "ui/FixedColours.h"
#include "ui/HelpContext.h"
#include "ui/WindowPlacement.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

HallOfFameWindow::HallOfFameWindow(GameContext& ctx, QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(ctx)
    , main_(main) {
    setObjectName("HallOfFame");
    SetHelpTopic(this, HelpTopic::HallOfFame);
    setModal(true);
    setWindowTitle("Hall Of Fame");
    records_ = HallOfFame(ReadRosterGames(ctx.profile));

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(font().pointSizeF());
    const QColor back = ToQColor(ctx.prefs.DialogBackColor);
    auto* grid = new QGridLayout;
    for (int k = 0; k < HallRecordCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The player's four records on the left, the opponent's four on the right.
        const int column = k < 4 ? 0 : 1;
        const int row = (k % 4) * 2;
        auto* heading = new QLabel(QString::fromStdString(records_[i].label), this);
        heading->setObjectName(QString("Heading_%1").arg(k));
        auto* value = new QLabel(" <none>", this);
        value->setObjectName(QString("Record_%1").arg(k));
        value->setFont(fixed);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        SetFixedBackground(*value, back);
        value->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(23, 'M')));
        grid->addWidget(heading, row, column);
        grid->addWidget(value, row + 1, column);
        values_[i] = value;
    }
    done_ = new QPushButton("Done", this);
    done_->setObjectName("Done");
    done_->setDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(done_);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void HallOfFameWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceBelowCentreOf(this, main_);
    // Without a single game (no lowest score) every record stays " <none>".
    if (records_[static_cast<std::size_t>(HallRecordKind::LowestPlayerScore)].set) {
        for (std::size_t i = 0; i < records_.size(); ++i)
            values_[i]->setText(QString::fromStdString(HallRecordText(records_[i])));
    }
    SpeakText(ctx_, "Hall of fame.");
    ctx_.ports.view.SetBusyPointer(false);
    if (ctx_.prefs.AutoDialog && !ctx_.autoPlay.AutoPlayerRunning)
        PointerOnto(done_);
}

void HallOfFameWindow::Run(GameContext& ctx, QWidget* main) {
    OfferSaveBeforeComparing(ctx, "Hall Of Fame");
    ctx.ports.view.SetBusyPointer(true);
    const bool overAnotherWindow = ModalWindowBeneath();
    HallOfFameWindow window(ctx, main);
    window.exec();
    RestoreAutoMouse(ctx, overAnotherWindow);
}

} // namespace quorvane
