#pragma once
// The program's one pseudo-random generator. It is seeded from the clock at
// start-up; tests and the command-line tool seed it themselves so that every
// random path can be replayed.

#include <cstdint>
#include <random>

std::mt19937& ProgramRandom();
void SeedProgramRandom(std::uint32_t seed);
void SeedProgramRandomFromClock();

// A uniformly distributed integer from 0 to n - 1 (n > 0).
int RandomBelow(std::mt19937& generator, int n);
inline int RandomBelow(int n) {
    return RandomBelow(ProgramRandom(), n);
}
