/*
 * Picks the help collection for the language in use and shows its pages beside tabs for contents,
 * index and search. The constructor opens a working copy through the help engine and settles
 * whether the help is ready. Choices in the three tabs all set the browser's source, and the
 * browser fetches help addresses from that same engine. ShowPage and ShowSearch are the ways in
 * from outside, and both finish by placing, showing and raising the window. When the help is not
 * ready they still show it, with a notice in place of a page.
 */
#include "ui/HelpWindow.h"

#include "core/LanguageInUse.h"
#include "shell/HelpPages.h"
#include "ui/HelpCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {
// A language's collection stands in a folder of that language's name beside the English one.
QString LanguageCollection(const QString& folder) {
    const QString language = QString::fromStdString(LanguageInUse());
    // English has no folder of its own name, so it yields nothing here and is found by the second
    // pass of HelpCollectionSource.
    if (language == QLatin1String("en"))
        return {};
    const QString own = QDir(folder).filePath(language + "/" + HelpCollectionFile);
    return QFileInfo::exists(own) ? own : QString();
}

// The language of a collection LanguageCollection found; English for any other.
QString LanguageOfCollection(const QString& collection) {
    const QString language = QString::fromStdString(LanguageInUse());
    // Judged by the name of the folder holding the file: with "de" in use, a collection in a
    // folder "de" is German, and one directly in the program folder is English.
    return !collection.isEmpty() && language != QLatin1String("en")
            && QFileInfo(collection).dir().dirName() == language
        ? language
        : QStringLiteral("en");
}
} // namespace

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent)
    : QTextBrowser(parent)
    , engine_(engine) {
    setOpenLinks(true);
    // Links to outside addresses are handed to the desktop instead of being loaded as pages here.
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // Pictures and style sheets named by a help page with this scheme come through here too, not
    // only the page itself.
    if (name.scheme() == QLatin1String("qthelp"))
        return engine_.fileData(name);
    return QTextBrowser::loadResource(type, name);
}

QString HelpCollectionSource(const QString& programFolder) {
    // The language's own help first, the program folder's before the build's; then English.
    QStringList folders { programFolder };
#ifdef QUORVANE_BUILD_HELP_DIR
    folders << QStringLiteral(QUORVANE_BUILD_HELP_DIR);
#endif
    // Two full passes, so that language comes before folder: a translated collection in the second
    // folder wins over an English one in the first.
    for (const QString& folder : folders)
        if (const QString own = LanguageCollection(folder); !own.isEmpty())
            return own;
    for (const QString& folder : folders)
        if (const QString english = QDir(folder).filePath(HelpCollectionFile);
            QFileInfo::exists(english))
            return english;
    // Empty when no folder has a collection; HelpViewer then shows a message and creates no
    // window.
    return {};
}

HelpWindow::HelpWindow(const QString& collection, const QString& workFolder, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName("Help");
    setWindowTitle(QCoreApplication::translate("Help", "Quorvane Help"));
    resize(820, 600);

    // Each language's collection has a working copy of its own, so that a start in another
    // language never finds the copy of the last one.
    const QString language = LanguageOfCollection(collection);
    // English uses the work folder itself and another language a folder below it, such as "de".
    const QString languageFolder
        = language == QLatin1String("en") ? workFolder : QDir(workFolder).filePath(language);
    const QString copy
        = collection.isEmpty() ? QString() : HelpWorkingCopy(collection, languageFolder);
    engine_ = new QHelpEngine(copy.isEmpty() ? QDir(workFolder).filePath("none.qhc") : copy, this);
    engine_->setReadOnly(copy.isEmpty());
    helpNamespace_ = QString::fromStdString(HelpNamespaceOf(language.toStdString()));
    // Opening is not enough: the namespace must be registered too, since PageUrl builds its
    // addresses from it.
    ready_ = !copy.isEmpty() && engine_->setupData()
        && engine_->registeredDocumentations().contains(helpNamespace_);

    browser_ = new HelpBrowser(*engine_, this);
    browser_->setObjectName("HelpPage");
    browser_->setAccessibleName(QCoreApplication::translate("Help", "Help page"));

    auto* back = new QToolButton(this);
    back->setText(QCoreApplication::translate("Help", "&Back"));
    back->setObjectName("HelpBack");
    auto* forward = new QToolButton(this);
    forward->setText(QCoreApplication::translate("Help", "&Forward"));
    forward->setObjectName("HelpForward");
    auto* home = new QToolButton(this);
    home->setText(QCoreApplication::translate("Help", "&Home"));
    home->setObjectName("HelpHome");
    // There is no history yet; the browser's two signals switch the buttons from here on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { ShowPage("index.html"); });
    auto* close = new QPushButton(QCoreApplication::translate("Help", "&Close"), this);
    close->setObjectName("HelpClose");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("HelpTabs");
    QHelpContentWidget* contents = engine_->contentWidget();
    contents->setAccessibleName(QCoreApplication::translate("Help", "Contents"));
    tabs_->addTab(contents, QCoreApplication::translate("Help", "&Contents"));
    connect(contents, &QHelpContentWidget::linkActivated, browser_,
        [this](const QUrl& url) { browser_->setSource(url); });

    auto* indexPage = new QWidget(this);
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* lookFor = new QLineEdit(indexPage);
    lookFor->setObjectName("HelpIndexFilter");
    lookFor->setPlaceholderText(QCoreApplication::translate("Help", "Type a word to look for"));
    lookFor->setAccessibleName(QCoreApplication::translate("Help", "Look for"));
    QHelpIndexWidget* index = engine_->indexWidget();
    index->setAccessibleName(QCoreApplication::translate("Help", "Index"));
    indexLayout->addWidget(lookFor);
    indexLayout->addWidget(index);
    tabs_->addTab(indexPage, QCoreApplication::translate("Help", "&Index"));
    connect(lookFor, &QLineEdit::textChanged, index,
        [index](const QString& text) { index->filterIndices(text); });
    connect(lookFor, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, browser_,
        [this](const QHelpLink& link, const QString&) { browser_->setSource(link.url); });
    // A keyword that belongs to several pages opens the first of them, without asking which.
    connect(index, &QHelpIndexWidget::documentsActivated, browser_,
        [this](const QList<QHelpLink>& links, const QString&) {
            if (!links.isEmpty())
                browser_->setSource(links.first().url);
        });

    QHelpSearchEngine* search = engine_->searchEngine();
    auto* searchPage = new QWidget(this);
    auto* searchLayout = new QVBoxLayout(searchPage);
    QHelpSearchQueryWidget* query = search->queryWidget();
    QHelpSearchResultWidget* results = search->resultWidget();
    query->setObjectName("HelpSearchQuery");
    results->setObjectName("HelpSearchResults");
    searchLayout->addWidget(query);
    searchLayout->addWidget(results, 1);
    // Takes up the spare height while the results are hidden, which keeps the query at the top of
    // the tab.
    searchLayout->addStretch(0);
    tabs_->addTab(searchPage, QCoreApplication::translate("Help", "&Search"));
    connect(query, &QHelpSearchQueryWidget::search, search, [search, query, results] {
        // ShowSearch hides the results, so a new search has to bring them back.
        results->show();
        search->search(query->searchInput());
    });
    connect(results, &QHelpSearchResultWidget::requestShowLink, browser_,
        [this](const QUrl& url) { browser_->setSource(url); });

    if (ready_) {
        // The contents are short: shown whole, every chapter open.
        connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, contents,
            &QTreeView::expandAll);
        // Contents and index are built in the background. The expansion is connected before this
        // call so that the finished signal cannot be missed.
        engine_->contentModel()->createContents(QString());
        engine_->indexModel()->createIndex(QString());
        // The index of words is built once for the working copy, in the background.
        search->scheduleIndexDocumentation();
    } else {
        browser_->setHtml(QCoreApplication::translate(
            "Help", "<h1>Quorvane Help</h1><p>The help file could not be opened.</p>"));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // Extra width goes to the page, and the tabs keep theirs. The starting sizes, 250 and 570, add
    // up to the window's 820.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 250, 570 });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
}

void HelpWindow::Present() {
    const QWidget* over = parentWidget();
    // Later calls leave the window where the user put it, apart from what KeepOnScreen corrects.
    if (!placed_) {
        // The first time, over the middle of the window that asked for it.
        placed_ = true;
        if (over) {
            const QRect area = over->frameGeometry();
            // With the other window centred on (500, 400) and this one at 820 by 600, the corner
            // goes to (90, 100).
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    // Shown before it is fitted, because the size of the title bar and borders is not known until
    // the window is on screen.
    show();
    KeepOnScreen();
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the help from wherever in it the focus is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closing only hides the window, so its page and history are there when it is next shown.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::KeepOnScreen() {
    const QScreen* screen = this->screen();
    // The parent's screen is preferred, so the help opens on the same monitor as the window it
    // belongs to.
    if (parentWidget() && parentWidget()->screen())
        screen = parentWidget()->screen();
    if (!screen)
        return;
    // No bigger than the screen's usable part, frame and all, and wholly inside it.
    const QRect usable = screen->availableGeometry();
    // What the title bar and borders add around the contents. With 16 by 39 of frame on a usable
    // 800 by 600, the contents may be at most 784 by 561.
    const QSize frame = frameGeometry().size() - size();
    const QSize inside = size().boundedTo(usable.size() - frame);
    if (inside != size())
        resize(inside);
    const QSize outer = inside + frame;
    // QRect::right() is the last pixel inside, hence the added one: on a usable width of 1920 from
    // 0, a window 820 wide may start at 1100 at the latest. The size was bounded first, so the
    // upper limit cannot fall below the lower one, which std::clamp requires.
    const int left
        = std::clamp(frameGeometry().left(), usable.left(), usable.right() + 1 - outer.width());
    const int top
        = std::clamp(frameGeometry().top(), usable.top(), usable.bottom() + 1 - outer.height());
    if (left != frameGeometry().left() || top != frameGeometry().top())
        move(left, top);
}

QUrl HelpWindow::PageUrl(const QString& page) const {
    return QUrl(
        QString::fromStdString(HelpPageAddress(page.toStdString(), helpNamespace_.toStdString())));
}

void HelpWindow::ShowPage(const QString& page) {
    // When the help is not ready the browser keeps its notice, since there is no page to load.
    if (ready_)
        browser_->setSource(PageUrl(page));
    // A page asked for by name is no search hit, so the search tab gives way to the contents; the
    // index tab is left as it is.
    if (tabs_->currentIndex() == SearchTab)
        tabs_->setCurrentIndex(ContentsTab);
    Present();
}

void HelpWindow::ShowSearch() {
    if (ready_)
        browser_->setSource(PageUrl("index.html"));
    // A new search: the empty key, and no hits of the last one under it until it is made.
    QHelpSearchEngine* search = engine_->searchEngine();
    search->queryWidget()->setSearchInput(QString());
    search->resultWidget()->hide();
    tabs_->setCurrentIndex(SearchTab);
    Present();
    // Focus is set last, once the search tab is in front and the window active, so that typing
    // goes straight into the query.
    engine_->searchEngine()->queryWidget()->setFocus();
}

} // namespace quorvane
