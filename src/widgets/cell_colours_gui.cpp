/*
 * Derives the letter grid's colours from a palette, moving colours meant for letters, lines and
 * marks as far as their background needs. The two fills are settled before the colours measured
 * against them, so the order of assignments matters.
 */
#include "widgets/cell_colours_gui.h"

#include <QPalette>

#include "util/contrast.h"

namespace {

const QColor DesignFocusFill(166, 202, 240);
const QColor DesignLine(192, 192, 192);
const QColor DesignWrong(255, 0, 0);
const QColor DesignStepFrame(0, 110, 0);
// Lines only need to be seen, not read.
constexpr double kLineContrast = 1.5;

Rgb ToRgb(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

double Contrast(const QColor& a, const QColor& b) {
    return ContrastRatio(ToRgb(a), ToRgb(b));
}

} // namespace

QColor ReadableOn(const QColor& preferred, const QColor& background, double minimum) {
    // The Rgb arguments select the overload from the contrast code, so this does not call itself.
    // Transparency is not carried over: the result is opaque.
    const Rgb readable = ReadableOn(ToRgb(preferred), ToRgb(background), minimum);
    return QColor(readable.Red, readable.Green, readable.Blue);
}

CellColours CellColoursOf(const QPalette& palette) {
    CellColours colours;
    colours.Fill = palette.color(QPalette::Base);
    colours.Text = ReadableOn(palette.color(QPalette::Text), colours.Fill, kLargeTextContrast);
    // The design's sky blue where the palette's letters read on it; the
    // palette's own highlight otherwise (a dark palette's light letters).
    if (Contrast(colours.Text, DesignFocusFill) >= kTextContrast) {
        // Text has just been measured against this blue, so it serves here without another
        // adjustment.
        colours.FocusFill = DesignFocusFill;
        colours.FocusText = colours.Text;
    } else {
        colours.FocusFill = palette.color(QPalette::Highlight);
        colours.FocusText = ReadableOn(palette.color(QPalette::HighlightedText), colours.FocusFill,
                                       kLargeTextContrast);
    }
    colours.Line = ReadableOn(DesignLine, colours.Fill, kLineContrast);
    colours.Wrong = ReadableOn(DesignWrong, colours.Fill, kLargeTextContrast);
    // The red is fitted again because a shade that reads on Fill may not read on FocusFill.
    colours.FocusWrong = ReadableOn(DesignWrong, colours.FocusFill, kLargeTextContrast);
    colours.StepFrame = ReadableOn(DesignStepFrame, colours.Fill, kLargeTextContrast);
    return colours;
}
