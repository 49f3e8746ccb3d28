#include "widgets/grid_gui.h"

#include <QPainter>

#include "widgets/string_grid_gui.h"

namespace {

// Grows an extent one pixel at a time from its cells' sum until every line fits;
// the guard only stops a grid that would never report them all visible.
template <class SetExtent, class AllVisible>
void GrowUntilVisible(int cellsExtent, SetExtent setExtent, AllVisible allVisible) {
    const int limit = cellsExtent + 1000;
    int extent = cellsExtent;
    do {
        setExtent(++extent);
    } while (!allVisible() && extent < limit);
}

} // namespace

void FitGridToCells(TStringGrid& grid) {
    GrowUntilVisible(
        grid.ColCount() * grid.DefaultColWidth(), [&](int w) { grid.resize(w, grid.height()); },
        [&] { return grid.VisibleColCount() + grid.FixedCols() == grid.ColCount(); });
    GrowUntilVisible(
        grid.RowCount() * grid.DefaultRowHeight(), [&](int h) { grid.resize(grid.width(), h); },
        [&] { return grid.VisibleRowCount() + grid.FixedRows() == grid.RowCount(); });
    grid.update();
}

bool PaintCellText(QPainter& canvas, const TStringGrid& grid, int col, int row, const QRect& rect,
                   const TGridDrawState& state) {
    if (!state.Selected)
        return false;
    canvas.save();
    canvas.setFont(grid.font());
    canvas.setClipRect(rect);
    canvas.fillRect(rect, grid.Color());
    canvas.setBackground(grid.Color());
    canvas.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    QString::fromLatin1(grid.Cell(col, row)));
    canvas.restore();
    return true;
}
