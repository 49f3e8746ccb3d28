#pragma once
// The start-up case as the tests meet it again and again: its section in the
// puzzle library and its cells on the screen grid.

#include <string>
#include <vector>

// The start-up case saved with the medium dictionary and duplicates not allowed.
inline constexpr const char* kDefaultSection = "[Default]\n"
                                               "Size=3\n"
                                               "FillLetters=AAENRTUY\n"
                                               "GridLetters=..B......\n"
                                               "Solution=TUBERAANY\n"
                                               "Dictionary=0\n"
                                               "Duplicates=0\n";

// The start-up case on the grid, row by row: only the B of the top-right cell.
inline const std::vector<std::string> kDefaultCaseCells = {" ", " ", "B", " ", " ",
                                                           " ", " ", " ", " "};
