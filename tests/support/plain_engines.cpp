/*
 * Two recursive backtrackers do the work behind the free functions at the end. The search places
 * one word per level into a copy of the grid, while pool counts and used words are shared by all
 * levels and put back after each word. The generator keeps a single grid, fills it column by
 * column and overwrites a column when its word fails. Each object serves one run, since its
 * counters and stop flag are not reset.
 */
#include "plain_engines.h"

#include <algorithm>
#include <array>

namespace {

using TGrid = std::vector<std::vector<char>>; // [column][row], ' ' free

// Keeps remaining_ equal to the pool minus the letters now in the grid, so placing and removing a
// word must stay exact opposites. The plan and the events are held by reference and must outlive
// the run.
class PlainSearcher {
public:
    PlainSearcher(const SearchPlan& plan, bool duplicates, const SearchEvents& events)
        : plan_(plan), duplicates_(duplicates), events_(events), size_(plan.Size),
          literal_(static_cast<bool>(events.Trace)) {}

    SearchResult Run() {
        if (size_ < 3 || size_ > 5 || static_cast<int>(plan_.Cells.size()) != size_ * size_)
            return result_;
        TGrid grid(size_, std::vector<char>(size_));
        for (int c = 0; c < size_; ++c)
            for (int r = 0; r < size_; ++r)
                grid[c][r] = plan_.Cells[r * size_ + c];
        // The call also fills remaining_, so it has to stand first in the condition. A literal
        // walk goes on even after a mismatch.
        if (!PoolMatchesFreeCells(grid) && !literal_)
            return result_;
        TryLevel(0, grid);
        return result_;
    }

private:
    bool PoolMatchesFreeCells(const TGrid& grid) {
        for (char letter : plan_.Pool)
            ++remaining_[Code(letter)];
        int free = 0;
        for (int c = 0; c < size_; ++c)
            for (int r = 0; r < size_; ++r) {
                if (grid[c][r] == ' ')
                    ++free;
                else
                    --remaining_[Code(grid[c][r])];
            }
        int left = 0;
        // A negative count means the cells hold more of a letter than the pool: pool PATOREDEN
        // with two T's pre-filled gives 1 - 2 = -1. What is left must be capitals, exactly as many
        // as there are free cells.
        for (int letter = 0; letter < 256; ++letter) {
            const int count = remaining_[letter];
            if (count < 0 || (count > 0 && (letter < 'A' || letter > 'Z')))
                return false;
            left += count;
        }
        return left == free;
    }

    static char& Cell(TGrid& grid, const TSlotrec& slot, int i) {
        return slot.Kind == 'C' ? grid[slot.Line][i] : grid[i][slot.Line];
    }
    static char Cell(const TGrid& grid, const TSlotrec& slot, int i) {
        return slot.Kind == 'C' ? grid[slot.Line][i] : grid[i][slot.Line];
    }
    static int Code(char letter) { return static_cast<unsigned char>(letter); }

    bool FitsSlot(const TGrid& grid, const TSlotrec& slot, const std::string& word) const {
        if (!duplicates_ &&
            std::find(usedWords_.begin(), usedWords_.end(), word) != usedWords_.end())
            return false;
        for (int i = 0; i < size_; ++i) {
            char cell = Cell(grid, slot, i);
            if (cell != ' ' && cell != word[i])
                return false;
        }
        return true;
    }

    // The pool rule: the letters the word adds must still be in the pool. The
    // literal walk applies it to full grids only.
    bool PoolHasLetters(const TGrid& grid, const TSlotrec& slot, const std::string& word) {
        if (literal_)
            return true;
        std::array<int, 256> needed{};
        // Repeats within the word add up: two A's for two free cells with one A left fail at the
        // second, 2 > 1. Letters already in the grid cost nothing.
        for (int i = 0; i < size_; ++i)
            if (Cell(grid, slot, i) == ' ' && ++needed[Code(word[i])] > remaining_[Code(word[i])])
                return false;
        return true;
    }

    // A step is counted before Pump is asked, so the call that sees the stop counts too. The loop
    // does not look at Stopped: after a stop each remaining fitting word is still placed, traced
    // and removed, and its deeper call returns at once. Six fitting first words and a stop at the
    // second step make 1 + 6 = 7 steps.
    void TryLevel(int level, const TGrid& grid) {
        ++result_.Steps;
        if (events_.Pump && events_.Pump())
            result_.Stopped = true;
        if (result_.Stopped)
            return;
        if (level == 2 * size_) {
            if (HoldsExactlyThePool(grid))
                ReportSolution(grid);
            return;
        }
        const TSlotrec& slot = plan_.Slots[level];
        for (int k = 0; k < slot.WordCount; ++k) {
            TGrid copy = grid;
            const std::string& word = (*slot.Words)[k];
            if (!FitsSlot(copy, slot, word) || !PoolHasLetters(copy, slot, word))
                continue;
            for (int i = 0; i < size_; ++i) {
                char& cell = Cell(copy, slot, i);
                if (cell == ' ')
                    --remaining_[Code(word[i])];
                cell = word[i];
            }
            if (events_.Trace)
                events_.Trace(TraceLine(level, "Trying", word, slot.Kind, slot.Line));
            if (!duplicates_)
                usedWords_.push_back(word);
            TryLevel(level + 1, copy);
            if (!duplicates_)
                usedWords_.pop_back();
            if (events_.Trace)
                events_.Trace(TraceLine(level, "Removing", word, slot.Kind, slot.Line));
            // Reads grid, not copy: copy has no free cell left in this slot, and letters that
            // stood there before were not taken from the pool by this word.
            for (int i = 0; i < size_; ++i)
                if (Cell(grid, slot, i) == ' ')
                    ++remaining_[Code(word[i])];
        }
    }

    // Looks for excess only. When pool and grid have the same number of letters, no excess also
    // means no shortage.
    bool HoldsExactlyThePool(const TGrid& grid) const {
        std::array<int, 256> letters{};
        for (char letter : plan_.Pool)
            ++letters[Code(letter)];
        for (const std::vector<char>& column : grid)
            for (char letter : column)
                if (--letters[Code(letter)] < 0)
                    return false;
        return true;
    }

    void ReportSolution(const TGrid& grid) {
        ++result_.Solutions;
        std::string text;
        for (int r = 0; r < size_; ++r)
            for (int c = 0; c < size_; ++c)
                text += grid[c][r];
        if (events_.Solution && !events_.Solution(text))
            result_.Stopped = true;
    }

    const SearchPlan& plan_;
    const bool duplicates_;
    const SearchEvents& events_;
    const int size_;
    const bool literal_;
    std::array<int, 256> remaining_{};
    std::vector<std::string> usedWords_;
    SearchResult result_;
};

// Columns are words because they are copied from the list; rows become words because their
// prefixes are checked up to full length. The list must be sorted and each word at least size
// letters long.
class PlainFiller {
public:
    PlainFiller(const std::vector<std::string>& words, int size, const GenerateEvents& events)
        : words_(words), size_(size), events_(events), grid_(size, std::string(size, ' ')) {}

    std::optional<std::string> Run() {
        bool ok = false;
        int attempts = 0;
        do {
            ok = FillColumn(0);
            if (events_.Pump && events_.Pump())
                tag_ = 1;
            ++attempts;
            // Asked after attempts 16, 32 and so on. A grid finished in the same pass is still
            // returned, since ok alone decides the result.
            if (attempts % 16 == 0 && events_.KeepLooking && !events_.KeepLooking(attempts))
                tag_ = 1;
        } while (!ok && tag_ == 0);
        if (!ok)
            return std::nullopt;
        std::string solution;
        for (const std::string& row : grid_)
            solution += row;
        return solution;
    }

private:
    bool FillColumn(int col) {
        if (events_.Pump && events_.Pump())
            tag_ = 1;
        if (tag_ > 0)
            return false;
        const int n = static_cast<int>(words_.size());
        // Drawn before the full-grid check, so a finished grid uses one more: four draws for size
        // 3 when no column fails. Moving it would change how many draws a grid consumes.
        const int start = events_.Draw(n);
        int i = start;
        if (col == size_)
            return true;
        do {
            for (int r = 0; r < size_; ++r)
                grid_[r][col] = words_[i][r];
            bool ok = RowPrefixesOK(col) && FillColumn(col + 1);
            if (ok)
                return true;
            // Wraps round the list so that each word gets one turn: n = 5 and start 3 give 3, 4,
            // 0, 1, 2. A failed column needs no clearing, since the next word overwrites it and
            // the prefix check ignores columns further right.
            i = (i + 1) % n;
        } while (i != start);
        return false;
    }

    bool RowPrefixesOK(int col) const {
        for (int r = 0; r < size_; ++r) {
            const std::string prefix = grid_[r].substr(0, col + 1);
            // In a sorted list the first word not below the prefix starts with it if any word
            // does, so looking at this one word is enough.
            auto first = std::lower_bound(words_.begin(), words_.end(), prefix);
            if (first == words_.end() || first->compare(0, col + 1, prefix) != 0)
                return false;
        }
        return true;
    }

    const std::vector<std::string>& words_;
    const int size_;
    const GenerateEvents& events_;
    std::vector<std::string> grid_; // [row][column]
    int tag_ = 0;
};

} // namespace

SearchResult PlainSearch(const SearchPlan& plan, bool duplicates, const SearchEvents& events) {
    return PlainSearcher(plan, duplicates, events).Run();
}

std::vector<std::string> PlainTracedMemo(const SearchPlan& plan, bool duplicates) {
    std::vector<std::string> lines = PreparationTrace(plan);
    int found = 0;
    SearchEvents events;
    events.Trace = [&](const std::string& line) { lines.push_back(line); };
    // A solution's block lands between the Trying and Removing lines of its last word.
    events.Solution = [&](const std::string& solution) {
        for (const std::string& line : SolutionLines(++found, solution, plan.Size))
            lines.push_back(line);
        return true;
    };
    PlainSearch(plan, duplicates, events);
    return lines;
}

std::optional<std::string> PlainGenerate(const std::vector<std::string>& sortedWords, int size,
                                         const GenerateEvents& events) {
    // An empty list would leave nothing to draw from and make the wrap-around divide by zero.
    if (size < 3 || size > 5 || sortedWords.empty())
        return std::nullopt;
    return PlainFiller(sortedWords, size, events).Run();
}

bool StartsWith(const std::vector<std::string>& all, const std::vector<std::string>& first) {
    // The size test comes first because std::equal would otherwise read past the end of all. An
    // empty first gives true.
    return first.size() <= all.size() && std::equal(first.begin(), first.end(), all.begin());
}
