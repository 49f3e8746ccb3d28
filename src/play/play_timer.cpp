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
    Pause(now);
    state_ = State::Solved;
}

std::chrono::seconds PlayTimer::Elapsed(Clock::time_point now) const {
    const Clock::duration played = state_ == State::Running ? before_ + (now - since_) : before_;
    return std::chrono::duration_cast<std::chrono::seconds>(played);
}

PlayTimer::Kept PlayTimer::Keep(Clock::time_point now) const {
    const auto played = std::chrono::duration_cast<std::chrono::milliseconds>(
        state_ == State::Running ? before_ + (now - since_) : before_);
    switch (state_) {
    case State::NotStarted:
        return {};
    case State::Solved:
        return {Kept::Stage::Solved, played};
    default:
        return {Kept::Stage::Playing, played};
    }
}

void PlayTimer::TakeUp(const Kept& kept, Clock::time_point now) {
    Reset();
    before_ = kept.Played;
    since_ = now;
    switch (kept.At) {
    case Kept::Stage::NotStarted:
        before_ = {};
        break;
    case Kept::Stage::Playing:
        state_ = State::Running;
        break;
    case Kept::Stage::Solved:
        state_ = State::Solved;
        break;
    }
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
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}
