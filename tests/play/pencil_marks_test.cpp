// Pencil marks: letters noted per cell, and the marks a placed letter rules out
// in its row and column.

#include <gtest/gtest.h>

#include "play/pencil_marks.h"
#include "support/test_names.h"

namespace {

// The grid row by row, "." for an empty cell.
std::vector<std::string> Cells(const std::string& letters) {
    std::vector<std::string> cells;
    for (char ch : letters)
        cells.push_back(ch == '.' ? " " : std::string(1, ch));
    return cells;
}

const WordList DefaultWords = {"ANY", "BAY", "ERA", "TEA", "TUB", "URN"};

TEST(PencilMarks, ALetterIsMarkedInOrderAndTakenAwayAgain) {
    PencilMarks marks = NoPencilMarks(3);
    ASSERT_EQ(marks.Cells.size(), 9u);
    EXPECT_FALSE(HasPencilMarks(marks));
    EXPECT_TRUE(TogglePencilMark(marks, 4, 'U'));
    EXPECT_TRUE(TogglePencilMark(marks, 4, 'e')); // typed in lower case
    EXPECT_TRUE(TogglePencilMark(marks, 4, 'T'));
    EXPECT_EQ(MarksIn(marks, 4), "ETU");
    EXPECT_TRUE(HasPencilMarks(marks));
    EXPECT_TRUE(TogglePencilMark(marks, 4, 'E'));
    EXPECT_EQ(MarksIn(marks, 4), "TU");

    EXPECT_FALSE(TogglePencilMark(marks, 4, ' '));
    EXPECT_FALSE(TogglePencilMark(marks, 4, '3'));
    EXPECT_FALSE(TogglePencilMark(marks, 9, 'A')); // beyond the grid
    EXPECT_FALSE(TogglePencilMark(marks, -1, 'A'));
    EXPECT_EQ(MarksIn(marks, 9), "");
    EXPECT_EQ(MarksIn(marks, 4), "TU");

    ClearPencilMarks(marks, 4);
    EXPECT_FALSE(HasPencilMarks(marks));
}

// The marks of the cells row by row, "," between two cells: "X,EU,,,,,,,".
std::vector<std::string> MarkCells(const std::string& text) {
    std::vector<std::string> cells(1);
    for (char ch : text) {
        if (ch == ',')
            cells.emplace_back();
        else
            cells.back() += ch;
    }
    return cells;
}

struct RuleOutCase {
    const char* what;
    std::string grid; // after the letter was placed
    std::string pool;
    int placed;
    std::string before, after; // as MarkCells takes them
};

class RuleOutOnAGrid : public ::testing::TestWithParam<RuleOutCase> {};

TEST_P(RuleOutOnAGrid, KeepsWhatAWordOfTheRowOrColumnStillAllows) {
    const RuleOutCase& c = GetParam();
    PencilMarks marks{MarkCells(c.before)};
    const std::vector<std::string> after = MarkCells(c.after);
    ASSERT_EQ(marks.Cells.size(), 9u);
    ASSERT_EQ(after.size(), 9u);
    RuleOutPencilMarks(marks, Cells(c.grid), 3, c.pool, c.placed, DefaultWords);
    EXPECT_EQ(marks.Cells, after);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, RuleOutOnAGrid,
    ::testing::Values(
        RuleOutCase{"the row's words agree with its letters", "T.B......", "AAENRUY", 0,
                    "X,EU,,,,,,,", ",U,,,,,,,"},
        RuleOutCase{"the column's words take their letters from the pool: no B is left for TUB",
                    "T.B......", "AAENRUY", 0, ",,,EU,,,AY,,", ",,,E,,,A,,"},
        RuleOutCase{"cells beyond the row and the column keep their marks", "T.B......", "AAENRUY",
                    0, ",,,,RX,Q,,NX,Z", ",,,,RX,Q,,NX,Z"},
        RuleOutCase{"a line that no word fits loses every mark", "TXB......", "AAENRUY", 1,
                    ",,,,R,,,NY,", ",,,,,,,,"}),
    NameByWhat);

TEST(RuleOutPencilMarks, ThePlacedCellLosesItsMarksWhateverTheGrid) {
    PencilMarks marks = NoPencilMarks(3);
    TogglePencilMark(marks, 0, 'T');
    TogglePencilMark(marks, 0, 'E');
    RuleOutPencilMarks(marks, Cells("T........"), 3, "AABENRUY", 0, {});
    EXPECT_FALSE(HasPencilMarks(marks));
    // A grid of another size rules out nothing more.
    TogglePencilMark(marks, 1, 'U');
    RuleOutPencilMarks(marks, Cells("T..."), 3, "", 0, DefaultWords);
    EXPECT_EQ(MarksIn(marks, 1), "U");
}

} // namespace
