// The play time: from the first letter to the solved grid, without the time
// the window spends minimised.

#include <gtest/gtest.h>

#include "play/play_timer.h"

namespace {

using namespace std::chrono_literals;

const PlayTimer::Clock::time_point T0{};

TEST(PlayTimer, RunsFromTheStartAndShowsMinutesAndSeconds) {
    PlayTimer timer;
    EXPECT_EQ(timer.Caption(T0), "");
    timer.Start(T0 + 5s);
    EXPECT_TRUE(timer.Running());
    EXPECT_EQ(timer.Caption(T0 + 5s), "0:00");
    EXPECT_EQ(timer.Caption(T0 + 5s + 999ms), "0:00");
    EXPECT_EQ(timer.Caption(T0 + 70s), "1:05");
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
    EXPECT_EQ(timer.Elapsed(T0 + 520s), 30s);
}

TEST(PlayTimer, SolvedStopsForGoodUntilReset) {
    PlayTimer timer;
    timer.Start(T0);
    timer.Stop(T0 + 135s);
    EXPECT_EQ(timer.Caption(T0 + 900s), "Solved in 2:15");
    timer.Resume(T0 + 900s);
    timer.Start(T0 + 900s);
    timer.Stop(T0 + 999s);
    EXPECT_EQ(timer.Caption(T0 + 999s), "Solved in 2:15");
    timer.Reset();
    EXPECT_EQ(timer.Caption(T0 + 999s), "");
}

TEST(PlayTimer, NothingStartsItButAStart) {
    PlayTimer timer;
    timer.Resume(T0);
    timer.Stop(T0 + 5s);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.Caption(T0 + 9s), "");
    timer.Start(T0 + 10s);
    EXPECT_EQ(timer.Caption(T0 + 12s), "0:02");
}

// A game kept between runs takes its time along: a time in play runs on from
// where it was taken up, a solved one stays solved.
TEST(PlayTimer, AKeptTimeIsTakenUpWhereItWasLeft) {
    PlayTimer playing, paused, solved, fresh;
    playing.Start(T0);
    paused.Start(T0);
    paused.Pause(T0 + 30s);
    solved.Start(T0);
    solved.Stop(T0 + 20s);
    struct Row {
        const char* name;
        const PlayTimer& timer;
        PlayTimer::Kept::Stage stage;
        std::chrono::seconds played, later;
        std::string caption;
    };
    const Row rows[] = {
        {"playing", playing, PlayTimer::Kept::Stage::Playing, 42s, 52s, "0:52"},
        {"paused", paused, PlayTimer::Kept::Stage::Playing, 30s, 40s, "0:40"},
        {"solved", solved, PlayTimer::Kept::Stage::Solved, 20s, 20s, "Solved in 0:20"},
        {"not started", fresh, PlayTimer::Kept::Stage::NotStarted, 0s, 0s, ""},
    };
    for (const Row& row : rows) {
        const PlayTimer::Kept kept = row.timer.Keep(T0 + 42s);
        EXPECT_EQ(kept.At, row.stage) << row.name;
        EXPECT_EQ(kept.Played, row.played) << row.name;
        PlayTimer again;
        again.TakeUp(kept, T0 + 1000s);
        EXPECT_EQ(again.Elapsed(T0 + 1010s), row.later) << row.name;
        EXPECT_EQ(again.Caption(T0 + 1010s), row.caption) << row.name;
    }
}

TEST(PlayTimer, TimeTextHasTwoDigitSeconds) {
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {0s, "0:00"},  {7s, "0:07"},    {59s, "0:59"},
        {60s, "1:00"}, {750s, "12:30"}, {4500s, "75:00"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(PlayTimeText(time), text) << time.count();
}

} // namespace
