// The message window every question and notice of the game goes through.
#pragma once

#include "core/Preferences.h"
#include "ports/Dialogs.h"
#include "ui/MessageLayout.h"

#include <QDialog>
#include <QPushButton>
#include <array>
#include <functional>

class QLabel;

namespace quorvane {

// The ring a message button shows while it has the focus: well inside the button's edge.
inline const QColor FocusRingColour { 0, 0, 128 };
inline constexpr int FocusRingWidth = 2;
inline constexpr int FocusRingInset = 3;

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    explicit DialogWindow(QWidget* main = nullptr);

    // Shows the message modally; 0 at once while another message is open.
    int Show(const MessageRequest& request);

    // The window the message centres on, the font size of the table's status bar, and the
    // colour the text is drawn on.
    void SetMainWindow(QWidget* main) { main_ = main; }
    void SetFontPoints(double points) { fontPoints_ = points; }
    void SetTextBackground(QColor colour) { textBackground_ = colour; }
    void SetAutoDialog(bool on) { autoDialog_ = on; }
    // What the "Assist" and "Scores" buttons open; the message stays open meanwhile.
    std::function<void()> onAssist;
    std::function<void()> onScores;
    // Called as the window opens (the tool tip, the pointer shape) and after a button closed it
    // (the table's pointer placement).
    std::function<void()> onOpened;
    std::function<void(int position)> onClosed;

    bool IsOpen() const { return open_; }
    const MessageLayout& Layout() const { return layout_; }
    QPushButton* Button(int position) { return buttons_[static_cast<std::size_t>(position - 1)]; }
    QLabel* Text() { return text_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Escape (and a close of the window) presses the cancelling button; without one the message
    // stays open.
    void reject() override;

private:
    void Pressed(int position);
    void PointerToDefault();

    QWidget* main_;
    QLabel* icon_;
    QLabel* text_;
    std::array<QPushButton*, 4> buttons_ {};
    std::array<std::string, 4> captions_ {};
    MessageLayout layout_ {};
    int defaultButton_ = 1;
    int result_ = 0;
    bool open_ = false;
    bool autoDialog_ = false;
    double fontPoints_ = 8.25;
    QColor textBackground_ { 192, 192, 192 };
};

// The Dialogs port over the message window. The cut for the deal has its own window.
class WindowDialogs : public Dialogs {
public:
    explicit WindowDialogs(DialogWindow& window)
        : window_(window) { }
    // Each message takes the text colour and AutoDialog from the preferences and the font size
    // of the table's status bar.
    void Follow(const Preferences& prefs, std::function<double()> statusFontPoints) {
        prefs_ = &prefs;
        statusFontPoints_ = std::move(statusFontPoints);
    }
    int ShowMessage(const MessageRequest& request) override;
    // The cut for the deal has its own window, wired in by its owner.
    SideCode RunDealCut() override;
    std::function<SideCode()> dealCut;

private:
    DialogWindow& window_;
    const Preferences* prefs_ = nullptr;
    std::function<double()> statusFontPoints_;
};

} // namespace quorvane
