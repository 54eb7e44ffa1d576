// The ports of the running game that are glue rather than windows: a clock that keeps the window
// alive while it waits, the music device with the window's timer, what loading the preferences
// does outside the Main window, and the Change Players window with the table rebuilt for him.
#pragma once

#include "ports/AppShell.h"
#include "ports/Clock.h"
#include "ports/GameRecords.h"
#include "ports/Music.h"
#include "ports/PlayerWindows.h"
#include "ports/SettingsEffects.h"

#include <QTimer>
#include <future>

namespace quorvane {

struct AppState;
struct GameContext;
struct PlayerProfile;
class MainWindow;

// Waits in a nested event loop so the window repaints; instant skips every wait (pictures made
// without a screen).
class EventLoopClock : public Clock {
public:
    explicit EventLoopClock(bool instant = false)
        : instant_(instant) { }
    void Wait(int milliseconds, const std::function<bool()>& stopEarly) override;
    int Today() override { return system_.Today(); }
    double SecondsSinceMidnight() override { return system_.SecondsSinceMidnight(); }
    void ProcessEvents() override;

private:
    SystemClock system_;
    bool instant_;
};

// Pictures for review record nothing.
class UnrecordedGames : public GameRecords {
public:
    void RecordRound(SkillLevel, int, int) override { }
    void RecordGame(SkillLevel, int, int) override { }
    void ClearGameInProgress() override { }
};

class QuitShell : public AppShell {
public:
    bool ExitProgram() override;
};

// The music device, watched by a timer of the window's event loop, with the Music Playing items
// following the piece that is open. Opening a piece reads the whole SoundFont, longer than the
// rest of the start takes, so the device opens and starts it on a worker thread while the window
// goes on: Play answers from the file's own length, and until the device has the piece going it
// counts as playing. Every other call waits for the worker first.
class WindowMusic : public Music {
public:
    explicit WindowMusic(Music& device);
    ~WindowMusic() override;
    void Bind(GameContext& ctx, AppState& app) {
        ctx_ = &ctx;
        app_ = &app;
    }

    bool MidiAvailable() override { return device_.MidiAvailable(); }
    bool SoundFontMissing() override { return device_.SoundFontMissing(); }
    bool Play(const std::string& path) override;
    int LengthMs() override { return opening_.valid() ? openingLength_ : device_.LengthMs(); }
    int PositionMs() override;
    bool Stopped() override;
    void Close() override;
    void ArmTimer(int intervalMs) override;
    void DisarmTimer() override { timer_.stop(); }
    void EnableMusicPlaying(bool enabled) override;

    const QTimer& Timer() const { return timer_; }

private:
    // Takes the worker's answer: waits for it, or only when it is there.
    void Settle(bool wait);

    Music& device_;
    GameContext* ctx_ = nullptr;
    AppState* app_ = nullptr;
    QTimer timer_;
    std::future<bool> opening_;
    int openingLength_ = 0;
    bool opened_ = false; // the device took the last piece
};

// Loading the preferences, beyond the Main window: the Intro window's status line, music and
// speech. There is no Preferences window yet to fill.
class AppSettingsEffects : public NullSettingsEffects {
public:
    AppSettingsEffects(GameContext& ctx, const PlayerProfile& profile, AppState& app)
        : ctx_(ctx)
        , profile_(profile)
        , app_(app) { }
    bool MidiAvailable() override;
    void CloseIntro() override;
    void ShowIntroStatus(const std::string& text) override;
    void ResetSpeech() override;
    void StopMusic() override;
    void StartMusicAtLoad() override;

private:
    GameContext& ctx_;
    const PlayerProfile& profile_;
    AppState& app_;
};

// The Change Players window and, at start-up, the game window shown for it; the table laid out
// and drawn again for another player.
class WindowPlayerWindows : public PlayerWindows {
public:
    WindowPlayerWindows(MainWindow& window, QWidget* intro)
        : window_(window)
        , intro_(intro) { }
    void ShowGameWindowForChoice() override;
    std::optional<std::string> ChoosePlayer(PlayerChoiceMode mode) override;
    void MarkEffectPicturesForReload() override { reloadPictures_ = true; }
    void RebuildTable() override;

private:
    MainWindow& window_;
    QWidget* intro_;
    bool reloadPictures_ = false;
};

} // namespace quorvane
