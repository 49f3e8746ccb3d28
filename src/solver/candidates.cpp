#include "solver/candidates.h"

#include <algorithm>
#include <cstdio>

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

bool SpelledFromPool(const std::string& word, const std::string& pool) {
    std::string scratch = pool;
    for (auto letter = word.rbegin(); letter != word.rend(); ++letter) {
        auto found = scratch.find(*letter);
        if (found == std::string::npos)
            return false;
        scratch.erase(found, 1);
    }
    return true;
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

// The word fits the line when every filled cell of the line holds the word's
// letter at the same position.
bool FitsLine(const std::string& cells, int size, char kind, int line, const std::string& word) {
    for (int i = 0; i < size; ++i) {
        char cell = kind == 'C' ? cells[i * size + line] : cells[line * size + i];
        if (cell != ' ' && cell != word[i])
            return false;
    }
    return true;
}

} // namespace

SearchPlan PrepareSearch(int size, std::string pool, std::string cells, const WordList& words) {
    SearchPlan plan;
    plan.Size = size;
    SortLetters(pool);
    plan.Pool = std::move(pool);
    plan.Cells = std::move(cells);
    for (const std::string& word : words)
        if (static_cast<int>(word.size()) == size && OnlyLettersAToZ(word) &&
            SpelledFromPool(word, plan.Pool))
            plan.Candidates.push_back(word);

    plan.ColWords.assign(size, {});
    plan.RowWords.assign(size, {});
    for (const std::string& word : plan.Candidates) {
        for (int c = 0; c < size; ++c)
            if (FitsLine(plan.Cells, size, 'C', c, word))
                plan.ColWords[c].push_back(word);
        for (int r = 0; r < size; ++r)
            if (FitsLine(plan.Cells, size, 'R', r, word))
                plan.RowWords[r].push_back(word);
    }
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
