// The part every accessible of a drawn thing shares (a card, a status-bar field, a cell of a
// score table): it has no object of its own, no relations, no focus or hit-testing of its own,
// and its text is read-only. DrawnLeafAccessible adds that it has no children.
#pragma once

#include <QAccessible>

namespace quorvane {

class DrawnAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }
};

class DrawnLeafAccessible : public DrawnAccessible {
public:
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

} // namespace quorvane
