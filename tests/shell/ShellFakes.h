// Fakes of the shell's ports, logging into the game's one event log, and a game wired to them
// with its files in a temporary folder.
#pragma once

#include "ports/CommandWindows.h"
#include "ports/InstanceLock.h"
#include "ports/IntroWindow.h"
#include "ports/MenuBar.h"
#include "ports/ShellWindow.h"
#include "prefs/TestFolders.h"
#include "support/FakePorts.h"

#include <map>
#include <optional>
#include <string>

namespace quorvane::test {

// Show and Close set the flag that IsShowing returns, so code asking about the window sees the
// effect of its own earlier calls.
class FakeIntroWindow : public IntroWindow {
public:
    explicit FakeIntroWindow(EventLog& log)
        : log_(log) { }
    void Load(const std::string& bits) override { Log("Load(" + bits + ")"); }
    void Show(const std::string& version) override {
        showing = true;
        Log("Show(" + version + ")");
    }
    bool IsShowing() override { return showing; }
    void SetStatus(const std::string& text) override { Log("Status(" + text + ")"); }
    void Close() override {
        showing = false;
        Log("Close");
    }
    bool showing = false;

private:
    void Log(const std::string& entry) { log_.push_back("intro:" + entry); }
    // Refers to the game's log, so entries from different fakes land in one sequence and their
    // relative order can be tested; the log must outlive the fake.
    EventLog& log_;
};

class FakeInstanceLock : public InstanceLock {
public:
    explicit FakeInstanceLock(EventLog& log)
        : log_(log) { }
    // The outcome is fixed by heldElsewhere, not by earlier calls: while it is false, a second
    // TryLock succeeds as well. The attempt is logged either way, as "lock:held" or "lock:taken".
    bool TryLock() override {
        log_.push_back(std::string("lock:") + (heldElsewhere ? "held" : "taken"));
        return !heldElsewhere;
    }
    std::string Problem() const override { return problem; }
    bool heldElsewhere = false;
    std::string problem;

private:
    EventLog& log_;
};

// Loading and drawing calls leave just a log entry, which is enough to check their order.
// Visibility and the end of the process are also kept as flags, so a test can read them without
// searching the log.
class FakeShellWindow : public ShellWindow {
public:
    explicit FakeShellWindow(EventLog& log)
        : log_(log) { }
    void Load() override { Log("Load"); }
    void InitialLayout() override { Log("InitialLayout"); }
    // Logged before the answer is given, so a test that clears cardImages to play a failed load
    // still sees the attempt.
    bool LoadCardImages() override {
        Log("LoadCardImages");
        return cardImages;
    }
    void ShowStatusBar() override { Log("ShowStatusBar"); }
    void LoadEffectPictures() override { Log("LoadEffectPictures"); }
    void ShowTable() override { Log("ShowTable"); }
    void DrawPanels() override { Log("DrawPanels"); }
    bool IsVisible() override { return visible; }
    void Show() override {
        visible = true;
        Log("Show");
    }
    void ShowDeckBox() override { Log("ShowDeckBox"); }
    void UnloadPreferencesWindow() override { Log("UnloadPreferences"); }
    void UnloadDialogs() override { Log("UnloadDialogs"); }
    // The entry puts the title first, the reverse of the parameters: text "b" with title "a" is
    // logged as "window:SystemNotice(a|b)".
    void SystemNotice(const std::string& text, const std::string& title) override {
        Log("SystemNotice(" + title + "|" + text + ")");
    }
    bool SpeechEngineInstalled() override { return speechEngine; }
    void PurgeSpeech() override { Log("PurgeSpeech"); }
    // Returns like an ordinary call, so the test process lives on and the caller's remaining code
    // still runs; the flag tells a test that the program would have ended.
    void EndProcess() override {
        ended = true;
        Log("EndProcess");
    }

    bool cardImages = true;
    bool speechEngine = true;
    bool visible = false;
    bool ended = false;

private:
    void Log(const std::string& entry) { log_.push_back("window:" + entry); }
    EventLog& log_;
};

// Keeps what the window was last told of each item.
class FakeMenuBar : public MenuBar {
public:
    // Writes nothing to the event log, so menu updates don't show up in tests that compare the log
    // whole. An item never applied has no entry in the map.
    void ApplyItemState(MenuItem item, const MenuItemState& state) override { shown[item] = state; }
    std::map<MenuItem, MenuItemState> shown;
};

class FakeCommandWindows : public CommandWindows {
public:
    explicit FakeCommandWindows(EventLog& log)
        : log_(log) { }
    void OpenPreferences() override { Log("Preferences"); }
    void OpenScoreboard(ScoreboardMode mode) override;
    void OpenLeagueTable() override { Log("LeagueTable"); }
    void OpenHallOfFame() override { Log("HallOfFame"); }
    void OpenProgressChart() override { Log("ProgressChart"); }
    void ChangeSkill() override { Log("ChangeSkill"); }
    // Gives no choice unless the test has set autoPlayerChoice beforehand.
    std::optional<AutoPlayerChoice> ChooseAutoPlayerSkill() override {
        Log("ChooseAutoPlayerSkill");
        return autoPlayerChoice;
    }
    void Explain() override { Log("Explain"); }
    void Recall() override { Log("Recall"); }
    void ShowDistribution() override { Log("Distribution"); }
    void MusicPlaying() override { Log("MusicPlaying"); }
    void ToggleRulesPanel() override { Log("ToggleRulesPanel"); }
    void ToggleFullScreen() override { Log("FullScreen"); }
    void Help(HelpRequest request) override;
    void OpenHelpTopic(int topic) override { Log("HelpTopic " + std::to_string(topic)); }
    void OpenDocument(Document document) override;
    void About() override { Log("About"); }

    std::optional<AutoPlayerChoice> autoPlayerChoice;
    std::function<void()> onScoreboard; // looks at the game while the window is open

private:
    void Log(const std::string& entry) { log_.push_back("windows:" + entry); }
    EventLog& log_;
};

class FakeAssistantEntries : public AssistantEntries {
public:
    explicit FakeAssistantEntries(EventLog& log)
        : log_(log) { }
    // The hook runs inside the call, after the log entry, so a test can act on the game while the
    // caller still waits for the session to end.
    void RunAutoPlayerSession() override {
        log_.push_back("assistant:AutoPlayerSession");
        if (duringAutoPlay)
            duringAutoPlay();
    }
    void Suggest() override { log_.push_back("assistant:Suggest"); }
    std::function<void()> duringAutoPlay;

private:
    EventLog& log_;
};

// A settings store that counts every access.
class CountingStore : public MemorySettingsStore {
public:
    // Counts the call itself, so a read that falls back to defaultText adds one as well.
    std::string Read(const std::string& section, const std::string& key,
        const std::string& defaultText) override {
        ++accesses;
        return MemorySettingsStore::Read(section, key, defaultText);
    }
    void Write(
        const std::string& section, const std::string& key, const std::string& value) override {
        ++accesses;
        MemorySettingsStore::Write(section, key, value);
    }
    bool DeleteSection(const std::string& section) override {
        ++accesses;
        return MemorySettingsStore::DeleteSection(section);
    }
    int accesses = 0;
};

// A game with every shell port faked and its program and data folders in a temporary folder;
// the program folder holds every default file of the settings.
struct ShellGame : TestGame {
    // Leaves addresses of the object's own members in profile and app, so a ShellGame must stay
    // where it was built; a copy would still point into the first one.
    ShellGame();

    TempFolder folder;
    CountingStore store;
    // The log belongs to the base TestGame and is therefore built before these members, which bind
    // a reference to it.
    FakeIntroWindow intro { log };
    FakeInstanceLock lock { log };
    FakeShellWindow window { log };
    FakeMenuBar menuBar;
    FakeCommandWindows windows { log };
    FakeAssistantEntries assistant { log };

    std::string ScoreboardFile(const std::string& name) const;
    std::string GameListFile() const { return profile.GameListFile; }
    // The log entries from the first one that contains the text; empty when none does.
    std::vector<std::string> From(const std::string& text) const;
    // Where in the log the entry is, or else the first entry containing the text; -1 when none is.
    int Position(const std::string& text) const;
};

} // namespace quorvane::test
