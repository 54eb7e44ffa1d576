// The Preferences window's frame: the tabs with their frames and option boxes made from the
// engine's tables, the buttons along the bottom, and Apply, OK, Cancel and Help.
#include "ui/PreferencesWindow.h"

#include "game/GameContext.h"
#include "ports/CommandWindows.h"
#include "prefs/PlayerProfile.h"
#include "ui/HelpContext.h"
#include "ui/MainWindow.h"
#include "ui/PreferencesControls.h"
#include "ui/WindowPreferencesEffects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorvane {

// Moves preference values between the dialog's controls and session_, the working copy that Apply,
// OK and Cancel hand to the engine. A toggled option box is written to session_, ClickOption is
// run on it, and ShowBoxes puts the result back on the boxes. While session_.filling is set,
// OptionClicked and Changed return at once, so code can set controls without it counting as the
// player's change. Building has a fixed order: tabs and their frames, the bottom row, then the
// option boxes, because each step looks up what the one before it made.
PreferencesWindow::PreferencesWindow(GameContext& ctx, PlayerProfile& profile, MainWindow& main,
    PreferencesEffects& effects, QString programFolder)
    : QDialog(&main)
    , ctx_(ctx)
    , profile_(profile)
    , main_(main)
    , effects_(effects)
    , programFolder_(std::move(programFolder)) {
    setObjectName("Config");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    openHelp = [this](int topic) { main_.App().Windows().OpenHelpTopic(topic); };

    auto* outer = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    tabs_->tabBar()->setUsesScrollButtons(true);
    // Tabs are added in index order, so a tab's position in tabs_ is also its index in pages_ and
    // its offset from the first help topic.
    for (int tab = 0; tab < kPreferencesTabCount; ++tab)
        tabs_->addTab(BuildTab(tab), PreferencesText(TabCaption(tab)));
    outer->addWidget(tabs_);
    BuildBottomRow(outer);
    PlaceOptionBoxes();

    BuildScreenTab();
    BuildColorsTab();
    BuildCardsTab();
    BuildCardBackTab();
    BuildAnimationTab();
    BuildSoundTab();
    BuildMusicTab();
    BuildSpeechTab();
    BuildOpponentTab();

    auto* dealNote = new QLabel(QCoreApplication::translate("Preferences",
        "Changes to these deal options will abandon the current round and result in a new deal."));
    dealNote->setWordWrap(true);
    FrameLayout(4, "Deal")->addWidget(dealNote);
    statusNote_ = new QLabel(PreferencesText(kStatusScoresNote));
    statusNote_->setObjectName("Label6");
    statusNote_->setWordWrap(true);
    // The note goes directly under the NoStatus box: with the box at position 2 the note is
    // inserted at 3. A box missing from this layout would give -1, which puts the note at the top.
    auto* messages = FrameLayout(10, "No  Messages");
    messages->insertWidget(messages->indexOf(Option(OptionBox::NoStatus)) + 1, statusNote_);

    // The stretch has to follow everything added to the pages above, since it keeps the frames
    // packed at the top and a widget added later would land below it.
    for (QWidget* page : pages_)
        static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    // Connected last because adding the first tab already emits currentChanged, and TabChanged
    // uses notes and lists that must exist by then.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { TabChanged(tab); });
}

QWidget* PreferencesWindow::BuildTab(int tab) {
    auto* page = new QWidget;
    page->setObjectName(QString("tab_%1").arg(tab));
    auto* layout = new QVBoxLayout(page);
    for (const FrameRow& row : FrameRows()) {
        if (row.tab != tab)
            continue;
        auto* frame = new QGroupBox(PreferencesText(row.caption), page);
        new QVBoxLayout(frame);
        layout->addWidget(frame);
        // The key is the untranslated caption together with the tab, so a lookup works in any
        // language and two tabs may have frames with the same caption.
        frames_[{ tab, row.caption }] = frame;
    }
    pages_[static_cast<std::size_t>(tab)] = page;
    return page;
}

// Throws std::out_of_range when the tab has no such frame, so the caption must match the table to
// the letter, as with the two spaces in "No  Messages".
QGroupBox* PreferencesWindow::Frame(int tab, const char* caption) const {
    return frames_.at({ tab, caption });
}

QVBoxLayout* PreferencesWindow::FrameLayout(int tab, const char* caption) const {
    return static_cast<QVBoxLayout*>(Frame(tab, caption)->layout());
}

QWidget* PreferencesWindow::Page(PreferencesTab tab) const {
    return pages_[static_cast<std::size_t>(tab)];
}

// Every box from the one table: made, placed in its frame and bound to its click.
void PreferencesWindow::PlaceOptionBoxes() {
    for (const OptionRow& row : OptionRows()) {
        auto* box = new QCheckBox(PreferencesText(row.caption));
        box->setObjectName(QString("optnum_%1").arg(row.index));
        // Stored by the row's own index and not by its place in the table, so the table can be
        // reordered without changing what Option returns.
        boxes_[static_cast<std::size_t>(row.index)] = box;
        if (row.tab == kBottomRow) {
            // The bottom row keeps a place for it.
            continue;
        }
        // A box without a frame goes to the top of its page, above the frames. Of two such boxes
        // on one tab, the later row ends up higher.
        if (row.frame)
            FrameLayout(row.tab, row.frame)->addWidget(box);
        else
            static_cast<QVBoxLayout*>(pages_[static_cast<std::size_t>(row.tab)]->layout())
                ->insertWidget(0, box);
    }
    // A box's rules follow its state however it changes: a click, a key, or the accessibility
    // bus's Toggle action, which toggles without a click.
    for (const OptionRow& row : OptionRows()) {
        const int index = row.index;
        connect(Option(index), &QCheckBox::toggled, this, [this, index] { OptionClicked(index); });
    }
    // Found by object name, so BuildBottomRow must have run and added the row to the outer layout.
    // Position 1 is just after Help and before the stretch.
    auto* bottom = findChild<QHBoxLayout*>("bottomRow");
    bottom->insertWidget(1, Option(OptionBox::AutoSave));
}

void PreferencesWindow::BuildBottomRow(QVBoxLayout* outer) {
    auto* row = new QHBoxLayout;
    row->setObjectName("bottomRow");
    auto* help = new QPushButton(QCoreApplication::translate("Preferences", "Help"));
    help->setObjectName("Command3");
    row->addWidget(help);
    row->addStretch(1);
    auto* ok = new QPushButton(QCoreApplication::translate("Preferences", "OK"));
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    cancel_ = new QPushButton(QCoreApplication::translate("Preferences", "Cancel"));
    cancel_->setObjectName("cmdCancel");
    apply_ = new QPushButton(QCoreApplication::translate("Preferences", "Apply"));
    apply_->setObjectName("cmdApply");
    apply_->setEnabled(false);
    row->addWidget(ok);
    row->addWidget(cancel_);
    row->addWidget(apply_);
    outer->addLayout(row);
    // The topic is the first tab's plus the current index, so the fourth tab, index 3, opens
    // FirstPreferencesTab + 3. openHelp is read at the click, so replacing it later takes effect.
    connect(help, &QPushButton::clicked, this,
        [this] { openHelp(HelpTopic::FirstPreferencesTab + tabs_->currentIndex()); });
    connect(ok, &QPushButton::clicked, this, [this] { DoOk(); });
    // The override of reject runs DoCancel, so this button, Escape and closing the window from its
    // title bar share one path.
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    connect(apply_, &QPushButton::clicked, this, [this] { DoApply(); });
}

// The box must already stand in a vertical layout of its parent. Its position is read before it is
// removed, so that the new row of box and widget takes the same place among its neighbours.
void PreferencesWindow::PutBeside(QCheckBox* box, QWidget* widget) {
    auto* layout = static_cast<QVBoxLayout*>(box->parentWidget()->layout());
    const int at = layout->indexOf(box);
    layout->removeWidget(box);
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addStretch(1);
    row->addWidget(widget);
    layout->insertLayout(at, row);
}

// ---- opening and filling -----------------------------------------------------------------------

void PreferencesWindow::Open() {
    tabs_->setCurrentIndex(0);
    Fill();
    // Selecting the first tab emits nothing when it is already the current one, so TabChanged
    // cannot be relied on to set this topic.
    SetHelpTopic(this, HelpTopic::FirstPreferencesTab);
    ctx_.prompt.PreferencesOpen = true;
    adjustSize();
    const QRect frame = main_.frameGeometry();
    // Centred on the main window, then 10 pixels lower: a centre at 400 and a height of 500 give a
    // top of 160. adjustSize comes first so that the height is the final one.
    move(frame.center().x() - width() / 2, frame.center().y() - height() / 2 + 10);
    exec();
    ctx_.prompt.PreferencesOpen = false;
}

void PreferencesWindow::Fill() {
    FillPreferences(ctx_, profile_, session_);
    activated_ = false; // the next showing is a new opening
    session_.filling = true;
    ShowBoxes();
    ShowLists();
    ShowCardBack();
    ShowSoundEvent();
    ShowMusic();
    ShowSpeech();
    ShowColourTarget();
    // The file boxes show in the dialog background colour.
    const QColor back = ToQColor(ctx_.prefs.DialogBackColor);
    for (QLineEdit* box : { soundFile_, musicFile_, speechFont_, speechDict_ }) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, back);
        box->setPalette(palette);
    }
    session_.filling = false;
    // ShowBoxes has just set Apply from the session. A fresh filling leaves nothing to apply, so
    // the button is turned off last.
    apply_->setEnabled(false);
}

// The part after the check runs once for a filling: Fill clears activated_, and a further show
// event, such as after minimising, leaves the player's selections alone.
void PreferencesWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    setWindowTitle(QCoreApplication::translate("Preferences", "Quorvane Preferences for %1")
                       .arg(QString::fromStdString(profile_.CurrentPlayer)));
    if (ctx_.prefs.AutoDialog && !ctx_.autoPlay.AutoPlayerRunning)
        QCursor::setPos(cancel_->mapToGlobal(cancel_->rect().center()));
    // The first colour target and sound event are selected together with their index members so
    // that the two agree, under the filling flag so that no change is recorded.
    session_.filling = true;
    black_->hide();
    colourTargets_[0]->setChecked(true);
    colourTarget_ = 0;
    soundEvents_[0]->setChecked(true);
    soundEvent_ = 0;
    ShowColourTarget();
    ShowCardBack();
    ShowSoundEvent();
    ShowMusic();
    session_.filling = false;
    ShowAvailability();
}

void PreferencesWindow::ShowBoxes() {
    for (const OptionRow& row : OptionRows()) {
        QCheckBox* box = Option(row.index);
        // Without the blocker setChecked would emit toggled, and OptionClicked would run the rules
        // for a box the player did not touch and call this function again.
        const QSignalBlocker block(box);
        box->setChecked(session_.boxes.checked[row.index]);
        box->setEnabled(session_.boxes.enabled[row.index]);
        if (HiddenOption(session_, row.index))
            box->hide();
    }
    dragNote_->setVisible(session_.notes.dragAndDrop);
    statusNote_->setVisible(session_.notes.statusScores);
    apply_->setEnabled(session_.applyEnabled);
}

// ---- what the controls do ----------------------------------------------------------------------

void PreferencesWindow::OptionClicked(int index) {
    if (session_.filling)
        return;
    // The session gets the new state before ClickOption sees it. ShowBoxes then redraws every box
    // in the table, since a click may have changed or disabled others.
    session_.boxes.checked[index] = Option(index)->isChecked();
    ClickOption(ctx_, session_, index, effects_);
    ShowBoxes();
}

void PreferencesWindow::Changed() {
    if (session_.filling)
        return;
    ControlChanged(session_);
    apply_->setEnabled(session_.applyEnabled);
}

void PreferencesWindow::TabChanged(int tab) {
    // Cleared in the session as well as on the page, or the next ShowBoxes would bring the note
    // back.
    session_.notes.dragAndDrop = false;
    dragNote_->hide();
    SetHelpTopic(this, HelpTopic::FirstPreferencesTab + tab);
    const int colors = static_cast<int>(PreferencesTab::Colors);
    // The Colors tab shows its sample text in the main window. Going from Colors to another tab
    // redraws the status bar, and lastTab_ is what tells that Colors was the tab left.
    if (tab == colors)
        main_.ShowRefusalText(kColourTestText);
    else if (lastTab_ == colors)
        effects_.RedrawStatusBar();
    if (tab == static_cast<int>(PreferencesTab::CardBack))
        backNote_->setText(cardSize_->currentIndex() == 1
                ? QString()
                : QCoreApplication::translate(
                    "Preferences", "(Cards may appear differently at actual size displayed)"));
    lastTab_ = tab;
}

void PreferencesWindow::DoApply() {
    setCursor(Qt::WaitCursor);
    ApplyPreferences(ctx_, profile_, session_, effects_);
    // The lists and selections are shown again from the session under the filling flag, so that
    // Apply does not count as a new change. ShowBoxes needs no flag because it blocks the boxes'
    // signals itself.
    session_.filling = true;
    ShowLists();
    ShowCardBack();
    ShowColourTarget();
    session_.filling = false;
    ShowBoxes();
    if (tabs_->currentIndex() == static_cast<int>(PreferencesTab::Colors))
        main_.ShowRefusalText(kColourTestText);
    unsetCursor();
}

void PreferencesWindow::DoOk() {
    setCursor(Qt::WaitCursor);
    const bool deal = PreferencesOk(ctx_, profile_, session_, effects_);
    unsetCursor();
    // The flag is cleared and the dialog closed before any dealing. This slot runs inside exec, so
    // the clearing in Open would come only after the deal.
    ctx_.prompt.PreferencesOpen = false;
    QDialog::accept();
    if (deal)
        DealAfterPreferences(ctx_);
}

void PreferencesWindow::reject() {
    DoCancel();
    QDialog::reject();
}

void PreferencesWindow::DoCancel() {
    // Tested before CancelPreferences is given the session, so the button's caption follows the
    // state in which the player left the music test.
    if (session_.musicTestPlaying)
        musicTest_->setText(QCoreApplication::translate("Preferences", "Test"));
    CancelPreferences(ctx_, session_, effects_);
    ctx_.prompt.PreferencesOpen = false;
}

void OpenPreferencesWindow(GameContext& ctx, PlayerProfile& profile, QWidget* main) {
    auto* window = dynamic_cast<MainWindow*>(main);
    if (!window)
        return;
    // The window is a child of the main window and is found again by the object name its
    // constructor sets, so later openings reuse it.
    auto* preferences = window->findChild<PreferencesWindow*>("Config");
    if (!preferences) {
        auto* effects = new WindowPreferencesEffects(ctx, *window);
        preferences = new PreferencesWindow(
            ctx, profile, *window, *effects, QString::fromStdString(profile.ProgramFolder));
        // The dialog holds a reference to the effects object, which must therefore outlive it. The
        // destroyed signal comes after the dialog's own destructor has run, so the object is
        // deleted then.
        QObject::connect(preferences, &QObject::destroyed, [effects] { delete effects; });
    }
    preferences->Open();
}

} // namespace quorvane
