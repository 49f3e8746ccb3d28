// Play on the main window's grid with real key and mouse events: cursor moves,
// letters between the pool and the cells, the beep, the solved test and painting.

#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "play/play_window_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

const char* const Solved = "You solved it! \r   Congratulations!";

using GridPlayTest = PlayWindowTest;

struct MoveCase {
    std::pair<int, int> from;
    Qt::Key key;
    std::pair<int, int> to;
    int beeps; // Enter and Backspace also give a character, which is not in the pool
};

TEST_F(GridPlayTest, MovesWrapInReadingOrder) {
    const MoveCase cases[] = {
        {{2, 2}, Qt::Key_Right, {0, 0}, 0}, {{2, 2}, Qt::Key_Return, {0, 0}, 1},
        {{0, 0}, Qt::Key_Left, {2, 2}, 0},  {{0, 0}, Qt::Key_Backspace, {2, 2}, 1},
        {{2, 0}, Qt::Key_Right, {0, 1}, 0}, {{0, 2}, Qt::Key_Left, {2, 1}, 0},
        {{1, 1}, Qt::Key_Up, {1, 0}, 0},    {{1, 0}, Qt::Key_Up, {1, 0}, 0},
        {{1, 2}, Qt::Key_Down, {1, 2}, 0},  {{0, 1}, Qt::Key_Down, {0, 2}, 0},
    };
    TForm1& w = Start();
    for (const MoveCase& c : cases) {
        ClickCell(c.from.first, c.from.second);
        dialogs.beeps = 0;
        Key(c.key);
        EXPECT_EQ(Cursor(), c.to) << "key 0x" << std::hex << c.key << " from " << c.from.first
                                  << "," << c.from.second;
        EXPECT_EQ(dialogs.beeps, c.beeps) << "key 0x" << std::hex << c.key;
    }
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(Cell(2, 0), "B");
    EXPECT_EQ(w.Prefill->value(), 1);
}

TEST_F(GridPlayTest, ATypedLetterTakesOneOccurrenceFromThePool) {
    Start();
    ClickCell(0, 1);
    Type("a");
    EXPECT_EQ(Cell(0, 1), "A");
    EXPECT_EQ(Pool(), "AENRTUY");
    EXPECT_EQ(Cursor(), std::pair(1, 1));
    Type("x");
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(Cell(1, 1), " ");
    EXPECT_EQ(Pool(), "AENRTUY");
    EXPECT_EQ(Cursor(), std::pair(1, 1));
}

TEST_F(GridPlayTest, TypingOverALetterGivesItBack) {
    TForm1& w = Start();
    w.Unused->setText("AEN");
    w.Grid->SetCell(0, 0, "T");
    ClickCell(0, 0);
    Type("e");
    EXPECT_EQ(Cell(0, 0), "E");
    EXPECT_EQ(Pool(), "ANT");
    EXPECT_EQ(Cursor(), std::pair(1, 0));
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(GridPlayTest, DeleteOrSpaceGiveAPrefilledLetterBack) {
    Start();
    ClickCell(2, 0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Cell(2, 0), " ");
    EXPECT_EQ(Pool(), "AABENRTUY");
    EXPECT_EQ(dialogs.beeps, 0);
    Key(Qt::Key_Delete); // an empty cell changes nothing
    EXPECT_EQ(Pool(), "AABENRTUY");
    EXPECT_EQ(Cursor(), std::pair(2, 0));

    ClickCell(0, 0);
    Type("b");
    ClickCell(0, 0);
    Key(Qt::Key_Space); // clears, then its character beeps
    EXPECT_EQ(Cell(0, 0), " ");
    EXPECT_EQ(Pool(), "AABENRTUY");
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(Cursor(), std::pair(0, 0));
}

// Pre-filled cells are not protected: a letter typed over one sends it back.
TEST_F(GridPlayTest, TypingOverAPrefilledLetterGivesItBack) {
    Start();
    ClickCell(2, 0);
    Type("a");
    EXPECT_EQ(Cell(2, 0), "A");
    EXPECT_EQ(Pool(), "ABENRTUY");
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(GridPlayTest, KeypadAndFunctionKeysClearLikeSpace) {
    Start();
    ClickCell(2, 0);
    Key(Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(Cell(2, 0), " ");
    EXPECT_EQ(Pool(), "AABENRTUY");
    EXPECT_EQ(dialogs.beeps, 1); // its character '1' is not in the pool
    Type("b");
    ClickCell(2, 0);
    Key(Qt::Key_F5);
    EXPECT_EQ(Cell(2, 0), " ");
    EXPECT_EQ(dialogs.beeps, 1);
    Key(Qt::Key_Home); // any other key does nothing
    Key(Qt::Key_F12);
    EXPECT_EQ(Cursor(), std::pair(2, 0));
}

TEST_F(GridPlayTest, CtrlLetterGivesAControlCharacterThatBeeps) {
    Start();
    ClickCell(0, 0);
    // E is in the pool; Ctrl+E is the control character 5, which is not.
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(Cell(0, 0), " ");
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(Cursor(), std::pair(0, 0));
}

TEST_F(GridPlayTest, SwappedLettersAreNotSolvedUntilPutRight) {
    Start();
    ClickCell(0, 0);
    Type("tu");
    Key(Qt::Key_Right); // over the pre-filled B
    Type("eraayn");     // the last row should read ANY
    EXPECT_EQ(Pool(), "");
    ClickCell(1, 2);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Right);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Pool(), "NY");
    ClickCell(1, 2);
    Type("n");
    dialogs.ExpectMessage(Solved);
    Type("y");
    dialogs.VerifyDone();
    EXPECT_EQ(Pool(), "");
    EXPECT_EQ(Cursor(), std::pair(0, 0));
}

TEST_F(GridPlayTest, TheTransposeOfTheSolutionCountsAsSolved) {
    Start();
    ClickCell(2, 0);
    Key(Qt::Key_Delete);
    ClickCell(0, 0);
    Type("teaurnba"); // TEA / URN / BAY: the columns TUB, ERA, ANY
    dialogs.ExpectMessage(Solved);
    Type("y");
    dialogs.VerifyDone();
    EXPECT_EQ(GridTexts(), (std::vector<std::string>{"T", "E", "A", "U", "R", "N", "B", "A", "Y"}));
}

TEST_F(GridPlayTest, TypingOverALetterRunsNoSolvedTest) {
    Start();
    SolveDefaultCase();
    ClickCell(2, 2);
    Key(Qt::Key_Delete);
    ClickCell(0, 0);
    Type("y"); // the T comes back, so the pool is not empty
    EXPECT_EQ(Pool(), "T");
    ClickCell(2, 2);
    Type("t"); // YUB / ERA / ANT: no message
    EXPECT_EQ(Pool(), "");
}

// While busy the arrows still move the cursor, without wrapping; every key
// that would change a cell beeps and changes nothing.
TEST_F(GridPlayTest, WhileBusyTheGridTakesNoTyping) {
    TForm1& w = Start();
    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    ClickCell(2, 0);
    Key(Qt::Key_Right);
    EXPECT_EQ(Cursor(), std::pair(2, 0));
    Key(Qt::Key_Delete);
    Type("ey");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Cell(2, 0), "B");
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(dialogs.beeps, 4);
    Key(Qt::Key_Left);
    EXPECT_EQ(Cursor(), std::pair(1, 0));
    w.HideStopPanel();
}

// Escape stops a running operation only: at other times it is a key of the
// grid, a character that is not in the pool.
TEST_F(GridPlayTest, WhileNothingRunsEscapeReachesTheGrid) {
    TForm1& w = Start();
    ClickCell(1, 1);
    Key(Qt::Key_Escape);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(Cursor(), std::pair(1, 1));
    EXPECT_EQ(GridTexts(), (std::vector<std::string>{" ", " ", "B", " ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(w.Tag, 0);
    EXPECT_FALSE(w.StopSearch);
}

QColor Pixel(const QImage& image, QPoint at) {
    return image.pixelColor(at);
}

TEST_F(GridPlayTest, TheCurrentCellIsSkyBlueAndLettersAreCentred) {
    TForm1& w = Start();
    ClickCell(1, 1);
    const QImage image = w.Grid->grab().toImage();
    const QRect focused = w.Grid->CellRect(1, 1);
    const QRect lettered = w.Grid->CellRect(2, 0);
    EXPECT_EQ(Pixel(image, focused.center()), QColor(166, 202, 240));
    EXPECT_EQ(Pixel(image, w.Grid->CellRect(0, 0).center()), w.Grid->Color());
    EXPECT_EQ(Pixel(image, focused.topLeft()), QColor(192, 192, 192));
    EXPECT_EQ(Pixel(image, focused.bottomRight()), QColor(192, 192, 192));

    // The ink of the B: centred across the cell, and below the 2-pixel margin.
    QRect ink;
    for (int y = lettered.top() + 1; y < lettered.bottom(); ++y)
        for (int x = lettered.left() + 1; x < lettered.right(); ++x)
            if (Pixel(image, {x, y}) != w.Grid->Color())
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), lettered.top() + 2);
    EXPECT_NEAR(ink.center().x(), lettered.center().x(), 3);
}

} // namespace
