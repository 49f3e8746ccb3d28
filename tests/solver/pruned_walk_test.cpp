#include <gtest/gtest.h>

#include "solver/search_engine.h"

namespace {

// Every word of the given length over the first `letters` letters, each
// followed by `tail`.
WordList EveryWord(int length, int letters, const std::string& tail) {
    WordList words;
    int count = 1;
    for (int i = 0; i < length; ++i)
        count *= letters;
    for (int n = 0; n < count; ++n) {
        std::string word;
        for (int i = 0, rest = n; i < length; ++i, rest /= letters)
            word.insert(word.begin(), static_cast<char>('A' + rest % letters));
        words.push_back(word + tail);
    }
    return words;
}

// Without a trace, the cells' letter sets are kept consistent with both their
// lines and compared with the pool after every placement, so these cases end
// without a step below the first word; checking only the lines that cross the
// placed word takes dozens of steps on the second, millions on the first.
TEST(PrunedWalk, APoolTheCellsCannotTakeIsRefusedBelowTheFirstWord) {
    WordList endsInD = EveryWord(3, 3, "D");
    endsInD.push_back("DDDD");
    struct Case {
        const char* what;
        WordList words;
        std::string pool;
    };
    const Case cases[] = {
        // Every grid of A to D is made of words; no cell can take the E.
        {"an E no word has", EveryWord(4, 4, ""), "AAAABBBBCCCCDDDE"},
        // Every grid has the last row and column DDDD: seven cells can take
        // nothing but D, and the pool has six.
        {"too few of the letter some cells must take", endsInD, "AAAABBBBCCDDDDDD"},
    };
    for (const Case& c : cases) {
        const SearchPlan plan = PrepareSearch(4, c.pool, std::string(16, ' '), c.words);
        const SearchResult result = RunSearchOnThreads(plan, true, {}, 1);
        EXPECT_EQ(result.Solutions, 0) << c.what;
        // One step for each first word placed, none below.
        EXPECT_LE(result.Steps, plan.Slots[0].WordCount) << c.what;
    }
}

} // namespace
