#pragma once
// Letters and arrays of the puzzle: the pool's order and the random order of cells.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Sorts the characters of s into ascending order of their 8-bit codes (unsigned).
void SortLetters(std::string& s);

// Puts the elements of a into a random order (Fisher-Yates from the back) with
// the program's random generator. Arrays of 0 or 1 elements draw nothing.
void Shuffle(std::vector<std::int32_t>& a);

// Upper-cases a..z; every other character stays as it is.
std::string UpperLetters(std::string s);

// True when every character of word is one of A..Z.
bool OnlyLettersAToZ(const std::string& word);

// A pool's letter counts, for asking of many words whether the pool spells
// them: whether their characters, repetitions included, are in the pool.
class PoolSpeller {
public:
    explicit PoolSpeller(std::string_view pool);
    bool Spells(std::string_view word) { return SpelledPrefix(word) == word.size(); }
    // How many of the word's first characters the pool spells: they are
    // counted off until one is missing, then back on.
    std::size_t SpelledPrefix(std::string_view word) {
        std::size_t spelled = 0;
        while (spelled < word.size() && counts_[static_cast<unsigned char>(word[spelled])] > 0)
            --counts_[static_cast<unsigned char>(word[spelled++])];
        for (std::size_t i = 0; i < spelled; ++i)
            ++counts_[static_cast<unsigned char>(word[i])];
        return spelled;
    }

private:
    std::array<int, 256> counts_{}; // per character; as counted whenever a call returns
};
