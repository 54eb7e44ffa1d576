// The Explain window: its caption and two labels from the situation, OK and "Read It".
#include "ui/WizardWindow.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Speaking.h"
#include "ports/TableView.h"
#include "table/CardPainter.h"
#include "ui/DialogWindow.h"
#include "ui/HelpContext.h"
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace quorvane {

namespace {
constexpr int WindowWidth = 272;
constexpr int Margin = 18;
constexpr int ButtonWidth = 67;
constexpr int ButtonHeight = 25;
constexpr int OkBesideReadIt = 144; // OK's left when "Read It" stands before it
constexpr int ReadItLeft = 60;

// The label belongs to its parent, which deletes it. Its width is fixed at 272 - 2 * 18 = 236
// pixels before the height is asked for, since word wrapping makes the height depend on the width.
// An empty text gets height 0, so it takes no room in the layout.
QLabel* Label(QWidget* parent, const std::string& text, const QColor& back, const char* name) {
    auto* label = new QLabel(Translated(text), parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, back);
    label->setPalette(palette);
    label->setMargin(2);
    const int width = WindowWidth - 2 * Margin;
    label->setFixedWidth(width);
    label->setFixedHeight(text.empty() ? 0 : label->heightForWidth(width));
    return label;
}
} // namespace

// Looks through all descendants of the main window for a DialogWindow. The Explain window is a
// plain QDialog, so it does not count itself; without a main window the answer is false.
bool MessageInProgress(QWidget* main) {
    const auto* dialog = main ? main->findChild<DialogWindow*>() : nullptr;
    return dialog && dialog->IsOpen();
}

// Reads the window's current size, so call it once that size is final. With a main frame at left
// 100 and 800 wide, a window 272 wide goes to 100 + 528 / 2 = 364. Without a main window the
// position is left alone.
void PlaceBelowCentre(QWidget& window, const QWidget* main) {
    if (!main)
        return;
    const QRect frame = main->frameGeometry();
    window.move(frame.left() + (frame.width() - window.width()) / 2,
        frame.top() + (frame.height() - window.height()) / 2 + 10);
}

WizardWindow::WizardWindow(GameContext& ctx, QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(ctx)
    , main_(main)
    , texts_(ExplainSituation(ctx.state, ctx.prefs.rules)) {
    setObjectName("Wizard");
    SetHelpTopic(this, HelpTopic::Explain);
    setModal(true);
    setWindowTitle(Translated(texts_.caption));
    const QColor back = ToQColor(ctx.prefs.DialogBackColor);
    first_ = Label(this, texts_.first, back, "Label1");
    second_ = Label(this, texts_.second, back, "Label2");
    first_->move(Margin, Margin);
    // The 12 pixels between the labels drop out with an empty first text, so the second label then
    // starts at the top margin itself.
    second_->move(Margin, first_->y() + first_->height() + (texts_.first.empty() ? 0 : 12));
    const int buttonsTop = second_->y() + second_->height() + Margin;

    ok_ = new QPushButton(QCoreApplication::translate("Messages", "OK"), this);
    ok_->setObjectName("OK");
    readIt_ = new QPushButton(QCoreApplication::translate("Messages", "Read It"), this);
    readIt_->setObjectName("ReadIt");
    // Captions longer than the buttons were drawn for (in another language) widen both alike,
    // the pair kept centred.
    const int buttonWidth
        = std::max({ ButtonWidth, ok_->sizeHint().width(), readIt_->sizeHint().width() });
    for (QPushButton* button : { ok_, readIt_ })
        button->setFixedSize(buttonWidth, ButtonHeight);
    const bool speaking = ctx.prefs.SpeakToMe;
    readIt_->setVisible(speaking);
    // The space between the two buttons at their drawn width: 144 - 60 - 67 = 17 pixels.
    const int gap = OkBesideReadIt - ReadItLeft - ButtonWidth;
    // Wider buttons grow to the left. At 90 pixels each, "Read It" starts at (272 - 180 - 17) / 2
    // = 37 and OK at 37 + 90 + 17 = 144, its usual place.
    const int readItLeft
        = buttonWidth == ButtonWidth ? ReadItLeft : (WindowWidth - 2 * buttonWidth - gap) / 2;
    readIt_->move(readItLeft, buttonsTop);
    // Without speech OK stands alone in the centre, at (272 - 67) / 2 = 102 for the drawn width.
    ok_->move(
        speaking ? readItLeft + buttonWidth + gap : (WindowWidth - buttonWidth) / 2, buttonsTop);
    ok_->setDefault(true);
    setFixedSize(WindowWidth, buttonsTop + ButtonHeight + Margin);
    // Must follow setFixedSize, because the centring uses the final width and height.
    PlaceBelowCentre(*this, main);

    connect(ok_, &QPushButton::clicked, this, [this] { Close(); });
    connect(
        readIt_, &QPushButton::clicked, this, [this] { SpeakText(ctx_, ExplainReading(texts_)); });
}

void WizardWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ok_->setFocus();
    SpeakText(ctx_, QV_TR("Speech", "These are your options."));
    // The pointer moves from a zero timer, after the current event is handled, rather than in the
    // middle of showing the window. Passing this as the timer's context drops the move if the
    // window is destroyed first.
    if (ctx_.prefs.AutoDialog && !ctx_.autoPlay.AutoPlayerRunning)
        QTimer::singleShot(0, this, [this] {
            QCursor::setPos(ok_->mapToGlobal(QPoint(ok_->width() / 2, ok_->height() / 2)));
        });
}

// The dialog is accepted first, and the table's pointer moves on only if no message window is
// still open; otherwise that message keeps the pointer.
void WizardWindow::Close() {
    accept();
    if (!MessageInProgress(main_))
        ctx_.ports.view.PointerToNextAction();
}

void ExplainCommand(GameContext& ctx, QWidget* main) {
    WizardWindow window(ctx, main);
    window.exec();
}

} // namespace quorvane
