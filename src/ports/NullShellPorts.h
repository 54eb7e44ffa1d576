// Stand-ins for the shell's ports where there is no window: nothing is shown, every question is
// cancelled, and this process is the only copy.
#pragma once

#include "ports/CommandWindows.h"
#include "ports/InstanceLock.h"
#include "ports/IntroWindow.h"
#include "ports/MenuBar.h"
#include "ports/ShellWindow.h"

namespace quorvane {

class NullIntroWindow : public IntroWindow {
public:
    void Load(const std::string&) override { }
    void Show(const std::string&) override { }
    // Stays false even after Show, since no state is kept between the calls.
    bool IsShowing() override { return false; }
    void SetStatus(const std::string&) override { }
    void Close() override { }
};

class NullInstanceLock : public InstanceLock {
public:
    // Succeeds on every call without taking a lock, so two processes using this class would both
    // be told they are the first. Problem keeps its inherited empty text, which means there is
    // nothing to report.
    bool TryLock() override { return true; }
};

class NullShellWindow : public ShellWindow {
public:
    void Load() override { }
    void InitialLayout() override { }
    // True stands for a sheet that was found, so the missing-file case never arises although no
    // image is read.
    bool LoadCardImages() override { return true; }
    void ShowStatusBar() override { }
    void LoadEffectPictures() override { }
    void ShowTable() override { }
    void DrawPanels() override { }
    // Show does not change this answer: the window counts as hidden for the whole run.
    bool IsVisible() override { return false; }
    void Show() override { }
    void ShowDeckBox() override { }
    void UnloadPreferencesWindow() override { }
    void UnloadDialogs() override { }
    // The text is discarded, so a problem reported only through this call leaves no trace.
    void SystemNotice(const std::string&, const std::string&) override { }
    bool SpeechEngineInstalled() override { return false; }
    void PurgeSpeech() override { }
    // Returns like any other call and ends nothing; the process lasts until its own code returns.
    void EndProcess() override { }
};

class NullMenuBar : public MenuBar {
public:
    void ApplyItemState(MenuItem, const MenuItemState&) override { }
};

class NullCommandWindows : public CommandWindows {
public:
    void OpenPreferences() override { }
    void OpenScoreboard(ScoreboardMode) override { }
    void OpenLeagueTable() override { }
    void OpenHallOfFame() override { }
    void OpenProgressChart() override { }
    void ChangeSkill() override { }
    // An empty optional is the answer of a choice that was cancelled, so callers must test it
    // before reading a skill from it. The other commands of this class return nothing and simply
    // come back at once.
    std::optional<AutoPlayerChoice> ChooseAutoPlayerSkill() override { return std::nullopt; }
    void Explain() override { }
    void Recall() override { }
    void ShowDistribution() override { }
    void MusicPlaying() override { }
    void ToggleRulesPanel() override { }
    void ToggleFullScreen() override { }
    void Help(HelpRequest) override { }
    void OpenHelpTopic(int) override { }
    void OpenDocument(Document) override { }
    void About() override { }
};

class NullAssistantEntries : public AssistantEntries {
public:
    // Comes back without a session having been played, so no cards move and no game advances
    // through this call.
    void RunAutoPlayerSession() override { }
    void Suggest() override { }
};

} // namespace quorvane
