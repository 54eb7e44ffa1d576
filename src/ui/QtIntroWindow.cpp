// The splash window: its texts set as start-up goes on and painted at once.
#include "ui/QtIntroWindow.h"

#include "ui/Translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace quorvane {

// Builds a frameless splash of fixed size, with four centred labels over a painted background.
// Show and SetStatus change a text and then go through PaintNow, so the change is on screen before
// start-up takes its next step. Load only sets its label, which is seen at the next paint. Show
// puts up a wait cursor that Close takes down again, with busyPointer_ keeping the two in balance.
// The background is drawn once into picture_ and reused until Close drops it or the size in device
// pixels changes.
QtIntroWindow::QtIntroWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Intro");
    setFixedSize(DesignWidth, DesignHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 22, 16, 12);
    product_ = new QLabel("Quorvane", this);
    QFont big = product_->font();
    big.setPointSizeF(big.pointSizeF() * 2.6);
    big.setBold(true);
    product_->setFont(big);
    version_ = new QLabel(this);
    bits_ = new QLabel(this);
    loading_ = new QLabel(QCoreApplication::translate("Startup", "Loading Quorvane..."), this);
    loading_->setObjectName("lblLoading");
    bits_->setObjectName("lblBits");
    // A palette, not a style sheet: the texts are light on the baize without the style sheet
    // machinery's cost at the start.
    QPalette light = palette();
    light.setColor(QPalette::WindowText, QColor(255, 255, 224));
    for (QLabel* label : { product_, version_, bits_, loading_ }) {
        label->setAlignment(Qt::AlignHCenter);
        label->setPalette(light);
    }
    layout->addWidget(product_);
    layout->addWidget(version_);
    layout->addWidget(bits_);
    layout->addStretch(1);
    layout->addWidget(loading_);
}

void QtIntroWindow::Load(const std::string& bitsLabel) {
    bits_->setText(QString::fromStdString(bitsLabel));
}

void QtIntroWindow::Show(const std::string& versionLine) {
    version_->setText(QString::fromStdString(versionLine));
    // Qt stacks override cursors, so a second Show without this check would push one more than
    // Close restores.
    if (!busyPointer_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busyPointer_ = true;
    }
    // Centred on the area the taskbar leaves free, then 11 pixels lower: 1920 by 1040 at the
    // origin gives x 795 and y 422.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect usable = screen->availableGeometry();
        move(usable.left() + (usable.width() - width()) / 2,
            usable.top() + (usable.height() - height()) / 2 + 11);
    }
    show();
    raise();
    PaintNow();
}

void QtIntroWindow::SetStatus(const std::string& text) {
    loading_->setText(Translated(text));
    PaintNow();
}

void QtIntroWindow::Close() {
    hide();
    // A null pixmap no longer matches the size test in paintEvent, so a later Show draws the
    // background afresh.
    picture_ = QPixmap();
    if (busyPointer_) {
        QApplication::restoreOverrideCursor();
        busyPointer_ = false;
    }
}

QString QtIntroWindow::StatusText() const {
    return loading_->text();
}

QString QtIntroWindow::VersionText() const {
    return version_->text();
}

QString QtIntroWindow::BitsText() const {
    return bits_->text();
}

void QtIntroWindow::PaintNow() {
    if (!isVisible())
        return;
    repaint();
    // Keys and clicks stay queued until start-up is over, but other events, such as timers, may
    // run inside this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtIntroWindow::paintEvent(QPaintEvent*) {
    // Drawn once; the window is painted again at every step of the start.
    const qreal ratio = devicePixelRatioF();
    // Compared in device pixels: at a ratio of 1.5 the picture is 495 by 327, and a move to a
    // screen with another ratio draws it again.
    if (picture_.size() != size() * ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        QPainter p(&picture_);
        DrawPicture(p);
    }
    QPainter(this).drawPixmap(0, 0, picture_);
}

void QtIntroWindow::DrawPicture(QPainter& p) const {
    // Our own picture: a green baize with a fanned hand of card outlines behind the texts.
    QLinearGradient baize(0, 0, 0, height());
    baize.setColorAt(0, QColor(20, 92, 52));
    baize.setColorAt(1, QColor(8, 48, 26));
    p.fillRect(rect(), baize);
    p.setRenderHint(QPainter::Antialiasing);
    // The cards turn about a point 40 pixels below the window, seven of them from -27 to 27
    // degrees; save and restore keep the angles from adding up.
    const QPointF pivot(width() / 2.0, height() + 40.0);
    for (int i = -3; i <= 3; ++i) {
        p.save();
        p.translate(pivot);
        p.rotate(i * 9.0);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
        p.setBrush(QColor(255, 255, 255, 22));
        p.drawRoundedRect(QRectF(-26, -190, 52, 72), 5, 5);
        p.restore();
    }
    p.setPen(QPen(QColor(200, 170, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace quorvane
