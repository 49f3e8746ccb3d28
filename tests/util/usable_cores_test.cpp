#include <gtest/gtest.h>

#include <sched.h>

#include "util/usable_cores.h"

namespace {

// Runs body with the calling thread allowed only the first `count` processors
// it may use now, then gives the old set back.
template <typename Body> void WithProcessors(int count, Body&& body) {
    cpu_set_t old;
    ASSERT_EQ(sched_getaffinity(0, sizeof old, &old), 0);
    cpu_set_t fewer;
    CPU_ZERO(&fewer);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
        if (CPU_ISSET(cpu, &old)) {
            CPU_SET(cpu, &fewer);
            ++taken;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof fewer, &fewer), 0);
    body();
    ASSERT_EQ(sched_setaffinity(0, sizeof old, &old), 0);
}

} // namespace

TEST(UsableCores, FollowsTheProcessorsThisProcessMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    const int allowed = CPU_COUNT(&all);
    EXPECT_GE(UsableCores(), 1);
    EXPECT_LE(UsableCores(), allowed);
    WithProcessors(1, [] { EXPECT_EQ(UsableCores(), 1); });
    if (allowed >= 2)
        WithProcessors(2, [] { EXPECT_LE(UsableCores(), 2); });
}
