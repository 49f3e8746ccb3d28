// The sample library shipped in data/: every case loads, and every stored
// solution is a real one for the shipped dictionary its case names.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dictionary/udict.h"
#include "library/puzzle_file.h"
#include "support/scripted_dialogs.h"

namespace {

// Reads the shipped puzzle file and checks its cases against the shipped dictionaries. PlainWords
// loads one dictionary into a set of upper-case words, which the fixture does once for the whole
// suite because both dictionaries serve all cases. A case's Dictionary number then picks the set,
// and Lines cuts its solution into the words to look up there. Cases with no stored solution are
// skipped by the word checks but still count towards the sizes found.
const std::string DataDir = std::string(TESSEL_SOURCE_DIR) + "/data/";

// The plain words (no flag) of a shipped dictionary, upper case.
std::set<std::string> PlainWords(const std::string& file) {
    ScriptedDialogs dialogs;
    TDic dic(dialogs, DataDir);
    dic.LoadDicFile(DataDir + file);
    // The range has to be set before the loop below draws words. Its 3 and 5 match the smallest
    // and largest board size that the last test expects.
    dic.SetRange('a', 3, 'z', 5);
    std::set<std::string> words;
    std::string word;
    bool flag6 = false, flag5 = false, flag4 = false;
    while (dic.GetNextWord(word, flag6, flag5, flag4))
        if (!flag6 && !flag5 && !flag4) {
            // The shift is right for a to z only: 't' is 116, and 116 - 97 + 65 gives 84, 'T'.
            // Solutions are upper case, so unshifted words would never match.
            std::transform(word.begin(), word.end(), word.begin(),
                           [](char ch) { return static_cast<char>(ch - 'a' + 'A'); });
            words.insert(word);
        }
    return words;
}

// The rows and then the columns of a solution.
std::vector<std::string> Lines(const std::string& solution, int size) {
    // For size 3, TUBERAANY gives TUB, ERA, ANY and then TEA, URN, BAY. The solution must hold
    // size * size characters, since the column loop indexes without a check.
    std::vector<std::string> lines;
    for (int r = 0; r < size; ++r)
        lines.push_back(solution.substr(static_cast<std::size_t>(r * size), size));
    for (int c = 0; c < size; ++c) {
        std::string column;
        for (int r = 0; r < size; ++r)
            column += solution[static_cast<std::size_t>(r * size + c)];
        lines.push_back(column);
    }
    return lines;
}

std::string Sorted(std::string s) {
    std::sort(s.begin(), s.end());
    return s;
}

class SampleLibrary : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The order is a rule: position 0 answers to Dictionary 0 and position 1 to Dictionary 1.
        dictionaries = {PlainWords("General.Dic"), PlainWords("Full.Dic")};
    }
    static std::vector<std::set<std::string>> dictionaries;
    // GoogleTest builds a new fixture object for each test, so the puzzle file is opened afresh
    // each time.
    TPuzzleFile library = TPuzzleFile::Open(DataDir + "PuzzleFile.ini");
};

std::vector<std::set<std::string>> SampleLibrary::dictionaries;

TEST_F(SampleLibrary, HoldsAtLeastSixCasesThatAllLoad) {
    ASSERT_GE(library.Names().size(), 6u);
    for (const std::string& name : library.Names())
        EXPECT_EQ(CheckStoredPuzzle(library.Read(name).Case), std::nullopt) << name;
}

TEST_F(SampleLibrary, EveryStoredSolutionIsMadeOfTheCaseLettersAndDictionaryWords) {
    for (const std::string& name : library.Names()) {
        const TCaserec c = library.Read(name).Case;
        if (c.Solution.empty())
            continue;
        // This must stop the test rather than just record a failure, because the number indexes
        // the vector below without a bounds check.
        ASSERT_TRUE(c.Dictionary == 0 || c.Dictionary == 1) << name;
        std::string prefilled;
        for (std::size_t i = 0; i < c.GridLetters.size(); ++i)
            if (c.GridLetters[i] != '.') {
                EXPECT_EQ(c.GridLetters[i], c.Solution[i]) << name << " cell " << i;
                prefilled += c.GridLetters[i];
            }
        // Sorting both sides compares letters with their counts, whatever their place: AAENRTUY
        // plus a pre-filled B equals the sorted TUBERAANY.
        EXPECT_EQ(Sorted(c.FillLetters + prefilled), Sorted(c.Solution)) << name;
        EXPECT_EQ(c.FillLetters, Sorted(c.FillLetters)) << name;
        for (const std::string& line : Lines(c.Solution, c.Size))
            EXPECT_TRUE(dictionaries[static_cast<std::size_t>(c.Dictionary)].count(line))
                << name << ": " << line;
    }
}

TEST_F(SampleLibrary, CoversEverySizeWithAndWithoutSolutionsAndARepeatedWord) {
    std::set<int> sizes;
    int withHints = 0, withoutSolution = 0, withRepeat = 0;
    for (const std::string& name : library.Names()) {
        const TCaserec c = library.Read(name).Case;
        sizes.insert(c.Size);
        if (c.Solution.empty()) {
            ++withoutSolution;
            continue;
        }
        withHints += c.PrefilledCount > 0;
        const std::vector<std::string> lines = Lines(c.Solution, c.Size);
        // A set drops duplicates, so a 3x3 solution with one repeated word has six lines but only
        // five set entries.
        withRepeat += std::set<std::string>(lines.begin(), lines.end()).size() < lines.size();
    }
    // Exact equality also fails on a size outside 3 to 5.
    EXPECT_EQ(sizes, (std::set<int>{3, 4, 5}));
    EXPECT_GE(withHints, 2);
    EXPECT_GE(withoutSolution, 1);
    EXPECT_GE(withRepeat, 1);
}

} // namespace
