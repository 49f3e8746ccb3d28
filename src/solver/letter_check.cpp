#include "solver/letter_check.h"

#include <algorithm>
#include <optional>

#include "puzzle/case.h"
#include "solver/search_engine.h"
#include "util/letters.h"

int LetterCheck::WrongCount() const {
    return static_cast<int>(std::count(Wrong.begin(), Wrong.end(), true));
}

namespace {

bool IsLetter(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

// Finds single solutions of one case with further cells fixed.
class SolutionFinder {
public:
    SolutionFinder(const TCaserec& c, const WordList& words, bool duplicates,
                   const std::function<bool()>& stop)
        : size_(c.Size), pool_(LetterPool(c)), duplicates_(duplicates), stop_(stop) {
        for (char ch : c.GridLetters)
            hints_ += IsLetter(ch) ? ch : ' ';
        // The words that can be spelled from the pool are the same for every
        // search; the first preparation picks them out once.
        words_ = PrepareSearch(size_, pool_, hints_, words).Candidates;
    }

    const std::string& Hints() const { return hints_; }
    bool Stopped() const { return stopped_; }

    // The first solution with the given cells (' ' free) on top of the hints.
    std::optional<std::string> FirstSolution(const std::string& cells) {
        if (stopped_)
            return std::nullopt;
        std::optional<std::string> found;
        SearchEvents events;
        events.Pump = [this] { return stopped_ = stopped_ || stop_(); };
        events.Solution = [&found](const std::string& solution) {
            found = solution;
            return false;
        };
        RunSearch(PrepareSearch(size_, pool_, cells, words_), duplicates_, events);
        return found;
    }

private:
    int size_;
    std::string pool_;
    std::string hints_;
    WordList words_;
    bool duplicates_;
    const std::function<bool()>& stop_;
    bool stopped_ = false;
};

// The stored solution when it is one of the case: its letters are the pool's,
// it keeps every pre-filled cell and it follows the duplicates rule.
bool StoredSolutionFits(const TCaserec& c, bool duplicates) {
    return SolutionFitsCase(c) && (duplicates || GridWordsDiffer(c.Solution, c.Size));
}

// The grid's letters that can stand beside the hints: a letter on a pre-filled
// cell other than its hint stands in no solution.
std::string LettersOverHints(const std::string& grid, const std::string& hints) {
    std::string cells = hints;
    for (std::size_t i = 0; i < grid.size(); ++i)
        if (IsLetter(grid[i]) && (hints[i] == ' ' || hints[i] == grid[i]))
            cells[i] = grid[i];
    return cells;
}

// The grid's letters that have been seen in a solution.
class Cleared {
public:
    explicit Cleared(const std::string& grid) : grid_(grid), cleared_(grid.size(), false) {}

    void By(const std::string& solution) {
        solutionSeen_ = true;
        for (std::size_t i = 0; i < grid_.size(); ++i)
            if (grid_[i] == solution[i])
                cleared_[i] = true;
    }
    bool SolutionSeen() const { return solutionSeen_; }
    bool Letter(std::size_t i) const { return cleared_[i]; }
    bool AllLetters() const {
        for (std::size_t i = 0; i < grid_.size(); ++i)
            if (IsLetter(grid_[i]) && !cleared_[i])
                return false;
        return true;
    }

private:
    const std::string& grid_;
    std::vector<bool> cleared_;
    bool solutionSeen_ = false;
};

bool FitsCase(const TCaserec& c, const std::string& grid) {
    const auto cellCount = static_cast<std::size_t>(c.Size) * static_cast<std::size_t>(c.Size);
    return c.Size > 0 && grid.size() == cellCount && c.GridLetters.size() == cellCount &&
           LetterPool(c).size() == cellCount;
}

// A solution holding the grid's letter at i, when one exists.
std::optional<std::string> SolutionWithLetter(SolutionFinder& finder, const std::string& grid,
                                              std::size_t i) {
    std::string cells = finder.Hints();
    if (cells[i] != ' ' && cells[i] != grid[i])
        return std::nullopt;
    cells[i] = grid[i];
    return finder.FirstSolution(cells);
}

} // namespace

LetterCheck CheckLetters(const TCaserec& c, const std::string& grid, const WordList& words,
                         bool duplicates, const std::function<bool()>& stop) {
    LetterCheck check;
    check.Wrong.assign(grid.size(), false);
    if (!FitsCase(c, grid))
        return check;
    SolutionFinder finder(c, words, duplicates, stop);
    Cleared cleared(grid);
    if (StoredSolutionFits(c, duplicates))
        cleared.By(c.Solution);
    if (!cleared.AllLetters())
        if (const auto found = finder.FirstSolution(LettersOverHints(grid, finder.Hints())))
            cleared.By(*found);
    if (!cleared.SolutionSeen())
        if (const auto found = finder.FirstSolution(finder.Hints()))
            cleared.By(*found);
    check.HasSolution = cleared.SolutionSeen();
    for (std::size_t i = 0; check.HasSolution && i < grid.size(); ++i) {
        if (!IsLetter(grid[i]) || cleared.Letter(i))
            continue;
        if (const auto found = SolutionWithLetter(finder, grid, i))
            cleared.By(*found);
        else
            check.Wrong[i] = true;
    }
    check.Stopped = finder.Stopped();
    if (check.Stopped)
        check.Wrong.assign(grid.size(), false);
    return check;
}

std::string LetterCheckMessage(const LetterCheck& check) {
    if (check.Stopped)
        return "Check stopped";
    if (!check.HasSolution)
        return "This puzzle has no solution";
    const int wrong = check.WrongCount();
    if (wrong == 0)
        return "All letters can still lead to a solution";
    if (wrong == 1)
        return "1 letter is wrong";
    return std::to_string(wrong) + " letters are wrong";
}
