#include "solver/candidates.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "util/letters.h"

WordList CollectWords(const std::function<bool(std::string&)>& nextWord) {
    WordList words;
    std::string word;
    while (nextWord(word))
        words.push_back(UpperLetters(word));
    return words;
}

std::string LetterPool(const TCaserec& c) {
    std::string pool = c.FillLetters;
    for (char letter : c.GridLetters)
        if (letter >= 'A' && letter <= 'Z')
            pool += letter;
    return pool;
}

bool SolutionFitsCase(const TCaserec& c) {
    const auto cells = static_cast<std::size_t>(c.Size) * static_cast<std::size_t>(c.Size);
    if (c.Size <= 0 || c.Solution.size() != cells || c.GridLetters.size() != cells ||
        !OnlyLettersAToZ(c.Solution))
        return false;
    for (std::size_t i = 0; i < cells; ++i)
        if (c.GridLetters[i] >= 'A' && c.GridLetters[i] <= 'Z' && c.GridLetters[i] != c.Solution[i])
            return false;
    std::string letters = c.Solution, pool = LetterPool(c);
    SortLetters(letters);
    SortLetters(pool);
    return letters == pool;
}

bool SpelledFromPool(const std::string& word, const std::string& pool) {
    return PoolSpeller(pool).Spells(word);
}

void SortSlotsByCount(std::vector<WordList>& lists, std::vector<int>& order) {
    const std::size_t n = lists.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (lists[i].size() > lists[j].size()) {
                std::swap(lists[i], lists[j]);
                std::swap(order[i], order[j]);
            }
}

namespace {

char CellOfLine(const std::string& cells, int size, char kind, int line, int i) {
    return kind == 'C' ? cells[i * size + line] : cells[line * size + i];
}

// The filled cells of a line: where they are in it, and their letters.
class FilledCells {
public:
    FilledCells(const std::string& cells, int size, char kind, int line) {
        for (int i = 0; i < size; ++i)
            if (const char cell = CellOfLine(cells, size, kind, line, i); cell != ' ')
                cells_.push_back({i, cell});
    }
    bool None() const { return cells_.empty(); }
    // The word fits the line when every filled cell of the line holds the
    // word's letter at the same position.
    bool Fit(const std::string& word) const {
        for (const auto& [position, letter] : cells_)
            if (word[position] != letter)
                return false;
        return true;
    }

private:
    std::vector<std::pair<int, char>> cells_;
};

// The candidates that fit each line of the kind, in candidate order. Each list
// is given its room at once: growing it word by word would copy the words
// already in it and write to ever new memory.
std::vector<WordList> WordsPerLine(const std::string& cells, int size, char kind,
                                   const WordList& candidates) {
    std::vector<WordList> lists(size);
    for (int line = 0; line < size; ++line) {
        const FilledCells filled(cells, size, kind, line);
        // A line without a filled cell takes every candidate.
        if (filled.None()) {
            lists[line] = candidates;
            continue;
        }
        const auto fits = [&](const std::string& word) { return filled.Fit(word); };
        lists[line].reserve(std::count_if(candidates.begin(), candidates.end(), fits));
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(lists[line]), fits);
    }
    return lists;
}

} // namespace

SearchPlan PrepareSearch(int size, std::string pool, std::string cells, const WordList& words) {
    SearchPlan plan;
    plan.Size = size;
    SortLetters(pool);
    plan.Pool = std::move(pool);
    plan.Cells = std::move(cells);
    PoolSpeller speller(plan.Pool);
    plan.Candidates.reserve(words.size()); // its room at once, as for the lines' lists
    for (const std::string& word : words)
        if (static_cast<int>(word.size()) == size && OnlyLettersAToZ(word) && speller.Spells(word))
            plan.Candidates.push_back(word);

    plan.ColWords = WordsPerLine(plan.Cells, size, 'C', plan.Candidates);
    plan.RowWords = WordsPerLine(plan.Cells, size, 'R', plan.Candidates);
    for (int i = 0; i < size; ++i) {
        plan.ColOrder.push_back(i);
        plan.RowOrder.push_back(i);
    }
    SortSlotsByCount(plan.ColWords, plan.ColOrder);
    SortSlotsByCount(plan.RowWords, plan.RowOrder);
    for (int t = 0; t < size; ++t) {
        plan.Slots.push_back(
            {'C', plan.ColOrder[t], static_cast<int>(plan.ColWords[t].size()), &plan.ColWords[t]});
        plan.Slots.push_back(
            {'R', plan.RowOrder[t], static_cast<int>(plan.RowWords[t].size()), &plan.RowWords[t]});
    }
    return plan;
}

std::vector<std::string> PreparationTrace(const SearchPlan& plan) {
    std::vector<std::string> lines;
    lines.push_back(std::to_string(plan.Candidates.size()) + " words before pruning");
    char text[64];
    for (const TSlotrec& slot : plan.Slots) {
        if (slot.Kind == 'C')
            std::snprintf(text, sizeof text, "Col %d, %d words", slot.Line, slot.WordCount);
        else
            std::snprintf(text, sizeof text, "Row: %d.  %d words", slot.Line, slot.WordCount);
        lines.push_back(text);
    }
    return lines;
}
