// The play time: from the first letter to the solved grid, without the time
// the window spends minimised.

#include <gtest/gtest.h>

#include "play/play_timer.h"

namespace {

using namespace std::chrono_literals;

// A fixed starting point: the timer is handed each time as an argument, so no test has to wait.
const PlayTimer::Clock::time_point T0{};

TEST(PlayTimer, RunsFromTheStartAndShowsMinutesAndSeconds) {
    PlayTimer timer;
    EXPECT_EQ(timer.Caption(T0), "");
    timer.Start(T0 + 5s);
    EXPECT_TRUE(timer.Running());
    EXPECT_EQ(timer.Caption(T0 + 5s), "0:00");
    EXPECT_EQ(timer.Caption(T0 + 5s + 999ms), "0:00");
    EXPECT_EQ(timer.Caption(T0 + 70s), "1:05");
    // Counting from 5 s gives 65 s at 70 s; a restart at 60 s would give 10 s.
    timer.Start(T0 + 60s); // a later letter does not start it again
    EXPECT_EQ(timer.Elapsed(T0 + 70s), 65s);
}

TEST(PlayTimer, APauseLeavesOutTheTimeUntilResumed) {
    PlayTimer timer;
    timer.Start(T0);
    timer.Pause(T0 + 10s);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.Caption(T0 + 500s), "0:10");
    timer.Resume(T0 + 500s);
    // 10 s before the pause and 20 s after the resume; the 490 s between do not count.
    EXPECT_EQ(timer.Elapsed(T0 + 520s), 30s);
}

// A solved grid holds the time and shows the first solve's; a grid in play
// again runs on from where the time stood.
TEST(PlayTimer, TheTimeFollowsTheGridAndKeepsTheFirstSolve) {
    PlayTimer timer;
    timer.Start(T0);
    EXPECT_TRUE(timer.Solve(T0 + 56s));
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.Caption(T0 + 900s), "Solved in 0:56");
    timer.Start(T0 + 900s); // a letter placed on the solved grid does not run it
    EXPECT_EQ(timer.Caption(T0 + 950s), "Solved in 0:56");

    timer.FollowGrid(T0 + 1000s, false);
    EXPECT_TRUE(timer.Running());
    EXPECT_EQ(timer.Caption(T0 + 1010s), "1:06");
    EXPECT_FALSE(timer.Solve(T0 + 1030s)); // a second solve is no first one
    EXPECT_EQ(timer.Caption(T0 + 1100s), "Solved in 0:56");
    timer.FollowGrid(T0 + 1200s, true); // solved again: still held
    timer.FollowGrid(T0 + 1300s, false);
    EXPECT_EQ(timer.Caption(T0 + 1300s), "1:26");

    timer.Reset();
    EXPECT_EQ(timer.Caption(T0 + 1300s), "");
    timer.Start(T0 + 1300s);
    EXPECT_TRUE(timer.Solve(T0 + 1307s));
    EXPECT_EQ(timer.Caption(T0 + 1400s), "Solved in 0:07");
}

TEST(PlayTimer, ASolvedGridAndAMinimisedWindowHoldTheTimeAlike) {
    PlayTimer timer;
    timer.Start(T0);
    timer.FollowGrid(T0 + 10s, true); // solved without a first solve: the time shows
    EXPECT_EQ(timer.Caption(T0 + 99s), "0:10");
    timer.Pause(T0 + 20s);
    timer.FollowGrid(T0 + 30s, false);
    EXPECT_FALSE(timer.Running()); // still minimised
    timer.Resume(T0 + 40s);
    EXPECT_EQ(timer.Elapsed(T0 + 45s), 15s);
}

TEST(PlayTimer, AStretchLeftOutIsNoPlayTime) {
    PlayTimer timer;
    timer.LeaveOut(5s); // nothing to leave out before the start
    timer.Start(T0);
    timer.LeaveOut(20s);
    EXPECT_EQ(timer.Elapsed(T0 + 30s), 10s);
    timer.FollowGrid(T0 + 30s, true);
    timer.LeaveOut(100s); // a held time stays as it is
    EXPECT_EQ(timer.Elapsed(T0 + 500s), 10s);
}

TEST(PlayTimer, NothingStartsItButAStart) {
    PlayTimer timer;
    timer.Resume(T0);
    timer.FollowGrid(T0 + 5s, false);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.Caption(T0 + 9s), "");
    timer.Start(T0 + 10s);
    EXPECT_EQ(timer.Caption(T0 + 12s), "0:02");
}

// A game kept between runs takes its time along: a time in play runs on from
// where it was taken up (a minimised window is shown again), a solved grid
// holds its time and its first solve.
TEST(PlayTimer, AKeptTimeIsTakenUpWhereItWasLeft) {
    PlayTimer playing, minimised, solved, fresh;
    playing.Start(T0);
    minimised.Start(T0);
    minimised.Pause(T0 + 30s);
    solved.Start(T0);
    solved.Solve(T0 + 20s);
    struct Row {
        const char* name;
        const PlayTimer& timer;
        std::chrono::seconds played;
        std::string caption; // ten seconds after it was taken up
        bool firstSolve;     // a solve after it was taken up is the first
    };
    const Row rows[] = {
        {"playing", playing, 42s, "0:52", true},
        {"minimised", minimised, 30s, "0:40", true},
        {"solved", solved, 20s, "Solved in 0:20", false},
        {"not started", fresh, 0s, "", true},
    };
    for (const Row& row : rows) {
        const PlayTimer::Kept kept = row.timer.Keep(T0 + 42s);
        EXPECT_EQ(kept.Played, row.played) << row.name;
        PlayTimer again;
        again.TakeUp(kept, T0 + 1000s);
        EXPECT_EQ(again.Caption(T0 + 1010s), row.caption) << row.name;
        EXPECT_EQ(again.Keep(T0 + 1000s), kept) << row.name;
        EXPECT_EQ(again.Solve(T0 + 1010s), row.firstSolve) << row.name;
    }
}

TEST(PlayTimer, TimeTextHasTwoDigitSeconds) {
    // Minutes run on past 59 without hours: 4500 s is 75 minutes.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {0s, "0:00"},  {7s, "0:07"},    {59s, "0:59"},
        {60s, "1:00"}, {750s, "12:30"}, {4500s, "75:00"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(PlayTimeText(time), text) << time.count();
}

} // namespace
