// Pencil marks on the main window with real keys: the pencil mode's keys,
// marks typed and taken away, the marks a placed letter rules out, undo, and
// their small letters on the grid.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "play/play_window_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

class PencilMarksTest : public PlayWindowTest {
protected:
    void TogglePencilMode() { Key(Qt::Key_M, Qt::ControlModifier); }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    std::string MarksAt(int col, int row) const { return MarksIn(form->Marks, row * 3 + col); }
    // The ink in a cell: the rectangle of its pixels that are not the background.
    QRect Ink(int col, int row) const {
        const QImage image = form->Grid->grab().toImage();
        const QRect cell = form->Grid->CellRect(col, row);
        QRect ink;
        for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            for (int x = cell.left() + 1; x < cell.right(); ++x)
                if (image.pixelColor(x, y) != form->Grid->Color())
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }
};

TEST_F(PencilMarksTest, InPencilModeLettersAreMarkedInTheCellAndTheCursorStays) {
    TForm1& w = Start();
    TogglePencilMode();
    EXPECT_TRUE(w.PencilModeAction->isChecked());
    EXPECT_TRUE(w.PencilModeLbl->isVisible());
    EXPECT_EQ(w.PencilModeLbl->text(), "Pencil");

    TypeIntoCell(1, 0, "ueu");
    EXPECT_EQ(MarksAt(1, 0), "E"); // the second u took its mark away
    Type("u");
    EXPECT_EQ(MarksAt(1, 0), "EU");
    EXPECT_EQ(Cursor(), std::pair(1, 0));
    EXPECT_EQ(Cell(1, 0), " ");
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(dialogs.beeps, 0);

    TypeIntoCell(2, 0, "a"); // the B's cell takes no marks
    EXPECT_EQ(MarksAt(2, 0), "");
    EXPECT_EQ(Cell(2, 0), "B");
    EXPECT_EQ(dialogs.beeps, 1);

    Key(Qt::Key_Insert); // the other key for the mode
    EXPECT_FALSE(w.PencilModeAction->isChecked());
    EXPECT_FALSE(w.PencilModeLbl->isVisible());
    TypeIntoCell(1, 0, "u");
    EXPECT_EQ(Cell(1, 0), "U");
    EXPECT_EQ(MarksAt(1, 0), ""); // the placed letter takes the cell's marks
}

// The "Pencil" field stands before the answer count: a long message is cut
// short with "…" before it, not drawn under it.
TEST_F(PencilMarksTest, ALongMessageEndsBeforeThePencilField) {
    TForm1& w = Start();
    TogglePencilMode();
    QApplication::processEvents(); // lays the status bar's fields out
    ASSERT_LT(w.PencilModeLbl->x(), w.AnswersLbl->x());
    w.statusBar()->showMessage(QStringLiteral("Nothing follows from the rules here: ") +
                               QString(60, QLatin1Char('x')));
    const QString shown = w.statusBar()->currentMessage();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(w.statusBar()->fontMetrics().horizontalAdvance(shown) + 6, w.PencilModeLbl->x())
        << shown.toStdString();
}

TEST_F(PencilMarksTest, APlacedLetterRulesOutMarksInItsRowAndColumnAndUndoBringsThemBack) {
    TForm1& w = Start();
    TogglePencilMode();
    TypeIntoCell(1, 0, "eu"); // row 0: only TUB has a T and the B
    TypeIntoCell(0, 1, "eu"); // column 0: TEA; TUB would need a second B
    TypeIntoCell(1, 1, "ru"); // neither in the row nor in the column of the T
    TogglePencilMode();
    TypeIntoCell(0, 0, "t");
    EXPECT_EQ(MarksAt(1, 0), "U");
    EXPECT_EQ(MarksAt(0, 1), "E");
    EXPECT_EQ(MarksAt(1, 1), "RU");

    Undo();
    EXPECT_EQ(Cell(0, 0), " ");
    EXPECT_EQ(MarksAt(1, 0), "EU");
    EXPECT_EQ(MarksAt(0, 1), "EU");
    Undo(); // each mark typed is a step of its own
    EXPECT_EQ(MarksAt(1, 1), "R");
    EXPECT_TRUE(w.History.CanUndo());
}

TEST_F(PencilMarksTest, DeleteTakesACellsMarksAwayAndANewStartHasNone) {
    TForm1& w = Start();
    TogglePencilMode();
    TypeIntoCell(0, 0, "te");
    TypeIntoCell(1, 1, "r");
    ClickCell(0, 0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(MarksAt(0, 0), "");
    EXPECT_EQ(MarksAt(1, 1), "R");
    EXPECT_EQ(Pool(), "AAENRTUY");

    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    EXPECT_EQ(MarksAt(1, 1), "");
    EXPECT_TRUE(w.PencilModeAction->isChecked()); // the mode stays as chosen
    Undo();                                       // the restart was one step
    EXPECT_EQ(MarksAt(1, 1), "R");
}

TEST_F(PencilMarksTest, MarksAreSmallLettersThreeToALineFromTheTop) {
    Start();
    ASSERT_TRUE(Ink(0, 1).isEmpty());
    TogglePencilMode();
    TypeIntoCell(0, 1, "aen");
    ClickCell(2, 2); // the cell is painted unfocused
    const QRect cell = form->Grid->CellRect(0, 1);
    const QRect oneLine = Ink(0, 1);
    ASSERT_FALSE(oneLine.isEmpty());
    EXPECT_LE(oneLine.bottom(), cell.top() + 13); // the first third of the cell
    EXPECT_GE(oneLine.width(), 20);               // across the cell

    TypeIntoCell(0, 1, "rt");
    ClickCell(2, 2);
    const QRect twoLines = Ink(0, 1);
    EXPECT_GT(twoLines.bottom(), cell.top() + 13);
    EXPECT_LE(twoLines.bottom(), cell.top() + 26);
}

} // namespace
