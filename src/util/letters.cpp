/*
 * Orders, shuffles, upper-cases and checks characters by their plain codes, independent of the
 * locale, and counts a pool's letters.
 */
#include "util/letters.h"

#include <algorithm>
#include <utility>

#include "util/random.h"

void SortLetters(std::string& s) {
    // Where char is signed, a plain comparison would put codes from 128 up before the ASCII
    // letters.
    std::sort(s.begin(), s.end(), [](char a, char b) {
        return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
    });
}

void Shuffle(std::vector<std::int32_t>& a) {
    for (std::size_t i = a.size(); i-- > 1;) {
        // j may equal i, leaving the element in place; without that choice some orders could never
        // come up.
        const auto j = static_cast<std::size_t>(RandomBelow(static_cast<int>(i) + 1));
        std::swap(a[i], a[j]);
    }
}

std::string UpperLetters(std::string s) {
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return s;
}

bool OnlyLettersAToZ(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

PoolSpeller::PoolSpeller(std::string_view pool) {
    for (char c : pool)
        ++counts_[static_cast<unsigned char>(c)];
}
