// The search tables: slots whose lists hold the same words share one set of
// tables, and each word's entry there holds its letters.

#include <gtest/gtest.h>

#include "solver/candidates.h"
#include "solver/slot_tables.h"

namespace {

// Column 0 and row 0 both need P first, in two lists of their own; column 2
// and row 2 both need T last; column 1 and row 1 take every candidate.
SearchPlan PlanWithEqualListsInDifferentPlaces() {
    const WordList words = {"PAT", "PIT", "TOP", "POT", "TIP", "APT", "TAP"};
    return PrepareSearch(3, "AIOPPPTTT", "P       T", words);
}

// A plan of size 3 with the lists given for column 0, row 0, column 1, row
// 1, column 2 and row 2, in that slot order.
SearchPlan PlanOfLists(const std::vector<WordList>& lists) {
    SearchPlan plan;
    plan.Size = 3;
    plan.Cells = std::string(9, ' ');
    for (int line = 0; line < 3; ++line) {
        plan.ColWords.push_back(lists[2 * line]);
        plan.RowWords.push_back(lists[2 * line + 1]);
    }
    for (int line = 0; line < 3; ++line) {
        const auto count = [](const WordList& list) { return static_cast<int>(list.size()); };
        plan.Slots.push_back({'C', line, count(plan.ColWords[line]), &plan.ColWords[line]});
        plan.Slots.push_back({'R', line, count(plan.RowWords[line]), &plan.RowWords[line]});
    }
    return plan;
}

TEST(SlotTables, SlotsShareTablesExactlyWhenTheirListsHoldTheSameWords) {
    const WordList pit = {"PAT", "PIT"}, pip = {"PAT", "PIP"}, top = {"TOP"};
    std::vector<SearchPlan> plans;
    plans.push_back(PlanWithEqualListsInDifferentPlaces());
    plans.push_back(PlanOfLists({pit, pip, pit, pip, top, top})); // the last letter differs
    plans.push_back(PlanOfLists({pit, {"PAT"}, pit, {"PIT", "PAT"}, {"PAT"}, top}));
    plans.push_back(PlanOfLists({top, pit, pip, pit, top, pip}));
    for (std::size_t p = 0; p < plans.size(); ++p) {
        const SearchPlan& plan = plans[p];
        ASSERT_TRUE(SlotTables::Searchable(plan));
        const SlotTables tables(plan);
        int shared = 0;
        for (int t = 0; t < tables.SlotCount(); ++t) {
            ASSERT_GT(plan.Slots[t].WordCount, 0); // an empty list has no tables to share
            for (int u = 0; u < t; ++u) {
                const bool sameWords = *plan.Slots[t].Words == *plan.Slots[u].Words;
                EXPECT_EQ(tables.Slot(t).firstWord == tables.Slot(u).firstWord, sameWords)
                    << "plan " << p << ", slots " << u << " and " << t;
                shared += sameWords;
            }
        }
        EXPECT_GT(shared, 1) << "plan " << p; // equal lists that are not one list
    }
}

TEST(SlotTables, EachWordsEntryHoldsItsLettersAndEqualWordsOneIdentity) {
    const SearchPlan plan = PlanWithEqualListsInDifferentPlaces();
    const SlotTables tables(plan);
    std::vector<std::pair<std::string, int>> identities;
    for (int t = 0; t < tables.SlotCount(); ++t) {
        const SlotTable& slot = tables.Slot(t);
        ASSERT_EQ(slot.wordCount, plan.Slots[t].WordCount);
        for (int k = 0; k < slot.wordCount; ++k) {
            const std::string& word = (*plan.Slots[t].Words)[k];
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(tables.Letters(slot, k)[i], word[i] - 'A') << word;
            identities.emplace_back(word, tables.WordId(slot, k));
        }
    }
    for (const auto& [word, id] : identities)
        for (const auto& [other, otherId] : identities)
            EXPECT_EQ(word == other, id == otherId) << word << " " << other;
}

} // namespace
