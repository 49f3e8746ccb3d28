#include "generator/grid_filler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "util/letters.h"

namespace {

constexpr int kMaxSize = GeneratorTables::kMaxSize;

bool ListFitsSize(const std::vector<std::string>& words, int size) {
    if (size < 3 || size > kMaxSize || words.empty())
        return false;
    return std::all_of(words.begin(), words.end(), [size](const std::string& word) {
        return static_cast<int>(word.size()) == size;
    });
}

// Letters two neighbouring words of the sorted list share from the first on.
int SharedLetters(const std::string& a, const std::string& b) {
    const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<int>(differ.first - a.begin());
}

using RowNodes = std::array<int, kMaxSize>;

class Filler {
public:
    Filler(const GeneratorTables& tables, const GenerateEvents& events)
        : tables_(tables), size_(tables.Size()), count_(tables.WordCount()), events_(events) {}

    std::optional<std::string> Run() {
        RowNodes roots{};
        bool ok = false;
        int attempts = 0;
        do {
            ok = FillColumn(0, roots);
            if (events_.Pump && events_.Pump())
                stopped_ = true;
            ++attempts;
            if (attempts % 16 == 0 && events_.KeepLooking && !events_.KeepLooking(attempts))
                stopped_ = true;
        } while (!ok && !stopped_ && !tables_.Pinned());
        if (!ok)
            return std::nullopt;
        return GridText();
    }

private:
    // The grid of the columns placed so far, row by row.
    std::string GridText() const {
        std::string grid;
        for (int r = 0; r < size_; ++r)
            for (int c = 0; c < size_; ++c)
                grid += static_cast<char>('A' + tables_.Letter(column_[c], r));
        return grid;
    }

    bool FillColumn(int col, const RowNodes& rows) {
        if (events_.Pump && events_.Pump())
            stopped_ = true;
        if (stopped_)
            return false;
        const int start = events_.Draw(count_);
        if (col == size_)
            return !events_.DistinctWords || GridWordsDiffer(GridText(), size_);
        if (col == tables_.PinnedColumn())
            return Walk(col, rows, tables_.FirstPinned(), tables_.EndPinned());
        return Walk(col, rows, start, count_) || Walk(col, rows, 0, start);
    }

    // Tries the words from..to-1 in column col, in order, passing over every
    // word whose letters do not extend the rows' prefixes: the walk goes down
    // the tree of the words' prefixes, from node at depth row, only by letters
    // that extend both the column's prefix and row's prefix, so the words it
    // reaches are those that fit, in the list's order.
    bool Walk(int col, const RowNodes& rows, int from, int to) {
        RowNodes next;
        return Descend(col, rows, next, 0, 0, from, to);
    }

    bool Descend(int col, const RowNodes& rows, RowNodes& next, int node, int row, int from,
                 int to) {
        if (tables_.EndWord(node) <= from || tables_.FirstWord(node) >= to)
            return false;
        if (row == size_)
            return TryWords(col, next, std::max(tables_.FirstWord(node), from),
                            std::min(tables_.EndWord(node), to));
        for (std::uint32_t letters = tables_.Extensions(node) & tables_.Extensions(rows[row]) &
                                     tables_.RowLetters(row, col);
             letters; letters &= letters - 1) {
            const int letter = std::countr_zero(letters);
            next[row] = tables_.Child(rows[row], letter);
            if (Descend(col, rows, next, tables_.Child(node, letter), row + 1, from, to))
                return true;
            if (stopped_)
                return false;
        }
        return false;
    }

    // Words from..to-1 are one word, repeated in the list: each is placed in turn.
    bool TryWords(int col, const RowNodes& next, int from, int to) {
        for (int i = from; i < to; ++i) {
            column_[col] = i;
            if (FillColumn(col + 1, next))
                return true;
            if (stopped_)
                return false;
        }
        return false;
    }

    const GeneratorTables& tables_;
    const int size_;
    const int count_;
    const GenerateEvents& events_;
    std::array<int, kMaxSize> column_{};
    bool stopped_ = false;
};

} // namespace

GeneratorTables::GeneratorTables(const std::vector<std::string>& sortedWords, int size) {
    if (!ListFitsSize(sortedWords, size))
        return;
    size_ = size;
    count_ = static_cast<int>(sortedWords.size());
    letters_.resize(sortedWords.size() * static_cast<std::size_t>(size));
    for (int i = 0; i < count_; ++i)
        for (int r = 0; r < size_; ++r)
            letters_[At(i, r)] = static_cast<std::uint8_t>(sortedWords[i][r] - 'A');
    BuildPrefixTree(sortedWords);
}

// In a sorted list a word adds one node for each letter after those it shares
// with the word before, so the tree's size is known before it is filled; the
// words below a node are a run of the list, the run grows with each word that
// passes through the node.
void GeneratorTables::BuildPrefixTree(const std::vector<std::string>& words) {
    std::size_t nodes = 1;
    for (int i = 0; i < count_; ++i)
        nodes +=
            static_cast<std::size_t>(size_ - (i > 0 ? SharedLetters(words[i - 1], words[i]) : 0));
    std::array<int, kLetters> none;
    none.fill(-1);
    child_.assign(nodes, none);
    extensions_.assign(nodes, 0);
    firstWord_.assign(nodes, 0);
    endWord_.assign(nodes, 0);
    endWord_[0] = count_;
    int used = 1;
    for (int i = 0; i < count_; ++i) {
        int node = 0;
        for (int r = 0; r < size_; ++r) {
            const int letter = Letter(i, r);
            int& next = child_[node][letter];
            if (next < 0) {
                next = used++;
                extensions_[node] |= std::uint32_t{1} << letter;
                firstWord_[next] = i;
            }
            node = next;
            endWord_[node] = i + 1;
        }
    }
}

bool GeneratorTables::Pin(const std::string& word, bool inRow, int index) {
    if (!MakesGrids() || static_cast<int>(word.size()) != size_ || index < 0 || index >= size_)
        return false;
    int node = 0;
    for (char c : word) {
        const int letter = c - 'A';
        if (letter < 0 || letter >= kLetters || (node = Child(node, letter)) < 0)
            return false;
    }
    Unpin();
    if (inRow) {
        pinnedRow_ = index;
        for (int c = 0; c < size_; ++c)
            pinnedLetters_[c] = word[c] - 'A';
    } else {
        pinnedColumn_ = index;
        pinnedFirst_ = FirstWord(node);
        pinnedEnd_ = EndWord(node);
    }
    return true;
}

std::vector<std::string> SortedWordList(std::vector<std::string> words) {
    for (std::string& word : words)
        word = UpperLetters(std::move(word));
    std::erase_if(words, [](const std::string& word) { return !OnlyLettersAToZ(word); });
    std::sort(words.begin(), words.end());
    return words;
}

std::optional<std::string> GenerateGrid(const std::vector<std::string>& sortedWords, int size,
                                        const GenerateEvents& events) {
    return GenerateGrid(GeneratorTables(sortedWords, size), events);
}

std::optional<std::string> GenerateGrid(const GeneratorTables& tables,
                                        const GenerateEvents& events) {
    if (!tables.MakesGrids())
        return std::nullopt;
    return Filler(tables, events).Run();
}
