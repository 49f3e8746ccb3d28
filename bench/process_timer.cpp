// process_timer ROUNDS COUNT CMD [ARG...]: starts CMD ROUNDS x COUNT times,
// one after the other, each with posix_spawn and its output thrown away, and
// prints the median of the microseconds a run took, from its start until it
// was reaped. A shell loop would add the shell's own fork to every run, which
// is much of a run that takes a few milliseconds.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// One run of the command, in microseconds; negative when it could not be
// started or did not end with status 0.
double TimedRun(char** command, const posix_spawn_file_actions_t& actions) {
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, command[0], &actions, nullptr, command, environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: process_timer ROUNDS COUNT CMD [ARG...]\n");
        return 2;
    }
    const long runs = std::atol(argv[1]) * std::atol(argv[2]);
    if (runs <= 0) {
        std::fprintf(stderr, "process_timer: ROUNDS and COUNT must be above 0\n");
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<double> times;
    for (long run = 0; run < runs; ++run) {
        const double us = TimedRun(argv + 3, actions);
        if (us < 0) {
            std::fprintf(stderr, "process_timer: %s failed or could not start\n", argv[3]);
            return 1;
        }
        times.push_back(us);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    std::printf("%.0f\n", times[runs / 2]);
    return 0;
}
