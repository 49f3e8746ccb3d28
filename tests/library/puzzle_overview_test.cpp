// The saved puzzles as the Manage puzzles list describes them.

#include <gtest/gtest.h>

#include "library/puzzle_file.h"
#include "library/puzzle_overview.h"

namespace {

// Flattens an overview to plain strings, so that a whole library compares as one table, in file
// order.
std::vector<std::string> Row(const PuzzleOverview& p) {
    return {p.Name, p.Size, p.Dictionary, p.Solution};
}

} // namespace

TEST(PuzzleOverview, DescribesEachSectionAsLoadingWouldTakeIt) {
    // Five has 25 letters for its 5x5 grid, so its solution is known; Short has 3 where 4x4 needs
    // 16. Bare, with no keys, shows the defaults 3x3 and Large. Dictionary 7 also ends at Large,
    // while -3 gives none.
    const TPuzzleFile library =
        TPuzzleFile::FromText("[Five]\nSize=5\nSolution=ABCDEFGHIJKLMNOPQRSTUVWXY\nDictionary=0\n"
                              "[Short]\nSize=4\nSolution=ABC\nDictionary=7\n"
                              "[Bare]\n"
                              "[None]\nDictionary=-3\nSolution=\n");
    std::vector<std::vector<std::string>> rows;
    for (const PuzzleOverview& p : OverviewOf(library))
        rows.push_back(Row(p));
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"Five", "5x5", "Medium", "known"},
                                                           {"Short", "4x4", "Large", "not known"},
                                                           {"Bare", "3x3", "Large", "not known"},
                                                           {"None", "3x3", "none", "not known"}}));
}
