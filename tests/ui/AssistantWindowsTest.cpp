// The Assistant's windows offscreen: Explain with its labels and buttons, the card Distribution
// with its tags by pixel and their names, the Recall answer read through the accessibility
// interface, the menu items and the message's "Assist" button that reach them, and the
// AutoPlayer from its menu item to its closing message.
#include "AppTestSupport.h"
#include "game/Messages.h"
#include "game/RoundFlow.h"
#include "opponent/ComputerOpponent.h"
#include "shell/Commands.h"
#include "shell/EngineAssistant.h"
#include "support/FakePorts.h"
#include "support/TableSetup.h"
#include "ui/CardDistWindow.h"
#include "ui/SkillWindow.h"
#include "ui/WizardWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace quorvane;
using namespace quorvane::test;

namespace {
// Runs the step once the modal window now opening shows.
void WhenShown(std::function<void()> step) {
    // A zero timer fires on the next pass of the event loop, which here is the loop that the
    // window's exec() starts. So the step must be queued before exec() or RunCommand, which do not
    // return until the window has closed.
    QTimer::singleShot(0, qApp, std::move(step));
}

// Runs the step once the condition holds, looking every few milliseconds.
void Once(std::function<bool()> ready, std::function<void()> step) {
    // The timer belongs to the application and keeps looking until the condition has held, so
    // whatever the two functions refer to must live that long. Several of these can wait at once,
    // as long as their conditions tell the windows apart.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, step] {
        if (!ready())
            return;
        // Stopped before the step runs, because a step may open another window with a loop of its
        // own, where a running timer would find the condition true and run the step again.
        // deleteLater() is needed since the timer is still sending its signal here.
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start(10);
}

template <class Window> Window* ActiveModal() {
    // Null when no modal window is open and also when the open one is of another class, so the
    // same call serves as a condition to wait for and as the way to reach the window.
    return qobject_cast<Window*>(QApplication::activeModalWidget());
}

QString Accessible(QWidget* widget, QAccessible::Text kind = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // An empty string stands for a widget without an accessible interface, so a comparison with
    // the expected name fails instead of crashing.
    return face ? face->text(kind) : QString();
}

// How many pixels of the cell have exactly the colour.
int PixelsOf(const QImage& picture, const QRect& cell, const QColor& colour) {
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence the <=: a cell
    // with top 10 and height 5 covers rows 10 to 14. Pixels that smoothing has blended with the
    // background differ from the colour and are not counted.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

// The skill window's AutoPlayer mode, answered in advance; the round scores' window, counted.
class FakedSkillWindows : public NullCommandWindows {
public:
    std::optional<AutoPlayerChoice> ChooseAutoPlayerSkill() override {
        // The test for realWindowOf decides for both pointers, so realProfileOf must be set along
        // with it. With neither set, the prepared choice is returned, which is empty unless a test
        // fills it.
        return realWindowOf
            ? SkillWindow::ChooseAutoPlayerSkill(*realWindowOf, *realProfileOf, nullptr)
            : choice;
    }
    std::optional<AutoPlayerChoice> choice;
    GameContext* realWindowOf = nullptr; // the real skill window asks instead
    PlayerProfile* realProfileOf = nullptr;
};

// Records that switch the AutoPlayer off after a finished game, or after a round.
class StopAfter : public GameRecords {
public:
    // Takes the pointer by reference because AutoTable builds its records before the context they
    // must reach. The pointer is still null at this moment and is read only when a round or game
    // is recorded.
    StopAfter(GameContext*& ctx, const PlayerProfile& profile)
        : ctx_(ctx)
        , profile_(profile) { }
    void RecordRound(SkillLevel, int, int) override {
        // Keeps the name the profile carries while the AutoPlayer is at work, so that a test can
        // compare it with the name found there after the run.
        playerDuringPlay = profile_.CurrentPlayer;
        // Without afterRound the rounds go on until RecordGame asks for the stop, which it does in
        // either case.
        if (afterRound)
            ctx_->autoPlay.StopRequested = true;
    }
    void RecordGame(SkillLevel, int, int) override { ctx_->autoPlay.StopRequested = true; }
    void ClearGameInProgress() override { }
    bool afterRound = false;
    std::string playerDuringPlay;

private:
    GameContext*& ctx_;
    const PlayerProfile& profile_;
};

// The AutoPlayer's table: the real message window and the real engine, the rest faked.
struct AutoTable {
    // Members are built in the order they are declared, and the context's ports take references to
    // the ones above it. The fakes, the dialog and its port, the opponent and the records must
    // therefore stay ahead of ctx.
    TestGame fakes;
    QWidget main;
    DialogWindow dialog { &main };
    WindowDialogs dialogs { dialog };
    ComputerOpponent opponent;
    GameContext* self = nullptr;
    PlayerProfile profile;
    StopAfter records { self, profile };
    GameContext ctx { Ports { dialogs, fakes.view, fakes.sounds, fakes.speech, fakes.clock,
                          opponent, records, fakes.shell, fakes.music },
        RandomSource { 5 } };
    FakedSkillWindows windows;
    EngineAssistant assistant { ctx, profile };
    AppState app;
    AutoTable() {
        // From here on the records can reach the context through their reference to this pointer.
        // The table holds pointers into itself, here and in app, so it must stay where it was
        // built and not be copied.
        self = &ctx;
        ctx.prefs = fakes.ctx.prefs;
        profile.CurrentPlayer = "Ann";
        app.commandWindows = &windows;
        app.assistant = &assistant;
        main.resize(800, 600);
    }
};
} // namespace

// Qt Test runs each private slot as a test of its own. The slots share no members: each builds its
// own game and windows, so one can be changed or run alone without the others.
class AssistantWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void explainShowsTheSituationPlacedOverTheTableAndReadsItAloud() {
        TestGame game;
        // Set before the window is built, since speech decides whether the button that reads aloud
        // is there and where OK stands. The next test covers the same window with speech off.
        game.ctx.prefs.SpeakToMe = true;
        UserTurn(game.ctx, TurnPhase::TakeCard, "5C 6C 7C");
        QWidget main;
        main.setGeometry(100, 50, 800, 600);
        WizardWindow window(game.ctx, &main);
        QCOMPARE(window.windowTitle(), QString("Take A Card"));
        QCOMPARE(window.First()->text(),
            QString("Take a new card from the stock.  Alternatively, you may take the last card "
                    "of the discard heap."));
        QCOMPARE(window.Second()->text(),
            QString("Or you may select any discard, if you are able to meld it on this turn."));
        QCOMPARE(window.First()->palette().color(QPalette::Window),
            QColor(192, 192, 192)); // the DialogBackColor
        // The window has not been shown yet, so isVisible() would be false for its children.
        // isVisibleTo() asks whether the button would show once its window does.
        QVERIFY(window.ReadIt()->isVisibleTo(&window));
        QCOMPARE(window.Ok()->x(), 144);
        QVERIFY(window.Ok()->isDefault());
        // Centred on the main window and then 10 pixels lower. A window 300 wide would stand (800
        // - 300) / 2 = 250 pixels to the right of the main window's left edge.
        QCOMPARE(window.x(), main.frameGeometry().left() + (800 - window.width()) / 2);
        QCOMPARE(window.y(), main.frameGeometry().top() + (600 - window.height()) / 2 + 10);

        bool checked = false;
        WhenShown([&] {
            QCOMPARE(game.speech.spoken.back(), std::string("These are your options."));
            QCOMPARE(window.focusWidget(), window.Ok());
            QCOMPARE(Accessible(window.First()), window.First()->text());
            QTest::mouseClick(window.ReadIt(), Qt::LeftButton);
            // The expected speech is built from the window's own texts, so what is read aloud must
            // agree with what is on the screen.
            QCOMPARE(game.speech.spoken.back(), ExplainReading(window.Texts()));
            QVERIFY(window.isVisible()); // reading leaves it open
            QTest::mouseClick(window.Ok(), Qt::LeftButton);
            // Shows after exec() that the step really ran. Without it a window that closed early
            // would pass with none of these checks made.
            checked = true;
        });
        window.exec();
        QVERIFY(checked);
        QVERIFY(!window.isVisible());
        QVERIFY(game.Logged("view:PointerToNextAction"));
    }

    void explainWithoutSpeechHasOnlyOkInTheMiddle() {
        TestGame game;
        game.ctx.prefs.SpeakToMe = false;
        UserTurn(game.ctx, TurnPhase::RoundOver, "5C");
        WizardWindow window(game.ctx, nullptr);
        QCOMPARE(window.windowTitle(), QString("Assist"));
        QCOMPARE(window.First()->text(), QString());
        QVERIFY(!window.ReadIt()->isVisibleTo(&window));
        // Halving whole numbers can lose a pixel on either side, so one is allowed: a button 75
        // wide at 112 has its middle at 112 + 37 = 149, in a window 300 wide whose middle is 150.
        QVERIFY(std::abs(window.Ok()->x() + window.Ok()->width() / 2 - window.width() / 2) <= 1);
    }

    void distributionDrawsEachTagInItsColourAndNamesEveryCell() {
        TestGame game;
        GameState& s = game.ctx.state;
        game.ctx.prefs.DialogBackColor = 0x00C0FFFF; // a pale yellow, 0x00BBGGRR
        UserTurn(game.ctx, TurnPhase::TakeCard, "2C 7D", "3C 4C", "");
        // Puts the same card back in its slot, now marked as taken by the player. That mark alone
        // separates its tag \"Ps\" from the \"Pu\" of the Two of Clubs, which keeps the mark
        // UserTurn gave it.
        s.PlayerHand[SlotOf(s.PlayerHand, "7D")] = Card("7D", ByPlayer);
        SetDiscards(s, "2H 7H", ByOpponent);
        // The pile counts from 1. Both discards were marked as the opponent's, and this one
        // becomes the card from the stock, so the Two of Hearts shows \"Di\" while the Seven stays
        // \"Do\".
        s.DiscardPile[1] = Card("2H", FromStock);
        s.OpponentHand[SlotOf(s.OpponentHand, "KS")] = Card("KS", ByPlayer);
        AddMeld(s, "9D 9S 9H", SideCode::Player);
        AddMeld(s, "5S 6S 7S", SideCode::Opponent);
        game.ctx.prefs.OpponentSkill = SkillLevel::Master;
        QWidget main;
        main.resize(800, 600);
        CardDistWindow window(game.ctx, &main);

        QCOMPARE(window.ColumnHeading()->text(), QString(" 2  3  4  5  6  7  8  9 10  J  Q  K  A"));
        QCOMPARE(Accessible(window.RowHeading()), QString("C  D  S  H"));
        const QImage picture = window.Picture()->grab().toImage();
        // The preference stores blue in the high byte and red in the low one, so 0x00C0FFFF
        // becomes red FF, green FF, blue C0.
        const QColor back(0xFF, 0xFF, 0xC0);
        QCOMPARE(picture.pixelColor(1, 1), back);
        const struct {
            int row, column; // Clubs 0 .. Hearts 3; 2 .. King, then the ace
            const char* tag;
            QColor colour;
            const char* name;
        } cells[] = {
            { 3, 0, "Di ", QColor(0, 0, 255), "Two of Hearts: Initial discard from stock" },
            { 3, 5, "Do ", QColor(0, 0, 255), "Seven of Hearts: Discarded by opponent" },
            { 2, 11, "Os ", QColor(128, 0, 128), "King of Spades: Seen taken by opponent" },
            { 1, 5, "Ps ", QColor(0, 128, 0), "Seven of Diamonds: Seen taken by player" },
            { 0, 0, "Pu ", QColor(0, 128, 0), "Two of Clubs: Unseen in player hand" },
            { 1, 7, "Mp ", QColor(128, 128, 0), "Nine of Diamonds: Melded by player" },
            { 2, 4, "Mo ", QColor(128, 128, 0), "Six of Spades: Melded by opponent" },
            { 0, 1, " - ", QColor(0, 0, 0), "Three of Clubs: Unseen (in stock or opponent hand)" },
        };
        // The five colours the tags can have in this table. Each cell must contain its own and
        // none of the other four, which also catches a tag painted over its neighbour.
        const QColor all[] = { QColor(0, 0, 255), QColor(128, 0, 128), QColor(0, 128, 0),
            QColor(128, 128, 0), QColor(0, 0, 0) };
        for (const auto& c : cells) {
            // The column is the rank less two, so the seven stands in column 5 and the king, as
            // 13, in column 11.
            QLabel* cell = window.Cell(c.row, c.column);
            QCOMPARE(cell->text(), QString(c.tag));
            QCOMPARE(Accessible(cell), QString(c.name));
            QVERIFY2(PixelsOf(picture, cell->geometry(), c.colour) > 0, c.name);
            for (const QColor& other : all) {
                if (other != c.colour)
                    QVERIFY2(PixelsOf(picture, cell->geometry(), other) == 0, c.name);
            }
        }

        WhenShown([&] {
            QCOMPARE(window.focusWidget(), window.Done());
            // The legend goes through the game's dialogs, which are the fakes here, so it is
            // answered without a second window and can be read from their list afterwards.
            QTest::mouseClick(window.Legend(), Qt::LeftButton);
            QVERIFY(window.isVisible());
            QTest::mouseClick(window.Done(), Qt::LeftButton);
        });
        window.exec();
        QVERIFY(!window.isVisible());
        const MessageRequest& legend = game.dialogs.shown.back();
        QCOMPARE(legend.title, std::string("Card Distribution Legend"));
        QCOMPARE(legend.text, DistributionLegend());
        QCOMPARE(legend.captions, (std::array<std::string, 4> { "OK", "", "", "" }));
        QVERIFY(game.Logged("view:PointerToNextAction"));
    }

    void aPersianGridIsWiderByTheJokersColumnAndALargerFontWiderStill() {
        TestGame game;
        UserTurn(game.ctx, TurnPhase::TakeCard, "2C");
        // Built before the rule changes, because a window takes its columns from the rules as they
        // stand when it is made. Changing the order would make both grids alike.
        CardDistWindow plain(game.ctx, nullptr);
        game.ctx.prefs.rules.Persian = true;
        CardDistWindow persian(game.ctx, nullptr);
        // Thirteen ranks and the joker, which therefore has column 13 when counted from 0.
        QCOMPARE(persian.View().rows[0].size(), 14u);
        QVERIFY(persian.Picture()->width() > plain.Picture()->width());
        QCOMPARE(Accessible(persian.Cell(0, 13)),
            QString("Joker (Clubs row): Unseen (in stock or opponent hand)"));
        // A larger font scale makes a larger grid.
        CardDistWindow large(game.ctx, nullptr, 12.0);
        QVERIFY(large.Picture()->width() > persian.Picture()->width());
        QVERIFY(large.width() > persian.width());
    }

    void withAutoDialogThePointerGoesToOkAndToDoneButNotForTheAutoPlayer() {
        // AutoDialog is on in both runs and only the AutoPlayer's flag differs, so a pointer that
        // stays away in the second run is due to that flag.
        for (const bool autoPlaying : { false, true }) {
            TestGame game;
            game.ctx.prefs.AutoDialog = true;
            game.ctx.autoPlay.AutoPlayerRunning = autoPlaying;
            UserTurn(game.ctx, TurnPhase::TakeCard, "5C");
            const QPoint away(3, 3);
            QPoint onOk, okCentre, onDone, doneCentre;
            {
                QCursor::setPos(away);
                WizardWindow wizard(game.ctx, nullptr);
                WhenShown([&] {
                    // The inner step is queued from the outer one and so runs a pass later, after
                    // what was queued while the window opened. Reading the pointer in the outer
                    // step could come before it has been moved.
                    WhenShown([&] {
                        onOk = QCursor::pos();
                        okCentre = wizard.Ok()->mapToGlobal(wizard.Ok()->rect().center());
                        wizard.Ok()->click();
                    });
                });
                wizard.exec();
            }
            {
                QCursor::setPos(away);
                CardDistWindow grid(game.ctx, nullptr);
                WhenShown([&] {
                    WhenShown([&] {
                        // Moved away once more, so that the position read below shows the pointer
                        // coming back to Done after the legend's message and not merely resting
                        // there since the window opened.
                        QCursor::setPos(away);
                        grid.Legend()->click(); // the legend's message is answered by the fakes
                        onDone = QCursor::pos();
                        doneCentre = grid.Done()->mapToGlobal(grid.Done()->rect().center());
                        grid.Done()->click();
                    });
                });
                grid.exec();
            }
            // A null point means that no position was reported. The starting place is (3, 3) and
            // not (0, 0), so a pointer that was simply left alone is not mistaken for this.
            if (onOk == QPoint())
                QSKIP("this platform does not report the pointer");
            if (autoPlaying) {
                QCOMPARE(onOk, away);
                QCOMPARE(onDone, away);
            } else {
                QVERIFY((onOk - okCentre).manhattanLength() <= 2);
                QVERIFY((onDone - doneCentre).manhattanLength() <= 2);
            }
        }
    }

    void theAssistMenuAndTheMessagesAssistButtonReachEachWindow() {
        Folders folders;
        GameApp app(folders.Options());
        GameContext& ctx = app.Ctx();
        {
            // The inner block ends the answerer before the steps below begin. Its timer presses
            // the first button of whatever message opens, and would answer those that the steps
            // want to read or answer otherwise.
            Answerer answerer(app.Dialog());
            QCOMPARE(app.Start(), StartupResult::Running);
            ctx.prefs.NoAnimation = true;
            StartButtonPressed(ctx, app.App());
        }
        QCOMPARE(ctx.state.PlayerHand.CardCount, 13);
        QCOMPARE(ctx.state.Phase, TurnPhase::TakeCard);
        DialogWindow& dialog = app.Dialog();

        // Explain from its menu item.
        QString caption;
        WhenShown([&] {
            auto* wizard = ActiveModal<WizardWindow>();
            QVERIFY(wizard);
            // Copied out while the window is open, since RunCommand returns only after it has
            // closed. The step has to be queued before that call for the same reason.
            caption = wizard->windowTitle();
            wizard->Ok()->click();
        });
        RunCommand(ctx, app.Profile(), app.App(), MenuItem::menuAssist);
        QCOMPARE(
            caption, QString::fromStdString(ExplainSituation(ctx.state, ctx.prefs.rules).caption));

        // Recall, Deduce: the answer's text, as the accessibility interface reads it.
        QString answer;
        Once([&] { return dialog.isVisible() && dialog.Text()->text().startsWith("Recall"); },
            [&] {
                QCOMPARE(dialog.windowTitle(), QString("Quorvane  Assistant"));
                QVERIFY(dialog.Button(3)->isDefault());
                dialog.Button(2)->click();
            });
        // This wait starts together with the one above, and both look at the same dialog. The
        // start of the text tells the question from the answer, so neither step can press a button
        // of the other's message.
        Once([&] { return dialog.isVisible() && dialog.Text()->text().startsWith("\nYou"); },
            [&] {
                answer = Accessible(dialog.Text());
                dialog.Button(1)->click();
            });
        RunCommand(ctx, app.Profile(), app.App(), MenuItem::menuRecall);
        QVERIFY2(
            answer.startsWith("\nYou have not yet seen:\n          Clubs: "), qPrintable(answer));
        // Two of the six line breaks belong to the opening checked above, which leaves four for
        // the rest of the answer.
        QCOMPARE(answer.count('\n'), 6);

        // Distribution, Yes: the grid.
        int rows = 0;
        Once(
            [&] {
                return dialog.isVisible() && dialog.windowTitle() == "Display Card Distribution";
            },
            [&] {
                // The default is the second button, so pressing the default would not bring up the
                // grid. The step has to press the first one.
                QVERIFY(dialog.Button(2)->isDefault());
                dialog.Button(1)->click();
            });
        Once([] { return ActiveModal<CardDistWindow>() != nullptr; },
            [&] {
                auto* grid = ActiveModal<CardDistWindow>();
                rows = static_cast<int>(grid->View().rows.size());
                grid->Done()->click();
            });
        RunCommand(ctx, app.Profile(), app.App(), MenuItem::menuShowDistribution);
        QCOMPARE(rows, 4);

        // A message's "Assist" opens Explain over it and leaves it open.
        bool explained = false;
        bool stayedOpen = false;
        Once([&] { return dialog.isVisible() && dialog.windowTitle() == "You Can't Do That"; },
            [&] { dialog.Button(2)->click(); });
        Once([] { return ActiveModal<WizardWindow>() != nullptr; },
            [&] {
                explained = true;
                ActiveModal<WizardWindow>()->Ok()->click();
                // Queued only after Explain has been closed. Started with the others, it would
                // find the message active before its \"Assist\" had been pressed and answer it too
                // soon.
                Once([&] { return ActiveModal<DialogWindow>() != nullptr; },
                    [&] {
                        stayedOpen = dialog.isVisible();
                        dialog.Button(1)->click();
                    });
            });
        // The result is that of OK. The earlier press of \"Assist\" opened its window without
        // ending the call, otherwise 2 would come back.
        QCOMPARE(ShowMessage(ctx,
                     { .text = "You can't do that.",
                         .captions = { "OK", "Assist" },
                         .title = "You Can't Do That" }),
            1);
        QVERIFY(explained);
        QVERIFY(stayedOpen);
    }

    void theAutoPlayerFromItsMenuEndsWithScoresAfterAFinishedGame() {
        for (const bool wholeGame : { true, false }) {
            AutoTable table;
            // Stopping after a round leaves the game unfinished, the case in which the closing
            // message has no \"Scores\" button.
            table.records.afterRound = !wholeGame;
            table.windows.choice = AutoPlayerChoice { 4, true, true };
            int scoresPressed = 0;
            table.dialog.onScores = [&] { ++scoresPressed; };
            QStringList captions;
            bool stillOpen = false;
            // Answers every message with its first button; the closing one is looked at first.
            QTimer hand;
            // The AutoPlayer runs inside RunCommand, which returns at its end, so the messages
            // have to be answered by a timer from within.
            QObject::connect(&hand, &QTimer::timeout, [&] {
                if (!table.dialog.IsOpen() || !table.dialog.isVisible())
                    return;
                // The captions are gathered once. When they are filled, later ticks go straight to
                // the first button, so \"Scores\" is not pressed a second time.
                if (table.dialog.windowTitle() == "Quorvane AutoPlayer" && captions.isEmpty()) {
                    for (int b = 1; b <= 4; ++b) {
                        if (table.dialog.Button(b)->isVisible())
                            captions << table.dialog.Button(b)->text();
                    }
                    if (table.dialog.Button(2)->isVisible()) {
                        table.dialog.Button(2)->click();
                        // Read between the two clicks: \"Scores\" must leave the message open, and
                        // the click below then closes it.
                        stillOpen = table.dialog.isVisible();
                    }
                }
                table.dialog.Button(1)->click();
            });
            hand.start(10);
            RunCommand(table.ctx, table.profile, table.app, MenuItem::menuAutoPlay);
            hand.stop();

            // The name seen while a round was recorded belongs to the chosen level, and the user's
            // own name must be back in the profile after the run.
            QCOMPARE(table.records.playerDuringPlay, std::string("Champion"));
            QCOMPARE(table.profile.CurrentPlayer, std::string("Ann"));
            QVERIFY(!table.ctx.autoPlay.AutoPlayerRunning);
            if (wholeGame) {
                QCOMPARE(captions, QStringList({ "OK", "Scores" }));
                QCOMPARE(scoresPressed, 1);
                QVERIFY(stillOpen);
            } else {
                QCOMPARE(captions, QStringList({ "OK" }));
                QCOMPARE(scoresPressed, 0);
            }
        }
    }

    // Every level of the skill window, Grandmaster too, starts the AutoPlayer at that level.
    void theAutoPlayerPlaysAtEachLevelChosenInItsSkillWindow() {
        for (int level = 0; level < kSkillLevelCount; ++level) {
            AutoTable table;
            // One round is enough to see the name in play, and it spares a whole game for each
            // level.
            table.records.afterRound = true;
            table.windows.realWindowOf = &table.ctx;
            table.windows.realProfileOf = &table.profile;
            bool chosen = false;
            QTimer hand;
            QObject::connect(&hand, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                // The flag makes the choice happen once. From then on the timer answers the
                // messages of the run with their first button.
                if (!chosen && modal && modal->objectName() == "SwitchForm" && modal->isVisible()) {
                    chosen = true;
                    // The radio buttons are found by object name and numbered from 0 like the
                    // levels, so level 2 is \"Option1_2\". The level must be picked before OK is
                    // pressed.
                    modal->findChild<QRadioButton*>(QString("Option1_%1").arg(level))->click();
                    modal->findChild<QPushButton*>("cmdOK")->click();
                } else if (table.dialog.IsOpen() && table.dialog.isVisible()) {
                    table.dialog.Button(1)->click();
                }
            });
            hand.start(10);
            RunCommand(table.ctx, table.profile, table.app, MenuItem::menuAutoPlay);
            hand.stop();
            QVERIFY(chosen);
            QCOMPARE(table.records.playerDuringPlay, SkillName(level));
            QCOMPARE(table.profile.CurrentPlayer, std::string("Ann"));
        }
    }
};

// Supplies main() with a QApplication, which widgets need. The include below it brings in the code
// that moc generates for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(AssistantWindowsTest)
#include "AssistantWindowsTest.moc"
