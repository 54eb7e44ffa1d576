// The names a screen reader reads for the children of a widget's accessible, in order.
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace quorvane::test {

inline QStringList ChildNames(QWidget* widget) {
    QStringList names;
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; i < area->childCount(); ++i)
        names << area->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace quorvane::test
