// A word pinned to a line of every grid, the required word tried line after
// line, and the word lists that keep words out of the grids.

#include <gtest/gtest.h>

#include <set>

#include "generator/word_constraints.h"
#include "util/random.h"

namespace {

// Their grids of six different words: PAT/ORE/DEN by rows (columns
// POD/ARE/TEN) and its transpose; the others repeat their rows as columns.
const std::vector<std::string> kWords =
    SortedWordList({"pat", "ore", "den", "pod", "are", "ten", "bat"});

GenerateEvents Events(std::mt19937& random) {
    GenerateEvents events;
    events.Draw = [&random](int n) { return RandomBelow(random, n); };
    events.KeepLooking = [](int) { return false; };
    events.DistinctWords = true;
    return events;
}

struct PinCase {
    const char* Word;
    bool InRow;
    int Index;
    const char* Grid; // the one grid, or "" for none
};

class PinTest : public ::testing::TestWithParam<PinCase> {};

TEST_P(PinTest, EveryGridHoldsThePinnedWordInItsLine) {
    const PinCase pin = GetParam();
    GeneratorTables tables(kWords, 3);
    ASSERT_TRUE(tables.Pin(pin.Word, pin.InRow, pin.Index));
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        std::mt19937 random(seed);
        EXPECT_EQ(GenerateGrid(tables, Events(random)).value_or(""), pin.Grid) << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PinTest,
    ::testing::Values(PinCase{"ARE", true, 1, "PODARETEN"}, PinCase{"ORE", true, 1, "PATOREDEN"},
                      PinCase{"ORE", false, 1, "PODARETEN"}, PinCase{"POD", false, 0, "PATOREDEN"},
                      PinCase{"TEN", true, 2, "PODARETEN"}, PinCase{"ORE", false, 0, ""},
                      PinCase{"BAT", true, 0, ""}),
    [](const auto& info) {
        return std::string(info.param.Word) + (info.param.InRow ? "InRow" : "InColumn") +
               std::to_string(info.param.Index);
    });

TEST(PinTest, OnlyAWordOfTheListInALineOfTheGridIsPinned) {
    GeneratorTables tables(kWords, 3);
    EXPECT_FALSE(tables.Pin("TAP", true, 0));
    EXPECT_FALSE(tables.Pin("PA", true, 0));
    EXPECT_FALSE(tables.Pin("PAT", true, 3));
    EXPECT_FALSE(tables.Pin("P@T", false, 0));
    EXPECT_FALSE(tables.Pinned());
    ASSERT_TRUE(tables.Pin("PAT", true, 0));
    EXPECT_TRUE(tables.Pinned());
    tables.Unpin();
    std::set<std::string> grids;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        std::mt19937 random(seed);
        grids.insert(GenerateGrid(tables, Events(random)).value());
    }
    EXPECT_EQ(grids, (std::set<std::string>{"PATOREDEN", "PODARETEN"}));
}

TEST(MakeWithWordTest, TheWordGoesToWhicheverLineHoldsIt) {
    GeneratorTables tables(kWords, 3);
    std::set<std::string> grids;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        std::mt19937 random(seed);
        const GenerateEvents events = Events(random);
        const std::optional<std::string> grid = MakeWithWord<std::string>(
            tables, "ORE", random, [&] { return GenerateGrid(tables, events); });
        ASSERT_TRUE(grid) << seed;
        grids.insert(*grid);
        EXPECT_FALSE(tables.Pinned());
    }
    // ORE stands in row 1 of the one grid and in column 1 of the other.
    EXPECT_EQ(grids, (std::set<std::string>{"PATOREDEN", "PODARETEN"}));

    // BAT stands only in the grid that repeats its words.
    std::mt19937 random(1);
    const GenerateEvents events = Events(random);
    EXPECT_FALSE(MakeWithWord<std::string>(tables, "BAT", random,
                                           [&] { return GenerateGrid(tables, events); }));
    EXPECT_EQ(MakeWithWord<std::string>(tables, "", random, [] { return std::string("free"); }),
              "free");
}

TEST(WordListTest, ListedWordsAreTheLettersOnlyWordsOfTheLengthInUpperCase) {
    EXPECT_EQ(ListedWords("dog\nCat\r\nCAT ox\n\tzebra don't\ntea  \nd0g\n", 3),
              (std::vector<std::string>{"CAT", "DOG", "TEA"}));
    EXPECT_EQ(ListedWords("", 3), std::vector<std::string>{});
}

TEST(WordListTest, LeavingWordsOutTakesEveryCopyOfThem) {
    const std::vector<std::string> words = {"ARE", "ARE", "BAT", "TEN"};
    EXPECT_EQ(WithoutWords(words, {"ARE"}), (std::vector<std::string>{"BAT", "TEN"}));
    EXPECT_EQ(WithoutWords(words, {"BAT", "ZOO"}), (std::vector<std::string>{"ARE", "ARE", "TEN"}));
}

} // namespace
