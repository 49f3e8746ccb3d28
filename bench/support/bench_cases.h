#pragma once
// Word lists and timing helpers shared by the benchmarks.

#include <chrono>
#include <string>
#include <vector>

// The words of one length from a word file, one a line, keeping only lines of
// lower-case a..z (as the shipped dictionaries hold them), upper-cased, in file order.
std::vector<std::string> WordsOfLength(const std::string& file, int length);

// The plain words of one length of a shipped dictionary in the build folder,
// sorted as the generator walks them.
std::vector<std::string> ShippedWords(const std::string& file, int length);

double SecondsSince(std::chrono::steady_clock::time_point start);
double Median(std::vector<double> values);
