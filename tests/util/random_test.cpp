/*
 * Checks the range and the repeatability of random draws, both with a generator passed in and with
 * the shared program one.
 */
#include <gtest/gtest.h>

#include <set>

#include "util/random.h"

TEST(RandomBelow, StaysInRangeAndReachesEveryValue) {
    std::mt19937 generator(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = RandomBelow(generator, 9);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 9);
        seen.insert(value);
    }
    // Nine distinct values within 0 to 8 mean that none was missed.
    EXPECT_EQ(seen.size(), 9u);
}

TEST(RandomBelow, SameSeedReplaysTheSameDraws) {
    SeedProgramRandom(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(RandomBelow(1000));
    SeedProgramRandom(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RandomBelow(1000), first[i]);
}
