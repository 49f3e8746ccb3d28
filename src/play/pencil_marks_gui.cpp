// Pencil marks on the letter grid: the Game menu's pencil mode, marks typed
// into empty cells, their painting in small letters, and the marks a placed
// letter rules out.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>

#include "app/U_Tessel3.h"
#include "play/grid_play.h"
#include "play/grid_play_gui.h"
#include "util/contrast.h"
#include "util/letters.h"
#include "widgets/cell_colours_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

const QColor MarkColour(90, 90, 90);

int CellIndex(const TStringGrid& grid, int col, int row) {
    return row * grid.ColCount() + col;
}

} // namespace

// Ctrl+M, or Insert on keyboards that have it: neither types anything on the grid.
void TForm1::AddPencilMarksCommand() {
    PencilModeAction = GameMenu->addAction(QStringLiteral("Pencil marks"));
    PencilModeAction->setCheckable(true);
    PencilModeAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_M), QKeySequence(Qt::Key_Insert)});
    connect(PencilModeAction, &QAction::toggled, this, [this](bool on) { SetPencilMode(on); });
    PencilModeLbl = new QLabel(QStringLiteral("Pencil"), statusBar());
    PencilModeLbl->hide();
    statusBar()->addPermanentWidget(PencilModeLbl);
}

void TForm1::SetPencilMode(bool on) {
    PencilMode = on;
    PencilModeAction->setChecked(on);
    PencilModeLbl->setVisible(on);
}

bool TForm1::TypePencilMark(char& Key) {
    if (!PencilMode || ManualEntry)
        return false;
    const char letter = UpperLetters(std::string(1, Key)).front();
    if (letter < 'A' || letter > 'Z')
        return false;
    Key = 0;
    const int col = Grid->Col();
    const int row = Grid->Row();
    if (CellHasLetter(Grid->Cell(col, row))) {
        dialogs.Beep();
        return true;
    }
    TogglePencilMark(Marks, CellIndex(*Grid, col, row), letter);
    Grid->update(Grid->CellRect(col, row));
    return true;
}

void TForm1::RuleOutMarksAfterPlacing(int col, int row) {
    if (!HasPencilMarks(Marks))
        return;
    const int size = Grid->ColCount();
    RuleOutPencilMarks(Marks, CurrentPlayState().Cells, size, PoolText(*Unused),
                       CellIndex(*Grid, col, row), WordsOfLength(size));
    Grid->update();
}

void TForm1::ClearMarksOfCell(int col, int row) {
    ClearPencilMarks(Marks, CellIndex(*Grid, col, row));
    Grid->update(Grid->CellRect(col, row));
}

// The marked letters in reading order, in a square of slots as large as they
// allow: three to a line for up to nine marks, four for up to sixteen, and so on.
void TForm1::PaintPencilMarks(QPainter& canvas, int col, int row, const QRect& rect) {
    const std::string& marks = MarksIn(Marks, CellIndex(*Grid, col, row));
    if (marks.empty() || CellHasLetter(Grid->Cell(col, row)))
        return;
    const int count = static_cast<int>(marks.size());
    int perLine = 3;
    while (perLine * perLine < count)
        ++perLine;
    const int slot = rect.width() / perLine;
    QFont font = canvas.font();
    font.setPixelSize(slot - 2);
    canvas.setFont(font);
    // The cell's own fill is the painter's background: the marks read on it.
    canvas.setPen(ReadableOn(MarkColour, canvas.background().color(), kTextContrast));
    canvas.setBackgroundMode(Qt::TransparentMode);
    for (int i = 0; i < count; ++i) {
        const QRect place(rect.left() + (i % perLine) * slot, rect.top() + (i / perLine) * slot,
                          slot, slot);
        canvas.drawText(place, Qt::AlignCenter, QString(QChar(marks[static_cast<std::size_t>(i)])));
    }
}
