/*
 * Puts puzzle codes through encoding, decoding and deliberate damage, without a window. Sample
 * puzzles are encoded and decoded again, and the result must equal what went in; other tests wrap,
 * space, change or swap characters and expect either the same puzzle or none. Where the check
 * characters alone would stop a damaged code, WithCheck computes them for the altered body, so
 * that the rules on the single parts are reached. A code is a tag, a three-digit part, the grid,
 * the letters to place, a solution if there is one, and the check, joined by dashes.
 */
#include <gtest/gtest.h>

#include "library/puzzle_code.h"
#include "puzzle/case.h"
#include "support/stored_puzzle.h"
#include "util/letters.h"

namespace {

StoredPuzzle DefaultPuzzle() {
    return MakeStoredPuzzle(3, "AAENRTUY", "..B......", "TUBERAANY", 0, false);
}

// Puzzles with every field set in turn, and one whose fields make no loadable
// case: the code carries fields as they are and leaves the checks to loading.
const std::vector<StoredPuzzle>& SamplePuzzles() {
    // Kept for the whole run, so the returned reference stays valid in the callers' loops. The
    // last sample has size 7 with two letters, three cells and a four-letter solution, which the
    // code must still carry unchanged.
    static const std::vector<StoredPuzzle> puzzles = {
        DefaultPuzzle(),
        MakeStoredPuzzle(3, "AEEEETWY", "J........", "", 0, false),
        MakeStoredPuzzle(4, "AAEKLLMNNNOOPU", ".....I.........E", "PLANLIEUAMOKNONE", 1, true),
        MakeStoredPuzzle(5, "ABCCCEEEEHHHHMOOOPRRTUTRW", ".........................",
                         "BOTCHACHOOTHRUMCREPEHEWER", 1, false),
        MakeStoredPuzzle(3, "", "TUBERAANY", "TUBERAANY", 0, true),
        MakeStoredPuzzle(7, "ZZ", "Q.Q", "QQQQ", 1, true),
    };
    return puzzles;
}

// A code whose body is given as it stands, with the right check characters, so
// that what the check does not catch can be tried.
std::string WithCheck(const std::string& body) {
    // The tag brings its own closing dash, and the check is computed over the body alone.
    return std::string(PuzzleCodeTag) + body + "-" + PuzzleCodeCheck(body);
}

std::string DecodeError(const std::string& code) {
    const DecodedPuzzleCode decoded = DecodePuzzleCode(code);
    EXPECT_FALSE(decoded.Puzzle) << code;
    return decoded.Error;
}

void ExpectSamePuzzle(const StoredPuzzle& read, const StoredPuzzle& written) {
    EXPECT_EQ(read.Case, written.Case);
    EXPECT_EQ(read.Duplicates, written.Duplicates);
}

const char* const Damaged = "This puzzle code is damaged: ";

} // namespace

TEST(PuzzleCode, EveryFieldComesBack) {
    for (const StoredPuzzle& puzzle : SamplePuzzles()) {
        const std::string code = EncodePuzzleCode(puzzle);
        SCOPED_TRACE(code);
        const DecodedPuzzleCode decoded = DecodePuzzleCode(code);
        // Must stop here on a refusal, as the next line looks into the optional.
        ASSERT_TRUE(decoded.Puzzle) << decoded.Error;
        ExpectSamePuzzle(*decoded.Puzzle, puzzle);
    }
}

TEST(PuzzleCode, IsOneLineOfLettersDigitsAndDashesBehindItsTag) {
    // The start-up case, as codes of this version are written: a code once
    // shared must keep its meaning.
    EXPECT_EQ(EncodePuzzleCode(DefaultPuzzle()), "tessel2-302-2B6-AAENRTUY-GOCMGWDXP-1L");
    for (const StoredPuzzle& puzzle : SamplePuzzles()) {
        const std::string code = EncodePuzzleCode(puzzle);
        EXPECT_EQ(code.rfind(PuzzleCodeTag, 0), 0u) << code;
        EXPECT_EQ(code.find_first_not_of("tesl-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                  std::string::npos)
            << code;
    }
}

TEST(PuzzleCode, TheSolutionCannotBeReadAtAGlance) {
    for (const StoredPuzzle& puzzle : SamplePuzzles()) {
        const TCaserec& c = puzzle.Case;
        // Rows are cut from the solution below, which needs exactly Size times Size letters: the
        // sample of size 7 with QQQQ has 4, not 49, and cutting its second row would start past
        // the end and throw.
        if (c.Solution.empty() || c.Size * c.Size != static_cast<int>(c.Solution.size()))
            continue;
        const std::string code = EncodePuzzleCode(puzzle);
        const std::string solutionPart = code.substr(code.rfind('-', code.size() - 3) + 1);
        for (int row = 0; row < c.Size; ++row) {
            const std::string word = c.Solution.substr(static_cast<std::size_t>(row * c.Size),
                                                       static_cast<std::size_t>(c.Size));
            EXPECT_EQ(solutionPart.find(word), std::string::npos) << code << " shows " << word;
        }
    }
}

TEST(PuzzleCode, ReadingIgnoresWhiteSpaceAndTheCaseOfLetters) {
    std::string code = EncodePuzzleCode(DefaultPuzzle());
    for (char& ch : code)
        ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    // Twelve characters in, right after the dash of tessel2-302-, a CR LF breaks the code as a
    // mail program might. The two leading blanks and the seven characters of the tag word are then
    // cut off with substr(9), and the tag word is put back in upper case.
    const std::string wrapped = "  " + code.substr(0, 12) + "\r\n" + code.substr(12) + " \n";
    const DecodedPuzzleCode decoded = DecodePuzzleCode("TESSEL2" + wrapped.substr(9));
    ASSERT_TRUE(decoded.Puzzle) << decoded.Error;
    ExpectSamePuzzle(*decoded.Puzzle, DefaultPuzzle());
}

// Text copied from a web page, a mail or a chat brings spaces of its own: the
// no-break space, the thin spaces, the zero-width space and joiner, and a
// byte-order mark.
TEST(PuzzleCode, ReadingIgnoresTheSpacesThatCopiedTextBrings) {
    const std::string code = EncodePuzzleCode(DefaultPuzzle());
    // Each space goes before, inside and after the code, because a paste can bring it at any of
    // these places; the tag test has to pass over it as the decoder does, or the text would not be
    // taken for a code.
    for (const std::string space : {"\u00A0", "\u2009", "\u202F", "\u200B", "\u2060", "\uFEFF"}) {
        const std::string copied = space + code.substr(0, 12) + space + code.substr(12) + space;
        EXPECT_TRUE(LooksLikePuzzleCode(copied)) << copied;
        const DecodedPuzzleCode decoded = DecodePuzzleCode(copied);
        ASSERT_TRUE(decoded.Puzzle) << copied << ": " << decoded.Error;
        ExpectSamePuzzle(*decoded.Puzzle, DefaultPuzzle());
    }
}

TEST(PuzzleCode, DamagedCodesAreRefusedWithTheirReason) {
    const std::string code = EncodePuzzleCode(DefaultPuzzle());
    // Leaves what lies between the tag, 8 characters, and the closing dash with its two check
    // characters, 3 more.
    const std::string body = code.substr(PuzzleCodeTag.size(), code.size() - 3 - 8);
    const std::string check = code.substr(code.size() - 2);
    // The second check character becomes B if it was A and A otherwise, so it is sure to differ.
    const std::string otherCheck = {check[0], check[1] == 'A' ? 'B' : 'A'};
    const std::string wrongTag =
        "This is not a puzzle code: a puzzle code begins with \"tessel2-\"";
    const std::string length =
        std::string(Damaged) + "it is too short or too long (a part is missing or cut)";
    const std::string firstPart = std::string(Damaged) +
                                  "its first part must be three digits: the size, the dictionary "
                                  "(0 or 1) and the choices (0 to 3)";
    const std::string gridPart =
        std::string(Damaged) +
        "its grid part may hold only letters A to Z and counts of empty cells";
    const std::string checkFails =
        std::string(Damaged) +
        "its check characters do not match (a character was changed, mistyped or swapped)";
    struct Row {
        std::string what, code, error;
    };
    // Rows aimed at a part's content go through WithCheck, so that their check characters fit and
    // only the rule under test can refuse them. 302 announces a solution and 300 none, hence a
    // length error when the parts do not agree with it. The typographic dash is three bytes of
    // UTF-8, and its message names no character; its literal is split after \x93 because the 2B6
    // behind it would be read as more hexadecimal digits.
    const std::vector<Row> rows = {
        {"empty", "", wrongTag},
        {"other text", "hello world", wrongTag},
        {"no version", "tessel-" + body + "-" + check, wrongTag},
        {"nothing after the version", "tessel2", wrongTag},
        {"a later version", "tessel3-" + body + "-" + check,
         "This puzzle code is of version 3; this Tessel reads codes of versions 1 and 2"},
        {"a punctuation mark", "tessel2-302-2B6-AAEN_RTUY-QBTLAJHWR-MM",
         std::string(Damaged) + "it may hold only letters, digits and \"-\", not \"_\""},
        {"a typographic dash",
         "tessel2-302\xE2\x80\x93"
         "2B6-AAENRTUY-QBTLAJHWR-MM",
         std::string(Damaged) + "it may hold only letters, digits and \"-\""},
        {"the check part missing", "tessel2-" + body, length},
        {"a part too many", "tessel2-302-2B6-AAEN-RTUY-QBTLAJHWR-MM", length},
        {"a header of four digits", WithCheck("3020-2B6-AAENRTUY-QBTLAJHWR"), length},
        {"a check part of one", "tessel2-" + body + "-M", length},
        {"a check part of three", "tessel2-" + body + "-MMM", length},
        {"the solution missing", WithCheck("302-2B6-AAENRTUY"), length},
        {"a solution not announced", WithCheck("300-2B6-AAENRTUY-QBTLAJHWR"), length},
        {"too long", WithCheck("300-2B6-" + std::string(200, 'A')), length},
        {"a check character changed", "tessel2-" + body + "-" + otherCheck, checkFails},
        {"a check of the version before", "tessel1-" + body + "-" + check.substr(1), checkFails},
        {"a dictionary 2", WithCheck("320-2B6-AAENRTUY"), firstPart},
        {"choices 4", WithCheck("304-2B6-AAENRTUY"), firstPart},
        {"a letter for the size", WithCheck("X00-2B6-AAENRTUY"), firstPart},
        {"a run of no cells", WithCheck("300-02B6-AAENRTUY"), gridPart},
        {"a run of three digits", WithCheck("300-100B-AAENRTUY"), gridPart},
        {"a digit among the letters to place", WithCheck("300-2B6-AAEN4TUY"),
         std::string(Damaged) + "its letters to place must be A to Z"},
        {"a digit in the solution", WithCheck("302-2B6-AAENRTUY-QBTL4JHWR"),
         std::string(Damaged) + "its solution must be letters A to Z"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DecodeError(row.code), row.error) << row.what;
}

TEST(PuzzleCode, EverySingleChangedCharacterIsCaught) {
    const std::string symbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-";
    for (const StoredPuzzle& puzzle : SamplePuzzles()) {
        const std::string code = EncodePuzzleCode(puzzle);
        // Positions in the tag, the dashes and the check characters are tried too, not only the
        // letters of the puzzle.
        for (std::size_t at = 0; at < code.size(); ++at)
            for (char symbol : symbols) {
                if (symbol == code[at] || symbol == code[at] - 'a' + 'A')
                    continue;
                std::string changed = code;
                changed[at] = symbol;
                EXPECT_FALSE(DecodePuzzleCode(changed).Puzzle) << changed;
            }
    }
}

// The tag's letters are lower case and read as upper case: a swap of a tag
// letter with the same letter upper case changes nothing.
TEST(PuzzleCode, EverySwapOfTwoCharactersIsCaught) {
    for (const StoredPuzzle& puzzle : SamplePuzzles()) {
        const std::string code = EncodePuzzleCode(puzzle);
        const std::string read = UpperLetters(code);
        for (std::size_t first = 0; first < code.size(); ++first)
            for (std::size_t second = first + 1; second < code.size(); ++second) {
                // Compared in upper case, the way the decoder reads: two equal characters, such as
                // both S of tessel, change places without changing the code.
                if (read[first] == read[second])
                    continue;
                std::string swapped = code;
                std::swap(swapped[first], swapped[second]);
                EXPECT_FALSE(DecodePuzzleCode(swapped).Puzzle) << swapped;
            }
    }
}

// Codes of version 1, shared before version 2 was written, keep their meaning.
TEST(PuzzleCode, CodesOfTheVersionBeforeAreStillRead) {
    // Version 1 ends in one check character where version 2 has two; the body is that of the
    // version 2 code for the same puzzle, so only tag and check differ.
    const DecodedPuzzleCode decoded = DecodePuzzleCode("tessel1-302-2B6-AAENRTUY-GOCMGWDXP-D");
    ASSERT_TRUE(decoded.Puzzle) << decoded.Error;
    ExpectSamePuzzle(*decoded.Puzzle, DefaultPuzzle());
    EXPECT_FALSE(DecodePuzzleCode("tessel1-302-2B6-AAENRTUY-GOCMGWDXP-E").Puzzle);
}

TEST(PuzzleCode, CasesACodeCannotCarryAreNamed) {
    struct Row {
        StoredPuzzle puzzle;
        // Empty when the code can carry the puzzle.
        std::optional<std::string> refusal;
    };
    // The size and the dictionary have one digit each in the code, so 10 and -1 have no place in
    // it. An empty solution is accepted as none, but a single space is refused as a letter.
    const std::vector<Row> rows = {
        {DefaultPuzzle(), std::nullopt},
        {MakeStoredPuzzle(10, "A", "B", "", 0, false), "A puzzle code cannot carry a size of 10"},
        {MakeStoredPuzzle(3, "AAENRTUY", "..B......", "", -1, false),
         "A puzzle code cannot carry a dictionary choice of -1"},
        {MakeStoredPuzzle(3, "AAENRTUy", "..B......", "", 0, false),
         "A puzzle code cannot carry letters other than A to Z"},
        {MakeStoredPuzzle(3, "AAENRTUY", "..B......", " ", 0, false),
         "A puzzle code cannot carry letters other than A to Z"},
        {MakeStoredPuzzle(3, "AAENRTUY", "..B... ..", "", 0, false),
         "A puzzle code cannot carry grid cells other than letters A to Z and \".\""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CodeCannotCarry(row.puzzle), row.refusal);
}

TEST(PuzzleCode, TextIsMeantAsACodeWhenItBeginsWithTheTagWord) {
    EXPECT_TRUE(LooksLikePuzzleCode(" \nTessel2-302"));
    // Version 9 cannot be read, yet it counts as meant: the decoder can then say what version it
    // met. A tag further into the text does not count.
    EXPECT_TRUE(LooksLikePuzzleCode("tessel9-"));
    EXPECT_FALSE(LooksLikePuzzleCode("see tessel1-302"));
    EXPECT_FALSE(LooksLikePuzzleCode(""));
}
