// The Main window and the music as the Preferences' Apply, previews and Cancel change them.
#include "ui/WindowPreferencesEffects.h"

#include "audio/MusicPlayer.h"
#include "game/GameContext.h"
#include "game/Prompts.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QScreen>

namespace quorvane {

namespace {

// Positive values are window widths, 0 is a size of the player's own and -1 a maximized window;
// any other value falls back to the 640 preset.
WindowPreset PresetOfResolution(int resolution) {
    switch (resolution) {
    case 800:
        return WindowPreset::W800;
    case 1024:
        return WindowPreset::W1024;
    case 1280:
        return WindowPreset::W1280;
    case 0:
        return WindowPreset::Custom;
    case -1:
        return WindowPreset::Maximized;
    default:
        return WindowPreset::W640;
    }
}

} // namespace

// Two to the power of the screen's depth: 24 bits give 16777216. From 31 bits on the result stays
// at 2^30, because a long may have only 32 bits and a larger shift would overflow it. Without a
// screen 24 bits are assumed.
long WindowPreferencesEffects::DisplayColours() {
    const QScreen* screen = QApplication::primaryScreen();
    const int depth = screen ? screen->depth() : 24;
    return depth >= 31 ? 1L << 30 : 1L << depth;
}

void WindowPreferencesEffects::ReloadTableEffect() {
    // The picture is kept once loaded; dropping it first makes a new file load.
    Preferences& p = ctx_.prefs;
    const bool on = p.TableEffect;
    // The loader reads the preference, so it is switched off for one call to drop the picture,
    // then put back before the second call loads the new one. With the effect off, the first call
    // alone is enough.
    p.TableEffect = false;
    window_.LoadWindowEffect();
    p.TableEffect = on;
    if (on)
        window_.LoadWindowEffect();
    window_.RedrawTable();
}

// Works as ReloadTableEffect does, for the mat's picture: off, load, restore, and load again only
// if the effect is on.
void WindowPreferencesEffects::ReloadMatEffect() {
    Preferences& p = ctx_.prefs;
    const bool on = p.MatEffect;
    p.MatEffect = false;
    window_.LoadMatEffect();
    p.MatEffect = on;
    if (on)
        window_.LoadMatEffect();
    window_.RedrawTable();
}

void WindowPreferencesEffects::Relayout() {
    window_.LayoutTable();
    window_.RedrawTable();
}

void WindowPreferencesEffects::Redraw3DBorders() {
    Relayout();
}

void WindowPreferencesEffects::RedrawStatusBar() {
    ctx_.prompt.PreferencesOpen = false;
    // Before a game is started the start prompt is built anew; otherwise the prompt already held
    // in the context is shown again.
    if (ctx_.flow.WaitingForStart)
        window_.ShowStartPrompt(PromptTextFor(ctx_, StatusPrompt::PressStartButton));
    else
        window_.ShowStatusText(ctx_.prompt.PromptText);
    window_.RefreshScores();
}

void WindowPreferencesEffects::ReloadCardBack() {
    // The sheet holds the standard back in use; loading it again takes the new one.
    window_.ChangeCardSize(window_.CardWidth());
    window_.RedrawTable();
}

void WindowPreferencesEffects::RelayoutOpponentArea() {
    Relayout();
    window_.RefreshScores();
}

void WindowPreferencesEffects::RedrawScoreSheet() {
    window_.RefreshScores();
}

void WindowPreferencesEffects::RedrawRulesPanel() {
    window_.DrawRulesPanel();
}

void WindowPreferencesEffects::ShowColours() {
    // Laying the table out again repaints every area's background in the new colours.
    window_.LayoutTable();
    window_.ApplyColours();
}

// The table is hidden first, then card size, meld tint and window size are changed in turn, with
// the colours applied last.
void WindowPreferencesEffects::RebuildTable() {
    Preferences& p = ctx_.prefs;
    window_.HideTable(TableHideMode::WithStatusBar);
    // The earlier state is remembered and put back, not simply cleared, so a caller that had
    // already suppressed the layout keeps it so. Meanwhile the new card size causes no layout at
    // the old window size.
    const bool suppressed = window_.LayoutSuppressed();
    window_.SetLayoutSuppressed(true);
    if (const auto size = CardSizeForIndex(p.CardSize))
        window_.ChangeCardSize(size->width);
    window_.PrepareMeldTint(p.OppMeldColor);
    window_.SetLayoutSuppressed(suppressed);
    window_.ApplyWindowPreset(PresetOfResolution(p.Resolution));
    // Fitting comes after the preset, since the cards are fitted to the new window.
    if (p.CardResize != 0)
        window_.FitCardSize();
    // Fitting may have changed the card width, so the preference is brought into line with the
    // size in use. A width that matches no listed size leaves it alone.
    if (const auto size = CardSizeForWidth(window_.CardWidth()))
        p.CardSize = size->index;
    window_.ApplyColours();
}

void WindowPreferencesEffects::StartMusic(const std::string& file, int method, bool musicOn) {
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    quorvane::StartMusic(ctx_, file, method, musicOn);
}

void WindowPreferencesEffects::PlayMusicTest(const std::string& file) {
    // The test plays with music off too.
    Preferences& p = ctx_.prefs;
    // The player's choice is held only for the length of the call and restored straight after, so
    // the test does not turn music on in the preferences.
    const bool on = p.MusicOn;
    p.MusicOn = true;
    PlayMusicFile(ctx_, file);
    p.MusicOn = on;
}

void WindowPreferencesEffects::StopMusic() {
    quorvane::StopMusic(ctx_);
}

// Unlike the test, this leaves the music preference as it stands while the piece is started.
void WindowPreferencesEffects::ResumeMusic(const std::string& piece) {
    PlayMusicFile(ctx_, piece);
}

} // namespace quorvane
