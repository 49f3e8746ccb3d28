#pragma once
// The play time of a case: it runs from the first letter the person places,
// holds while the grid is solved or the window minimised, and runs on from where
// it stood when the grid is in play again. It starts over only when a case is
// shown anew. The caller passes the clock's readings, so the timer itself never
// reads a clock.

#include <chrono>
#include <optional>
#include <string>

class PlayTimer {
public:
    using Clock = std::chrono::steady_clock;

    // Not started, never solved: no time to show.
    void Reset();
    // Starts the time at now unless it has started already.
    void Start(Clock::time_point now);
    // The window is minimised (Pause) or shown again (Resume).
    void Pause(Clock::time_point now);
    void Resume(Clock::time_point now);
    // Whether the grid is solved now: a solved grid holds the time, a grid in
    // play again lets it run on.
    void FollowGrid(Clock::time_point now, bool solved);
    // The person solved the grid: the first solve of the case keeps its time for
    // the caption. Returns true for that first solve only.
    bool Solve(Clock::time_point now);
    // Leaves out a stretch the person did not play (a search filling the grid).
    void LeaveOut(Clock::duration stretch);

    bool Running() const { return started_ && !held_ && !minimised_; }

    // The time as a game kept between runs holds it.
    struct Kept {
        bool Started = false;
        bool Held = false; // the grid was solved
        std::chrono::milliseconds Played{};
        std::optional<std::chrono::seconds> FirstSolve;
        bool operator==(const Kept&) const = default;
    };
    Kept Keep(Clock::time_point now) const;
    // Takes up a kept time: a time in play runs on from now.
    void TakeUp(const Kept& kept, Clock::time_point now);
    std::chrono::seconds Elapsed(Clock::time_point now) const;
    // "" before the start; "Solved in m:ss" with the time of the first solve
    // while the grid is solved; "m:ss" otherwise.
    std::string Caption(Clock::time_point now) const;

private:
    // Applies a change of state, carrying the time across a stop or a start.
    template <class Change> void ApplyChange(Clock::time_point now, Change change);

    bool started_ = false;
    bool held_ = false; // the grid is solved
    bool minimised_ = false;
    Clock::duration before_{}; // time played before the running stretch
    Clock::time_point since_{};
    std::optional<std::chrono::seconds> firstSolve_;
};

// A play time as minutes and two-digit seconds, e.g. "0:07", "12:30", "75:00".
std::string PlayTimeText(std::chrono::seconds time);
