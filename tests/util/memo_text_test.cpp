/*
 * Checks that a single CR LF becomes a space while a pair of them stays as a paragraph break.
 */
#include <gtest/gtest.h>

#include "util/memo_text.h"

TEST(ReformatText, JoinsLinesAndKeepsParagraphBreaks) {
    struct Row {
        const char* what;
        std::string in, out;
    };
    const Row rows[] = {
        {"two lines, a paragraph break, a third line", "one\r\ntwo\r\n\r\nthree\r\n",
         "one two\r\n\r\nthree "},
        {"no line break", "plain text", "plain text"},
        {"empty", "", ""},
        {"three breaks: a paragraph break, then a space", "a\r\n\r\n\r\nb", "a\r\n\r\n b"},
        {"four breaks stay four", "a\r\n\r\n\r\n\r\nb", "a\r\n\r\n\r\n\r\nb"},
        {"a lone CR and a lone LF stay", "a\rb\nc", "a\rb\nc"},
        {"a text ending in a break ends in a space", "last\r\n", "last "},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReformatText(row.in), row.out) << row.what;
}

// The first pass gives "p1 l1 p1 l2", a pair, "p2 l1", a pair, then " p3 ". No single break is
// left, so a second pass finds nothing to join.
TEST(ReformatText, SecondApplicationChangesNothing) {
    const std::string once = ReformatText("p1 l1\r\np1 l2\r\n\r\np2 l1\r\n\r\n\r\np3\r\n");
    EXPECT_EQ(ReformatText(once), once);
}
