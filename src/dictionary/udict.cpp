// The word-line routines, and loading and saving a TDic.

#include "dictionary/udict.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

#include "dictionary/checked_files.h"
#include "dictionary/dic_check.h"
#include "dictionary/dic_files.h"
#include "dictionary/dic_lines.h"
#include "util/message_text.h"
#include "util/safe_save.h"

using namespace diclines;

namespace {

// Line offsets are 32-bit, so a dictionary file stays below 2 GiB.
constexpr std::size_t kMaxDicFileBytes = std::numeric_limits<std::int32_t>::max();

// A compressed file is recognised by the first byte of its first line, read by
// the plain-text rules: a CR not followed by LF is dropped; an empty first line
// (or an empty file) means plain text.
bool IsCompressedText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))
        ++i;
    if (i >= text.size() || IsLineEnd(text[i]) || text[i] == kEndOfText)
        return false;
    return static_cast<unsigned char>(text[i]) & kLineMark;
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
    if (CodedLine.empty()) { // an empty line stands for an empty word
        FlagBit6 = FlagBit5 = FlagBit4 = false;
        return "";
    }
    const auto flags = static_cast<unsigned char>(CodedLine[0]);
    FlagBit6 = flags & kFlagBit6;
    FlagBit5 = flags & kFlagBit5;
    FlagBit4 = flags & kFlagBit4;
    std::string word(Prev.substr(0, flags & kPrefixMask));
    return word.append(CodedLine.substr(1));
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

TDic::TDic(Dialogs& dialogs) : dialogs_(dialogs) {
    ClearLines();
    letterStart_.fill(0);
}

OpenDialogState& TDic::OpenDialog1() {
    static OpenDialogState dialog{
        "Select a dictionary",
        "",
        "Dictionaries (*.dic)|*.dic|Text files (*.txt)|*.txt|Any file (*.*)|*.*",
        "*.dic",
        "",
        1};
    return dialog;
}

// The text's buffer is kept for the next load, which then writes into memory
// already in use instead of fresh pages.
void TDic::ClearLines() {
    static std::atomic<std::uint64_t> loads{0};
    linesVersion_ = ++loads;
    text_.clear();
    lineStarts_.reset();
    lineCount_ = 0;
    maxWordLength_.reset();
    range_.over = true; // an enumeration does not go on into other lines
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
        dialogs_.ShowMessage("Dictionary file " + Shortened(name) + " not found");
        return;
    }
    const MouseCursor cursor = dialogs_.GetCursor();
    dialogs_.SetCursor(MouseCursor::Wait);
    std::string reason;
    // Taken before the file is opened: a write after this moment gives the file
    // a change time of its own, however long the reading and the check take.
    const std::chrono::nanoseconds readFrom = clock_();
    std::optional<FileIdentity> identity;
    if (!ReadWholeFile(name, kMaxDicFileBytes, text_, reason, fileBytes_, &identity)) {
        dicLoaded_ = false;
        dialogs_.SetCursor(cursor);
        dialogs_.ShowMessage("Dictionary file " + Shortened(name) + " cannot be read: " + reason);
        return;
    }
    if (IsCompressedText(text_)) {
        if (const std::optional<FormatBreak> broken = StoreCompressedText(identity, readFrom)) {
            ClearLines();
            BuildIndex(); // over no lines: the index says so
            dicLoaded_ = false;
            dialogs_.SetCursor(cursor);
            dialogs_.ShowMessage("Dictionary file " + Shortened(name) + " is damaged: line " +
                                 std::to_string(broken->line) + " " + broken->reason);
            return;
        }
    } else {
        TextBuffer text = std::move(text_);
        ImportPlainText(text);
    }
    dicLoaded_ = true;
    dicModified_ = false;
    dicFileName_ = name;
    dialogs_.SetCursor(cursor);
}

std::optional<FormatBreak> TDic::StoreCompressedText(const std::optional<FileIdentity>& file,
                                                     std::chrono::nanoseconds readFrom) {
    const bool listable = file && !checkedList_.empty();
    if (listable && CheckedFiles(checkedList_).Holds(*file)) {
        BuildIndex();
        ShrinkLargeBuffer();
        return std::nullopt;
    }
    // The index's scan goes through the pieces of the check, on the threads
    // that check them. When the check fails, which it does for a text with a
    // byte of 0 too, the text as BuildIndex cuts it there is checked again.
    FormatCheck check(text_);
    std::vector<PieceScan> scans(check.PieceCount());
    check.Start([this, &scans](std::size_t piece, std::size_t from, std::size_t to) {
        scans[piece] = ScanPiece(text_, from, to);
    });
    check.Finish();
    BuildIndexFrom(scans); // which cuts the text at its first byte of 0
    if (!check.Passed())
        if (std::optional<FormatBreak> broken = FindFormatBreak(text_))
            return broken;
    ShrinkLargeBuffer();
    if (listable)
        CheckedFiles(checkedList_).Remember(*file, readFrom);
    return std::nullopt;
}

// The store stays within the text plus 8 bytes a line (4 of them for the line
// table, when made).
void TDic::ShrinkLargeBuffer() {
    if (text_.capacity() > text_.size() + 2 * lineCount_)
        text_.ShrinkToFit();
}

void TDic::SaveDicFile(const std::string& FileName) {
    if (PathExists(FileName) &&
        dialogs_.AskYesNo("Overwrite " + Shortened(FileName) + "?") != Answer::Yes)
        return;
    std::string out;
    if (LowerExtension(FileName) == ".txt") {
        out.reserve(text_.size() * 2);
        StartRange('a', 1, 'z', MaxWordLength());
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
    if (!SaveWholeFile(FileName, out, reason)) {
        dialogs_.ShowMessage("Dictionary file " + Shortened(FileName) +
                             " cannot be written: " + reason);
        return;
    }
    dicModified_ = false;
}

Answer TDic::SaveIfChanged() {
    Answer answer = dialogs_.AskYesNoCancel("Save " + Shortened(dicFileName_) + "?");
    if (answer == Answer::Yes)
        SaveDicFile(dicFileName_);
    return answer;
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
std::uint64_t TDic::LinesVersion() const {
    return linesVersion_;
}
