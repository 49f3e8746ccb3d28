#pragma once
// The rules by which a person fills a grid, and the level they give a puzzle.
//
// The state is the grid's filled cells and the letters still in the pool. The
// candidates of a line (row or column) are the dictionary's words of its length
// that agree with its filled cells, whose letters in its empty cells the pool
// can give, and, unless duplicates are allowed, that are not the word of
// another complete line.
//   One word left (R1): a line with one candidate takes its letters.
//   One letter left (R2): an empty cell that the candidates of its row and of
//     its column and the pool allow one letter takes it; and a pool letter
//     that exactly as many empty cells can take as the pool holds of it goes
//     into each of them.
//   Crossing check (R3): a line's candidate is struck when its letter in some
//     empty cell is one that no candidate of the crossing line has there.
// The rules run in that order, the first that places a letter each time; the
// crossing check runs, until it strikes nothing more, only when the first two
// place nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grading/level.h"
#include "puzzle/caserec.h"
#include "solver/candidates.h"

enum class StepRule {
    OneWord,       // R1: Word is the only candidate of the line
    OneLetter,     // R2: Letter is the only letter the cell allows
    LastLetters,   // R2: the cells are the only ones that can take the pool's Letters
    CrossingCheck, // R3: Struck words of the line fail the crossing lines
};

// A row or a column of the grid; Index from 0.
struct GridLine {
    bool Row = true;
    int Index = 0;
    bool operator==(const GridLine&) const = default;
};

// One step of the reasoning.
struct ReasonStep {
    StepRule Rule = StepRule::OneWord;
    GridLine Line;                   // OneWord, CrossingCheck
    std::string Word;                // OneWord
    char Letter = 0;                 // OneLetter, LastLetters
    std::vector<int> Cells;          // the cells it fills, row by row from 0, ascending
    std::vector<std::string> Struck; // CrossingCheck: the words struck, in list order
};

// Where the rules got to.
enum class RulesOutcome {
    Filled,        // the grid is full: its one answer
    Stalled,       // no rule places a letter any more
    Contradiction, // a line or a cell has nothing left: the case has no answer
};

struct Reasoning {
    RulesOutcome Outcome = RulesOutcome::Stalled;
    bool CrossingCheckRan = false; // R1 and R2 alone stalled at some point
    std::string Cells;             // the grid as the rules left it, '.' for an empty cell
    std::vector<ReasonStep> Steps; // when asked for
};

// The rules on one grid size and one word list, prepared once and then asked
// about many states (the generator grades one grid with many hint sets).
class PuzzleGrader {
public:
    // words: the dictionary's words of length size (those it uses for puzzles),
    // upper case, in any order; repeats and words with other characters than
    // A..Z are left out. letters, when not empty: every state asked about has
    // its pool and filled letters among these, so that only the words they
    // spell need to be kept.
    PuzzleGrader(int size, const WordList& words, bool duplicates, const std::string& letters = "");

    int Size() const { return size_; }
    // The words it keeps: those of the list it was given that can stand in a
    // grid of the size (and that the letters spell), each once, in the order given.
    const WordList& Words() const { return words_; }
    // pool: the letters still to place, in any order; cells: Size*Size
    // characters row by row, '.' or ' ' for an empty cell. The pool must
    // hold as many letters as there are empty cells (otherwise Contradiction).
    // withSteps: fill Reasoning::Steps.
    Reasoning Reason(const std::string& pool, const std::string& cells, bool withSteps) const;

private:
    int size_;
    bool duplicates_;
    WordList words_;
    std::vector<std::uint8_t> letters_; // word i's letters (0 for A) at i * size_
};

// The level of a puzzle known to have one answer (its answers counted, or the
// fewest hints chosen for it), from how far the rules got on it: the rules
// alone then need no answer count.
PuzzleLevel LevelOfOneAnswer(const Reasoning& reasoning);

// A puzzle's grading: its level, or nothing when it has not exactly one answer,
// and the steps of the reasoning from its start, in order.
struct Grading {
    std::optional<PuzzleLevel> Level;
    std::vector<ReasonStep> Steps;
};

// Grades the case of size (3..5), pool and cells (as PuzzleGrader::Reason
// takes them). When the rules stall, the answers are counted to tell a Hard
// puzzle from one with several answers; stop is asked at every step of that
// search and, when it says true, nothing is returned.
std::optional<Grading> GradePuzzle(int size, const std::string& pool, const std::string& cells,
                                   const WordList& words, bool duplicates,
                                   const std::function<bool()>& stop = {});
// The same for a case record: its FillLetters and GridLetters.
std::optional<Grading> GradeCase(const TCaserec& c, const WordList& words, bool duplicates,
                                 const std::function<bool()>& stop = {});

// The window grades a case while the player waits: the rules alone are quick,
// but an answer count can run long on a large dictionary, and one that goes on
// for this many steps leaves the case without a level.
inline constexpr long kMostGradingSteps = 200000;

// The level of a case as GradeCase tells it, or nothing when it has not
// exactly one answer or when telling it takes the answer count more than
// mostSteps steps.
std::optional<PuzzleLevel> LevelWithinSteps(const TCaserec& c, const WordList& words,
                                            bool duplicates, long mostSteps = kMostGradingSteps);

// "easy", "medium", "hard", or "not one answer".
std::string GradingName(const Grading& grading);

// "row 2" or "column 3" (numbered from 1).
std::string LineName(GridLine line);
// "row 2, column 3" for a cell counted row by row from 0.
std::string CellName(int cell, int size);

// The reason as the status bar gives it: "Only TUBER fits row 2", "Only E fits
// row 2, column 3", "Only one cell can take the last K", "Only 2 cells can
// take the last 2 Ks", "TUBAS and TUBES fail the crossing lines of row 2".
std::string StepReason(const ReasonStep& step, int size);
// The step as one line of tessel-cli rate: the rule, the line or cells, the
// word or letter ("R1 row 2 TUBER", "R2 row 2, column 3 E",
// "R2 row 1, column 2; row 3, column 4 K", "R3 row 2 -TUBAS -TUBES").
std::string StepLine(const ReasonStep& step, int size);
