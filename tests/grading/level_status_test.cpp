// The status bar's report of a case: its answers, and its level when it has one.

#include <gtest/gtest.h>

#include "grading/level_status.h"
#include "puzzle/case.h"

namespace {

// The default case's rows and columns: TUB ERA ANY, TEA URN BAY.
const WordList DefaultWords = {"ANY", "BAY", "ERA", "TEA", "TUB", "URN"};

TCaserec Case(std::string pool, std::string grid) {
    TCaserec c = DefaultCase();
    c.FillLetters = std::move(pool);
    c.GridLetters = std::move(grid);
    return c;
}

struct ReportCase {
    const char* what;
    TCaserec c;
    WordList words;
    std::string report;
};

TEST(AnswersAndLevelText, GivesTheLevelOnlyWithOneAnswer) {
    const ReportCase cases[] = {
        {"one answer that the rules fill", DefaultCase(), DefaultWords, "One answer \u00b7 Easy"},
        {"the grid and its transpose", Case("AABENRTUY", "........."), DefaultWords, "2 answers"},
        {"no word fits", DefaultCase(), {"XYZ"}, "No answer"},
    };
    for (const ReportCase& c : cases)
        EXPECT_EQ(AnswersAndLevelText(c.c, c.words, false), c.report) << c.what;
}

TEST(AnswersAndLevelText, AStoppedReportGivesNothing) {
    EXPECT_EQ(AnswersAndLevelText(DefaultCase(), DefaultWords, false, [] { return true; }),
              std::nullopt);
}

} // namespace
