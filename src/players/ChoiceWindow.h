// The skill window, which is also the Change Players window: its shape in each mode (title,
// captions, which buttons show, size, help topic, what it says as it opens) and the states of
// its options and buttons as the user chooses, adds and removes players.
#pragma once

#include "core/Translatable.h"
#include "players/Roster.h"

#include <string>
#include <vector>

namespace quorvane {

struct GameContext;

enum class ChoiceMode : int { StartUp = 1, ChangePlayers = 3, OpponentSkill = 5, AutoPlayer = 6 };
enum class ChoiceButton { Ok, Cancel, Add, AddOk };

inline constexpr int ChoiceOptionCount = 12; // the player modes show all twelve roster slots
// The caption of a slot no player has.
inline constexpr const char* UnusedPlace = QV_TR("Players", "(Unused)");

struct ChoiceOption {
    std::string caption;
    bool enabled = true;
};

// What a mode fixes when the window is prepared.
struct ChoiceWindowShape {
    std::string title;
    std::string frameCaption;
    int columns = 1; // skill levels in one column, players in two of six
    std::string okCaption;
    bool cancelShown = true;
    bool removeShown = false;
    bool addShown = false;
    bool checkBoxesShown = false; // Quickly and Quietly
    bool okInRemovePlace = false; // at start-up, where there is no Remove
    bool cancelInRemovePlace = false; // the AutoPlayer's window, where there is no Remove
    int widthTwips = 2670;
    int helpTopic = 0;
    std::string speech; // said as the window opens, with AutoDialog on
    ChoiceButton pointerTarget = ChoiceButton::Cancel; // where AutoDialog puts the pointer
};
ChoiceWindowShape ShapeOf(ChoiceMode mode);
bool IsPlayerMode(ChoiceMode mode);

// The window's options and buttons as they change.
class ChoiceWindowState {
public:
    // The roster fills the player modes; the skill of the opponent is selected in his mode.
    ChoiceWindowState(ChoiceMode mode, const std::vector<std::string>& roster,
        const std::string& currentPlayer, int opponentSkill);

    void Select(int index);
    // The frame for a new name opens (the caller has checked the roster is not full).
    void OpenAddFrame();
    void AddTextChanged(const std::string& text);
    // A new player was added, or the adding cancelled.
    void PlayerAdded(const std::vector<std::string>& roster, const std::string& currentPlayer);
    void AddCancelled();
    // After the question of Remove, whatever the answer, with the roster as it now is.
    void RemoveAsked(const std::vector<std::string>& roster, const std::string& currentPlayer);

    ChoiceMode Mode() const { return mode_; }
    const std::vector<ChoiceOption>& Options() const { return options_; }
    int Selected() const { return selected_; } // -1 when nothing is
    bool OkEnabled() const { return okEnabled_; }
    bool RemoveEnabled() const { return removeEnabled_; }
    bool AddEnabled() const { return addEnabled_; }
    bool CancelEnabled() const { return cancelEnabled_; }
    const std::string& CancelCaption() const { return cancelCaption_; }
    bool AddFrameShown() const { return addFrameShown_; }
    bool AddOkEnabled() const { return addOkEnabled_; }
    ChoiceButton DefaultButton() const { return defaultButton_; }
    int HeightTwips() const;

private:
    void Fill(const std::vector<std::string>& roster, const std::string& currentPlayer);
    void SetButtonStates();

    ChoiceMode mode_;
    std::vector<ChoiceOption> options_;
    int selected_ = -1;
    bool okEnabled_ = true;
    bool removeEnabled_ = false;
    bool addEnabled_ = false;
    bool cancelEnabled_ = true;
    std::string cancelCaption_ = "Cancel";
    bool addFrameShown_ = false;
    bool addOkEnabled_ = false;
    ChoiceButton defaultButton_ = ChoiceButton::Cancel;
    ChoiceButton modeDefault_ = ChoiceButton::Cancel;
};

// Checks a new name and creates the player's empty scoreboard file; a file that cannot be made
// is told like a name that cannot be one.
NewPlayerCheck AddNewPlayer(const PlayerProfile& profile, const std::string& name);

// The opponent's skill chosen in the window; the title bar shows it at once when it changed.
void SetOpponentSkill(GameContext& ctx, int level);

} // namespace quorvane
