// The Main window's start-up steps, its close button and the end of the session.
#include "ui/MainShellWindow.h"

#include "game/GameContext.h"
#include "game/Speaking.h"
#include "ports/Speech.h"
#include "prefs/PlayerProfile.h"
#include "shell/Commands.h"
#include "shell/Shutdown.h"
#include "table/Pictures.h"
#include "ui/DialogWindow.h"
#include "ui/MainWindow.h"
#include "ui/Translation.h"
#include "ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSessionManager>

namespace quorvane {

MainShellWindow::MainShellWindow(GameContext& ctx, PlayerProfile& profile, AppState& app,
    MainWindow& window, DialogWindow& dialog, Speech& speech, QString programFolder)
    : ctx_(ctx)
    , profile_(profile)
    , app_(app)
    , window_(window)
    , dialog_(dialog)
    , speech_(speech)
    , programFolder_(std::move(programFolder)) {
    window_.installEventFilter(this);
    window_.StatusBar()->installEventFilter(this);
    // The session ends without the user: the exit runs without Cancel, and the next start
    // offers safe mode.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            if (!ended_)
                ExitProgram(ctx_, profile_, app_, ExitMode::WindowClosedBySystem);
        });
    }
}

void MainShellWindow::Load() {
    window_.SetLayoutSuppressed(true);
}

void MainShellWindow::InitialLayout() {
    window_.InitialWindowSize();
}

bool MainShellWindow::LoadCardImages() {
    // A missing sheet is start-up's fatal notice, not the card-size change's own message.
    if (ResolvePictureFile(programFolder_ + "/Cards/Regular.png").isEmpty())
        return false;
    window_.ReadCardSheetsAhead();
    return window_.ChangeCardSize(72);
}

void MainShellWindow::ShowStatusBar() {
    window_.StatusBar()->show();
}

void MainShellWindow::LoadEffectPictures() {
    window_.LoadWindowEffect();
    window_.LoadMatEffect();
}

void MainShellWindow::ShowTable() {
    window_.SetLayoutSuppressed(false);
    window_.LayoutTable();
    window_.Area(TableArea::Table)->show();
}

void MainShellWindow::DrawPanels() {
    window_.RedrawTable();
}

bool MainShellWindow::IsVisible() {
    return window_.isVisible();
}

void MainShellWindow::Show() {
    // The window comes back where the last run left it; a maximized one fills its screen.
    if (ctx_.prefs.Resolution != -1 && !profile_.SafeMode)
        if (const auto place = SavedWindowPlace(profile_.Store(), window_.frameGeometry().size()))
            window_.MoveWindowTo(*place);
    window_.show();
    window_.raise();
    window_.activateWindow();
    // The menu bar takes its height only once the window shows: the table is laid out again
    // in what is left.
    window_.LayoutTable();
    window_.RedrawTable();
    // A maximized preset can only be applied to a window on screen.
    if (ctx_.prefs.Resolution == -1)
        window_.ApplyWindowPreset(WindowPreset::Maximized);
}

void MainShellWindow::ShowDeckBox() {
    window_.Area(TableArea::DeckBox)->show();
}

void MainShellWindow::UnloadDialogs() {
    dialog_.hide();
}

void MainShellWindow::SystemNotice(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, Translated(title), Translated(text), QMessageBox::Ok);
    box.setObjectName("SystemNotice");
    box.exec();
}

bool MainShellWindow::SpeechEngineInstalled() {
    return speech_.SpeechAvailable();
}

void MainShellWindow::PurgeSpeech() {
    quorvane::PurgeSpeech(ctx_);
}

void MainShellWindow::EndProcess() {
    ended_ = true;
    SaveWindowPlace(profile_.Store(), &window_);
    // exit, not quit: quit would close the window again and with it run a second exit.
    QCoreApplication::exit(0);
}

bool MainShellWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close) {
        // An exit already asking its questions finishes the job itself.
        if (!ended_ && app_.ExitQuestionOpen) {
            event->ignore();
            return true;
        }
        // Otherwise the close cannot be refused; the exit asks only whether to save.
        if (!ended_)
            ExitProgram(ctx_, profile_, app_, ExitMode::WindowClosedByUser);
        return false;
    }
    if (watched == window_.StatusBar() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        return StatusBarPress();
    return false;
}

bool MainShellWindow::StatusBarPress() {
    if (window_.StatusBar()->onMouse)
        return false;
    if (ctx_.autoPlay.AutoPlayerRunning) {
        AutoPlayerCommand(ctx_, profile_, app_, false);
        return true;
    }
    if (ctx_.flow.WaitingForStart && !ctx_.flow.Busy) {
        StartButtonPressed(ctx_, app_);
        return true;
    }
    return false;
}

} // namespace quorvane
