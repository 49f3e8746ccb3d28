/*
 * Adds up play time from clock readings passed in by the caller. Start, Pause, Resume and
 * FollowGrid each change one flag through ApplyChange; finished stretches are summed in before_,
 * and a running one is counted from since_.
 */
#include "play/play_timer.h"

void PlayTimer::Reset() {
    *this = PlayTimer();
}

// Comparing Running() before and after makes repeated calls harmless. Started at 0 s, paused at 10
// and resumed at 25, the timer has 10 s in before_ and shows 15 at 30.
template <class Change> void PlayTimer::ApplyChange(Clock::time_point now, Change change) {
    const bool wasRunning = Running();
    change();
    if (wasRunning && !Running())
        before_ += now - since_;
    else if (!wasRunning && Running())
        since_ = now;
}

void PlayTimer::Start(Clock::time_point now) {
    ApplyChange(now, [this] { started_ = true; });
}

void PlayTimer::Pause(Clock::time_point now) {
    ApplyChange(now, [this] { minimised_ = true; });
}

void PlayTimer::Resume(Clock::time_point now) {
    ApplyChange(now, [this] { minimised_ = false; });
}

void PlayTimer::FollowGrid(Clock::time_point now, bool solved) {
    ApplyChange(now, [this, solved] { held_ = solved; });
}

bool PlayTimer::Solve(Clock::time_point now) {
    // Holding the time first closes the running stretch, so Elapsed below reads the final sum.
    FollowGrid(now, true);
    if (firstSolve_)
        return false;
    firstSolve_ = Elapsed(now);
    return true;
}

void PlayTimer::LeaveOut(Clock::duration stretch) {
    // Moving the start forward shortens the running stretch; a stopped timer has none to shorten.
    if (Running())
        since_ += stretch;
}

std::chrono::seconds PlayTimer::Elapsed(Clock::time_point now) const {
    const Clock::duration played = Running() ? before_ + (now - since_) : before_;
    return std::chrono::duration_cast<std::chrono::seconds>(played);
}

PlayTimer::Kept PlayTimer::Keep(Clock::time_point now) const {
    const Clock::duration played = Running() ? before_ + (now - since_) : before_;
    return {started_, held_, std::chrono::duration_cast<std::chrono::milliseconds>(played),
            firstSolve_};
}

void PlayTimer::TakeUp(const Kept& kept, Clock::time_point now) {
    // The minimised flag is not part of a kept time, so it starts out false here.
    Reset();
    started_ = kept.Started;
    held_ = kept.Held;
    before_ = kept.Played;
    since_ = now;
    firstSolve_ = kept.FirstSolve;
}

std::string PlayTimer::Caption(Clock::time_point now) const {
    if (!started_)
        return "";
    if (held_ && firstSolve_)
        return "Solved in " + PlayTimeText(*firstSolve_);
    return PlayTimeText(Elapsed(now));
}

std::string PlayTimeText(std::chrono::seconds time) {
    const long long seconds = time.count() < 0 ? 0 : time.count();
    const long long rest = seconds % 60;
    // 67 seconds become "1:07".
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}
