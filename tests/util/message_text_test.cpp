/*
 * Checks that the limit counts characters, not bytes, and that the ellipsis comes on top of it.
 */
#include <gtest/gtest.h>

#include "util/message_text.h"

TEST(Shortened, KeepsShortTextAndCutsLongTextAfterTheLimitWithAnEllipsis) {
    EXPECT_EQ(Shortened(""), "");
    EXPECT_EQ(Shortened(std::string(200, 'A')), std::string(200, 'A'));
    EXPECT_EQ(Shortened(std::string(201, 'A')), std::string(200, 'A') + "\xE2\x80\xA6");
    // 200 letters plus the three UTF-8 bytes of the ellipsis make 203.
    EXPECT_EQ(Shortened(std::string(1 << 20, 'A')).size(), 203u);
    EXPECT_EQ(Shortened("abcdef", 3), "abc\xE2\x80\xA6");
}

TEST(Shortened, CountsAUtf8SequenceAsOneCharacterAndNeverSplitsIt) {
    const std::string cafe = "Caf\xC3\xA9";
    // Five bytes but four characters, so it just fits.
    EXPECT_EQ(Shortened(cafe, 4), cafe);
    EXPECT_EQ(Shortened(cafe + "s", 4), cafe + "\xE2\x80\xA6");
    EXPECT_EQ(Shortened(cafe, 3), "Caf\xE2\x80\xA6");
}
