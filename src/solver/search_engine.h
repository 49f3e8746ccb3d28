#pragma once
// The depth-first search over the slots of a SearchPlan. It reports every grid
// whose rows and columns are candidate words of their lines and whose letters,
// pre-filled cells included, are exactly the letter pool; with duplicates
// refused, no word stands twice in one grid. Solutions come in the order of the
// plain slot-by-slot walk (level k tries the words of Slots[k] in list order).
// With a trace the search is that walk step for step (literal_walk.h); without
// one it is a pruned walk shared out over threads (parallel_search.h). The
// callbacks are always called on the thread that runs the search, which need
// not be the window's.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/candidates.h"

struct SearchEvents {
    // Called at every search step of the calling thread, and every few
    // milliseconds while it waits for the others; returns true to stop.
    std::function<bool()> Pump;
    // Receives the Trying/Removing lines; leave empty for no trace. With a trace
    // every placement of the plain walk is made, so every line of it is written.
    std::function<void(const std::string&)> Trace;
    // A solution, row by row; returns true to go on searching.
    std::function<bool(const std::string&)> Solution;
};

struct SearchResult {
    int Solutions = 0;
    std::int64_t Steps = 0; // search steps (calls of the level routine)
    bool Stopped = false;
};

// duplicates: taken once for the whole search (true allows a word twice).
// Without a trace it uses as many threads as this process may run on, at most 16,
// and none besides the calling one for a search that ends within a few milliseconds.
// An exception on any thread ends the search and is thrown again from here.
SearchResult RunSearch(const SearchPlan& plan, bool duplicates, const SearchEvents& events);

// The same on the given number of threads (0: as RunSearch).
SearchResult RunSearchOnThreads(const SearchPlan& plan, bool duplicates, const SearchEvents& events,
                                int threads);

// The count label's caption: the count and the run time, whole days left out.
std::string SolutionCountCaption(int count, std::chrono::milliseconds elapsed);

// The trace line of one placement at a level, e.g. "   Level 1: Trying ABC in row 0".
std::string TraceLine(int level, const char* action, const std::string& word, char kind, int line);

// The memo's lines for the number-th solution: an empty line, "Solution #n",
// then the grid's rows.
std::vector<std::string> SolutionLines(int number, const std::string& grid, int size);
