// The League Table window laid out in pixels of the standard font scale, and drawn.
#include "ui/LeagueTableWindow.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "prefs/PlayerProfile.h"
#include "table/CardPainter.h"
#include "ui/FixedColours.h"
#include "ui/HelpContext.h"
#include "ui/Translation.h"
#include "ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPushButton>

namespace quorvane {

namespace {
// A cell with its text as shown (a heading in the player's language, a line's values as they are).
void DrawCell(QPainter& p, const QWidget* on, const LeagueCell& cell, const QString& text, int y,
    int lineHeight) {
    const int x = Scaled(on, cell.x);
    const int width = p.fontMetrics().horizontalAdvance(text);
    p.drawText(QRect(cell.alignRight ? x - width : x, y, width + 1, lineHeight),
        Qt::AlignLeft | Qt::AlignVCenter, text);
}

constexpr int BoxTop = 3;
} // namespace

class LeagueTableWindow::ScoreBox : public QWidget {
public:
    ScoreBox(LeagueTableWindow& window, QColor back)
        : QWidget(&window)
        , window_(window) {
        setObjectName("ScoreBox");
        SetFixedBackground(*this, back);
    }
    QRect RowRect(int row) const {
        const int lineHeight = fontMetrics().height();
        return QRect(0, BoxTop + row * lineHeight, width(), lineHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const int lineHeight = fontMetrics().height();
        int y = BoxTop;
        for (const LeagueLine& line : window_.league_) {
            for (const LeagueCell& cell : LeagueCells(line))
                DrawCell(p, this, cell, QString::fromStdString(cell.text), y, lineHeight);
            y += lineHeight;
        }
        // The row the keys are on, while the list holds the keyboard.
        if (hasFocus() && window_.current_ >= 0)
            p.drawRect(RowRect(window_.current_).adjusted(1, 0, -2, -1));
    }

private:
    LeagueTableWindow& window_;
};

LeagueTableWindow::LeagueTableWindow(GameContext& ctx, PlayerProfile& profile, QWidget* main)
    : ScoreWindow(
        ctx, profile, main, "LeagueTable", QCoreApplication::translate("Scores", "League Table")) {
    SetHelpTopic(this, HelpTopic::LeagueTable);
    league_ = RankLeague(ReadRosterGames(profile));
    yourRank_ = RankOf(league_, profile.CurrentPlayer);
    SetPhrase(Compose(QV_TR("Speech", "You are number %1"), { AsIs(std::to_string(yourRank_)) }));

    box_ = new ScoreBox(*this, ToQColor(ctx.prefs.DialogBackColor));
    done_ = new QPushButton(QCoreApplication::translate("Scores", "Done"), this);
    done_->setObjectName("Done");
    done_->setDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    SetCloseButton(done_);

    // Read by the tools as a table of the headings' columns; the rank is the row's number.
    for (const LeagueCell& cell : LeagueHeadings())
        reader_.headings << Translated(cell.text);
    reader_.caption = QCoreApplication::translate("Scores", "League Table");
    reader_.rowCount = [this] { return static_cast<int>(league_.size()); };
    reader_.cell = [this](int row, int column) {
        // The cells are the rank, then the headings' columns.
        const auto cells = LeagueCells(league_[static_cast<std::size_t>(row)]);
        return QString::fromStdString(cells[static_cast<std::size_t>(column) + 1].text);
    };
    reader_.rowRect = [this](int row) { return box_->RowRect(row); };
    reader_.currentRow = [this] { return current_; };
    reader_.setCurrentRow = [this](int row) {
        current_ = row;
        box_->update();
    };
    ExposeScoreTable(box_, &reader_);
    SetTable(box_);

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
    // Tab reaches the list after the button, whose Enter closes the window.
    setTabOrder(done_, box_);
}

void LeagueTableWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    const int lineHeight = fontMetrics().height();
    const int y = box_->y() - lineHeight * 13 / 10;
    p.translate(box_->x(), 0);
    for (const LeagueCell& cell : LeagueHeadings())
        DrawCell(p, this, cell, Translated(cell.text), y, lineHeight);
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

void LeagueTableWindow::Run(GameContext& ctx, PlayerProfile& profile, QWidget* main) {
    ScoreWindow::Run<LeagueTableWindow>(ctx, profile, QV_TR("Scores", "League Table"), main);
}

} // namespace quorvane
