/*
 * Builds a sorted word list without repeats from plain text, takes one sorted list out of another,
 * and shuffles the lines of a grid. ListedWords gives its words in the ascending order that
 * WithoutWords needs for the binary search in its left-out list.
 */
#include "generator/word_constraints.h"

#include <algorithm>
#include <sstream>

#include "util/letters.h"
#include "util/random.h"

std::vector<std::string> ListedWords(std::string_view text, int size) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) {
        word = UpperLetters(std::move(word));
        if (static_cast<int>(word.size()) == size && OnlyLettersAToZ(word))
            words.push_back(std::move(word));
    }
    std::sort(words.begin(), words.end());
    // std::unique drops only neighbouring copies, so the sort has to come first.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

std::vector<std::string> WithoutWords(const std::vector<std::string>& sortedWords,
                                      const std::vector<std::string>& sortedLeftOut) {
    std::vector<std::string> kept = sortedWords;
    std::erase_if(kept, [&sortedLeftOut](const std::string& word) {
        return std::binary_search(sortedLeftOut.begin(), sortedLeftOut.end(), word);
    });
    return kept;
}

std::vector<GridLine> LinesInRandomOrder(int size, std::mt19937& random) {
    std::vector<GridLine> lines;
    for (bool row : {true, false})
        for (int index = 0; index < size; ++index)
            lines.push_back({row, index});
    // A Fisher-Yates shuffle from the back: entry i changes places with one drawn below i + 1,
    // itself included.
    for (int i = static_cast<int>(lines.size()) - 1; i > 0; --i)
        std::swap(lines[static_cast<std::size_t>(i)],
                  lines[static_cast<std::size_t>(RandomBelow(random, i + 1))]);
    return lines;
}
