#pragma once
// The saved puzzles as the "Manage puzzles" list shows them: one row of texts
// per section of the library, in file order.

#include <string>
#include <vector>

class TPuzzleFile;

struct PuzzleOverview {
    std::string Name;
    std::string Size;       // "4x4"
    std::string Dictionary; // "Medium", "Large", or "none" for a choice that loads none
    std::string Solution;   // "known" when it holds Size x Size letters, else "not known"
};

std::vector<PuzzleOverview> OverviewOf(const TPuzzleFile& library);
