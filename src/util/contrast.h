#pragma once
// How well one colour stands out from another, by the relative luminance and
// contrast ratio of the web's accessibility rules (1 for equal colours, 21 for
// black on white), and the nearest colour that stands out enough.

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

// Text needs 4.5 against its background; large text (the grid's letters) 3.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;

double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);

// preferred itself when its contrast to background is at least minimum;
// otherwise preferred moved the least way towards black or white (whichever
// stands out more from background) that reaches minimum.
Rgb ReadableOn(Rgb preferred, Rgb background, double minimum);
