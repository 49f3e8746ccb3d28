// tessel-cli convert and words: the dictionary store on the command line.

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "cli/args.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "dictionary/udict.h"
#include "util/safe_save.h"

namespace {

// The fallback passes the same check as a typed value, and the letter's case is kept.
char LetterOption(const CliArgs& args, const std::string& name, char fallback) {
    const std::string value = args.ValueOr(name, std::string(1, fallback));
    const bool letter = value.size() == 1 && ((value[0] >= 'a' && value[0] <= 'z') ||
                                              (value[0] >= 'A' && value[0] <= 'Z'));
    if (!letter)
        throw CliError("--" + name + " must be one letter a to z, not \"" + Shortened(value) +
                       "\"");
    return value[0];
}

// Writes the words in range to standard output, one a line, in large blocks;
// stops at the first block that cannot be written.
void PrintWords(TDic& dic, bool withFlagged) {
    std::string out, word;
    bool flagBit6, flagBit5, flagBit4;
    while (dic.GetNextWord(word, flagBit6, flagBit5, flagBit4)) {
        if (!withFlagged && (flagBit6 || flagBit5 || flagBit4))
            continue;
        out.append(word).push_back('\n');
        if (out.size() >= (1 << 16)) {
            if (!WriteOutput(out))
                return;
            out.clear();
        }
    }
    WriteOutput(out);
}

// Every word of the loaded dictionary, whatever its flags.
void StartAllWords(TDic& dic) {
    const auto longest = static_cast<std::uint8_t>(std::min(dic.MaxWordLength(), 255));
    dic.SetRange('a', 1, 'z', longest);
}

// The dictionary's lines again, compressed against each other, with FlagBit6
// set on the words of flagged (and every flag the words had kept).
std::string LinesFlagging(TDic& dic, const std::unordered_set<std::string>& flagged) {
    std::string lines, previous, word;
    bool flagBit6, flagBit5, flagBit4;
    StartAllWords(dic);
    while (dic.GetNextWord(word, flagBit6, flagBit5, flagBit4)) {
        lines +=
            CompressWord(previous, word, flagBit6 || flagged.count(word) > 0, flagBit5, flagBit4);
        lines += "\r\n";
        previous = word;
    }
    return lines;
}

// convert --flag LIST: OUT is written compressed, whatever its name, and the
// words of LIST get FlagBit6 in it, so that puzzles never use them.
int SaveFlagging(TDic& dic, const std::string& list, const std::string& out, CliDialogs& dialogs) {
    TDic listed(dialogs);
    listed.LoadDicFile(list);
    if (dialogs.Failed())
        return kFailure;
    std::unordered_set<std::string> flagged;
    std::string word;
    bool flagBit6, flagBit5, flagBit4;
    StartAllWords(listed);
    while (listed.GetNextWord(word, flagBit6, flagBit5, flagBit4))
        flagged.insert(word);
    std::string reason;
    if (!SaveWholeFile(out, LinesFlagging(dic, flagged), reason)) {
        dialogs.ShowMessage("Dictionary file " + Shortened(out) + " cannot be written: " + reason);
        return kFailure;
    }
    return 0;
}

} // namespace

int RunConvert(const CliArgs& args) {
    if (args.Positional().size() != 2)
        throw CliError("needs exactly two file names, IN and OUT");
    const std::string in = NonEmpty(args.Positional()[0], "IN");
    const std::string out = NonEmpty(args.Positional()[1], "OUT");
    // An empty LIST names no list: it is refused, not taken as a convert without flags.
    const bool flagging = args.Has("flag");
    const std::string flag = flagging ? NonEmpty(args.Value("flag"), "--flag") : "";
    CliDialogs dialogs;
    TDic dic(dialogs);
    dic.LoadDicFile(in);
    if (dialogs.Failed())
        return kFailure;
    if (flagging)
        return SaveFlagging(dic, flag, out, dialogs);
    dic.SaveDicFile(out);
    return dialogs.Failed() ? kFailure : 0;
}

int RunWords(const CliArgs& args) {
    const std::string file = DictionaryOption(args);
    const char first = LetterOption(args, "first", 'a');
    const char last = LetterOption(args, "last", 'z');
    const auto minLength = static_cast<std::uint8_t>(args.IntOr("min", 1, 0, 255));
    const auto maxLength = static_cast<std::uint8_t>(args.IntOr("max", 255, 0, 255));
    CliDialogs dialogs;
    TDic dic(dialogs);
    PrepareToolDictionary(dic);
    dic.LoadDicFile(file);
    if (dialogs.Failed())
        return kFailure;
    dic.SetRange(first, minLength, last, maxLength);
    PrintWords(dic, args.Flag("all"));
    return FinishOutput();
}
