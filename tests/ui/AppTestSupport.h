// What the tests of the whole program share: its folders in temporary places, and a hand that
// answers the message dialog as it opens.
#pragma once

#include "ui/DialogWindow.h"
#include "ui/GameApp.h"

#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>

namespace quorvane::test {

// Answers the message dialog as it opens, button by button, and keeps the titles it saw. Without
// answers it presses every message's first button.
class Answerer {
public:
    explicit Answerer(DialogWindow& dialog, std::deque<int> answers = {})
        : dialog_(dialog)
        , answers_(std::move(answers))
        , firstButtonAlways_(answers_.empty()) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!dialog_.IsOpen() || !dialog_.isVisible())
                return;
            if (answers_.empty() && !firstButtonAlways_)
                return;
            titles << dialog_.windowTitle();
            int button = 1;
            if (!answers_.empty()) {
                button = answers_.front();
                answers_.pop_front();
            }
            dialog_.Button(button)->click();
        });
        timer_.start(20);
    }
    QStringList titles;
    void Stop() { timer_.stop(); }

private:
    DialogWindow& dialog_;
    std::deque<int> answers_;
    bool firstButtonAlways_;
    QTimer timer_;
};

// The settings, the scoreboards and the lock of one run, each in a folder of its own; the
// pictures come from the source tree.
struct Folders {
    QTemporaryDir config;
    QTemporaryDir data;
    QTemporaryDir runtime;
    AppOptions Options() {
        qputenv("QUORVANE_DATA_DIR", data.path().toUtf8());
        AppOptions options;
        options.programFolder = QStringLiteral(QUORVANE_SOURCE_DATA_DIR);
        options.configDir = config.path().toStdString();
        options.lockPath = runtime.filePath("quorvane.lock").toStdString();
        options.seed = 7;
        return options;
    }
};

// A key of an ini file as it stands on the disk.
inline QString Setting(const QString& iniFile, const QString& key) {
    QSettings ini(iniFile, QSettings::IniFormat);
    return ini.value(key).toString();
}

} // namespace quorvane::test
