#include "solver/search_engine.h"

#include "solver/literal_walk.h"
#include "solver/parallel_search.h"

SearchResult RunSearch(const SearchPlan& plan, bool duplicates, const SearchEvents& events) {
    return RunSearchOnThreads(plan, duplicates, events, 0);
}

SearchResult RunSearchOnThreads(const SearchPlan& plan, bool duplicates, const SearchEvents& events,
                                int threads) {
    if (events.Trace)
        return RunLiteralWalk(plan, duplicates, events);
    SearchTuning tuning;
    tuning.threads = threads;
    return RunPrunedSearch(plan, duplicates, events, tuning);
}
