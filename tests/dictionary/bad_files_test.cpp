// Compressed files that break the line format load without harm: the index
// stays within the lines and every enumeration ends.

#include <gtest/gtest.h>

#include "dictionary/dic_test_files.h"
#include "dictionary/udict.h"
#include "support/scripted_dialogs.h"

namespace {

// Feeds a table of malformed compressed files through one TDic and checks what the load leaves
// behind. BadFiles builds the bytes, the fixture's Load writes them to a temporary folder and
// loads them, and each entry replaces the one loaded before it. The tests then look at the letter
// index, at a save and reload, and at one word expanded from an oversized prefix.
struct BadFile {
    const char* what;
    std::string bytes;
};

std::string Crlf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// APrefixLongerThanTheWordBeforeTakesAllOfIt picks entry 1 by position, so a new entry belongs
// after it.
std::vector<BadFile> BadFiles() {
    return {
        {"empty lines", Crlf({CodedLine(0x80, "cat"), "", "", CodedLine(0x80, "dog")})},
        {"prefix longer than the word before", Crlf({CodedLine(0x80, "ab"), CodedLine(0x8F, "c")})},
        {"prefix on the first line", Crlf({CodedLine(0x8F, "cat"), CodedLine(0x80, "dog")})},
        {"first letters out of order",
         Crlf({CodedLine(0x80, "dog"), CodedLine(0x80, "cat"), CodedLine(0x80, "bee")})},
        {"first letters outside a-z",
         Crlf({CodedLine(0x80, "Dog"), CodedLine(0x80, "{x"), CodedLine(0x80, "\x80\xFF"),
               CodedLine(0x80, "0"), CodedLine(0x80, "zoo")})},
        {"bytes above 0x7f in words", Crlf({CodedLine(0x80, "c\xE9t"), CodedLine(0x82, "\xFF")})},
        {"n = 0 and no letters", Crlf({CodedLine(0x80, ""), CodedLine(0x80, ""), "\x80"})},
        {"no line end at the end", CodedLine(0x80, "cat") + "\r\n" + CodedLine(0x82, "ow")},
        {"a very long line",
         Crlf({CodedLine(0x80, std::string(100000, 'q')), CodedLine(0x8F, "")})},
        {"flag bytes without bit 7 after the first line", CodedLine(0x80, "cat") + "\n\x03s\r\x7F"
                                                                                   "zz\r\n"},
    };
}

class BadCompressedFile : public ::testing::Test {
protected:
    void Load(const BadFile& bad) {
        WriteBytes(folder.File("bad.dic"), bad.bytes);
        dic.LoadDicFile(folder.File("bad.dic"));
        ASSERT_TRUE(dic.DicLoaded()) << bad.what;
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
    TDic dic{dialogs, folder.Folder()};
};

TEST_F(BadCompressedFile, LoadsWithAnIndexInsideTheLinesAndEndingEnumerations) {
    for (const BadFile& bad : BadFiles()) {
        Load(bad);
        const auto lines = static_cast<std::int32_t>(dic.LineCount());
        for (std::int32_t start : dic.LetterStart()) {
            EXPECT_GE(start, 0) << bad.what;
            EXPECT_LE(start, lines) << bad.what;
        }
        // Entry 26 closes the index and equals the line count even when the first letters are out
        // of order or outside a-z.
        EXPECT_EQ(lines, dic.LetterStart()[26]) << bad.what;
        // Length 0 lets empty words through too, so the bound is one word a line; an enumeration
        // that went over lines twice would exceed it.
        for (char first = 'a'; first <= 'z'; ++first)
            for (char last = first; last <= 'z'; ++last)
                EXPECT_LE(Words(dic, first, 0, last, 255).size(), dic.LineCount()) << bad.what;
    }
}

TEST_F(BadCompressedFile, SaveWritesWhatWasLoaded) {
    for (const BadFile& bad : BadFiles()) {
        Load(bad);
        const std::vector<std::string> lines = Lines(dic);
        // The copy from the entry before would make SaveDicFile ask about overwriting, and no
        // answer is scripted.
        std::filesystem::remove(folder.File("copy.dic"));
        dic.SaveDicFile(folder.File("copy.dic"));
        dic.LoadDicFile(folder.File("copy.dic"));
        EXPECT_EQ(lines, Lines(dic)) << bad.what;
    }
}

TEST_F(BadCompressedFile, APrefixLongerThanTheWordBeforeTakesAllOfIt) {
    // 0x8F asks for 15 letters of "ab", which has two, so "ab" plus "c" gives "abc".
    Load(BadFiles()[1]);
    EXPECT_EQ((std::vector<std::string>{"ab", "abc"}), Words(dic, 'a', 1, 'z', 255));
}

} // namespace
