// The Preferences window's Sound, Music and Speech tabs: the files with their tests, the play
// method and voice settings, the notices of a missing device, and the file dialog.
#include "core/Translatable.h"
#include "game/GameContext.h"
#include "ports/Sounds.h"
#include "prefs/PlayerProfile.h"
#include "ui/PreferencesControls.h"
#include "ui/PreferencesWindow.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Builds the controls of three tabs, fills them from the pending values and takes the player's
// choices back. A choice is written to session_.pending first; then a Show method redraws the tab
// from there and Changed() reports the edit. Speech options are the exception: they go through
// SetSpeechOption and are read back from the preferences. File choices share one path, BrowseInto,
// which asks Browse for a file, stores it and calls the tab's Show method. The Build methods must
// run before the Show methods and ShowAvailability, which use the controls they make.
constexpr int SoundTab = 6, MusicTab = 7, SpeechTab = 8;

// Looks at direct children only: a hidden frame takes its contents with it, and the kept widget's
// own children are left alone. The widget to keep must itself be a direct child of the page, or
// nothing would stay visible. Showing it explicitly matters, as Notice() makes its label hidden.
void ShowOnly(QWidget* page, QWidget* keep) {
    for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setVisible(child == keep);
}

} // namespace

// ---- Sound, Music, Speech ----------------------------------------------------------------------

void PreferencesWindow::BuildSoundTab() {
    // The events run down the columns, four to each: event 5 lands in row 1, column 1.
    auto* grid = new QGridLayout;
    for (int i = 0; i < kSoundEventCount; ++i) {
        soundEvents_[i] = new QRadioButton(PreferencesText(SoundEvents()[i].caption));
        soundEvents_[i]->setObjectName(QString("optSound_%1").arg(i));
        grid->addWidget(soundEvents_[i], i % 4, i / 4);
        // Both the button going off and the one going on send toggled; only the latter sets the
        // event. This changes which file is shown and no pending value, so neither the filling
        // flag nor Changed() is needed.
        connect(soundEvents_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            soundEvent_ = i;
            ShowSoundEvent();
        });
    }
    soundFile_ = FileBox("txtSoundFileName");
    auto* browse = Button(QV_TR("Preferences", "Browse..."), "Command14");
    auto* test = Button(QV_TR("Preferences", "Test"), "Command15");
    auto* clear = Button(QV_TR("Preferences", "Clear"), "Command16");
    FileFrame(SoundTab, "Sound File Selection", soundFile_, { browse, test, clear }, grid);
    noSound_ = Notice(
        QV_TR("Preferences", "Your system is not configured to play sound effects."), "Label7");
    // The notice goes straight into the page's layout, which makes it a direct child of the page
    // as ShowOnly needs. The unchecked cast relies on the page having a QVBoxLayout.
    static_cast<QVBoxLayout*>(Page(PreferencesTab::Sound)->layout())->addWidget(noSound_);

    // The event is looked up at the click, so the file goes to the event chosen then, not to the
    // one current when the tab was built.
    connect(browse, &QPushButton::clicked, this, [this] {
        BrowseInto(session_.pending.sounds[static_cast<std::size_t>(soundEvent_)],
            QV_TR("Preferences", "Sound Effect File Selection"),
            QV_TR("Preferences", "Sounds (*.wav) | *.wav"), &PreferencesWindow::ShowSoundEvent);
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        session_.pending.sounds[static_cast<std::size_t>(soundEvent_)].clear();
        ShowSoundEvent();
        Changed();
    });
    // Tests the pending file, applied or not. The path is worked out from the same text that the
    // box shows, and an empty path plays nothing.
    connect(test, &QPushButton::clicked, this, [this] {
        const std::string path = PathOfFileBox(
            FileBoxText(session_.pending.sounds[static_cast<std::size_t>(soundEvent_)],
                profile_.ProgramFolder));
        if (!path.empty())
            ctx_.ports.sounds.PlayFile(path, false);
    });
}

// The box's text goes through the translation, so that fixed wording appears in the player's
// language; a text with no translation, such as a path, comes back as it was.
void PreferencesWindow::ShowSoundEvent() {
    soundFile_->setText(PreferencesText(FileBoxText(
        session_.pending.sounds[static_cast<std::size_t>(soundEvent_)], profile_.ProgramFolder)
                                            .c_str()));
    // Setting the text leaves the cursor at its end, which would scroll a long path to its tail;
    // position 0 shows its beginning.
    soundFile_->setCursorPosition(0);
}

void PreferencesWindow::BuildMusicTab() {
    musicFile_ = FileBox("txtMusicFileName");
    musicTest_ = Button(QV_TR("Preferences", "Test"), "Command19");
    auto* clear = Button(QV_TR("Preferences", "Clear"), "Command17");
    auto* browse = Button(QV_TR("Preferences", "Browse..."), "Command18");
    FileFrame(MusicTab, "Current Music File Selection", musicFile_, { musicTest_, clear, browse });
    QVBoxLayout* methods = FrameLayout(MusicTab, "Play Method");
    for (int i = 0; i < 4; ++i) {
        playMethods_[i] = new QRadioButton(PreferencesText(PlayMethodName(i)));
        playMethods_[i]->setObjectName(QString("optMusic_%1").arg(i));
        methods->addWidget(playMethods_[i]);
        // While the window is filling its controls, a toggle only mirrors the stored value and
        // must not count as an edit.
        connect(playMethods_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || session_.filling)
                return;
            session_.pending.playMethod = i;
            Changed();
        });
    }
    noMusic_ = Notice(
        QV_TR("Preferences", "Your system is not configured to play MIDI music."), "Label9");
    static_cast<QVBoxLayout*>(Page(PreferencesTab::Music)->layout())->addWidget(noMusic_);

    connect(browse, &QPushButton::clicked, this, [this] {
        BrowseInto(session_.pending.music, QV_TR("Preferences", "MIDI Music File Selection"),
            QV_TR("Preferences", "Midi Files (*.mid) | *.mid"), &PreferencesWindow::ShowMusic);
    });
    // Without a file there is nothing to play, so the option that enables music is unticked as
    // well. Both values are set before ShowMusic and ShowBoxes redraw from them.
    connect(clear, &QPushButton::clicked, this, [this] {
        session_.pending.music.clear();
        session_.boxes.checked[OptionBox::MusicEnabled] = false;
        ShowMusic();
        ShowBoxes();
        Changed();
    });
    connect(musicTest_, &QPushButton::clicked, this, [this] {
        ToggleMusicTest(session_, effects_);
        // The caption is read from the session after the call, so it follows the state the toggle
        // left rather than the click.
        musicTest_->setText(session_.musicTestPlaying
                ? QCoreApplication::translate("Preferences", "Stop")
                : QCoreApplication::translate("Preferences", "Test"));
    });
}

// An empty name is shown as "[none]" and disables Test. The caption of Test is set here too, so it
// agrees with musicTestPlaying whenever the tab is redrawn.
void PreferencesWindow::ShowMusic() {
    const std::string& music = session_.pending.music;
    musicFile_->setText(music.empty() ? QCoreApplication::translate("Preferences", "[none]")
                                      : QString::fromStdString(music));
    musicFile_->setCursorPosition(0);
    musicTest_->setEnabled(!music.empty());
    musicTest_->setText(session_.musicTestPlaying
            ? QCoreApplication::translate("Preferences", "Stop")
            : QCoreApplication::translate("Preferences", "Test"));
    const QSignalBlocker block(playMethods_[0]);
    // The clamp keeps the index inside the four buttons: a stored 7 selects the last and -1 the
    // first.
    playMethods_[static_cast<std::size_t>(std::clamp(session_.pending.playMethod, 0, 3))]
        ->setChecked(true);
}

void PreferencesWindow::BuildSpeechTab() {
    speechFont_ = FileBox("txtSpeechFont");
    auto* browseFont = Button(QV_TR("Preferences", "Browse..."), "Command21");
    speechTest_ = Button(QV_TR("Preferences", "Test"), "Command20");
    auto* row = new QHBoxLayout;
    row->addWidget(speechFont_, 1);
    row->addWidget(browseFont);
    row->addWidget(speechTest_);
    FrameLayout(SpeechTab, "Voice font")->addLayout(row);

    // Pitch, tempo and volume side by side under the voice.
    auto* page = static_cast<QVBoxLayout*>(Page(PreferencesTab::Speech)->layout());
    auto* settings = new QHBoxLayout;
    // Holds the place in the page of the first of the three frames; -1 means that it is not known
    // yet.
    int at = -1;
    for (int s = 0; s < 3; ++s) {
        const SpeechSettingRow& setting = SpeechSettings()[static_cast<std::size_t>(s)];
        QGroupBox* frame = Frame(SpeechTab, setting.frame);
        if (at < 0)
            at = page->indexOf(frame);
        // The frame already stands in the page's column, so it is taken out there before it joins
        // the row. The position was read before this, as indexOf would no longer find the frame
        // afterwards.
        page->removeWidget(frame);
        settings->addWidget(frame);
        for (int o = 0; o < 3; ++o) {
            auto* option
                = new QRadioButton(PreferencesText(setting.captions[static_cast<std::size_t>(o)]));
            option->setObjectName(QString("opt%1_%2").arg(setting.frame).arg(o));
            // Radio buttons exclude one another among the children of one parent. With the frame
            // as parent, choosing a pitch leaves tempo and volume as they are.
            frame->layout()->addWidget(option);
            speechOptions_[s][o] = option;
            // SetSpeechOption is given the context as well as the session, and the Apply button
            // then takes its state from the session instead of through Changed().
            connect(option, &QRadioButton::toggled, this, [this, s, o](bool on) {
                if (!on || session_.filling)
                    return;
                SetSpeechOption(ctx_, session_, s, o);
                apply_->setEnabled(session_.applyEnabled);
            });
        }
    }
    // The row takes the place the first frame had, so whatever stood above the frames stays above
    // them.
    page->insertLayout(at, settings);

    speechDict_ = FileBox("txtSpeechDict");
    auto* browseDict = Button(QV_TR("Preferences", "Browse..."), "Command22");
    auto* dictRow = new QHBoxLayout;
    dictRow->addWidget(speechDict_, 1);
    dictRow->addWidget(browseDict);
    FrameLayout(SpeechTab, "Phonetic Dictionary ")->addLayout(dictRow);
    noSpeech_
        = Notice(QV_TR("Preferences", "Your system is not configured to play speech."), "Label8");
    auto* syncNote = new QLabel(QCoreApplication::translate(
        "Preferences", "Note: Sound/action synchronization is defined under the \"Sound\" tab."));
    syncNote->setObjectName("Label11");
    syncNote->setWordWrap(true);
    page->addWidget(syncNote);
    page->addWidget(noSpeech_);

    // Both file buttons redraw through ShowSpeech, since either file can decide whether Test is
    // enabled.
    connect(browseFont, &QPushButton::clicked, this, [this] {
        BrowseInto(session_.pending.speechFont,
            QV_TR("Preferences", "WinSpeech Voice Font File Selection"),
            QV_TR("Preferences", "Voice Fonts (*.wsf) | *.wsf"), &PreferencesWindow::ShowSpeech);
    });
    connect(browseDict, &QPushButton::clicked, this, [this] {
        BrowseInto(session_.pending.speechDict,
            QV_TR("Preferences", "WinSpeech Phonetic Dictionary File Selection"),
            QV_TR("Preferences", "Dictionaries (*.wsd) | *.wsd"), &PreferencesWindow::ShowSpeech);
    });
    connect(speechTest_, &QPushButton::clicked, this, [this] { TestSpeech(ctx_, session_); });
}

void PreferencesWindow::ShowSpeech() {
    const PendingValues& v = session_.pending;
    speechFont_->setText(QString::fromStdString(v.speechFont));
    speechDict_->setText(QString::fromStdString(v.speechDict));
    speechFont_->setCursorPosition(0);
    speechDict_->setCursorPosition(0);
    // A test needs both the voice font and the dictionary; one alone leaves the button disabled.
    speechTest_->setEnabled(!v.speechFont.empty() && !v.speechDict.empty());
    for (int s = 0; s < 3; ++s) {
        // Unlike the two files, the options are read from the preferences and not from the pending
        // values, so a redraw after browsing shows what stands there. The option must be 0 to 2 to
        // index its row of buttons.
        const int option
            = SpeechOptionOf(SpeechSettings()[static_cast<std::size_t>(s)].field(ctx_.prefs));
        speechOptions_[s][static_cast<std::size_t>(option)]->setChecked(true);
    }
}

// Speech depends on the wave device: without one, both tabs shrink to their notices and the speech
// notice keeps its general wording. Only with a wave device but no speech system is that wording
// replaced, ending in "(32-bit) not installed." Music is judged separately, so its notice can
// appear along with the others.
void PreferencesWindow::ShowAvailability() {
    const Availability& a = session_.availability;
    if (!a.wave) {
        ShowOnly(Page(PreferencesTab::Sound), noSound_);
        ShowOnly(Page(PreferencesTab::Speech), noSpeech_);
    } else if (!a.speech) {
        // The leading spaces are part of the text looked up for translation; changing them here
        // alone would lose the translated wording.
        noSpeech_->setText(QCoreApplication::translate(
            "Preferences", "        Speech System (%1-bit) not installed.")
                               .arg(32));
        ShowOnly(Page(PreferencesTab::Speech), noSpeech_);
    }
    if (!a.midi)
        ShowOnly(Page(PreferencesTab::Music), noMusic_);
}

// ---- files -------------------------------------------------------------------------------------

void PreferencesWindow::FileFrame(int tab, const char* caption, QLineEdit* box,
    std::initializer_list<QPushButton*> buttons, QLayout* above) const {
    // From top to bottom the frame holds the optional layout, the file box and the button row. The
    // buttons have no parent until the row is added to the frame's layout, which hands them to the
    // frame. The stretch keeps them together on the left.
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addStretch(1);
    QVBoxLayout* frame = FrameLayout(tab, caption);
    if (above)
        frame->addLayout(above);
    frame->addWidget(box);
    frame->addLayout(row);
}

void PreferencesWindow::BrowseInto(
    std::string& file, const char* title, const char* filter, void (PreferencesWindow::*show)()) {
    // The file is both the dialog's starting point and the place of the result. A cancelled dialog
    // returns the current file, so the name goes through PathOfFileBox again, and the redraw and
    // Changed() follow in that case too.
    file = PathOfFileBox(
        Browse(title, QtFilter(PreferencesText(filter), false), QString::fromStdString(file))
            .toStdString());
    (this->*show)();
    Changed();
}

QString PreferencesWindow::Browse(
    const char* english, const QString& filter, const QString& current) {
    const QString title = PreferencesText(english);
    // When chooseFile is set, it replaces the dialog altogether and gets the title already
    // translated.
    if (chooseFile)
        return chooseFile(title, filter, current);
    QFileDialog dialog(this, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    const QFileInfo info(current);
    // An existing file opens its folder with the file selected. If the file is gone but its folder
    // remains, only the folder is opened; otherwise the dialog chooses where to start.
    if (info.isFile()) {
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    } else if (info.absoluteDir().exists()) {
        dialog.setDirectory(info.absolutePath());
    }
    // Returning the current file for a cancelled or empty choice lets callers store the result
    // without asking whether the player chose.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return current;
    return dialog.selectedFiles().first();
}

} // namespace quorvane
