/*
 * Turns --exclude and --require into the words that grids may and must hold. The exclusions
 * shorten the word list that the generator's tables are made from, and the required word is first
 * checked for its form, then against those finished tables.
 */
#include "cli/word_options.h"

#include <fstream>
#include <sstream>

#include "generator/word_constraints.h"
#include "util/letters.h"

WordList WithoutExcludedWords(const CliArgs& args, int size, const WordList& gridWords) {
    const std::string file = args.ValueOr("exclude", "");
    if (file.empty())
        return gridWords;
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open())
        throw CliError("--exclude: cannot read \"" + Shortened(file) + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return WithoutWords(gridWords, ListedWords(text.str(), size));
}

std::string RequiredWord(const CliArgs& args, int size) {
    const std::string word = UpperLetters(args.ValueOr("require", ""));
    if (!word.empty() && (static_cast<int>(word.size()) != size || !OnlyLettersAToZ(word)))
        throw CliError("--require must be a word of " + std::to_string(size) +
                       " letters A to Z, not \"" + Shortened(word) + "\"");
    return word;
}

void CheckRequiredWord(GeneratorTables& tables, const std::string& word) {
    if (word.empty())
        return;
    // Pinning serves only as a test here: it fails when the tables lack the word.
    if (!tables.Pin(word, true, 0))
        throw CliError("--require: " + word + " is not one of the words the grids are made of");
    // Takes the trial pin off again, so the check leaves no word pinned for the grids made later.
    tables.Unpin();
}
