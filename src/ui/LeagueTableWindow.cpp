// The League Table window laid out in pixels of the standard font scale, and drawn.
#include "ui/LeagueTableWindow.h"

#include "game/GameContext.h"
#include "game/Speaking.h"
#include "ports/TableView.h"
#include "table/CardPainter.h"
#include "ui/FixedColours.h"
#include "ui/HelpContext.h"
#include "ui/WindowPlacement.h"

#include <QPainter>
#include <QPushButton>

namespace quorvane {

namespace {
void DrawCell(QPainter& p, const QWidget* on, const LeagueCell& cell, int y, int lineHeight) {
    const QString text = QString::fromStdString(cell.text);
    const int x = Scaled(on, cell.x);
    const int width = p.fontMetrics().horizontalAdvance(text);
    p.drawText(QRect(cell.alignRight ? x - width : x, y, width + 1, lineHeight),
        Qt::AlignLeft | Qt::AlignVCenter, text);
}
} // namespace

class LeagueTableWindow::ScoreBox : public QWidget {
public:
    ScoreBox(LeagueTableWindow& window, QColor back)
        : QWidget(&window)
        , window_(window) {
        setObjectName("ScoreBox");
        SetFixedBackground(*this, back);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const int lineHeight = fontMetrics().height();
        int y = 3;
        for (const LeagueLine& line : window_.league_) {
            for (const LeagueCell& cell : LeagueCells(line))
                DrawCell(p, this, cell, y, lineHeight);
            y += lineHeight;
        }
    }

private:
    LeagueTableWindow& window_;
};

LeagueTableWindow::LeagueTableWindow(GameContext& ctx, QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(ctx)
    , main_(main) {
    setObjectName("LeagueTable");
    SetHelpTopic(this, HelpTopic::LeagueTable);
    setModal(true);
    setWindowTitle("League Table");
    league_ = RankLeague(ReadRosterGames(ctx.profile));
    yourRank_ = RankOf(league_, ctx.profile.CurrentPlayer);

    box_ = new ScoreBox(*this, ToQColor(ctx.prefs.DialogBackColor));
    done_ = new QPushButton("Done", this);
    done_->setObjectName("Done");
    done_->setDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);

    // The headings stand one line and a third above the box; the button 15 pixels below it and
    // the window's end 40 below the button.
    const int lineHeight = fontMetrics().height();
    const int top = Scaled(this, 10) + lineHeight * 13 / 10 + lineHeight;
    const int width = Scaled(this, 335);
    const int boxHeight = static_cast<int>(league_.size()) * lineHeight + 6;
    box_->setGeometry(Scaled(this, 8), top, width, boxHeight);
    const int buttonWidth = Scaled(this, 80);
    const int buttonTop = top + boxHeight + Scaled(this, 15);
    done_->setGeometry(Scaled(this, 8) + (width - buttonWidth) / 2, buttonTop, buttonWidth,
        done_->sizeHint().height());
    setFixedSize(width + Scaled(this, 16), buttonTop + done_->height() + Scaled(this, 40));
}

void LeagueTableWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    const int lineHeight = fontMetrics().height();
    const int y = box_->y() - lineHeight * 13 / 10;
    p.translate(box_->x(), 0);
    for (const LeagueCell& cell : LeagueHeadings())
        DrawCell(p, this, cell, y, lineHeight);
}

QStringList LeagueTableWindow::DrawnLines() const {
    QStringList lines;
    for (const LeagueLine& line : league_) {
        QStringList texts;
        for (const LeagueCell& cell : LeagueCells(line))
            texts << QString::fromStdString(cell.text);
        lines << texts.join(' ');
    }
    return lines;
}

void LeagueTableWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceBelowCentreOf(this, main_);
    ctx_.ports.view.SetBusyPointer(false);
    if (ctx_.prefs.AutoDialog && !ctx_.autoPlay.AutoPlayerRunning)
        PointerOnto(done_);
    SpeakText(ctx_, "You are number " + std::to_string(yourRank_));
}

void LeagueTableWindow::Run(GameContext& ctx, QWidget* main) {
    OfferSaveBeforeComparing(ctx, "League Table");
    ctx.ports.view.SetBusyPointer(true);
    const bool overAnotherWindow = ModalWindowBeneath();
    LeagueTableWindow window(ctx, main);
    window.exec();
    RestoreAutoMouse(ctx, overAnotherWindow);
}

} // namespace quorvane
