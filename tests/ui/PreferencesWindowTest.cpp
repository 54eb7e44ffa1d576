// The Preferences window offscreen over the Main window: its tabs and captions, the colour
// preview on the table's pixels, a card size applied, the music test, the help topics.
#include "ui/PreferencesWindow.h"

#include "ports/CommandWindows.h"
#include "support/FakePorts.h"
#include "table/SheetFixture.h"
#include "ui/HelpContext.h"
#include "ui/MainWindow.h"
#include "ui/WindowPreferencesEffects.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace quorvane;

namespace {

// Builds a full game window and its Preferences window on fakes in a temporary folder, so a test
// can click controls and read the table's pixels. Members are built in declaration order: the
// folder comes first because the windows take its path, and the context comes after the Main
// window because it is made from it. Destruction runs the other way, so the folder goes last.
struct Fixture : test::PortFakes {
    Fixture()
        : window(dir.path())
        , ctx(With(window), RandomSource { 5 })
        , effects(ctx, window)
        , preferences(ctx, profile, window, effects, dir.path()) {
        // The Cards folder has to exist before the sheets are saved, since saving a picture does
        // not create folders. The sheets are written before Attach and the sizing calls below give
        // the window any work to do with them.
        QDir(dir.path()).mkpath("Cards");
        // One sheet for each of the four card widths, so a test can move to another size and find
        // its picture. The file's name comes from the size's own fileStem.
        for (int w : { 58, 72, 90, 112 })
            test::SheetPicture(w).save(
                dir.filePath(QString("Cards/%1.png").arg(CardSizeForWidth(w)->fileStem)));
        // Opening for writing creates the file, and the temporary QFile closes it at the end of
        // the statement. That leaves an empty piece.mid for the Music preference to name.
        QFile(dir.filePath("piece.mid")).open(QIODevice::WriteOnly);
        window.Attach(ctx, profile);
        window.SetScreen({ 1280, 1024, 0 });
        // With both effects off the table is a flat colour, so TablePixel can be compared exactly
        // with MainTableColor.
        ctx.prefs.TableEffect = false;
        ctx.prefs.MatEffect = false;
        ctx.prefs.MusicOn = false;
        ctx.prefs.Music = dir.filePath("piece.mid").toStdString();
        profile.CurrentPlayer = "Ann";
        window.InitialWindowSize();
        // Choice 2 is the 72 wide card. The card size test starts from it and goes to Large, which
        // is choice 3 and 90 wide.
        window.SetCardSizeChoice(2, false);
        window.show();
        window.SetLayoutSuppressed(false);
        // Tests rely on this 800 x 600 start: three card sizes fit it, where 640x480 offers two
        // and 1280x1024 offers four.
        window.ApplyWindowPreset(WindowPreset::W800);
        // Fill loads the controls from the preferences and the fakes as they are now. A test that
        // changes either afterwards has to call Fill again before the window shows it.
        preferences.Fill();
        preferences.show();
    }
    // Looks a control up by object name and type, at any depth. A wrong name or a wrong type ends
    // the run through qFatal, so callers use the result without a null check.
    template <typename T> T* Find(const char* name) {
        T* found = preferences.findChild<T*>(name);
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QRgb TablePixel() {
        // The alpha byte is forced to 255 because qRgb and QColor::rgb give opaque values. Without
        // it, equal colours could differ in a byte that an RGB32 image leaves undefined.
        return window.Area(TableArea::PlayerArea)->Image().pixel(5, 40) | 0xFF000000;
    }

    QTemporaryDir dir;
    MainWindow window;
    GameContext ctx;
    PlayerProfile profile;
    WindowPreferencesEffects effects;
    PreferencesWindow preferences;
};

// What a tab shows: its frames' titles and its option boxes' captions, in order.
QStringList CaptionsOf(QWidget* page) {
    QStringList out;
    // The search lists a parent ahead of its own children, so a frame's title comes before the
    // boxes inside it. Visibility is not asked, so hidden boxes are listed too, and radio buttons
    // are left out.
    for (QObject* child : page->findChildren<QObject*>()) {
        // The brackets tell a frame from a box in the flat list: a frame titled Cut gives "[Cut]",
        // a box gives its bare text.
        if (auto* frame = qobject_cast<QGroupBox*>(child))
            out << "[" + frame->title() + "]";
        else if (auto* box = qobject_cast<QCheckBox*>(child))
            out << box->text();
    }
    return out;
}

// Every text a tab shows: frames, boxes, options, buttons and labels.
QStringList TextsOf(QWidget* page) {
    QStringList out;
    for (QObject* child : page->findChildren<QObject*>()) {
        // QAbstractButton covers push buttons, radio buttons and check boxes in one branch. The
        // entries of combo boxes are not collected here, so tests look at those lists separately.
        if (auto* frame = qobject_cast<QGroupBox*>(child))
            out << frame->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            out << button->text();
        else if (auto* label = qobject_cast<QLabel*>(child))
            out << label->text();
    }
    return out;
}

// A catalog that marks every text of the window's context, so that a text left in English
// shows.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded calls itself empty. This one loads none but does have
    // texts to give, so it must say otherwise.
    bool isEmpty() const override { return false; }
    // In the Preferences context "Reset" becomes "[de]Reset". For other contexts the null string
    // tells Qt that this catalog has no answer, and the source text is used.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QByteArray(context) == "Preferences" ? "[de]" + QString::fromUtf8(source)
                                                    : QString();
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own. The slots build their own Fixture, so a
// preference changed or a window closed in one does not reach the next.
class PreferencesWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The other tests pick tabs by number, such as 1 for Colors and 7 for Music. A tab added or
    // moved here shifts those numbers and the help topics counted from them.
    void theFifteenTabsStandInOrder() {
        Fixture f;
        QTabWidget* tabs = f.preferences.Tabs();
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions,
            QStringList({ "Screen", "Colors", "Cards", "Card Back", "Dealing", "Animation", "Sound",
                "Music", "Speech", "Automatic", "Messages", "Player", "Opponent", "Rules",
                "Bonuses" }));
        QCOMPARE(f.preferences.windowTitle(), QString("Quorvane Preferences for Ann"));
    }

    void eachTabShowsItsFramesAndBoxesAsWritten() {
        Fixture f;
        QTabWidget* tabs = f.preferences.Tabs();
        // A tab's number and the captions expected on it. The first table is compared as a whole
        // list, the second only as texts that must be present.
        struct Sample {
            int tab;
            QStringList captions;
        };
        const Sample samples[] {
            { 0,
                { "[Main Window Size]", "[Appearance]", "Enable Table effect", "Enable Mat effect",
                    "Suppress 3D effect", "Hide Rules/Bonuses panel",
                    "[Alternative Game Scores Display Location]", "In the title bar",
                    "In the status bar (and suppress status messages)", "[Language]" } },
            { 2,
                { "[Card && Font Size]", "[True Corners]", "Draw rounded corners on cards",
                    "[Meld Display]", "Always overlap melds at least 50%" } },
            { 4,
                { "[Deal]", "Use \"Persian\" style deck (including Jokers)",
                    "Deal seven cards (instead of thirteen)", "[Cut]",
                    "Cut for deal at the start of each new game", "[Quicker Deal]",
                    "Do not deal cards individually", "Deal cards silently" } },
            { 10,
                { "[Display Error Box]", "Display errors as dialog boxes", "[No  Messages]",
                    "Suppress Tool Tips", "Suppress status messages (except errors) ",
                    "[No Start Reminders]", "Suppress reminders of who starts each round ",
                    "[No Bell]", "Do not sound the bell (or beep) " } },
            { 13,
                { "[Scoring]", "Play best of seven rounds (instead of 500 points)",
                    "Use simplified scoring (5-10-15)", "[Melding]",
                    "Ace may only be melded as a low value",
                    "When taking a single discard, it must be melded",
                    "Melding is only permitted when player is \"born\"",
                    "Only melds of the same rank are permitted", "Only melds of runs are permitted",
                    "[Discarding]", "Players must play a discard to go out" } },
        };
        // An exact comparison: order, doubled ampersands, double spaces and trailing spaces all
        // count. Adding a check box or a frame to one of these tabs means adding it to the table
        // above.
        for (const Sample& s : samples)
            QCOMPARE(CaptionsOf(tabs->widget(s.tab)), s.captions);
        // The other tabs: a sample of their frames, buttons, options and notes.
        const Sample others[] {
            { 1,
                { "Target", "Table", "Card Highlight", "Color", "Back", "Text", "New Color",
                    "Preview", "Reset", "Start Over", "Defaults" } },
            { 3, { "Selection", "Standard", "Custom", "Browse..." } },
            { 5,
                { "Animation Speed", "Suppress card animation", "Drag and Drop",
                    "Use standard mousepointer icons" } },
            { 6,
                { "Enable", "Sound File Selection", "Start Up", "Place Card", "Win Game",
                    "Browse...", "Test", "Clear", "Sound Synchronization" } },
            { 7,
                { "Enable", "Current Music File Selection", "Test", "Clear", "Browse...",
                    "Play Method", "Single File Play", "Random within directory" } },
            { 8,
                { "Enable", "Voice font", "Pitch", "High", "Tempo", "Slow", "Volume", "Loud",
                    "Quiet", "Phonetic Dictionary ",
                    "Note: Sound/action synchronization is defined under the \"Sound\" tab." } },
            { 9,
                { "AutoStart", "AutoResume", "Resume the previous game when starting Quorvane",
                    "AutoMouse - Cards", "AutoMouse - Dialogs" } },
            { 11,
                { "Discard Options", "Discard protect (confirm from popup menu)", "Sorting",
                    "When sorting, sort within suits", "Stagger Hand" } },
            { 12,
                { "Skill Level", "Display", "Quick display (do not pause)", "Show Cards",
                    "...but only at the end of a round", "Color Melded Cards",
                    "... but only at the end of a round" } },
            { 14,
                { "Special Card Values (melded or held)", "Two of clubs (50 points)",
                    "Additional Points Awarded", "Going out to end a round (20 points)" } },
        };
        // Here a caption may stand anywhere on the tab and other texts may stand beside it. The
        // failure message names the tab and the caption, since one line checks them all.
        for (const Sample& s : others) {
            const QStringList shown = TextsOf(tabs->widget(s.tab));
            for (const QString& caption : s.captions)
                QVERIFY2(
                    shown.contains(caption), qPrintable(tabs->tabText(s.tab) + ": " + caption));
        }
        // The lists and the buttons of the other tabs.
        QCOMPARE(f.Find<QComboBox>("cboSkill")->count(), kSkillLevelCount);
        QCOMPARE(f.Find<QComboBox>("cboSkill")->itemText(5), QString("Master"));
        QCOMPARE(f.Find<QComboBox>("cboSkill")->itemText(6), QString("Grandmaster"));
        QCOMPARE(f.Find<QComboBox>("cboAnimateSpeed")->itemText(0), QString("Very Slow"));
        QCOMPARE(f.Find<QComboBox>("Combo1")->itemText(5), QString("Musical"));
        QCOMPARE(f.Find<QComboBox>("cboScreenSize")->itemText(4), QString("Maximized"));
        // An 800 x 600 window holds no Extra Large cards.
        QCOMPARE(f.Find<QComboBox>("cboCardSize")->count(), 3);
        QCOMPARE(f.Find<QPushButton>("Command3")->text(), QString("Help"));
        QCOMPARE(f.Find<QCheckBox>("optnum_0")->text(), QString("Save Preferences"));
        // Filling the controls does not count as a change, so Apply is still off in a window that
        // was just opened.
        QVERIFY(!f.Find<QPushButton>("cmdApply")->isEnabled());
    }

    void aClickFollowsTheRulesAndEnablesApply() {
        Fixture f;
        // One click on box 34 has two effects elsewhere: box 38 can no longer be used and box 24
        // loses its mark.
        f.preferences.Option(34)->click();
        QVERIFY(!f.preferences.Option(38)->isEnabled());
        QVERIFY(!f.preferences.Option(24)->isChecked());
        QVERIFY(f.Find<QPushButton>("cmdApply")->isEnabled());
        // Both drag-and-drop options cleared: the pointers stay, with the note.
        f.preferences.Tabs()->setCurrentIndex(5);
        f.preferences.Option(50)->click();
        QVERIFY(f.preferences.Option(50)->isChecked());
        // isVisible is true only when the whole chain of parents is shown, so the label's tab had
        // to be brought to the front first.
        QVERIFY(f.Find<QLabel>("Label10")->isVisible());
        f.preferences.Tabs()->setCurrentIndex(4);
        QVERIFY(!f.Find<QLabel>("Label10")->isVisible());
    }

    // The accessibility bus's Toggle action toggles a box without a click; the boxes under it
    // follow all the same.
    void aBoxToggledByTheAccessibilityBusEnablesTheBoxUnderIt() {
        // The cases come from the option table itself, so a new row that governs a box is tested
        // without a change here. Each such row gets a fresh Fixture.
        for (const OptionRow& row : OptionRows()) {
            if (row.governs == OptionBox::None)
                continue;
            Fixture f;
            QCheckBox* parent = f.preferences.Option(row.index);
            QCheckBox* child = f.preferences.Option(row.governs);
            // Qt keeps and owns the interface, so it is not deleted here.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(parent);
            QVERIFY(face && face->actionInterface());
            // Two toggles cover both directions whatever state the box starts in. Each time the
            // governed box must be enabled exactly when its parent is checked, and the session's
            // copy must agree with the control.
            for (int i = 0; i < 2; ++i) {
                const bool was = parent->isChecked();
                face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                QCOMPARE(parent->isChecked(), !was);
                QCOMPARE(child->isEnabled(), !was);
                QCOMPARE(f.preferences.Session().boxes.checked[row.index], !was);
            }
            // After two toggles the box is back where it began, yet Apply is on: a touched control
            // enables it, even when the final value is the old one.
            QVERIFY(f.Find<QPushButton>("cmdApply")->isEnabled());
        }
    }

    void aColourPreviewReachesTheTableAndCancelTakesItBack() {
        Fixture f;
        const QRgb before = f.TablePixel();
        QCOMPARE(before, ToQColor(f.ctx.prefs.MainTableColor).rgb());
        f.preferences.Tabs()->setCurrentIndex(1);
        // Going to the Colors tab puts a sample message on the status bar, which gives the status
        // colours a text to show.
        QCOMPARE(f.window.StatusMessage(), QString("This is a color test"));
        // Stands in for the colour dialog, which would otherwise wait for a user. It ignores the
        // current colour and returns a fixed one that differs from the table's.
        f.preferences.chooseColour = [](const QColor&) { return QColor(10, 200, 30); };
        f.Find<QPushButton>("Command2")->click(); // New Color, for the Table target
        QCOMPARE(f.TablePixel(), before); // nothing shows before Preview
        f.Find<QPushButton>("cmdPreview")->click();
        // Preview paints the edited colour on the real table, not on a sample inside the dialog.
        QCOMPARE(f.TablePixel(), qRgb(10, 200, 30));
        f.Find<QPushButton>("cmdCancel")->click();
        QCOMPARE(f.TablePixel(), before);
        // The preference still holds its old value, 128, after the preview and Cancel. That is
        // 0x80 in the low byte, which is red, so the table is back to a dark red.
        QCOMPARE(f.ctx.prefs.MainTableColor, 128);
    }

    void anAppliedCardSizeRebuildsTheTableAtThatSize() {
        Fixture f;
        QCOMPARE(f.window.CardWidth(), 72);
        // The width is read before the change because the rebuild replaces the layout it is
        // compared with.
        const int deckBefore = f.window.Area(TableArea::DeckBox)->width();
        QComboBox* sizes = f.Find<QComboBox>("cboCardSize");
        sizes->setCurrentIndex(sizes->findText("Large"));
        // The table colour too: it is committed along with the rebuild.
        f.preferences.Session().edited[0].back = 0x00FF0000; // blue
        f.Find<QPushButton>("cmdApply")->click();
        QCOMPARE(f.window.CardWidth(), 90);
        QCOMPARE(f.ctx.prefs.CardSize, 3);
        QVERIFY(f.window.Area(TableArea::DeckBox)->width() > deckBefore);
        // Stored colours keep red in the low byte and blue in the third, so 0x00FF0000 is seen on
        // the table as qRgb(0, 0, 255). Reading it after the resize shows that the rebuild used
        // the new colour.
        QCOMPARE(f.TablePixel(), qRgb(0, 0, 255));
        // Apply commits and leaves the window open, so the button goes off again until the next
        // change.
        QVERIFY(!f.Find<QPushButton>("cmdApply")->isEnabled());
    }

    void aWindowSizeChoiceOffersTheCardSizesThatFit() {
        Fixture f;
        QComboBox* sizes = f.Find<QComboBox>("cboCardSize");
        sizes->setCurrentIndex(sizes->findText("Large"));
        QComboBox* window = f.Find<QComboBox>("cboScreenSize");
        // Apply is not pressed in this test: the card list follows the size chosen in the box,
        // while the Main window keeps its own. Large does not fit 640x480, so the choice falls to
        // Standard, the larger of the two left.
        window->setCurrentIndex(window->findText("640x480"));
        QCOMPARE(sizes->count(), 2);
        QCOMPARE(sizes->currentText(), QString("Standard"));
        // More room brings the other sizes back into the list but does not bring back the earlier
        // choice of Large.
        window->setCurrentIndex(window->findText("1280x1024"));
        QCOMPARE(sizes->count(), 4);
        QCOMPARE(sizes->currentText(), QString("Standard"));
        // Resizing to the largest possible takes the largest that fits.
        f.Find<QRadioButton>("optCardResize_3")->click();
        // Going from four sizes to three would leave Standard in place under the former resize
        // option. With this one the choice moves up to Large, the last that fits 800x600.
        window->setCurrentIndex(window->findText("800x600"));
        QCOMPARE(sizes->currentText(), QString("Large"));
    }

    void theHighlightCanBeSetToBlack() {
        Fixture f;
        f.preferences.Tabs()->setCurrentIndex(1);
        // The number in the radio button's name is also the index into the session's edited
        // colours, 8 here and 0 for the table.
        f.Find<QRadioButton>("optColor_8")->click();
        QPushButton* black = f.Find<QPushButton>("Command1");
        QVERIFY(black->isVisible());
        black->click();
        // The button is offered only while the highlight has another colour, so it disappears once
        // black is set.
        QVERIFY(!black->isVisible());
        QCOMPARE(f.preferences.Session().edited[8].back, 0);
        QVERIFY(f.Find<QLabel>("Label2")->text().contains("Black indicates inverted"));
        // The scoreboard colours have only a text colour, on the status bar's background.
        f.Find<QRadioButton>("optColor_4")->click();
        QVERIFY(f.Find<QRadioButton>("Option1_1")->isChecked());
        QVERIFY(!f.Find<QRadioButton>("Option1_0")->isEnabled());
        QVERIFY(!f.Find<QPushButton>("cmdPreview")->isEnabled());
        QCOMPARE(f.Find<QLabel>("Label3")->text(), QString("Text Color"));
    }

    void theMusicTestBecomesStop() {
        Fixture f;
        QPushButton* test = f.Find<QPushButton>("Command19");
        QVERIFY(test->isEnabled());
        // click() needs an enabled button, not a visible one, so the Music tab does not have to be
        // in front.
        test->click();
        QCOMPARE(test->text(), QString("Stop"));
        QCOMPARE(f.music.played.size(), std::size_t(1)); // with music off, too
        test->click();
        QCOMPARE(test->text(), QString("Test"));
        // The second click must stop the player as well as change the caption back.
        QVERIFY(f.ctx.ports.music.player.NowPlaying.empty());
    }

    void tabsOfAMissingDeviceShowOnlyTheirNotice() {
        Fixture f;
        // The Fixture has already filled the window with both devices present. The flags are
        // changed first, then the window is hidden, filled again and shown, so that the tabs are
        // laid out for the missing devices.
        f.sounds.waveAvailable = false;
        f.music.midiAvailable = false;
        f.preferences.hide();
        f.preferences.Fill();
        f.preferences.show();
        QWidget* sound = f.preferences.Tabs()->widget(6);
        QWidget* music = f.preferences.Tabs()->widget(7);
        QWidget* speech = f.preferences.Tabs()->widget(8);
        f.preferences.Tabs()->setCurrentIndex(6);
        QVERIFY(f.Find<QLabel>("Label7")->isVisible());
        // isVisibleTo asks whether the box would show if its page did. A false answer therefore
        // means the box itself was hidden, not just that another tab is in front.
        QVERIFY(!f.preferences.Option(5)->isVisibleTo(sound));
        f.preferences.Tabs()->setCurrentIndex(7);
        QVERIFY(f.Find<QLabel>("Label9")->isVisible());
        QVERIFY(!f.preferences.Option(4)->isVisibleTo(music));
        f.preferences.Tabs()->setCurrentIndex(8);
        QCOMPARE(f.Find<QLabel>("Label8")->text(),
            QString("Your system is not configured to play speech."));
        QVERIFY(!f.preferences.Option(6)->isVisibleTo(speech));
    }

    void aCustomBackIsBrowsedShownAndApplied() {
        Fixture f;
        QImage picture(40, 60, QImage::Format_RGB32);
        picture.fill(qRgb(250, 10, 10));
        const QString file = f.dir.filePath("back.png");
        picture.save(file);
        QString title, filter;
        // Replaces the file dialog and keeps the title and filter it was given. The locals are
        // captured by reference, so they must outlive the clicks below.
        f.preferences.chooseFile = [&](const QString& t, const QString& fl, const QString&) {
            title = t;
            filter = fl;
            return file;
        };
        f.preferences.Tabs()->setCurrentIndex(3);
        f.Find<QRadioButton>("optCardBack_1")->click();
        f.Find<QPushButton>("Command13")->click();
        QCOMPARE(title, QString("Custom Card Back File Selection"));
        QCOMPARE(filter, QString("Bitmaps (*.wmf *.bmp *.png *.svg)"));
        const QImage shown = f.Find<QLabel>("CardBack_1")->pixmap().toImage();
        // The preview has the size of a card, 71 x 96, not the 40 x 60 of the file. The pixel read
        // next is near its middle, away from the edges.
        QCOMPARE(shown.size(), QSize(71, 96));
        QCOMPARE(shown.pixel(35, 48) | 0xFF000000, qRgb(250, 10, 10));
        f.Find<QPushButton>("cmdOK")->click();
        // Custom backs are numbered after the standard ones, so the first of them is
        // kStandardBackCount plus 1. The file's path is kept in a preference of its own.
        QCOMPARE(f.ctx.prefs.CardPicture, 1 + kStandardBackCount);
        QCOMPARE(f.ctx.prefs.CustomCardFile, file.toStdString());
    }

    void everyTextOfTheWindowComesFromTheCatalog() {
        MarkingTranslator catalog;
        // Installed before the Fixture is built, so that texts set in the window's constructor
        // pass through it too. The application does not own it; if a check fails and returns
        // early, QTranslator's destructor takes it out.
        QCoreApplication::installTranslator(&catalog);
        Fixture f;
        // A custom size puts a text with numbers in the size list. The Fixture has filled the
        // window already, hence the second Fill.
        f.ctx.prefs.CustomWidth = 900;
        f.ctx.prefs.CustomHeight = 700;
        f.preferences.Fill();
        QTabWidget* tabs = f.preferences.Tabs();
        // Matches a text that has a letter but does not start with the mark. "Reset" is caught,
        // while "[de]Reset", an empty label and a bare "50%" pass.
        const QRegularExpression untranslated("^(?!\\[de\\]).*[A-Za-z]");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QVERIFY(tabs->tabText(tab).startsWith("[de]"));
            for (const QString& text : TextsOf(tabs->widget(tab)))
                QVERIFY2(!untranslated.match(text).hasMatch(),
                    qPrintable(tabs->tabText(tab) + ": " + text));
            // The lists' entries too, but for the languages, which keep their own names.
            for (const QComboBox* list : tabs->widget(tab)->findChildren<QComboBox*>()) {
                for (int item = 0; item < list->count(); ++item)
                    QVERIFY2(list->objectName() == "cboLanguage"
                            || !untranslated.match(list->itemText(item)).hasMatch(),
                        qPrintable(tabs->tabText(tab) + ": " + list->itemText(item)));
            }
        }
        // One mark at the front shows that the title is translated as a single text with the name
        // put in afterwards. A title joined from pieces would carry a mark in the middle or lack
        // one.
        QCOMPARE(f.preferences.windowTitle(), QString("[de]Quorvane Preferences for Ann"));
        QComboBox* sizes = f.Find<QComboBox>("cboScreenSize");
        QCOMPARE(sizes->itemText(sizes->findData(5)), QString("[de]Custom (900 x 700)"));
        QCOMPARE(f.Find<QComboBox>("cboAnimateSpeed")->itemText(0), QString("[de]Very Slow"));
        // The languages keep their own names.
        QComboBox* languages = f.Find<QComboBox>("cboLanguage");
        // The first entry is a phrase, not the name of a language, so it is translated like other
        // texts.
        QCOMPARE(languages->itemText(0), QString("[de]Follow the desktop"));
        QCOMPARE(languages->itemText(2), QString("Deutsch"));
        QCoreApplication::removeTranslator(&catalog);
    }

    void aLanguageIsChosenByItsOwnNameForTheNextStart() {
        Fixture f;
        QComboBox* languages = f.Find<QComboBox>("cboLanguage");
        QStringList names;
        for (int i = 0; i < languages->count(); ++i)
            names << languages->itemText(i);
        // The list is compared whole because the order counts: index 0 is the fallback checked at
        // the end of this test.
        QCOMPARE(names,
            QStringList(
                { "Follow the desktop", "English", "Deutsch", QString::fromUtf8("Français") }));
        QCOMPARE(languages->currentIndex(), 0);
        QVERIFY(f.Find<QLabel>("lblLanguageNote")->text().contains("next start"));
        languages->setCurrentIndex(languages->findText("Deutsch"));
        QVERIFY(f.Find<QPushButton>("cmdApply")->isEnabled());
        f.Find<QPushButton>("cmdApply")->click();
        // The preference holds the language's code, not the name shown in the list.
        QCOMPARE(f.ctx.prefs.Language, std::string("de"));
        // A language the game does not ship, written into the file by hand, follows the desktop.
        f.ctx.prefs.Language = "es";
        f.preferences.Fill();
        // The list stood on Deutsch before this Fill, so index 0 shows that the unknown code moved
        // it back to the first entry.
        QCOMPARE(languages->currentIndex(), 0);
    }

    void helpOpensTheTopicOfTheTab() {
        Fixture f;
        int opened = 0;
        // Takes the place of the help viewer and keeps the topic's number.
        f.preferences.openHelp = [&](int topic) { opened = topic; };
        f.preferences.Tabs()->setCurrentIndex(7);
        f.Find<QPushButton>("Command3")->click();
        // The topics of the tabs are numbered in a row in tab order, so Music, tab 7, is the first
        // topic plus 7. The topic attached to the window itself must follow the tab as well.
        QCOMPARE(opened, HelpTopic::FirstPreferencesTab + 7);
        QCOMPARE(HelpTopicOf(&f.preferences), HelpTopic::FirstPreferencesTab + 7);
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(PreferencesWindowTest)
#include "PreferencesWindowTest.moc"
