// libFuzzer target for the dictionary loader: any bytes as a dictionary file,
// compressed or plain text. Checks that a compressed file is refused exactly
// when a line-by-line reading finds a line that breaks the format, naming that
// line, and otherwise that the index stays within the lines, that
// every enumeration ends, and that a compressed save reloads the same lines; for
// a compressed file also the lines, the index, the figures and the words against
// a line-by-line reading.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "dictionary/udict.h"
#include "util/batch_dialogs.h"

namespace {

// The files of one input: the input itself and its two saves.
constexpr const char* kInput = "input.dic";
constexpr const char* kCompressedCopy = "copy.dic";
constexpr const char* kPlainCopy = "copy.txt";

// The process's own folder for those files, in memory where the system has
// /dev/shm. It is also the dictionary's program folder, so no "Dic.ini" of
// anyone else is read. Emptied after every input; gone when the process ends
// (or a check fails).
class ScratchFolder {
public:
    ScratchFolder() {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tessel-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("tessel-fuzz: no scratch folder");
            std::abort();
        }
        path_ = pattern + "/";
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { Remove(); }

    const std::string& Path() const { return path_; }
    std::string File(const char* name) const { return path_ + name; }

    void Empty() const {
        for (const char* name : {kInput, kCompressedCopy, kPlainCopy})
            unlink(File(name).c_str());
    }
    void Remove() const {
        Empty();
        rmdir(path_.c_str());
    }

private:
    std::string path_;
};

ScratchFolder& Scratch() {
    static ScratchFolder folder;
    return folder;
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        Scratch().Remove();
        std::abort();
    }
}

std::vector<std::string> Lines(const TDic& dic) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < dic.LineCount(); ++i)
        lines.emplace_back(dic.Line(i));
    return lines;
}

void CheckEnumerations(TDic& dic, std::uint8_t minLength, std::uint8_t maxLength) {
    for (char first = 'a'; first <= 'z'; first += 5) {
        for (char last = first; last <= 'z'; last += 7) {
            dic.SetRange(first, minLength, last, maxLength);
            std::string word;
            bool flagBit6, flagBit5, flagBit4;
            std::size_t count = 0;
            while (dic.GetNextWord(word, flagBit6, flagBit5, flagBit4))
                Check(++count <= dic.LineCount(), "an enumeration ends");
            Check(!dic.GetNextWord(word, flagBit6, flagBit5, flagBit4), "an ended range stays so");
        }
    }
}

// The lines of a compressed text, split the plain way: a NUL ends the text, a
// line ends at CR LF, LF or CR.
std::vector<std::string> ReferenceLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Whether the loader takes the text as compressed: the first byte of its first
// line, read by the plain-text rules (a CR not followed by LF is dropped), has
// bit 7 set.
bool TakenAsCompressed(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))
        ++i;
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0x80);
}

// The number (from 1) of the first line that breaks the compressed format, or
// 0: a line must begin with a flag byte, share no more letters than the word
// before has, add only a..z, hold a word and not come before the word before.
std::size_t ReferenceBreak(const std::vector<std::string>& lines) {
    std::string prev;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || !(static_cast<unsigned char>(line[0]) & 0x80))
            return i + 1;
        const std::size_t n = line[0] & 15;
        const std::string suffix = line.substr(1);
        if (n > prev.size() ||
            !std::all_of(suffix.begin(), suffix.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            return i + 1;
        const std::string word = prev.substr(0, n) + suffix;
        if (word.empty() || word < prev)
            return i + 1;
        prev = word;
    }
    return 0;
}

// The index and figures of those lines, computed line by line; returns the index.
std::array<std::int32_t, 27> CheckIndex(const TDic& dic, const std::vector<std::string>& lines) {
    std::array<std::int32_t, 27> start;
    start.fill(-1);
    int previous = -1, current = 0;
    std::int32_t flags[3] = {0, 0, 0}, longest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const unsigned flag = line.empty() ? 0 : static_cast<unsigned char>(line[0]);
        for (int bit = 0; bit < 3; ++bit)
            flags[bit] += (flag >> (6 - bit)) & 1;
        if (!line.empty())
            longest = std::max<std::int32_t>(longest, (flag & 15) + line.size() - 1);
        if ((flag & 15) == 0 && line.size() > 1 && line[1] >= 'a' && line[1] <= 'z')
            current = line[1] - 'a';
        if (current != previous) {
            for (int letter = previous + 1; letter <= current; ++letter)
                start[letter] = static_cast<std::int32_t>(i);
            previous = current;
        }
    }
    for (int letter = previous + 1; letter <= 26; ++letter)
        start[letter] = static_cast<std::int32_t>(lines.size());
    Check(dic.LetterStart() == start, "the index matches the line by line one");
    Check(dic.FlagBit6Count() == flags[0] && dic.FlagBit5Count() == flags[1] &&
              dic.FlagBit4Count() == flags[2],
          "the flag counts match");
    Check(dic.MaxWordLength() == longest, "the longest word matches");
    return start;
}

// The words of the lines from first to last letter, expanded one by one from
// the first line of the first letter's block.
std::vector<std::string> ReferenceWords(const std::vector<std::string>& lines,
                                        const std::array<std::int32_t, 27>& start, char first,
                                        char last) {
    std::vector<std::string> words;
    std::string word;
    const std::int32_t end =
        last == 'z' ? static_cast<std::int32_t>(lines.size()) : start[last - 'a' + 1];
    for (std::int32_t i = start[first - 'a']; i < end; ++i) {
        const std::string& line = lines[i];
        const std::size_t keep =
            line.empty() ? 0 : std::min<std::size_t>(line[0] & 15, word.size());
        word = word.substr(0, keep) + (line.empty() ? "" : line.substr(1));
        if (!word.empty() && static_cast<unsigned char>(word[0]) > static_cast<unsigned char>(last))
            break;
        if (word.size() <= 255)
            words.push_back(word);
    }
    return words;
}

void CheckEnumerationWords(TDic& dic, const std::vector<std::string>& lines,
                           const std::array<std::int32_t, 27>& start) {
    for (const auto& [first, last] : {std::pair{'a', 'z'}, {'b', 'm'}, {'m', 'm'}}) {
        dic.SetRange(first, 0, last, 255);
        std::vector<std::string> words;
        std::string word;
        bool flagBit6, flagBit5, flagBit4;
        while (dic.GetNextWord(word, flagBit6, flagBit5, flagBit4) && words.size() <= lines.size())
            words.push_back(word);
        Check(words == ReferenceWords(lines, start, first, last),
              "the enumeration gives the words of the lines");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static BatchDialogs dialogs;
    const ScratchFolder& scratch = Scratch();
    const std::string input = scratch.File(kInput);
    const std::string copy = scratch.File(kCompressedCopy);
    const std::string plain = scratch.File(kPlainCopy);
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    TDic dic(dialogs, scratch.Path());
    dialogs.lastMessage.clear();
    dic.LoadDicFile(input);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (TakenAsCompressed(bytes)) {
        if (const std::size_t broken = ReferenceBreak(ReferenceLines(bytes))) {
            Check(!dic.DicLoaded() && dic.LineCount() == 0, "a damaged file is refused");
            Check(dialogs.lastMessage.find(" is damaged: line " + std::to_string(broken) + " ") !=
                      std::string::npos,
                  "the refusal names the first line that breaks the format");
            scratch.Empty();
            return 0;
        }
    }
    Check(dic.DicLoaded(), "a readable file that keeps to its format loads");
    const auto lines = static_cast<std::int32_t>(dic.LineCount());
    for (std::int32_t start : dic.LetterStart())
        Check(start >= 0 && start <= lines, "the index points into the lines");
    Check(dic.LetterStart()[26] == lines, "the sentinel holds the line count");
    if (TakenAsCompressed(bytes)) {
        const std::vector<std::string> reference =
            ReferenceLines(std::string_view(reinterpret_cast<const char*>(data), size));
        Check(Lines(dic) == reference, "the lines are those of the text");
        CheckEnumerationWords(dic, reference, CheckIndex(dic, reference));
    }

    const std::uint8_t minLength = size > 0 ? data[0] % 8 : 0;
    CheckEnumerations(dic, minLength, 255);
    CheckEnumerations(dic, 0, minLength);

    std::string text(reinterpret_cast<const char*>(data), size);
    for (int pos = 1; pos > 0 && !text.empty();)
        NextWordInLine(text, pos);

    const std::vector<std::string> loaded = Lines(dic);
    dic.SaveDicFile(copy);
    if (dic.MaxWordLength() <= 255)
        dic.SaveDicFile(plain);
    dic.LoadDicFile(copy);
    // The saved file is recognised as compressed unless its first line is empty.
    if (!loaded.empty() && !loaded[0].empty())
        Check(Lines(dic) == loaded, "a compressed save reloads the same lines");
    scratch.Empty();
    return 0;
}
