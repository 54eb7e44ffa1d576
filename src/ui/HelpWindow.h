// The help viewer: the pages of the game's help collection with their contents, index and
// full-text search, back, forward and home, in one window that stays open beside the game.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QTabWidget;

namespace quorvane {

// Pages come out of the help collection; every other address goes the usual way.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngine& engine_;
};

// The help collection a viewer opens: that of the language in use where there is one (in the
// folder of the language's name), else the English one; the program folder's before the one
// this build made.
QString HelpCollectionSource(const QString& programFolder);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Works on a copy of the collection in `workFolder`, where the search index is kept too, so
    // an installed program folder is only ever read.
    HelpWindow(const QString& collection, const QString& workFolder, QWidget* parent = nullptr);

    // Whether the collection opened and holds the game's help.
    bool IsReady() const { return ready_; }
    // Shows the window, raised, at a page of the help ("index.html").
    void ShowPage(const QString& page);
    // The search tab with an empty key, over the contents page.
    void ShowSearch();

    QHelpEngine& Engine() { return *engine_; }
    // The address of a page of the collection opened.
    QUrl PageUrl(const QString& page) const;
    HelpBrowser& Browser() { return *browser_; }
    QTabWidget& Tabs() { return *tabs_; }
    // The tabs' indexes: the contents, the index and the search.
    static constexpr int ContentsTab = 0;
    static constexpr int IndexTab = 1;
    static constexpr int SearchTab = 2;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Present();
    // Fits the window into the usable part of its screen.
    void KeepOnScreen();

    QHelpEngine* engine_ = nullptr;
    HelpBrowser* browser_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QString helpNamespace_; // the English help's, or that of the language's collection
    bool ready_ = false;
    bool placed_ = false;
};

} // namespace quorvane
