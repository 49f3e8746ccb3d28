// The rules of play apart from the window: cursor steps, key actions, letters
// between pool and cell, and the solved test.

#include "play/grid_play.h"

#include <gtest/gtest.h>

#include "play/play_dictionary.h"
#include "support/scripted_dialogs.h"

namespace {

// Checks the play rules by plain function calls. Most tests run a local table of inputs and
// expected results through one function and name the failing row in the message. Pool and cell are
// strings that the functions change in place, so each row is copied before the call. The solved
// tests share a fixture that owns the dictionary, and words must be loaded into it before a grid
// is judged.
struct StepCase {
    int cols, rows;
    CellPos from, next, prior;
};

// Cells count along a row first, then down. In a 5x5 grid column 0, row 3 is cell 15, so next is
// 16 (1,3) and prior is 14 (4,2). In 4x4, column 3, row 1 is cell 7, so next is 8 (0,2) and prior
// is 6 (2,1).
TEST(CellSteps, WalkInReadingOrderAndWrapAtTheEnds) {
    const StepCase cases[] = {
        {3, 3, {0, 0}, {1, 0}, {2, 2}}, // top-left: back to the bottom-right
        {3, 3, {2, 0}, {0, 1}, {1, 0}}, // end of a row: on to the next row
        {3, 3, {0, 1}, {1, 1}, {2, 0}}, // start of a row: back to the row above
        {3, 3, {2, 2}, {0, 0}, {1, 2}}, // bottom-right: on to the top-left
        {5, 5, {4, 4}, {0, 0}, {3, 4}}, {5, 5, {0, 3}, {1, 3}, {4, 2}},
        {4, 4, {3, 1}, {0, 2}, {2, 1}},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(NextCellPos(c.from, c.cols, c.rows), c.next)
            << c.cols << "x" << c.rows << " from " << c.from.Col << "," << c.from.Row;
        EXPECT_EQ(PriorCellPos(c.from, c.cols, c.rows), c.prior)
            << c.cols << "x" << c.rows << " from " << c.from.Col << "," << c.from.Row;
    }
}

struct KeyCase {
    std::uint16_t key;
    GridKeyAction action;
};

// The table holds both sides of the edges: 96 is consumed but 97 clears, and 122 clears but 123 is
// consumed. Moving a range bound by one therefore fails here.
TEST(GridKeyActionFor, FollowsTheKeyTable) {
    using A = GridKeyAction;
    const KeyCase cases[] = {
        {46, A::ClearCell},
        {32, A::ClearCell},
        {13, A::NextCell},
        {39, A::NextCell},
        {37, A::PriorCell},
        {8, A::PriorCell},
        {65, A::Letter},
        {90, A::Letter},
        {38, A::UpDown},
        {40, A::UpDown},
        {48, A::Consume},
        {57, A::Consume},
        {27, A::Consume},
        {9, A::Consume},
        {16, A::Consume},
        {36, A::Consume},
        {96, A::Consume},
        {123, A::Consume},
        {188, A::Consume},
        {0, A::Consume},
        // keypad 1..9 and operators, F1..F11: as Space
        {97, A::ClearCell},
        {105, A::ClearCell},
        {111, A::ClearCell},
        {112, A::ClearCell},
        {122, A::ClearCell},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(GridKeyActionFor(c.key), c.action) << "key " << c.key;
}

// Up and Down keep their code although they move the cursor; the two actions that step in reading
// order lose theirs, as does Consume.
TEST(GridKeyKeepsCode, OnlyMovesAndOtherKeysAreConsumed) {
    EXPECT_TRUE(GridKeyKeepsCode(GridKeyAction::ClearCell));
    EXPECT_TRUE(GridKeyKeepsCode(GridKeyAction::Letter));
    EXPECT_TRUE(GridKeyKeepsCode(GridKeyAction::UpDown));
    EXPECT_FALSE(GridKeyKeepsCode(GridKeyAction::NextCell));
    EXPECT_FALSE(GridKeyKeepsCode(GridKeyAction::PriorCell));
    EXPECT_FALSE(GridKeyKeepsCode(GridKeyAction::Consume));
}

// fullCount is the pool length at which a letter is no longer taken back. With 9, a pool of nine
// drops the B, while a pool of eight still accepts the Y.
struct ClearCase {
    std::string pool, cell;
    int fullCount;
    std::string poolAfter;
};

// The cell ends as one space in every row, even when its letter was dropped or it began as an
// empty string.
TEST(ClearCell, ReturnsALetterToThePoolUnlessThePoolIsFull) {
    const ClearCase cases[] = {
        {"AEN", "T", 9, "AENT"},
        {"EN", "A", 9, "AEN"},  // sorted again
        {"AEN", " ", 9, "AEN"}, // an empty cell gives nothing
        {"AEN", "", 9, "AEN"},
        {"AEN", "t", 9, "AEN"}, // lower case counts as empty
        {"AEN", "5", 9, "AEN"},
        {"AEN", "XY", 9, "AENXY"},          // a typed text goes back whole
        {"AABENRTUY", "B", 9, "AABENRTUY"}, // a full pool drops the letter
        {"AABENRTU", "Y", 9, "AABENRTUY"},
    };
    for (const ClearCase& c : cases) {
        // ClearCell writes to both strings, so it works on copies and the failure message can
        // still show the input.
        std::string pool = c.pool, cell = c.cell;
        ClearCell(pool, cell, c.fullCount);
        EXPECT_EQ(pool, c.poolAfter) << c.pool << " / '" << c.cell << "'";
        EXPECT_EQ(cell, " ") << c.pool << " / '" << c.cell << "'";
    }
}

struct PlaceCase {
    std::string pool, cell;
    char typed;
    bool placed;
    std::string poolAfter, cellAfter;
};

// For pool AEN, cell T and typed e, the typed character is raised to E and taken out, leaving AN;
// then T goes back in order, giving ANT. A character the pool lacks returns false and leaves both
// strings as they were.
TEST(PlaceFromPool, TakesOneOccurrenceAndGivesBackTheCellsLetter) {
    const PlaceCase cases[] = {
        {"AEN", "T", 'e', true, "ANT", "E"},  // typing over a letter returns it
        {"AAEN", " ", 'a', true, "AEN", "A"}, // one occurrence only
        {"AAEN", " ", 'A', true, "AEN", "A"},
        {"E", " ", 'e', true, "", "E"}, // the last letter
        {"E", "T", 'e', true, "T", "E"},
        {"AEN", "t", 'n', true, "AE", "N"}, // lower case in the cell is no letter
        {"AEN", " ", 'x', false, "AEN", " "},
        {"AEN", "T", ' ', false, "AEN", "T"},
        {"AEN", " ", '\r', false, "AEN", " "},
        {"A EN", "T", ' ', true, "AENT", " "}, // a space in the pool is a character like any
    };
    for (const PlaceCase& c : cases) {
        std::string pool = c.pool, cell = c.cell;
        EXPECT_EQ(PlaceFromPool(pool, cell, c.typed), c.placed) << c.pool << " + " << c.typed;
        EXPECT_EQ(pool, c.poolAfter) << c.pool << " + " << c.typed;
        EXPECT_EQ(cell, c.cellAfter) << c.pool << " + " << c.typed;
    }
}

// Builds the cell list in reading order from one string, writing a dot as the single space of an
// empty cell.
std::vector<std::string> Cells(const std::string& letters) {
    std::vector<std::string> cells;
    for (char ch : letters)
        cells.push_back(ch == '.' ? " " : std::string(1, ch));
    return cells;
}

TCaserec Case3(std::string solution) {
    TCaserec c;
    c.Size = 3;
    c.Solution = std::move(solution);
    return c;
}

struct SolvedCase {
    const char* what;
    std::string solution;
    std::string grid;
    bool solved;
};

// The dictionary is built from the dialogs and the folder, so it must stay declared after them:
// members are constructed in this order and destroyed in reverse.
class GridSolvedTest : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedDialogs dialogs;
    TDic dic{dialogs, folder.Folder()};
};

// TEAURNBAY has rows TEA, URN, BAY and columns TUB, ERA, ANY, so it passes on words alone.
// TUBTUBTUB fails on its columns TTT, UUU, BBB, since repeats are allowed here. The row of X shows
// that a match with the stored solution needs no word lookup.
TEST_F(GridSolvedTest, TheStoredSolutionOrAGridOfPlainWords) {
    LoadPlayWords(dic, folder, DefaultCaseWords());
    const SolvedCase cases[] = {
        {"the stored solution", "TUBERAANY", "TUBERAANY", true},
        {"the transpose: other words", "TUBERAANY", "TEAURNBAY", true},
        {"words, no solution stored", "", "TEAURNBAY", true},
        {"two letters swapped", "TUBERAANY", "TUBERAAYN", false},
        {"an empty cell", "TUBERAANY", "TUBERAAN.", false},
        {"rows words, columns not", "", "TUBTUBTUB", false},
        {"a stored solution that is no words", "XXXXXXXXX", "XXXXXXXXX", true},
    };
    for (const SolvedCase& c : cases)
        EXPECT_EQ(GridSolved(Case3(c.solution), Cells(c.grid), dic, true), c.solved) << c.what;
}

// With the duplicates box clear no grid that repeats a word is solved, not
// even the stored solution; with it checked the same grids are.
TEST_F(GridSolvedTest, ARepeatedWordSolvesOnlyWhenDuplicatesAreAllowed) {
    // BATARETEN reads BAT, ARE, TEN both across and down, so each word appears twice while all of
    // them are in this list.
    LoadPlayWords(
        dic, folder,
        {{"bat"}, {"are"}, {"ten"}, {"tub"}, {"era"}, {"any"}, {"tea"}, {"urn"}, {"bay"}});
    struct RuleCase {
        const char* what;
        std::string solution;
        std::string grid;
        bool solvedClear;
        bool solvedChecked;
    };
    const RuleCase cases[] = {
        {"different words", "", "TUBERAANY", true, true},
        {"rows equal columns", "", "BATARETEN", false, true},
        {"rows equal columns, stored", "BATARETEN", "BATARETEN", false, true},
        {"a stored solution of one word", "XXXXXXXXX", "XXXXXXXXX", false, true},
    };
    // Each grid is judged twice with only the last argument changed, so a different result can
    // come only from the duplicates rule.
    for (const RuleCase& c : cases) {
        EXPECT_EQ(GridSolved(Case3(c.solution), Cells(c.grid), dic, false), c.solvedClear)
            << c.what;
        EXPECT_EQ(GridSolved(Case3(c.solution), Cells(c.grid), dic, true), c.solvedChecked)
            << c.what;
    }
}

// ERA is the middle column of TEAURNBAY. Flagging it defeats the word test, but the same grid
// still passes when it is the stored solution.
TEST_F(GridSolvedTest, FlaggedWordsAndOtherLengthsDoNotCount) {
    LoadPlayWords(dic, folder,
                  {{"tub"}, {"era", true}, {"any"}, {"tea"}, {"urn"}, {"bay"}, {"tubs"}});
    EXPECT_FALSE(GridSolved(Case3(""), Cells("TEAURNBAY"), dic, true));
    EXPECT_TRUE(GridSolved(Case3("TEAURNBAY"), Cells("TEAURNBAY"), dic, true));
}

// Index 4 is the middle cell, the R of URN. The last check leaves eight cells and fails even
// though a solution is stored.
TEST_F(GridSolvedTest, CellsMustHoldOneCapitalLetterEach) {
    LoadPlayWords(dic, folder, DefaultCaseWords());
    std::vector<std::string> cells = Cells("TEAURNBAY");
    cells[4] = "r";
    EXPECT_FALSE(GridSolved(Case3(""), cells, dic, true));
    cells[4] = "RN";
    EXPECT_FALSE(GridSolved(Case3(""), cells, dic, true));
    cells.pop_back();
    EXPECT_FALSE(GridSolved(Case3("TEAURNBAY"), cells, dic, true));
}

} // namespace
