// The word-line routines, and loading and saving a TDic.

#include "dictionary/udict.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "dictionary/dic_files.h"
#include "dictionary/dic_lines.h"

using namespace diclines;

namespace {

// Line offsets are 32-bit, so a dictionary file stays below 2 GiB.
constexpr std::size_t kMaxDicFileBytes = std::numeric_limits<std::int32_t>::max();
constexpr char kEndOfText = 0x1A;

// A compressed file is recognised by the first byte of its first line, read by
// the plain-text rules: a CR not followed by LF is dropped; an empty first line
// (or an empty file) means plain text.
bool IsCompressedText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))
        ++i;
    if (i >= text.size() || text[i] == '\n' || text[i] == '\r' || text[i] == kEndOfText)
        return false;
    return static_cast<unsigned char>(text[i]) & kLineMark;
}

void TruncateAt(std::string& text, char end) {
    if (const void* found = std::memchr(text.data(), end, text.size()))
        text.resize(static_cast<const char*>(found) - text.data());
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// The words of one (lower-cased) line, read like NextWordInLine from position 1
// while the position stays below the line's length: reading resumes two past each
// word, so a one-character line gives nothing, nor does a single letter right
// after the separator that ends the word before it.
void CollectLineWords(std::string_view line, std::vector<std::string_view>& words) {
    std::size_t pos = 0; // 0-based: the 1-based position minus 1
    std::size_t begin = 0, end = 0;
    while (pos + 1 < line.size() && FindWord(line, pos, begin, end)) {
        words.push_back(line.substr(begin, end - begin));
        pos = end + 1;
    }
}

// Splits a plain text into lines (ending at LF or CR LF; a lone CR is dropped so
// its neighbours join), lower-cases A..Z, and collects the words of each line.
// Works in place: the words point into text.
std::vector<std::string_view> CollectWords(std::string& text) {
    std::vector<std::string_view> words;
    words.reserve(text.size() / 8);
    char* p = text.data();
    const std::size_t size = text.size();
    std::size_t lineStart = 0, out = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = p[i];
        if (c == '\n') {
            CollectLineWords(std::string_view(p + lineStart, out - lineStart), words);
            lineStart = out;
        } else if (c != '\r') { // CR LF ends the line at its LF; a lone CR is dropped
            p[out++] = LowerAscii(c);
        }
    }
    CollectLineWords(std::string_view(p + lineStart, out - lineStart), words);
    return words;
}

std::string LowerExtension(const std::string& fileName) {
    std::size_t dot = fileName.find_last_of("./");
    if (dot == std::string::npos || fileName[dot] != '.')
        return "";
    std::string extension = fileName.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(), LowerAscii);
    return extension;
}

} // namespace

std::string CompressWord(std::string_view Prev, std::string_view Word, bool FlagBit6, bool FlagBit5,
                         bool FlagBit4) {
    std::size_t n = SharedPrefix(Prev, Word);
    std::string line(1, FlagByte(n, FlagBit6, FlagBit5, FlagBit4));
    line.append(Word.substr(n));
    return line;
}

std::string ExpandWord(std::string_view Prev, std::string_view CodedLine, bool& FlagBit6,
                       bool& FlagBit5, bool& FlagBit4) {
    std::string word(Prev);
    ExpandOnto(word, CodedLine, FlagBit6, FlagBit5, FlagBit4);
    return word;
}

std::string NextWordInLine(std::string_view TextLine, int& Pos) {
    if (TextLine.empty() || Pos <= 0)
        return "";
    std::size_t begin = 0, end = 0;
    if (!FindWord(TextLine, static_cast<std::size_t>(Pos - 1), begin, end)) {
        Pos = 0;
        return "";
    }
    Pos = static_cast<int>(end) + 2;
    return std::string(TextLine.substr(begin, end - begin));
}

void TDic::ClearLines() {
    text_.clear();
    text_.shrink_to_fit();
    offsets_.assign(1, 0);
    offsets_.shrink_to_fit();
}

void TDic::AppendLine(std::string_view line) {
    text_.append(line);
    offsets_.push_back(static_cast<std::uint32_t>(text_.size()));
}

void TDic::StoreCompressedText(std::string&& text) {
    TruncateAt(text, '\0');
    char* p = text.data();
    const std::size_t size = text.size();
    std::size_t out = 0;
    offsets_.assign(1, 0);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = p[i];
        if (c == '\n' || c == '\r') {
            offsets_.push_back(static_cast<std::uint32_t>(out));
            if (c == '\r' && i + 1 < size && p[i + 1] == '\n')
                ++i;
        } else {
            p[out++] = c;
        }
    }
    if (out != offsets_.back()) // a last line without line end
        offsets_.push_back(static_cast<std::uint32_t>(out));
    offsets_.shrink_to_fit();
    text.resize(out);
    text_ = std::move(text);
}

void TDic::ImportPlainText(std::string& text) {
    TruncateAt(text, kEndOfText);
    std::vector<std::string_view> words = CollectWords(text);
    std::sort(words.begin(), words.end());
    std::size_t letters = 0;
    for (std::string_view word : words)
        letters += word.size();
    text_.reserve(letters + words.size());
    offsets_.reserve(words.size() + 1);
    std::string_view prev;
    for (std::string_view word : words) {
        std::size_t n = SharedPrefix(prev, word);
        if (n < word.size()) { // a line of the flag byte alone repeats the word before
            text_.push_back(FlagByte(n, false, false, false));
            AppendLine(word.substr(n));
        }
        prev = word;
    }
}

void TDic::LoadDicFile(const std::string& FileName) {
    if (dicLoaded_ && dicModified_ && SaveIfChanged() == Answer::Cancel)
        return;
    ClearLines();
    std::string name = FileName;
    if (name.empty()) {
        dialogs_.RunOpenDialog(OpenDialog1());
        name = OpenDialog1().FileName;
    }
    if (!PathExists(name)) {
        dicLoaded_ = false;
        dialogs_.ShowMessage("Dictionary file " + name + " not found");
        return;
    }
    const MouseCursor cursor = dialogs_.GetCursor();
    dialogs_.SetCursor(MouseCursor::Wait);
    std::string text, reason;
    if (!ReadWholeFile(name, kMaxDicFileBytes, text, reason)) {
        dicLoaded_ = false;
        dialogs_.SetCursor(cursor);
        dialogs_.ShowMessage("Dictionary file " + name + " cannot be read: " + reason);
        return;
    }
    if (IsCompressedText(text))
        StoreCompressedText(std::move(text));
    else
        ImportPlainText(text);
    BuildIndex();
    dicLoaded_ = true;
    dicModified_ = false;
    dicFileName_ = name;
    dialogs_.SetCursor(cursor);
}

void TDic::SaveDicFile(const std::string& FileName) {
    if (PathExists(FileName) && dialogs_.AskYesNo("Overwrite " + FileName + "?") != Answer::Yes)
        return;
    std::string out;
    if (LowerExtension(FileName) == ".txt") {
        out.reserve(text_.size() * 2);
        StartRange('a', 1, 'z', maxWordLength_);
        std::string word;
        bool flagBit6, flagBit5, flagBit4;
        while (GetNextWord(word, flagBit6, flagBit5, flagBit4))
            out.append(word).append("\r\n");
    } else {
        out.reserve(text_.size() + 2 * LineCount());
        for (std::size_t i = 0; i < LineCount(); ++i)
            out.append(Line(i)).append("\r\n");
    }
    std::string reason;
    if (!ReplaceFile(FileName, out, reason)) {
        dialogs_.ShowMessage("Dictionary file " + FileName + " cannot be written: " + reason);
        return;
    }
    dicModified_ = false;
}

Answer TDic::SaveIfChanged() {
    Answer answer = dialogs_.AskYesNoCancel("Save " + dicFileName_ + "?");
    if (answer == Answer::Yes)
        SaveDicFile(dicFileName_);
    return answer;
}

std::size_t TDic::LineCount() const {
    return offsets_.size() - 1;
}

std::string_view TDic::Line(std::size_t index) const {
    return std::string_view(text_).substr(offsets_[index], offsets_[index + 1] - offsets_[index]);
}

bool TDic::DicLoaded() const {
    return dicLoaded_;
}
bool TDic::DicModified() const {
    return dicModified_;
}
const std::string& TDic::DicFileName() const {
    return dicFileName_;
}
