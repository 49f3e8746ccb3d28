#include <gtest/gtest.h>

#include "solver/candidates.h"

TEST(LetterPool, TakesTheFillLettersAndThePrefilledLetters) {
    TCaserec c;
    c.FillLetters = "AAENRTUY";
    c.GridLetters = "..B......";
    EXPECT_EQ(LetterPool(c), "AAENRTUYB");
}

TEST(SolutionFitsCase, TakesTheCasesLettersWithEveryPrefilledLetterInItsCell) {
    struct Row {
        std::string solution;
        bool fits;
    };
    const Row rows[] = {
        {"TUBERAANY", true},  {"YNAAREBUT", false}, // the case's letters, but the B not in its cell
        {"TUBERAANA", false},                       // one A too many, no Y
        {"TUBERAANZ", false},                       // a letter the case does not have
        {"TUBERAAN", false},                        // too short
        {"TUBERAANy", false},                       // not A to Z
        {"", false},
    };
    TCaserec c;
    c.FillLetters = "AAENRTUY";
    c.GridLetters = "..B......";
    for (const Row& row : rows) {
        c.Solution = row.solution;
        EXPECT_EQ(SolutionFitsCase(c), row.fits) << row.solution;
    }
    // The lines need not be words.
    c.Solution = "UTBERAANY";
    EXPECT_TRUE(SolutionFitsCase(c));
}

TEST(SpelledFromPool, UsesEachPoolLetterAsOftenAsItOccurs) {
    const std::string pool = "AABENRTUY";
    EXPECT_TRUE(SpelledFromPool("ARENA", pool));   // two A's
    EXPECT_FALSE(SpelledFromPool("BANANA", pool)); // three A's, two N's
    EXPECT_FALSE(SpelledFromPool("TATA", pool));   // two T's
    EXPECT_FALSE(SpelledFromPool("BOAT", pool));   // no O
}

TEST(SortSlotsByCount, ExchangesOnlyLargerBeforeSmaller) {
    struct Row {
        std::vector<int> counts;
        std::vector<int> order;
    };
    const Row rows[] = {
        {{2, 2, 1}, {2, 1, 0}}, // the 2 of column 0 jumps over column 1's equal 2
        {{1, 2, 3}, {0, 1, 2}},       {{3, 1, 2}, {1, 2, 0}},
        {{4, 4, 4, 4}, {0, 1, 2, 3}}, {{5, 0, 5, 0}, {1, 3, 2, 0}},
    };
    for (const Row& row : rows) {
        std::vector<WordList> lists;
        std::vector<int> order;
        for (std::size_t i = 0; i < row.counts.size(); ++i) {
            lists.push_back(WordList(row.counts[i], std::string(1, static_cast<char>('A' + i))));
            order.push_back(static_cast<int>(i));
        }
        SortSlotsByCount(lists, order);
        EXPECT_EQ(order, row.order);
        for (std::size_t i = 0; i < order.size(); ++i) {
            ASSERT_EQ(lists[i].size(), static_cast<std::size_t>(row.counts[order[i]]));
            if (!lists[i].empty()) {
                EXPECT_EQ(lists[i][0], std::string(1, static_cast<char>('A' + order[i])));
            }
        }
    }
}

TEST(PrepareSearch, DistributesCandidatesByThePrefilledCellsAndOrdersTheSlots) {
    // Pool of PAT/ORE/DEN; the top-left P and the centre R pre-filled.
    const WordList words = {"PAT", "ORE", "DEN", "POD", "ARE", "TEN", "BAT", "TOE"};
    SearchPlan plan = PrepareSearch(3, "ADEENOPRT", "P   R    ", words);
    EXPECT_EQ(plan.Pool, "ADEENOPRT");
    EXPECT_EQ(plan.Candidates, (WordList{"PAT", "ORE", "DEN", "POD", "ARE", "TEN", "TOE"}));
    // Column 0 and row 0 need P first: PAT, POD. Column 1 and row 1 need R in
    // the middle: ORE, ARE. Column 2 and row 2 take every candidate.
    const std::vector<std::string> expected = {
        "7 words before pruning", "Col 0, 2 words", "Row: 0.  2 words", "Col 1, 2 words",
        "Row: 1.  2 words",       "Col 2, 7 words", "Row: 2.  7 words"};
    EXPECT_EQ(PreparationTrace(plan), expected);
    EXPECT_EQ(*plan.Slots[0].Words, (WordList{"PAT", "POD"}));
    EXPECT_EQ(*plan.Slots[3].Words, (WordList{"ORE", "ARE"}));
}

TEST(PrepareSearch, SlotsAlternateColumnAndRowInTheExchangeOrder) {
    // The T in the top-right cell leaves column 2 one word; columns 0 and 1 tie
    // and come out swapped, because column 0 is exchanged with column 2.
    const WordList words = {"CAT", "COT", "TAT", "ACT"};
    SearchPlan plan = PrepareSearch(3, "AACCOTTTT", "  T      ", words);
    struct Expected {
        char kind;
        int line;
        int count;
    };
    const Expected expected[] = {{'C', 2, 1}, {'R', 0, 4}, {'C', 1, 4},
                                 {'R', 1, 4}, {'C', 0, 4}, {'R', 2, 4}};
    ASSERT_EQ(plan.Slots.size(), 6u);
    for (std::size_t t = 0; t < plan.Slots.size(); ++t) {
        EXPECT_EQ(plan.Slots[t].Kind, expected[t].kind) << t;
        EXPECT_EQ(plan.Slots[t].Line, expected[t].line) << t;
        EXPECT_EQ(plan.Slots[t].WordCount, expected[t].count) << t;
    }
}

TEST(PrepareSearch, ALineWithSeveralFilledCellsTakesTheWordsThatHoldThemAll) {
    // Row 0 holds P and T at its ends, column 0 the P, column 2 the T.
    const WordList words = {"PAT", "PIT", "POD", "TAT", "PET"};
    const SearchPlan plan = PrepareSearch(3, "ADEIOPTTT", "P T      ", words);
    const auto listOf = [&plan](char kind, int line) {
        for (const TSlotrec& slot : plan.Slots)
            if (slot.Kind == kind && slot.Line == line)
                return *slot.Words;
        return WordList{};
    };
    struct Expected {
        char kind;
        int line;
        WordList words;
    };
    const Expected expected[] = {{'R', 0, {"PAT", "PIT", "PET"}},
                                 {'C', 0, {"PAT", "PIT", "POD", "PET"}},
                                 {'C', 2, {"TAT"}},
                                 {'C', 1, words},
                                 {'R', 1, words},
                                 {'R', 2, words}};
    for (const auto& [kind, line, list] : expected)
        EXPECT_EQ(listOf(kind, line), list) << kind << line;
}
