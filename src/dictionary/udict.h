#pragma once
// A dictionary held in memory as prefix-compressed lines (one per word, in one
// contiguous buffer), with a first-letter index and one resumable enumeration.
//
// Line format: a flag byte 0x80 | FlagBit6<<6 | FlagBit5<<5 | FlagBit4<<4 | n,
// where n (0..15) is the number of leading letters shared with the previous
// word, followed by the rest of the word.
//
// (Public interface fixed for the other subsystems; internals belong to the
// dictionary's own files.)

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/checked_files.h"
#include "dictionary/dic_check.h"
#include "dictionary/dic_files.h"
#include "dictionary/text_buffer.h"
#include "util/dialogs.h"
#include "util/letters.h"

namespace diclines {
struct IndexFigures; // what BuildIndex's scan finds
struct PieceScan;
} // namespace diclines

std::string CompressWord(std::string_view Prev, std::string_view Word, bool FlagBit6, bool FlagBit5,
                         bool FlagBit4);
// Rebuilds the word of CodedLine against Prev and reports its flags.
std::string ExpandWord(std::string_view Prev, std::string_view CodedLine, bool& FlagBit6,
                       bool& FlagBit5, bool& FlagBit4);
// Returns the next run of letters a..z at or after the 1-based position Pos and
// advances Pos two past it; returns "" and sets Pos to 0 when none is left.
std::string NextWordInLine(std::string_view TextLine, int& Pos);

class TDic {
public:
    // Create: an empty dictionary whose program folder (ending in a path
    // separator) holds "Dic.ini" and the default dictionary files.
    TDic(Dialogs& dialogs, std::string programFolder);
    // The same with "Dic.ini" in a folder of its own (the player's data folder
    // of an installed program); the default dictionaries stay in programFolder.
    TDic(Dialogs& dialogs, std::string programFolder, std::string dicIniFolder);
    // An empty dictionary that reads no "Dic.ini" and has no configured files:
    // for the tools, which name the file they load.
    explicit TDic(Dialogs& dialogs);

    void LoadDicFile(const std::string& FileName);
    // For short-lived programs: the files loaded from now on are mapped into
    // memory rather than copied when they can be (TextBuffer::MapFile), which
    // loads them faster. The window copies them, as another program may
    // rewrite a file in place while it is loaded.
    void MapLoadedFiles() { fileBytes_ = FileBytes::Mapped; }
    // From now on, the compressed files found to keep to the line format are
    // listed in the file at listPath (see CheckedFiles), and a file loaded
    // again unchanged is not checked again. The clock gives the time since the
    // epoch (the system's, but for tests).
    void RememberCheckedFiles(std::string listPath,
                              std::function<std::chrono::nanoseconds()> clock = SystemTimeNow) {
        checkedList_ = std::move(listPath);
        clock_ = std::move(clock);
    }
    void SaveDicFile(const std::string& FileName);
    Answer SaveIfChanged();

    void BuildIndex();
    void SetRange(char FirstLetter, std::uint8_t MinLength, char LastLetter,
                  std::uint8_t MaxLength);
    bool GetNextWord(std::string& Word, bool& FlagBit6, bool& FlagBit5, bool& FlagBit4);
    // The next word in range whose three flags are all clear.
    bool GetNextPlainWord(std::string& Word);
    // Appends to words, in order, every word left in range whose three flags
    // are all clear, upper-cased (a..z to A..Z); the enumeration is then over.
    void AppendPlainWords(std::vector<std::string>& words);
    // The same for those words the speller spells, upper-cased. A line whose
    // first letters it cannot spell is passed over with the lines after it
    // that share them, mostly unread.
    void AppendPlainWordsSpelled(std::vector<std::string>& words, PoolSpeller& speller);

    void LoadMediumDic();
    void LoadLargeDic();

    // Read-only views for the window, the tools and the tests.
    std::size_t LineCount() const;
    std::string_view Line(std::size_t index) const;
    bool DicLoaded() const;
    bool DicModified() const;
    const std::string& DicFileName() const;
    std::int32_t MaxWordLength() const;
    // A number that changes at every load (failed ones too) and is never the
    // same for two loads in the process: what was made from the lines stays
    // good while it is unchanged.
    std::uint64_t LinesVersion() const;
    std::int32_t FlagBit6Count() const;
    std::int32_t FlagBit5Count() const;
    std::int32_t FlagBit4Count() const;
    // LetterStart for 'a'..'z' and the sentinel '{' (index 26).
    const std::array<std::int32_t, 27>& LetterStart() const;
    const std::string& ProgramFolder() const;
    const std::string& SmallDicPath() const;
    const std::string& MediumDicPath() const;
    const std::string& LargeDicPath() const;
    // The one open dialog of the dictionaries, kept for the life of the program.
    OpenDialogState& OpenDialog1();

private:
    // Where one of the two selectable dictionaries is configured in "Dic.ini".
    struct ConfiguredDic {
        const char* key;
        const char* defaultName;
        const char* dialogTitle;
        std::string TDic::*path;
    };

    void ClearLines();
    // The index from the scans of the text's pieces, in order; BuildIndex
    // when they cannot give it (a piece has a byte of 0, or more letter starts
    // than it keeps).
    void BuildIndexFrom(const std::vector<diclines::PieceScan>& pieces);
    void StoreIndex(const diclines::IndexFigures& index);
    // Keeps a compressed file's text, read into text_, as it stands, once it
    // is found to keep to the line format, or without looking when the file
    // (of that identity, when known) was found so before; otherwise the line
    // that breaks it. readFrom: the time the file began to be read.
    std::optional<FormatBreak> StoreCompressedText(const std::optional<FileIdentity>& file,
                                                   std::chrono::nanoseconds readFrom);
    // Gives back a buffer kept from a larger text before.
    void ShrinkLargeBuffer();
    // Imports a plain-text file: words sorted and compressed.
    void ImportPlainText(TextBuffer& text);
    // Starts an enumeration; lengths are not limited to 8 bits here.
    void StartRange(char FirstLetter, int MinLength, char LastLetter, int MaxLength);
    // Walks on through the range and hands each line it reads to onWord (a
    // ReadWord: the word's letters and length, the flag byte, whether the word
    // is in range) until onWord returns true, which this then returns, or the
    // range is over (false). Before a word is handed on, wanted is asked
    // UnwantedLetters(word, letters): how many of its first letters (it is
    // given its first ReadLetters, or all when it is shorter) make it and
    // every word that shares them unwanted, at least 1, or more than it was
    // given when none do. Lines that share those are passed over, mostly unread; a walk
    // that passes lines over so is not to be ended by onWord.
    template <typename OnWord, typename Wanted> bool WalkRange(OnWord&& onWord, Wanted& wanted);
    template <typename OnWord> bool WalkRange(OnWord&& onWord);
    template <typename Wanted>
    void AppendPlainWordsWhere(std::vector<std::string>& words, Wanted& wanted);
    // The first letters of each word that the enumeration reads: those a word
    // in range can have, and at least the first, which tells when it is over.
    std::size_t ReadLetters() const { return static_cast<std::size_t>(std::max(maxLength_, 1)); }
    std::string DicIniPath() const;
    std::string ReadDicIniPath(const char* key, const std::string& fallback) const;
    // Writes one path to "Dic.ini"; false (after telling the person) when it cannot.
    bool WriteDicIniPath(const char* key, const std::string& path);
    void LoadConfiguredDic(const ConfiguredDic& which);

    Dialogs& dialogs_;
    std::string programFolder_;
    std::string dicIniFolder_;
    std::string smallDicPath_;
    std::string mediumDicPath_;
    std::string largeDicPath_;

    // DicLines: text_ is the file's text as read (or the lines of an import, each
    // followed by LF); a line runs up to its line end (CR LF, LF or CR) or to the
    // end of the text. Lines are found by walking forward from a known start.
    TextBuffer text_;
    std::size_t lineCount_ = 0;
    std::uint64_t linesVersion_ = 0;
    // Where each line begins, and the text's size after them; made on the
    // first Line() call.
    mutable std::unique_ptr<std::uint32_t[]> lineStarts_;
    FileBytes fileBytes_ = FileBytes::Copied;
    std::string checkedList_; // empty: no list of checked files
    std::function<std::chrono::nanoseconds()> clock_ = SystemTimeNow;
    bool dicLoaded_ = false;
    bool dicModified_ = false;
    std::string dicFileName_;

    std::array<std::int32_t, 27> letterStart_{};
    // Where the line of each LetterStart entry begins in text_.
    std::array<std::uint32_t, 27> letterStartByte_{};
    bool indexDirty_ = true;
    // Found on the first MaxWordLength() call after the lines change.
    mutable std::optional<std::int32_t> maxWordLength_;
    std::int32_t flagBit6Count_ = 0;
    std::int32_t flagBit5Count_ = 0;
    std::int32_t flagBit4Count_ = 0;

    char lastLetter_ = 0;
    int minLength_ = 0;
    int maxLength_ = 0;
    // A way forward through the lines: where the next line to read begins, and
    // the line starts after it in its block of 64 bytes.
    struct LineWalk {
        std::size_t start = 0;
        std::size_t block = 0;
        std::uint64_t begins = 0;
    };
    static LineWalk WalkFrom(std::string_view text, std::size_t start);
    // The line at walk.start; moves walk on to the next.
    static std::string_view WalkLine(std::string_view text, LineWalk& walk);
    // Where the enumeration stands: the block of 64 bytes of text_ it is in, the
    // line starts of that block it has not looked at yet, the block's
    // ReadMarksIn, and the length of the word of the last line read (or a
    // stand-in for it, see WalkRange), whose first letters are held in word_.
    struct RangeWalk {
        std::size_t block = 0;
        std::uint64_t lines = 0;
        std::uint64_t marks = 0;
        std::size_t wordLength = 0;
        bool over = true;
    };
    RangeWalk range_;
    // Where the lines of the range end in text_.
    std::size_t rangeEnd_ = 0;
    std::unique_ptr<char[]> word_;
    std::size_t wordCapacity_ = 0;
};

inline std::size_t TDic::LineCount() const {
    return lineCount_;
}

// The two dictionaries of the process, created at start before the main window.
extern TDic* MainDic;
extern TDic* SpareDic;

// Creates MainDic and SpareDic (each reading "Dic.ini" of programFolder); they
// live until the process ends. Calling it again replaces both.
void CreateDictionaries(Dialogs& dialogs, const std::string& programFolder);
// The same with "Dic.ini" in dicIniFolder.
void CreateDictionaries(Dialogs& dialogs, const std::string& programFolder,
                        const std::string& dicIniFolder);
