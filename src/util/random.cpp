/*
 * Keeps one generator for the whole program, starting from a fixed seed until a seeding call
 * replaces it, and draws bounded integers.
 */
#include "util/random.h"

#include <chrono>

std::mt19937& ProgramRandom() {
    static std::mt19937 generator{5489u};
    return generator;
}

void SeedProgramRandom(std::uint32_t seed) {
    ProgramRandom().seed(seed);
}

void SeedProgramRandomFromClock() {
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                 std::chrono::system_clock::now().time_since_epoch().count();
    SeedProgramRandom(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

int RandomBelow(std::mt19937& generator, int n) {
    // Rejection sampling on the raw 32-bit output: uniform, and the same draws
    // on every standard library.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    // The largest multiple of range up to 2^32: for n = 6 it is 4294967292, and the four values
    // from there up are redrawn, as they would favour 0 to 3.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / range * range;
    std::uint64_t value;
    do {
        value = generator();
    } while (value >= limit);
    return static_cast<int>(value % range);
}
