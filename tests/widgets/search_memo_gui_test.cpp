/*
 * Checks a memo that mixes two kinds of lines: trace lines, of which just the newest remain, and
 * solution blocks, which survive the trimming. The tests append both through the memo's functions
 * and then read its plain text back line by line.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "widgets/search_memo_gui.h"

namespace {

// An empty memo gives one empty line, not an empty list, because splitting an empty string yields
// one part.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
    std::vector<std::string> lines;
    for (const QString& line : memo.toPlainText().split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

std::vector<std::string> SolutionBlock(int n) {
    return {"", "Solution #" + std::to_string(n), "ABC", "DEF", "GHI"};
}

} // namespace

TEST(SearchMemo, KeepsTheNewestTraceLinesAndEverySolutionBlock) {
    constexpr int kKept = 100;
    QPlainTextEdit memo;
    std::vector<std::string> solutions, newest;
    int solution = 0;
    for (int line = 0; line < 5000; ++line) {
        AppendTraceLine(memo, "step " + std::to_string(line), kKept);
        if (line % 700 == 0) {
            const std::vector<std::string> block = SolutionBlock(++solution);
            AppendKeptLines(memo, block);
            solutions.insert(solutions.end(), block.begin(), block.end());
        }
    }
    const std::vector<std::string> lines = MemoLines(memo);
    std::vector<std::string> kept, trace;
    for (const std::string& line : lines)
        (line.rfind("step ", 0) == 0 ? trace : kept).push_back(line);
    EXPECT_EQ(kept, solutions);
    // The trace may run a tenth over its limit, here up to 110 lines, which leaves room for
    // trimming in batches. The lower bound is an ASSERT because the loop below indexes back from
    // the end.
    EXPECT_LE(trace.size(), static_cast<std::size_t>(kKept + kKept / 10));
    ASSERT_GE(trace.size(), static_cast<std::size_t>(kKept));
    for (int back = 1; back <= kKept; ++back) // the newest lines, in order
        EXPECT_EQ(trace[trace.size() - back], "step " + std::to_string(5000 - back));
    // With undo on, the document would go on storing the lines it removed.
    EXPECT_FALSE(memo.document()->isUndoRedoEnabled());
}

TEST(SearchMemo, ASolutionBlockInAnEmptyMemoKeepsItsEmptyFirstLine) {
    QPlainTextEdit memo;
    AppendKeptLines(memo, SolutionBlock(1));
    EXPECT_EQ(MemoLines(memo), SolutionBlock(1));
}

TEST(SearchMemo, ClearingEmptiesAndStartsTheCountAgain) {
    constexpr int kKept = 10;
    QPlainTextEdit memo;
    // 30 blocks of five lines make 150 kept lines; a record of them that outlived the clear could
    // push the memo past 10 + 1 blocks.
    for (int n = 1; n <= 30; ++n)
        AppendKeptLines(memo, SolutionBlock(n));
    ClearSearchMemo(memo);
    EXPECT_TRUE(memo.toPlainText().isEmpty());
    for (int line = 0; line < 100; ++line)
        AppendTraceLine(memo, "step " + std::to_string(line), kKept);
    EXPECT_LE(memo.document()->blockCount(), kKept + 1);
}
