// The Preferences tabs' own controls beyond the option boxes: the lists of the Screen, Cards,
// Animation and Opponent tabs, the Colors tab and the card backs.
#include "core/Translatable.h"
#include "game/GameContext.h"
#include "shell/Language.h"
#include "table/CardCells.h"
#include "table/CardPainter.h"
#include "table/CardSheet.h"
#include "table/Pictures.h"
#include "table/TableLayout.h"
#include "ui/MainWindow.h"
#include "ui/PreferencesControls.h"
#include "ui/PreferencesWindow.h"
#include "ui/Translation.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Builds and fills the Preferences tabs that need more than option boxes. The controls write the
// player's choices to session_.pending, or for colours to session_.edited, and the Show methods
// redraw from there. Filling a list would itself send change signals, so handlers stop while
// session_.filling is set and the Show methods also block signals where they fill lists. The lists
// are linked: the window size decides which card sizes are offered, and choosing a card size turns
// automatic resizing off. The Build methods must come first, as ShowLists, ShowColourTarget and
// ShowCardBack use the controls they make.
constexpr int Screen = 0, Cards = 2, CardBackTab = 3, Animation = 5, Opponent = 12;

// Red goes into the lowest byte, green into the next and blue above it: red 255, green 128, blue 0
// gives 255 + 128 * 256 = 33023. The alpha value is dropped.
Colour FromQColor(const QColor& c) {
    return static_cast<Colour>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace

// ---- Screen and Cards --------------------------------------------------------------------------

void PreferencesWindow::BuildScreenTab() {
    screenSize_ = new QComboBox;
    screenSize_->setObjectName("cboScreenSize");
    FrameLayout(Screen, "Main Window Size")->addWidget(screenSize_);
    connect(screenSize_, &QComboBox::currentIndexChanged, this, [this] { WindowSizeChosen(); });

    // The language: each by its own name, so that a player finds his own in any of them.
    language_ = new QComboBox;
    language_->setObjectName("cboLanguage");
    language_->setAccessibleName(QCoreApplication::translate("Preferences", "Language"));
    // Only the choice with an empty code has its name translated. The code travels as the item's
    // data, which the handler below stores and ShowLists searches for, so the order of the rows is
    // free to change.
    for (const LanguageChoice& choice : LanguageChoices())
        language_->addItem(
            *choice.code ? QString::fromUtf8(choice.name) : PreferencesText(choice.name),
            QString::fromUtf8(choice.code));
    auto* languageNote = new QLabel(QCoreApplication::translate(
        "Preferences", "The language changes at the next start of Quorvane."));
    languageNote->setObjectName("lblLanguageNote");
    languageNote->setWordWrap(true);
    QVBoxLayout* languageFrame = FrameLayout(Screen, "Language");
    languageFrame->addWidget(language_);
    languageFrame->addWidget(languageNote);
    // Index -1 means that no row is selected, which has no code to store.
    connect(language_, &QComboBox::currentIndexChanged, this, [this] {
        if (session_.filling || language_->currentIndex() < 0)
            return;
        session_.pending.language = language_->currentData().toString().toStdString();
        Changed();
    });
    browseTable_ = Button(QV_TR("Preferences", "Browse..."), "Command6");
    browseMat_ = Button(QV_TR("Preferences", "Browse..."), "Command7");
    PutBeside(Option(OptionBox::TableEffect), browseTable_);
    PutBeside(Option(OptionBox::MatEffect), browseMat_);
    // QtFilter cuts the name at the bracket and adds the picture formats, so the dialog gets
    // "Bitmaps (*.wmf *.bmp *.png *.svg)". A cancelled Browse returns the file passed in, so
    // storing the result leaves the pending file as it was, though Changed() still runs.
    connect(browseTable_, &QPushButton::clicked, this, [this] {
        const QString file = Browse(QV_TR("Preferences", "Main Effect File Selection"),
            QtFilter(PreferencesText(QV_TR("Preferences", "Bitmaps (*.wmf; *.bmp) | *.wmf;*.bmp")),
                true),
            QString::fromStdString(session_.pending.tableEffectFile));
        session_.pending.tableEffectFile = file.toStdString();
        Changed();
    });
    connect(browseMat_, &QPushButton::clicked, this, [this] {
        const QString file = Browse(QV_TR("Preferences", "Table Effect File Selection"),
            QtFilter(
                PreferencesText(QV_TR("Preferences", "Bitmaps(*.wmf; *.bmp)|*.wmf;*.bmp")), true),
            QString::fromStdString(session_.pending.matEffectFile));
        session_.pending.matEffectFile = file.toStdString();
        Changed();
    });
}

void PreferencesWindow::BuildCardsTab() {
    QVBoxLayout* frame = FrameLayout(Cards, "Card && Font Size");
    cardSize_ = new QComboBox;
    cardSize_->setObjectName("cboCardSize");
    frame->addWidget(cardSize_);
    const char* captions[] { QV_TR("Preferences", "Do not automatically resize"),
        QV_TR("Preferences", "Resize per window size"),
        QV_TR("Preferences", "Resize to largest possible") };
    // The three buttons stand for the values 0, 10 and 20, which ShowLists divides by 10 to find
    // the button again. Their object names count from 1.
    for (int i = 0; i < 3; ++i) {
        cardResize_[i] = new QRadioButton(PreferencesText(captions[i]));
        cardResize_[i]->setObjectName(QString("optCardResize_%1").arg(i + 1));
        frame->addWidget(cardResize_[i]);
        connect(cardResize_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || session_.filling)
                return;
            session_.pending.cardResize = i * 10;
            Changed();
        });
    }
    // A size chosen by hand would be overruled by automatic resizing, so the first button is
    // checked as well. The value 0 is also set directly, because a button that is already on sends
    // no signal.
    connect(cardSize_, &QComboBox::currentIndexChanged, this, [this] {
        if (session_.filling || cardSize_->currentIndex() < 0)
            return;
        session_.pending.cardSize = cardSize_->currentData().toInt();
        cardResize_[0]->setChecked(true);
        session_.pending.cardResize = 0;
        Changed();
    });
}

// Copies the pending values into the lists. Rows are found by their item data where they have it,
// and each blocker ends with its block, so the list reacts to the player again afterwards.
void PreferencesWindow::ShowLists() {
    const Preferences& p = ctx_.prefs;
    const PendingValues& v = session_.pending;
    {
        // Clearing and refilling moves the current row, which would otherwise reach
        // WindowSizeChosen and could replace the pending choice with the first entry's.
        const QSignalBlocker block(screenSize_);
        screenSize_->clear();
        // Choice 5 is the custom size and shows its width and height from the preferences. The
        // choice number is the item's data, as the rows offered depend on the screen's usable
        // width.
        for (const WindowSizeEntry& entry :
            WindowSizeChoices(main_.Screen().usableWidth, p.CustomWidth, p.CustomHeight))
            screenSize_->addItem(entry.choice == 5
                    ? QCoreApplication::translate("Preferences", "Custom (%1 x %2)")
                          .arg(p.CustomWidth)
                          .arg(p.CustomHeight)
                    : PreferencesText(entry.text.c_str()),
                entry.choice);
        // findData gives -1 for a choice that is not offered, and the first row is shown then.
        screenSize_->setCurrentIndex(std::max(0, screenSize_->findData(v.windowChoice)));
    }
    {
        const QSignalBlocker block(language_);
        // A language the game does not ship (a hand-edited file) shows as following the desktop.
        language_->setCurrentIndex(
            std::max(0, language_->findData(QString::fromStdString(v.language))));
    }
    // Works from the pending window choice and not from the list on the screen, so the two lists
    // need no signal between them here.
    FillCardSizes();
    // 10 selects the second button and 20 the third; the clamp keeps a stray value such as 50 on
    // the last.
    cardResize_[static_cast<std::size_t>(std::clamp(v.cardResize / 10, 0, 2))]->setChecked(true);
    {
        const QSignalBlocker block(animateSpeed_);
        // Speeds count from 1 and rows from 0, so speed 3 is row 2. A value outside the range
        // shows the nearest speed.
        animateSpeed_->setCurrentIndex(std::clamp(v.animation, 1, kAnimationSpeedCount) - 1);
    }
    {
        const QSignalBlocker block(skill_);
        // A level that is not in the list gives -1, which leaves the box without a selection.
        skill_->setCurrentIndex(skill_->findData(v.skill));
    }
}

// The card sizes the chosen window size can hold.
void PreferencesWindow::FillCardSizes() {
    const Preferences& p = ctx_.prefs;
    const int choice = session_.pending.windowChoice;
    const int usableHeight = main_.Screen().usableHeight;
    // Choices 1 to 4 are presets with their own limits. Choice 5 is judged by the custom height,
    // and any other choice by the screen's usable height.
    AllowedSizes allowed;
    if (choice >= 1 && choice <= 4)
        allowed = AllowedSizesForPreset(static_cast<WindowPreset>(choice), usableHeight);
    else
        allowed = AllowedSizesForWindowHeight(choice == 5 ? p.CustomHeight : usableHeight);
    // Without the blocker, refilling would look like a size chosen by hand and turn automatic
    // resizing off.
    const QSignalBlocker block(cardSize_);
    cardSize_->clear();
    cardSize_->addItem(PreferencesText(CardSizeName(1)), 1);
    const bool fits[] { allowed.standard, allowed.large, allowed.extraLarge };
    // Size 1 is offered in any case, and the loop stops at the first size that does not fit: if
    // standard fits and large does not, the list holds sizes 1 and 2. The sizes therefore have no
    // gaps, and the number of rows is also the largest size offered.
    for (int size = 2; size <= 4 && fits[size - 2]; ++size)
        cardSize_->addItem(PreferencesText(CardSizeName(size)), size);
    // A pending size that is no longer offered shows as the last row, the largest that fits. Only
    // the display changes here; WindowSizeChosen is what adjusts the pending size.
    const int index = cardSize_->findData(session_.pending.cardSize);
    cardSize_->setCurrentIndex(index >= 0 ? index : cardSize_->count() - 1);
}

void PreferencesWindow::WindowSizeChosen() {
    if (session_.filling || screenSize_->currentIndex() < 0)
        return;
    PendingValues& v = session_.pending;
    // Must be stored before FillCardSizes runs, which reads the window choice from the pending
    // values.
    v.windowChoice = screenSize_->currentData().toInt();
    // Needed beyond the blocker inside FillCardSizes, which ends with that call and restores the
    // blocked state it found. The selection made further down would otherwise run the card size
    // handler and set cardResize to 0.
    const QSignalBlocker block(cardSize_);
    FillCardSizes();
    // The row count serves as the largest size that fits. The size is settled with the resize
    // setting in view, then selected by its data.
    v.cardSize = CardSizeAfterWindowChoice(v.cardSize, cardSize_->count(), v.cardResize);
    cardSize_->setCurrentIndex(cardSize_->findData(v.cardSize));
    Changed();
}

// ---- Animation and Opponent --------------------------------------------------------------------

void PreferencesWindow::BuildAnimationTab() {
    animateSpeed_ = new QComboBox;
    animateSpeed_->setObjectName("cboAnimateSpeed");
    for (int speed = 1; speed <= kAnimationSpeedCount; ++speed)
        animateSpeed_->addItem(PreferencesText(AnimationSpeedName(speed)), speed);
    // Inserted at the top, above anything the frame already holds.
    FrameLayout(Animation, "Animation Speed")->insertWidget(0, animateSpeed_);
    // Row 0 is speed 1, the reverse of the step in ShowLists.
    connect(animateSpeed_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (session_.filling)
            return;
        session_.pending.animation = index + 1;
        Changed();
    });
    // Notice() makes the label hidden; adding it to the page only gives it its place at the
    // bottom.
    dragNote_ = Notice(kDragAndDropNote, "Label10");
    auto* page = static_cast<QVBoxLayout*>(Page(PreferencesTab::Animation)->layout());
    page->addWidget(dragNote_);
}

void PreferencesWindow::BuildOpponentTab() {
    skill_ = new QComboBox;
    skill_->setObjectName("cboSkill");
    // The level is kept as item data and read back from there, so the caption can be translated
    // freely.
    for (int level = 0; level < kSkillLevelCount; ++level)
        skill_->addItem(Translated(SkillName(level)), level);
    FrameLayout(Opponent, "Skill Level")->addWidget(skill_);
    connect(skill_, &QComboBox::currentIndexChanged, this, [this] {
        if (session_.filling)
            return;
        session_.pending.skill = skill_->currentData().toInt();
        Changed();
    });
}

// ---- Colors ------------------------------------------------------------------------------------

void PreferencesWindow::BuildColorsTab() {
    const int tab = static_cast<int>(PreferencesTab::Colors);
    auto* targets = new QGridLayout;
    for (int i = 0; i < kColourTargetCount; ++i) {
        colourTargets_[i] = new QRadioButton(PreferencesText(ColourTargetCaption(i)));
        colourTargets_[i]->setObjectName(QString("optColor_%1").arg(i));
        // Five targets to a column: target 7 stands in row 2, column 1.
        targets->addWidget(colourTargets_[i], i % 5, i / 5);
        // The handler uses the Back and Text buttons, which are made further down, so no target
        // may be checked before this method has finished. The new target is noted first, then Back
        // or Text is preselected with signals blocked, and ShowColourTarget draws the result.
        connect(colourTargets_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            colourTarget_ = i;
            const QSignalBlocker blockBack(backOption_);
            const QSignalBlocker blockText(textOption_);
            (TextSelectedFirst(i) ? textOption_ : backOption_)->setChecked(true);
            ShowColourTarget();
        });
    }
    FrameLayout(tab, "Target")->addLayout(targets);

    QVBoxLayout* colour = FrameLayout(tab, "Color");
    hint_ = new QLabel;
    hint_->setObjectName("Label2");
    hint_->setWordWrap(true);
    // Two lines are reserved, so that going from a one-line hint to a two-line one does not push
    // the controls below it down.
    hint_->setMinimumHeight(hint_->fontMetrics().lineSpacing() * 2);
    swatch_ = new QLabel;
    swatch_->setObjectName("Label3");
    // A label does not paint its background by itself; without this the palette's Window colour
    // set in ShowColourTarget would not be seen.
    swatch_->setAutoFillBackground(true);
    swatch_->setAlignment(Qt::AlignCenter);
    swatch_->setMinimumSize(120, 40);
    swatch_->setFrameShape(QFrame::Box);
    backOption_ = new QRadioButton(QCoreApplication::translate("Preferences", "Back"));
    backOption_->setObjectName("Option1_0");
    textOption_ = new QRadioButton(QCoreApplication::translate("Preferences", "Text"));
    textOption_->setObjectName("Option1_1");
    auto* newColour = Button(QV_TR("Preferences", "New Color"), "Command2");
    black_ = Button(QV_TR("Preferences", "Black"), "Command1");
    preview_ = Button(QV_TR("Preferences", "Preview"), "cmdPreview");
    auto* row = new QHBoxLayout;
    row->addWidget(swatch_, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(backOption_);
    options->addWidget(textOption_);
    row->addLayout(options);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newColour);
    buttons->addWidget(black_);
    buttons->addWidget(preview_);
    buttons->addStretch(1);
    colour->addWidget(hint_);
    colour->addLayout(row);
    colour->addLayout(buttons);

    auto* startOver = Button(QV_TR("Preferences", "Start Over"), "Command8");
    auto* defaults = Button(QV_TR("Preferences", "Defaults"), "Command10");
    auto* reset = new QHBoxLayout;
    reset->addWidget(startOver);
    reset->addWidget(defaults);
    reset->addStretch(1);
    FrameLayout(tab, "Reset")->addLayout(reset);

    connect(newColour, &QPushButton::clicked, this, [this] { ColourChosen(); });
    // Acts on the card highlight whichever target is selected. The button is shown only while the
    // target's hint asks for it.
    connect(black_, &QPushButton::clicked, this, [this] {
        session_.edited[static_cast<int>(ColourTarget::CardHighlight)].back = 0;
        ShowColourTarget();
        Changed();
    });
    // The colours are handed over before the test text is shown on the Main window, so the text
    // comes after the change it is meant to demonstrate.
    connect(preview_, &QPushButton::clicked, this, [this] {
        PreviewColours(ctx_, session_, effects_);
        main_.ShowRefusalText(kColourTestText);
    });
    // The edited colours may differ after this, so the swatch and hint are redrawn as well as the
    // Main window's test text.
    connect(startOver, &QPushButton::clicked, this, [this] {
        StartOverColours(ctx_, session_, effects_);
        main_.ShowRefusalText(kColourTestText);
        ShowColourTarget();
    });
    // Works on the session alone: unlike Preview and Start Over it is given no effects and shows
    // no test text. The Apply button takes its state from the session.
    connect(defaults, &QPushButton::clicked, this, [this] {
        DefaultColours(profile_, session_);
        ShowColourTarget();
        apply_->setEnabled(session_.applyEnabled);
    });
    // The dialog is held in a replaceable function. A cancelled dialog returns an invalid colour,
    // which becomes an empty result so that ColourChosen can tell it from a real choice.
    chooseColour = [this](const QColor& start) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, this);
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };
}

// Redraws the swatch, the hint and the buttons from the edited colours of the current target. It
// changes no colour, so it can be called after any edit.
void PreferencesWindow::ShowColourTarget() {
    const int t = colourTarget_;
    const TargetColours& c = session_.edited[t];
    backOption_->setEnabled(HasBackColour(t));
    textOption_->setEnabled(HasTextColour(t));
    preview_->setEnabled(HasBackColour(t));
    // A target without a back colour of its own is shown on the edited dialog background, so its
    // text can be judged against that colour.
    const Colour back = HasBackColour(t)
        ? c.back
        : session_.edited[static_cast<int>(ColourTarget::DialogBackground)].back;
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window, ToQColor(back));
    palette.setColor(QPalette::WindowText, ToQColor(c.text));
    swatch_->setPalette(palette);
    // The sample words appear only for a target with a text colour; otherwise the swatch is a
    // plain patch of the back colour.
    swatch_->setText(
        HasTextColour(t) ? QCoreApplication::translate("Preferences", "Text Color") : QString());
    const ColourHint hint = HintFor(t, session_.edited, ctx_.prefs);
    hint_->setText(PreferencesText(hint.text.c_str()));
    black_->setVisible(hint.blackShown);
}

void PreferencesWindow::ColourChosen() {
    const int t = colourTarget_;
    TargetColours& c = session_.edited[t];
    // Text must be both selected and available for the target; in any other case the back colour
    // is the one edited. The same test picks the colour the dialog starts from and the one that
    // receives the result.
    const bool text = textOption_->isChecked() && HasTextColour(t);
    const auto chosen = chooseColour(ToQColor(text ? c.text : c.back));
    // A cancelled choice leaves the colour alone and does not reach Changed().
    if (!chosen)
        return;
    (text ? c.text : c.back) = FromQColor(*chosen);
    ShowColourTarget();
    Changed();
}

// ---- Card Back ---------------------------------------------------------------------------------

void PreferencesWindow::BuildCardBackTab() {
    auto* grid = new QGridLayout;
    standardBack_ = new QRadioButton(QCoreApplication::translate("Preferences", "Standard"));
    standardBack_->setObjectName("optCardBack_0");
    customBack_ = new QRadioButton(QCoreApplication::translate("Preferences", "Custom"));
    customBack_->setObjectName("optCardBack_1");
    backList_ = new QComboBox;
    backList_->setObjectName("Combo1");
    // Backs count from 1 and are added in order, so back n stands in row n - 1; ShowCardBack
    // relies on this.
    for (int back = 1; back <= kStandardBackCount; ++back)
        backList_->addItem(Translated(StandardBackName(back)), back);
    browseBack_ = Button(QV_TR("Preferences", "Browse..."), "Command13");
    // Index 0 belongs to the standard back and index 1 to the custom one, for the pointer as for
    // the preview.
    for (int i = 0; i < 2; ++i) {
        pointer_[i] = new QLabel(QString::fromUtf8("\u25B6"));
        pointer_[i]->setObjectName(QString("picPoint_%1").arg(i));
        backPreview_[i] = new QLabel;
        backPreview_[i]->setObjectName(QString("CardBack_%1").arg(i));
        // The box frame takes one pixel on each side, which leaves 71 by 96 for the picture, the
        // size ShowCardBack scales to.
        backPreview_[i]->setFixedSize(73, 98);
        backPreview_[i]->setFrameShape(QFrame::Box);
        backPreview_[i]->setAlignment(Qt::AlignCenter);
    }
    grid->addWidget(pointer_[0], 0, 0);
    grid->addWidget(standardBack_, 0, 1);
    grid->addWidget(backList_, 0, 2);
    grid->addWidget(backPreview_[0], 0, 3);
    grid->addWidget(pointer_[1], 1, 0);
    grid->addWidget(customBack_, 1, 1);
    grid->addWidget(browseBack_, 1, 2, Qt::AlignLeft);
    grid->addWidget(backPreview_[1], 1, 3);
    grid->setColumnStretch(2, 1);
    QVBoxLayout* frame = FrameLayout(CardBackTab, "Selection");
    frame->addLayout(grid);
    backNote_ = new QLabel;
    backNote_->setObjectName("Label16");
    frame->addWidget(backNote_);

    // Selecting the standard back needs no file, so the pending flag is set directly; the custom
    // back goes through ChooseCustomBack instead.
    connect(standardBack_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on || session_.filling)
            return;
        session_.pending.customBack = false;
        ShowCardBack();
        Changed();
    });
    connect(customBack_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on || session_.filling)
            return;
        // The tab is redrawn from the session after the call, so the buttons show what
        // ChooseCustomBack left there. The last argument is false here and true when the player
        // has come from Browse.
        ChooseCustomBack(ctx_, session_, effects_, false);
        ShowCardBack();
        apply_->setEnabled(session_.applyEnabled);
    });
    connect(backList_, &QComboBox::currentIndexChanged, this, [this] {
        if (session_.filling)
            return;
        session_.pending.standardBack = backList_->currentData().toInt();
        ShowCardBack();
        Changed();
    });
    connect(browseBack_, &QPushButton::clicked, this, [this] {
        const QString file = Browse(QV_TR("Preferences", "Custom Card Back File Selection"),
            QtFilter(
                PreferencesText(QV_TR("Preferences", "Bitmaps(*.wmf; *.bmp)|*.wmf;*.bmp")), true),
            QString::fromStdString(session_.pending.customFile));
        // The file is stored before the call because ChooseCustomBack gets it only through the
        // session. A cancelled Browse stores the same file again and the call is still made.
        session_.pending.customFile = file.toStdString();
        ChooseCustomBack(ctx_, session_, effects_, true);
        ShowCardBack();
        apply_->setEnabled(session_.applyEnabled);
    });
}

// Draws the whole tab from the pending values: which back is chosen, which controls can be used
// and both previews. The previews are loaded afresh at each call, whichever back is chosen.
void PreferencesWindow::ShowCardBack() {
    const PendingValues& v = session_.pending;
    const bool custom = v.customBack;
    {
        // Both buttons need a blocker, since checking one unchecks the other and each would send
        // its signal. Without them, redrawing could run the handlers that call this method.
        const QSignalBlocker a(standardBack_);
        const QSignalBlocker b(customBack_);
        const QSignalBlocker c(backList_);
        (custom ? customBack_ : standardBack_)->setChecked(true);
        backList_->setCurrentIndex(v.standardBack - 1);
    }
    backList_->setEnabled(!custom);
    browseBack_->setEnabled(custom);
    pointer_[0]->setVisible(!custom);
    pointer_[1]->setVisible(custom);
    // The standard back as the card sheet draws it, the custom one fitted to a card.
    CardSheet sheet;
    // The sheet is loaded with the pending back, and the cell for a back in use is cut out at the
    // size the sheet draws it before being scaled to the preview. If the sheet does not load, the
    // preview keeps its earlier picture.
    const QString file = ResolvePictureFile(programFolder_ + "/Cards/Regular.png");
    if (sheet.Load(file, 72, v.standardBack)) {
        const QImage cell = sheet.Image().copy(
            QRect(sheet.CellOrigin(BackInUseCell), QSize(sheet.DrawnWidth(), sheet.CardHeight())));
        backPreview_[0]->setPixmap(QPixmap::fromImage(cell.scaled(71, 96)));
    }
    // Here a picture that cannot be loaded clears the preview, so the previous file's picture does
    // not remain under the new choice.
    const auto picture
        = LoadPicture(ResolvePictureFile(QString::fromStdString(v.customFile)), QSize(71, 96));
    if (picture)
        backPreview_[1]->setPixmap(QPixmap::fromImage(*picture));
    else
        backPreview_[1]->clear();
}

} // namespace quorvane
