// tessel-cli generate's --level and --familiar.

#include <string>

#include "cli/cli_dialogs.h"
#include "cli/puzzle_options.h"
#include "dictionary/familiar_words.h"

// The pairing with --one-answer is checked before the name, so a misspelt level without
// --one-answer is refused for the missing option first.
std::optional<PuzzleLevel> LevelOption(const CliArgs& args, bool oneAnswer) {
    // An empty name is refused as any other that is not a level.
    if (!args.Has("level"))
        return std::nullopt;
    const std::string& name = args.Value("level");
    if (!oneAnswer)
        throw CliError("--level goes with --one-answer");
    const std::optional<PuzzleLevel> level = ParseLevel(name);
    if (!level)
        throw CliError("--level must be easy, medium or hard, not \"" + Shortened(name) + "\"");
    return level;
}

std::optional<WordList> FamiliarWordsBeside(const std::string& dicFile, int size) {
    const std::string::size_type slash = dicFile.rfind('/');
    // The slash stays in the folder: "lists/General.Dic" gives "lists/". A name without a slash
    // gives an empty folder, so the familiar list is looked for in the current directory.
    const std::string folder = slash == std::string::npos ? "" : dicFile.substr(0, slash + 1);
    CliDialogs dialogs;
    return LoadFamiliarWords(folder + kFamiliarDicName, size, dialogs);
}

std::optional<WordList> GridWords(const CliArgs& args, const std::string& dicFile, int size,
                                  const WordList& sortedWords) {
    if (!args.Flag("familiar"))
        return sortedWords;
    const std::optional<WordList> familiar = FamiliarWordsBeside(dicFile, size);
    // An unreadable file gives nothing, not an empty list, so the caller can tell it from a
    // dictionary without familiar words.
    if (!familiar)
        return std::nullopt;
    return FamiliarOnly(sortedWords, *familiar);
}
