#pragma once
// The play time of a case: it runs from the first letter the person places
// until the grid is solved, pauses while the window is minimised, and starts
// over when a case is shown. The caller passes the clock's readings, so the
// timer itself never reads a clock.

#include <chrono>
#include <string>

class PlayTimer {
public:
    using Clock = std::chrono::steady_clock;

    // Not started: no time to show.
    void Reset();
    // Starts the time at now unless it has started already.
    void Start(Clock::time_point now);
    // Pause and resume act on a running time only (a minimised window).
    void Pause(Clock::time_point now);
    void Resume(Clock::time_point now);
    // The grid is solved: a started time stops for good.
    void Stop(Clock::time_point now);

    bool Running() const { return state_ == State::Running; }

    // The time as a game kept between runs holds it: how far it got, and the
    // time played so far.
    struct Kept {
        enum class Stage { NotStarted, Playing, Solved };
        Stage At = Stage::NotStarted;
        std::chrono::milliseconds Played{};
        bool operator==(const Kept&) const = default;
    };
    Kept Keep(Clock::time_point now) const;
    // Takes up a kept time: a time in play runs on from now.
    void TakeUp(const Kept& kept, Clock::time_point now);
    std::chrono::seconds Elapsed(Clock::time_point now) const;
    // "" before the start, "m:ss" while playing, "Solved in m:ss" once solved.
    std::string Caption(Clock::time_point now) const;

private:
    enum class State { NotStarted, Running, Paused, Solved };
    State state_ = State::NotStarted;
    Clock::duration before_{}; // time played before the running stretch
    Clock::time_point since_{};
};

// A play time as minutes and two-digit seconds, e.g. "0:07", "12:30", "75:00".
std::string PlayTimeText(std::chrono::seconds time);
