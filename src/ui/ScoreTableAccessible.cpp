/*
 * Lets screen readers read a painted list as a table of headings, rows and cells. ExposeScoreTable
 * enters a widget and its reader in the Registry, and Factory then builds a TableInterface for
 * that widget when Qt asks for one. The table makes a CellInterface on demand and keeps its id in
 * cells_; each cell holds just its place and fetches its text, rectangle and state through the
 * table's reader. RowKeys moves the reader's current row, which serves as both selection and
 * focus, and AnnounceCurrentRow reports it. After the rows change, AnnounceScoreRowsChanged drops
 * the old cells.
 */
#include "ui/ScoreTableAccessible.h"

#include "ui/DrawnAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>

namespace quorvane {

namespace {

// Keyed by the widget's address; the readers are borrowed, not owned.
std::map<const QObject*, const ScoreTableReader*>& Registry() {
    static std::map<const QObject*, const ScoreTableReader*> registry;
    return registry;
}

class TableInterface;

// A heading (row -1) or a cell of the table, read from the window each time.
class CellInterface : public DrawnLeafAccessible, public QAccessibleTableCellInterface {
public:
    // The bare table pointer holds because ~TableInterface forgets its cells, so a registered cell
    // does not outlive its table.
    CellInterface(TableInterface* table, int row, int column)
        : table_(table)
        , row_(row)
        , column_(column) { }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        // A heading does not offer the cell interface, so its row of -1 is not handed out as a row
        // index.
        return type == QAccessible::TableCellInterface && row_ >= 0
            ? static_cast<QAccessibleTableCellInterface*>(this)
            : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TableInterface* table_;
    int row_;
    int column_;
};

class TableInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TableInterface(QWidget* widget, const ScoreTableReader* reader)
        : QAccessibleWidget(widget, QAccessible::Table, reader->caption)
        , reader_(reader) { }
    ~TableInterface() override { Forget(); }

    const ScoreTableReader& Reader() const { return *reader_; }
    QWidget* Widget() const { return widget(); }

    // The cells made so far go; the next asking makes them again from the new rows.
    void Forget() {
        // Qt owns the registered cells, so they are deleted by id; the map is emptied afterwards
        // so that Cell cannot look up a dead id.
        for (const auto& [place, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result is a void pointer, so the cast to the exact base must come first: with
        // several bases, this alone may point at another part of the object.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return reader_->caption;
        if (t == QAccessible::Description)
            return QString("%1 rows").arg(rowCount());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.focusable = true;
        st.readOnly = true;
        return st;
    }

    // The headings first, then the cells row by row.
    int childCount() const override { return (rowCount() + 1) * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        // The test for no columns also guards the division below.
        if (columns == 0 || index < 0 || index >= childCount())
            return nullptr;
        // With 6 columns, index 3 is the heading of column 3, while index 13 gives row 13 / 6 - 1
        // = 1 and column 13 % 6 = 1.
        return Cell(index / columns - 1, index % columns);
    }
    // The inverse of child: row 1, column 1 of 6 columns gives (1 + 1) * 6 + 1 = 13. Comparing
    // pointers works because Cell hands out the same object for a place until Forget.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [place, id] : cells_)
            if (QAccessible::accessibleInterface(id) == child) {
                // A cell made for a longer listing is no longer a child once its row is gone.
                if (place.first >= rowCount())
                    return -1;
                return (place.first + 1) * columnCount() + place.second;
            }
        return -1;
    }
    // Takes screen coordinates, which is what CellInterface::rect returns. Headings are left out
    // because they have no rectangle, and a row scrolled out of view has an empty one that
    // contains no point.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column) {
                QAccessibleInterface* c = Cell(row, column);
                if (c && c->rect().contains(x, y))
                    return c;
            }
        return nullptr;
    }
    // The cell in column 0 stands for the whole row, in step with CellInterface::state, which
    // marks that column alone as focusable.
    QAccessibleInterface* focusChild() const override {
        const int row = reader_->currentRow();
        if (!widget()->hasFocus() || row < 0 || row >= rowCount())
            return nullptr;
        return Cell(row, 0);
    }

    // Row -1 asks for a heading; a place outside the table gives null. The cache is mutable so
    // that the const queries of the interface can fill it, and registering a new cell passes its
    // ownership to Qt, which leaves just the id to keep.
    QAccessibleInterface* Cell(int row, int column) const {
        if (row < -1 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        const auto place = std::make_pair(row, column);
        auto it = cells_.find(place);
        if (it == cells_.end()) {
            auto* cell = new CellInterface(const_cast<TableInterface*>(this), row, column);
            it = cells_.emplace(place, QAccessible::registerAccessibleInterface(cell)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Row -1 is refused here although Cell accepts it, so headings are not taken for data
        // cells.
        return row >= 0 ? Cell(row, column) : nullptr;
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            for (int column = 0; column < columnCount(); ++column)
                cells << Cell(row, column);
        return cells;
    }
    QString columnDescription(int column) const override {
        return column >= 0 && column < columnCount() ? reader_->headings[column] : QString();
    }
    int columnCount() const override { return static_cast<int>(reader_->headings.size()); }
    // Described from 1 although indexes run from 0, so row 0 reads as "1".
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    // A negative count is read as 0, which leaves childCount with the headings alone.
    int rowCount() const override { return std::max(0, reader_->rowCount()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<int> selectedColumns() const override { return {}; }
    // The selection is not stored apart: it is the reader's current row, so the list holds one row
    // or none.
    QList<int> selectedRows() const override {
        const int row = reader_->currentRow();
        if (row < 0 || row >= rowCount())
            return {};
        return { row };
    }
    bool isColumnSelected(int) const override { return false; }
    // Without the first test, a heading's row of -1 would match a current row of -1, which means
    // none.
    bool isRowSelected(int row) const override { return row >= 0 && row == reader_->currentRow(); }
    bool selectRow(int row) override {
        if (row < 0 || row >= rowCount())
            return false;
        reader_->setCurrentRow(row);
        return true;
    }
    // Columns cannot be selected, and the current row can be moved but not cleared, so these
    // requests are refused.
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Qt calls this when a table model change event is sent for the widget.
    void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

private:
    const ScoreTableReader* reader_;
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

// A cell of row 7 turns invalid once 5 rows are left. A heading, at row -1, passes the row test
// even in an empty table.
bool CellInterface::isValid() const {
    return table_->isValid() && row_ < table_->rowCount() && column_ < table_->columnCount();
}

QWindow* CellInterface::window() const {
    return table_->window();
}

QAccessibleInterface* CellInterface::parent() const {
    return table_;
}

QAccessibleInterface* CellInterface::table() const {
    return table_;
}

QString CellInterface::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid())
        return {};
    if (row_ < 0)
        return table_->columnDescription(column_);
    return table_->Reader().cell(row_, column_).trimmed();
}

QRect CellInterface::rect() const {
    if (!isValid())
        return {};
    const QWidget* widget = table_->Widget();
    // A heading gets no rectangle, since the reader can place rows only.
    const QRect row = row_ < 0 ? QRect() : table_->Reader().rowRect(row_);
    if (row.isEmpty())
        return {};
    // The columns share the row's width in their order.
    const int columns = std::max(1, table_->columnCount());
    // Multiplying before dividing leaves no gaps: a row 100 wide with 3 columns is cut at 0, 33,
    // 66 and 100, and the last column takes the spare pixel.
    const int left = row.left() + row.width() * column_ / columns;
    const int right = row.left() + row.width() * (column_ + 1) / columns;
    return QRect(widget->mapToGlobal(QPoint(left, row.top())), QSize(right - left, row.height()));
}

QAccessible::State CellInterface::state() const {
    QAccessible::State st;
    // Tested before the reader is asked for anything, as this place may lie beyond its rows.
    if (!isValid()) {
        st.invalid = true;
        return st;
    }
    st.readOnly = true;
    if (row_ < 0)
        return st;
    st.selectable = true;
    st.focusable = column_ == 0;
    st.selected = isSelected();
    st.focused = st.selected && column_ == 0 && table_->Widget()->hasFocus();
    // A row scrolled away is still part of the table, so it is marked as out of sight and not as
    // invalid.
    st.offscreen = st.invisible = table_->Reader().rowRect(row_).isEmpty();
    return st;
}

bool CellInterface::isSelected() const {
    return row_ >= 0 && table_->isRowSelected(row_);
}

QList<QAccessibleInterface*> CellInterface::columnHeaderCells() const {
    return { table_->Cell(-1, column_) };
}

// Looks up the object and ignores the class name, so other widgets of the same class keep their
// usual interface; null lets Qt try elsewhere. The cast holds because ExposeScoreTable enters
// widgets only.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    const auto it = Registry().find(object);
    if (it == Registry().end())
        return nullptr;
    return new TableInterface(static_cast<QWidget*>(object), it->second);
}

// The arrow keys on the table move its current row.
class RowKeys : public QObject {
public:
    // The widget is the parent, so Qt deletes the filter along with it.
    RowKeys(QWidget* widget, const ScoreTableReader* reader)
        : QObject(widget)
        , widget_(widget)
        , reader_(reader) { }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // With no current row yet, the focus starts on the last one: row 11 of 12.
            if (reader_->currentRow() < 0 && reader_->rowCount() > 0)
                reader_->setCurrentRow(reader_->rowCount() - 1);
            widget_->update();
            AnnounceCurrentRow(widget_);
            // Focus events are watched but not consumed, so the widget still gets them.
            return false;
        }
        if (event->type() == QEvent::FocusOut) {
            widget_->update();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const int rows = reader_->rowCount();
        const int now = reader_->currentRow();
        int row = now;
        switch (key->key()) {
        case Qt::Key_Up:
            row = now - 1;
            break;
        case Qt::Key_Down:
            row = now + 1;
            break;
        case Qt::Key_PageUp:
            row = now - 10;
            break;
        case Qt::Key_PageDown:
            row = now + 10;
            break;
        case Qt::Key_Home:
            row = 0;
            break;
        case Qt::Key_End:
            row = rows - 1;
            break;
        default:
            return false;
        }
        // Keys with Shift, Ctrl or Alt pass through; the keypad flag is let by so that the
        // keypad's arrows work too.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // Keeps the move inside the table: Page Down from row 3 of 12 aims at 13 and lands on 11.
        // With no current row, Up aims at -2 and lands on 0.
        row = std::clamp(row, 0, std::max(0, rows - 1));
        if (rows > 0 && row != now) {
            reader_->setCurrentRow(row);
            widget_->update();
            AnnounceCurrentRow(widget_);
        }
        // The key is consumed even when the row stays put at either end, so it does not go on to
        // move something else.
        return true;
    }

private:
    QWidget* widget_;
    const ScoreTableReader* reader_;
};

// Gives null for a widget that was not exposed. The Registry test must come before the cast,
// because for other widgets Qt returns an interface of another type.
TableInterface* TableOf(QWidget* widget) {
    if (!Registry().count(widget))
        return nullptr;
    return static_cast<TableInterface*>(QAccessible::queryAccessibleInterface(widget));
}

} // namespace

void ExposeScoreTable(QWidget* widget, const ScoreTableReader* reader) {
    // The static makes this run on the first call alone; one factory serves every exposed widget.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    Registry()[widget] = reader;
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(new RowKeys(widget, reader));
    // Without this, a later object at the same address would be taken for a table and given the
    // old reader.
    QObject::connect(widget, &QObject::destroyed, [widget] { Registry().erase(widget); });
}

void AnnounceScoreRowsChanged(QWidget* widget) {
    TableInterface* table = TableOf(widget);
    if (!table)
        return;
    // Done even when no tool is listening, since cells can also have been made by AccessibleRows.
    // It precedes the events so that a tool asking again gets new cells.
    table->Forget();
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent reset(widget, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    QAccessibleEvent reorder(widget, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

void AnnounceCurrentRow(QWidget* widget) {
    TableInterface* table = TableOf(widget);
    // While the keyboard is elsewhere, a moved row is not reported as the focus.
    if (!table || !QAccessible::isActive() || !widget->hasFocus())
        return;
    if (QAccessibleInterface* cell = table->focusChild()) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// Goes through Qt's interfaces as a tool would, and works with no tool running. The headings come
// first, so 3 rows give 4 strings; a widget without a table interface gives an empty list.
QStringList AccessibleRows(QWidget* widget) {
    QStringList rows;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    if (!cells)
        return rows;
    QStringList headings;
    for (int column = 0; column < cells->columnCount(); ++column)
        headings << cells->columnDescription(column);
    rows << headings.join(" | ");
    for (int row = 0; row < cells->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < cells->columnCount(); ++column)
            texts << cells->cellAt(row, column)->text(QAccessible::Name);
        rows << texts.join(" | ");
    }
    return rows;
}

} // namespace quorvane
