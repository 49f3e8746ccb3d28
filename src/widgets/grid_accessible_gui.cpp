/*
 * Presents a TStringGrid to assistive technology as a table whose children are its cells. The
 * installed factory gives Qt a GridAccessible for a grid, which makes a cell's interface on first
 * request and finds it again by its registry id. Cells hold no copy of the grid's contents but
 * read them when asked. Child numbers run row by row, and CellIndex, child, childAt and
 * AnnounceCurrentCell must agree on that.
 */
#include "widgets/grid_accessible_gui.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>
#include <mutex>
#include <utility>

#include "widgets/string_grid_gui.h"

namespace {

// With 5 columns, column 2 of row 3 is 17; child turns it back with 17 % 5 = 2 and 17 / 5 = 3.
int CellIndex(const TStringGrid& grid, int col, int row) {
    return row * grid.ColCount() + col;
}

// One cell of a grid; it stays valid while the grid has the cell.
class GridCellAccessible : public QAccessibleInterface {
public:
    GridCellAccessible(TStringGrid* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}

    // The QPointer turns null when the grid is destroyed. A cell cut off by a smaller size becomes
    // invalid, and valid again if the grid grows back.
    bool isValid() const override {
        return grid_ && col_ < grid_->ColCount() && row_ < grid_->RowCount();
    }
    // A cell has no QObject of its own, so Qt cannot look its interface up by object;
    // GridAccessible registers it and keeps the id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name:
            // Rows and columns count from 0 in the grid but from 1 for the listener.
            return QStringLiteral("Row %1, column %2").arg(row_ + 1).arg(col_ + 1);
        case QAccessible::Value:
            // Trimming makes a cell holding only a space read as empty.
            return QString::fromLatin1(grid_->Cell(col_, row_)).trimmed();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return QRect();
        const QRect cell = grid_->CellRect(col_, row_);
        // Accessibility rectangles are in screen coordinates, while CellRect is relative to the
        // grid.
        return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        // The current cell stays selected when the grid loses the focus, but is focused only while
        // the grid has it.
        const bool current = isValid() && grid_->Col() == col_ && grid_->Row() == row_;
        s.selected = current;
        s.focused = current && grid_->hasFocus();
        return s;
    }

private:
    QPointer<TStringGrid> grid_;
    int col_;
    int row_;
};

// The grid as a table of cells. The cells' interfaces are made when first
// asked for and kept in Qt's registry until the grid's interface goes.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(TStringGrid* grid)
        : QAccessibleWidget(grid, QAccessible::Table, QStringLiteral("Letter grid")) {}
    // The registry owns the cell interfaces, so they must be deleted through it by id; otherwise
    // they would outlive the table.
    ~GridAccessible() override {
        for (const auto& [index, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Grid()->ColCount() * Grid()->RowCount(); }
    QAccessibleInterface* child(int index) const override {
        // This also covers a grid without columns: its child count is 0, so the divisions below
        // are never reached.
        if (index < 0 || index >= childCount())
            return nullptr;
        const int col = index % Grid()->ColCount();
        const int row = index / Grid()->ColCount();
        // An index would not do as the key: column 0 of row 1 is index 5 with five columns but 6
        // with six.
        const std::pair key(col, row); // a cell keeps its interface when the size changes
        const auto found = cells_.find(key);
        if (found != cells_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* cell = new GridCellAccessible(Grid(), col, row);
        cells_[key] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares by identity, which works because child returns the same interface for a cell
        // each time. The search creates interfaces for cells not yet asked for on its way.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return child(CellIndex(*Grid(), Grid()->Col(), Grid()->Row()));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = Grid()->mapFromGlobal(QPoint(x, y));
        // Tests plain rectangles, so only the cell that is hit gets an interface; a point outside
        // the cells gives null.
        for (int i = 0; i < childCount(); ++i)
            if (Grid()->CellRect(i % Grid()->ColCount(), i / Grid()->ColCount()).contains(at))
                return child(i);
        return nullptr;
    }

private:
    TStringGrid* Grid() const { return static_cast<TStringGrid*>(widget()); }

    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

QAccessibleInterface* GridAccessibleFactory(const QString&, QObject* object) {
    // Qt offers objects of other classes too; null leaves them to other factories.
    if (auto* grid = dynamic_cast<TStringGrid*>(object))
        return new GridAccessible(grid);
    return nullptr;
}

} // namespace

void InstallGridAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(GridAccessibleFactory); });
}

void AnnounceCurrentCell(TStringGrid& grid) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&grid, QAccessible::Focus);
    // The child number directs the focus event to the cell; without it the event would stand for
    // the whole grid.
    event.setChild(CellIndex(grid, grid.Col(), grid.Row()));
    QAccessible::updateAccessibility(&event);
}
