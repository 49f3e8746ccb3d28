// The hand-entered case read from the pool and the grid, and the texts of the mode.

#include "play/manual_entry.h"

#include <gtest/gtest.h>

namespace {

// Checks how a pool text and a list of cell texts become a case, and the wording of the two entry
// messages. HandEnteredCase keeps the pool as it is and reduces each cell to its first character
// if that is a capital letter, or to a dot. HandEnteredLetterCount then adds the pool length to
// the pre-filled letters, which is the number the entry mode compares with the cell count.
std::vector<std::string> Cells(std::initializer_list<const char*> texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
}

// total is the pool length plus prefilled: 8 + 1 = 9 in the first row, and 9 + 1 = 10 when X came
// from outside the pool.
struct EntryCase {
    const char* what;
    std::int32_t size;
    std::string pool;
    std::vector<std::string> cells;
    std::string gridLetters;
    std::int32_t prefilled;
    std::int32_t total;
};

TEST(HandEnteredCase, ReadsTheFirstLetterOfEveryCell) {
    // "XYZ" and "Qr" count once each, as X and Q. The pool "A1 ." counts 4, because its digit,
    // space and dot are not filtered out.
    const EntryCase cases[] = {
        {"the 3x3 example", 3, "AAENRTUY", Cells({" ", " ", "B", " ", " ", " ", " ", " ", " "}),
         "..B......", 1, 9},
        {"a letter that was not in the pool", 3, "AABENRTUY",
         Cells({"X", " ", " ", " ", " ", " ", " ", " ", " "}), "X........", 1, 10},
        {"lower case, digits and empty texts count as empty", 3, "ABC",
         Cells({"a", "5", "", "?", "D", "E", "F", "G", "H"}), "....DEFGH", 5, 8},
        {"several characters: only the first", 3, "",
         Cells({"XYZ", "Qr", " ", " ", " ", " ", " ", " ", " "}), "XQ.......", 2, 2},
        {"every pool character counts", 3, "A1 .",
         Cells({" ", " ", " ", " ", " ", " ", " ", " ", " "}), ".........", 0, 4},
    };
    for (const EntryCase& c : cases) {
        const TCaserec made = HandEnteredCase(c.size, c.pool, c.cells, 1);
        EXPECT_EQ(made.GridLetters, c.gridLetters) << c.what;
        EXPECT_EQ(made.PrefilledCount, c.prefilled) << c.what;
        // A new case starts with the hints that were entered, so both fields hold one number.
        EXPECT_EQ(made.StartHints, c.prefilled) << c.what;
        EXPECT_EQ(made.FillLetters, c.pool) << c.what;
        EXPECT_EQ(HandEnteredLetterCount(made), c.total) << c.what;
        EXPECT_EQ(made.Name, "") << c.what;
        EXPECT_EQ(made.Solution, "") << c.what;
        // The 1 passed in the call above must come back unchanged.
        EXPECT_EQ(made.Dictionary, 1) << c.what;
        EXPECT_EQ(made.Size, c.size) << c.what;
    }
}

TEST(ManualEntryTexts, NameTheCounts) {
    EXPECT_EQ(EnterLettersMessage(16),
              "Enter 16 letters here, then enter into the grid letters from this set to be "
              "pre-filled.");
    // The first number is the count needed and the second the count found.
    EXPECT_EQ(LetterCountMessage(9, 10), "There must be 9 unused letters + prefilled grid "
                                         "letters\rYou have defined 10 letters, correct and retry");
}

} // namespace
