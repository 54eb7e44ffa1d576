// The skill window, which is also the Change Players window: the opponent's or the AutoPlayer's
// skill, or the player chosen, added and removed.
#pragma once

#include "players/ChoiceWindow.h"
#include "ports/CommandWindows.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace quorvane {

struct GameContext;
struct PlayerProfile;

class SkillWindow : public QDialog {
public:
    SkillWindow(GameContext& ctx, PlayerProfile& profile, ChoiceMode mode, QWidget* main);

    // What the window was closed with: the option chosen (a skill level or a roster slot), or
    // nothing after Cancel or Done.
    std::optional<int> Chosen() const { return chosen_; }
    bool Quickly() const { return quickly_; }
    bool Quietly() const { return quietly_; }

    const ChoiceWindowState& State() const { return state_; }
    QRadioButton* Option(int index) const { return options_[static_cast<std::size_t>(index)]; }

    // The windows opened modally by their callers.
    static std::optional<std::string> ChoosePlayer(
        GameContext& ctx, PlayerProfile& profile, ChoiceMode mode, QWidget* main);
    static std::optional<AutoPlayerChoice> ChooseAutoPlayerSkill(
        GameContext& ctx, PlayerProfile& profile, QWidget* main);
    static void ChangeOpponentSkill(GameContext& ctx, PlayerProfile& profile, QWidget* main);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void Show();
    void OptionClicked(int index);
    void AddPressed();
    void AddOkPressed();
    void AddCancelPressed();
    void RemovePressed();
    void OkPressed();
    std::vector<std::string> Roster() const;

    GameContext& ctx_;
    PlayerProfile& profile_;
    ChoiceWindowShape shape_;
    ChoiceWindowState state_;
    std::optional<int> chosen_;
    bool quickly_ = false;
    bool quietly_ = false;

    QGroupBox* frame1_;
    std::vector<QRadioButton*> options_;
    QButtonGroup* group_;
    QCheckBox* quicklyBox_;
    QCheckBox* quietlyBox_;
    QGroupBox* frame2_;
    QLineEdit* text1_;
    QPushButton* addOk_;
    QPushButton* addCancel_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* remove_;
    QPushButton* add_;
};

} // namespace quorvane
