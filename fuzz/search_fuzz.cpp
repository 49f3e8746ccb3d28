// Feeds small random cases to the search: a few words over a few letters, a
// pool, pre-filled cells, either duplicates rule. The untraced search must find
// the yardstick's solutions in the yardstick's order on any number of threads;
// the traced search must write the literal walk's lines, also when stopped at
// a given step.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/plain_engines.h"

namespace {

// Reads the input a byte at a time; zeros once it is used up.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    int Next() { return at_ < size_ ? data_[at_++] : 0; }
    int Below(int n) { return Next() % n; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

constexpr std::int64_t kMostPlainSteps = 1500;
// Repeated words make every grid of them a solution many times over: the
// answer "do not continue" ends the search after this many.
constexpr std::size_t kMostSolutions = 2000;
// Between its own steps the calling thread of a search on threads pumps only
// every few milliseconds: such a search is stopped by the clock as well.
constexpr std::chrono::milliseconds kLongestThreadedRun{50};

struct Run {
    SearchResult result;
    std::vector<std::string> solutions, trace;
};

// stopAt: the pump step that stops the search, 0 for none; the clock stops it
// too when clockToo is set.
template <typename Engine>
Run Search(Engine engine, const SearchPlan& plan, bool duplicates, bool trace, std::int64_t stopAt,
           bool clockToo = false) {
    Run run;
    std::int64_t pumps = 0;
    SearchEvents events;
    const auto start = std::chrono::steady_clock::now();
    events.Pump = [&] {
        return stopAt > 0 &&
               (++pumps >= stopAt ||
                (clockToo && std::chrono::steady_clock::now() - start > kLongestThreadedRun));
    };
    events.Solution = [&](const std::string& grid) {
        run.solutions.push_back(grid);
        return run.solutions.size() < kMostSolutions;
    };
    if (trace)
        events.Trace = [&](const std::string& line) { run.trace.push_back(line); };
    run.result = engine(plan, duplicates, events);
    return run;
}

void Require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const int gridSize = 3 + bytes.Below(3);
    const int letters = 2 + bytes.Below(5);
    const bool duplicates = bytes.Below(2) == 1;
    const int wordCount = 1 + bytes.Below(gridSize == 5 ? 12 : 30);
    WordList words;
    for (int w = 0; w < wordCount; ++w) {
        std::string word;
        for (int i = 0; i < gridSize; ++i)
            word += static_cast<char>('A' + bytes.Below(letters));
        words.push_back(word);
    }
    // The pool: the letters of some of the words (a grid of them may be a
    // solution), then random ones.
    std::string pool;
    for (int r = 0; r < gridSize; ++r) {
        const std::string& word = words[bytes.Below(wordCount)];
        pool += bytes.Below(4) == 0 ? std::string(gridSize, 'A' + bytes.Below(letters)) : word;
    }
    std::string cells(gridSize * gridSize, ' ');
    for (int hints = bytes.Below(4); hints > 0; --hints) {
        const int cell = bytes.Below(gridSize * gridSize);
        cells[cell] = pool[cell];
    }
    const SearchPlan plan = PrepareSearch(gridSize, pool, cells, words);

    const Run plain = Search(PlainSearch, plan, duplicates, false, kMostPlainSteps);
    const int threads = 1 + bytes.Below(4);
    const Run fast =
        Search([threads](const SearchPlan& p, bool d,
                         const SearchEvents& e) { return RunSearchOnThreads(p, d, e, threads); },
               plan, duplicates, false, kMostPlainSteps, true);
    // A stopped search has reported the first of the whole search's solutions.
    if (!plain.result.Stopped && !fast.result.Stopped)
        Require(fast.solutions == plain.solutions);
    else if (fast.solutions.size() < plain.solutions.size())
        Require(StartsWith(plain.solutions, fast.solutions));
    else
        Require(StartsWith(fast.solutions, plain.solutions));
    Require(fast.result.Solutions == static_cast<int>(fast.solutions.size()));

    // The traced walk, stopped at a given step or after a bound on its length.
    const std::int64_t stopAt = 1 + bytes.Next() * 8 + bytes.Next();
    const Run literal = Search(PlainSearch, plan, duplicates, true, stopAt);
    const Run traced = Search(RunSearch, plan, duplicates, true, stopAt);
    Require(traced.trace == literal.trace);
    Require(traced.solutions == literal.solutions);
    Require(traced.result.Stopped == literal.result.Stopped);
    if (!literal.result.Stopped && !plain.result.Stopped)
        Require(literal.solutions == plain.solutions);
    return 0;
}
