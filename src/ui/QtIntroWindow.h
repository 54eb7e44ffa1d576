// The splash window start-up runs behind: the product name, the version line, the bit label and
// the status line that tells what is being loaded.
#pragma once

#include "ports/IntroWindow.h"

class QPainter;

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace quorvane {

class QtIntroWindow : public QWidget, public IntroWindow {
public:
    // The design size of the window, in pixels.
    static constexpr int DesignWidth = 330;
    static constexpr int DesignHeight = 218;

    explicit QtIntroWindow(QWidget* parent = nullptr);

    void Load(const std::string& bitsLabel) override;
    void Show(const std::string& versionLine) override;
    bool IsShowing() override { return isVisible(); }
    void SetStatus(const std::string& text) override;
    void Close() override;

    QString StatusText() const;
    QString VersionText() const;
    QString BitsText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The window is painted at once: start-up keeps the event loop busy between its steps.
    void PaintNow();
    void DrawPicture(QPainter& p) const;

    QLabel* product_;
    QLabel* version_;
    QLabel* bits_;
    QLabel* loading_;
    bool busyPointer_ = false;
    QPixmap picture_;
};

} // namespace quorvane
