// The program as a player launches it, offscreen, with what the player stored: the opponent's
// cards face up at once after Apply and again after a restart, the card size stored with a resize
// mode, the first run's window size kept for the next start, and the table painted behind the
// start-up choice of player.
#include "AppTestSupport.h"
#include "core/Menus.h"
#include "table/CardPainter.h"
#include "ui/GameApp.h"
#include "ui/PreferencesWindow.h"
#include "ui/SkillWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

using namespace quorvane;
using namespace quorvane::test;

namespace {

void Store(const QString& iniFile, const QString& key, const QString& value) {
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.setValue(key, value);
}

QString IniOf(Folders& folders) {
    return folders.config.filePath("Quorvane.ini");
}

// A run that was ended cleanly before, so the next start asks nothing about safe mode.
void EndedCleanly(Folders& folders) {
    Store(IniOf(folders), "Quorvane/LastExitOK", "-1");
}

// Whether the opponent's last card is drawn with its face where the window shows it.
bool OpponentFaceShown(MainWindow& window) {
    const Hand& hand = window.Ctx().state.OpponentHand;
    const HandLayout& row = window.Display().opponentHand;
    const QImage face = window.CardPicture(hand[hand.SlotCount], false, false)
                            .convertToFormat(QImage::Format_RGB32);
    const QRect inner(4, 4, face.width() - 8, face.height() - 8);
    const QImage& area = window.Area(TableArea::OpponentArea)->Image();
    const QImage shown
        = area.copy(inner.translated(row.offset + (hand.SlotCount - 1) * row.fit.step, 0))
              .convertToFormat(QImage::Format_RGB32);
    return shown == face.copy(inner);
}

// Presses the start button and answers who starts.
void Deal(GameApp& app) {
    Answerer dealing(app.Dialog(), { 1 });
    const StatusBarLayout& bar = app.Window().StatusLayout();
    QTest::mouseClick(app.Window().StatusBar(), Qt::LeftButton, {},
        QPoint(bar.iconsX + bar.ButtonWidth() / 2, (bar.BoxTop() + bar.BoxBottom()) / 2));
    QVERIFY(!app.Ctx().state.NoRound);
}

} // namespace

class StoredPreferencesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theOpponentsCardsTurnFaceUpAtOnceOnApplyAndAgainAfterARestart() {
        Folders folders;
        {
            GameApp app(folders.Options());
            {
                Answerer skip(app.Dialog(), { 1 });
                QCOMPARE(app.Start(), StartupResult::Running);
            }
            Deal(app);
            QVERIFY(!OpponentFaceShown(app.Window()));
            bool seenAtApply = false;
            QTimer::singleShot(0, [&] {
                auto* preferences = app.Window().findChild<PreferencesWindow*>("Config");
                QVERIFY(preferences);
                preferences->findChild<QCheckBox*>("optnum_30")->click();
                preferences->findChild<QPushButton*>("cmdApply")->click();
                seenAtApply = OpponentFaceShown(app.Window());
                preferences->findChild<QPushButton*>("cmdOK")->click();
            });
            app.CommandWindows().OpenPreferences();
            QVERIFY(seenAtApply);
            QVERIFY(OpponentFaceShown(app.Window()));
            QCOMPARE(Setting(IniOf(folders), "Player/ShowOpponent"), QString("-1"));
            // A new deal keeps them face up.
            app.Ctx().state.NoRound = true;
            app.Ctx().flow.WaitingForStart = true;
            Deal(app);
            QVERIFY(OpponentFaceShown(app.Window()));
        }
        EndedCleanly(folders);
        GameApp again(folders.Options());
        QCOMPARE(again.Start(), StartupResult::Running);
        Deal(again);
        QVERIFY(OpponentFaceShown(again.Window()));
    }

    void aCardSizeStoredWithAResizeModeIsTheOneTheTableStartsWith() {
        const struct {
            const char* resolution;
            const char* cardSize;
            QSize window;
            int cardWidth;
        } cases[] = {
            { "1280", "24", { 1280, 1024 }, 112 }, // "Resize to largest possible"
            { "1280", "14", { 1280, 1024 }, 112 }, // "Resize per window size"
            { "1024", "14", { 1024, 768 }, 90 },
            { "1024", "21", { 1024, 768 }, 112 }, // the largest possible, not the stored Small
            { "1280", "3", { 1280, 1024 }, 90 }, // no resize: the stored size
        };
        for (const auto& c : cases) {
            Folders folders;
            Store(IniOf(folders), "Quorvane/FirstRun", "12000");
            Store(IniOf(folders), "Player/Resolution", c.resolution);
            Store(IniOf(folders), "Player/CardSize", c.cardSize);
            EndedCleanly(folders);
            GameApp app(folders.Options());
            app.Window().SetScreen({ 1920, 1080, 0 });
            QCOMPARE(app.Start(), StartupResult::Running);
            QTRY_COMPARE(app.Window().frameGeometry().size(), c.window);
            QCOMPARE(app.Window().CardWidth(), c.cardWidth);
            QCOMPARE(CardSizeForIndex(app.Ctx().prefs.CardSize)->width, c.cardWidth);
        }
    }

    void aRestartAfterTheFirstRunOpensAtTheSizeTheFirstRunChose() {
        Folders folders;
        {
            GameApp app(folders.Options());
            app.Window().SetScreen({ 800, 600, 0 });
            Answerer skip(app.Dialog(), { 1 });
            QCOMPARE(app.Start(), StartupResult::Running);
            QTRY_COMPARE(app.Window().frameGeometry().size(), QSize(800, 600));
            QCOMPARE(app.Window().CardWidth(), 90);
        }
        EndedCleanly(folders);
        GameApp again(folders.Options());
        again.Window().SetScreen({ 800, 600, 0 });
        QCOMPARE(again.Start(), StartupResult::Running);
        QTRY_COMPARE(again.Window().frameGeometry().size(), QSize(800, 600));
        QCOMPARE(again.Window().CardWidth(), 90);
    }

    // With two players and none to resume, start-up asks who plays, over the game window.
    void theStartUpChoiceOfPlayerStandsOverThePaintedTable() {
        Folders folders;
        for (const char* name : { "ann.scb", "bob.scb" })
            QFile(folders.data.filePath(name)).open(QIODevice::WriteOnly);
        GameApp app(folders.Options());
        QColor behind;
        QColor table;
        QTimer chooser;
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto* choice = dynamic_cast<SkillWindow*>(QApplication::activeModalWidget());
            if (!choice || !choice->isVisible())
                return;
            chooser.stop();
            QVERIFY(app.Window().isVisible());
            const QImage shown = app.Window().grab().toImage();
            behind = shown.pixelColor(shown.width() / 2, shown.height() / 2);
            table = ToQColor(app.Ctx().prefs.MainTableColor);
            choice->Option(1)->click();
            choice->findChild<QPushButton*>("cmdOK")->click();
        });
        chooser.start(20);
        Answerer skip(app.Dialog(), { 1 });
        QCOMPARE(app.Start(), StartupResult::Running);
        QCOMPARE(QString::fromStdString(app.Profile().CurrentPlayer), QString("Bob"));
        QCOMPARE(behind, table);
    }
};

QTEST_MAIN(StoredPreferencesTest)
#include "StoredPreferencesTest.moc"
