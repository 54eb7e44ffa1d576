// The glue ports of the running game: the event-loop clock, the window's music timer, the load
// effects outside the Main window, the Change Players window and the table rebuilt after it.
#include "ui/AppPorts.h"

#include "audio/MidiLength.h"
#include "audio/MusicPlayer.h"
#include "game/GameContext.h"
#include "game/Speaking.h"
#include "prefs/PlayerProfile.h"
#include "shell/MenuRules.h"
#include "ui/MainWindow.h"
#include "ui/SkillWindow.h"

#include <QApplication>
#include <QEventLoop>

namespace quorvane {

// Connects the game to the event loop and the windows. Waits run a nested loop, so painting and
// input go on while the caller is held, and the music timer ticks from the same kind of loop. The
// settings and player ports pass requests on to the intro, speech, music and table.
void EventLoopClock::Wait(int milliseconds, const std::function<bool()>& stopEarly) {
    if (instant_ || milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    // The stop condition is asked about every 20 ms, so a long wait can end early but not at the
    // very moment the condition turns true.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (stopEarly && stopEarly())
            loop.quit();
    });
    timer.start(milliseconds);
    poll.start(20);
    loop.exec();
}

void EventLoopClock::ProcessEvents() {
    if (!instant_)
        QCoreApplication::processEvents();
}

bool QuitShell::ExitProgram() {
    QApplication::quit();
    return true;
}

WindowMusic::WindowMusic(Music& device)
    : device_(device) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Ticks are ignored until Bind has supplied the context.
        if (ctx_)
            MusicTimerTick(*ctx_);
    });
}

WindowMusic::~WindowMusic() {
    Settle(true);
}

bool WindowMusic::Play(const std::string& path) {
    Close();
    if (!device_.MidiAvailable())
        return false;
    // What the device refuses before it opens anything: a file that is no MIDI piece.
    const int length = MidiLengthMs(path);
    if (length < 0)
        return false;
    openingLength_ = length;
    opening_ = std::async(std::launch::async, [this, path] { return device_.Play(path); });
    return true;
}

void WindowMusic::Settle(bool wait) {
    if (!opening_.valid())
        return;
    if (!wait && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    opened_ = opening_.get();
}

bool WindowMusic::Stopped() {
    Settle(false);
    if (opening_.valid())
        return false; // still opening
    return !opened_ || device_.Stopped();
}

int WindowMusic::PositionMs() {
    Settle(false);
    // A piece still opening has not begun.
    return opening_.valid() || !opened_ ? 0 : device_.PositionMs();
}

void WindowMusic::Close() {
    Settle(true);
    opened_ = false;
    device_.Close();
}

void WindowMusic::ArmTimer(int intervalMs) {
    // A zero interval would fire on every pass of the event loop, so zero and negative values
    // become 1 ms.
    timer_.start(intervalMs > 0 ? intervalMs : 1);
}

void WindowMusic::EnableMusicPlaying(bool enabled) {
    if (app_)
        SetMusicPlaying(*app_, enabled);
}

bool AppSettingsEffects::MidiAvailable() {
    return ctx_.ports.music.MidiAvailable();
}

void AppSettingsEffects::CloseIntro() {
    if (app_.Intro().IsShowing())
        app_.Intro().Close();
    app_.SplashShowing = false;
}

void AppSettingsEffects::ShowIntroStatus(const std::string& text) {
    if (app_.Intro().IsShowing())
        app_.Intro().SetStatus(text);
}

void AppSettingsEffects::ResetSpeech() {
    quorvane::ResetSpeech(ctx_);
}

void AppSettingsEffects::StopMusic() {
    quorvane::StopMusic(ctx_);
}

void AppSettingsEffects::StartMusicAtLoad() {
    SplashHooks splash;
    splash.showing = [this] { return app_.Intro().IsShowing(); };
    splash.close = [this] { CloseIntro(); };
    splash.setStatus = [this](const std::string& text) { ShowIntroStatus(text); };
    quorvane::StartMusicAtLoad(ctx_, profile_.MusicHeldOff, splash);
}

void WindowPlayerWindows::ShowGameWindowForChoice() {
    // The splash window stops standing over everything while the player is asked for.
    if (intro_ && intro_->isVisible()) {
        intro_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        intro_->show();
        intro_->lower();
    }
    // The bare table stands behind the choice: its colour painted, nothing on it yet.
    window_.LayoutTable();
    window_.HideTable(TableHideMode::WithStatusBar);
    window_.App().Window().Show();
}

std::optional<std::string> WindowPlayerWindows::ChoosePlayer(PlayerChoiceMode mode) {
    const ChoiceMode choice
        = mode == PlayerChoiceMode::StartUp ? ChoiceMode::StartUp : ChoiceMode::ChangePlayers;
    return SkillWindow::ChoosePlayer(window_.Ctx(), window_.Profile(), choice, &window_);
}

void WindowPlayerWindows::RebuildTable() {
    // The effect pictures are loaded before the table is drawn with them, and clearing the flag
    // spares later rebuilds the loading.
    if (reloadPictures_) {
        window_.LoadWindowEffect();
        window_.LoadMatEffect();
        reloadPictures_ = false;
    }
    window_.LayoutTable();
    window_.RedrawTable();
}

} // namespace quorvane
