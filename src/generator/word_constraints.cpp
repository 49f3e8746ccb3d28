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

bool PinAtRandom(GeneratorTables& tables, const std::string& word, std::mt19937& random) {
    const int size = tables.Size();
    if (size == 0)
        return false;
    const int line = RandomBelow(random, 2 * size);
    return tables.Pin(word, line < size, line % size);
}
