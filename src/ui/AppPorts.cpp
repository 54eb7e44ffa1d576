// The glue ports of the running game: the event-loop clock, the window's music timer, the load
// effects outside the Main window and the player windows' table rebuild.
#include "ui/AppPorts.h"

#include "audio/MusicPlayer.h"
#include "game/GameContext.h"
#include "game/Speaking.h"
#include "shell/MenuRules.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QEventLoop>

namespace quorvane {

void EventLoopClock::Wait(int milliseconds, const std::function<bool()>& stopEarly) {
    if (instant_ || milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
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
        if (ctx_)
            MusicTimerTick(*ctx_);
    });
}

void WindowMusic::ArmTimer(int intervalMs) {
    timer_.start(intervalMs > 0 ? intervalMs : 1);
}

void WindowMusic::EnableMusicPlaying(bool enabled) {
    if (ctx_)
        SetMusicPlaying(*ctx_, enabled);
}

bool AppSettingsEffects::MidiAvailable() {
    return ctx_.ports.music.MidiAvailable();
}

void AppSettingsEffects::CloseIntro() {
    if (ctx_.app.Intro().IsShowing())
        ctx_.app.Intro().Close();
    ctx_.app.SplashShowing = false;
}

void AppSettingsEffects::ShowIntroStatus(const std::string& text) {
    if (ctx_.app.Intro().IsShowing())
        ctx_.app.Intro().SetStatus(text);
}

void AppSettingsEffects::ResetSpeech() {
    quorvane::ResetSpeech(ctx_);
}

void AppSettingsEffects::StopMusic() {
    quorvane::StopMusic(ctx_);
}

void AppSettingsEffects::StartMusicAtLoad() {
    SplashHooks splash;
    splash.showing = [this] { return ctx_.app.Intro().IsShowing(); };
    splash.close = [this] { CloseIntro(); };
    splash.setStatus = [this](const std::string& text) { ShowIntroStatus(text); };
    quorvane::StartMusicAtLoad(ctx_, splash);
}

void WindowPlayerWindows::RebuildTable() {
    if (reloadPictures_) {
        window_.LoadWindowEffect();
        window_.LoadMatEffect();
        reloadPictures_ = false;
    }
    window_.LayoutTable();
    window_.RedrawTable();
}

} // namespace quorvane
