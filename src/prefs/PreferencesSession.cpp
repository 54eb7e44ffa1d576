// The Preferences window's working state: filling, the option clicks, Apply with its change
// table, OK, Cancel, the colour previews and the music and speech tests.
#include "prefs/PreferencesSession.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/RoundFlow.h"
#include "game/Speaking.h"
#include "ports/Music.h"
#include "ports/Sounds.h"
#include "ports/Speech.h"
#include "ports/TableView.h"
#include "prefs/PlayerProfile.h"
#include "prefs/Settings.h"

#include <algorithm>
#include <initializer_list>

namespace quorvane {

namespace {

// Gathers the running settings that the window edits through lists and file boxes into one value.
// Filling uses it to load the controls, and Apply uses it again to read back what is in force.
PendingValues PendingOf(GameContext& ctx) {
    Preferences& p = ctx.prefs;
    PendingValues v;
    v.windowChoice = WindowChoiceOf(p.Resolution);
    v.cardSize = p.CardSize;
    v.cardResize = p.CardResize;
    v.animation = p.Animation;
    v.language = p.Language;
    v.skill = static_cast<int>(p.OpponentSkill);
    v.customBack = p.CardPicture > kStandardBackCount;
    // A CardPicture above 6 means a custom back, with the standard choice still kept underneath: 8
    // gives customBack true and standardBack 8 - 6 = 2. The clamp keeps the result in 1..6, so 0
    // becomes 1 and 14 becomes 6.
    v.standardBack = std::clamp(
        v.customBack ? p.CardPicture - kStandardBackCount : p.CardPicture, 1, kStandardBackCount);
    v.customFile = p.CustomCardFile;
    v.tableEffectFile = p.TableEffectFile;
    v.matEffectFile = p.MatEffectFile;
    v.music = p.Music;
    v.playMethod = p.PlayMethod;
    for (int i = 0; i < kSoundEventCount; ++i)
        v.sounds[i] = SoundEvents()[i].field(p);
    v.speechFont = p.WinSpeechFont;
    v.speechDict = p.WinSpeechDict;
    return v;
}

// The snapshot, the colour tables and the Cancel copies, as they stand after filling or Apply.
void TakeSnapshot(GameContext& ctx, PreferencesSession& s) {
    // Everything here is copied from the session or the running preferences, so both must be
    // settled before the call. Afterwards FindChanges reports no differences until a control
    // changes, and Cancel returns to this point.
    const Preferences& p = ctx.prefs;
    s.snapshotBoxes = s.boxes;
    s.snapshot = s.pending;
    s.committed = s.edited = ColoursOf(p);
    s.cancel.cardPicture = p.CardPicture;
    s.cancel.customCardFile = p.CustomCardFile;
    s.cancel.tableEffectFile = p.TableEffectFile;
    s.cancel.matEffectFile = p.MatEffectFile;
    s.cancel.speechFont = p.WinSpeechFont;
    s.cancel.speechDict = p.WinSpeechDict;
    s.cancel.speechPitch = p.WinSpeechPitch;
    s.cancel.speechTempo = p.WinSpeechTempo;
    s.cancel.speechVolume = p.WinSpeechVolume;
    s.cancel.colours = s.committed;
    s.cancel.playingPiece = ctx.ports.music.player.NowPlaying;
}

// Compares the present state with the snapshot rather than counting clicks, so a box checked and
// then unchecked again does not count as changed.
bool AnyChanged(const PreferencesSession& s, std::initializer_list<int> boxes) {
    for (int box : boxes)
        if (s.boxes.checked[box] != s.snapshotBoxes.checked[box])
            return true;
    return false;
}

// A colour warning, at most once per opening.
bool WarnOfColours(GameContext& ctx, PreferencesSession& s, PreferencesEffects& effects) {
    if (s.colourWarningShown)
        return false;
    const std::string text = ColourWarningText(effects.DisplayColours());
    if (text.empty())
        return false;
    // Set only once there is a text to show, so a check that finds nothing to warn about does not
    // use up the one warning. FillPreferences clears it with the rest of the session.
    s.colourWarningShown = true;
    ShowMessage(ctx,
        { .text = text,
            .kind = MessageKind::Notice,
            .captions = { QV_TR("Messages", "OK") },
            .title = kColourWarningTitle });
    return true;
}

void ClearRefusal(GameContext& ctx) {
    ctx.turn.LastRefusal = RefusalCode::None;
    ctx.turn.RefusalText.clear();
}

// Melds are tinted only when the round is over and the setting is on; during play LayoutMelds
// receives false even with ColorMeldsAtEnd set.
bool MeldsInColourNow(const GameContext& ctx) {
    return ctx.state.Phase == TurnPhase::RoundOver && ctx.prefs.ColorMeldsAtEnd;
}

} // namespace

bool HiddenOption(const PreferencesSession& s, int index) {
    return std::find(s.hidden.begin(), s.hidden.end(), index) != s.hidden.end();
}

void FillPreferences(GameContext& ctx, const PlayerProfile& profile, PreferencesSession& s) {
    const bool wave = ctx.ports.sounds.WaveAvailable();
    // Speech counts as available only when wave output is too, so a missing wave device hides
    // SpeakToMe along with the two sound boxes.
    const bool speech = wave && ctx.ports.speech.SpeechAvailable();
    const bool midi = ctx.ports.music.MidiAvailable();
    // Drops everything left from an earlier opening, including dealChanged, the colour warning
    // flag and the test flags. The filling flag set next makes the click and change handlers
    // ignore controls while they are being loaded.
    s = PreferencesSession {};
    s.filling = true;
    s.availability = { wave, speech, midi };
    s.boxes = ReadOptions(ctx.prefs, profile);
    // No box was clicked, so nullopt lets the rules settle boxes that exclude each other by the
    // table's own preference instead of by the last click.
    s.notes = ApplyOptionRules(s.boxes, std::nullopt);
    s.bestOfSevenEnabled = BestOfSevenSwitchable(ctx.state, ctx.prefs.rules.BestOf7Rounds);
    s.boxes.enabled[OptionBox::BestOf7Rounds] = s.bestOfSevenEnabled;
    // Without the device the box is hidden and shows unchecked; the setting stays as it is.
    if (!wave)
        s.hidden.insert(s.hidden.end(), { OptionBox::SoundEnabled, OptionBox::NoSoundSync });
    if (!speech)
        s.hidden.push_back(OptionBox::SpeakToMe);
    if (!midi)
        s.hidden.push_back(OptionBox::MusicEnabled);
    // Must come before TakeSnapshot: the snapshot then holds the same unchecked state, and a
    // hidden box never shows up as a change.
    for (int box : s.hidden)
        s.boxes.checked[box] = false;
    s.pending = PendingOf(ctx);
    ResetSpeech(ctx);
    TakeSnapshot(ctx, s);
    s.filling = false;
}

// Expects the box's new state to be in s.boxes already; it does not flip the box itself. Returns
// true only when a colour warning was shown.
bool ClickOption(GameContext& ctx, PreferencesSession& s, int index, PreferencesEffects& effects) {
    if (s.filling)
        return false;
    OptionBoxes& b = s.boxes;
    if (index == OptionBox::MusicEnabled
        && MusicEnableRefused(
            b.checked[OptionBox::MusicEnabled], FileBoxText(s.pending.music, ""))) {
        // The refused click is undone before the option rules run and before Apply is enabled, so
        // it leaves the session as if the box had not been touched.
        b.checked[OptionBox::MusicEnabled] = false;
        Bell(ctx);
        ShowMessage(ctx,
            { .text = kMusicEnableRefusal,
                .kind = MessageKind::Notice,
                .captions = { QV_TR("Messages", "OK") },
                .title = kMusicEnableRefusalTitle });
        return false;
    }
    // Passing the clicked index lets that box win over one it excludes. The rules may also alter
    // other boxes, so the window has to show the whole set again, not just this one.
    s.notes = ApplyOptionRules(b, index);
    s.applyEnabled = true;
    if ((index == OptionBox::TableEffect || index == OptionBox::MatEffect) && b.checked[index]
        && PicturesCrowdPalette(s.pending.customBack, b.checked[OptionBox::TableEffect],
            b.checked[OptionBox::MatEffect]))
        return WarnOfColours(ctx, s, effects);
    return false;
}

bool ChooseCustomBack(
    GameContext& ctx, PreferencesSession& s, PreferencesEffects& effects, bool browsed) {
    if (s.filling)
        return false;
    s.pending.customBack = true;
    s.applyEnabled = true;
    // A browsed file goes straight to the warning check, while picking the custom back without
    // browsing first asks whether the pictures together crowd the palette. WarnOfColours can still
    // stay silent in both cases.
    if (browsed
        || PicturesCrowdPalette(
            true, s.boxes.checked[OptionBox::TableEffect], s.boxes.checked[OptionBox::MatEffect]))
        return WarnOfColours(ctx, s, effects);
    return false;
}

void ControlChanged(PreferencesSession& s) {
    if (!s.filling)
        s.applyEnabled = true;
}

// Works purely from the session, comparing it with the last snapshot. One control may raise
// several flags: ScoreBase5 marks both the status bar and the score sheet, and AceMustBeLow marks
// both hands because it affects the sorting of each.
ChangeFlags FindChanges(const GameContext&, const PreferencesSession& s) {
    const PendingValues& now = s.pending;
    const PendingValues& was = s.snapshot;
    using namespace OptionBox;
    ChangeFlags c;
    c.tableEffect = AnyChanged(s, { TableEffect }) || now.tableEffectFile != was.tableEffectFile;
    c.matEffect = AnyChanged(s, { MatEffect }) || now.matEffectFile != was.matEffectFile;
    c.borders3D = AnyChanged(s, { No3D });
    c.music = AnyChanged(s, { MusicEnabled }) || now.music != was.music
        || now.playMethod != was.playMethod;
    c.speech = AnyChanged(s, { SpeakToMe });
    c.statusBar = AnyChanged(s, { NoStatus, ScoreBase5, TitlebarScores, StatusScores });
    c.cardBack = AnyChanged(s, { TrueCorners }) || now.standardBack != was.standardBack
        || now.customBack != was.customBack || now.customFile != was.customFile;
    c.meldLayout = AnyChanged(s, { OverlapMelds });
    c.userHandSort
        = AnyChanged(s, { NoPlayerSort, SortAceLow, SortBySuit, StaggerHand, AceMustBeLow });
    c.opponentHandSort = AnyChanged(s, { SortAceLow, AceMustBeLow });
    c.opponentFaceUp = AnyChanged(s, { ShowOpponent, ShowRemaining });
    c.meldTint = AnyChanged(s, { ColorOppMelds, ColorMeldsAtEnd });
    c.deal = AnyChanged(s, { Persian, Deal7Cards });
    c.scores = AnyChanged(s, { BestOf7Rounds, ScoreBase5 });
    c.opponentArea = AnyChanged(s, { TitlebarScores, StatusScores });
    c.skill = now.skill != was.skill;
    // Compared with the committed table, not with the running preferences, because a preview
    // already writes the edited colours there and would hide the change.
    c.colours = s.edited != s.committed;
    c.rebuild = now.windowChoice != was.windowChoice || now.cardSize != was.cardSize
        || now.cardResize != was.cardResize;
    return c;
}

ChangeFlags ApplyPreferences(
    GameContext& ctx, PlayerProfile& profile, PreferencesSession& s, PreferencesEffects& effects) {
    Preferences& p = ctx.prefs;
    TableView& view = ctx.ports.view;
    // Taken before anything is written, and before TakeSnapshot makes the session and its snapshot
    // equal again.
    const ChangeFlags c = FindChanges(ctx, s);
    view.SetBusyPointer(true);

    // 1. The controls into the running preferences; a hidden box keeps its setting.
    OptionBoxes taken = s.boxes;
    // Has to be read before TakeOptions overwrites the preferences. Hidden boxes stand unchecked
    // in the session, so without this copy an Apply on a machine with no wave device would switch
    // SoundEnabled off.
    const OptionBoxes running = ReadOptions(p, profile);
    for (int box : s.hidden)
        taken.checked[box] = running.checked[box];
    TakeOptions(taken, p, profile);
    // A reference, not a copy: once s.pending is reassigned near the end, v shows the new values,
    // so the uses that need the chosen ones must stay above that.
    const PendingValues& v = s.pending;
    p.Animation = v.animation;
    p.Language = v.language;
    p.CardResize = v.cardResize;
    p.CardSize = v.cardSize;
    p.Resolution = ResolutionOfChoice(v.windowChoice);
    p.OpponentSkill = static_cast<SkillLevel>(std::clamp(v.skill, 0, kSkillLevelCount - 1));
    // The reverse of the split in PendingOf: standard back 2 with customBack set is stored as 2 +
    // 6 = 8.
    p.CardPicture = v.standardBack + (v.customBack ? kStandardBackCount : 0);
    p.CustomCardFile = v.customFile;
    p.TableEffectFile = v.tableEffectFile;
    p.MatEffectFile = v.matEffectFile;
    for (int i = 0; i < kSoundEventCount; ++i)
        SoundEvents()[i].field(p) = v.sounds[i];
    // Must be worked out before the two assignments below, which make both sides equal.
    const bool newVoice = p.WinSpeechFont != v.speechFont || p.WinSpeechDict != v.speechDict;
    p.WinSpeechFont = v.speechFont;
    p.WinSpeechDict = v.speechDict;
    // The next phrase opens the engine with the voice now in force, not the one last tested.
    if (newVoice || s.speechTested)
        ResetSpeech(ctx);
    s.speechTested = false;
    // The values the game derives from the stored ones.
    p.OpponentFaceUp = p.ShowOpponent && !p.ShowRemaining;
    p.StandardPointersInUse = p.StandardPointers || !p.NoCardDrag;
    // Forces the sort setting to agree with the rule before the hand is sorted further down.
    if (p.rules.AceMustBeLow)
        p.SortAceLow = true;

    // 2. What changed, each redrawn once. A new window or card size rebuilds the whole table,
    // which draws everything else anew; the edited colours are committed for it too, so the
    // rebuilt table shows what the Colors tab showed.
    if (c.colours)
        CommitColours(s.edited, p);
    // Hands, melds and the held value are touched only while a round exists; the other redraws do
    // not depend on one.
    const bool inRound = !ctx.state.NoRound;
    if (c.rebuild) {
        effects.RebuildTable();
    } else {
        if (c.tableEffect)
            effects.ReloadTableEffect();
        if (c.matEffect)
            effects.ReloadMatEffect();
        if (c.borders3D)
            effects.Redraw3DBorders();
        if (c.statusBar)
            effects.RedrawStatusBar();
        if (c.colours)
            effects.ShowColours();
        if (c.cardBack)
            effects.ReloadCardBack();
        if (inRound && (c.meldLayout || c.meldTint))
            view.LayoutMelds(MeldsInColourNow(ctx));
        if (inRound && c.userHandSort) {
            // With NoPlayerSort on, the player's own order is kept, but the hand is still redrawn,
            // since StaggerHand raises the same flag.
            if (!p.NoPlayerSort)
                ctx.state.SortPlayerHand(SortMode::Sort, p);
            view.RedrawHand(SideCode::Player);
        }
        if (inRound && (c.opponentHandSort || c.opponentFaceUp))
            view.RedrawHand(SideCode::Opponent);
        if (c.scores)
            effects.RedrawScoreSheet();
        if (c.opponentArea)
            effects.RelayoutOpponentArea();
        if (inRound)
            view.RefreshHeldValue();
        view.RefreshScores();
    }
    effects.RedrawRulesPanel();
    if (c.music)
        effects.StartMusic(v.music, v.playMethod, p.MusicOn);
    if (c.speech) {
        if (p.SpeakToMe) {
            SpeakText(ctx, QV_TR("Speech", "I will speak"));
        } else {
            // Speech has just been switched off, so the setting is raised for this one phrase and
            // lowered again before the settings are saved below.
            p.SpeakToMe = true;
            SpeakText(ctx, QV_TR("Speech", "I will be silent"));
            p.SpeakToMe = false;
        }
    }
    // Only ever set here, never cleared, so a deal change from an earlier Apply still counts when
    // OK is pressed later.
    if (c.deal)
        s.dealChanged = true;

    // 3. and 4.
    s.pending = PendingOf(ctx);
    TakeSnapshot(ctx, s);
    SaveSettingsIfAuto(ctx, profile);
    WriteLastPlayer(profile);
    s.applyEnabled = false;
    view.SetBusyPointer(false);
    return c;
}

bool PreferencesOk(
    GameContext& ctx, PlayerProfile& profile, PreferencesSession& s, PreferencesEffects& effects) {
    ClearRefusal(ctx);
    // With nothing touched since filling or the last Apply, OK skips the work and the saving
    // altogether.
    if (s.applyEnabled)
        ApplyPreferences(ctx, profile, s, effects);
    effects.RedrawStatusBar();
    // True asks the caller for a new deal, which DealAfterPreferences then performs. A changed
    // deal setting alone is not enough: the game must be past its start and in some phase of play.
    return s.dealChanged && !ctx.flow.WaitingForStart && ctx.state.Phase != TurnPhase::Nothing;
}

void DealAfterPreferences(GameContext& ctx) {
    RedealGame(ctx, false);
}

// Goes back to the last Apply, or to the filling if there was none. Boxes and pending values live
// in the session and need no undoing; only what previews, tests and the speech options wrote into
// the running preferences, or did to the music, has to be put back.
void CancelPreferences(GameContext& ctx, PreferencesSession& s, PreferencesEffects& effects) {
    Preferences& p = ctx.prefs;
    CommitColours(s.cancel.colours, p);
    if (s.previewed)
        effects.ShowColours();
    // Tests musicTested rather than musicTestPlaying, because a test that has already ended also
    // stopped the piece that was playing before it.
    if (s.musicTested) {
        effects.StopMusic();
        s.musicTestPlaying = false;
        if (p.MusicOn && !s.cancel.playingPiece.empty())
            effects.ResumeMusic(s.cancel.playingPiece);
    }
    p.CardPicture = s.cancel.cardPicture;
    p.CustomCardFile = s.cancel.customCardFile;
    p.TableEffectFile = s.cancel.tableEffectFile;
    p.MatEffectFile = s.cancel.matEffectFile;
    p.WinSpeechFont = s.cancel.speechFont;
    p.WinSpeechDict = s.cancel.speechDict;
    p.WinSpeechPitch = s.cancel.speechPitch;
    p.WinSpeechTempo = s.cancel.speechTempo;
    p.WinSpeechVolume = s.cancel.speechVolume;
    ResetSpeech(ctx);
    ClearRefusal(ctx);
    effects.RedrawStatusBar();
}

// Writes the edited colours into the running preferences so the table can show them, but leaves
// s.committed alone; Apply can still see the change and Cancel can still undo it.
void PreviewColours(GameContext& ctx, PreferencesSession& s, PreferencesEffects& effects) {
    CommitColours(s.edited, ctx.prefs);
    effects.ShowColours();
    s.previewed = true;
}

void StartOverColours(GameContext& ctx, PreferencesSession& s, PreferencesEffects& effects) {
    s.edited = s.committed;
    CommitColours(s.edited, ctx.prefs);
    effects.ShowColours();
}

void DefaultColours(const PlayerProfile& profile, PreferencesSession& s) {
    // Changes only the edited table. The running colours stay as they are until a preview or
    // Apply.
    s.edited = ColoursOf(profile.Defaults);
    ControlChanged(s);
}

void ToggleMusicTest(PreferencesSession& s, PreferencesEffects& effects) {
    s.musicTested = true;
    // Stops whatever is playing in both directions of the toggle, so a test never sounds over the
    // game's music. With no file chosen, the call ends here in silence.
    effects.StopMusic();
    if (s.musicTestPlaying) {
        s.musicTestPlaying = false;
        return;
    }
    if (s.pending.music.empty())
        return;
    effects.PlayMusicTest(s.pending.music);
    s.musicTestPlaying = true;
}

void TestSpeech(GameContext& ctx, PreferencesSession& s) {
    Preferences& p = ctx.prefs;
    ResetSpeech(ctx);
    // The chosen voice is lent to the preferences for one phrase and the old values are put back,
    // so the test itself changes no setting. The reset before it makes the engine open with the
    // chosen voice, and speechTested tells Apply to reset it again.
    const std::string font = p.WinSpeechFont;
    const std::string dict = p.WinSpeechDict;
    const bool on = p.SpeakToMe;
    p.WinSpeechFont = s.pending.speechFont;
    p.WinSpeechDict = s.pending.speechDict;
    p.SpeakToMe = true;
    SpeakText(ctx, QV_TR("Speech", "Testing 1 2 3"));
    s.speechTested = true;
    p.SpeakToMe = on;
    p.WinSpeechFont = font;
    p.WinSpeechDict = dict;
}

void SetSpeechOption(GameContext& ctx, PreferencesSession& s, int setting, int option) {
    if (s.filling || setting < 0 || setting >= static_cast<int>(SpeechSettings().size()))
        return;
    // Unlike the voice files, this goes straight into the running preferences, which is why Cancel
    // keeps copies of pitch, tempo and volume. Option 1 stores 150, which SpeechOptionOf shows as
    // option 1 again.
    SpeechSettings()[setting].field(ctx.prefs) = SpeechValueOf(option);
    ResetSpeech(ctx);
    ControlChanged(s);
}

} // namespace quorvane
