// The help as the build compiles it, and its viewer offscreen: every topic reaches a page, the
// search finds what a new player looks for, and each way in opens the right page.
#include "ui/HelpWindow.h"

#include "core/Menus.h"
#include "shell/HelpPages.h"
#include "support/FakePorts.h"
#include "ui/HelpContext.h"
#include "ui/HelpViewer.h"

#include <QDialog>
#include <QDir>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest>

using namespace quorvane;

namespace {
QString BuiltCollection() {
    return QDir(QStringLiteral(QUORVANE_BUILD_HELP_DIR)).filePath(HelpCollectionFile);
}

QString Address(const std::string& page) {
    return QString::fromStdString(HelpPageAddress(page));
}

QString ShownPage(HelpWindow& window) {
    return window.Browser().source().fileName();
}
} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTopicAndEverySourcePageIsInTheCollection() {
        QTemporaryDir work;
        HelpWindow window(BuiltCollection(), work.path());
        QVERIFY(window.IsReady());
        for (const int topic : HelpTopicNumbers()) {
            const std::string page = HelpPageForTopic(topic);
            QVERIFY2(!page.empty(), qPrintable(QString::number(topic)));
            QVERIFY2(!window.Engine().fileData(QUrl(Address(page))).isEmpty(),
                qPrintable(QString::number(topic) + " " + QString::fromStdString(page)));
        }
        QCOMPARE(
            HelpPageForTopic(HelpTopic::FirstPreferencesTab + 13), std::string("prefs-rules.html"));
        QVERIFY(HelpPageForTopic(HelpTopic::FirstPreferencesTab + 15).empty());
        QVERIFY(HelpPageForTopic(0).empty());
        for (const HelpRequest request :
            { HelpRequest::Contents, HelpRequest::HelpOnHelp, HelpRequest::SearchTopics })
            QVERIFY(!window.Engine().fileData(QUrl(Address(HelpPageFor(request)))).isEmpty());

        // A page written but left out of the project file would be lost to the reader.
        const QDir sources(QStringLiteral(QUORVANE_HELP_SOURCE_DIR));
        const QStringList pages = sources.entryList({ "*.html" }, QDir::Files);
        QVERIFY(pages.size() > 20);
        for (const QString& page : pages)
            QVERIFY2(!window.Engine().fileData(QUrl(Address(page.toStdString()))).isEmpty(),
                qPrintable(page));
    }

    // The keyboard page names every key of the menus' items, as the built help shows it.
    void theKeyboardPageListsEveryMenuKey() {
        QTemporaryDir work;
        HelpWindow window(BuiltCollection(), work.path());
        const QString page
            = QString::fromUtf8(window.Engine().fileData(QUrl(Address("keyboard.html"))));
        QVERIFY(!page.isEmpty());
        for (const MenuKey& key : MenuKeys())
            for (const char* text : key.keys)
                QVERIFY2(page.contains(QString("<b>%1</b>").arg(text)), text);
    }

    void theSearchFindsTheRulesANewPlayerLooksFor() {
        QTemporaryDir work;
        HelpWindow window(BuiltCollection(), work.path());
        QHelpSearchEngine* search = window.Engine().searchEngine();
        // The window has the index of words built in the background as it opens.
        QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
        QVERIFY(indexed.wait(20000));

        const struct {
            const char* words;
            const char* page;
        } cases[] = { { "Persian", "prefs-dealing.html" }, { "born", "prefs-rules.html" },
            { "lay off", "how-to-play.html" }, { "Hall Of Fame", "scores.html" } };
        for (const auto& c : cases) {
            QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
            search->search(c.words);
            QVERIFY(searched.wait(10000));
            QStringList found;
            for (const QHelpSearchResult& result :
                search->searchResults(0, search->searchResultCount()))
                found << result.url().fileName();
            QVERIFY2(found.contains(c.page), qPrintable(QString(c.words) + ": " + found.join(' ')));
        }
    }

    void eachWayInOpensItsPageInOneWindow() {
        test::TestGame game;
        QWidget main;
        QTemporaryDir work;
        HelpViewer viewer(game.ctx, &main);
        viewer.workFolder = work.path();
        viewer.findCollection = [] { return BuiltCollection(); };

        viewer.Open(HelpRequest::Contents);
        HelpWindow* window = viewer.Window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(ShownPage(*window), QString("index.html"));
        QCOMPARE(window->Tabs().currentIndex(), HelpWindow::ContentsTab);

        viewer.Open(HelpRequest::SearchTopics);
        QCOMPARE(window->Tabs().currentIndex(), HelpWindow::SearchTab);
        QVERIFY(window->Engine().searchEngine()->queryWidget()->searchInput().isEmpty());

        viewer.Open(HelpRequest::HelpOnHelp);
        QCOMPARE(ShownPage(*window), QString("using-help.html"));
        QCOMPARE(window->Tabs().currentIndex(), HelpWindow::ContentsTab);

        viewer.OpenTopic(HelpTopic::FirstPreferencesTab + 13);
        QCOMPARE(ShownPage(*window), QString("prefs-rules.html"));
        viewer.OpenTopic(4711);
        QCOMPARE(ShownPage(*window), QString("index.html"));
        QCOMPARE(viewer.Window(), window);

        // Back and forward walk the pages read.
        window->Browser().backward();
        QCOMPARE(ShownPage(*window), QString("prefs-rules.html"));

        // F1 in a window with a topic opens that topic; over the game window, the contents
        // command runs through the menus' guard.
        QDialog skill(&main);
        SetHelpTopic(&skill, HelpTopic::OpponentSkill);
        skill.show();
        QApplication::setActiveWindow(&skill);
        viewer.HelpKey();
        QCOMPARE(ShownPage(*window), QString("skills.html"));
        skill.hide();
        int contentsCommands = 0;
        viewer.contentsCommand = [&] { ++contentsCommands; };
        main.show();
        QApplication::setActiveWindow(&main);
        viewer.HelpKey();
        QCOMPARE(contentsCommands, 1);
        QTest::keyClick(&main, Qt::Key_F1);
        QCOMPARE(contentsCommands, 2);
        QVERIFY(game.dialogs.shown.empty());
    }

    void theHelpFollowsAModalWindowAndStaysWhenItCloses() {
        test::TestGame game;
        QWidget main;
        QTemporaryDir work;
        HelpViewer viewer(game.ctx, &main);
        viewer.workFolder = work.path();
        viewer.findCollection = [] { return BuiltCollection(); };
        main.show();

        QDialog preferences(&main);
        bool checked = false;
        QTimer::singleShot(0, &preferences, [&] {
            viewer.OpenTopic(HelpTopic::FirstPreferencesTab);
            // Usable beside the modal window: it belongs to it while it is open.
            checked = viewer.Window()->parentWidget() == &preferences;
            preferences.reject();
        });
        preferences.exec();
        QVERIFY(checked);
        QCOMPARE(viewer.Window()->parentWidget(), &main);
        QVERIFY(viewer.Window()->isVisible());
        QCOMPARE(ShownPage(*viewer.Window()), QString("prefs-screen.html"));
    }

    void aMissingHelpFileIsTold() {
        test::TestGame game;
        QWidget main;
        QTemporaryDir work;
        HelpViewer viewer(game.ctx, &main);
        viewer.workFolder = work.path();
        viewer.findCollection = [] { return QString(); };
        viewer.Open(HelpRequest::Contents);
        QVERIFY(!viewer.Window());
        QCOMPARE(game.dialogs.shown.size(), std::size_t { 1 });
        QCOMPARE(game.dialogs.shown.back().text, std::string("Unable to find QUORVANE.QHC"));
        QCOMPARE(game.dialogs.shown.back().title, std::string("Quorvane"));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
