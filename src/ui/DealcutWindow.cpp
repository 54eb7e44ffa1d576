// The cut for the deal: the deck's scroll bar, the two cut cards drawn face up, and the side that
// deals.
#include "ui/DealcutWindow.h"

#include "core/Translatable.h"
#include "game/DealCut.h"
#include "game/GameContext.h"
#include "game/SoundEvents.h"
#include "table/CardPainter.h"
#include "table/TableLayout.h"
#include "ui/MainWindow.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace quorvane {

namespace {
const QColor WindowGrey(192, 192, 192);

// A blank takes the place of the minus sign, so 5 gives " 5" and -5 gives "-5".
QString WithSignPosition(int value) {
    return (value < 0 ? QString() : QString(" ")) + QString::number(value);
}
// A label made wider about its centre when a longer text (of another language) needs it, kept
// inside the window.
void WidenToText(QLabel& label, int windowWidth) {
    const QFontMetrics metrics(label.font());
    int need = 0;
    // The longest line decides the width, as a text may have several lines; the frame on both
    // sides and four spare pixels are added to it.
    for (const QString& line : label.text().split(QLatin1Char('\n')))
        need = std::max(need, metrics.horizontalAdvance(line) + 2 * label.frameWidth() + 4);
    const QRect r = label.geometry();
    if (need <= r.width())
        return;
    const int wide = std::min(need, windowWidth - 4);
    // Capping the width at windowWidth - 4 keeps the upper bound of the clamp at 2 or more, as
    // std::clamp requires. In a window 200 wide, a label 100 wide centred at 30 would start at -20
    // and is moved to 2.
    const int left = std::clamp(r.center().x() - wide / 2, 2, windowWidth - 2 - wide);
    label.setGeometry(left, r.y(), wide, r.height());
}
} // namespace

// The controls are laid out once from the card width and the font, y being the top of the next
// row. The names and results are created hidden, and CutPressed shows them when there are cards to
// go with them.
DealcutWindow::DealcutWindow(MainWindow& main, GameContext& ctx)
    : QDialog(&main)
    , main_(main)
    , ctx_(ctx) {
    setObjectName("Dealcut");
    setWindowTitle(QCoreApplication::translate("Table", "Cut For Deal"));
    // A fixed border without a close box: the cut ends through its button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowGrey);
    setPalette(palette);
    setAutoFillBackground(true);

    const int w = main.CardWidth();
    const int h = CardHeightFor(w);
    const int boxWidth = (13 * w) / 4; // three and a quarter cards
    const int margin = 12;
    QFont font = QApplication::font();
    font.setPointSizeF(main.FontPoints());
    const QFontMetrics metrics(font);
    const int line = metrics.height();

    const QColor labelBack = ToQColor(ctx.prefs.DialogBackColor);
    // A border is drawn round the result labels only when their background stands out from the
    // window's grey.
    const bool framed = labelBack != WindowGrey;
    auto label = [&](const char* name, const QString& text, bool blue, bool border) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, labelBack);
        p.setColor(QPalette::WindowText, blue ? QColor(0, 0, 255) : QColor(0, 0, 0));
        l->setPalette(p);
        if (border)
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        return l;
    };

    int y = margin;
    playerName_ = label("Label3_0", QCoreApplication::translate("Table", "Player"), false, false);
    opponentName_
        = label("Label3_1", QCoreApplication::translate("Table", "Opponent"), false, false);
    const int nameWidth = w + 8;
    // These offsets repeat those in DrawCutBox, plus the margin, so each name stands over its
    // card; change them together. For a card 72 wide the box is 234, and the cards start at 4 and
    // 157 inside it.
    const int playerX = margin + (boxWidth - 3 * w) / 4;
    const int opponentX = margin + (3 * boxWidth - w) / 4;
    playerName_->setGeometry(playerX - 4, y, nameWidth, line + 2);
    opponentName_->setGeometry(opponentX - 4, y, nameWidth, line + 2);
    WidenToText(*playerName_, boxWidth + 2 * margin);
    WidenToText(*opponentName_, boxWidth + 2 * margin);
    playerName_->hide();
    opponentName_->hide();
    y += line + 4;

    cutBox_ = new QLabel(this);
    cutBox_->setObjectName("CutBox");
    cutBox_->setGeometry(margin, y, boxWidth, h);
    y += h + 6;

    // The results start at the same height as the value label and the scroll bar, which are hidden
    // once the cut is decided. They have room for two lines of text.
    playerResult_ = label("Label2", "", true, framed);
    opponentResult_ = label("Label4", "", true, framed);
    playerResult_->setGeometry(playerX - 4, y, nameWidth, 2 * line + 4);
    opponentResult_->setGeometry(opponentX - 4, y, nameWidth, 2 * line + 4);
    playerResult_->hide();
    opponentResult_->hide();

    value_ = label("Label1", "26", false, true);
    value_->setGeometry(margin + boxWidth / 2 - 20, y, 40, line + 4);
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setObjectName("HScroll1");
    // From 1 to 51, so that a cut of 52 cards leaves at least one card on either side.
    scroll_->setRange(1, 51);
    scroll_->setPageStep(10);
    // The value is set before the signal is connected, so ScrollChanged does not run here and the
    // value label's initial "26" has to match it.
    scroll_->setValue(26);
    scroll_->setGeometry(margin, y + line + 8, boxWidth, 17);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { ScrollChanged(v); });
    y += 2 * line + 12;

    button_ = new QPushButton(QCoreApplication::translate("Table", "Cut"), this);
    button_->setObjectName("Command1");
    button_->setFont(font);
    // The button is made wide enough for both of its captions, since CutPressed changes the text
    // to OK without laying it out again.
    const int buttonWidth = std::max({ 80, metrics.horizontalAdvance(button_->text()) + 16,
        metrics.horizontalAdvance(QCoreApplication::translate("Messages", "OK")) + 16 });
    button_->setGeometry(margin + boxWidth / 2 - buttonWidth / 2, y, buttonWidth, line + 12);
    button_->setDefault(true);
    connect(button_, &QPushButton::clicked, this, [this] { ButtonPressed(); });
    y += line + 12 + margin;

    setFixedSize(boxWidth + 2 * margin, y);
    // Card code 0 stands for no cut yet and draws a single picture in the middle of the box.
    DrawCutBox(0, 0);
}

void DealcutWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred across the table, ten pixels below its middle.
    const QRect table = main_.geometry();
    move(table.x() + (table.width() - width()) / 2,
        table.y() + table.height() / 2 + 10 - height() / 2);
    // The table's deck is hidden as this window is shown; nothing in this class brings it back.
    main_.HideDeck();
    if (ctx_.prefs.AutoDialog && !ctx_.autoPlay.AutoPlayerRunning)
        QCursor::setPos(button_->mapToGlobal(button_->rect().center()));
}

void DealcutWindow::keyPressEvent(QKeyEvent* event) {
    // Escape would close the window without a decision.
    if (event->key() == Qt::Key_Escape)
        return;
    // Other keys keep the dialog's usual handling, so Enter still presses the default button.
    QDialog::keyPressEvent(event);
}

// The player's card alone chooses between the two pictures: with 0 the opponent's card is ignored,
// otherwise both codes must be real cards. The box is painted afresh on each call, so a repeated
// cut replaces the earlier cards.
void DealcutWindow::DrawCutBox(CardCode playerCard, CardCode opponentCard) {
    const int w = main_.CardWidth();
    const int h = CardHeightFor(w);
    const int boxWidth = cutBox_->width();
    QImage box = NewSurface(QSize(boxWidth, h), devicePixelRatioF());
    box.fill(WindowGrey);
    QPainter p(&box);
    if (playerCard == 0) {
        p.drawImage(QPoint((boxWidth - (w - 1)) / 2, 0), main_.CardPicture(0, true, false));
    } else {
        p.drawImage(QPoint((boxWidth - 3 * w) / 4, 0), main_.CardPicture(playerCard, false, false));
        p.drawImage(
            QPoint((3 * boxWidth - w) / 4, 0), main_.CardPicture(opponentCard, false, false));
    }
    // The painter must be finished with the image before it is turned into a pixmap.
    p.end();
    cutBox_->setPixmap(QPixmap::fromImage(box));
}

void DealcutWindow::ScrollChanged(int value) {
    value_->setText(WithSignPosition(value));
}

// One button does two jobs: until decided_ is set each press makes a cut, and after that a press
// closes the window.
void DealcutWindow::ButtonPressed() {
    if (decided_) {
        if (ctx_.prefs.NoStartReminder)
            main_.PointerToNextAction();
        accept();
        return;
    }
    CutPressed();
}

void DealcutWindow::CutPressed() {
    playerName_->show();
    opponentName_->show();
    // The scroll bar's range is fixed, so the value is limited again to the actual deck, which
    // must hold at least two cards for the bounds to be in order. With a deck of 40, a value of 51
    // becomes 39.
    const int v = std::clamp(scroll_->value(), 1, ctx_.state.DeckSize - 1);
    // While disabled, the button cannot start a second cut from a press that arrives before this
    // one is finished.
    button_->setEnabled(false);
    const CutOutcome cut = CutForDeal(ctx_, v);
    DrawCutBox(cut.playerCard, cut.opponentCard);
    playerResult_->setText(Translated(cut.playerText));
    opponentResult_->setText(Translated(cut.opponentText));
    WidenToText(*playerResult_, width());
    WidenToText(*opponentResult_, width());
    playerResult_->show();
    opponentResult_->show();
    button_->setEnabled(true);
    // After a tie decided_ stays false and the scroll bar stays in place, so the next press cuts
    // again.
    if (cut.tie)
        return;
    decided_ = true;
    starter_ = cut.starter;
    scroll_->hide();
    value_->hide();
    button_->setText(QCoreApplication::translate("Messages", "OK"));
}

// Blocks until the cut is decided and confirmed, then returns the starter stored by CutPressed.
// The result is read while the window still exists, before it goes out of scope.
SideCode DealcutWindow::Run(MainWindow& main, GameContext& ctx) {
    DealcutWindow window(main, ctx);
    SpeakText(ctx, QV_TR("Speech", "Cut for deal."));
    window.exec();
    return window.Starter();
}

// The hook holds the main window by reference, so it must not be called after that window is gone.
// Each call opens a new cut window.
std::function<SideCode()> DealcutHook(MainWindow& main) {
    return [&main] { return DealcutWindow::Run(main, main.Ctx()); };
}

} // namespace quorvane
