// libFuzzer target for the dictionary loader: any bytes as a dictionary file,
// compressed or plain text. Checks that the index stays within the lines, that
// every enumeration ends, and that a compressed save reloads the same lines.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "dictionary/udict.h"

namespace {

// Answers every question Yes and shows nothing.
class QuietDialogs : public Dialogs {
public:
    void ShowMessage(const std::string&) override {}
    Answer AskYesNo(const std::string&) override { return Answer::Yes; }
    Answer AskYesNoCancel(const std::string&) override { return Answer::Yes; }
    std::string InputBox(const std::string&, const std::string&, const std::string& d) override {
        return d;
    }
    bool RunOpenDialog(OpenDialogState&) override { return false; }
    std::optional<int> ChooseFromList(const std::vector<std::string>&, int) override {
        return std::nullopt;
    }
    void Beep() override {}
    MouseCursor GetCursor() override { return MouseCursor::Normal; }
    void SetCursor(MouseCursor) override {}
};

std::string ScratchFile(const char* name) {
    return "/dev/shm/tessel-fuzz-" + std::to_string(getpid()) + "-" + name;
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietDialogs dialogs;
    static const std::string input = ScratchFile("input.dic");
    static const std::string copy = ScratchFile("copy.dic");
    static const std::string plain = ScratchFile("copy.txt");
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    TDic dic(dialogs, "/dev/shm/");
    dic.LoadDicFile(input);
    Check(dic.DicLoaded(), "a readable file loads");
    const auto lines = static_cast<std::int32_t>(dic.LineCount());
    for (std::int32_t start : dic.LetterStart())
        Check(start >= 0 && start <= lines, "the index points into the lines");
    Check(dic.LetterStart()[26] == lines, "the sentinel holds the line count");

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
    return 0;
}
