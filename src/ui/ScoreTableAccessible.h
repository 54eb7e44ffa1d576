// The score windows' painted lists as tables for the desktop's accessibility tools: headings,
// rows and cells read from the window each time, a current row that the arrow keys move and the
// tools follow, and the notices that the rows changed.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace quorvane {

// What a painted table reads from, owned by its window.
struct ScoreTableReader {
    QString caption; // the table's name
    QStringList headings; // one per column
    std::function<int()> rowCount;
    // The text of a cell, as drawn (without the padding of its format).
    std::function<QString(int row, int column)> cell;
    // Where a row stands in the widget; empty while it is scrolled out of view.
    std::function<QRect(int row)> rowRect;
    // The row the keys are on (-1 for none) and a move of it (the window scrolls it into view).
    std::function<int()> currentRow;
    std::function<void(int row)> setCurrentRow;
};

// Makes the widget read as a table through the reader, which must outlive it; the widget takes
// the keyboard's focus and moves its current row with Up, Down, Home, End, Page Up and Page Down.
void ExposeScoreTable(QWidget* widget, const ScoreTableReader* reader);
// Tells the tools the table's rows were made anew (a filter changed them).
void AnnounceScoreRowsChanged(QWidget* widget);
// Tells the tools the current row moved.
void AnnounceCurrentRow(QWidget* widget);

// The rows as the tools read them, each row's cells joined by " | ": what a test compares.
QStringList AccessibleRows(QWidget* widget);

} // namespace quorvane
