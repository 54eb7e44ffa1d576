// The Progress Chart window offscreen over a game of fakes with twelve finished games and three
// rounds of the game in progress: one window, its charts and their summaries, the picture it
// saves, the tables in place of the charts, the filter, and the charts following the game.
#include "ui/ProgressChartWindow.h"

#include "players/ScoreboardFile.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"
#include "table/CardPainter.h"
#include "ui/HelpContext.h"

#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>
#include <fstream>
#include <sstream>

using namespace quorvane;

namespace {

ScoreboardContents TwelveGames() {
    std::ifstream file(
        std::string(QUORVANE_FIXTURES) + "/scoreboards/twelve_games.scb", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseScoreboard(text.str()).value_or(ScoreboardContents {});
}

struct ChartGame : test::TestGame {
    ChartGame() {
        const ScoreboardContents board = TwelveGames();
        profile.CurrentPlayer = "Bob";
        profile.scoreboard.GameList = board.games;
        profile.scoreboard.RoundsTable = board.rounds;
        ctx.state.GameNumber = 13;
    }
};

bool HasColour(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); y += 1)
        for (int x = 0; x < image.width(); x += 1)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

QLineSeries* Line(QChartView* view, const QString& name) {
    for (QAbstractSeries* series : view->chart()->series())
        if (series->name() == name)
            return qobject_cast<QLineSeries*>(series);
    return nullptr;
}

} // namespace

class ProgressChartWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnceModelessWithBothChartsAndTheirSummaries() {
        ChartGame game;
        QPointer<ProgressChartWindow> window;
        ProgressChartWindow::Open(window, game.ctx, game.profile, nullptr);
        QVERIFY(window);
        ProgressChartWindow* first = window;
        ProgressChartWindow::Open(window, game.ctx, game.profile, nullptr);
        QCOMPARE(window.data(), first); // one window, brought to the front again
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(
            window->palette().color(QPalette::Window), ToQColor(game.ctx.prefs.DialogBackColor));
        QCOMPARE(HelpTopicOf(window), HelpTopic::ProgressChart);

        QCOMPARE(window->GameView()->accessibleDescription(),
            QString("Game 13: you 265, opponent 180 after 3 rounds"));
        QVERIFY(window->GamesView()->accessibleDescription().startsWith(
            "12 games against all opponents: you won 8 and lost 4"));
        // Both sides from nothing through the three rounds, and the 500 line.
        QLineSeries* you = Line(window->GameView(), "You");
        QVERIFY(you);
        QCOMPARE(you->points(), (QList<QPointF> { { 0, 0 }, { 1, 85 }, { 2, 205 }, { 3, 265 } }));
        QVERIFY(Line(window->GameView(), "500 Points"));
        QCOMPARE(window->GamesView()->chart()->title(), QString("Bob: Won 8, Lost 4"));
        QVERIFY(Line(window->GamesView(), "Win Rate, Last 10 Games"));

        window->close(); // closing deletes it; the next opening makes a new one
        QTRY_VERIFY(!window);
    }

    void savePictureWritesBothChartsAsAPng() {
        ChartGame game;
        ProgressChartWindow window(game.ctx, game.profile, nullptr);
        window.resize(700, 560);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        test::TempFolder folder;
        const QString path = QString::fromStdString(folder.Path() + "/progress");
        window.askPath = [path] { return path; };
        window.findChild<QPushButton*>("SavePicture")->click();
        QImage picture;
        QVERIFY(picture.load(path + ".png", "PNG")); // the suffix added
        QVERIFY(picture.width() > 600 && picture.height() > 400);
        // The won and lost bars in their colours.
        QVERIFY(HasColour(picture, ToQColor(game.ctx.prefs.ScoreWinColor)));
        QVERIFY(HasColour(picture, ToQColor(game.ctx.prefs.ScoreLossColor)));
        QVERIFY(game.dialogs.shown.empty());
        // Dates along the games' axis, as many as the width has room for.
        QCategoryAxis* dates = nullptr;
        for (QAbstractAxis* axis : window.GamesView()->chart()->axes(Qt::Horizontal))
            dates = qobject_cast<QCategoryAxis*>(axis);
        QVERIFY(dates);
        QVERIFY(dates->count() > 3);
        QCOMPARE(dates->categoriesLabels().front(),
            QLocale::system().toString(QDate(1994, 1, 1).addDays(12000), QLocale::ShortFormat));

        // The charts even from the table view, and a file that cannot be written is told.
        window.ShowAsTable(true);
        QVERIFY(window.SavePicture(path + "-table.png"));
        QVERIFY(QImage(path + "-table.png").size() == picture.size());
        window.askPath = [path] { return path + "/no/such/folder/chart.png"; };
        window.SavePictureCommand();
        QCOMPARE(game.dialogs.shown.size(), std::size_t { 1 });
        QCOMPARE(game.dialogs.shown[0].title, std::string("Save Picture"));
        // Cancelling the file dialog writes nothing and says nothing.
        window.askPath = [] { return QString(); };
        window.SavePictureCommand();
        QCOMPARE(game.dialogs.shown.size(), std::size_t { 1 });
    }

    void showAsTableShowsTheSameNumbersAndTheFilterNarrowsThem() {
        ChartGame game;
        ProgressChartWindow window(game.ctx, game.profile, nullptr);
        window.show();
        auto* toggle = window.findChild<QCheckBox*>("ShowAsTable");
        QVERIFY(toggle);
        QVERIFY(!window.ShowingTable());
        toggle->click();
        QVERIFY(window.ShowingTable());
        QVERIFY(window.GameTable()->isVisible());
        QVERIFY(!window.GameView()->isVisible());
        QCOMPARE(window.GameTable()->rowCount(), 3);
        QCOMPARE(window.GameTable()->item(2, 1)->text(), QString("265"));
        QCOMPARE(window.GamesTable()->rowCount(), 12);
        const QString date
            = QLocale::system().toString(QDate(1994, 1, 1).addDays(12009), QLocale::ShortFormat);
        QCOMPARE(window.GamesTable()->item(11, ChartDateColumn)->text(), date);
        QCOMPARE(window.GamesTable()->item(11, 7)->text(), QString("70%"));

        window.ChooseFilter(3); // Expert
        QCOMPARE(window.GamesTable()->rowCount(), 8);
        QCOMPARE(window.GamesTable()->item(2, 0)->text(), QString("4"));
        window.ChooseFilter(kSkillLevelCount - 1); // no games at the top level
        QCOMPARE(window.GamesTable()->rowCount(), 0);
        QCOMPARE(window.GamesView()->chart()->title(), QString("No Games Completed"));
        QCOMPARE(window.GamesView()->accessibleDescription(), QString("No Games Completed"));

        toggle->click();
        QVERIFY(!window.ShowingTable());
        QVERIFY(window.GameView()->isVisible());
    }

    void theChartsFollowTheGameWhileTheWindowStaysOpen() {
        ChartGame game;
        ProgressChartWindow window(game.ctx, game.profile, nullptr);
        window.show();
        game.profile.scoreboard.RoundsTable.push_back({ 3, 12010, 240, 10 });
        QTRY_COMPARE(window.ThisGame().points.size(), std::size_t { 4 });
        QCOMPARE(window.GameView()->accessibleDescription(),
            QString("Game 13: you 505, opponent 190 after 4 rounds"));

        // The game ends: its record joins the list and the next game starts with no rounds.
        game.profile.scoreboard.GameList.push_back({ 3, 12010, 505, 190 });
        game.profile.scoreboard.RoundsTable.clear();
        game.ctx.state.GameNumber = 14;
        QTRY_COMPARE(window.YourGames().bars.size(), std::size_t { 13 });
        QCOMPARE(
            window.GameView()->accessibleDescription(), QString("Game 14: no rounds completed"));

        // The AutoPlayer's games are not the player's: the charts wait for him.
        game.ctx.autoPlay.AutoPlayerRunning = true;
        game.profile.scoreboard.GameList.push_back({ 3, 12010, 0, 500 });
        QTest::qWait(700);
        QCOMPARE(window.YourGames().bars.size(), std::size_t { 13 });
    }

    void aBestOfSevenGameChartsRoundsWon() {
        ChartGame game;
        game.ctx.prefs.rules.BestOf7Rounds = true;
        ProgressChartWindow window(game.ctx, game.profile, nullptr);
        QLineSeries* you = Line(window.GameView(), "You");
        QVERIFY(you);
        QCOMPARE(you->points().back(), QPointF(3, 1));
        QVERIFY(Line(window.GameView(), "Four Rounds Win"));
    }
};

QTEST_MAIN(ProgressChartWindowTest)
#include "ProgressChartWindowTest.moc"
