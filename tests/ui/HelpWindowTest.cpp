// The help as the build compiles it, and its viewer offscreen: every topic reaches a page, the
// search finds what a new player looks for, and each way in opens the right page.
#include "ui/HelpWindow.h"

#include "core/LanguageInUse.h"
#include "core/Menus.h"
#include "shell/HelpPages.h"
#include "support/FakePorts.h"
#include "ui/AppCommandWindows.h"
#include "ui/CardDistWindow.h"
#include "ui/HallOfFameWindow.h"
#include "ui/HelpContext.h"
#include "ui/HelpViewer.h"
#include "ui/LeagueTableWindow.h"
#include "ui/ScoreboardWindow.h"
#include "ui/WizardWindow.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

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

// The help as the program opens it: a game, a window beside it, a work folder of its own and the
// collection the build made.
struct HelpFixture {
    HelpFixture() {
        viewer.workFolder = work.path();
        viewer.findCollection = [] { return BuiltCollection(); };
    }
    test::TestGame game;
    QWidget main;
    QTemporaryDir work;
    HelpViewer viewer { game.ctx, game.profile, &main };
};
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
        HelpFixture help;

        help.viewer.Open(HelpRequest::Contents);
        HelpWindow* window = help.viewer.Window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(ShownPage(*window), QString("index.html"));
        QCOMPARE(window->Tabs().currentIndex(), HelpWindow::ContentsTab);

        help.viewer.Open(HelpRequest::SearchTopics);
        QCOMPARE(window->Tabs().currentIndex(), HelpWindow::SearchTab);
        QVERIFY(window->Engine().searchEngine()->queryWidget()->searchInput().isEmpty());

        help.viewer.Open(HelpRequest::HelpOnHelp);
        QCOMPARE(ShownPage(*window), QString("using-help.html"));
        QCOMPARE(window->Tabs().currentIndex(), HelpWindow::ContentsTab);

        help.viewer.OpenTopic(HelpTopic::FirstPreferencesTab + 13);
        QCOMPARE(ShownPage(*window), QString("prefs-rules.html"));
        help.viewer.OpenTopic(4711);
        QCOMPARE(ShownPage(*window), QString("index.html"));
        QCOMPARE(help.viewer.Window(), window);

        // Back and forward walk the pages read.
        window->Browser().backward();
        QCOMPARE(ShownPage(*window), QString("prefs-rules.html"));

        // F1 in a window with a topic opens that topic; over the game window, the contents
        // command runs through the menus' guard.
        QDialog skill(&help.main);
        SetHelpTopic(&skill, HelpTopic::OpponentSkill);
        skill.show();
        QApplication::setActiveWindow(&skill);
        help.viewer.HelpKey();
        QCOMPARE(ShownPage(*window), QString("skills.html"));
        skill.hide();
        int contentsCommands = 0;
        help.viewer.contentsCommand = [&] { ++contentsCommands; };
        help.main.show();
        QApplication::setActiveWindow(&help.main);
        help.viewer.HelpKey();
        QCOMPARE(contentsCommands, 1);
        QTest::keyClick(&help.main, Qt::Key_F1);
        QCOMPARE(contentsCommands, 2);
        QVERIFY(help.game.dialogs.shown.empty());
    }

    // F1 on a window opens the part of the help about it, page and heading.
    void eachWindowsF1OpensItsOwnPage() {
        HelpFixture help;
        help.main.show();
        const struct {
            std::function<QDialog*()> make;
            const char* page;
            const char* part;
        } cases[] = {
            { [&] { return new WizardWindow(help.game.ctx, &help.main); }, "assistant.html",
                "explain" },
            { [&] { return new CardDistWindow(help.game.ctx, &help.main); }, "assistant.html",
                "distribution" },
            { [&] {
                 return new ScoreboardWindow(
                     help.game.ctx, help.game.profile, ScoreboardMode::GameScores, &help.main);
             },
                "scores.html", "scoreboard" },
            { [&] { return new LeagueTableWindow(help.game.ctx, help.game.profile, &help.main); },
                "scores.html", "league-table" },
            { [&] { return new HallOfFameWindow(help.game.ctx, help.game.profile, &help.main); },
                "scores.html", "hall-of-fame" },
        };
        for (const auto& c : cases) {
            std::unique_ptr<QDialog> window(c.make());
            window->show();
            QApplication::setActiveWindow(window.get());
            help.viewer.HelpKey();
            QCOMPARE(ShownPage(*help.viewer.Window()), QString(c.page));
            QCOMPARE(help.viewer.Window()->Browser().source().fragment(), QString(c.part));
            // The heading is there to be shown.
            QVERIFY(help.viewer.Window()->Browser().toHtml().contains(
                QString("name=\"%1\"").arg(c.part)));
        }
        // The About window, as its command opens it.
        AppCommandWindows commands(help.game.ctx, help.game.profile, help.game.app, &help.main);
        QString aboutPart;
        QTimer::singleShot(0, [&] {
            help.viewer.HelpKey();
            aboutPart = ShownPage(*help.viewer.Window()) + "#"
                + help.viewer.Window()->Browser().source().fragment();
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
        commands.About();
        QCOMPARE(aboutPart, QString("menus.html#about"));
    }

    // On a screen no larger than 800 x 600 (as the test's screen is) the whole window shows;
    // Close and Escape close it.
    void theWindowFitsTheScreenAndCloses() {
        HelpFixture help;
        help.main.resize(800, 600);
        help.main.show();
        help.viewer.Open(HelpRequest::Contents);
        HelpWindow* window = help.viewer.Window();
        const QRect usable = window->screen()->availableGeometry();
        QVERIFY2(usable.contains(window->frameGeometry()),
            qPrintable(QString("%1,%2 %3x%4")
                           .arg(window->frameGeometry().x())
                           .arg(window->frameGeometry().y())
                           .arg(window->frameGeometry().width())
                           .arg(window->frameGeometry().height())));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        help.viewer.Open(HelpRequest::HelpOnHelp);
        QVERIFY(window->isVisible());
        auto* close = window->findChild<QPushButton*>("HelpClose");
        QVERIFY(close && close->isVisible());
        close->click();
        QVERIFY(!window->isVisible());
    }

    // Search Topics starts a new search: the box empty and no hits of the last one shown.
    void searchTopicsStartsClean() {
        HelpFixture help;
        help.viewer.Open(HelpRequest::SearchTopics);
        HelpWindow* window = help.viewer.Window();
        QHelpSearchEngine* search = window->Engine().searchEngine();
        QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
        QVERIFY(indexed.wait(20000));
        auto* results = window->findChild<QHelpSearchResultWidget*>("HelpSearchResults");
        auto* hits = results->findChild<QTextBrowser*>();
        QVERIFY(hits);
        // A search as the query's button or Enter makes it.
        QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
        search->queryWidget()->setSearchInput("Persian");
        QMetaObject::invokeMethod(search->queryWidget(), "search");
        QVERIFY(searched.wait(10000));
        QVERIFY(hits->isVisible());
        QVERIFY(hits->toPlainText().contains("Dealing"));

        help.viewer.Open(HelpRequest::SearchTopics);
        QVERIFY(search->queryWidget()->searchInput().isEmpty());
        QVERIFY(!hits->isVisible());
        // The next search shows its own hits.
        search->queryWidget()->setSearchInput("born");
        QMetaObject::invokeMethod(search->queryWidget(), "search");
        QVERIFY(searched.wait(10000));
        QVERIFY(hits->isVisible());
        QVERIFY(hits->toPlainText().contains("Rules"));
        QVERIFY(!hits->toPlainText().contains("Dealing"));
    }

    void theHelpFollowsAModalWindowAndStaysWhenItCloses() {
        HelpFixture help;
        help.main.show();

        QDialog preferences(&help.main);
        bool checked = false;
        QTimer::singleShot(0, &preferences, [&] {
            help.viewer.OpenTopic(HelpTopic::FirstPreferencesTab);
            // Usable beside the modal window: it belongs to it while it is open.
            checked = help.viewer.Window()->parentWidget() == &preferences;
            preferences.reject();
        });
        preferences.exec();
        QVERIFY(checked);
        QCOMPARE(help.viewer.Window()->parentWidget(), &help.main);
        QVERIFY(help.viewer.Window()->isVisible());
        QCOMPARE(ShownPage(*help.viewer.Window()), QString("prefs-screen.html"));
    }

    // Whatever stands at the working copy of the collection or its search index: the help opens
    // from a copy made again, and nothing outside the cache folder is written or made.
    void anOddCacheIsMadeAgainAndNeverWrittenThrough_data() {
        QTest::addColumn<QString>("place"); // the working copy, or the search index
        QTest::addColumn<QString>("odd");
        for (const char* place : { "quorvane.qhc", ".quorvane/fts" }) {
            for (const char* odd : { "random bytes", "empty", "folder", "pipe",
                     "link to a database", "dangling link", "2 GB sparse", "cut short" })
                QTest::newRow(qPrintable(QString(place) + ": " + odd)) << place << odd;
        }
    }
    void anOddCacheIsMadeAgainAndNeverWrittenThrough() {
        QFETCH(QString, place);
        QFETCH(QString, odd);
        QTemporaryDir work;
        QTemporaryDir outside;
        const QString path = QDir(work.path()).filePath(place);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Another program's database, which must stay as it is.
        const QString other = outside.filePath("other.db");
        QVERIFY(QFile::copy(BuiltCollection(), other));
        const QByteArray otherBefore = [&] {
            QFile f(other);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        auto write = [&](const QByteArray& bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (odd == "random bytes") {
            write("\x89\x01 not a database \xff\xfe");
        } else if (odd == "empty") {
            write("");
        } else if (odd == "folder") {
            QVERIFY(QDir().mkpath(path + "/inside"));
        } else if (odd == "pipe") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (odd == "link to a database") {
            QVERIFY(QFile::link(other, path));
        } else if (odd == "dangling link") {
            QVERIFY(QFile::link(outside.filePath("gone.db"), path));
        } else if (odd == "2 GB sparse") {
            write("SQLite format 3");
            QVERIFY(QFile(path).resize(qint64 { 2 } << 30));
        } else {
            QFile shipped(BuiltCollection());
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            write(shipped.read(shipped.size() / 3)); // a copy a kill cut short
        }
        {
            HelpWindow window(BuiltCollection(), work.path());
            QVERIFY(window.IsReady());
            // The search index written now, wherever it would go.
            QSignalSpy indexed(
                window.Engine().searchEngine(), &QHelpSearchEngine::indexingFinished);
            window.Engine().searchEngine()->reindexDocumentation();
            QVERIFY(indexed.wait(20000));
        }
        QVERIFY(!QFileInfo(QDir(work.path()).filePath("quorvane.qhc")).isSymLink());
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(!QFileInfo::exists(outside.filePath("gone.db")));
        QFile after(other);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QVERIFY(after.readAll() == otherBefore);
        // The next opening finds a copy that opens.
        HelpWindow again(BuiltCollection(), work.path());
        QVERIFY(again.IsReady());
    }

    void theHelpOfTheLanguageInUseOpensElseTheEnglishOne() {
        struct LanguageKept {
            ~LanguageKept() { SetLanguageInUse("en"); }
        } kept;
        const QString fixtures = QStringLiteral(QUORVANE_FIXTURE_HELP_DIR);
        const QString german = QDir(fixtures).filePath("de/quorvane.qhc");
        QCOMPARE(HelpCollectionSource(fixtures), BuiltCollection()); // English: the build's
        SetLanguageInUse("de");
        QCOMPARE(HelpCollectionSource(fixtures), german);
        // A language without help of its own anywhere: the English one.
        SetLanguageInUse("xx");
        QCOMPARE(HelpCollectionSource(fixtures), BuiltCollection());

        // The viewer opens the German pages, with the English pictures copied in, in a working
        // copy of their own: a start in English afterwards never finds the German copy.
        SetLanguageInUse("de");
        QTemporaryDir work;
        {
            HelpWindow window(german, work.path());
            QVERIFY(window.IsReady());
            window.ShowPage("index.html");
            QVERIFY(window.Browser().toPlainText().contains("Willkommen bei Quorvane"));
            QCOMPARE(window.Browser().source(), window.PageUrl("index.html"));
            QVERIFY(window.PageUrl("index.html").host().endsWith(".de"));
            QVERIFY(!window.Engine().fileData(window.PageUrl("images/table.png")).isEmpty());
        }
        QVERIFY(QFileInfo::exists(QDir(work.path()).filePath("de/quorvane.qhc")));
        SetLanguageInUse("en");
        HelpWindow english(BuiltCollection(), work.path());
        QVERIFY(english.IsReady());
        english.ShowPage("index.html");
        QVERIFY(!english.Browser().toPlainText().contains("Willkommen"));
    }

    void aMissingHelpFileIsTold() {
        HelpFixture help;
        help.viewer.findCollection = [] { return QString(); };
        help.viewer.Open(HelpRequest::Contents);
        QVERIFY(!help.viewer.Window());
        QCOMPARE(help.game.dialogs.shown.size(), std::size_t { 1 });
        QCOMPARE(help.game.dialogs.shown.back().text, std::string("Unable to find QUORVANE.QHC"));
        QCOMPARE(help.game.dialogs.shown.back().title, std::string("Quorvane"));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
