#include "solver/parallel_search.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "solver/fast_walk.h"
#include "solver/transpose_mirror.h"
#include "util/usable_cores.h"

namespace {

using Clock = std::chrono::steady_clock;

// One piece of the walk, in the list that keeps the pieces in walk order.
struct Piece {
    enum class State {
        Range,   // the subtrees below prefix + each of words[next..], not yet taken
        Running, // the subtree below prefix, being walked by a thread
        Done,    // walked; its solutions wait to be reported
    };
    State state = State::Range;
    std::vector<int> prefix;
    std::vector<int> words;
    std::size_t next = 0;
    std::vector<FoundSolution> solutions;
    // Taken out of the list while it was walked: what the walk finds is dropped.
    bool abandoned = false;
};
using Pieces = std::list<Piece>;

// How a solution's words stand to the subtrees below the prefix: -1 before
// them in walk order, 0 among them, 1 after them.
int CompareWithPrefix(const FoundSolution& solution, const std::vector<int>& prefix) {
    for (std::size_t t = 0; t < prefix.size(); ++t)
        if (solution.words[t] != prefix[t])
            return solution.words[t] < prefix[t] ? -1 : 1;
    return 0;
}

constexpr auto kPumpEvery = std::chrono::milliseconds(5);
constexpr int kHelperCheckEvery = 64;
constexpr int kCallerCheckEvery = 256;
constexpr int kStartCheckEvery = 16;

class ParallelSearch {
public:
    ParallelSearch(const SearchPlan& plan, bool duplicates, const SearchEvents& events,
                   const SearchTuning& tuning)
        : events_(events), tuning_(tuning), tables_(plan),
          mirror_(TransposeMirror::Of(tables_, plan)), mirrorOn_(mirror_.has_value()),
          settled_(tables_, plan, duplicates) {}

    ParallelSearch(const ParallelSearch&) = delete;
    ParallelSearch& operator=(const ParallelSearch&) = delete;

    ~ParallelSearch() { StopHelpers(); }

    SearchResult Run() {
        if (!settled_.PoolFitsFreeCells())
            return result_;
        FastWalk walk(settled_, [this] { return CallerStep(); });
        start_ = Clock::now();
        // The whole walk is one piece at first, walked by this thread in the
        // order that is quickest: a small search ends without being split.
        Piece whole;
        whole.state = Piece::State::Running;
        pieces_.push_back(std::move(whole));
        NoteFront();
        if (tuning_.helperDelay.count() <= 0)
            StartHelpers();
        {
            std::unique_lock lock(mutex_);
            Walk(walk, pieces_.begin(), lock);
        }
        ReportInOrder(walk);
        StopHelpers();
        result_.Steps += walk.Steps();
        for (std::int64_t steps : helperSteps_)
            result_.Steps += steps;
        if (failure_)
            std::rethrow_exception(failure_);
        return result_;
    }

private:
    static int ThreadCount(int asked) {
        if (asked > 0)
            return asked;
        return std::min(UsableCores(), SearchTuning::kMostThreads);
    }

    // The calling thread: reports the pieces at the front of the list as they
    // are done, walks the first piece not taken meanwhile, and waits (pumping
    // events) when there is none.
    void ReportInOrder(FastWalk& walk) {
        std::unique_lock lock(mutex_);
        while (!stop_ && !failure_ && !pieces_.empty()) {
            if (pieces_.front().state == Piece::State::Done) {
                ReportDoneFront(lock);
            } else if (const auto piece = Take(); piece != pieces_.end()) {
                Walk(walk, piece, lock);
            } else {
                ++idleThreads_;
                callerWake_.wait_for(lock, kPumpEvery, [&] { return CallerHasWork(); });
                --idleThreads_;
                lock.unlock();
                if (events_.Pump && events_.Pump())
                    Stop();
                lock.lock();
            }
        }
        if (!stop_ && !failure_)
            ReportDoneFront(lock);
    }

    // Something for the calling thread to do: a stop, a done front piece to
    // report, a piece to take, or nothing left.
    bool CallerHasWork() const {
        return stop_ || failure_ || pieces_.empty() ||
               pieces_.front().state == Piece::State::Done || Takeable();
    }

    // Reports the done pieces at the front of the list, in order, with the
    // transposes that come before and among them; the lock is released while
    // a solution is reported.
    void ReportDoneFront(std::unique_lock<std::mutex>& lock) {
        while (!stop_) {
            // The front may change while transposes are reported.
            if (ReportTransposesBeforeFront(lock))
                continue;
            if (pieces_.empty() || pieces_.front().state != Piece::State::Done)
                return;
            std::vector<FoundSolution> solutions = std::move(pieces_.front().solutions);
            const std::vector<int> prefix = std::move(pieces_.front().prefix);
            pieces_.pop_front();
            held_ -= solutions.size();
            ListChanged();
            lock.unlock();
            solutions = WithTransposes(prefix, std::move(solutions));
            if (transposes_.size() > tuning_.heldTransposes) {
                lock.lock();
                WalkTheRestWhole(prefix);
                lock.unlock();
            }
            Report(solutions);
            lock.lock();
        }
    }

    // Reports the transposes waiting before the first piece not reported
    // (all of them when none is left): every solution there is known. Tells
    // whether there were any.
    bool ReportTransposesBeforeFront(std::unique_lock<std::mutex>& lock) {
        std::vector<FoundSolution> ready;
        while (!transposes_.empty() &&
               (pieces_.empty() || CompareWithPrefix(*transposes_.begin(), FrontStart()) < 0))
            ready.push_back(transposes_.extract(transposes_.begin()).value());
        if (ready.empty())
            return false;
        lock.unlock();
        Report(ready);
        lock.lock();
        return true;
    }

    // Where the front piece's subtrees start.
    std::vector<int> FrontStart() const {
        const Piece& front = pieces_.front();
        std::vector<int> start = front.prefix;
        if (front.state == Piece::State::Range)
            start.push_back(front.words[front.next]);
        return start;
    }

    // The solutions of a walked piece merged with the transposes that lie
    // below its prefix: those waiting and those of its own solutions left out
    // of the walk. The others wait in turn (all in later pieces).
    std::vector<FoundSolution> WithTransposes(const std::vector<int>& prefix,
                                              std::vector<FoundSolution> solutions) {
        if (!mirrorOn_)
            return solutions;
        const std::size_t walked = solutions.size();
        for (std::size_t s = 0; s < walked; ++s) {
            if (!mirror_->HasLeftOutTranspose(solutions[s]))
                continue;
            FoundSolution transposed = mirror_->Transposed(solutions[s]);
            if (CompareWithPrefix(transposed, prefix) == 0)
                solutions.push_back(std::move(transposed));
            else
                transposes_.insert(std::move(transposed));
        }
        // Those before the prefix have been reported: the ones below it come first.
        while (!transposes_.empty() && CompareWithPrefix(*transposes_.begin(), prefix) == 0)
            solutions.push_back(transposes_.extract(transposes_.begin()).value());
        if (solutions.size() > walked)
            std::sort(solutions.begin(), solutions.end());
        return solutions;
    }

    // Held transposes grow with the solutions walked before their places:
    // past the bound they are dropped, and everything after the piece just
    // reported (whose own transposes are merged) is walked again from the
    // start without leaving transposes out. The pieces after it, walked or
    // being walked with them left out, are dropped; their walks finish
    // unseen. Called with the lock held, by the calling thread.
    void WalkTheRestWhole(const std::vector<int>& reported) {
        transposes_.clear();
        mirrorOn_ = false;
        for (Pieces::iterator piece = pieces_.begin(); piece != pieces_.end();) {
            const Pieces::iterator next = std::next(piece);
            if (piece->state == Piece::State::Running) {
                piece->abandoned = true;
                abandoned_.splice(abandoned_.end(), pieces_, piece);
            } else {
                held_ -= piece->solutions.size();
                pieces_.erase(piece);
            }
            piece = next;
        }
        // The subtrees after the reported one: the later words of its last
        // slot below the words before it, then of the slot before, and so on.
        for (std::size_t depth = reported.size(); depth-- > 0;) {
            Piece later;
            later.prefix.assign(reported.begin(), reported.begin() + depth);
            for (int k = reported[depth] + 1; k < tables_.Slot(static_cast<int>(depth)).wordCount;
                 ++k)
                later.words.push_back(k);
            if (!later.words.empty())
                pieces_.push_back(std::move(later));
        }
        ListChanged();
    }

    void Report(const std::vector<FoundSolution>& solutions) {
        for (const FoundSolution& solution : solutions) {
            if (stop_)
                return;
            ++result_.Solutions;
            if (events_.Solution && !Ask(solution.grid))
                Stop();
        }
    }

    // Calls the solution callback. Helpers see the question open without the
    // lock, as a hint; one that finds it open long waits, under the lock,
    // until it is answered, which is told under the lock.
    bool Ask(const std::string& grid) {
        const std::int64_t question = questionAsked_ + 1;
        questionSince_ = Clock::now().time_since_epoch().count();
        questionAsked_ = question;
        const bool goOn = events_.Solution(grid);
        {
            const std::lock_guard lock(mutex_);
            answered_ = question;
        }
        answerGiven_.notify_all();
        questionSince_ = 0;
        return goOn;
    }

    // The first subtree no thread has taken, as a running piece of its own in
    // front of its range; end if none. Taking makes no waiting thread's
    // condition true: it tells none.
    Pieces::iterator Take() {
        for (auto piece = pieces_.begin(); piece != pieces_.end(); ++piece) {
            if (piece->state == Piece::State::Range) {
                Piece first;
                first.state = Piece::State::Running;
                first.prefix = piece->prefix;
                first.prefix.push_back(piece->words[piece->next++]);
                const auto taken = pieces_.insert(piece, std::move(first));
                if (piece->next == piece->words.size())
                    pieces_.erase(piece);
                NoteFront();
                return taken;
            }
        }
        return pieces_.end();
    }

    bool Takeable() const {
        for (const Piece& piece : pieces_)
            if (piece.state == Piece::State::Range)
                return true;
        return false;
    }

    // Walks a taken piece with the lock released, then files what it found.
    void Walk(FastWalk& walk, Pieces::iterator piece, std::unique_lock<std::mutex>& lock) {
        const PieceLimits limits = Limits(&*piece);
        if (mirror_)
            walk.KeepFirstNoLaterThan(mirrorOn_ ? mirror_->FirstMirror() : -1);
        lock.unlock();
        std::vector<FoundSolution> found;
        std::vector<int> split;
        const std::int64_t stepsBefore = walk.Steps();
        const FastWalk::Outcome outcome = walk.WalkBelow(piece->prefix, limits, found, split);
        stepsWalked_ += walk.Steps() - stepsBefore;
        lock.lock();
        if (piece->abandoned) {
            abandoned_.erase(piece);
            return;
        }
        if (outcome == FastWalk::Outcome::Stopped)
            return;
        if (outcome == FastWalk::Outcome::TooBig)
            FileWalkedSubtrees(piece, std::move(found));
        if (outcome == FastWalk::Outcome::TooBig && !split.empty()) {
            piece->state = Piece::State::Range;
            piece->words = std::move(split);
            piece->next = 0;
        } else if (outcome == FastWalk::Outcome::Finished && !found.empty()) {
            piece->state = Piece::State::Done;
            held_ += found.size();
            piece->solutions = std::move(found);
        } else {
            pieces_.erase(piece);
        }
        ListChanged();
    }

    // The solutions of the subtrees a piece cut short had walked, as done
    // pieces one slot deeper in front of it.
    void FileWalkedSubtrees(Pieces::iterator piece, std::vector<FoundSolution> found) {
        const std::size_t next = piece->prefix.size();
        for (std::size_t first = 0; first < found.size();) {
            std::size_t last = first;
            while (last < found.size() && found[last].words[next] == found[first].words[next])
                ++last;
            Piece done;
            done.state = Piece::State::Done;
            done.prefix = piece->prefix;
            done.prefix.push_back(found[first].words[next]);
            done.solutions.assign(std::make_move_iterator(found.begin() + first),
                                  std::make_move_iterator(found.begin() + last));
            held_ += done.solutions.size();
            pieces_.insert(piece, std::move(done));
            first = last;
        }
    }

    // Pieces grow with the search: small at first, so that the first solutions
    // come soon; larger later, so that little work is walked twice.
    // A piece past its steps is split when a thread waits for work, or when
    // it is the front piece and solutions behind it wait for it: what a stop
    // leaves unreported is then only what its last steps found. The whole
    // walk, the first piece, is split as soon as a thread waits for work, but
    // for a solution of its own only past the most steps of any piece (and
    // only while the walk can keep what it walked, see FastWalk). It is split
    // after few solutions, though: a search with many is often ended by its
    // caller after the first ones.
    PieceLimits Limits(const Piece* piece) const {
        constexpr std::int64_t kShare = 32;
        const std::int64_t steps = std::clamp(stepsWalked_.load() / kShare,
                                              tuning_.pieceStepsFewest, tuning_.pieceStepsMost);
        if (piece->prefix.empty())
            return {tuning_.pieceStepsMost, 0,
                    std::min(tuning_.pieceSolutions, tuning_.wholeWalkSolutions),
                    SplitWanted(piece)};
        return {steps, steps, tuning_.pieceSolutions, SplitWanted(piece)};
    }

    std::function<bool()> SplitWanted(const Piece* piece) const {
        return [this, piece] {
            return idleThreads_.load(std::memory_order_relaxed) > 0 ||
                   (front_.load(std::memory_order_relaxed) == piece &&
                    held_.load(std::memory_order_relaxed) > 0);
        };
    }

    // Called with the lock held whenever the front of the list may have changed.
    void NoteFront() { front_ = pieces_.empty() ? nullptr : &pieces_.front(); }

    // Called with the lock held after the list has changed in a way that may
    // give a waiting thread something to do: every thread waits on the list
    // (and the stop) alone, so each is told.
    void ListChanged() {
        NoteFront();
        workChanged_.notify_all();
        callerWake_.notify_all();
    }

    // Every step of the calling thread's own walks: pumps events, starts the
    // helpers once the search has lasted, and reports what the helpers have
    // done at the front meanwhile, so that it is not held back until this
    // thread's piece is walked.
    bool CallerStep() {
        if (events_.Pump && events_.Pump())
            Stop();
        ++callerSteps_;
        // Steps may take microseconds each: the clock is read often enough
        // that the helpers start close to their delay.
        if (callerSteps_ % kStartCheckEvery == 0 && !helpersAsked_ && !stop_ &&
            Clock::now() - start_ >= tuning_.helperDelay)
            StartHelpers();
        if (callerSteps_ % kCallerCheckEvery == 0 && !stop_) {
            std::unique_lock lock(mutex_);
            ReportDoneFront(lock);
        }
        return stop_.load(std::memory_order_relaxed);
    }

    // Starts the first helper, which starts the others: starting a thread
    // takes tens of microseconds, which this thread spends walking instead.
    // A thread the system refuses is done without: the others share its work.
    void StartHelpers() {
        // Counting the processors reads files: only a search that lasts does.
        helpersAsked_ = true;
        threads_ = ThreadCount(tuning_.threads);
        if (threads_ < 2)
            return;
        helperSteps_.assign(threads_ - 1, 0);
        try {
            helpers_.emplace_back([this] {
                std::vector<std::thread> others;
                try {
                    for (int h = 1; h < threads_ - 1 && !stop_; ++h)
                        others.emplace_back([this, h] { Help(h); });
                } catch (const std::system_error&) {
                }
                Help(0);
                for (std::thread& other : others)
                    other.join();
            });
        } catch (const std::system_error&) {
        }
    }

    void Help(int h) {
        try {
            int steps = 0;
            FastWalk walk(settled_, [this, &steps] {
                if (++steps % kHelperCheckEvery == 0)
                    PauseWhileAnswerIsLong();
                return stop_.load(std::memory_order_relaxed);
            });
            std::unique_lock lock(mutex_);
            for (;;) {
                const bool idle = !Takeable();
                idleThreads_ += idle ? 1 : 0;
                workChanged_.wait(lock, [&] { return stop_ || pieces_.empty() || MayTakeMore(); });
                idleThreads_ -= idle ? 1 : 0;
                if (stop_ || pieces_.empty())
                    break;
                Walk(walk, Take(), lock);
            }
            helperSteps_[h] = walk.Steps();
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!failure_)
                failure_ = std::current_exception();
            stop_ = true;
            WakeAll();
        }
    }

    // A helper takes a piece while few solutions wait, and always the piece
    // the report waits for. (A long answer pauses it within its walk.)
    bool MayTakeMore() const {
        if (!Takeable())
            return false;
        if (held_ < tuning_.heldSolutions)
            return true;
        const Piece& front = pieces_.front();
        return front.state == Piece::State::Range;
    }

    // Waits while the question open has been open long. The question is read
    // before its start: when the start read is a later question's, the one
    // read has been answered already.
    void PauseWhileAnswerIsLong() {
        const std::int64_t question = questionAsked_;
        const std::int64_t since = questionSince_;
        if (since == 0 ||
            Clock::now() - Clock::time_point(Clock::duration(since)) < tuning_.longAnswer)
            return;
        std::unique_lock lock(mutex_);
        answerGiven_.wait(lock, [&] { return stop_ || answered_ >= question; });
    }

    void Stop() {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        result_.Stopped = true;
        WakeAll();
    }

    void WakeAll() {
        workChanged_.notify_all();
        callerWake_.notify_all();
        answerGiven_.notify_all();
    }

    void StopHelpers() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
            WakeAll();
        }
        for (std::thread& helper : helpers_)
            if (helper.joinable())
                helper.join();
    }

    const SearchEvents& events_;
    const SearchTuning tuning_;
    const SlotTables tables_;
    const std::optional<TransposeMirror> mirror_;
    // Whether walks leave out the solutions whose transposes come earlier;
    // changed by the calling thread alone, under mutex_.
    bool mirrorOn_;
    // The start every walk copies, settled once; read only once set up.
    FastWalk settled_;
    bool helpersAsked_ = false;
    int threads_ = 1;
    SearchResult result_;
    Clock::time_point start_;
    std::int64_t callerSteps_ = 0;

    std::mutex mutex_;
    // For the helpers between pieces: a piece to take, room to hold more, or a stop.
    std::condition_variable workChanged_;
    // For the calling thread: the front piece walked, a piece to take, or a stop.
    std::condition_variable callerWake_;
    // For the helpers paused in a walk: the question answered, or a stop.
    std::condition_variable answerGiven_;
    Pieces pieces_;                            // guarded by mutex_
    Pieces abandoned_;                         // guarded by mutex_
    std::atomic<std::size_t> held_{0};         // solutions of done pieces; changed under mutex_
    std::atomic<const Piece*> front_{nullptr}; // pieces_.front(), for the walks to read
    std::exception_ptr failure_;               // guarded by mutex_
    std::atomic<bool> stop_{false};            // set under mutex_
    // The callback's questions, numbered from 1: the last asked and when (0
    // once answered), written by the calling thread; the last answered.
    std::atomic<std::int64_t> questionAsked_{0};
    std::atomic<std::int64_t> questionSince_{0};
    std::int64_t answered_ = 0; // guarded by mutex_
    std::atomic<std::int64_t> stepsWalked_{0};
    std::atomic<int> idleThreads_{0}; // threads waiting with no piece to take
    std::vector<std::thread> helpers_;
    std::vector<std::int64_t> helperSteps_;
    // Transposes of reported solutions, to be reported in their place; only
    // the calling thread touches them.
    std::multiset<FoundSolution> transposes_;
};

} // namespace

SearchResult RunPrunedSearch(const SearchPlan& plan, bool duplicates, const SearchEvents& events,
                             const SearchTuning& tuning) {
    if (!SlotTables::Searchable(plan))
        return {};
    return ParallelSearch(plan, duplicates, events, tuning).Run();
}
