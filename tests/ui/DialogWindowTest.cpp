// The message window offscreen: captions and result numbers, hidden buttons, its width for the
// text or the buttons, the nested call, the buttons that keep it open, the text's frame.
#include "ui/DialogWindow.h"

#include "TextContrast.h"
#include "game/Messages.h"
#include "ui/MessageLayout.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace quorvane;

namespace {
MessageRequest Request(
    std::string text, std::array<std::string, 4> captions, int defaultButton = 1) {
    // The values follow the order of MessageRequest's fields: text, kind, captions, default
    // button, title. Positions of buttons count from 1, and an empty caption means that its button
    // is hidden.
    return { std::move(text), MessageKind::Question, std::move(captions), defaultButton,
        "Quorvane" };
}

// Presses a button of the dialog once it is showing.
void PressWhenShown(DialogWindow& dialog, int position, std::function<void()> before = {}) {
    // Must be called before Show, which does not return until the message is answered, and once
    // for each Show. With the dialog as its context the step is dropped if the dialog is destroyed
    // first.
    QTimer::singleShot(0, &dialog, [&dialog, position, before] {
        // A check that fails inside this function leaves only the function itself, so the button
        // below is still pressed and Show can return.
        if (before)
            before();
        QTest::mouseClick(dialog.Button(position), Qt::LeftButton);
    });
}
} // namespace

// Qt Test runs each slot as a test of its own with a dialog built inside it. The messages are real
// modal calls, so the checks on an open one run from a step queued before Show.
class DialogWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Under a dark desktop palette the text still reads on the window's fixed grey and on the
    // text's own colour, light or dark.
    void theTextReadsUnderADarkDesktopPalette() {
        // The palette belongs to the whole application, so the old one is kept here and put back
        // after the loop for the tests that follow.
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(test::DarkPalette());
        for (const QColor& back :
            { QColor(192, 192, 192), QColor(255, 255, 225), QColor(0, 0, 128) }) {
            DialogWindow dialog(nullptr);
            dialog.SetTextBackground(back);
            double text = 0;
            double window = 0;
            QTimer::singleShot(0, &dialog, [&] {
                const QImage picture = dialog.grab().toImage();
                const auto* label = dialog.findChild<QLabel*>("Label1");
                // Two pixels are taken off each side so that the frame, drawn when the text has a
                // colour of its own, is not measured as if it were text.
                text = test::TextContrast(picture, label->geometry().adjusted(2, 2, -2, -2));
                // The window's own text colour on its grey, as its labels would draw it.
                window = std::abs(dialog.palette().color(QPalette::WindowText).lightnessF()
                    - dialog.palette().color(QPalette::Window).lightnessF());
                QTest::mouseClick(dialog.Button(1), Qt::LeftButton);
            });
            dialog.Show(Request("Which Window Warms Me", { "OK", "", "", "" }));
            QVERIFY2(text > 0.5, qPrintable(back.name()));
            QVERIFY2(window > 0.5, qPrintable(back.name()));
        }
        QApplication::setPalette(desktop);
    }

    void escapeAnswersWithTheCancellingButton() {
        struct Case {
            std::array<std::string, 4> captions;
            int answer; // 0: Escape leaves the message open
            int pressedThen = 0; // the button that answers it then
        };
        // A \"Cancel\" wins over a \"No\", and a lone OK or one beside an acting button counts as
        // cancelling. \"Skip\" and \"Autoplay\" offer no such answer, so Escape does nothing there
        // and the message needs a press.
        const Case cases[] = {
            { { "Yes", "No", "Cancel", "" }, 3 },
            { { "Yes", "No", "", "" }, 2 },
            { { "Recall", "Deduce", "Both", "Cancel" }, 4 },
            { { "Yes", "Cancel", "", "" }, 2 },
            { { "OK", "", "", "" }, 1 },
            // Beside a button that acts, OK only closes.
            { { "OK", "Assist", "", "" }, 1 },
            { { "OK", "Undo", "", "" }, 1 },
            { { "OK", "Scores", "", "" }, 1 },
            { { "", "Stop", "OK", "" }, 3 },
            { { "Do It", "No Thanks", "", "" }, 2 },
            { { "Skip", "Autoplay", "", "" }, 0, 1 },
        };
        for (const Case& c : cases) {
            // The rule is checked by itself first and then through the key in a real window, so a
            // failure shows which of the two went wrong.
            QCOMPARE(CancellingButton(c.captions), c.answer);
            DialogWindow dialog;
            bool stillOpen = false;
            QTimer::singleShot(0, &dialog, [&] {
                QTest::keyClick(&dialog, Qt::Key_Escape);
                stillOpen = dialog.isVisible();
                // When Escape has been ignored, a button has to end the message, otherwise Show
                // would not return.
                if (stillOpen)
                    QTest::mouseClick(dialog.Button(c.pressedThen), Qt::LeftButton);
            });
            const int result = dialog.Show(Request("Are You Sure?", c.captions));
            QCOMPARE(stillOpen, c.answer == 0);
            // For \"Yes\", \"No\", \"Cancel\" the result is 3 from Escape itself. For \"Skip\",
            // \"Autoplay\" it is 1, from the press that followed.
            QCOMPARE(result, c.answer == 0 ? c.pressedThen : c.answer);
        }
    }

    void captionsInALargeFontWidenTheButtonsInsteadOfBeingCut() {
        DialogWindow dialog;
        dialog.SetFontPoints(16);
        bool checked = false;
        PressWhenShown(dialog, 1, [&] {
            const QFontMetrics metrics(dialog.Button(2)->font());
            for (int position : { 1, 2 }) {
                QPushButton* button = dialog.Button(position);
                // The caption must fit with 8 pixels to spare across and 4 down, measured in the
                // button's own font and not in that of the test.
                QVERIFY(metrics.horizontalAdvance(button->text()) + 8 <= button->width());
                QVERIFY(metrics.height() + 4 <= button->height());
            }
            // QRect's right() is the last column inside, so a strict comparison means no overlap:
            // a button at 18 with width 67 ends at 84, and the next may begin at 85.
            QVERIFY(dialog.Button(1)->geometry().right() < dialog.Button(2)->geometry().left());
            QVERIFY(dialog.Button(2)->geometry().right() < dialog.width());
            QVERIFY(dialog.Button(2)->geometry().bottom() < dialog.height());
            checked = true;
        });
        dialog.Show(Request("As this is the first time", { "Skip", "Autoplay", "", "" }, 2));
        QVERIFY(checked);
    }

    // The text box holds every line at each table font, also on a scaled screen (the test runs
    // again with QT_SCALE_FACTOR=2), where a line's height is not a whole number of pixels.
    void everyLineOfTheTextFitsItsBox() {
        for (double points : { 8.0, 10.0, 12.0, 16.0 }) {
            DialogWindow dialog;
            dialog.SetFontPoints(points);
            // A QSize starts out invalid, so the check after Show also fails when no label with
            // this text was found.
            QSize needed, given;
            PressWhenShown(dialog, 1, [&] {
                const auto labels = dialog.findChildren<QLabel*>();
                for (const QLabel* label : labels)
                    if (label->text().startsWith("As this")) {
                        // The size hint is the room the label asks for with its font and line
                        // breaks. It is read while the message shows, when the label has the size
                        // the layout gave it.
                        needed = label->sizeHint();
                        given = label->size();
                    }
            });
            dialog.Show(
                Request("As this is the first time you have run Quorvane,\nyou might want to "
                        "try the AutoPlayer to watch the\ngame being played before you take "
                        "a turn yourself.",
                    { "Skip", "Autoplay", "", "" }, 2));
            QVERIFY2(needed.isValid(), qPrintable(QString::number(points)));
            QVERIFY2(needed.height() <= given.height() && needed.width() <= given.width(),
                qPrintable(QString("%1 pt: %2x%3 needed in %4x%5")
                               .arg(points)
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(given.width())
                               .arg(given.height())));
        }
    }

    void theFocusedButtonShowsARing() {
        DialogWindow dialog;
        QImage focused, unfocused;
        PressWhenShown(dialog, 1, [&] {
            // Both buttons are pictured during the same message. The first is the default and has
            // the focus, so the second serves as the comparison without a ring.
            focused = dialog.Button(1)->grab().toImage();
            unfocused = dialog.Button(2)->grab().toImage();
        });
        dialog.Show(Request("Are You Sure?", { "Yes", "No", "", "" }));
        QVERIFY(!focused.isNull());
        // On a scaled screen the picture has more pixels than the button has units. The inset is
        // in units and is multiplied by the ratio, while the picture's height is already in
        // pixels.
        const qreal ratio = focused.devicePixelRatio();
        // On the ring, beside the caption: the ring's colour on the focused button alone.
        const QPoint onRing((FocusRingInset + 1) * ratio, focused.height() / 2);
        QCOMPARE(focused.pixelColor(onRing), FocusRingColour);
        QVERIFY(unfocused.pixelColor(onRing) != FocusRingColour);
    }

    void resultIsThePositionOfThePressedButton() {
        for (int position : { 1, 2, 3 }) {
            DialogWindow dialog;
            PressWhenShown(dialog, position);
            QCOMPARE(
                dialog.Show(Request("Are You Sure?", { "Yes", "No", "Cancel", "" })), position);
            QCOMPARE(dialog.Button(1)->text(), QString("Yes"));
            QCOMPARE(dialog.Button(3)->text(), QString("Cancel"));
            // Closing leaves the captions in place, so they can be read after Show, but the dialog
            // must count as closed again or the next Show would be refused as a nested one.
            QVERIFY(!dialog.IsOpen());
        }
    }

    void captionsAndTitle() {
        DialogWindow dialog;
        bool checked = false;
        PressWhenShown(dialog, 1, [&] {
            QCOMPARE(dialog.windowTitle(), QString("Quorvane"));
            QCOMPARE(dialog.Text()->text(), QString("Line one\nLine two"));
            QVERIFY(dialog.Button(1)->isVisible());
            QVERIFY(!dialog.Button(2)->isVisible());
            // The default button has both the focus and the default mark, so Space and Enter give
            // the same answer.
            QCOMPARE(dialog.focusWidget(), dialog.Button(1));
            QVERIFY(dialog.Button(1)->isDefault());
            checked = true;
        });
        QCOMPARE(dialog.Show(Request("Line one\nLine two", { "OK", "", "", "" })), 1);
        QVERIFY(checked);
    }

    void anEmptyFirstCaptionLeavesItsPlaceEmpty() {
        DialogWindow dialog;
        bool checked = false;
        PressWhenShown(dialog, 3, [&] {
            QVERIFY(!dialog.Button(1)->isVisible());
            QVERIFY(dialog.Button(2)->isVisible());
            QVERIFY(dialog.Button(3)->isVisible());
            // Positions do not move up when a button is hidden: OK stays third, takes the focus as
            // the third and answers with 3, though only two buttons show.
            QCOMPARE(dialog.focusWidget(), dialog.Button(3));
            checked = true;
        });
        QCOMPARE(dialog.Show(Request("Music is playing.", { "", "Stop", "OK", "" }, 3)), 3);
        QVERIFY(checked);
        const MessageLayout& layout = dialog.Layout();
        // The layout's array counts from 0, so its entry 2 is the dialog's Button(3). A margin of
        // 18 must remain to the right of the last button.
        QVERIFY(layout.buttons[2].left + layout.buttons[2].width + 18 <= layout.window.width);
        QVERIFY(layout.buttons[1].left > MessageButtonLefts[0]);
    }

    void aOneWordTextWithFourButtonsIsAsWideAsTheButtons() {
        DialogWindow dialog;
        PressWhenShown(dialog, 3);
        QCOMPARE(dialog.Show(Request("Recall?", { "Recall", "Deduce", "Both", "Cancel" }, 3)), 3);
        const MessageLayout& layout = dialog.Layout();
        QCOMPARE(layout.window.width, 355);
        QCOMPARE(dialog.width(), 355);
        QCOMPARE(layout.buttons[0].left, 18);
        // The text is centred over the buttons.
        const int needed = 72 + layout.text.width + 38;
        QCOMPARE(layout.text.left, 72 + (355 - needed) / 2);
        QCOMPARE(layout.window.height, 110 + layout.text.height);
    }

    void aLongTextWidensTheWindowAndCentresTheButton() {
        DialogWindow dialog;
        PressWhenShown(dialog, 1);
        const std::string text(80, 'W');
        QCOMPARE(dialog.Show(Request(text, { "OK", "", "", "" })), 1);
        const MessageLayout& layout = dialog.Layout();
        // Here the text needs more room than the one button, so it sets the width. Nothing is left
        // over to share out, and the text starts at its usual 72.
        QCOMPARE(layout.window.width, 72 + layout.text.width + 38);
        const int centre = layout.buttons[0].left + layout.buttons[0].width / 2;
        QVERIFY(std::abs(centre - layout.window.width / 2) <= 1);
        QCOMPARE(layout.text.left, 72);
    }

    void layoutNumbers() {
        MessageLayoutInput in;
        // The laid out text box is 4 larger than the measured text both ways: 40 by 13 becomes 44
        // by 17.
        in.textWidth = 40;
        in.textHeight = 13;
        in.visible = { true, true, false, false };
        in.mainLeft = 100;
        in.mainTop = 50;
        in.mainWidth = 640;
        in.mainHeight = 480;
        const MessageLayout layout = LayoutMessage(in);
        // Buttons need 102 + 67 + 18 = 187; the text 72 + 44 + 38 = 154.
        QCOMPARE(layout.window,
            (MessageRect { 100 + (640 - 187) / 2, 50 + 10 + (480 - 127) / 2, 187, 127 }));
        QCOMPARE(layout.text, (MessageRect { 72 + (187 - 154) / 2, 24, 44, 17 }));
        QCOMPARE(layout.buttons[1], (MessageRect { 102, 17 + 48, 67, 25 }));
        // The icon is 32 high and centred on the text, so beside a single line it begins above it:
        // (17 - 32) / 2 is -7 in whole numbers, which gives 17.
        QCOMPARE(layout.icon.top, 24 + (17 - 32) / 2);
        // A wider text moves the buttons right together by half the difference.
        in.textWidth = 200;
        const MessageLayout wide = LayoutMessage(in);
        // The text now needs 314 against the 187 of the buttons. Half the difference of 127 is
        // 63.5, the shift checked below.
        QCOMPARE(wide.window.width, 72 + 204 + 38);
        QCOMPARE(wide.buttons[0].left, 18 + 64); // 63.5 rounds to the even 64
    }

    void aSecondMessageWhileOneIsOpenReturnsZero() {
        DialogWindow dialog;
        // Starts at -1 so that the 0 expected below can only have come from the nested call.
        int nested = -1;
        PressWhenShown(dialog, 2, [&] {
            // The nested call must come back at once, without a loop of its own. The first message
            // then still takes its press and answers with 2.
            nested = dialog.Show(Request("Again?", { "Yes", "No", "", "" }));
        });
        QCOMPARE(dialog.Show(Request("First?", { "Yes", "No", "", "" })), 2);
        QCOMPARE(nested, 0);
        QCOMPARE(dialog.Layout().buttons[1].left, 102); // the first call's layout stayed
    }

    void assistAndScoresOpenTheirWindowsAndKeepTheMessage() {
        DialogWindow dialog;
        int assists = 0;
        int scores = 0;
        dialog.onAssist = [&] { ++assists; };
        dialog.onScores = [&] { ++scores; };
        QWidget* focusAfterAssist = nullptr;
        QWidget* focusAfterScores = nullptr;
        bool openBetween = false;
        // One step can do the whole sequence because \"Assist\" and \"Scores\" leave the message
        // open, so Show is still waiting when the key is sent.
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(dialog.Button(2), Qt::LeftButton);
            focusAfterAssist = dialog.focusWidget();
            QTest::mouseClick(dialog.Button(3), Qt::LeftButton);
            focusAfterScores = dialog.focusWidget();
            openBetween = dialog.isVisible();
            // The key answers with the button that has the focus.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
            // If Space did not answer, the last button does. Show then returns 4 and the
            // comparison fails, where otherwise the test would hang.
            if (dialog.isVisible())
                QTest::mouseClick(dialog.Button(4), Qt::LeftButton);
        });
        QCOMPARE(
            dialog.Show(Request("Game over. Play Another?", { "Yes", "Assist", "Scores", "No" })),
            1);
        QVERIFY(openBetween);
        QCOMPARE(assists, 1);
        QCOMPARE(scores, 1);
        // The default button has the focus back each time, so the keys answer with it.
        QCOMPARE(focusAfterAssist, dialog.Button(1));
        QCOMPARE(focusAfterScores, dialog.Button(1));
    }

    void theTextIsFramedOnlyOnAColourOfItsOwn() {
        DialogWindow dialog;
        PressWhenShown(dialog, 1);
        dialog.Show(Request("Grey", { "OK", "", "", "" }));
        QCOMPARE(dialog.Text()->frameShape(), QFrame::NoFrame);
        // The colour is set between two messages of the same dialog, so the frame has to follow
        // the colour in force at each Show and not the one at construction.
        dialog.SetTextBackground(QColor(255, 255, 200));
        PressWhenShown(dialog, 1);
        dialog.Show(Request("Yellow", { "OK", "", "", "" }));
        QCOMPARE(dialog.Text()->frameShape(), QFrame::Box);
        QCOMPARE(dialog.Text()->palette().color(QPalette::Window), QColor(255, 255, 200));
    }

    void thePortTakesItsColourAndFontFromTheGame() {
        DialogWindow dialog;
        WindowDialogs port(dialog);
        Preferences prefs;
        prefs.DialogBackColor = 0x00C0FFFF; // RGB(255, 255, 192)
        // The font size is handed over as a function and the colour within the preferences. Both
        // are set before the message opens and are looked for on the dialog afterwards.
        port.Follow(prefs, [] { return 10.3125; });
        int closedWith = 0;
        dialog.onClosed = [&](int position) { closedWith = position; };
        PressWhenShown(dialog, 2);
        QCOMPARE(port.ShowMessage(Request("Sure?", { "Yes", "No", "", "" })), 2);
        // The callback receives the same position that ShowMessage returns, so a listener learns
        // the answer without being the caller.
        QCOMPARE(closedWith, 2);
        QCOMPARE(dialog.Text()->palette().color(QPalette::Window), QColor(255, 255, 192));
        QCOMPARE(dialog.Text()->font().pointSizeF(), 10.3125);
        QCOMPARE(dialog.Text()->frameShape(), QFrame::Box);
    }

    void autoDialogPutsThePointerOnTheDefaultButton() {
        DialogWindow dialog;
        dialog.SetAutoDialog(true);
        QPoint pointer;
        QPoint centre;
        QTimer::singleShot(0, &dialog, [&] {
            // Queued from within the first step, so it runs a pass later, after what was queued
            // while the message opened. The pointer may not have been moved before then.
            QTimer::singleShot(0, &dialog, [&] {
                pointer = QCursor::pos();
                // The pointer's position is in screen coordinates, so the middle of the button is
                // converted to them before the two are compared.
                centre = dialog.Button(2)->mapToGlobal(dialog.Button(2)->rect().center());
                QTest::mouseClick(dialog.Button(2), Qt::LeftButton);
            });
        });
        QCOMPARE(dialog.Show(Request("Welcome", { "Skip", "Autoplay", "", "" }, 2)), 2);
        // A null point means that the platform gave no position, and the test is skipped because
        // nothing could be compared. The answer of 2 has been checked by then.
        if (pointer == QPoint())
            QSKIP("this platform does not report the pointer");
        QVERIFY2((pointer - centre).manhattanLength() <= 2,
            qPrintable(QString("%1,%2 vs %3,%4")
                           .arg(pointer.x())
                           .arg(pointer.y())
                           .arg(centre.x())
                           .arg(centre.y())));
    }
};

// Supplies main() with a QApplication for the widgets. The moc output is included after it because
// the Q_OBJECT class is declared in this .cpp file and not in a header.
QTEST_MAIN(DialogWindowTest)
#include "DialogWindowTest.moc"
