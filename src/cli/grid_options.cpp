/*
 * Turns the command's options into the word lists and tables that grids are made from.
 * ReadGridSource leads: it loads and sorts the dictionary, picks the grid words, takes out the
 * excluded ones, builds the tables and checks the required word against them. Mistakes in the
 * options found here are thrown as CliError, while a list that cannot be loaded gives nothing.
 */
#include "cli/grid_options.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/puzzle_options.h"
#include "generator/word_constraints.h"
#include "util/letters.h"

WordList WithoutExcludedWords(const CliArgs& args, int size, const WordList& gridWords) {
    if (!args.Has("exclude"))
        return gridWords;
    const std::string file = NonEmpty(args.Value("exclude"), "--exclude");
    // A folder opens as a stream that reads as empty: it is refused by name.
    std::error_code notChecked;
    // With an error code passed, a failed check does not throw; the open below then decides
    // whether the file can be read.
    if (std::filesystem::is_directory(file, notChecked))
        throw CliError("--exclude: cannot read \"" + Shortened(file) + "\": it is a folder");
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open())
        throw CliError("--exclude: cannot read \"" + Shortened(file) +
                       "\": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    return WithoutWords(gridWords, ListedWords(text.str(), size));
}

std::string RequiredWord(const CliArgs& args, int size) {
    if (!args.Has("require"))
        return "";
    // An empty word is refused like any other that is not one of size letters.
    const std::string word = UpperLetters(args.Value("require"));
    if (static_cast<int>(word.size()) != size || !OnlyLettersAToZ(word))
        throw CliError("--require must be a word of " + std::to_string(size) +
                       " letters A to Z, not \"" + Shortened(word) + "\"");
    return word;
}

void CheckRequiredWord(GeneratorTables& tables, const std::string& word) {
    if (word.empty())
        return;
    // Pinning serves only as a test of whether the tables know the word. Unpin takes it back, so
    // the tables are handed on without a pin.
    if (!tables.Pin(word, true, 0))
        throw CliError("--require: " + word + " is not one of the words the grids are made of");
    tables.Unpin();
}

std::uint32_t SeedOption(const CliArgs& args) {
    const auto clock = std::chrono::system_clock::now().time_since_epoch().count();
    // The mask keeps the clock's low 32 bits, so the default seed lies in the same range, 0 to
    // 0xFFFFFFFF, as a given one.
    return static_cast<std::uint32_t>(args.IntOr("seed", clock & 0xFFFFFFFF, 0, 0xFFFFFFFFL));
}

std::optional<GridSource> ReadGridSource(const CliArgs& args, int size) {
    // The word's length and letters are checked first, so a malformed one is refused before the
    // dictionary is loaded.
    const std::string required = RequiredWord(args, size);
    const std::string dicFile = DictionaryOption(args);
    WordList words;
    if (!LoadWords(dicFile, size, words, nullptr))
        return std::nullopt;
    WordList sorted = SortedWordList(std::move(words));
    const std::optional<WordList> gridWords = GridWords(args, dicFile, size, sorted);
    if (!gridWords)
        return std::nullopt;
    GeneratorTables tables(WithoutExcludedWords(args, size, *gridWords), size);
    CheckRequiredWord(tables, required);
    // sorted is moved only here, after GridWords has read it.
    return GridSource{std::move(sorted), std::move(tables), required};
}
