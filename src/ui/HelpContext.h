// The help topic a window stands for, kept on the window so that F1 opens the topic of the
// window in front.
#pragma once

#include "ports/CommandWindows.h"

#include <QVariant>
#include <QWidget>

namespace quorvane {

inline constexpr const char* kHelpTopicProperty = "quorvaneHelpTopic";

inline void SetHelpTopic(QWidget* window, int topic) {
    window->setProperty(kHelpTopicProperty, topic);
}

// The topic of the window, or 0 when it names none (the help opens at its contents).
inline int HelpTopicOf(const QWidget* window) {
    return window ? window->property(kHelpTopicProperty).toInt() : 0;
}

} // namespace quorvane
