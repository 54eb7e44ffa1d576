// Fakes of the engine's ports: each records what it was asked into one shared log, in order,
// and the dialogs answer from a script.
#pragma once

#include "game/GameContext.h"
#include "ports/AppShell.h"
#include "ports/Clock.h"
#include "ports/Dialogs.h"
#include "ports/GameRecords.h"
#include "ports/Music.h"
#include "ports/OpponentPlayer.h"
#include "ports/PlayerWindows.h"
#include "ports/SettingsEffects.h"
#include "ports/SettingsStore.h"
#include "ports/Sounds.h"
#include "ports/Speech.h"
#include "ports/TableView.h"
#include "prefs/PlayerProfile.h"
#include "shell/AppState.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::test {

using EventLog = std::vector<std::string>;

// Works in two ways at once: what the code under test asks goes into the log and the shown list,
// and what it gets back comes from two queues the test fills beforehand, answers for messages and
// cutWinners for the deal's cut. Both members that do this are defined outside the header.
class FakeDialogs : public Dialogs {
public:
    // Keeps a reference to the caller's log, not a copy, so the log must outlive the fake.
    explicit FakeDialogs(EventLog& log)
        : log_(log) { }
    int ShowMessage(const MessageRequest& request) override;
    SideCode RunDealCut() override;

    // Answers for the next messages, in order; a message without an answer gets its default.
    std::deque<int> answers;
    // Called while each message is open, before it is answered.
    std::function<void(const MessageRequest&)> onShow;
    // A queue of its own, apart from the message answers, so a message that appears before or
    // after the cut does not use up a winner.
    std::deque<SideCode> cutWinners;
    // Whole requests rather than log text, so a test can look at parts of a message that its log
    // entry may leave out.
    std::vector<MessageRequest> shown;

private:
    EventLog& log_;
};

// Turns each drawing call into one line of text, the method's short name with its arguments in
// brackets, so that a test compares plain strings. AnimateDeal for the player's slot 3 becomes
// "view:AnimateDeal(player,3)". The wording is therefore part of what tests rely on: a changed
// name, comma or word here breaks the comparisons made with it.
class FakeTableView : public TableView {
public:
    explicit FakeTableView(EventLog& log)
        : log_(log) { }
    void ClearTable() override { Log("ClearTable"); }
    void ShowTableForCut() override { Log("ShowTableForCut"); }
    void LayoutHands(int cards) override { Log("LayoutHands(" + std::to_string(cards) + ")"); }
    void DrawDeck() override { Log("DrawDeck"); }
    // The first piece is made a std::string because the text picked by the condition is a plain
    // char pointer too, and C++ cannot add two of those. The other entries that begin with a
    // literal and a condition need the same.
    void MoveDeckToCentre(bool animate) override {
        Log(std::string("MoveDeckToCentre(") + (animate ? "animate" : "place") + ")");
    }
    void MoveDeckToStand(bool animate) override {
        Log(std::string("MoveDeckToStand(") + (animate ? "animate" : "place") + ")");
    }
    void HideDeck() override { Log("HideDeck"); }
    void AnimateDeal(SideCode side, int slot) override {
        Log("AnimateDeal(" + Side(side) + "," + std::to_string(slot) + ")");
    }
    void AnimateTurnUp(bool animate) override {
        Log(std::string("AnimateTurnUp(") + (animate ? "animate" : "place") + ")");
    }
    void ShowStartButton(bool waiting) override {
        Log(std::string("ShowStartButton(") + (waiting ? "on" : "off") + ")");
    }
    void RedrawHand(SideCode side) override { Log("RedrawHand(" + Side(side) + ")"); }
    void RedrawHandCard(int slot) override { Log("RedrawHandCard(" + std::to_string(slot) + ")"); }
    void RevealOpponentHand() override { Log("RevealOpponentHand"); }
    void AnimateStockToHand(int slot) override {
        Log("AnimateStockToHand(" + std::to_string(slot) + ")");
    }
    void AnimateDiscardsToHand(int slot) override {
        Log("AnimateDiscardsToHand(" + std::to_string(slot) + ")");
    }
    void AnimateStockToDiscard() override { Log("AnimateStockToDiscard"); }
    void AnimateHandToDiscard(int slot) override {
        Log("AnimateHandToDiscard(" + std::to_string(slot) + ")");
    }
    void DrawDiscardPile() override { Log("DrawDiscardPile"); }
    void DrawMeld(int meld) override { Log("DrawMeld(" + std::to_string(meld) + ")"); }
    void LayoutMelds(bool inColour) override {
        Log(std::string("LayoutMelds(") + (inColour ? "colour" : "plain") + ")");
    }
    void ClearScoreSheet() override { Log("ClearScoreSheet"); }
    void ClearScoreColumns() override { Log("ClearScoreColumns"); }
    void RefreshScores() override { Log("RefreshScores"); }
    // The state is logged as the number behind the enumerator, so reordering ScoreColumnState
    // changes the entries without any compile error here.
    void SetScoreColumn(SideCode side, ScoreColumnState state) override {
        Log("SetScoreColumn(" + Side(side) + "," + std::to_string(static_cast<int>(state)) + ")");
    }
    void RefreshHeldValue() override { Log("RefreshHeldValue"); }
    // Kept in two places: status answers what the bar says now, while the log keeps each text in
    // its turn. The entry reads "Status(...)", not the method's name.
    void ShowStatusText(const std::string& text) override {
        status = text;
        Log("Status(" + text + ")");
    }
    void ShowStartPrompt(const std::string& text) override { Log("StartPrompt(" + text + ")"); }
    // Writes over the same status field as ShowStatusText, since the later text of the two is what
    // stands in the bar. Only the log entry tells a refusal from an ordinary text.
    void ShowRefusalText(const std::string& text) override {
        status = text;
        Log("Refusal(" + text + ")");
    }
    void EnableArea(TableArea area, bool enabled) override;
    void SetBusyPointer(bool busy) override {
        Log(std::string("BusyPointer(") + (busy ? "on" : "off") + ")");
    }
    void PointerToNextAction() override { Log("PointerToNextAction"); }
    void PointerToStatusStart() override { Log("PointerToStatusStart"); }
    void PointerToDiscardTop() override { Log("PointerToDiscardTop"); }
    void EnableSwapCards(bool enabled) override {
        Log(std::string("EnableSwapCards(") + (enabled ? "on" : "off") + ")");
    }
    // The line's kind is logged as its enumerator's number, as SetScoreColumn does with the state:
    // a kind of value 2 worth 25 points for the player gives "WriteScoreLine(player,2,25)".
    void WriteScoreLine(SideCode side, ScoreLineKind kind, int value) override {
        Log("WriteScoreLine(" + Side(side) + "," + std::to_string(static_cast<int>(kind)) + ","
            + std::to_string(value) + ")");
    }

    void HighlightDiscard(int position, bool on) override {
        Log("HighlightDiscard(" + std::to_string(position) + "," + (on ? "on" : "off") + ")");
    }
    void BlinkStock() override { Log("BlinkStock"); }
    void HighlightStock() override { Log("HighlightStock"); }
    void AnimateStockToOpponent(int slot) override {
        Log("AnimateStockToOpponent(" + std::to_string(slot) + ")");
    }
    void AnimateDiscardsToOpponent(int count) override {
        Log("AnimateDiscardsToOpponent(" + std::to_string(count) + ")");
    }
    void AnimateOpponentCardToMeld(int slot, int meld) override {
        Log("AnimateOpponentCardToMeld(" + std::to_string(slot) + "," + std::to_string(meld) + ")");
    }
    void AnimateOpponentDiscard(int slot) override {
        Log("AnimateOpponentDiscard(" + std::to_string(slot) + ")");
    }
    void HighlightMeld(int meld) override { Log("HighlightMeld(" + std::to_string(meld) + ")"); }
    void PointerToDiscard(int position) override {
        Log("PointerToDiscard(" + std::to_string(position) + ")");
    }
    void PointerToStock() override { Log("PointerToStock"); }
    void PointerToHandCard(int slot) override {
        Log("PointerToHandCard(" + std::to_string(slot) + ")");
    }

    void FloatFromStock(bool faceUp) override {
        Log(std::string("FloatFromStock(") + (faceUp ? "face" : "back") + ")");
    }
    void FloatFromDiscards(int position) override {
        Log("FloatFromDiscards(" + std::to_string(position) + ")");
    }
    void FloatFromHand(int slot) override { Log("FloatFromHand(" + std::to_string(slot) + ")"); }
    // The entry is written before the callback runs, so whatever the callback causes stands after
    // its DragFloat in the log. The test for an empty callback is needed because calling an empty
    // std::function throws.
    void DragFloat(int x, int y) override {
        Log("DragFloat(" + std::to_string(x) + "," + std::to_string(y) + ")");
        if (onDragFloat)
            onDragFloat(); // window events that arrive while the float is drawn
    }
    void EndFloat() override { Log("EndFloat"); }
    // Only the last code stays in pointer; earlier ones can be read from the log.
    void SetPointer(int code) override {
        pointer = code;
        Log("SetPointer(" + std::to_string(code) + ")");
    }
    // The two numbers are dropped, neither stored nor logged, so a test can check a tip's text
    // through this fake but not the numbers passed with it.
    void ShowTip(const std::string& text, int, int) override {
        tip = text;
        Log("ShowTip(" + text + ")");
    }
    // Emptying tip lets a test ask whether a tip is showing by whether the text is empty; the log
    // still holds the text that was shown.
    void HideTip() override {
        tip.clear();
        Log("HideTip");
    }
    // No menu opens and nothing waits: the call returns at once with the choice the test set
    // beforehand, and the entry holds the card's code as a number.
    bool ShowPopupMenu(CardCode discardCard) override {
        Log("Popup(" + std::to_string(discardCard) + ")");
        return popupChoosesDiscard;
    }

    int pointer = 0;
    std::string tip;
    // False by default, so a test that opens the popup without setting this gets the answer that
    // does not choose the discard.
    bool popupChoosesDiscard = false;
    std::function<void()> onDragFloat;

    std::string status; // what the status bar shows now

private:
    // A value other than Player reads as "opponent", so the log cannot show a side that is
    // neither.
    static std::string Side(SideCode side) {
        return side == SideCode::Player ? "player" : "opponent";
    }
    // The single way into the log for this class. The prefix keeps the table's entries apart from
    // those of the other ports and is what a search by "view:" finds.
    void Log(const std::string& entry) { log_.push_back("view:" + entry); }
    EventLog& log_;
};

class FakeSounds : public Sounds {
public:
    explicit FakeSounds(EventLog& log)
        : log_(log) { }
    bool WaveAvailable() override { return waveAvailable; }
    // The suffix is the only trace of toEnd. Without it the entry is the same as that of
    // PlayCached for the same path, so the log alone does not tell those two calls apart.
    void PlayFile(const std::string& path, bool toEnd) override {
        log_.push_back("sound:" + path + (toEnd ? " (to end)" : ""));
    }
    void PlayCached(const std::string& path) override { log_.push_back("sound:" + path); }
    // Returns at once, so a test never waits for a sound; the entry marks where the wait would
    // have been.
    void AwaitSilence() override { log_.push_back("sound:silence"); }
    // Counted as well as logged, so a test can check the number of beeps without searching the
    // log.
    void Beep() override {
        ++beeps;
        log_.push_back("sound:beep");
    }

    // Wave output is there by default; a test clears this to follow the path taken without it.
    bool waveAvailable = true;
    int beeps = 0;

private:
    EventLog& log_;
};

class FakeSpeech : public Speech {
public:
    explicit FakeSpeech(EventLog& log)
        : log_(log) { }
    bool SpeechAvailable() override { return available; }
    bool LoadDictionary(const std::string& path) override;
    bool OpenSpeech(const std::string& voiceFontPath) override;
    void SetPitch(int pitch) override { log_.push_back("speech:pitch " + std::to_string(pitch)); }
    void SetTempo(int tempo) override { log_.push_back("speech:tempo " + std::to_string(tempo)); }
    // Stored as well as logged, so that GetVolume gives back the last value set. Code that reads
    // the volume, changes it and puts it back can thus be followed: 200, a new value, then 200
    // again.
    void SetVolume(int v) override {
        volume = v;
        log_.push_back("speech:volume " + std::to_string(v));
    }
    int GetVolume() override { return volume; }
    // The prefix is "speak:", not the "speech:" of the settings around it, so a search for one
    // leaves out the other. The bare text also goes into spoken, for tests that care only about
    // the words.
    void Speak(const std::string& text) override {
        spoken.push_back(text);
        log_.push_back("speak:" + text);
    }
    void PurgeAll() override { log_.push_back("speech:purge"); }
    std::vector<std::string> spoken;
    bool available = true;
    bool dictionaryLoads = true;
    bool voiceOpens = true;
    int volume = 200; // what the engine had before the game set its own

private:
    EventLog& log_;
};

// The MIDI output: existing files "play" until the test says they have ended.
class FakeMusic : public Music {
public:
    explicit FakeMusic(EventLog& log)
        : log_(log) { }
    bool MidiAvailable() override { return midiAvailable; }
    bool SoundFontMissing() override { return soundFontMissing; }
    bool Play(const std::string& path) override;
    // Length, position and end are read straight from the fields below. No time passes here, so a
    // piece gets no further unless something sets positionMs or stopped.
    int LengthMs() override { return lengthMs; }
    int PositionMs() override { return positionMs; }
    bool Stopped() override { return stopped; }
    void Close() override { log_.push_back("music:close"); }
    // No timer is started and nothing fires later: the interval is only noted. A test that wants
    // the tick must call the code that handles it.
    void ArmTimer(int intervalMs) override {
        timerMs = intervalMs;
        log_.push_back("music:timer " + std::to_string(intervalMs));
    }
    // Zero stands for a disarmed timer, so a test can check timerMs instead of pairing the log's
    // timer entries.
    void DisarmTimer() override {
        timerMs = 0;
        log_.push_back("music:timer off");
    }
    // The one setter of this fake that leaves no log entry; a test must look at itemsEnabled.
    void EnableMusicPlaying(bool enabled) override { itemsEnabled = enabled; }

    bool midiAvailable = true;
    bool soundFontMissing = false;
    bool playFails = false;
    bool stopped = false;
    int lengthMs = 60000;
    int positionMs = 0; // how far the open piece has played, as the test sets it
    int timerMs = 0; // 0 while disarmed
    bool itemsEnabled = false;
    std::vector<std::string> played;

private:
    EventLog& log_;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(EventLog& log)
        : log_(log) { }
    // Returns at once and neither calls nor keeps the function it is given, so a test must not
    // count on that function having run. The clock does not move either: seconds is the same
    // before and after.
    void Wait(int milliseconds, const std::function<bool()>&) override {
        log_.push_back("wait:" + std::to_string(milliseconds));
    }
    int Today() override { return today; }
    double SecondsSinceMidnight() override { return seconds; }
    // The count goes up before the callback, which therefore already sees its own turn counted.
    // Nothing is logged. A callback that leads back to ProcessEvents enters itself again, so the
    // test has to give it an end.
    void ProcessEvents() override {
        ++eventsProcessed;
        if (onProcessEvents)
            onProcessEvents(); // what the window does when it gets its turn
    }
    int today = 12000;
    // One o'clock in the morning (3600 seconds after midnight), standing still until a test
    // changes it, so results do not depend on when the tests run.
    double seconds = 3600.0;
    int eventsProcessed = 0;
    std::function<void()> onProcessEvents;

private:
    EventLog& log_;
};

// An opponent whose turns are written by the test; without a script it only gives the turn back.
class ScriptedOpponent : public OpponentPlayer {
public:
    explicit ScriptedOpponent(EventLog& log)
        : log_(log) { }
    void PlayTurn(GameContext& ctx) override;
    // The context is ignored and the question is not logged; the answer rests on the card alone.
    bool CanMeldCard(GameContext&, CardCode card) override { return meldable(card); }

    // One function for each scripted turn. Each gets the whole game context, so a scripted turn
    // can change the state as a real opponent would.
    std::deque<std::function<void(GameContext&)>> turns;
    // Refuses each card by default. A replacement must be callable, because CanMeldCard calls it
    // without checking for an empty function.
    std::function<bool(CardCode)> meldable = [](CardCode) { return false; };

private:
    EventLog& log_;
};

class FakeRecords : public GameRecords {
public:
    explicit FakeRecords(EventLog& log)
        : log_(log) { }
    void RecordRound(SkillLevel skill, int player, int opponent) override;
    void RecordGame(SkillLevel skill, int player, int opponent) override;
    void ClearGameInProgress() override { log_.push_back("records:clear"); }

private:
    EventLog& log_;
};

class FakeShell : public AppShell {
public:
    explicit FakeShell(EventLog& log)
        : log_(log) { }
    // Only notes the request and gives the scripted answer; the process goes on, so a test can
    // look at what the caller does after either answer.
    bool ExitProgram() override {
        log_.push_back("shell:exit");
        return exitConfirmed;
    }
    bool exitConfirmed = true;

private:
    EventLog& log_;
};

// The effects of loading preferences, logged as "effects:..."; the machine's answers are set by
// the test.
class FakeSettingsEffects : public SettingsEffects {
public:
    explicit FakeSettingsEffects(EventLog& log)
        : log_(log) { }
    long DisplayColours() override { return colours; }
    int UsableScreenWidth() override { return screenWidth; }
    int UsableScreenHeight() override { return screenHeight; }
    // Answers from this class's own midiAvailable, not from the field of the same name in
    // FakeMusic. A test of a machine without MIDI that uses both fakes has to clear both.
    bool MidiAvailable() override { return midiAvailable; }
    void CloseIntro() override { Log("CloseIntro"); }
    void ShowIntroStatus(const std::string& text) override { Log("IntroStatus(" + text + ")"); }
    void ResetSpeech() override { Log("ResetSpeech"); }
    void StopMusic() override { Log("StopMusic"); }
    void StartMusicAtLoad() override { Log("StartMusic"); }
    // Width and height are joined by an x, so 800 and 600 give "effects:CustomSize(800x600)".
    void PrepareCustomSize(int width, int height) override {
        Log("CustomSize(" + std::to_string(width) + "x" + std::to_string(height) + ")");
    }
    void ApplyWindowPreset(int preset) override {
        Log("WindowPreset(" + std::to_string(preset) + ")");
    }
    void ApplyMaximizedLayout() override { Log("MaximizedLayout"); }
    void LoadCustomBack(const std::string& path) override { Log("CustomBack(" + path + ")"); }
    // The entry shows the size asked for, not the one returned. With size 72 and fittedSize 0 the
    // answer is 72; with fittedSize 58 the entry still says 72 but the caller gets 58.
    int FitCardSize(int resizeMode, int size) override {
        Log("FitCardSize(" + std::to_string(resizeMode) + "," + std::to_string(size) + ")");
        return fittedSize == 0 ? size : fittedSize;
    }
    void SetCardSize(int size) override { Log("CardSize(" + std::to_string(size) + ")"); }
    void PrepareMeldTint(Colour tint) override { Log("MeldTint(" + std::to_string(tint) + ")"); }
    void RecolourTable() override { Log("RecolourTable"); }
    void FillPreferences() override { Log("FillPreferences"); }

    long colours = 16777216;
    int screenWidth = 1280;
    int screenHeight = 480; // a first run opens at the 640 x 480 preset
    bool midiAvailable = true;
    int fittedSize = 0; // 0 keeps the size the preferences allow

private:
    void Log(const std::string& entry) { log_.push_back("effects:" + entry); }
    EventLog& log_;
};

// The Change Players window answers from a script; no answer closes it without a choice.
class FakePlayerWindows : public PlayerWindows {
public:
    explicit FakePlayerWindows(EventLog& log)
        : log_(log) { }
    void ShowGameWindowForChoice() override { log_.push_back("players:ShowGameWindow"); }
    std::optional<std::string> ChoosePlayer(PlayerChoiceMode mode) override;
    void MarkEffectPicturesForReload() override { log_.push_back("players:ReloadEffects"); }
    void RebuildTable() override { log_.push_back("players:RebuildTable"); }

    // The entries are optional themselves, so a script can hold an empty one between two names.
    std::deque<std::optional<std::string>> choices;

private:
    EventLog& log_;
};

// A fake of every port but the table, all writing into one log; a test brings its own table
// (a fake or the real window) and builds the game's ports with it.
struct PortFakes {
    // Must stay the first member: members are built in the order they are declared, and each fake
    // below takes a reference to the log. Copying the struct would leave the copy's fakes writing
    // into the first one's log.
    EventLog log;
    FakeDialogs dialogs { log };
    FakeSounds sounds { log };
    FakeSpeech speech { log };
    FakeClock clock { log };
    ScriptedOpponent opponent { log };
    FakeRecords records { log };
    FakeShell shell { log };
    FakeMusic music { log };

    // The order in the braces must follow that of the fields of Ports. The result works on these
    // very fakes and on the view passed in, so both have to stay alive while it is in use.
    Ports With(TableView& view) {
        return Ports { dialogs, view, sounds, speech, clock, opponent, records, shell, music };
    }
};

// A game wired to the fakes, with a fixed random seed.
struct TestGame : PortFakes {
    explicit TestGame(std::uint64_t seed = 1);

    // The log it takes belongs to the base struct, which is fully built before this member.
    FakeTableView view { log };
    MemorySettingsStore settings;
    FakeSettingsEffects effects { log };
    FakePlayerWindows playerWindows { log };
    // Stands after the fakes and the view, so they are built before the context and destroyed
    // after it.
    GameContext ctx;
    PlayerProfile profile;
    // The shell's menus and windows, for the commands and start-up.
    AppState app;

    // A reference into the context, so changes made through it are changes to the running game.
    GameState& state() { return ctx.state; }
    // The log entries that start with the prefix ("view:", "sound:" ...), in order.
    std::vector<std::string> Entries(const std::string& prefix) const;
    bool Logged(const std::string& entry) const;
};

} // namespace quorvane::test
