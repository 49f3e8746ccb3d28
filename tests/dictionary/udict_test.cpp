// Word lines, plain-text import, index, enumeration, save and reload.

#include "dictionary/udict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <utility>

#include "dictionary/dic_test_files.h"
#include "support/scripted_dialogs.h"
#include "util/batch_dialogs.h"
#include "util/letters.h"

namespace {

// Checks the line coding and the dictionary built on it, from single words up to whole files.
// CompressWord and ExpandWord turn a word into a flag byte and suffix and back, each time relative
// to the word before; NextWordInLine splits plain text. The fixture then writes files, loads them
// into a TDic and compares its lines, index, counts and enumerated words with expected ones.
// Several tests work out the expected words by a slower, separate route, so that the quick paths
// over ranges and lengths are held against it. Saving, questions and messages come last.
struct CompressCase {
    std::string prev, word;
    bool flagBit6, flagBit5, flagBit4;
    std::string line;
};

TEST(CompressWord, BuildsFlagByteAndSuffix) {
    // Bit 7 is set in each line, bits 6 to 4 carry the flags and the low four bits the number of
    // shared letters. "cats" to "cattle" shares "cat", so 0x80 + 3 = 0x83 and "tle" remains. The
    // two long words share 20 letters, but four bits hold at most 15, so the suffix starts again
    // at the sixteenth letter, p. All flags with one shared letter give 0xF1.
    const std::vector<CompressCase> cases = {
        {"", "cat", false, false, false, CodedLine(0x80, "cat")},
        {"cat", "cats", false, false, false, CodedLine(0x83, "s")},
        {"cats", "cattle", false, false, false, CodedLine(0x83, "tle")},
        {"cattle", "dog", false, false, false, CodedLine(0x80, "dog")},
        {"cat", "cat", false, false, false, CodedLine(0x83, "")},
        {"cats", "cat", false, false, false, CodedLine(0x83, "")},
        {"abcdefghijklmnopqrstx", "abcdefghijklmnopqrsty", false, false, false,
         CodedLine(0x8F, "pqrsty")},
        {"", "a", true, false, false, CodedLine(0xC0, "a")},
        {"", "a", false, true, false, CodedLine(0xA0, "a")},
        {"", "a", false, false, true, CodedLine(0x90, "a")},
        {"ax", "ay", true, true, true, CodedLine(0xF1, "y")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, CompressWord(c.prev, c.word, c.flagBit6, c.flagBit5, c.flagBit4))
            << c.prev << " -> " << c.word;
}

// The inputs are prev and line; the word and the flags are what must come out.
struct ExpandCase {
    std::string prev, line, word;
    bool flagBit6, flagBit5, flagBit4;
};

TEST(ExpandWord, RebuildsWordAndFlags) {
    const std::vector<ExpandCase> cases = {
        {"", CodedLine(0x80, "cat"), "cat", false, false, false},
        {"cat", CodedLine(0x83, "s"), "cats", false, false, false},
        {"abcdefghijklmnopqrstx", CodedLine(0x8F, "pqrsty"), "abcdefghijklmnopqrsty", false, false,
         false},
        {"ax", CodedLine(0xF1, "y"), "ay", true, true, true},
        {"", CodedLine(0xA0, "a"), "a", false, true, false},
        // A shared prefix longer than the word before takes all of it.
        {"ca", CodedLine(0x85, "t"), "cat", false, false, false},
        // Bit 7 is not examined.
        {"cat", CodedLine(0x03, "s"), "cats", false, false, false},
        {"cat", "", "", false, false, false},
    };
    for (const auto& c : cases) {
        // Each flag starts as the opposite of its expected value, so one that ExpandWord failed to
        // set would show, also for the empty line.
        bool flagBit6 = !c.flagBit6, flagBit5 = !c.flagBit5, flagBit4 = !c.flagBit4;
        EXPECT_EQ(c.word, ExpandWord(c.prev, c.line, flagBit6, flagBit5, flagBit4)) << c.prev;
        EXPECT_EQ(c.flagBit6, flagBit6) << c.word;
        EXPECT_EQ(c.flagBit5, flagBit5) << c.word;
        EXPECT_EQ(c.flagBit4, flagBit4) << c.word;
    }
}

TEST(ExpandWord, UndoesCompressWordAlongAList) {
    // The last pair goes past the cap: the words share 22 letters, 15 are counted, and "pqrstuv"
    // is written out. The last word is also a beginning of the one before it.
    const std::vector<std::string> words = {
        "cat", "cats", "cattle", "dog", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuv"};
    std::string prev;
    for (const std::string& word : words) {
        bool flagBit6, flagBit5, flagBit4;
        std::string line = CompressWord(prev, word, false, true, false);
        EXPECT_EQ(word, ExpandWord(prev, line, flagBit6, flagBit5, flagBit4));
        EXPECT_TRUE(flagBit5 && !flagBit6 && !flagBit4);
        // A line can be read only against the expanded word before it, so the word is carried on,
        // not the line.
        prev = word;
    }
}

// Positions count from 1; pos goes in and newPos is what the call leaves in its place.
struct NextWordCase {
    std::string line;
    int pos;
    std::string word;
    int newPos;
};

TEST(NextWordInLine, ReturnsLetterRunsAndAdvancesTwoPast) {
    // In "cat a" the word takes positions 1 to 3, and two past its end is 5. From 5 in "abc123def"
    // the digits are skipped, "def" takes 7 to 9, and 11 is left. A capital is no letter here, so
    // "  Cat" yields "at". Finding no word sets the position to 0, except that an empty line
    // entered at 1 leaves it at 1.
    const std::vector<NextWordCase> cases = {
        {"cat a", 1, "cat", 5},      {"cat a", 5, "a", 7},
        {"cat  a", 5, "a", 8},       {"abc123def", 1, "abc", 5},
        {"abc123def", 5, "def", 11}, {"abc123def", 11, "", 0},
        {"cat,", 1, "cat", 5},       {"  Cat", 1, "at", 7},
        {"123", 1, "", 0},           {"", 1, "", 1},
        {"cat", 0, "", 0},           {"cat", 99, "", 0},
    };
    for (const auto& c : cases) {
        // The call changes its argument, so it works on a copy and the table stays as it is.
        int pos = c.pos;
        EXPECT_EQ(c.word, NextWordInLine(c.line, pos)) << '"' << c.line << "\" at " << c.pos;
        EXPECT_EQ(c.newPos, pos) << '"' << c.line << "\" at " << c.pos;
    }
}

class DicFileTest : public ::testing::Test {
protected:
    // Writes bytes to a file and loads it.
    void Load(const std::string& bytes, const std::string& name = "words.txt") {
        WriteBytes(folder.File(name), bytes);
        dic.LoadDicFile(folder.File(name));
        ASSERT_TRUE(dic.DicLoaded());
    }
    std::vector<std::string> AllWords() { return Words(dic, 'a', 1, 'z', 255); }
    // Writes bytes to a file, whose load is refused with the reason given.
    void ExpectRefused(const std::string& bytes, const std::string& name,
                       const std::string& reason) {
        WriteBytes(folder.File(name), bytes);
        dialogs.ExpectMessage("Dictionary file " + folder.File(name) + " is damaged: " + reason);
        dic.LoadDicFile(folder.File(name));
        EXPECT_FALSE(dic.DicLoaded()) << name;
        EXPECT_EQ(dic.LineCount(), 0u) << name;
    }
    // Every range min..max of those lengths gives the words of all (the whole
    // list, in order) of lengths min to max, in order.
    void ExpectLengthRanges(const std::vector<std::string>& all, const std::vector<int>& lengths) {
        for (int min : lengths)
            for (int max : lengths) {
                std::vector<std::string> expected;
                for (const std::string& word : all)
                    if (static_cast<int>(word.size()) >= min &&
                        static_cast<int>(word.size()) <= max)
                        expected.push_back(word);
                EXPECT_EQ(expected, Words(dic, 'a', min, 'z', max)) << min << ".." << max;
            }
    }

    // Members are built in this order and dic is constructed from the other two, so it must stay
    // last.
    TempFolder folder;
    ScriptedDialogs dialogs;
    TDic dic{dialogs, folder.Folder()};
};

struct ImportCase {
    std::string text;
    std::vector<std::string> words;
};

TEST_F(DicFileTest, ImportKeepsLowerCaseLetterRunsSortedWithoutRepeats) {
    // Capitals are lowered before the words are split, so "Dog" and "dog" become one. A one-letter
    // word on the last position of its line is left out: after "cat" in "cat a" the scan stands at
    // 5, the line's end, while in "cat  a" a sixth character is still ahead. The two bytes of a
    // letter beyond ASCII separate words as digits do.
    const std::vector<ImportCase> cases = {
        {"cat\ncats\ncattle\ndog\n", {"cat", "cats", "cattle", "dog"}},
        {"Dog, cat; CAT dog\nZebra\n", {"cat", "dog", "zebra"}},
        {"zebra apple\r\nmango\r\n", {"apple", "mango", "zebra"}},
        {"abc123def\n", {"abc", "def"}},
        {"na\xC3\xAFve\n", {"na", "ve"}},
        {"x\ncat\n", {"cat"}},
        {"cat a\n", {"cat"}},
        {"cat  a\n", {"a", "cat"}},
        {"cat  z\nbe  x\n", {"be", "cat", "x", "z"}}, // one-letter words sorted after others
        {"ca\rt\r\ndog", {"cat", "dog"}},             // a lone CR joins, the last line needs no end
        {"cat\x1A"
         "dog\n",
         {"cat"}},            // 0x1A ends the text
        {"\ncat\n", {"cat"}}, // an empty first line means plain text
        {"", {}},
    };
    for (const auto& c : cases) {
        Load(c.text);
        EXPECT_EQ(c.words, AllWords()) << '"' << c.text << '"';
    }
}

TEST_F(DicFileTest, ImportFrontCodesTheSortedWords) {
    // Coding follows sorting: "cattle" is coded against "cats", its neighbour in order, although
    // it stands before it in the text.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"dog cattle\ncats cat\n",
         {CodedLine(0x80, "cat"), CodedLine(0x83, "s"), CodedLine(0x83, "tle"),
          CodedLine(0x80, "dog")}},
        // A word shares its letters with the word sorted before it, wherever
        // that one stood in the text.
        {"ab\nxyz\nabc\n", {CodedLine(0x80, "ab"), CodedLine(0x82, "c"), CodedLine(0x80, "xyz")}},
    };
    for (const auto& [text, lines] : cases) {
        Load(text);
        EXPECT_EQ(lines, Lines(dic)) << '"' << text << '"';
    }
}

TEST_F(DicFileTest, ImportCapsTheSharedPrefixAtFifteen) {
    // The words share 20 letters but only 15 are counted, so "pqrst" is repeated in the second
    // suffix.
    Load("abcdefghijklmnopqrsty abcdefghijklmnopqrstx\n");
    EXPECT_EQ((std::vector<std::string>{CodedLine(0x80, "abcdefghijklmnopqrstx"),
                                        CodedLine(0x8F, "pqrsty")}),
              Lines(dic));
    EXPECT_EQ((std::vector<std::string>{"abcdefghijklmnopqrstx", "abcdefghijklmnopqrsty"}),
              AllWords());
}

// More words of one bucket (their first three letters) than are sorted at
// once: they are sorted in slices that are then merged, and their repeats go,
// whether they follow each other in the text or not.
TEST_F(DicFileTest, ABucketTooLargeToSortAtOnceIsSortedInSlicesWithoutRepeats) {
    std::mt19937 random(3);
    std::string text;
    std::set<std::string> expected = {"abc"};
    for (int i = 0; i < 300000; ++i) {
        std::string word = "abc";
        for (int letters = 1 + static_cast<int>(random() % 3); letters > 0; --letters)
            word += static_cast<char>('a' + random() % 26);
        expected.insert(word);
        text += word + (i % 3 == 0 ? " abc " : " ") + (i % 7 == 0 ? word + "\n" : "");
    }
    Load(text);
    EXPECT_EQ(AllWords(), std::vector<std::string>(expected.begin(), expected.end()));
}

TEST_F(DicFileTest, ARepeatedWordGoesWhateverItsLength) {
    Load("abcdefghijklmnop, abcdefghijklmnop; abcdefghijklmno abcdefghijklmno\n");
    EXPECT_EQ((std::vector<std::string>{CodedLine(0x80, "abcdefghijklmno"), CodedLine(0x8F, "p")}),
              Lines(dic));
    Load("abcdefghijklmnopqrstuvwxyz\nabcdefghijklmnopqrstuvwxyz\n");
    EXPECT_EQ(AllWords(), std::vector<std::string>{"abcdefghijklmnopqrstuvwxyz"});
}

TEST_F(DicFileTest, AFileWhoseFirstByteHasBitSevenIsTakenAsCompressed) {
    // Taken as compressed, such a file is then refused for what its lines hold.
    ExpectRefused("\xEF\xBB\xBF"
                  "cat\r\n",
                  "bom.txt", "line 1 holds a character other than the letters a to z");
    ExpectRefused("\r\x80"
                  "cat\rz",
                  "lone-cr.dic", "line 1 is empty");
}

TEST_F(DicFileTest, CompressedLinesAreTakenAsTheyStand) {
    // CR LF, LF and CR each end a line here, and the repeated "dog" is not dropped as an import
    // would drop it. The zero byte ends the text, so the rest is not read. It needs the
    // constructor with a length, since a plain literal would stop at it.
    Load(CodedLine(0x80, "dog") + "\r\n" + CodedLine(0x80, "dog") + "\n" + CodedLine(0x82, "t") +
             "\r" + CodedLine(0x80, "zoo") + std::string("\0", 1) + "\x80ignored\r\n",
         "words.dic");
    EXPECT_EQ((std::vector<std::string>{CodedLine(0x80, "dog"), CodedLine(0x80, "dog"),
                                        CodedLine(0x82, "t"), CodedLine(0x80, "zoo")}),
              Lines(dic));
    EXPECT_EQ((std::vector<std::string>{"dog", "dog", "dot", "zoo"}), AllWords());
}

// A byte of 0 ends a compressed text wherever it stands in the 64-byte blocks
// the text is read in: the lines are those of the text before it.
TEST_F(DicFileTest, AZeroByteEndsACompressedTextWhereverItIs) {
    // Words of rising first letters: what a cut leaves is sound unless it
    // leaves a flag byte alone, and a cut file and the text before the cut
    // are then refused alike.
    std::string text;
    for (int i = 0; i < 26; ++i)
        text += CodedLine(0x80, static_cast<char>('a' + i) + std::string(5 + i % 7, 'k')) + "\r\n";
    ASSERT_GT(text.size(), 300u);
    for (const std::size_t at :
         {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65}, std::size_t{130},
          std::size_t{191}, std::size_t{256}, text.size() - 1}) {
        std::string cut = text;
        cut[at] = '\0';
        WriteBytes(folder.File("words.dic"), cut);
        WriteBytes(folder.File("cut.dic"), text.substr(0, at));
        BatchDialogs quiet;
        TDic whole{quiet, folder.Folder()}, expected{quiet, folder.Folder()};
        whole.LoadDicFile(folder.File("words.dic"));
        expected.LoadDicFile(folder.File("cut.dic"));
        EXPECT_EQ(expected.DicLoaded(), whole.DicLoaded()) << at;
        EXPECT_EQ(Lines(expected), Lines(whole)) << at;
        EXPECT_EQ(expected.LetterStart(), whole.LetterStart()) << at;
    }
}

// A mapped file loads as a copied one: a compressed text, one cut by a byte
// of 0, and a plain text to import. A dictionary that held a mapped file
// loads the next one as well.
TEST_F(DicFileTest, AMappedFileLoadsAsACopiedOne) {
    const std::string compressed =
        CodedLine(0x80, "cat") + "\r\n" + CodedLine(0x83, "s") + "\r\n" + CodedLine(0x80, "dog");
    const std::vector<std::string> texts = {compressed, compressed + std::string(1, '\0') + "x",
                                            "pear apple\nfig\r\n"};
    TDic mapped{dialogs, folder.Folder()};
    // One dictionary takes all three files in turn, so each later load starts with the file before
    // it still held.
    mapped.MapLoadedFiles();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string name = "words" + std::to_string(i) + (i < 2 ? ".dic" : ".txt");
        Load(texts[i], name);
        mapped.LoadDicFile(folder.File(name));
        ASSERT_TRUE(mapped.DicLoaded()) << i;
        EXPECT_EQ(Lines(dic), Lines(mapped)) << i;
        EXPECT_EQ(AllWords(), Words(mapped, 'a', 1, 'z', 255)) << i;
        // Cutting at the zero byte and importing must not reach the file through the mapping.
        EXPECT_EQ(ReadBytes(folder.File(name)), texts[i]) << i;
    }
}

// Lines of many lengths and all three line ends, so that line ends (a CR LF
// split between them too) fall at every place of the 64-byte blocks the text is
// read in; six lines a first letter, the first with n = 0, every fifth flagged.
TEST_F(DicFileTest, LinesOfEveryLengthAndLineEndAreFoundWherever) {
    const char* const lineEnds[] = {"\r\n", "\n", "\r"};
    std::string text;
    std::vector<std::string> lines, words;
    std::array<std::int32_t, 27> letterStart{};
    std::int32_t flagged = 0, longest = 0;
    for (int i = 0; i < 26 * 6; ++i) {
        const char first = static_cast<char>('a' + i / 6);
        const int flags = i % 5 == 0 ? 0x40 : 0;
        // The second letter rises within a first letter's block, whatever the
        // lengths.
        const std::string suffix =
            static_cast<char>('a' + i % 6) + std::string(static_cast<std::size_t>(i % 67), 'x');
        if (i % 6 == 0) {
            letterStart[i / 6] = i;
            lines.push_back(CodedLine(0x80 | flags, first + suffix));
        } else {
            lines.push_back(CodedLine(0x81 | flags, suffix));
        }
        words.push_back(first + suffix);
        flagged += flags != 0;
        longest = std::max(longest, static_cast<std::int32_t>(words.back().size()));
        text += lines.back() + lineEnds[i % 3];
    }
    letterStart[26] = 26 * 6;
    Load(text, "words.dic");
    EXPECT_EQ(lines, Lines(dic));
    EXPECT_EQ(letterStart, dic.LetterStart());
    EXPECT_EQ(flagged, dic.FlagBit6Count());
    EXPECT_EQ(0, dic.FlagBit5Count());
    EXPECT_EQ(longest, dic.MaxWordLength());
    EXPECT_EQ(words, Words(dic, 'a', 0, 'z', 255));
    EXPECT_EQ(std::vector<std::string>(words.begin() + 6 * 10, words.begin() + 6 * 13),
              Words(dic, 'k', 0, 'm', 255));
}

// A file of megabytes, checked and scanned in pieces on machines with several
// processors: words of six letters of every first letter but b and q (whose
// entries then point at the next letter's block), every seventh flagged. Its
// index is that of the whole text, and so is that of the text cut by a byte of
// 0 in a late piece.
TEST_F(DicFileTest, ALargeFileIsIndexedAsAWhole) {
    constexpr int kWordsALetter = 40000;
    std::string text, prev;
    std::vector<std::size_t> lineStarts;
    std::array<std::int32_t, 27> letterStart{};
    std::int32_t flagged = 0;
    for (int letter = 0; letter < 26; ++letter) {
        letterStart[static_cast<std::size_t>(letter)] =
            static_cast<std::int32_t>(lineStarts.size());
        if (letter == 'b' - 'a' || letter == 'q' - 'a')
            continue;
        for (int i = 0; i < kWordsALetter; ++i) {
            std::string word;
            for (int n = i; word.size() < 5; n /= 26)
                word.insert(word.begin(), static_cast<char>('a' + n % 26));
            word.insert(word.begin(), static_cast<char>('a' + letter));
            const int flags = lineStarts.size() % 7 == 0 ? 0x40 : 0;
            flagged += flags != 0;
            lineStarts.push_back(text.size());
            text += CodedLineSharing(word, SharedLetters(prev, word), flags) + "\r\n";
            prev = word;
        }
    }
    letterStart[26] = static_cast<std::int32_t>(lineStarts.size());
    ASSERT_GT(text.size(), std::size_t{3} << 20);
    Load(text, "large.dic");
    EXPECT_EQ(letterStart, dic.LetterStart());
    EXPECT_EQ(lineStarts.size(), dic.LineCount());
    EXPECT_EQ(flagged, dic.FlagBit6Count());
    EXPECT_EQ(static_cast<std::size_t>(kWordsALetter), Words(dic, 'r', 0, 'r', 255).size());

    const std::size_t cutAt = lineStarts[lineStarts.size() * 9 / 10];
    std::string cut = text;
    cut[cutAt] = '\0';
    Load(cut, "cut.dic");
    BatchDialogs quiet;
    TDic before{quiet, folder.Folder()};
    WriteBytes(folder.File("before.dic"), text.substr(0, cutAt));
    before.LoadDicFile(folder.File("before.dic"));
    EXPECT_EQ(before.LetterStart(), dic.LetterStart());
    EXPECT_EQ(before.LineCount(), dic.LineCount());
    EXPECT_EQ(before.FlagBit6Count(), dic.FlagBit6Count());
}

TEST_F(DicFileTest, IndexOfTheFiveLineExample) {
    Load("apple apply bee dog dot\n");
    std::array<std::int32_t, 27> expected;
    expected.fill(5);
    expected[0] = 0;
    expected[1] = 2;
    expected[2] = 3;
    expected[3] = 3;
    EXPECT_EQ(expected, dic.LetterStart());
}

// The fields stand in the order in which SetRange takes them.
struct RangeCase {
    char first;
    int minLength;
    char last;
    int maxLength;
    std::vector<std::string> words;
};

TEST_F(DicFileTest, EnumerationRanges) {
    Load("apple apply bee dog dot\n");
    // Capitals work as range ends, but a character just outside the letters, such as '{', empties
    // the range instead of being moved to the nearest letter. Reversed letters or lengths also
    // give nothing.
    const std::vector<RangeCase> cases = {
        {'c', 1, 'c', 10, {}},
        {'c', 0, 'c', 255, {}},
        {'d', 1, 'd', 10, {"dog", "dot"}},
        {'a', 3, 'z', 3, {"bee", "dog", "dot"}},
        {'a', 1, 'z', 255, {"apple", "apply", "bee", "dog", "dot"}},
        {'b', 1, 'd', 255, {"bee", "dog", "dot"}},
        {'a', 5, 'a', 5, {"apple", "apply"}},
        {'D', 1, 'D', 10, {"dog", "dot"}},
        {'a', 1, 'Z', 255, {"apple", "apply", "bee", "dog", "dot"}},
        {'1', 1, 'z', 255, {}},
        {'a', 1, '{', 255, {}},
        {'d', 1, 'b', 255, {}},
        {'a', 4, 'z', 3, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.words, Words(dic, c.first, c.minLength, c.last, c.maxLength))
            << c.first << c.minLength << c.last << c.maxLength;
}

// Words of one length built on the letters of longer and shorter words before
// them, a repeated word (a line of the flag byte alone) and a prefix longer than
// the word before: every length range gives the whole list's words of those
// lengths, in order.
TEST_F(DicFileTest, ALengthRangeGivesTheWordsOfThoseLengthsWhateverTheWordsBefore) {
    const std::vector<std::string> all = {"abc",
                                          "abc",
                                          "abcde",
                                          "abcde",
                                          "abcdefghij",
                                          "abcq",
                                          "abcx",
                                          "abcxyz",
                                          "b",
                                          std::string(21, 'b'),
                                          std::string(12, 'b') + "c",
                                          "bbd"};
    const std::size_t shared[] = {0, 3, 3, 5, 5, 3, 3, 4, 0, 1, 12, 2};
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i)
        text += CodedLineSharing(all[i], shared[i]) + "\r\n";
    Load(text, "words.dic");
    ASSERT_EQ(all, Words(dic, 'a', 0, 'z', 255));
    std::vector<int> lengths(23);
    std::iota(lengths.begin(), lengths.end(), 0);
    ExpectLengthRanges(all, lengths);
}

// Some thousand lines over many 64-byte blocks, of every shared-prefix count
// (also beyond the word before), with empty lines, lines of the flag byte
// alone, long suffixes and all three line ends: every length range gives the
// whole list's words of those lengths, in order, the words expanded one by one.
TEST_F(DicFileTest, LengthRangesAgreeWithTheWholeListOnAnUnevenFile) {
    std::mt19937 random(11);
    const auto below = [&random](int n) { return static_cast<int>(random() % n); };
    const char* const lineEnds[] = {"\r\n", "\n", "\r"};
    std::vector<std::string> all(3000);
    for (std::string& word : all) {
        word.assign(static_cast<std::size_t>(1 + (below(9) == 0 ? below(30) : below(4))), ' ');
        for (char& c : word)
            c = static_cast<char>('a' + below(3));
    }
    std::sort(all.begin(), all.end());
    // Counts of any size the words allow, not only the largest.
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::size_t most = i == 0 ? 0 : SharedLetters(all[i - 1], all[i]);
        const std::size_t shared =
            std::min<std::size_t>({most, 15, static_cast<std::size_t>(below(16))});
        text += CodedLineSharing(all[i], below(2) ? most : shared) + lineEnds[below(3)];
    }
    Load(text, "words.dic");
    ASSERT_EQ(all, Words(dic, 'a', 0, 'z', 255));
    ExpectLengthRanges(all, {0, 1, 2, 3, 4, 5, 7, 9, 12, 15, 16, 17, 20, 25, 31, 40});
}

// Upper-cased, the words of a range whose three flags are clear, in order, as
// they come one by one (from a list that already holds one word), those alone
// that keep accepts when it is given.
std::vector<std::string> PlainWordsAfter(TDic& dic, int minLength, int maxLength,
                                         const char* pool) {
    // The word placed first shows whether an append keeps what the list already holds; the
    // caller's own list starts with it too.
    std::vector<std::string> words{"BEFORE"};
    dic.SetRange('a', static_cast<std::uint8_t>(minLength), 'z',
                 static_cast<std::uint8_t>(maxLength));
    std::string word;
    bool flagBit6, flagBit5, flagBit4;
    // A new PoolSpeller is made for each word, so nothing can carry over from one word to the
    // next. A null pool accepts all words.
    while (dic.GetNextWord(word, flagBit6, flagBit5, flagBit4))
        if (!flagBit6 && !flagBit5 && !flagBit4 &&
            (!pool || PoolSpeller(pool).Spells(UpperLetters(word))))
            words.push_back(UpperLetters(word));
    return words;
}

// Hundreds of words of a length (more than a list takes in one go), flagged
// lines, words of more than 16 letters and repeated words: the list gets the words the
// enumeration gives one by one, all of them or those a pool spells (pools
// that lack letters of the text pass over many lines, at every depth), and
// the range is then over.
TEST_F(DicFileTest, AppendPlainWordsGivesThePlainWordsOfTheRangeUpperCased) {
    std::mt19937 random(5);
    const auto below = [&random](int n) { return static_cast<int>(random() % n); };
    const char* const lineEnds[] = {"\r\n", "\n", "\r"};
    std::vector<std::string> all(4000);
    for (std::string& word : all) {
        word.assign(static_cast<std::size_t>(1 + below(below(8) == 0 ? 24 : 6)), ' ');
        for (char& c : word)
            c = "abcdeq"[below(6)];
    }
    std::sort(all.begin(), all.end());
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int flags = below(5) == 0 ? 0x10 << below(3) : 0;
        const std::size_t shared = i == 0 ? 0 : SharedLetters(all[i - 1], all[i]);
        text += CodedLineSharing(all[i], shared, flags) + lineEnds[below(3)];
    }
    Load(text, "words.dic");
    const std::string many = std::string(40, 'A') + std::string(40, 'C') + std::string(40, 'Q');
    const char* const pools[] = {nullptr,        "",          "A",      "ABCDE",
                                 "AABBCCDDEEQ-", "AAAACCEQQ", "BCDEQ-", many.c_str()};
    for (const auto& [minLength, maxLength] : {std::pair{1, 1},
                                               {3, 3},
                                               {4, 4},
                                               {5, 5},
                                               {16, 16},
                                               {17, 17},
                                               {20, 20},
                                               {0, 255},
                                               {2, 6},
                                               {15, 18}}) {
        for (const char* pool : pools) {
            const std::vector<std::string> expected =
                PlainWordsAfter(dic, minLength, maxLength, pool);
            std::vector<std::string> words{"BEFORE"};
            dic.SetRange('a', static_cast<std::uint8_t>(minLength), 'z',
                         static_cast<std::uint8_t>(maxLength));
            if (pool) {
                PoolSpeller speller(pool);
                dic.AppendPlainWordsSpelled(words, speller);
            } else {
                dic.AppendPlainWords(words);
            }
            EXPECT_EQ(expected, words)
                << minLength << ".." << maxLength << " " << (pool ? pool : "(all)");
            std::string word;
            EXPECT_FALSE(dic.GetNextPlainWord(word));
        }
    }
}

TEST_F(DicFileTest, RangesEndingAtTheLastLetterThatHasWords) {
    // No word begins with b, so the range starts at d's first line and runs to the end of the
    // list, where the starts of all later letters stand.
    Load("apple dog dot\n");
    EXPECT_EQ((std::vector<std::string>{"dog", "dot"}), Words(dic, 'b', 1, 'd', 255));
    Load("mad man map\n");
    EXPECT_EQ((std::vector<std::string>{"mad", "man", "map"}), Words(dic, 'm', 1, 'm', 255));
}

TEST_F(DicFileTest, AnEndedEnumerationStaysEndedUntilSetRange) {
    Load("bee dog\n");
    dic.SetRange('a', 1, 'z', 255);
    std::string word;
    bool flagBit6, flagBit5, flagBit4;
    // Runs the enumeration to its end; the words themselves do not matter here.
    while (dic.GetNextWord(word, flagBit6, flagBit5, flagBit4)) {
    }
    // A call that returns false must leave the caller's word alone.
    word = "unchanged";
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dic.GetNextWord(word, flagBit6, flagBit5, flagBit4));
    EXPECT_EQ("unchanged", word);
    EXPECT_EQ((std::vector<std::string>{"bee", "dog"}), Words(dic, 'a', 1, 'z', 255));
}

TEST_F(DicFileTest, FlagsAreReportedAndCounted) {
    // 0xA3 is bit 5 with three shared letters, 0xD3 bits 6 and 4 with three. "cattle" therefore
    // counts towards two of the totals, and its six letters set the longest length.
    Load(CodedLine(0x80, "cat") + "\r\n" + CodedLine(0xA3, "s") + "\r\n" + CodedLine(0xD3, "tle") +
             "\r\n",
         "flags.dic");
    dic.SetRange('a', 1, 'z', 255);
    std::string word;
    bool flagBit6, flagBit5, flagBit4;
    std::vector<std::array<bool, 3>> flags;
    while (dic.GetNextWord(word, flagBit6, flagBit5, flagBit4))
        flags.push_back({flagBit6, flagBit5, flagBit4});
    EXPECT_EQ((std::vector<std::array<bool, 3>>{
                  {false, false, false}, {false, true, false}, {true, false, true}}),
              flags);
    EXPECT_EQ(1, dic.FlagBit6Count());
    EXPECT_EQ(1, dic.FlagBit5Count());
    EXPECT_EQ(1, dic.FlagBit4Count());
    EXPECT_EQ(6, dic.MaxWordLength());
}

TEST_F(DicFileTest, EmptyAndFailedDictionariesYieldNothing) {
    EXPECT_EQ(std::vector<std::string>{}, AllWords()); // never loaded
    // A text without words still loads, so Load's own check passes and the list is simply empty.
    Load("\n");
    EXPECT_EQ(std::vector<std::string>{}, AllWords());
    EXPECT_EQ(0, dic.MaxWordLength());
    Load("apple dog\n");
    dialogs.ExpectMessage("Dictionary file " + folder.File("missing.dic") + " not found");
    // A failed load empties the list but keeps the name of the last file that loaded.
    dic.LoadDicFile(folder.File("missing.dic"));
    EXPECT_FALSE(dic.DicLoaded());
    EXPECT_EQ(0u, dic.LineCount());
    EXPECT_EQ(folder.File("words.txt"), dic.DicFileName());
    EXPECT_EQ(std::vector<std::string>{}, AllWords());
}

TEST_F(DicFileTest, AFolderGivesAClearMessageAndAnEmptyList) {
    Load("apple dog\n");
    std::filesystem::create_directory(folder.File("folder.dic"));
    dialogs.ExpectMessage("Dictionary file " + folder.File("folder.dic") +
                          " cannot be read: it is a folder");
    dic.LoadDicFile(folder.File("folder.dic"));
    EXPECT_FALSE(dic.DicLoaded());
    EXPECT_EQ(0u, dic.LineCount());
    // The mouse cursor must be back to normal on the failing path as well.
    EXPECT_EQ(MouseCursor::Normal, dialogs.cursor);
}

TEST_F(DicFileTest, SaveCompressedWritesCrLfLinesThatReloadTheSame) {
    Load("zebra cattle dog cat cats\n");
    const std::vector<std::string> lines = Lines(dic);
    // The last ending decides the format: no ending at all, or ".dic" after ".TXT", still gives
    // coded lines. Each name is new, so no overwrite question comes up.
    for (const std::string name : {"saved.dic", "saved", "saved.TXT.dic"}) {
        dic.SaveDicFile(folder.File(name));
        std::string expected;
        for (const std::string& line : lines)
            expected += line + "\r\n";
        EXPECT_EQ(expected, ReadBytes(folder.File(name))) << name;
        dic.LoadDicFile(folder.File(name));
        EXPECT_EQ(lines, Lines(dic)) << name;
        // The reload above replaced the list, so the next name starts again from a fresh import.
        Load("zebra cattle dog cat cats\n");
    }
}

TEST_F(DicFileTest, SaveTxtWritesPlainWordsWhateverTheirFlags) {
    Load(CodedLine(0x80, "cat") + "\r\n" + CodedLine(0xA3, "s") + "\r\n", "flags.dic");
    // The ending counts in either case. Plain text has no place for flags, so bit 5 of "cats" is
    // not written.
    for (const std::string name : {"plain.txt", "PLAIN.TXT"}) {
        dic.SaveDicFile(folder.File(name));
        EXPECT_EQ("cat\r\ncats\r\n", ReadBytes(folder.File(name))) << name;
    }
}

TEST_F(DicFileTest, SaveAsksBeforeOverwriting) {
    Load("cat dog\n");
    const std::string target = folder.File("target.dic");
    WriteBytes(target, "old");
    // No must leave the old bytes as they were; after Yes the file holds the new lines and nothing
    // of the old text.
    dialogs.ExpectYesNo("Overwrite " + target + "?", Answer::No);
    dic.SaveDicFile(target);
    EXPECT_EQ("old", ReadBytes(target));
    dialogs.ExpectYesNo("Overwrite " + target + "?", Answer::Yes);
    dic.SaveDicFile(target);
    EXPECT_EQ(CodedLine(0x80, "cat") + "\r\n" + CodedLine(0x80, "dog") + "\r\n", ReadBytes(target));
}

TEST_F(DicFileTest, AFailedSaveSaysSoAndLeavesNoFile) {
    Load("cat dog\n");
    const std::string target = folder.File("no-such-folder/target.dic");
    // Nothing exists at the target, so no overwrite question precedes the message, which ends in
    // the system's own error text.
    dialogs.ExpectMessage("Dictionary file " + target +
                          " cannot be written: No such file or directory");
    dic.SaveDicFile(target);
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(DicFileTest, SaveIfChangedAsksAndSavesOnYes) {
    Load("cat dog\n", "words.dic");
    const std::string name = folder.File("words.dic");
    dialogs.ExpectYesNoCancel("Save " + name + "?", Answer::No);
    EXPECT_EQ(Answer::No, dic.SaveIfChanged());
    dialogs.ExpectYesNoCancel("Save " + name + "?", Answer::Yes);
    // Saving goes to the name the words were loaded from. That file exists, so a second question
    // follows.
    dialogs.ExpectYesNo("Overwrite " + name + "?", Answer::No);
    // The result is the answer to the first question: it stays Yes although the overwrite was
    // refused.
    EXPECT_EQ(Answer::Yes, dic.SaveIfChanged());
    dialogs.ExpectYesNoCancel("Save " + name + "?", Answer::Cancel);
    EXPECT_EQ(Answer::Cancel, dic.SaveIfChanged());
}

TEST_F(DicFileTest, AnEmptyNameAsksThroughTheOpenDialog) {
    WriteBytes(folder.File("picked.txt"), "cat\n");
    // Loading an empty name shows the dialog under whatever title it already has, so the caller
    // sets it first.
    dic.OpenDialog1().Title = "Select a dictionary";
    dialogs.ExpectOpenDialog("Select a dictionary", folder.File("picked.txt"));
    dic.LoadDicFile("");
    EXPECT_EQ(folder.File("picked.txt"), dic.DicFileName());
    // A cancelled dialog keeps the file it confirmed last.
    dialogs.ExpectOpenDialog("Select a dictionary", std::nullopt);
    // picked.txt is loaded again, because the dialog's file name outlives the cancel.
    dic.LoadDicFile("");
    EXPECT_TRUE(dic.DicLoaded());
    EXPECT_EQ((std::vector<std::string>{"cat"}), AllWords());
}

} // namespace
