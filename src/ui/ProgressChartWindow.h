// The Progress Chart window: the game in progress round by round and the player's finished
// games with their win rate, drawn from the chart data of the scoreboard, shown as charts or as
// tables, and saved as a picture. It stays open beside the table and follows the scoreboard.
#pragma once

#include "players/ProgressChart.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;

namespace quorvane {

struct GameContext;
struct PlayerProfile;

class ProgressChartWindow : public QDialog {
public:
    ProgressChartWindow(GameContext& ctx, PlayerProfile& profile, QWidget* main);

    // Shows the one window over the game window, or brings it to the front with its charts read
    // again.
    static void Open(QPointer<ProgressChartWindow>& window, GameContext& ctx,
        PlayerProfile& profile, QWidget* main);

    // Reads the scoreboard again and draws both charts and their tables.
    void Refresh();
    void ChooseFilter(int filter);
    void ShowAsTable(bool table);
    bool ShowingTable() const;
    // Writes both charts into one PNG picture; false when it could not be written.
    bool SavePicture(const QString& path);
    // The Save Picture button: asks for the file (Qt's file dialog unless replaced) and saves,
    // telling the player when the picture could not be written.
    void SavePictureCommand();
    std::function<QString()> askPath;

    const GameChart& ThisGame() const { return game_; }
    const GamesChart& YourGames() const { return games_; }
    QChartView* GameView() const { return gameView_; }
    QChartView* GamesView() const { return gamesView_; }
    QTableWidget* GameTable() const { return gameTable_; }
    QTableWidget* GamesTable() const { return gamesTable_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawThisGame();
    void DrawYourGames();
    void FillTables();
    // What the charts are drawn from, to see when the scoreboard has moved on.
    std::string SourceKey() const;
    // How many dates the games' axis has room for.
    int DateLabelsThatFit() const;
    // How many steps a chart's value axis has room for.
    int TicksThatFit(const QChartView* view) const;

    GameContext& ctx_;
    PlayerProfile& profile_;
    QWidget* main_;
    GameChart game_;
    GamesChart games_;
    int filter_;
    std::string drawnFrom_;
    bool placed_ = false;
    int dateLabels_ = 1;
    int gameTicks_ = 0;
    int gamesTicks_ = 0;
    QChartView* gameView_;
    QChartView* gamesView_;
    QTableWidget* gameTable_;
    QTableWidget* gamesTable_;
    QLabel* gameTableTitle_;
    QLabel* gamesTableTitle_;
    QStackedWidget* pages_;
    QWidget* chartsPage_;
    QComboBox* filterBox_;
    QCheckBox* tableToggle_;
    QPushButton* save_;
    QPushButton* close_;
    QTimer* follow_;
};

} // namespace quorvane
