// The record of play: solves kept across saves, grouped by size and level with
// help apart, and the streaks of days with a solved puzzle.

#include <gtest/gtest.h>

#include "progress/statistics.h"
#include "support/temporary_folder.h"

namespace {

// Checks the record of solves from its file up to the text shown to the player: adding and reading
// back, skipping bad lines, grouping, streaks and the final report. Apart from the tests of file
// text, solves are made by this helper, mostly straight in memory. Days are passed in as text, so
// the expected results do not depend on the date the tests run; only the last check asks for the
// real one.
SolveRecord Solve(std::string day, int size, std::string level, bool helped, std::int64_t seconds,
                  bool ofTheDay = false) {
    return {std::move(day), size, std::move(level), helped, seconds, ofTheDay};
}

TEST(Statistics, SolvesAddUpAcrossSaves) {
    TemporaryFolder folder;
    const std::string path = (folder.path() / kStatisticsFileName).string();
    EXPECT_EQ(ReadStatistics(path), Statistics()) << "no file: no solves";
    const SolveRecord first = Solve("2026-12-30", 3, "", false, 65);
    const SolveRecord second = Solve("2026-12-31", 5, "Medium", true, 300, true);
    std::string reason;
    ASSERT_TRUE(AddSolve(path, first, reason)) << reason;
    ASSERT_TRUE(AddSolve(path, second, reason)) << reason;
    EXPECT_EQ(ReadStatistics(path).Solves, (std::vector<SolveRecord>{first, second}));
    // Saving replaces the whole file, where AddSolve keeps the solves already there.
    ASSERT_TRUE(SaveStatistics(path, Statistics(), reason)) << reason;
    EXPECT_EQ(ReadStatistics(path), Statistics()) << "a reset forgets them";
}

TEST(Statistics, LinesThatAreNoSolveArePassedOver) {
    // Only Solve1 is good. The others have, in order, a 30th of February, a size of 6, an unknown
    // level, a missing last field and a time of -5. One bad line does not cost the solves around
    // it.
    const Statistics stats = ParseStatistics("[Statistics]\nSolves=6\n"
                                             "Solve1=2026-12-31 4 Easy 0 70 0\n"
                                             "Solve2=2026-02-30 4 Easy 0 70 0\n"
                                             "Solve3=2026-12-31 6 Easy 0 70 0\n"
                                             "Solve4=2026-12-31 4 Tricky 0 70 0\n"
                                             "Solve5=2026-12-31 4 Easy 0 70\n"
                                             "Solve6=2026-12-31 4 - 1 -5 0\n");
    EXPECT_EQ(stats.Solves, (std::vector<SolveRecord>{Solve("2026-12-31", 4, "Easy", false, 70)}));
}

// The count of a file edited by hand can be any number: the solves are those
// the file holds under their numbers up to it, in the order of their numbers.
TEST(Statistics, AHugeCountReadsTheSolvesTheFileHolds) {
    // The count is the largest 64-bit signed number, so stepping from 1 up to it would never end
    // in practice. Solve07 is not taken for Solve7: a key with a leading zero is passed over.
    const Statistics stats = ParseStatistics("[Statistics]\nSolves=9223372036854775807\n"
                                             "Solve7=2026-12-31 5 Hard 0 90 0\n"
                                             "Solve2=2026-12-30 4 Easy 0 70 0\n"
                                             "Solve07=2026-12-29 3 - 0 50 0\n");
    // Solve2 comes first although the file lists Solve7 before it.
    EXPECT_EQ(stats.Solves, (std::vector<SolveRecord>{Solve("2026-12-30", 4, "Easy", false, 70),
                                                      Solve("2026-12-31", 5, "Hard", false, 90)}));
    EXPECT_EQ(ParseStatistics("[Statistics]\nSolves=1\nSolve2=2026-12-30 4 Easy 0 70 0\n"),
              Statistics())
        << "a solve beyond the count is passed over";
}

TEST(Statistics, GroupsBySizeAndLevelWithHelpApart) {
    Statistics stats;
    for (std::int64_t seconds : {90, 30, 60, 200})
        stats.Solves.push_back(Solve("2026-12-31", 4, "Hard", false, seconds));
    for (std::int64_t seconds : {50, 10, 20})
        stats.Solves.push_back(Solve("2026-12-31", 4, "Hard", true, seconds));
    stats.Solves.push_back(Solve("2026-12-31", 4, "Easy", false, 40));
    stats.Solves.push_back(Solve("2026-12-31", 3, "", false, 25));
    // The last three numbers are count, best and median. Sorted, the four Hard times are 30, 60,
    // 90, 200, so the median is (60 + 90) / 2 = 75; the three with help are 10, 20, 50, with 20 in
    // the middle. The groups come out by size, though the 3x3 solve was added last.
    EXPECT_EQ(GroupSolves(stats), (std::vector<SolveGroup>{
                                      {3, "", false, 1, 25, 25},
                                      {4, "Easy", false, 1, 40, 40},
                                      {4, "Hard", false, 4, 30, 75},
                                      {4, "Hard", true, 3, 10, 20},
                                  }));
}

// A file edited by hand can hold times of any size: the median of two of
// them is their mean all the same.
TEST(Statistics, TheMedianOfTwoHugeTimesIsTheirMean) {
    // One such time fits in 64 bits, but the sum of two, about 18 * 10^18, does not: the limit is
    // near 9.22 * 10^18. The mean has to be found without that sum.
    const std::int64_t huge = 9'000'000'000'000'000'000;
    Statistics stats;
    for (std::int64_t seconds : {huge, huge - 2})
        stats.Solves.push_back(Solve("2026-12-31", 5, "Hard", false, seconds));
    EXPECT_EQ(GroupSolves(stats),
              (std::vector<SolveGroup>{{5, "Hard", false, 2, huge - 2, huge - 1}}));
}

TEST(Statistics, StreaksCountDaysInARow) {
    struct Row {
        std::vector<std::string> days;
        std::string today;
        Streaks streaks;
    };
    // Each pair of numbers is the current streak, then the longest. In the fourth row the last
    // solve is two days before today, so the current streak is 0 while the longest stays 2. In the
    // row across the new year, 30 November to 2 December makes 3, and 31 December with 1 January
    // makes 2. The last row needs the leap day of 2028.
    const Row rows[] = {
        {{}, "2026-12-31", {0, 0}},
        {{"2026-12-31"}, "2026-12-31", {1, 1}},
        // Today has no solve yet: the streak up to yesterday still stands.
        {{"2026-12-29", "2026-12-30"}, "2026-12-31", {2, 2}},
        {{"2026-12-28", "2026-12-29"}, "2026-12-31", {0, 2}},
        // Several solves a day count once; months and years run on.
        {{"2026-11-30", "2026-12-01", "2026-12-01", "2026-12-02", "2026-12-31", "2027-01-01"},
         "2027-01-01",
         {2, 3}},
        {{"2028-02-28", "2028-02-29", "2028-03-01"}, "2028-03-01", {3, 3}},
    };
    for (const Row& row : rows) {
        Statistics stats;
        for (const std::string& day : row.days)
            stats.Solves.push_back(Solve(day, 3, "", false, 10));
        EXPECT_EQ(DayStreaks(stats, row.today), row.streaks) << row.today;
    }
}

TEST(Statistics, TheReportShowsHelpApartAndTheDaysPuzzle) {
    Statistics stats;
    // Both 5x5 solves fall on the same day, but only the first is marked as the puzzle of the day,
    // so the report's last line must give its 5:00 and not the 0:30 solved with help.
    stats.Solves = {Solve("2026-12-30", 3, "", false, 65),
                    Solve("2026-12-31", 5, "Medium", false, 300, true),
                    Solve("2026-12-31", 5, "Medium", true, 30)};
    // Lines end in a carriage return alone. Seconds are padded to two digits, so 65 reads 1:05,
    // and a solve without a level shows its size only.
    EXPECT_EQ(StatisticsReport(stats, "2026-12-31"),
              "Puzzles solved: 2 on your own, 1 with help\r"
              "\rOn your own:\r3x3: 1 solved, best 1:05, median 1:05"
              "\r5x5 Medium: 1 solved, best 5:00, median 5:00\r"
              "\rWith help (next step, hints or a letter check):"
              "\r5x5 Medium: 1 solved, best 0:30, median 0:30\r"
              "\rCurrent streak: 2 days\rLongest streak: 2 days\r"
              "\rPuzzle of the day (2026-12-31): solved in 5:00");
    // With no solves the groups and streaks are left out, but the line on the day's puzzle stays.
    EXPECT_EQ(StatisticsReport(Statistics(), "2027-01-01"),
              "No puzzle solved yet.\r\rPuzzle of the day (2027-01-01): not solved yet");
}

TEST(Statistics, DaysAreDatesOfTheCalendar) {
    EXPECT_EQ(DayText(2026, 1, 5), "2026-01-05");
    // Days are counted from 1970-01-01 as 0.
    EXPECT_EQ(*DayNumber("1970-01-02"), 1);
    // A month 13, a 29 February outside a leap year, a short year, slashes, and a letter in place
    // of the last digit.
    for (const char* text : {"2026-13-01", "2026-02-29", "26-01-01", "2026/01/01", "2026-01-1x"})
        EXPECT_FALSE(DayNumber(text)) << text;
    // Today's date varies, so only its form is checked: DayNumber must accept what LocalToday
    // writes.
    EXPECT_TRUE(DayNumber(LocalToday()));
}

} // namespace
