// The Main window's status bar: the stock, the prompt or refusal, the six icons or the start and
// stop buttons, the round figures, pressing and hot tracking with tool tips, and the pointer's
// move to the start button.
#pragma once

#include "table/StatusBarLayout.h"
#include "table/TableLayout.h"
#include "ui/AreaWidget.h"
#include "ui/TableAreas.h"
#include "ui/TableCanvas.h"
#include "ui/TablePointer.h"
#include "ui/TextFit.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <string>

class QPainter;
class QTimer;

namespace quorvane {

class StatusBarWidget {
public:
    // The icons' tips go to the tip surface; their redraws to the table areas.
    StatusBarWidget(TableCanvas& canvas, TableAreas& areas, TablePointer& pointer, AreaWidget* tip);

    AreaWidget* Widget() const { return bar_; }
    const StatusBarLayout& Layout() const { return layout_; }
    int HoveredIcon() const { return hoveredIcon_; }
    const QString& Message() const { return text_; }
    const QString& StartPrompt() const { return startPrompt_; }
    // The fields beside the message as last drawn, in words ("Round: 2"), left to right.
    const QStringList& FieldTexts() const { return fieldTexts_; }
    // The hovered icon's tip as last drawn.
    const QString& IconTipText() const { return iconTip_; }
    // The message as last drawn: its font, and whether it had to be cut.
    const FittedText& FittedMessage() const { return message_; }
    // The caption of the start, stop or busy button as last drawn.
    const FittedText& FittedButton() const { return button_; }
    // The width a field's text may take.
    static int MessageRoom(int fieldWidth);
    // The field width a text of this width needs.
    static int MessageRoomNeeded(int textWidth);

    // Places the bar and lays out its fields for the bar's height and the window's outer width.
    void Place(const AreaRect& rect, int barHeight, int windowWidth);
    void SetFont(const QFont& font) { bar_->setFont(font); }
    void Paint();
    void Show();
    void Hide() { bar_->hide(); }

    void ShowStatusText(const std::string& text);
    void ShowStartPrompt(const std::string& text);
    void ShowRefusalText(const std::string& text);
    void ShowStartButton(bool waiting);
    void PointerToStatusStart();

private:
    GameContext& Ctx() const { return canvas_.Ctx(); }
    void PaintIcon(QPainter& p, int icon, int look); // look 0 normal, 1 hovered, 2 pressed
    void PaintButton(QPainter& p, int code, bool pressed);
    void Mouse(AreaWidget::MouseKind kind, QMouseEvent* event);
    void HoverIcon(int icon);
    void LeaveIcon();
    void ShowIconTip();
    void RunIcon(int icon, bool rightButton);
    int Hit(QPoint at) const;

    TableCanvas& canvas_;
    TableAreas& areas_;
    TablePointer& pointer_;
    AreaWidget* tip_;
    AreaWidget* bar_;
    QTimer* tipTimer_;
    StatusBarLayout layout_;
    QString text_;
    bool isError_ = false;
    QString startPrompt_; // printed beside the start button
    FittedText message_;
    FittedText button_;
    QString messageTip_; // the whole text of a message cut short, shown over its field
    QStringList fieldTexts_;
    QString iconTip_;
    int hoveredIcon_ = 0;
    int pressedItem_ = 0; // negative while held but moved off it
    bool pressStarted_ = false;
    bool pressedWhileBusy_ = false;
    bool doubleClick_ = false;
    bool stopping_ = false; // the stop button was released: "Please Wait"
    bool pointedToStart_ = false; // the pointer went to the start button this waiting period
};

} // namespace quorvane
