#pragma once
// One puzzle case: its size, its pool of letters still to place, its pre-filled
// cells and, when known, its solution. Cells are listed row by row: the cell in
// column c and row r is character r*Size + c (from 0) of GridLetters and Solution.

#include <cstdint>
#include <string>

struct TCaserec {
    std::string Name;
    std::int32_t Size = 3;
    std::string FillLetters;
    // One character per cell: a letter for a pre-filled cell, "." for an empty one.
    std::string GridLetters;
    std::int32_t PrefilledCount = 0;
    // Size*Size letters when a solution is known; any other length (as a rule 0) otherwise.
    std::string Solution;
    std::int32_t Dictionary = 0; // 0 medium, 1 large
    std::int32_t StartHints = 0;

    bool operator==(const TCaserec&) const = default;
};
