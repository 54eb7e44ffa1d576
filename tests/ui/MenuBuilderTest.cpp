// The menu bar and the pop-up menu built from the menu tree, offscreen: the captions with their
// access keys, the guard, the states the engine sets, and the pop-up's choices.
#include "ui/MenuBuilder.h"

#include "core/Cards.h"
#include "core/LanguageInUse.h"
#include "ports/NullShellPorts.h"
#include "shell/MenuRules.h"
#include "support/CardNotation.h"
#include "support/FakePorts.h"
#include "ui/AppCommandWindows.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvane;

namespace {

// Where the commands that leave the engine went.
class RecordingWindows : public NullCommandWindows {
public:
    // The log is the game's own, held by reference, so entries from these windows fall in one
    // sequence with those the other fakes write, such as "sound:beep". The log must outlive this
    // object.
    explicit RecordingWindows(test::EventLog& log)
        : log_(log) { }
    void Help(HelpRequest request) override {
        // Only the request for the contents gets an entry of its own; every other request is
        // written as "windows:Help".
        log_.push_back(request == HelpRequest::Contents ? "windows:HelpContents" : "windows:Help");
    }
    void About() override { log_.push_back("windows:About"); }
    void OpenPreferences() override { log_.push_back("windows:Preferences"); }

private:
    test::EventLog& log_;
};

// Joins a fake game to a real menu builder and main window, so a test can trigger an action or
// change the engine's state and read the result from the actions, the dialogs shown or the log.
struct Fixture {
    Fixture()
        : windows(game.log)
        , menus(game.ctx, game.profile, game.app, &window) {
        // Functions such as EnableRoundCommands are handed only game.app, so these pointers are
        // how the engine's calls and commands reach the menus and windows of this fixture.
        game.app.menuBar = &menus;
        game.app.commandWindows = &windows;
        window.setMenuBar(menus.Bar());
    }
    // The body runs before any member is destroyed, so the app no longer points at the menus and
    // windows while they are torn down.
    ~Fixture() {
        game.app.menuBar = nullptr;
        game.app.commandWindows = nullptr;
    }
    // Returns a copy, so a size or entry taken from it does not change with later events; call it
    // again to see them.
    std::vector<std::string> Log() const { return game.log; }

    // The order of these members matters: windows takes the game's log and menus takes the game's
    // parts and the window's address, so both must come after them. Destruction runs the other
    // way, and the game goes last.
    test::TestGame game;
    RecordingWindows windows;
    QMainWindow window;
    MenuBuilder menus;
};

// Writes each separator as "-", so one comparison checks captions, order and grouping together.
// Hidden actions are listed too, because QMenu::actions() returns them.
QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    return texts;
}

} // namespace

class MenuBuilderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theBarAndThePopupHoldTheTreesCaptionsAndAccessKeys() {
        Fixture f;
        QStringList titles;
        for (const QAction* action : f.menus.Bar()->actions())
            titles << action->text();
        QCOMPARE(titles, QStringList({ "&Game", "&Edit", "&View", "&Assist", "&Help" }));

        // In a Qt caption the letter after "&" is the access key, so "Re&deal Game" answers to D.
        // Moving an ampersand changes the key and fails the comparison just as a changed word
        // does.
        QCOMPARE(Texts(f.menus.MenuOf(MenuItem::menuGame)),
            QStringList({ "&AutoPlayer", "&Change Players...", "-", "&Restart Round",
                "Re&deal Game", "-", "Reset Score&board", "&Save Scoreboard", "-", "E&xit" }));
        QCOMPARE(Texts(f.menus.MenuOf(MenuItem::menuEdit)),
            QStringList(
                { "&Undo", "-", "S&wap Cards", "-", "&Music Playing", "-", "&Preferences..." }));
        QCOMPARE(Texts(f.menus.MenuOf(MenuItem::menuView)),
            QStringList({ "&Round Scores", "&Game Scores", "-", "&League Table", "&Hall Of Fame",
                "-", "Toggle Rules/&Bonuses", "&Full Screen", "-", "&Progress Chart..." }));
        QCOMPARE(Texts(f.menus.MenuOf(MenuItem::menuAssistant)),
            QStringList({ "&Explain", "&Suggest", "-", "&Recall", "&Distribution" }));
        QCOMPARE(Texts(f.menus.MenuOf(MenuItem::menuHelp)),
            QStringList({ "&Help On Help", "-", "Main &Contents", "&Search Topics", "-",
                "ReadMe &File (Halberin)", "&ReadMe File (Quorvane)",
                "&Halberin Home Page (Internet)", "-", "&About Quorvane" }));
        // The pop-up's captions carry no access keys. "Discard" stands in the list although it
        // starts hidden, since Texts does not look at visibility.
        QCOMPARE(Texts(f.menus.Popup()),
            QStringList({ "Discard", "-", "Preferences...", "Music Playing", "-", "Change Players",
                "Change Skill", "-", "Round Scores", "Game Scores", "Progress Chart...", "-",
                "Help" }));
        // The pop-up is not on the bar.
        QVERIFY(!f.menus.Bar()->actions().contains(f.menus.Popup()->menuAction()));
        // The items carry their control names.
        QCOMPARE(f.menus.Action(MenuItem::MenuQuit)->objectName(), QString("MenuQuit"));
        QCOMPARE(f.menus.MenuOf(MenuItem::menuAssistant)->objectName(), QString("menuAssistant"));
    }

    void theItemsStartAsTheTreeGivesThem() {
        // Nothing is dealt and no engine function is called after the fixture is built, so the
        // states read below are the ones the menus were constructed with.
        Fixture f;
        QVERIFY(!f.menus.Action(MenuItem::menuPlayerUndo)->isEnabled());
        QVERIFY(!f.menus.Action(MenuItem::menuMusicNowPlaying)->isEnabled());
        QVERIFY(!f.menus.Action(MenuItem::menuDiscard)->isVisible());
        QVERIFY(!f.menus.Action(MenuItem::discdummy)->isVisible());
        // The two music items start differently: the one in the Edit menu is visible but disabled,
        // while the one in the pop-up is hidden. SetMusicPlaying has to change both.
        QVERIFY(!f.menus.Action(MenuItem::menuPopPlaying)->isVisible());
        QVERIFY(f.menus.Action(MenuItem::menuSwitch)->isEnabled());
        QVERIFY(!f.menus.Action(MenuItem::menuAutoPlay)->isChecked());
    }

    void aGuardedItemWhileTheTableIsHeldOnlyBeeps() {
        // Either flag alone must hold the table. The first pass sets Busy with the AutoPlayer
        // stopped, the second has the AutoPlayer running with Busy false, each on a fresh fixture.
        for (const bool autoPlayer : { false, true }) {
            Fixture f;
            // The phase is one in which the user is to act, so the table is held by the flag set
            // below and not by the opponent's turn.
            f.game.state().Phase = TurnPhase::TakeCard;
            f.game.ctx.flow.Busy = !autoPlayer;
            f.game.ctx.autoPlay.AutoPlayerRunning = autoPlayer;
            // Entries written while setting up would break the exact comparison below.
            f.game.log.clear();
            f.menus.Action(MenuItem::menuRestartRound)->trigger();
            f.menus.Action(MenuItem::menuHelpContents)->trigger();
            f.menus.Action(MenuItem::menuConfigure)->trigger();
            // Comparing the whole log also shows that Help and Preferences never reached the
            // command windows, which would have added "windows:" entries. The empty dialog list
            // shows that the restart did not even ask its question.
            QCOMPARE(f.Log(), (test::EventLog { "sound:beep", "sound:beep", "sound:beep" }));
            QVERIFY(f.game.dialogs.shown.empty());
            // About is not guarded.
            f.menus.Action(MenuItem::MenuAbout)->trigger();
            QCOMPARE(f.Log().back(), std::string("windows:About"));
        }
    }

    void anItemRunsItsCommandWhenNothingHoldsTheTable() {
        Fixture f;
        f.game.dialogs.answers = { 2 }; // "No" to "Are You Sure?"
        f.menus.Action(MenuItem::menuRestartRound)->trigger();
        // Exactly one dialog proves that the command ran up to its question. The answer prepared
        // above declines it, so the round is not restarted.
        QCOMPARE(f.game.dialogs.shown.size(), std::size_t { 1 });
        QCOMPARE(f.game.dialogs.shown[0].title, std::string("Restart Round"));
        QCOMPARE(f.game.dialogs.shown[0].text, std::string("Are You Sure?"));
        f.menus.Action(MenuItem::menuConfigure)->trigger();
        QCOMPARE(f.Log().back(), std::string("windows:Preferences"));
    }

    void theActionsFollowTheStatesTheEngineSets() {
        Fixture f;
        // One call must switch off the whole group of commands that act on a round. AutoPlayer is
        // not in the group and stays available, which is checked after the loop.
        EnableRoundCommands(f.game.app, false);
        for (MenuItem item :
            { MenuItem::menuRestartRound, MenuItem::menuDeal, MenuItem::menuAssist,
                MenuItem::menuHint, MenuItem::menuSwitch, MenuItem::menuShowDistribution,
                MenuItem::menuRecall, MenuItem::menuClearScoreboard, MenuItem::menuSaveScoreboard })
            QVERIFY(!f.menus.Action(item)->isEnabled());
        QVERIFY(f.menus.Action(MenuItem::menuAutoPlay)->isEnabled());
        EnableRoundCommands(f.game.app, true);
        QVERIFY(f.menus.Action(MenuItem::menuDeal)->isEnabled());

        EnableTopMenus(f.game.app, false);
        // The titles on the bar are themselves actions, so their enabled state is read from the
        // bar and not from the items inside the menus.
        for (QAction* title : f.menus.Bar()->actions())
            QVERIFY(!title->isEnabled());
        EnableTopMenus(f.game.app, true);
        for (QAction* title : f.menus.Bar()->actions())
            QVERIFY(title->isEnabled());

        SetItemChecked(f.game.app, MenuItem::menuAutoPlay, true);
        QVERIFY(f.menus.Action(MenuItem::menuAutoPlay)->isChecked());
        SetItemChecked(f.game.app, MenuItem::menuAutoPlay, false);
        QVERIFY(!f.menus.Action(MenuItem::menuAutoPlay)->isChecked());

        // One call updates both music items, each in its own way: the Edit menu's item becomes
        // enabled and the pop-up's becomes visible.
        SetMusicPlaying(f.game.app, true);
        QVERIFY(f.menus.Action(MenuItem::menuMusicNowPlaying)->isEnabled());
        QVERIFY(f.menus.Action(MenuItem::menuPopPlaying)->isVisible());

        // The caption is rebuilt from the card, so "QS" gives "Discard Queen of Spades". The item
        // and discdummy must appear and vanish together.
        ShowDiscardItem(f.game.app, test::Card("QS"));
        QCOMPARE(f.menus.Action(MenuItem::menuDiscard)->text(), QString("Discard Queen of Spades"));
        QVERIFY(f.menus.Action(MenuItem::menuDiscard)->isVisible());
        QVERIFY(f.menus.Action(MenuItem::discdummy)->isVisible());
        // Zero stands for no card: it hides the item and discdummy and leaves nothing to discard.
        ShowDiscardItem(f.game.app, 0);
        QVERIFY(!f.menus.Action(MenuItem::menuDiscard)->isVisible());
        QVERIFY(!f.menus.Action(MenuItem::discdummy)->isVisible());
    }

    void openingTheEditMenuLooksAtWhatThereIsToUndo() {
        Fixture f;
        QMenu* edit = f.menus.MenuOf(MenuItem::menuEdit);
        f.game.state().ActedThisTurn = true;
        // Invoking the signal by name runs whatever is connected to it without opening a menu,
        // which would block the test. The undo item is worked out at this moment from the state of
        // the turn.
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(f.menus.Action(MenuItem::menuPlayerUndo)->isEnabled());
        f.game.state().ActedThisTurn = false;
        // The flag was changed directly in the state, so the signal is sent again to make the menu
        // look at it anew.
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(!f.menus.Action(MenuItem::menuPlayerUndo)->isEnabled());
    }

    void thePopupOffersTheCardAndRunsTheOtherItemsAfterItCloses() {
        Fixture f;
        QAction* shownDiscard = nullptr;
        // runPopup takes the place of showing the menu and waiting for the user: the action it
        // returns is the one chosen. The action is picked up inside the call, when ExecPopup has
        // already prepared the menu for its card.
        f.menus.runPopup = [&](QMenu&, const QPoint&) {
            shownDiscard = f.menus.Action(MenuItem::menuDiscard);
            return shownDiscard;
        };
        // True tells the caller that Discard was chosen and may go ahead. For the other choices
        // tested here ExecPopup returns false, having run the chosen command itself.
        QVERIFY(f.menus.ExecPopup(test::Card("7H"), QPoint()));
        QCOMPARE(shownDiscard->text(), QString("Discard Seven of Hearts"));
        // While an operation holds the table the discard is not taken.
        f.game.ctx.flow.Busy = true;
        QVERIFY(!f.menus.ExecPopup(test::Card("7H"), QPoint()));
        f.game.ctx.flow.Busy = false;

        f.menus.runPopup
            = [&](QMenu&, const QPoint&) { return f.menus.Action(MenuItem::menuPopHelp); };
        // With card 0 the Discard item stays hidden, but the other items still work: Help is run
        // by the time ExecPopup returns, as the last log entry shows.
        QVERIFY(!f.menus.ExecPopup(0, QPoint()));
        QCOMPARE(f.Log().back(), std::string("windows:HelpContents"));
        QVERIFY(!f.menus.Action(MenuItem::menuDiscard)->isVisible());

        // Nothing chosen: nothing happens.
        const std::size_t before = f.Log().size();
        f.menus.runPopup = [](QMenu&, const QPoint&) { return static_cast<QAction*>(nullptr); };
        QVERIFY(!f.menus.ExecPopup(test::Card("7H"), QPoint()));
        QCOMPARE(f.Log().size(), before);
    }

    void theHelpMenusDocumentsTellWhyTheyCannotOpen() {
        test::TestGame game;
        QTemporaryDir folder;
        game.profile.ProgramFolder = folder.path().toStdString();
        std::vector<QUrl> opened;
        bool associated = true;
        // Stands in for the desktop's opener: it records each address and answers with the current
        // value of associated. It captures by reference, so changing that variable later changes
        // the answer of the same lambda.
        auto open = [&](const QUrl& url) {
            opened.push_back(url);
            return associated;
        };
        // Reads the latest notice and needs at least one to exist. It cannot tell a repeated
        // notice from a missing one, so the checks for silence below compare counts instead.
        auto lastText = [&] { return game.dialogs.shown.back().text; };

        // The program folder is still empty, so the search fails before the opener is called, and
        // opened stays empty for both documents.
        OpenDocumentCommand(game.ctx, game.profile, Document::GamesReadme, open);
        QCOMPARE(lastText(), std::string("Unable to find QUORVANE.TXT"));
        OpenDocumentCommand(game.ctx, game.profile, Document::MakersReadme, open);
        QCOMPARE(lastText(), std::string("Unable to find README.TXT"));
        QVERIFY(opened.empty());

        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. The file is now found, so the opener's refusal leads to the other
        // notice.
        QFile(folder.filePath("quorvane.txt")).open(QIODevice::WriteOnly);
        associated = false;
        OpenDocumentCommand(game.ctx, game.profile, Document::GamesReadme, open);
        QCOMPARE(lastText(), std::string("Unable to associate QUORVANE.TXT"));
        QCOMPARE(game.dialogs.shown.back().title, std::string("Quorvane"));
        QCOMPARE(opened.back(), QUrl::fromLocalFile(folder.filePath("quorvane.txt")));

        associated = true;
        // A successful opening must be silent, so the number of notices is kept and compared after
        // this call and again after the next document.
        const std::size_t notices = game.dialogs.shown.size();
        OpenDocumentCommand(game.ctx, game.profile, Document::GamesReadme, open);
        QCOMPARE(game.dialogs.shown.size(), notices);

        // An installation keeps the readme files with its documents, beside the program folder.
        QTemporaryDir share;
        QVERIFY(QDir(share.path()).mkpath("quorvane") && QDir(share.path()).mkpath("doc/quorvane"));
        game.profile.ProgramFolder = share.filePath("quorvane").toStdString();
        QFile(share.filePath("doc/quorvane/readme.txt")).open(QIODevice::WriteOnly);
        OpenDocumentCommand(game.ctx, game.profile, Document::MakersReadme, open);
        QCOMPARE(game.dialogs.shown.size(), notices);
        // Canonical paths are compared because the document may be reached by another spelling of
        // the same path, such as one that climbs out of the program folder with "..".
        QCOMPARE(QFileInfo(opened.back().toLocalFile()).canonicalFilePath(),
            QFileInfo(share.filePath("doc/quorvane/readme.txt")).canonicalFilePath());
        // In another language, that language's own where the program folder has it, else the
        // English one.
        QVERIFY(QDir(share.path()).mkpath("quorvane/de"));
        QFile(share.filePath("quorvane/de/readme.txt")).open(QIODevice::WriteOnly);
        // Only "de" has a file of its own in the program folder. For "fr" the search falls back to
        // the English file among the documents.
        for (const auto& [language, file] :
            { std::pair { "de", "quorvane/de/readme.txt" }, { "fr", "doc/quorvane/readme.txt" } }) {
            SetLanguageInUse(language);
            OpenDocumentCommand(game.ctx, game.profile, Document::MakersReadme, open);
            QCOMPARE(QFileInfo(opened.back().toLocalFile()).canonicalFilePath(),
                QFileInfo(share.filePath(file)).canonicalFilePath());
        }
        // The language in use is not part of the game object, so it is set back here and does not
        // carry over into the tests that follow.
        SetLanguageInUse("en");
        game.profile.ProgramFolder = folder.path().toStdString();

        // The opener would still answer true here, so the notice does not come from a failed
        // opening.
        OpenDocumentCommand(game.ctx, game.profile, Document::HomePage, open);
        QCOMPARE(lastText(), std::string("Unable to access Internet"));
        // What the build is, never a fixed "(32 Bit)"; the licence and the libraries' credits.
        QCOMPARE(AboutText(),
            std::string("Quorvane -  Version 6.1 ")
                + (sizeof(void*) == 8 ? "(64 Bit)" : "(32 Bit)"));
        const std::string details = AboutDetails();
        // QT_VERSION_STR is a literal joined to "Qt " at compile time, so the details must name
        // the Qt version the test was built with. QVERIFY2 prints the part that is missing.
        for (const char* part : { "Qt " QT_VERSION_STR, "GNU General Public License, version 3",
                 "SDL 2", "eSpeak NG", "FluidSynth", "libwmf", "TimGM6mb" })
            QVERIFY2(details.find(part) != std::string::npos, part);
    }

    void theHomePageIsTheAddressTheSettingNames() {
        test::TestGame game;
        std::vector<QUrl> opened;
        bool reached = true;
        auto open = [&](const QUrl& url) {
            opened.push_back(url);
            return reached;
        };
        const struct {
            const char* setting;
            bool reached;
            const char* opens; // "" when nothing may be handed to the desktop
        } cases[] = {
            { "", true, "" },
            { "https://games.example.org/quorvane", true, "https://games.example.org/quorvane" },
            { "http://example.org/", false, "http://example.org/" },
            // Only a web address is a home page: no file or program is opened through it.
            { "file:///etc/passwd", true, "" },
            { "/usr/bin/xterm", true, "" },
            { "https://", true, "" },
        };
        for (const auto& c : cases) {
            // The address is read from the setting at each call, so one game object serves all
            // cases once the two records below are cleared.
            game.settings.Write("Quorvane", "HomePage", c.setting);
            opened.clear();
            game.dialogs.shown.clear();
            // This sets the outer variable that the opener returns, not the field of the case.
            reached = c.reached;
            OpenDocumentCommand(game.ctx, game.profile, Document::HomePage, open);
            const bool opens = *c.opens != 0;
            QCOMPARE(opened.size(), std::size_t { opens ? 1u : 0u });
            if (opens)
                QCOMPARE(opened.back(), QUrl(c.opens));
            const bool told = !opens || !c.reached;
            QCOMPARE(game.dialogs.shown.size(), std::size_t { told ? 1u : 0u });
            if (told)
                QCOMPARE(game.dialogs.shown.back().text, std::string("Unable to access Internet"));
        }
    }
};

// The macro supplies a main with a QApplication, which menus and windows need, and runs each
// private slot as a test. The moc file is included because the Q_OBJECT class is declared in this
// source file.
QTEST_MAIN(MenuBuilderTest)
#include "MenuBuilderTest.moc"
