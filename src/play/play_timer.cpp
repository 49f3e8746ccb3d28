/*
 * Measures play time as finished stretches summed in before_ plus, while running, the stretch that
 * began at since_. Start leaves NotStarted, Pause and Resume switch between Running and Paused,
 * and only Reset leaves Solved.
 */
#include "play/play_timer.h"

void PlayTimer::Reset() {
    *this = PlayTimer();
}

void PlayTimer::Start(Clock::time_point now) {
    if (state_ != State::NotStarted)
        return;
    state_ = State::Running;
    since_ = now;
}

void PlayTimer::Pause(Clock::time_point now) {
    if (state_ != State::Running)
        return;
    before_ += now - since_;
    state_ = State::Paused;
}

void PlayTimer::Resume(Clock::time_point now) {
    if (state_ != State::Paused)
        return;
    since_ = now;
    state_ = State::Running;
}

void PlayTimer::Stop(Clock::time_point now) {
    if (state_ == State::NotStarted || state_ == State::Solved)
        return;
    // Must come before the state changes: Pause adds the last stretch only while running, and
    // leaves a paused time as it is.
    Pause(now);
    state_ = State::Solved;
}

std::chrono::seconds PlayTimer::Elapsed(Clock::time_point now) const {
    // With 30 s in before_ and a stretch resumed 10 s ago, this gives 40 s.
    const Clock::duration played = state_ == State::Running ? before_ + (now - since_) : before_;
    return std::chrono::duration_cast<std::chrono::seconds>(played);
}

std::string PlayTimer::Caption(Clock::time_point now) const {
    switch (state_) {
    case State::NotStarted:
        return "";
    case State::Solved:
        return "Solved in " + PlayTimeText(Elapsed(now));
    default:
        return PlayTimeText(Elapsed(now));
    }
}

std::string PlayTimeText(std::chrono::seconds time) {
    const long long seconds = time.count() < 0 ? 0 : time.count();
    const long long rest = seconds % 60;
    // 67 seconds give 1 and a rest of 7, shown as "1:07".
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}
