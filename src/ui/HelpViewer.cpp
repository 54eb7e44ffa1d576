/*
 * Brings up one help window for menu requests, topic numbers and F1. A request or topic becomes a
 * page name, and ShowPage hands it to the window that Prepare creates on first use and keeps under
 * the right parent. An event filter on the application catches F1, and one on a modal parent
 * catches its hiding. The work folder and the collection finder are read when the window is
 * created, so replacing them afterwards has no effect on it.
 */
#include "ui/HelpViewer.h"

#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "prefs/PlayerProfile.h"
#include "shell/CommandLine.h"
#include "shell/HelpPages.h"
#include "ui/HelpContext.h"
#include "ui/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTabWidget>

namespace quorvane {

HelpViewer::HelpViewer(GameContext& ctx, const PlayerProfile& profile, QWidget* main)
    : ctx_(ctx)
    , main_(main) {
    workFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                     .filePath(QString(ProductName) + "/help");
    // Keeps a pointer to the profile, so the program folder is read when the help is first opened;
    // the profile must outlive this object.
    findCollection = [player = &profile] {
        return HelpCollectionSource(QString::fromStdString(player->ProgramFolder));
    };
    if (qApp)
        qApp->installEventFilter(this);
}

HelpViewer::~HelpViewer() {
    if (qApp)
        qApp->removeEventFilter(this);
    // The QPointer is null if a parent has already destroyed the window, and deleting null does
    // nothing.
    delete window_;
}

HelpWindow* HelpViewer::Prepare() {
    if (!window_) {
        const QString collection = findCollection();
        if (collection.isEmpty()) {
            ShowMessage(ctx_,
                { .text = QV_TR("Messages", "Unable to find QUORVANE.QHC"),
                    .kind = MessageKind::Notice,
                    .captions = { QV_TR("Messages", "OK") },
                    .title = ProductName });
            return nullptr;
        }
        window_ = new HelpWindow(collection, workFolder, main_);
    }
    // A modal window blocks every window but its own: while one is open, the help goes with
    // it, and comes back to the game window when it closes.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* host = modal && modal != window_ ? modal : main_;
    if (window_->parentWidget() != host) {
        if (modalHost_)
            modalHost_->removeEventFilter(this);
        // Changing the parent hides a window and can move it, so its place is saved and put back.
        // The ShowPage or ShowSearch that follows shows it again.
        const QRect where = window_->geometry();
        window_->setParent(host, Qt::Window);
        window_->setGeometry(where);
        modalHost_ = host == main_ ? nullptr : host;
        if (modalHost_)
            modalHost_->installEventFilter(this);
    }
    return window_;
}

void HelpViewer::ShowPage(const std::string& page) {
    if (HelpWindow* window = Prepare())
        window->ShowPage(QString::fromStdString(page));
}

void HelpViewer::Open(HelpRequest request) {
    if (request == HelpRequest::SearchTopics) {
        if (HelpWindow* window = Prepare())
            window->ShowSearch();
        return;
    }
    ShowPage(HelpPageFor(request));
}

void HelpViewer::OpenTopic(int topic) {
    const std::string page = HelpPageForTopic(topic);
    ShowPage(page.empty() ? HelpPageFor(HelpRequest::Contents) : page);
}

void HelpViewer::HelpKey() {
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::activeWindow();
    if (window_ && front == window_) {
        ShowPage(HelpPageFor(HelpRequest::HelpOnHelp));
    } else if (!front || front == main_ || HelpTopicOf(front) == 0) {
        // A window without a topic gets the contents page directly; the guarded command is only
        // for the game window or when no window is active.
        if (front && front != main_)
            OpenTopic(0);
        else if (contentsCommand)
            contentsCommand();
        else
            Open(HelpRequest::Contents);
    } else {
        OpenTopic(HelpTopicOf(front));
    }
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    // The help is a child of the modal window here and would be destroyed with it, so it moves
    // back first. Visibility is read before setParent, which hides it.
    if (watched == modalHost_ && event->type() == QEvent::Hide && window_) {
        // The modal window is going: the help stays, over the game window.
        const bool visible = window_->isVisible();
        const QRect where = window_->geometry();
        modalHost_->removeEventFilter(this);
        modalHost_ = nullptr;
        window_->setParent(main_, Qt::Window);
        window_->setGeometry(where);
        if (visible)
            window_->show();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt can offer one key press to the native window object as well as to a widget; accepting
        // widgets only keeps F1 from acting twice.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier
            && watched->isWidgetType() && !key->isAutoRepeat()) {
            HelpKey();
            return true;
        }
    }
    return false;
}

} // namespace quorvane
