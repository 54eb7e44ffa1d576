// The skill window laid out for its mode and bound to the states its model gives.
#include "ui/SkillWindow.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/Speaking.h"
#include "players/Roster.h"
#include "players/Scoreboard.h"
#include "ports/TableView.h"
#include "prefs/PlayerProfile.h"
#include "ui/HelpContext.h"
#include "ui/Translation.h"
#include "ui/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quorvane {

namespace {
// Runs a fixed-size modal dialog in which the user picks one of a set of radio buttons, with a
// further frame for typing a new player's name. The constructor creates the controls once, from a
// shape that depends on the mode. The option, add and remove handlers then change state_, and
// where needed the profile, and call Show(), which copies the state onto the controls. OK stores
// the result in chosen_ and closes the window. The static functions run the window and read that
// result after exec() returns.
constexpr int TwipsPerPixel = 15;

// A push button in a QDialog is auto-default unless told otherwise, and would take the Enter key
// when focused. That is switched off so that the default chosen in Show() counts.
QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}
} // namespace

// The controls are created in every mode, also those the shape hides, so that Show() can use the
// pointers without null checks. The roster is listed just for the player modes; the others pass an
// empty list.
SkillWindow::SkillWindow(GameContext& ctx, PlayerProfile& profile, ChoiceMode mode, QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(ctx)
    , profile_(profile)
    , shape_(ShapeOf(mode))
    , state_(mode, IsPlayerMode(mode) ? ListRoster(profile) : std::vector<std::string> {},
          profile.CurrentPlayer, static_cast<int>(ctx.prefs.OpponentSkill)) {
    setObjectName("SwitchForm");
    setModal(true);
    setWindowTitle(Translated(shape_.title));
    SetHelpTopic(this, shape_.helpTopic);

    frame1_ = new QGroupBox(Translated(shape_.frameCaption), this);
    frame1_->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame1_);
    group_ = new QButtonGroup(this);
    const int count = static_cast<int>(state_.Options().size());
    // Rounds up, so the last column may be shorter: 9 options in 2 columns give (9 + 2 - 1) / 2 =
    // 5 rows, and option 7 lands in row 2 of column 1, counted from 0. The shape must give at
    // least one column.
    const int perColumn = (count + shape_.columns - 1) / shape_.columns;
    for (int i = 0; i < count; ++i) {
        auto* option = new QRadioButton(frame1_);
        option->setObjectName(QString("Option1_%1").arg(i));
        group_->addButton(option, i);
        grid->addWidget(option, i % perColumn, i / perColumn);
        // Any way the option comes on counts: a click, a key, a screen reader's or voice
        // control's toggle action.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            // The button that goes off signals too and is passed over here, as is the option the
            // state already holds.
            if (on && i != state_.Selected())
                OptionClicked(i);
        });
        // Kept in the state's order, since Show() finds the button of option i at options_[i]. The
        // state must not come to hold more options than were made here.
        options_.push_back(option);
    }

    quicklyBox_ = new QCheckBox(QCoreApplication::translate("Players", "Quickly"), this);
    quicklyBox_->setObjectName("chkFastAutoDisplay");
    quietlyBox_ = new QCheckBox(QCoreApplication::translate("Players", "Quietly"), this);
    quietlyBox_->setObjectName("chkQuietAutoDisplay");

    frame2_ = new QGroupBox(QCoreApplication::translate("Players", "Add New Player Name"), this);
    frame2_->setObjectName("Frame2");
    text1_ = new QLineEdit(frame2_);
    text1_->setObjectName("Text1");
    addOk_ = Button(QCoreApplication::translate("Messages", "OK"), "cmdAddOK", frame2_);
    addCancel_ = Button(QCoreApplication::translate("Messages", "Cancel"), "cmdAddCancel", frame2_);
    auto* frame2Layout = new QHBoxLayout(frame2_);
    frame2Layout->addWidget(text1_, 1);
    frame2Layout->addWidget(addOk_);
    frame2Layout->addWidget(addCancel_);
    // Runs when code clears the text as well as when the user types, so the clear() calls below
    // also update the state.
    connect(text1_, &QLineEdit::textChanged, this, [this](const QString& text) {
        state_.AddTextChanged(text.toStdString());
        Show();
    });
    connect(addOk_, &QPushButton::clicked, this, &SkillWindow::AddOkPressed);
    connect(addCancel_, &QPushButton::clicked, this, &SkillWindow::AddCancelPressed);

    ok_ = Button(Translated(shape_.okCaption), "cmdOK", this);
    remove_ = Button(QCoreApplication::translate("Players", "Remove"), "cmdRemove", this);
    add_ = Button(QCoreApplication::translate("Players", "Add"), "cmdAdd", this);
    cancel_ = Button(QCoreApplication::translate("Messages", "Cancel"), "cmdCancel", this);
    connect(ok_, &QPushButton::clicked, this, &SkillWindow::OkPressed);
    connect(cancel_, &QPushButton::clicked, this, &SkillWindow::reject);
    connect(add_, &QPushButton::clicked, this, &SkillWindow::AddPressed);
    connect(remove_, &QPushButton::clicked, this, &SkillWindow::RemovePressed);

    // The buttons keep their places: OK, Remove (or, where it is hidden, Cancel or the start-up's
    // Select), Add, Cancel.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (!shape_.okInRemovePlace)
        buttons->addWidget(ok_);
    if (shape_.removeShown)
        buttons->addWidget(remove_);
    if (shape_.okInRemovePlace)
        buttons->addWidget(ok_);
    if (shape_.cancelInRemovePlace)
        buttons->addWidget(cancel_);
    if (shape_.addShown)
        buttons->addWidget(add_);
    if (shape_.cancelShown && !shape_.cancelInRemovePlace)
        buttons->addWidget(cancel_);
    buttons->addStretch();
    // A button left out of the row is still a child of the window, and would appear in its top
    // left corner if it were not hidden.
    remove_->setVisible(shape_.removeShown);
    add_->setVisible(shape_.addShown);
    cancel_->setVisible(shape_.cancelShown);

    auto* checks = new QHBoxLayout;
    checks->addWidget(quicklyBox_);
    checks->addWidget(quietlyBox_);
    quicklyBox_->setVisible(shape_.checkBoxesShown);
    quietlyBox_->setVisible(shape_.checkBoxesShown);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1_);
    layout->addWidget(frame2_);
    layout->addLayout(checks);
    layout->addStretch();
    layout->addLayout(buttons);
    // Comes last, because Show() sets the controls and activates the layout, so both must exist by
    // now.
    Show();
}

std::vector<std::string> SkillWindow::Roster() const {
    return ListRoster(profile_);
}

void SkillWindow::Show() {
    const auto& options = state_.Options();
    // An exclusive group does not let its checked button be switched off, so a state with nothing
    // selected could not be shown while the group stays exclusive.
    group_->setExclusive(false);
    for (std::size_t i = 0; i < options.size(); ++i) {
        // A player's name is his own; the skills and the empty places are the game's words.
        const std::string& caption = options[i].caption;
        options_[i]->setText(!IsPlayerMode(state_.Mode()) || caption == UnusedPlace
                ? Translated(caption)
                : QString::fromStdString(caption));
        options_[i]->setEnabled(options[i].enabled && !state_.AddFrameShown());
        // What the state shows is no new choice.
        const QSignalBlocker quiet(options_[i]);
        options_[i]->setChecked(static_cast<int>(i) == state_.Selected());
    }
    group_->setExclusive(true);
    ok_->setEnabled(state_.OkEnabled());
    remove_->setEnabled(state_.RemoveEnabled());
    add_->setEnabled(state_.AddEnabled());
    cancel_->setEnabled(state_.CancelEnabled());
    cancel_->setText(Translated(state_.CancelCaption()));
    frame2_->setVisible(state_.AddFrameShown());
    addOk_->setEnabled(state_.AddOkEnabled());
    // The state's default button serves as an index here, so the order must match the values of
    // its enumeration: 0 is OK, 1 Cancel, 2 Add and 3 the OK of the add frame.
    QPushButton* defaults[] = { ok_, cancel_, add_, addOk_ };
    for (QPushButton* button : defaults)
        button->setDefault(false);
    defaults[static_cast<int>(state_.DefaultButton())]->setDefault(true);

    // Whole division drops the rest: 4510 twips give 300 pixels.
    const int width = shape_.widthTwips / TwipsPerPixel;
    const int height = state_.HeightTwips() / TwipsPerPixel;
    // The add frame may just have appeared or gone, so the layout is worked out again before its
    // least size is asked. The larger of the designed and the least size is taken each way, which
    // leaves room for long translated captions.
    layout()->activate();
    const QSize least = minimumSizeHint();
    setFixedSize(std::max(ScreenScaled(this, width), least.width()),
        std::max(ScreenScaled(this, height), least.height()));
}

void SkillWindow::OptionClicked(int index) {
    state_.Select(index);
    Show();
    if (state_.Mode() == ChoiceMode::StartUp && ok_->isEnabled())
        ok_->setFocus();
}

void SkillWindow::AddPressed() {
    if (Roster().size() >= static_cast<std::size_t>(MaxPlayers)) {
        Bell(ctx_);
        const NewPlayerMessage full = NewPlayerMessageOf(NewPlayerCheck::ListFull);
        ShowMessage(ctx_,
            { .text = full.text, .captions = { QV_TR("Messages", "OK") }, .title = full.title });
        return;
    }
    text1_->clear();
    state_.OpenAddFrame();
    Show();
    text1_->setFocus();
}

void SkillWindow::AddOkPressed() {
    const std::string name = text1_->text().toStdString();
    // Checks the name and adds it in one call. After a refusal the state is not told of a cancel,
    // so the frame stays open for another name.
    const NewPlayerCheck check = AddNewPlayer(profile_, name);
    if (check != NewPlayerCheck::Accepted) {
        Bell(ctx_);
        const NewPlayerMessage refusal = NewPlayerMessageOf(check, profile_.DataFolder);
        ShowMessage(ctx_,
            { .text = refusal.text,
                .captions = { QV_TR("Messages", "OK") },
                .title = refusal.title });
        text1_->clear();
        text1_->setFocus();
        return;
    }
    state_.PlayerAdded(Roster(), profile_.CurrentPlayer);
    Show();
}

void SkillWindow::AddCancelPressed() {
    state_.AddCancelled();
    Show();
}

void SkillWindow::RemovePressed() {
    const int selected = state_.Selected();
    if (selected < 0)
        return;
    // A copy, because the state is given a new roster below while the name is still needed for the
    // question and the deletion.
    const std::string name = state_.Options()[static_cast<std::size_t>(selected)].caption;
    const int answer = ShowMessage(ctx_,
        { .text
            = Compose(QV_TR("Players", "Are you sure that you want to remove %1?"), { AsIs(name) }),
            .kind = MessageKind::Question,
            .captions = { QV_TR("Messages", "Yes"), QV_TR("Messages", "No") },
            .title = QV_TR("Players", "Delete Scoreboard") });
    if (answer == 1)
        DeletePlayer(profile_, name);
    // Called after either answer; after No the roster it passes is simply the unchanged one.
    state_.RemoveAsked(Roster(), profile_.CurrentPlayer);
    Show();
}

void SkillWindow::OkPressed() {
    quickly_ = quicklyBox_->isChecked();
    quietly_ = quietlyBox_->isChecked();
    if (state_.Selected() >= 0)
        chosen_ = state_.Selected();
    accept();
}

// Escape arrives here as well as the Cancel button, so a disabled Cancel must block the key too.
void SkillWindow::reject() {
    // At start-up a player must be chosen: there is no Cancel, and the window stays.
    if (state_.Mode() == ChoiceMode::StartUp || !cancel_->isEnabled())
        return;
    chosen_.reset();
    QDialog::reject();
}

void SkillWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred on the free part of the screen, then 10 pixels lower: in an area 1040 high from
        // 0, a frame 300 high gets its top at 519 - 150 + 10 = 379.
        move(area.center().x() - frameGeometry().width() / 2,
            area.center().y() - frameGeometry().height() / 2 + 10);
    }
    if (ctx_.prefs.AutoDialog) {
        PointerOnto(shape_.pointerTarget == ChoiceButton::Ok ? ok_ : cancel_);
        SpeakText(ctx_, shape_.speech);
    }
    ctx_.ports.view.SetBusyPointer(false);
}

std::optional<std::string> SkillWindow::ChoosePlayer(
    GameContext& ctx, PlayerProfile& profile, ChoiceMode mode, QWidget* main) {
    // Asked before the window runs, so that this window is not taken for the one beneath it.
    const bool overAnotherWindow = ModalWindowBeneath();
    SkillWindow window(ctx, profile, mode, main);
    window.exec();
    RestoreAutoMouse(ctx, overAnotherWindow || mode == ChoiceMode::StartUp);
    const auto chosen = window.Chosen();
    if (!chosen)
        return std::nullopt;
    const auto& options = window.State().Options();
    return options[static_cast<std::size_t>(*chosen)].caption;
}

std::optional<AutoPlayerChoice> SkillWindow::ChooseAutoPlayerSkill(
    GameContext& ctx, PlayerProfile& profile, QWidget* main) {
    const bool overAnotherWindow = ModalWindowBeneath();
    SkillWindow window(ctx, profile, ChoiceMode::AutoPlayer, main);
    window.exec();
    RestoreAutoMouse(ctx, overAnotherWindow);
    if (!window.Chosen())
        return std::nullopt;
    return AutoPlayerChoice { *window.Chosen(), window.Quickly(), window.Quietly() };
}

void SkillWindow::ChangeOpponentSkill(GameContext& ctx, PlayerProfile& profile, QWidget* main) {
    const bool overAnotherWindow = ModalWindowBeneath();
    SkillWindow window(ctx, profile, ChoiceMode::OpponentSkill, main);
    window.exec();
    RestoreAutoMouse(ctx, overAnotherWindow);
    // After Cancel nothing is chosen, and the skill stays as it was.
    if (window.Chosen())
        SetOpponentSkill(ctx, *window.Chosen());
}

} // namespace quorvane
