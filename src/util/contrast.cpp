/*
 * Rates how far one colour stands out from another and shifts a colour until it stands out enough.
 * Channels become linear light, their weighted sum a luminance, and two luminances a ratio, which
 * ReadableOn tests on one blend after another.
 */
#include "util/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// One channel of the sRGB colour, 0..255, as linear light.
double LinearChannel(int value) {
    const double c = std::clamp(value, 0, 255) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Between(int from, int to, double share) {
    return static_cast<int>(std::lround(from + (to - from) * share));
}

Rgb Mixed(Rgb from, Rgb to, double share) {
    return {Between(from.Red, to.Red, share), Between(from.Green, to.Green, share),
            Between(from.Blue, to.Blue, share)};
}

} // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * LinearChannel(colour.Red) + 0.7152 * LinearChannel(colour.Green) +
           0.0722 * LinearChannel(colour.Blue);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The larger luminance goes on top, so the order of a and b does not matter; white and black
    // give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableOn(Rgb preferred, Rgb background, double minimum) {
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    const Rgb end =
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    constexpr int kSteps = 64;
    // Step 0 tests preferred itself and step 63 a blend 63/64 of the way; end is returned
    // untested, even where it misses minimum.
    for (int step = 0; step < kSteps; ++step) {
        const Rgb mixed = Mixed(preferred, end, static_cast<double>(step) / kSteps);
        if (ContrastRatio(mixed, background) >= minimum)
            return mixed;
    }
    return end;
}
