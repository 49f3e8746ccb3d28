// The familiar word list: its words of one length, and a dictionary's words
// narrowed to them.

#include <gtest/gtest.h>

#include "dictionary/familiar_words.h"
#include "support/temporary_folder.h"
#include "util/batch_dialogs.h"

namespace {

// Checks that the familiar list is filtered by word length, upper-cased and sorted, that a missing
// file yields nullopt and a message, and that a dictionary's words are narrowed to those found in
// both lists.
TEST(FamiliarWords, LoadsTheWordsOfOneLengthUpperCaseAndSorted) {
    TemporaryFolder folder;
    const std::string file = (folder.path() / kFamiliarDicName).string();
    WriteFile(file, "tea\ncat\nhorse\nbat\nhome\n");
    BatchDialogs dialogs;
    EXPECT_EQ(LoadFamiliarWords(file, 3, dialogs), (std::vector<std::string>{"BAT", "CAT", "TEA"}));
    EXPECT_EQ(LoadFamiliarWords(file, 4, dialogs), std::vector<std::string>{"HOME"});
    EXPECT_FALSE(dialogs.Failed());
}

TEST(FamiliarWords, AMissingFileGivesNothingAndSaysSo) {
    TemporaryFolder folder;
    BatchDialogs dialogs;
    const std::string file = (folder.path() / kFamiliarDicName).string();
    EXPECT_EQ(LoadFamiliarWords(file, 3, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.lastMessage, "Dictionary file " + file + " not found");
    EXPECT_EQ(LoadFamiliarWords("", 3, dialogs), std::nullopt);
}

TEST(FamiliarWords, NarrowADictionaryToThoseItAlsoHolds) {
    // ARE and ZAX are only in the dictionary and DOG only in the familiar list, so all three drop
    // out; an empty familiar list leaves no word.
    EXPECT_EQ(FamiliarOnly({"ARE", "BAT", "CAT", "ZAX"}, {"BAT", "CAT", "DOG"}),
              (std::vector<std::string>{"BAT", "CAT"}));
    EXPECT_TRUE(FamiliarOnly({"ARE"}, {}).empty());
}

} // namespace
