#include "generator/grid_filler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>

#include "util/letters.h"

namespace {

constexpr int kMaxSize = 5;
constexpr int kLetters = 26;

// The prefixes of the word list as a tree: node 0 is the empty prefix, and
// child[node][L] is the prefix extended by letter L, or -1 when no word begins so.
class PrefixTree {
public:
    explicit PrefixTree(const std::vector<std::string>& words) : child_(1, Empty()) {
        for (const std::string& word : words) {
            int node = 0;
            for (char c : word) {
                if (child_[node][c - 'A'] < 0) {
                    child_[node][c - 'A'] = static_cast<int>(child_.size());
                    child_.push_back(Empty());
                }
                node = child_[node][c - 'A'];
            }
        }
    }
    int Child(int node, int letter) const { return child_[node][letter]; }

private:
    static std::array<int, kLetters> Empty() {
        std::array<int, kLetters> none;
        none.fill(-1);
        return none;
    }
    std::vector<std::array<int, kLetters>> child_;
};

using RowNodes = std::array<int, kMaxSize>;

class Filler {
public:
    Filler(const std::vector<std::string>& words, int size, const GenerateEvents& events)
        : words_(words), size_(size), count_(static_cast<int>(words.size())), events_(events),
          tree_(words), letters_(words.size() * size), runEnd_(words.size() * size) {
        for (int i = 0; i < count_; ++i)
            for (int r = 0; r < size_; ++r)
                letters_[At(i, r)] = static_cast<std::uint8_t>(words_[i][r] - 'A');
        // runEnd_(i, r): the first word after i that differs from it in rows 0..r.
        for (int i = count_ - 1; i >= 0; --i) {
            bool same = i + 1 < count_;
            for (int r = 0; r < size_; ++r) {
                same = same && words_[i + 1][r] == words_[i][r];
                runEnd_[At(i, r)] = same ? runEnd_[At(i + 1, r)] : i + 1;
            }
        }
    }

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
        } while (!ok && !stopped_);
        if (!ok)
            return std::nullopt;
        return GridText();
    }

private:
    std::size_t At(int word, int row) const { return static_cast<std::size_t>(word) * size_ + row; }

    // The grid of the columns placed so far, row by row.
    std::string GridText() const {
        std::string grid;
        for (int r = 0; r < size_; ++r)
            for (int c = 0; c < size_; ++c)
                grid += words_[column_[c]][r];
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
        return Walk(col, rows, start, count_) || Walk(col, rows, 0, start);
    }

    // Tries the words from..to-1 in column col, in order. A word whose letters
    // do not extend the rows' prefixes is passed over together with the words
    // after it that share its letters up to the first failing row.
    bool Walk(int col, const RowNodes& rows, int from, int to) {
        for (int i = from; i < to;) {
            RowNodes next;
            int r = 0;
            for (; r < size_; ++r) {
                next[r] = tree_.Child(rows[r], letters_[At(i, r)]);
                if (next[r] < 0)
                    break;
            }
            if (r < size_) {
                i = std::min(runEnd_[At(i, r)], to);
                continue;
            }
            column_[col] = i;
            if (FillColumn(col + 1, next))
                return true;
            if (stopped_)
                return false;
            ++i;
        }
        return false;
    }

    const std::vector<std::string>& words_;
    const int size_;
    const int count_;
    const GenerateEvents& events_;
    const PrefixTree tree_;
    std::vector<std::uint8_t> letters_;
    std::vector<int> runEnd_;
    std::array<int, kMaxSize> column_{};
    bool stopped_ = false;
};

} // namespace

bool GridWordsDiffer(const std::string& grid, int size) {
    std::set<std::string> words;
    for (int i = 0; i < size; ++i) {
        std::string column;
        for (int r = 0; r < size; ++r)
            column += grid[r * size + i];
        words.insert(grid.substr(i * size, size));
        words.insert(column);
    }
    return static_cast<int>(words.size()) == 2 * size;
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
    if (size < 3 || size > kMaxSize || sortedWords.empty())
        return std::nullopt;
    for (const std::string& word : sortedWords)
        if (static_cast<int>(word.size()) != size)
            return std::nullopt;
    return Filler(sortedWords, size, events).Run();
}
