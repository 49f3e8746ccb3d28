#pragma once
// Candidate preparation for the solution search: the letter pool of a case, the
// words that can be spelled from it, their distribution over the columns and
// rows by the pre-filled cells, and the slot order (fewest candidates first).

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/caserec.h"
#include "util/letters.h"

using WordList = std::vector<std::string>;

// One search slot: a column ('C') or a row ('R') with its candidate words.
struct TSlotrec {
    char Kind = 'C';
    int Line = 0;
    int WordCount = 0;
    const WordList* Words = nullptr; // owned by SearchPlan::ColWords / RowWords
};

// Every word that nextWord yields (the dictionary's plain words of the grid's
// length), upper-cased, in the order given.
WordList CollectWords(const std::function<bool(std::string&)>& nextWord);

// The case's letters: FillLetters followed by the letters A..Z of GridLetters
// (unsorted; the search sorts it with SortLetters).
std::string LetterPool(const TCaserec& c);

// True when c's solution is one of its grids as the pool rule has it: Size*Size
// letters A to Z that are the case's letters (LetterPool) in some order, with
// every pre-filled letter in its own cell. Whether its lines are words is not
// asked.
bool SolutionFitsCase(const TCaserec& c);

// True when the word's letters, repetitions included, are contained in the pool.
bool SpelledFromPool(const std::string& word, const std::string& pool);

// Sorts lists by ascending word count by exchanges of pairs (i, j), i < j, and
// applies the same exchanges to order. Equal counts are never exchanged.
void SortSlotsByCount(std::vector<WordList>& lists, std::vector<int>& order);

// Everything the search needs: the candidate lists per line, the slots in search
// order, the pool and the starting cells.
struct SearchPlan {
    int Size = 0;
    std::string Pool;  // sorted letters, Size*Size of them
    std::string Cells; // row by row, ' ' for a free cell
    WordList Candidates;
    std::vector<WordList> ColWords, RowWords;
    std::vector<int> ColOrder, RowOrder;
    std::vector<TSlotrec> Slots;

    SearchPlan() = default;
    SearchPlan(const SearchPlan&) = delete; // Slots point into the lists
    SearchPlan& operator=(const SearchPlan&) = delete;
    SearchPlan(SearchPlan&&) = default;
    SearchPlan& operator=(SearchPlan&&) = default;
};

// words: the dictionary's words of length size, upper case, in dictionary order
// (words with characters other than A..Z never fit a grid and are left out).
// pool: the letter pool, in any order; cells: Size*Size characters row by row, ' ' free.
SearchPlan PrepareSearch(int size, std::string pool, std::string cells, const WordList& words);

// The trace of the preparation: "%d words before pruning", then one line per slot.
std::vector<std::string> PreparationTrace(const SearchPlan& plan);
