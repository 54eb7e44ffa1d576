/*
 * Works out what the window shows in each mode and how its options and buttons change as the user
 * acts, without drawing anything. ShapeOf gives the fixed part. ChoiceWindowState holds the
 * changing part: Fill rebuilds the player places and drops the selection, Select enables OK, and
 * OpenAddFrame blocks the other buttons until PlayerAdded or AddCancelled gives them back. The
 * last two functions carry the user's choice out to the player files and the preferences.
 */
#include "players/ChoiceWindow.h"

#include "core/Preferences.h"
#include "core/Translatable.h"
#include "game/GameContext.h"
#include "ports/CommandWindows.h"
#include "ports/TableView.h"

namespace quorvane {

ChoiceWindowShape ShapeOf(ChoiceMode mode) {
    // Whatever a case leaves out keeps the struct's default, such as one column and a width of
    // 2670.
    ChoiceWindowShape shape;
    switch (mode) {
    case ChoiceMode::AutoPlayer:
        shape.title = QV_TR("Players", "AutoPlayer");
        shape.frameCaption = QV_TR("Players", "Select Skill Level");
        shape.okCaption = QV_TR("Messages", "OK");
        shape.cancelInRemovePlace = true;
        shape.checkBoxesShown = true;
        shape.helpTopic = HelpTopic::AutoPlayerSkill;
        shape.speech = QV_TR("Speech", "Select autoplayer skill.");
        shape.pointerTarget = ChoiceButton::Cancel;
        break;
    case ChoiceMode::OpponentSkill:
        shape.title = QV_TR("Players", "Opponent Skill Level");
        shape.frameCaption = QV_TR("Players", "Select Skill Level");
        shape.okCaption = QV_TR("Messages", "OK");
        shape.cancelShown = false;
        shape.helpTopic = HelpTopic::OpponentSkill;
        shape.speech = QV_TR("Speech", "Select opponent skill.");
        shape.pointerTarget = ChoiceButton::Ok;
        break;
    case ChoiceMode::StartUp:
    case ChoiceMode::ChangePlayers:
        shape.frameCaption = QV_TR("Players", "Select Player Name");
        shape.columns = 2;
        shape.addShown = true;
        shape.widthTwips = 4215;
        shape.helpTopic = HelpTopic::Players;
        shape.speech = QV_TR("Speech", "Select next player.");
        shape.pointerTarget = ChoiceButton::Cancel;
        if (mode == ChoiceMode::StartUp) {
            shape.title = QV_TR("Players", "Select Player");
            shape.okCaption = QV_TR("Players", "Select");
            shape.cancelShown = false;
            shape.okInRemovePlace = true;
            // There is no Cancel to point at: the pointer waits on the button that chooses.
            shape.pointerTarget = ChoiceButton::Ok;
        } else {
            shape.title = QV_TR("Players", "Change Players");
            shape.okCaption = QV_TR("Players", "Switch");
            shape.removeShown = true;
        }
        break;
    }
    return shape;
}

bool IsPlayerMode(ChoiceMode mode) {
    return mode == ChoiceMode::StartUp || mode == ChoiceMode::ChangePlayers;
}

ChoiceWindowState::ChoiceWindowState(ChoiceMode mode, const std::vector<std::string>& roster,
    const std::string& currentPlayer, int opponentSkill)
    : mode_(mode) {
    switch (mode) {
    case ChoiceMode::AutoPlayer:
    case ChoiceMode::OpponentSkill:
        for (int level = 0; level < kSkillLevelCount; ++level)
            options_.push_back({ SkillName(level), true });
        // A skill outside the known levels selects nothing, which leaves OK disabled until Select.
        if (mode == ChoiceMode::OpponentSkill && opponentSkill >= 0
            && opponentSkill < kSkillLevelCount)
            selected_ = opponentSkill;
        modeDefault_ = mode == ChoiceMode::OpponentSkill ? ChoiceButton::Ok : ChoiceButton::Cancel;
        cancelEnabled_ = true;
        // OK waits for a level: the AutoPlayer's starts with none chosen.
        okEnabled_ = selected_ >= 0;
        break;
    case ChoiceMode::StartUp:
    case ChoiceMode::ChangePlayers:
        // At start-up Add is the default only until a player is selected; Select then moves it to
        // OK.
        modeDefault_ = mode == ChoiceMode::StartUp ? ChoiceButton::Add : ChoiceButton::Cancel;
        Fill(roster, currentPlayer);
        break;
    }
    defaultButton_ = modeDefault_;
}

// Rebuilds every place and drops the selection: a roster of 3 gives 3 names and 9 disabled places,
// and names past the twelfth are left out.
void ChoiceWindowState::Fill(
    const std::vector<std::string>& roster, const std::string& currentPlayer) {
    options_.clear();
    // At start-up nobody plays yet: every player may be chosen.
    const std::string current = mode_ == ChoiceMode::StartUp ? std::string() : currentPlayer;
    for (int slot = 0; slot < ChoiceOptionCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        // The current player is listed but disabled, so Select refuses that place and it can be
        // neither switched to nor removed.
        if (i < roster.size())
            options_.push_back({ roster[i], roster[i] != current });
        else
            options_.push_back({ UnusedPlace, false });
    }
    selected_ = -1;
    SetButtonStates();
}

// The states with nothing selected: OK and Remove wait for Select.
void ChoiceWindowState::SetButtonStates() {
    addEnabled_ = true;
    okEnabled_ = false;
    removeEnabled_ = false;
}

// An index out of range, a disabled place or an open add frame leaves everything as it was.
void ChoiceWindowState::Select(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size())
        || !options_[static_cast<std::size_t>(index)].enabled || addFrameShown_)
        return;
    selected_ = index;
    okEnabled_ = true;
    if (IsPlayerMode(mode_))
        removeEnabled_ = true;
    // Puts Cancel back after PlayerAdded or RemoveAsked has changed the caption to Done.
    cancelCaption_ = QV_TR("Messages", "Cancel");
    if (mode_ == ChoiceMode::StartUp)
        defaultButton_ = ChoiceButton::Ok;
}

// Select is refused too while the frame is open. AddOk is the default button from the start, but
// stays disabled until AddTextChanged brings a text that is not empty.
void ChoiceWindowState::OpenAddFrame() {
    addFrameShown_ = true;
    addOkEnabled_ = false;
    okEnabled_ = false;
    addEnabled_ = false;
    removeEnabled_ = false;
    cancelEnabled_ = false;
    defaultButton_ = ChoiceButton::AddOk;
}

void ChoiceWindowState::AddTextChanged(const std::string& text) {
    addOkEnabled_ = addFrameShown_ && !text.empty();
}

// The roster passed in must already hold the new player. Fill enables Add again but leaves Cancel
// alone, so Cancel is enabled here.
void ChoiceWindowState::PlayerAdded(
    const std::vector<std::string>& roster, const std::string& currentPlayer) {
    Fill(roster, currentPlayer);
    addFrameShown_ = false;
    cancelEnabled_ = true;
    cancelCaption_ = QV_TR("Players", "Done");
    defaultButton_ = modeDefault_;
}

// The roster has not changed, so the options stay, but a selection made before the frame opened is
// lost and must be made again.
void ChoiceWindowState::AddCancelled() {
    addFrameShown_ = false;
    selected_ = -1;
    SetButtonStates();
    cancelEnabled_ = true;
    defaultButton_ = modeDefault_;
}

// Refills even when the answer was no, so a place must be selected again before OK or Remove is
// enabled. The default button needs no reset: in ChangePlayers, the mode that shows Remove, it is
// Cancel whenever the add frame is closed.
void ChoiceWindowState::RemoveAsked(
    const std::vector<std::string>& roster, const std::string& currentPlayer) {
    Fill(roster, currentPlayer);
    cancelCaption_ = QV_TR("Players", "Done");
}

int ChoiceWindowState::HeightTwips() const {
    switch (mode_) {
    case ChoiceMode::AutoPlayer:
        return 4120;
    case ChoiceMode::OpponentSkill:
        return 3795;
    case ChoiceMode::StartUp:
    case ChoiceMode::ChangePlayers:
        break;
    }
    // The open add frame makes the window 330 twips taller, 4695 against 4365.
    return addFrameShown_ ? 4695 : 4365;
}

NewPlayerCheck AddNewPlayer(const PlayerProfile& profile, const std::string& name) {
    const NewPlayerCheck check = CheckNewPlayerName(profile, name);
    // A refused name goes back with its reason before AddPlayer is tried.
    if (check != NewPlayerCheck::Accepted)
        return check;
    return AddPlayer(profile, name) ? NewPlayerCheck::Accepted : NewPlayerCheck::FolderNotWritable;
}

void SetOpponentSkill(GameContext& ctx, int level) {
    // Selected() is -1 when nothing is chosen; such a level changes nothing here.
    if (level < 0 || level >= kSkillLevelCount)
        return;
    const auto skill = static_cast<SkillLevel>(level);
    if (skill == ctx.prefs.OpponentSkill)
        return;
    ctx.prefs.OpponentSkill = skill;
    ctx.ports.view.RefreshScores();
}

} // namespace quorvane
