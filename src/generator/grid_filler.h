#pragma once
// Random grid generation: fills a Size x Size grid column by column, from left
// to right, so that every column and every row is a word of the list. Each
// column walks the word list from its own random start, wrapping around, and a
// column is kept only when every row read so far begins some word of the list.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/case.h" // GridWordsDiffer

struct GenerateEvents {
    // Called at every step and after every attempt; returns true to stop.
    std::function<bool()> Pump;
    // A uniformly distributed integer from 0 to n - 1; one draw per column call.
    std::function<int(int n)> Draw;
    // Asked after every 16th failed attempt with the attempt count; false stops.
    std::function<bool(int attempts)> KeepLooking;
    // When set, the walk passes over every complete grid in which a word stands
    // twice (in two rows, two columns, or a row and a column) and goes on.
    bool DistinctWords = false;
};

// The list as the generator walks it: upper case, in ascending order.
std::vector<std::string> SortedWordList(std::vector<std::string> words);

// What the generator reads while it fills a grid, made once from a sorted word
// list and a size and then shared by every grid made from that list: the
// words' letters and the tree of the list's prefixes. A node of the tree is a
// prefix; it knows the letters that extend it and the run of words of the
// sorted list that begin with it.
class GeneratorTables {
public:
    static constexpr int kMaxSize = 5;
    static constexpr int kLetters = 26;

    // sortedWords: from SortedWordList. A size outside 3..5, an empty list or a
    // word of another length gives tables that make no grid.
    GeneratorTables(const std::vector<std::string>& sortedWords, int size);

    bool MakesGrids() const { return count_ > 0; }
    int Size() const { return size_; }
    int WordCount() const { return count_; }
    // The letter (0 for A .. 25 for Z) of word i in row r.
    int Letter(int word, int row) const { return letters_[At(word, row)]; }
    // The prefix node extended by letter, or -1 when no word begins so; node 0
    // is the empty prefix.
    int Child(int node, int letter) const { return child_[node][letter]; }
    // Bit L set when letter L extends the node's prefix.
    std::uint32_t Extensions(int node) const { return extensions_[node]; }
    // The words that begin with the node's prefix: FirstWord(node) to
    // EndWord(node) - 1.
    int FirstWord(int node) const { return firstWord_[node]; }
    int EndWord(int node) const { return endWord_[node]; }

    // A word that every grid made from the tables holds in one line, the row
    // or column index (from 0), as a puzzle maker may ask. Pin returns false,
    // and pins nothing, when the word is not of the list or index is out of
    // the grid; Unpin lets the grids be free again. A grid with a pinned word
    // is looked for once: one attempt, from whatever start, walks every grid
    // that holds the word there.
    bool Pin(const std::string& word, bool inRow, int index);
    void Unpin() { pinnedRow_ = pinnedColumn_ = -1; }
    bool Pinned() const { return pinnedRow_ >= 0 || pinnedColumn_ >= 0; }
    // The column whose words are only FirstPinned() to EndPinned() - 1, or -1.
    int PinnedColumn() const { return pinnedColumn_; }
    int FirstPinned() const { return pinnedFirst_; }
    int EndPinned() const { return pinnedEnd_; }
    // The letters column col may take in row: every letter, or the pinned
    // row's letter there.
    std::uint32_t RowLetters(int row, int col) const {
        return row == pinnedRow_ ? std::uint32_t{1} << pinnedLetters_[col] : ~std::uint32_t{0};
    }

private:
    std::size_t At(int word, int row) const {
        return static_cast<std::size_t>(word) * static_cast<std::size_t>(size_) +
               static_cast<std::size_t>(row);
    }
    void BuildPrefixTree(const std::vector<std::string>& words);

    int size_ = 0;
    int count_ = 0;
    std::vector<std::uint8_t> letters_;
    std::vector<std::array<int, kLetters>> child_;
    std::vector<std::uint32_t> extensions_;
    std::vector<int> firstWord_, endWord_;
    int pinnedRow_ = -1, pinnedColumn_ = -1;
    int pinnedFirst_ = 0, pinnedEnd_ = 0;
    std::array<int, kMaxSize> pinnedLetters_{};
};

// sortedWords: all words of length size (3..5), from SortedWordList. Returns the
// grid row by row, or nothing when no grid was found or the run was stopped.
std::optional<std::string> GenerateGrid(const std::vector<std::string>& sortedWords, int size,
                                        const GenerateEvents& events);

// The same from tables made before: the same draws give the same grid.
std::optional<std::string> GenerateGrid(const GeneratorTables& tables,
                                        const GenerateEvents& events);
