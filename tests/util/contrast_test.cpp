/*
 * Checks the contrast figures for known colour pairs, then that the colour adjustment built on
 * them changes a colour only when needed and only as far as needed.
 */
#include <gtest/gtest.h>

#include "util/contrast.h"

namespace {

const Rgb kBlack{0, 0, 0};
const Rgb kWhite{255, 255, 255};
const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};

TEST(ContrastRatio, MatchesTheAccessibilityRulesFigures) {
    struct Row {
        Rgb a, b;
        double ratio;
    };
    // Swapping the colours must not change the ratio; red on white is 1.05 / (0.2126 + 0.05),
    // about 4.0.
    const Row rows[] = {
        {kBlack, kWhite, 21.0}, {kWhite, kBlack, 21.0}, {kRed, kRed, 1.0},
        {kRed, kWhite, 4.0},    {kBlue, kWhite, 8.59},  {{119, 119, 119}, kWhite, 4.48},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(ContrastRatio(row.a, row.b), row.ratio, 0.01);
}

TEST(ReadableOn, KeepsAColourThatStandsOutAndMovesOneThatDoesNot) {
    const Rgb dark{53, 53, 53};
    const Rgb kept = ReadableOn(kBlue, kWhite, kTextContrast);
    EXPECT_EQ(kept.Blue, 255);
    EXPECT_EQ(kept.Red + kept.Green, 0);

    // Blue on dark grey is lightened just enough, and stays bluish.
    const Rgb lighter = ReadableOn(kBlue, dark, kTextContrast);
    EXPECT_GE(ContrastRatio(lighter, dark), kTextContrast);
    // The upper bound rejects overshooting: plain white on this grey, about 12.3, would pass the
    // minimum alone.
    EXPECT_LT(ContrastRatio(lighter, dark), kTextContrast + 0.5);
    EXPECT_GT(lighter.Blue, lighter.Red);

    // Pale yellow on white goes towards black.
    const Rgb darker = ReadableOn({255, 255, 200}, kWhite, kLargeTextContrast);
    // Lightening could only bring the colour closer to white, so darkening is the only way to
    // reach the minimum.
    EXPECT_GE(ContrastRatio(darker, kWhite), kLargeTextContrast);
    EXPECT_LT(darker.Red, 255);
}

} // namespace
