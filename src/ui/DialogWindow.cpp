// The message window laid out for its text and buttons, and the dialogs port it stands behind.
#include "ui/DialogWindow.h"

#include "game/Messages.h"
#include "table/CardPainter.h"
#include "ui/FixedColours.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

namespace quorvane {

namespace {
const QColor WindowGrey(192, 192, 192);

// A button whose focus shows as a solid ring inside its edge: the style's own focus mark is a
// faint dotted line or a tint that is easily missed on the grey window.
class RingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        // The button Enter and Space press: the window's focus, whether or not the window is
        // the active one at this moment.
        if (window()->focusWidget() != this)
            return;
        QPainter p(this);
        p.setPen(QPen(FocusRingColour, FocusRingWidth));
        p.setBrush(Qt::NoBrush);
        const int inset = FocusRingInset + FocusRingWidth / 2;
        p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
};
} // namespace

DialogWindow::DialogWindow(QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , main_(main) {
    setModal(true);
    setObjectName("Dialog");
    SetFixedBackground(*this, WindowGrey);

    // Its picture is drawn by the style when the first message shows, not during the start.
    icon_ = new QLabel(this);
    icon_->setGeometry(18, 18, 32, 32);
    text_ = new QLabel(this);
    text_->setObjectName("Label1");
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setContentsMargins(2, 2, 2, 2);
    text_->setAutoFillBackground(true);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = new RingButton(this);
        button->setObjectName(QString("Command1_%1").arg(i));
        button->setAutoDefault(false);
        connect(
            button, &QPushButton::clicked, this, [this, i] { Pressed(static_cast<int>(i) + 1); });
        buttons_[i] = button;
    }
    resize(362, 90);
}

int DialogWindow::Show(const MessageRequest& request) {
    QFont font = QApplication::font();
    font.setPointSizeF(fontPoints_);
    setFont(font);
    text_->setFont(font);
    if (open_)
        return 0;
    open_ = true;
    captions_ = request.captions;
    defaultButton_
        = (request.defaultButton >= 1 && request.defaultButton <= 4) ? request.defaultButton : 1;
    result_ = 0;

    resize(427, 110);
    setWindowTitle(Translated(request.title));
    const QString text = Translated(request.text);
    text_->setText(text);
    // The text stands on its own colour, framed only when that differs from the window's grey.
    SetFixedBackground(*text_, textBackground_);
    text_->setFrameStyle(
        textBackground_ == WindowGrey ? QFrame::NoFrame : (QFrame::Box | QFrame::Plain));
    text_->setLineWidth(1);
    const QFontMetrics metrics(font);
    // The box is what the label itself asks for (on a scaled screen a line's height falls between
    // whole pixels, so line counts times a rounded spacing come short), less the margins the
    // layout adds back.
    const QSize needed = text_->sizeHint();

    MessageLayoutInput in;
    in.textWidth = std::max(0, needed.width() - 4);
    in.textHeight = std::max(0, needed.height() - 4);
    in.kind = static_cast<int>(request.kind);
    // Captions in a large table font widen and heighten the buttons rather than being cut.
    for (std::size_t i = 0; i < 4; ++i) {
        in.visible[i] = !captions_[i].empty();
        if (in.visible[i])
            in.buttonWidth = std::max(
                in.buttonWidth, metrics.horizontalAdvance(Translated(captions_[i])) + 16);
    }
    in.buttonHeight = metrics.height() + 10;
    const QWidget* centre = main_ ? main_->window() : nullptr;
    QRect mainRect = centre
        ? centre->frameGeometry()
        : (QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                         : QRect(0, 0, 640, 480));
    in.mainLeft = mainRect.left();
    in.mainTop = mainRect.top();
    in.mainWidth = mainRect.width();
    in.mainHeight = mainRect.height();
    layout_ = LayoutMessage(in);

    for (std::size_t i = 0; i < 4; ++i) {
        const auto& r = layout_.buttons[i];
        buttons_[i]->setGeometry(r.left, r.top, r.width, r.height);
        buttons_[i]->setText(Translated(captions_[i]));
        buttons_[i]->setVisible(in.visible[i]);
    }
    text_->setGeometry(
        layout_.text.left, layout_.text.top, layout_.text.width, layout_.text.height);
    if (icon_->pixmap().isNull())
        icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon_->setGeometry(layout_.icon.left, layout_.icon.top, 32, 32);
    setFixedSize(layout_.window.width, layout_.window.height);
    move(layout_.window.left, layout_.window.top);

    exec();
    open_ = false;
    return result_;
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Set back at each opening, because onOpened below may give the window another pointer shape
    // that would otherwise last into the next message.
    setCursor(Qt::ArrowCursor);
    QPushButton* button = buttons_[static_cast<std::size_t>(defaultButton_ - 1)];
    // The default position may name a button without a caption; it is hidden, and then gets
    // neither default nor focus.
    if (button->isVisible()) {
        button->setDefault(true);
        button->setFocus();
    }
    // The pointer goes to the button once the window stands where the platform put it.
    if (autoDialog_)
        QTimer::singleShot(0, this, [this] { PointerToDefault(); });
    if (onOpened)
        onOpened();
}

void DialogWindow::reject() {
    // Escape answers with the cancelling button, as a press of it would.
    const int position = CancellingButton(captions_);
    if (position != 0 && open_)
        Pressed(position);
}

void DialogWindow::PointerToDefault() {
    QPushButton* button = buttons_[static_cast<std::size_t>(defaultButton_ - 1)];
    QCursor::setPos(button->mapToGlobal(QPoint(button->width() / 2, button->height() / 2)));
}

void DialogWindow::Pressed(int position) {
    const std::string& caption = captions_[static_cast<std::size_t>(position - 1)];
    if (caption == "Assist" || caption == "Scores") {
        const auto& open = caption == "Assist" ? onAssist : onScores;
        if (open)
            open();
        // The focus goes back to the default button, so Enter or Space answers with it rather
        // than opening the window again.
        if (QPushButton* back = buttons_[static_cast<std::size_t>(defaultButton_ - 1)];
            back->isVisible())
            back->setFocus();
        if (autoDialog_)
            PointerToDefault();
        return;
    }
    result_ = position;
    done(position);
    if (onClosed)
        onClosed(position);
}

namespace {
// QUORVANE_MESSAGE_LOG names a file every message is added to as it opens and as it is answered
// (title, text with its line breaks as "\n", the button): checks of an installed game read what
// it told. The texts are the game's English, whatever language the window shows them in.
void LogMessage(const MessageRequest& request, const char* event, int answer) {
    const QString path = qEnvironmentVariable("QUORVANE_MESSAGE_LOG");
    if (path.isEmpty())
        return;
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QString text = QString::fromStdString(request.text);
    text.replace('\n', QStringLiteral("\\n"));
    QString line
        = QStringLiteral("%1\t%2\t%3").arg(event, QString::fromStdString(request.title), text);
    if (answer > 0)
        line += QStringLiteral("\t%1").arg(answer);
    log.write((line + '\n').toUtf8());
}
} // namespace

int WindowDialogs::ShowMessage(const MessageRequest& request) {
    if (prefs_) {
        window_.SetTextBackground(ToQColor(prefs_->DialogBackColor));
        window_.SetAutoDialog(prefs_->AutoDialog);
    }
    if (statusFontPoints_)
        window_.SetFontPoints(statusFontPoints_());
    LogMessage(request, "shown", 0);
    const int answer = window_.Show(request);
    LogMessage(request, "answered", answer);
    return answer;
}

SideCode WindowDialogs::RunDealCut() {
    // The cut window is wired in by the round's owner; without one the user starts.
    return dealCut ? dealCut() : SideCode::Player;
}

} // namespace quorvane
