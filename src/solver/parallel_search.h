#pragma once
// The untraced search, shared out over threads while it reports in the plain
// walk's order. The work is a list of pieces in walk order, each the subtree
// below a prefix of words in slot order; any thread takes the first piece not
// yet taken. The first piece is the whole walk, which the calling thread walks
// filling the most constrained slot first from the top: most searches end
// there, alone. A piece that walks too long or finds too many solutions, or the
// whole walk once a helper waits for work, is handed back as the pieces one
// slot deeper, so that the work at the front of the list is always small: the
// calling thread reports each piece's solutions as soon as every piece before
// it is done, and walks pieces itself meanwhile. When no cell is pre-filled and
// every line takes the same word list, the walks leave out the solutions whose
// transposes come earlier in walk order, and the calling thread reports each
// such transpose in its place; once too many transposes wait for their
// places, the rest of the walk is walked again leaving none out, so that what
// a search holds stays bounded however many solutions it has. Helper threads
// start only when the search has run 4 ms (the first starts the others); they
// pause while a solution's callback takes long (a question is open) and while
// many solutions wait to be reported.

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "solver/search_engine.h"

struct SearchTuning {
    int threads = 0; // 0: the cores this process may use, at most kMostThreads
    std::chrono::microseconds helperDelay{4000};
    // Helpers pause while a solution's callback has run this long.
    std::chrono::microseconds longAnswer{1000};
    // A piece may walk this many steps before it is split: a share of the
    // steps walked so far, within these bounds.
    std::int64_t pieceStepsFewest = 2048;
    std::int64_t pieceStepsMost = 16384;
    std::size_t pieceSolutions = 1024;
    // The whole walk, walked first by the calling thread, is split once it has
    // found more solutions than this.
    std::size_t wholeWalkSolutions = 64;
    // Helpers take no new piece while this many solutions wait to be reported.
    std::size_t heldSolutions = 4096;
    // At most this many transposes wait for their places (tens of bytes
    // each); past it the rest of the walk leaves none out.
    std::size_t heldTransposes = std::size_t{1} << 16;
    static constexpr int kMostThreads = 16;
};

SearchResult RunPrunedSearch(const SearchPlan& plan, bool duplicates, const SearchEvents& events,
                             const SearchTuning& tuning);
