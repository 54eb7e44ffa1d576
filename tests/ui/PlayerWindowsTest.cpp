// The players' windows offscreen over a game of fakes: the Scoreboard in both modes, the League
// Table, the Hall Of Fame and the skill window in its four modes, with the roster in a folder of
// its own; and the message dialog's "Scores" in the whole program.
#include "TextContrast.h"
#include "players/Roster.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"
#include "table/CardPainter.h"
#include "ui/AppTestSupport.h"
#include "ui/HallOfFameWindow.h"
#include "ui/HelpContext.h"
#include "ui/LeagueTableWindow.h"
#include "ui/ScoreTableAccessible.h"
#include "ui/ScoreboardWindow.h"
#include "ui/SkillWindow.h"
#include "ui/WindowPlacement.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace quorvane;

namespace {

// Reads a scoreboard fixture byte for byte: binary mode stops line ends being translated on
// platforms that do so. QUORVANE_FIXTURES is a string macro that the build must define.
std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(QUORVANE_FIXTURES) + "/scoreboards/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the step once the modal window of that name is in front.
void WhenOpen(const QString& name, std::function<void(QWidget*)> step) {
    // The timer polls every 10 ms, and the call that opens the modal window must come after this
    // one, since that call blocks until the window closes. A step may itself arm another WhenOpen
    // for a window opened on top.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, name, step] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window->objectName() != name || !window->isVisible())
            return;
        // Stopped before the step runs, because the step may open another modal window, whose
        // event loop would let this timer fire again. Deletion is deferred until control is back
        // in the loop that fired the timer, so the captured name and step outlive the call.
        timer->stop();
        timer->deleteLater();
        step(window);
    });
    timer->start(10);
}

// Finds a descendant by object name and type, hidden ones included, so tests can use it to prove
// that a control is invisible. A missing child ends the whole test program through qFatal, so
// callers use the pointer without a null check.
template <typename T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(name);
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// A game of fakes whose players live in a folder of their own, with speech to listen to.
struct Players : test::TestGame {
    // The folder member is already built when this body runs, so its path can go into the profile.
    // Both speech settings are turned on here for the tests that look for "speak:" entries in the
    // log.
    Players() {
        profile.DataFolder = data.Path();
        ctx.prefs.SpeakToMe = true;
        ctx.ports.speech.session.SpeechOpen = true;
    }
    // Gives a player a saved scoreboard by writing the fixture under the player's file name. Names
    // are passed in lower case, and the windows show them capitalised: "ann" appears as "Ann".
    // Call it before building the window that should list the player.
    void Install(const std::string& player, const std::string& fixture) {
        data.Write(player + ".scb", Fixture(fixture));
    }
    bool Exists(const std::string& file) const { return std::filesystem::exists(data / file); }
    test::TempFolder data;
};

// Tells whether a row has at least one pixel of exactly this colour. Rows count from 0 at the top
// of what is on show, not by game number. The text starts 2 pixels down, so with a line height of
// 15, row 13 covers y from 197 to 211.
bool RowHasColour(QWidget* box, int row, QColor colour) {
    const QImage image = box->grab().toImage();
    const int lineHeight = box->fontMetrics().height();
    for (int y = 2 + row * lineHeight; y < 2 + (row + 1) * lineHeight; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

// Qt Test runs each private slot as a test of its own. The tests build their own game or
// application, so they can be run singly or in another order; what is application-wide, such as
// the palette, must be put back by the test that changes it.
class PlayerWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gameScoresListFilterScrollAndColour() {
        Players game;
        game.profile.CurrentPlayer = "Bob";
        // Each entry holds skill, day number, the player's score and the opponent's. Every third
        // game from the first has skill 4, which makes seven: games 1, 4, 7, 10, 13, 16 and 19.
        // The rest have skill 2, and only game 20 is lost, 100 to 300.
        auto& games = game.profile.scoreboard.GameList;
        for (int i = 0; i < 20; ++i)
            games.push_back({ i % 3 == 0 ? 4 : 2, 11000 + i, i == 19 ? 100 : 505, 300 });

        ScoreboardWindow window(game.ctx, game.profile, ScoreboardMode::GameScores, nullptr);
        window.show();
        QCOMPARE(Child<QLabel>(&window, "TitleBar")->text(),
            QString("Games Won:  Bob  19,  Opponent  1"));
        auto* scroller = Child<QScrollBar>(&window, "Scroller");
        QVERIFY(scroller->isVisible());
        // The bar's value is the number of the first row on show, counted from 1. With 20 games
        // and 14 rows to a page the last useful start is 20 - 14 + 1 = 7, and the window opens
        // there, on the newest games.
        QCOMPARE(scroller->maximum(), 7);
        QCOMPARE(scroller->value(), 7);
        QCOMPARE(scroller->pageStep(), 14);
        const QStringList lines = window.DrawnLines();
        QCOMPARE(lines.size(), 14);
        QVERIFY(lines.front().startsWith("   7. "));
        QVERIFY(lines.back().startsWith("  20. "));
        QVERIFY(lines.back().contains(" Lost Standard      100      300"));
        // The totals cover every listed game, not just the 14 on show: 19 x 505 + 100 = 9695 for
        // the player and 20 x 300 = 6000 for the opponent.
        QCOMPARE(Child<QLabel>(&window, "PlayerGrand")->text(), QString("9695"));
        QCOMPARE(Child<QLabel>(&window, "OpponentGrand")->text(), QString("6000"));
        QVERIFY(game.Logged("speak:Game scoreboard"));

        // Won rows in the win colour, the lost one in the loss colour.
        QWidget* box = Child<QWidget>(&window, "ScoreBox");
        QVERIFY(RowHasColour(box, 0, ToQColor(game.ctx.prefs.ScoreWinColor)));
        QVERIFY(!RowHasColour(box, 0, ToQColor(game.ctx.prefs.ScoreLossColor)));
        // The list is scrolled to game 7, so row 13 of the box is game 20, the lost one.
        QVERIFY(RowHasColour(box, 13, ToQColor(game.ctx.prefs.ScoreLossColor)));

        // Scrolled to the top the list shows rows 1 to 14 whole, and no part of row 15.
        scroller->setValue(1);
        QCOMPARE(window.DrawnLines().size(), 14);
        QVERIFY(window.DrawnLines().front().startsWith("   1. "));
        QVERIFY(window.DrawnLines().back().startsWith("  14. "));

        // The tools read every row under the headings, not only those on show.
        const QStringList read = AccessibleRows(box);
        // Twenty games and the heading row. Index 0 is the headings, so here read[n] is game n.
        QCOMPARE(read.size(), 21);
        QCOMPARE(read[0], QString("Game | Date | Result | Skill | Player | Opponent"));
        // The stored day number counts from the start of 1994. The expected text is built with the
        // system's own short date format, so the check holds under any locale.
        QCOMPARE(read[1],
            QString("1 | %1 | Won | Champion | 505 | 300")
                .arg(QLocale::system().toString(
                    QDate(1994, 1, 1).addDays(11000), QLocale::ShortFormat)));
        QVERIFY(
            read[20].startsWith("20 | ") && read[20].endsWith(" | Lost | Standard | 100 | 300"));

        // Champion: games 1, 4, .. 19 keep their numbers and need no scroll bar; the window
        // keeps its width and its place as the bar goes. The option is turned on as a screen
        // reader's action does, without a click.
        const QRect before = window.geometry();
        QRadioButton* champion = Child<QRadioButton>(&window, "SkillOption_4");
        QCOMPARE(champion->text(), QString::fromStdString(SkillName(4)));
        // setChecked emits toggled but not clicked, so this passes only if the filter listens for
        // the change of state.
        champion->setChecked(true);
        QCOMPARE(window.DrawnLines().size(), 7);
        // The second row left is game 4: a game keeps its number from the full list instead of
        // being numbered again within the filter.
        QVERIFY(window.DrawnLines()[1].startsWith("   4. "));
        QVERIFY(!scroller->isVisible());
        // Hiding the bar can leave a layout request waiting in the event queue. Delivering it
        // first makes the comparison see the settled geometry.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.geometry(), before);
        QCOMPARE(AccessibleRows(box).size(), 8);
        QVERIFY(AccessibleRows(box)[2].startsWith("4 | "));
        // The one lost game has skill 2, so under this filter the opponent has no wins.
        QCOMPARE(Child<QLabel>(&window, "TitleBar")->text(),
            QString("Games Won:  Bob  7,  Opponent  0"));

        // No game has skill 5. A filter that matches nothing shows totals of "0", while a
        // scoreboard with no games at all leaves the totals blank, as the next test checks.
        Child<QRadioButton>(&window, "SkillOption_5")->click();
        QCOMPARE(Child<QLabel>(&window, "TitleBar")->text(), QString("No Games Completed"));
        QCOMPARE(Child<QLabel>(&window, "PlayerGrand")->text(), QString("0"));
        QVERIFY(window.DrawnLines().isEmpty());

        QCOMPARE(Child<QRadioButton>(&window, "SkillOption_6")->text(), QString("Grandmaster"));
        // Option 7 stands for no single skill. Choosing it lifts the filter, so a full page of 14
        // rows is back.
        Child<QRadioButton>(&window, "SkillOption_7")->click();
        QCOMPARE(Child<QRadioButton>(&window, "SkillOption_7")->text(), QString("All Opponents"));
        QCOMPARE(window.DrawnLines().size(), 14);
    }

    void roundScoresAndAnEmptyList() {
        Players game;
        // Round entries have the same layout as games: skill, day number, player, opponent. The
        // player's total is 85 - 15 = 70. GameList stays empty, which the second window in this
        // test relies on.
        game.profile.scoreboard.RoundsTable = { { 4, 11011, 85, -20 }, { 2, 11011, -15, 60 } };
        ScoreboardWindow rounds(game.ctx, game.profile, ScoreboardMode::RoundScores, nullptr);
        rounds.show();
        QCOMPARE(Child<QLabel>(&rounds, "TitleBar")->text(), QString("Scores For Current Game"));
        // isVisible is true only when all the parents are shown too, so the window must be shown
        // before such checks mean anything.
        QVERIFY(!Child<QGroupBox>(&rounds, "ScoreSkillFrame")->isVisible());
        QCOMPARE(rounds.DrawnLines().size(), 2);
        QCOMPARE(Child<QLabel>(&rounds, "PlayerGrand")->text(), QString("70"));
        QVERIFY(game.Logged("speak:Round scoreboard"));

        ScoreboardWindow games(game.ctx, game.profile, ScoreboardMode::GameScores, nullptr);
        games.show();
        QCOMPARE(Child<QLabel>(&games, "TitleBar")->text(), QString("No Games Completed"));
        QVERIFY(Child<QLabel>(&games, "PlayerGrand")->text().isEmpty());
        QVERIFY(!Child<QScrollBar>(&games, "Scroller")->isVisible());
        QVERIFY(Child<QGroupBox>(&games, "ScoreSkillFrame")->isVisible());
        QVERIFY(rounds.height() < games.height());

        // OK closes it, through the modal run, and AutoMouse takes the pointer back to the table.
        rounds.hide();
        games.hide();
        game.ctx.prefs.AutoMouse = true;
        // Armed before Run, which does not return until the window has closed.
        WhenOpen("Scoreboard", [](QWidget* w) { Child<QPushButton>(w, "OKButton")->click(); });
        ScoreboardWindow::Run(game.ctx, game.profile, ScoreboardMode::GameScores, nullptr);
        QVERIFY(game.Logged("view:PointerToNextAction"));

        // Opened over a message, it leaves the pointer to the message.
        game.log.clear();
        QDialog message;
        message.setObjectName("Message");
        // Three levels nest here: exec runs the outer step, that step arms the inner one and
        // blocks in Run, and the inner step closes the scoreboard. Only then does accept end the
        // message, so the scoreboard is opened and closed with the message still up.
        WhenOpen("Message", [&](QWidget*) {
            WhenOpen("Scoreboard", [](QWidget* w) { Child<QPushButton>(w, "OKButton")->click(); });
            ScoreboardWindow::Run(game.ctx, game.profile, ScoreboardMode::RoundScores, nullptr);
            message.accept();
        });
        message.exec();
        QVERIFY(!game.Logged("view:PointerToNextAction"));
    }

    void leagueTableRanksAndSaysTheRank() {
        Players game;
        game.Install("ann", "league_ann.scb");
        game.Install("bob", "league_bob.scb");
        game.Install("cleo", "league_neg100.scb");
        game.profile.CurrentPlayer = "Ann";
        // Ann's fixture holds three games, one won and two lost. Three saved games with the fourth
        // in play leave nothing unsaved, which is why Run further down asks no question.
        game.profile.scoreboard.SavedGames = 3;
        game.ctx.state.GameNumber = 4;

        LeagueTableWindow window(game.ctx, game.profile, nullptr);
        window.show();
        // The last column is the average score a game, and it sets the order: Bob 600 / 2 = 300,
        // Ann 900 / 3 = 300, Cleo -100. Bob stands before Ann at the same average, so a tie is not
        // settled by name or by total score.
        const QStringList expected { " 1.  Bob    1    1     600     630   300",
            " 2.  Ann    1    2     900    1055   300",
            " 3.  Cleo    0    1    -100     500  -100" };
        QCOMPARE(window.DrawnLines(), expected);
        // The tools read the same rows in the same order, under the headings.
        QWidget* list = Child<QWidget>(&window, "ScoreBox");
        // The rank number is drawn in the box but is not a column for the tools; there the order
        // of the rows carries it.
        const QStringList read { "Player | Won | Lost | For | Against | Average",
            "Bob | 1 | 1 | 600 | 630 | 300", "Ann | 1 | 2 | 900 | 1055 | 300",
            "Cleo | 0 | 1 | -100 | 500 | -100" };
        QCOMPARE(AccessibleRows(list), read);
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->role(), QAccessible::Table);
        // The keys move the row read; the frame shows where it is.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        // Selected rows count from 0 and leave out the headings, so Home gives 0, which is Bob,
        // and Down gives 1.
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->tableInterface()->selectedRows(),
            QList<int> { 0 });
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->tableInterface()->selectedRows(),
            QList<int> { 1 });
        // The rank counts from 1, unlike the row index, and the spoken sentence uses the same
        // number.
        QCOMPARE(window.YourRank(), 2);
        QVERIFY(game.Logged("speak:You are number 2"));
        QWidget* box = Child<QWidget>(&window, "ScoreBox");
        // The box is as tall as its rows and 6 pixels more: three players at a line height of 15
        // make 51. The button and the window's lower edge follow from it, so fewer players give a
        // shorter window.
        QCOMPARE(box->height(), 3 * box->fontMetrics().height() + 6);
        auto* done = Child<QPushButton>(&window, "Done");
        // QRect::bottom is the last pixel row inside the rectangle, so the 1 is added to reach the
        // true edge. A box at y 50 with height 51 has bottom 100 and ends at 101.
        QCOMPARE(done->y(), box->geometry().bottom() + 1 + Scaled(&window, 15));
        QCOMPARE(window.height(), done->geometry().bottom() + 1 + Scaled(&window, 40));

        // Nothing unsaved: no question; Done closes.
        WhenOpen("LeagueTable", [](QWidget* w) { Child<QPushButton>(w, "Done")->click(); });
        LeagueTableWindow::Run(game.ctx, game.profile, nullptr);
        QVERIFY(game.dialogs.shown.empty());
    }

    // Under a dark desktop palette the rows read on the box's colour and the headings on the
    // window's.
    void leagueTableReadsUnderADarkDesktopPalette() {
        // The palette belongs to the whole application, so the old one is kept and set again at
        // the end for the tests that follow.
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(test::DarkPalette());
        Players game;
        game.Install("ann", "league_ann.scb");
        game.profile.CurrentPlayer = "Ann";
        // One light and one dark box colour, so text drawn in a fixed colour, or in one taken from
        // the desktop palette, would fail on at least one of them.
        for (const QColor& back : { QColor(255, 255, 225), QColor(0, 0, 128) }) {
            // The preference packs a colour with red in the lowest byte and blue in the highest:
            // 255, 255, 225 becomes 0xE1FFFF and 0, 0, 128 becomes 0x800000.
            game.ctx.prefs.DialogBackColor = back.red() | back.green() << 8 | back.blue() << 16;
            LeagueTableWindow window(game.ctx, game.profile, nullptr);
            window.show();
            // The whole window is grabbed, not just the box, because the headings are drawn above
            // the box.
            const QImage picture = window.grab().toImage();
            const QRect box = Child<QWidget>(&window, "ScoreBox")->geometry();
            // The box is taken 2 pixels in on each side so that its border does not count as text.
            QVERIFY2(test::TextContrast(picture, box.adjusted(2, 2, -2, -2)) > 0.5,
                qPrintable(back.name()));
            const QRect headings(box.left(), 0, box.width(), box.top());
            QVERIFY2(test::TextContrast(picture, headings) > 0.5, qPrintable(back.name()));
        }
        QApplication::setPalette(desktop);
    }

    void hallOfFameShowsTheRecordsInFixedPitch() {
        Players game;
        game.Install("player", "fresh.scb");
        {
            // This block ends the first window before Ann is added; the later window is built
            // afresh and so reads both players.
            HallOfFameWindow empty(game.ctx, game.profile, nullptr);
            empty.show();
            for (int k = 0; k < HallRecordCount; ++k)
                QCOMPARE(empty.Value(static_cast<HallRecordKind>(k))->text(), QString(" <none>"));
            // Row 0 is the headings, so row 3 is the third record. The tools get a plain "none"
            // with empty game and score cells, not the bracketed text on screen.
            QCOMPARE(
                AccessibleRows(empty.Records())[3], QString("Widest Winning Margin | none |  | "));
            QVERIFY(game.Logged("speak:Hall of fame."));
        }
        game.Install("ann", "league_ann.scb");
        HallOfFameWindow window(game.ctx, game.profile, nullptr);
        window.show();
        // The number in brackets is the game in which the record was set, and the score follows
        // after padding. The other player has no finished game, so the records come from Ann.
        QCOMPARE(window.Value(HallRecordKind::HighestPlayerScore)->text(),
            QString(" Ann (1)           500"));
        QCOMPARE(window.Value(HallRecordKind::NarrowestWinningMargin)->text(),
            QString(" Ann (1)           200"));
        QCOMPARE(window.Value(HallRecordKind::WidestLosingMargin)->text(),
            QString(" Ann (3)           355"));
        // QFontInfo describes the font really in use after matching, while QFont would only repeat
        // what was asked for.
        QVERIFY(QFontInfo(window.Value(HallRecordKind::LowestOpponentScore)->font()).fixedPitch());
        // Headings are numbered from 0 with the player's four first, so number 4 is the first of
        // the opponent's. In the accessible table the same record is row 5, after the headings.
        QCOMPARE(Child<QLabel>(&window, "Heading_4")->text(), QString("Highest Opponent Score"));
        // Read as a table, one record a row: the player's four, then the opponent's.
        const QStringList read = AccessibleRows(window.Records());
        QCOMPARE(read.size(), 9);
        QCOMPARE(read[0], QString("Record | Player | Game | Score"));
        QCOMPARE(read[1], QString("Highest Player Score | Ann | 1 | 500"));
        QCOMPARE(read[7], QString("Widest Losing Margin | Ann | 3 | 355"));
        // The opponent's records stand in the right column.
        QVERIFY(window.Value(HallRecordKind::HighestOpponentScore)->x()
            > window.Value(HallRecordKind::HighestPlayerScore)->x());
    }

    void changePlayersRemovesAndSwitches() {
        Players game;
        for (const char* name : { "ann", "bob", "player" })
            game.Install(name, "fresh.scb");
        game.profile.CurrentPlayer = "Player";
        SkillWindow window(game.ctx, game.profile, ChoiceMode::ChangePlayers, nullptr);
        window.show();
        QCOMPARE(window.windowTitle(), QString("Change Players"));
        QCOMPARE(HelpTopicOf(&window), 1012);
        QCOMPARE(Child<QGroupBox>(&window, "Frame1")->title(), QString("Select Player Name"));
        auto* ok = Child<QPushButton>(&window, "cmdOK");
        auto* remove = Child<QPushButton>(&window, "cmdRemove");
        auto* cancel = Child<QPushButton>(&window, "cmdCancel");
        QCOMPARE(ok->text(), QString("Switch"));
        QVERIFY(!ok->isEnabled() && !remove->isEnabled());
        QVERIFY(cancel->isVisible() && cancel->isDefault());
        QVERIFY(!Child<QCheckBox>(&window, "chkFastAutoDisplay")->isVisible());
        // The options follow the names in order: Ann 0, Bob 1, Player 2. The slots up to 11 that
        // have no player stay on show, marked unused and disabled.
        QCOMPARE(window.Option(0)->text(), QString("Ann"));
        QVERIFY(!window.Option(2)->isEnabled()); // the current player
        QCOMPARE(window.Option(11)->text(), QString("(Unused)"));
        QVERIFY(!window.Option(11)->isEnabled());

        window.Option(0)->click();
        QVERIFY(ok->isEnabled() && remove->isEnabled());
        // The fake dialogs take their replies from this list, so it must be filled before the
        // click that asks. Reply 1 confirms the removal and reply 2, used below, declines it.
        game.dialogs.answers = { 1 };
        remove->click();
        QCOMPARE(game.dialogs.shown.back().title, std::string("Delete Scoreboard"));
        QCOMPARE(game.dialogs.shown.back().text,
            std::string("Are you sure that you want to remove Ann?"));
        QVERIFY(!game.Exists("ann.scb"));
        // The list closes up after a removal, so Bob moves from slot 1 to slot 0. The slot must
        // not stay checked, or a second click on Remove would be aimed at Bob without anyone
        // having chosen him.
        QCOMPARE(window.Option(0)->text(), QString("Bob"));
        QVERIFY(!window.Option(0)->isChecked());
        QCOMPARE(cancel->text(), QString("Done"));

        // "No" keeps the file.
        window.Option(0)->click();
        game.dialogs.answers = { 2 };
        remove->click();
        QVERIFY(game.Exists("bob.scb"));

        window.Option(0)->click();
        ok->click();
        // Chosen gives the slot, counted from 0, and not the name. ChoosePlayer, below, turns the
        // slot into a name.
        QCOMPARE(window.Chosen(), std::optional<int>(0));

        // Through the port's path: the name chosen, or nothing after Cancel.
        WhenOpen("SwitchForm", [](QWidget* w) {
            Child<QRadioButton>(w, "Option1_0")->click();
            Child<QPushButton>(w, "cmdOK")->click();
        });
        QCOMPARE(
            SkillWindow::ChoosePlayer(game.ctx, game.profile, ChoiceMode::ChangePlayers, nullptr),
            std::optional<std::string>("Bob"));
        WhenOpen("SwitchForm", [](QWidget* w) { Child<QPushButton>(w, "cmdCancel")->click(); });
        QCOMPARE(
            SkillWindow::ChoosePlayer(game.ctx, game.profile, ChoiceMode::ChangePlayers, nullptr),
            std::optional<std::string>());
    }

    void addingAPlayerAndTheNamesRefused() {
        Players game;
        game.Install("player", "fresh.scb");
        game.profile.CurrentPlayer = "Player";
        SkillWindow window(game.ctx, game.profile, ChoiceMode::ChangePlayers, nullptr);
        window.show();
        auto* add = Child<QPushButton>(&window, "cmdAdd");
        auto* frame = Child<QGroupBox>(&window, "Frame2");
        auto* text = Child<QLineEdit>(&window, "Text1");
        auto* addOk = Child<QPushButton>(&window, "cmdAddOK");
        // Kept to show that the window grows while the frame for a new name is open and returns to
        // this height once the name is added.
        const int height = window.height();
        QVERIFY(!frame->isVisible());
        add->click();
        QVERIFY(frame->isVisible());
        QVERIFY(window.height() > height);
        QVERIFY(!addOk->isEnabled());
        // While the frame is open, Add and Cancel are off, so the entry has to be finished with
        // the frame's own buttons first.
        QVERIFY(!add->isEnabled() && !Child<QPushButton>(&window, "cmdCancel")->isEnabled());

        struct Refused {
            const char* name;
            const char* title;
        };
        // The four cases are a path, a space, a name of nine letters, and a name that differs from
        // an existing player only in its capitals. The first two count as invalid names; the
        // others get a message under the program's own title.
        for (const Refused r :
            { Refused { "../x", "Invalid Player Name" }, Refused { "a b", "Invalid Player Name" },
                Refused { "Ninechars", "Quorvane" }, Refused { "PLAYER", "Quorvane" } }) {
            const int beeps = game.sounds.beeps;
            // keyClicks adds to what the field already holds. Each turn therefore depends on the
            // refusal before it having emptied the field.
            QTest::keyClicks(text, r.name);
            // Any text enables OK; the name itself is judged only on the click.
            QVERIFY(addOk->isEnabled());
            addOk->click();
            QCOMPARE(game.dialogs.shown.back().title, std::string(r.title));
            QCOMPARE(game.sounds.beeps, beeps + 1);
            QVERIFY(text->text().isEmpty());
            QVERIFY(frame->isVisible());
        }
        QCOMPARE(ListRoster(game.profile).size(), 1u);
        // Had "../x" been accepted, its file would have landed beside the data folder, so that is
        // where the test looks.
        QVERIFY(!std::filesystem::exists(
            std::filesystem::path(game.data.Path()).parent_path() / "x.scb"));

        QTest::keyClicks(text, "Zoe");
        addOk->click();
        QVERIFY(!frame->isVisible());
        QVERIFY(game.Exists("zoe.scb"));
        QCOMPARE(window.Option(1)->text(), QString("Zoe"));
        QCOMPARE(Child<QPushButton>(&window, "cmdCancel")->text(), QString("Done"));
        QCOMPARE(window.height(), height);

        // Return adds the name as the frame's OK does, and the window stays open.
        add->click();
        QTest::keyClicks(text, "Yan");
        // In a dialog, Return can also press the default button. The checks below make sure it
        // only adds the name and does not close the window as well.
        QTest::keyClick(text, Qt::Key_Return);
        QVERIFY(game.Exists("yan.scb"));
        QVERIFY(window.isVisible());
        QVERIFY(!frame->isVisible());

        add->click();
        Child<QPushButton>(&window, "cmdAddCancel")->click();
        QVERIFY(!frame->isVisible());
        QVERIFY(add->isEnabled());

        // With twelve players the list is full before the frame opens.
        for (int i = 0; ListRoster(game.profile).size() < 12; ++i)
            QVERIFY(AddPlayer(game.profile, "P" + std::to_string(i)));
        // Player, Zoe and Yan were there already, so the loop added nine, P0 to P8. They went
        // straight into the profile's folder behind the open window, so Add must count the roster
        // as it stands at the click.
        const std::size_t shown = game.dialogs.shown.size();
        const int beeps = game.sounds.beeps;
        add->click();
        QCOMPARE(game.sounds.beeps, beeps + 1);
        QCOMPARE(game.dialogs.shown.size(), shown + 1);
        QCOMPARE(game.dialogs.shown.back().title, std::string("Player List Full"));
        QCOMPARE(
            game.dialogs.shown.back().text, std::string("Remove a player before adding another."));
        QVERIFY(!frame->isVisible());
        QCOMPARE(ListRoster(game.profile).size(), 12u);

        // Done after adding changes no player.
        Child<QPushButton>(&window, "cmdCancel")->click();
        // An empty result tells the caller that nobody was picked, even though the roster has
        // changed.
        QCOMPARE(window.Chosen(), std::optional<int>());
    }

    void startUpHasNoCancel() {
        Players game;
        for (const char* name : { "ann", "bob" })
            game.Install(name, "fresh.scb");
        game.profile.CurrentPlayer = "";
        SkillWindow window(game.ctx, game.profile, ChoiceMode::StartUp, nullptr);
        window.show();
        QCOMPARE(window.windowTitle(), QString("Select Player"));
        auto* ok = Child<QPushButton>(&window, "cmdOK");
        QCOMPARE(ok->text(), QString("Select"));
        QVERIFY(!Child<QPushButton>(&window, "cmdCancel")->isVisible());
        QVERIFY(!Child<QPushButton>(&window, "cmdRemove")->isVisible());
        QVERIFY(Child<QPushButton>(&window, "cmdAdd")->isDefault());
        // Escape normally rejects a QDialog. Here the window must ignore it, because a player has
        // to be selected or added first.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        // The option turned on by its toggle action, as a screen reader or voice control does.
        QVERIFY(!ok->isEnabled());
        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(window.Option(1));
        // The toggle action changes the checked state without a click, so OK must be enabled by
        // the change of state. OK also takes over from Add as the default button here.
        option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(window.Option(1)->isChecked());
        QVERIFY(ok->isEnabled());
        QVERIFY(ok->isDefault());
        ok->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.Chosen(), std::optional<int>(1));
    }

    void opponentAndAutoPlayerSkill() {
        Players game;
        game.ctx.prefs.OpponentSkill = SkillLevel::Expert;
        game.ctx.prefs.AutoDialog = true;
        {
            SkillWindow window(game.ctx, game.profile, ChoiceMode::OpponentSkill, nullptr);
            window.show();
            QCOMPARE(window.windowTitle(), QString("Opponent Skill Level"));
            QCOMPARE(HelpTopicOf(&window), 2100);
            // The options are numbered as the skill levels are: Expert is option 3, and option 4,
            // clicked below, gives Champion.
            QVERIFY(window.Option(3)->isChecked());
            QCOMPARE(window.Option(5)->text(), QString::fromStdString(SkillName(5)));
            QVERIFY(!Child<QPushButton>(&window, "cmdCancel")->isVisible());
            QVERIFY(!Child<QPushButton>(&window, "cmdAdd")->isVisible());
            QVERIFY(Child<QPushButton>(&window, "cmdOK")->isDefault());
            QVERIFY(game.Logged("speak:Select opponent skill."));
        }
        WhenOpen("SwitchForm", [](QWidget* w) {
            Child<QRadioButton>(w, "Option1_4")->click();
            Child<QPushButton>(w, "cmdOK")->click();
        });
        // The new level is written straight into the preferences; nothing is returned to the
        // caller.
        SkillWindow::ChangeOpponentSkill(game.ctx, game.profile, nullptr);
        QCOMPARE(game.ctx.prefs.OpponentSkill, SkillLevel::Champion);

        {
            SkillWindow window(game.ctx, game.profile, ChoiceMode::AutoPlayer, nullptr);
            window.show();
            QCOMPARE(window.windowTitle(), QString("AutoPlayer"));
            QCOMPARE(HelpTopicOf(&window), 1006);
            QVERIFY(Child<QCheckBox>(&window, "chkFastAutoDisplay")->isVisible());
            QCOMPARE(Child<QCheckBox>(&window, "chkQuietAutoDisplay")->text(), QString("Quietly"));
            QVERIFY(Child<QPushButton>(&window, "cmdCancel")->isDefault());
            QVERIFY(!Child<QPushButton>(&window, "cmdRemove")->isVisible());
            QVERIFY(game.Logged("speak:Select autoplayer skill."));
        }
        WhenOpen("SwitchForm", [](QWidget* w) {
            Child<QRadioButton>(w, "Option1_1")->click();
            Child<QCheckBox>(w, "chkFastAutoDisplay")->click();
            Child<QPushButton>(w, "cmdOK")->click();
        });
        // The result carries the level from the option's number and one flag for each check box.
        // Only the fast box was clicked, so quickly is set and quietly is not. After Cancel the
        // result is empty, as the last check shows.
        const auto choice = SkillWindow::ChooseAutoPlayerSkill(game.ctx, game.profile, nullptr);
        QVERIFY(choice);
        QCOMPARE(choice->skill, 1);
        QVERIFY(choice->quickly);
        QVERIFY(!choice->quietly);
        WhenOpen("SwitchForm", [](QWidget* w) { Child<QPushButton>(w, "cmdCancel")->click(); });
        QVERIFY(!SkillWindow::ChooseAutoPlayerSkill(game.ctx, game.profile, nullptr));
    }

    // The level may be chosen by a click, by the keys, or by the accessibility tools' Toggle
    // action, which toggles the option without a click.
    void theAutoPlayersOkWaitsForALevelHoweverItIsChosen() {
        Players game;
        // click emits both clicked and toggled, while toggle emits only toggled. The third way
        // goes through the accessibility interface, as a screen reader would.
        const std::vector<std::function<void(QRadioButton*)>> choosers {
            [](QRadioButton* option) { option->click(); },
            [](QRadioButton* option) { option->toggle(); },
            [](QRadioButton* option) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(option);
                // QVERIFY returns only from this lambda, not from the test. The check that the
                // option is checked, after the call, then fails in the test itself.
                QVERIFY(face && face->actionInterface());
                face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            },
        };
        for (const auto& choose : choosers) {
            // A new window for each way of choosing, since OK must start out disabled every time.
            SkillWindow window(game.ctx, game.profile, ChoiceMode::AutoPlayer, nullptr);
            window.show();
            auto* ok = Child<QPushButton>(&window, "cmdOK");
            QVERIFY(!ok->isEnabled());
            choose(window.Option(2));
            QVERIFY(window.Option(2)->isChecked());
            QVERIFY(ok->isEnabled());
            ok->click();
            QCOMPARE(window.Chosen(), std::optional<int>(2));
        }
    }

    void theTableStaysBelowTheMenuBarWhenLaidOutAgainForAnotherPlayer() {
        test::Folders folders;
        GameApp app(folders.Options());
        MainWindow& window = app.Window();
        window.show();
        // The sizes below mean something only once the window is really on show and the menu bar
        // has its height.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* menu = window.menuWidget();
        QVERIFY(menu && menu->isVisible());
        // What a change of player does once the preferences are loaded: no resize comes after.
        window.LayoutTable();
        window.RedrawTable();
        // The table must begin where the menu bar ends and fill the rest: with a menu 22 high in a
        // window of 600, it starts at 22 and is 578 high.
        QCOMPARE(window.centralWidget()->y(), menu->height());
        QCOMPARE(window.centralWidget()->height(), window.height() - menu->height());
    }

    void theMessagesScoresButtonOpensTheRoundsAndLeavesTheMessage() {
        test::Folders folders;
        GameApp app(folders.Options());
        app.Profile().scoreboard.RoundsTable = { { 2, 11011, 40, 25 } };
        // Set only inside the nested step, so it also proves that the scoreboard did open.
        bool seen = false;
        WhenOpen("Dialog", [&](QWidget* dialog) {
            // Armed before the Scores button is clicked, because that click opens the scoreboard
            // and does not return until it closes. The dialog pointer is copied, so the inner step
            // does not depend on the outer step's parameter.
            WhenOpen("Scoreboard", [&, dialog](QWidget* scoreboard) {
                seen = Child<QLabel>(scoreboard, "TitleBar")->text() == "Scores For Current Game"
                    && dialog->isVisible();
                Child<QPushButton>(scoreboard, "OKButton")->click();
                // The message's OK is pressed a little later, once this step has returned and the
                // scoreboard's own loop can end. Pressed at once, it would act while the
                // scoreboard was still closing.
                QTimer::singleShot(20, [&] { app.Dialog().Button(1)->click(); });
            });
            app.Dialog().Button(2)->click();
        });
        // Buttons count from 1 in the order of the captions: 1 is OK and 2 is Scores. Show returns
        // 1, so Scores did not end the message; only the later OK did.
        const int pressed = app.Dialog().Show({ .text = "Finished.  Resume normal play.",
            .captions = { "OK", "Scores" },
            .title = "Quorvane AutoPlayer" });
        QVERIFY(seen);
        QCOMPARE(pressed, 1);
    }
};

// Supplies main with the QApplication these widgets need and runs the slots in the order they are
// declared. The class is declared in a source file, so its generated moc code has to be included
// after it.
QTEST_MAIN(PlayerWindowsTest)
#include "PlayerWindowsTest.moc"
