// Compressed files that break the line format are refused with one message
// naming the first line that breaks it, in small files and in large ones
// (which are checked in pieces), and leave no dictionary; sound files with
// odd but lawful lines load.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <thread>

#include "dictionary/dic_check.h"
#include "dictionary/dic_test_files.h"
#include "dictionary/udict.h"
#include "support/scripted_dialogs.h"

namespace {

std::string Crlf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

struct DamagedFile {
    const char* what;
    std::string bytes;
    std::string reason;
};

std::vector<DamagedFile> DamagedFiles() {
    const std::string cat = CodedLine(0x80, "cat");
    return {
        {"random bytes", "\x9F\x03\xFFq\x80\x01z",
         "line 1 holds a character other than the letters a to z"},
        {"an empty line", Crlf({cat, "", CodedLine(0x80, "dog")}), "line 2 is empty"},
        {"a line without a flag byte", cat + "\n\x03s\r\n",
         "line 2 does not begin with a flag byte (0x80 or above)"},
        {"a prefix longer than the word before",
         Crlf({CodedLine(0x80, "ab"), CodedLine(0x8F, "c")}),
         "line 2 shares 15 letters with the word before, which has 2"},
        {"a prefix on the first line", Crlf({CodedLine(0x83, "cat")}),
         "line 1 shares 3 letters with the word before, which has 0"},
        {"first letters out of order", Crlf({CodedLine(0x80, "dog"), cat}),
         "line 2 comes before the line above it in dictionary order"},
        {"a word before the one it shares letters with", Crlf({cat, CodedLine(0x82, "b")}),
         "line 2 comes before the line above it in dictionary order"},
        {"a shorter word sharing all its letters",
         Crlf({CodedLine(0x80, "cats"), CodedLine(0x83, "")}),
         "line 2 comes before the line above it in dictionary order"},
        {"order broken beyond the 16th letter",
         Crlf({CodedLine(0x80, std::string(20, 'q') + "b"), CodedLine(0x8F, "qqqqqa")}),
         "line 2 comes before the line above it in dictionary order"},
        {"an upper-case letter", Crlf({cat, CodedLine(0x80, "Dog")}),
         "line 2 holds a character other than the letters a to z"},
        {"a byte above 0x7f in a word", Crlf({CodedLine(0x80, "c\xE9t")}),
         "line 1 holds a character other than the letters a to z"},
        {"a flag byte alone", Crlf({cat, "\x80"}), "line 2 holds no word"},
    };
}

class BadCompressedFile : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedDialogs dialogs;
    TDic dic{dialogs, folder.Folder()};

    // Loads bytes from file, which must be refused with reason ("line N ...").
    void ExpectRefused(const std::string& file, const std::string& bytes,
                       const std::string& reason) {
        WriteBytes(file, bytes);
        dialogs.ExpectMessage("Dictionary file " + file + " is damaged: " + reason);
        dic.LoadDicFile(file);
        dialogs.VerifyDone();
        EXPECT_FALSE(dic.DicLoaded()) << reason;
    }
};

TEST_F(BadCompressedFile, IsRefusedNamingTheLineAndLeavesNoDictionary) {
    for (const DamagedFile& damaged : DamagedFiles()) {
        ExpectRefused(folder.File("bad.dic"), damaged.bytes, damaged.reason);
        EXPECT_EQ(dic.LineCount(), 0u) << damaged.what;
        EXPECT_EQ(dic.LetterStart(), (std::array<std::int32_t, 27>{})) << damaged.what;
        EXPECT_TRUE(Words(dic, 'a', 0, 'z', 255).empty()) << damaged.what;
    }
}

// A sound list of megabytes: the words of six letters from aaaaaa on, and
// where each line begins.
struct LargeList {
    std::string text;
    std::vector<std::size_t> lineStarts;
};

LargeList SoundLargeList() {
    LargeList list;
    std::string prev;
    for (int i = 0; list.text.size() < (std::size_t{3} << 20); ++i) {
        std::string word;
        for (int n = i; word.size() < 6; n /= 26)
            word.insert(word.begin(), static_cast<char>('a' + n % 26));
        list.lineStarts.push_back(list.text.size());
        list.text += CodedLineSharing(word, SharedLetters(prev, word)) + "\r\n";
        prev = word;
    }
    return list;
}

// The sound list with one line broken at places that fall in different pieces
// of the check.
TEST_F(BadCompressedFile, ALargeFileIsRefusedWhereverItsBrokenLineIs) {
    const LargeList list = SoundLargeList();
    const std::string file = folder.File("big.dic");
    WriteBytes(file, list.text);
    dic.LoadDicFile(file);
    EXPECT_TRUE(dic.DicLoaded());
    EXPECT_EQ(dic.LineCount(), list.lineStarts.size());
    const std::size_t lines = list.lineStarts.size();
    for (const std::size_t line :
         {std::size_t{1}, lines / 3, lines / 2, lines / 2 + 1, lines - 1}) {
        std::string broken = list.text;
        broken[list.lineStarts[line]] = '\x8F';
        ExpectRefused(file, broken,
                      "line " + std::to_string(line + 1) +
                          " shares 15 letters with the word before, which has 6");
    }
}

// A line of the sound list that shares two letters follows 26^3 lines that
// share more: the letter it is compared with was last written tens of
// kilobytes before it, mostly in a piece of the check before its own. Each
// such line is made to come before the line above it, one at a time.
TEST_F(BadCompressedFile, ALargeFileIsRefusedWhereALineComesBeforeAWordLongBefore) {
    const LargeList list = SoundLargeList();
    const std::string file = folder.File("big.dic");
    int broken = 0;
    for (std::size_t line = 1; line < list.lineStarts.size(); ++line) {
        const std::size_t start = list.lineStarts[line];
        if ((static_cast<unsigned char>(list.text[start]) & 0x0F) != 2)
            continue;
        std::string text = list.text;
        text[start + 1] = 'a'; // its third letter, which comes after the one above it
        ExpectRefused(file, text,
                      "line " + std::to_string(line + 1) +
                          " comes before the line above it in dictionary order");
        ++broken;
    }
    EXPECT_GT(broken, 10);
}

// The pieces of a large text are checked by the caller and the helper threads
// in whatever order their timing gives. Pieces that take random times, a
// caller that comes to finish at once or only later, and the verdict is
// still the text's: sound, a count longer than the word before, or a line
// that comes before a word written long before it.
TEST(FormatCheckTiming, AnyOrderOfThePiecesGivesTheTextsVerdict) {
    const LargeList list = SoundLargeList();
    std::vector<std::size_t> sharingTwo;
    for (std::size_t line = 1; line < list.lineStarts.size(); ++line)
        if ((static_cast<unsigned char>(list.text[list.lineStarts[line]]) & 0x0F) == 2)
            sharingTwo.push_back(list.lineStarts[line]);
    std::mt19937 random(20261231);
    const auto below = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int run = 0; run < 48; ++run) {
        std::string text = list.text;
        const int kind = run % 3;
        if (kind == 1)
            text[list.lineStarts[1 + below(list.lineStarts.size() - 1)]] = '\x8F';
        else if (kind == 2)
            text[sharingTwo[below(sharingTwo.size())] + 1] = 'a';
        FormatCheck check(text);
        // Drawn here: the pieces' work runs on several threads at once.
        std::vector<int> pauses(check.PieceCount());
        for (int& pause : pauses)
            pause = static_cast<int>(below(400));
        check.Start([&pauses](std::size_t piece, std::size_t, std::size_t) {
            std::this_thread::sleep_for(std::chrono::microseconds(pauses[piece]));
        });
        if (run % 2 == 1)
            std::this_thread::sleep_for(std::chrono::microseconds(below(3000)));
        EXPECT_EQ(check.Passed(), kind == 0) << "run " << run;
    }
}

TEST_F(BadCompressedFile, SoundFilesWithOddLinesLoad) {
    const std::string cat = CodedLine(0x80, "cat");
    struct SoundFile {
        const char* what;
        std::string bytes;
        std::vector<std::string> words;
    };
    const std::vector<SoundFile> files = {
        {"no line end at the end", cat + "\r\n" + CodedLine(0x83, "s"), {"cat", "cats"}},
        {"mixed line ends",
         cat + "\n" + CodedLine(0x83, "s") + "\r" + CodedLine(0x80, "dog"),
         {"cat", "cats", "dog"}},
        {"a repeated word", Crlf({cat, CodedLine(0x83, "")}), {"cat", "cat"}},
        {"a count smaller than the letters shared",
         Crlf({cat, CodedLine(0x80, "cow")}),
         {"cat", "cow"}},
        {"flagged words", Crlf({CodedLine(0xF0, "cat"), CodedLine(0xA3, "s")}), {"cat", "cats"}},
        {"a count of 15 with more letters shared",
         Crlf({CodedLine(0x80, std::string(20, 'q')), CodedLine(0x8F, "qqqqqqq")}),
         {std::string(20, 'q'), std::string(22, 'q')}},
    };
    for (const SoundFile& sound : files) {
        WriteBytes(folder.File("sound.dic"), sound.bytes);
        dic.LoadDicFile(folder.File("sound.dic"));
        EXPECT_TRUE(dic.DicLoaded()) << sound.what;
        EXPECT_EQ(Words(dic, 'a', 0, 'z', 255), sound.words) << sound.what;
    }
}

} // namespace
