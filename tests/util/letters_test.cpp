/*
 * Checks sorting, shuffling and upper-casing of letters with small tables and fixed seeds.
 * Shuffling draws from one program-wide generator, so each shuffle test seeds it first and does
 * not depend on the tests run before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "util/letters.h"
#include "util/random.h"

TEST(SortLetters, SortsByUnsignedCode) {
    struct Row {
        std::string in, out;
    };
    const Row rows[] = {
        {"YEANTRAU", "AAENRTUY"},
        {"", ""},
        {"Q", "Q"},
        {"B A", " AB"},
        {"ZAZA", "AAZZ"},
        // Bytes above 127 sort after the letters, as unsigned codes.
        {"\xC4Z", "Z\xC4"},
    };
    for (const Row& row : rows) {
        std::string s = row.in;
        SortLetters(s);
        EXPECT_EQ(s, row.out) << "from \"" << row.in << "\"";
    }
}

TEST(Shuffle, SmallArraysStayAndDrawNothing) {
    for (std::vector<std::int32_t> a : {std::vector<std::int32_t>{}, {5}}) {
        SeedProgramRandom(11);
        const auto before = a;
        Shuffle(a);
        EXPECT_EQ(a, before);
        // No draw happened: the generator gives the same next value as a fresh one.
        std::mt19937 fresh(11);
        EXPECT_EQ(ProgramRandom()(), fresh());
    }
}

TEST(Shuffle, GivesAPermutationThatDependsOnlyOnTheSeed) {
    std::vector<std::int32_t> a(9);
    std::iota(a.begin(), a.end(), 1);
    SeedProgramRandom(3);
    auto first = a;
    Shuffle(first);
    SeedProgramRandom(3);
    auto second = a;
    Shuffle(second);
    EXPECT_EQ(first, second);
    // A shuffle may by chance return its input, so this check holds for the chosen seed, not for
    // shuffling in general.
    EXPECT_NE(first, a);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, a);
}

// Three values have 3! = 6 orders. With 300 fair shuffles a missing order is practically
// impossible, and the fixed seed makes the outcome repeat.
TEST(Shuffle, ReachesEveryOrderOfThree) {
    SeedProgramRandom(1);
    std::set<std::vector<std::int32_t>> seen;
    for (int i = 0; i < 300; ++i) {
        std::vector<std::int32_t> a{1, 2, 3};
        Shuffle(a);
        seen.insert(a);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(UpperLetters, ChangesOnlyLowerCaseLetters) {
    EXPECT_EQ(UpperLetters("ab.Z z1\xE4"), "AB.Z Z1\xE4");
}
