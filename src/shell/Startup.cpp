/*
 * Takes the program from launch to a table that accepts commands, in one fixed sequence run by
 * StartProgram with the helpers above it as its steps. Settings, flow flags and round state all
 * live in the shared GameContext: provisional values go in first so the window can be laid out,
 * and the player's own settings replace them once he is chosen. The flow's Busy flag is raised
 * before the window is prepared and lowered only when the table is ready, so presses in between
 * find the program busy. The last step picks one of three endings: a kept round resumed, a game
 * started at once, or the idle table.
 */
#include "shell/Startup.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/RoundFlow.h"
#include "game/SoundEvents.h"
#include "players/RoundFile.h"
#include "players/Scoreboard.h"
#include "players/ScoreboardFile.h"
#include "ports/Sounds.h"
#include "ports/TableView.h"
#include "prefs/PlayerProfile.h"
#include "prefs/Settings.h"
#include "prefs/SettingsKeys.h"
#include "shell/AppState.h"
#include "shell/CommandLine.h"
#include "shell/Commands.h"
#include "shell/MenuRules.h"
#include "shell/RoundKeeper.h"
#include "shell/Shutdown.h"

namespace quorvane {

namespace {
const std::string Product = ProductName;

std::string VersionLine() {
    return Compose(QV_TR("Startup", "Version %1"), { AsIs(ProductVersion) });
}

// Nothing of the program is loaded yet, so neither NoBell nor the message dialog applies.
bool RefuseSecondCopy(GameContext& ctx, AppState& app) {
    // Holding the lock and having a problem with it are separate: a problem reported after TryLock
    // succeeds is shown as a notice, but the start goes on. Only a failed TryLock counts as a
    // second copy.
    if (app.Lock().TryLock()) {
        if (const std::string problem = app.Lock().Problem(); !problem.empty())
            app.Window().SystemNotice(problem, Product);
        return false;
    }
    ctx.ports.sounds.Beep();
    app.Window().SystemNotice(Compose(QV_TR("Startup", "%1 is already running"), { AsIs(Product) }),
        QV_TR("Startup", "Duplicate Activation"));
    return true;
}

void CheckDevices(GameContext& ctx, PlayerProfile& profile, AppState& app) {
    app.WaveAvailable = ctx.ports.sounds.WaveAvailable();
    app.MidiAvailable = profile.Effects().MidiAvailable();
    // Speech needs both wave output and an installed engine. Without wave output the engine is not
    // even looked for.
    app.SpeechAvailable = app.WaveAvailable && app.Window().SpeechEngineInstalled();
}

void ShowIntro(AppState& app) {
    app.Intro().Show(VersionLine());
    app.SplashShowing = true;
}

void SetIntroStatus(AppState& app, const std::string& text) {
    if (app.Intro().IsShowing())
        app.Intro().SetStatus(text);
}

void CloseIntro(AppState& app) {
    if (app.Intro().IsShowing())
        app.Intro().Close();
    // The flag is cleared even when the splash was already gone, because it is kept apart from the
    // window's own state.
    app.SplashShowing = false;
}

// Values that stand until the player's preferences are read.
void SetProvisionalValues(GameContext& ctx, PlayerProfile& profile) {
    Preferences& p = ctx.prefs;
    // Each colour key gives access to one field of a Preferences object, so the same key reads the
    // default and writes the live value. A colour added to the table of keys is covered here
    // without further code.
    for (const ColourKey& key : ColourKeys())
        key.field(p) = key.field(profile.Defaults);
    p.OpponentSkill = SkillLevel::Standard;
    p.CardPicture = 1;
    p.AutoMouse = false;
    ctx.state.DeckSize = 52;
}

void ShowCardImagesMissing(GameContext& ctx) {
    ctx.ports.view.SetBusyPointer(false);
    ShowMessage(ctx,
        { .text
            = Compose(QV_TR("Startup",
                          "FATAL INSTALLATION ERROR\n\nCannot find card images\n\nReinstall %1"),
                { AsIs(Product) }),
            .kind = MessageKind::Notice,
            .captions = { QV_TR("Messages", "OK") },
            .title = Compose(QV_TR("Startup", "%1 Fatal Installation Error"), { AsIs(Product) }) });
}

void ShowTable(GameContext& ctx, PlayerProfile& profile, AppState& app) {
    ShellWindow& window = app.Window();
    window.ShowStatusBar();
    window.LoadEffectPictures();
    window.ShowTable();
    // The deck is drawn here only when animation is on. The panels are drawn in either case.
    if (!ctx.prefs.NoAnimation)
        ctx.ports.view.DrawDeck();
    window.DrawPanels();
    if (ctx.prefs.Resolution == -1)
        profile.Effects().ApplyMaximizedLayout();
    // A window that is already visible is not shown again, and the splash then keeps its last
    // status text.
    if (!window.IsVisible()) {
        window.Show();
        SetIntroStatus(app, QV_TR("Startup", "Welcome!"));
    }
}

// The first run's welcome; true when the user asked for the AutoPlayer.
bool OfferAutoPlayer(GameContext& ctx, PlayerProfile& profile) {
    if (!CheckFirstRun(ctx, profile))
        return false;
    const int answer = ShowMessage(ctx,
        { .text = Compose(QV_TR("Startup",
                              "As this is the first time you have run %1,\nyou might want to try "
                              "the AutoPlayer to watch the\ngame being played before you take a "
                              "turn yourself."),
              { AsIs(Product) }),
            .kind = MessageKind::Announcement,
            .captions = { QV_TR("Startup", "Skip"), QV_TR("Startup", "Autoplay") },
            .defaultButton = 2,
            .title = Compose(QV_TR("Startup", "Welcome To %1"), { AsIs(Product) }) });
    // Answers count the captions from 1, so 2 is "Autoplay", which is also the default button. Any
    // other answer, including 0 when no question could be asked, means the offer is declined.
    return answer == 2;
}

// The round the player left in progress, brought back onto the table; false when there is none
// to go on with (a file that could not be restored has been told of).
bool ResumeLeftRound(GameContext& ctx, PlayerProfile& profile, AppState& app) {
    // Stale saves are cleared first, before the folder is asked for a kept round and whether or
    // not there is one.
    RemoveStaleSaves(profile.DataFolder, RoundExtension);
    if (!HasKeptRound(ctx, profile))
        return false;
    WaitForSilence(ctx);
    app.Window().ShowDeckBox();
    app.Window().ShowStatusBar();
    // A refused round leaves Busy set and returns false, so StartProgram continues to an ordinary
    // start, which lowers the flag itself. Only a resumed round lowers it here.
    if (ResumeKeptRound(ctx, profile, app) != RoundResume::Resumed)
        return false;
    ctx.flow.Busy = false;
    return true;
}
} // namespace

StartupResult StartProgram(GameContext& ctx, PlayerProfile& profile, AppState& app) {
    TableView& view = ctx.ports.view;

    // The splash text is loaded before the check for another copy, but the splash is shown only
    // after it, so a second copy puts up its notice alone.
    app.Intro().Load(BuildBitsText());
    if (RefuseSecondCopy(ctx, app))
        return StartupResult::AlreadyRunning;
    CheckDevices(ctx, profile, app);
    ShowIntro(app);

    app.Window().Load();
    // From here on Busy stays set until one of the three endings below. The early returns leave it
    // set, since no table will take commands after them.
    ctx.flow.Busy = true;
    view.SetBusyPointer(true);
    ReadAutoResume(profile);
    SetProvisionalValues(ctx, profile);
    app.Window().InitialLayout();
    ctx.state.RoundNumber = 1;

    SetIntroStatus(app, QV_TR("Startup", "Loading card images..."));
    if (!app.Window().LoadCardImages()) {
        ShowCardImagesMissing(ctx);
        return StartupResult::MissingCardImages;
    }

    CheckPreviousExit(ctx, profile);
    // The result of the exit is not looked at because a Forced exit cannot be called off: with
    // that mode the questions in Shutdown.cpp come out as confirmed whatever the answer.
    if (ChoosePlayerAtStart(ctx, profile) == PlayerOutcome::ExitRequested) {
        ExitProgram(ctx, profile, app, ExitMode::Forced);
        return StartupResult::Exited;
    }
    // Choosing a player can leave the splash closed, and the loading of the settings reports its
    // progress there, so it is brought back when needed.
    if (!app.Intro().IsShowing())
        ShowIntro(app);

    SetIntroStatus(app, QV_TR("Startup", "Examining registry..."));
    LoadSettings(ctx, profile);
    ShowTable(ctx, profile, app);

    PlayEventSound(ctx, SoundEvent::StartUp);
    SpeakText(ctx, Compose(QV_TR("Speech", "Hello %1"), { AsIs(profile.CurrentPlayer) }));
    ctx.state.Phase = TurnPhase::Dealing;
    // Together with the Dealing phase this describes a table with no round on it. The status bar's
    // icons read this flag to decide whether there is a hand to sort or redraw.
    ctx.state.NoRound = true;
    CloseIntro(app);
    view.SetBusyPointer(false);

    const bool autoplay = OfferAutoPlayer(ctx, profile);
    // Set before the resume, so that it cannot overwrite what a restored round brings back.
    ctx.state.StockNext = 1;
    view.SetBusyPointer(false);
    if (ResumeLeftRound(ctx, profile, app))
        return StartupResult::Running;

    if (ctx.prefs.AutoStart) {
        // The game starts at once; the welcome's answer has nothing left to do.
        EnableRoundCommands(app, true);
        app.Window().ShowDeckBox();
        app.Window().ShowStatusBar();
        AwaitOrStart(ctx);
        ctx.flow.Busy = false;
        return StartupResult::Running;
    }
    WaitForSilence(ctx);
    EnableRoundCommands(app, false);
    AwaitOrStart(ctx);
    app.Window().ShowDeckBox();
    app.Window().ShowStatusBar();
    // Busy is lowered before the AutoPlayer is started, so the command does not begin under the
    // start's own hold on the table.
    ctx.flow.Busy = false;
    if (autoplay)
        AutoPlayerCommand(ctx, profile, app, true);
    return StartupResult::Running;
}

} // namespace quorvane
