#pragma once
// Letters and arrays of the puzzle: the pool's order and the random order of cells.

#include <cstdint>
#include <string>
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
