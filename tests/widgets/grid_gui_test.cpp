/*
 * Checks the sizing of a grid to its cells and the owner-drawn text of one cell. Sizes are
 * compared to the pixel, and painting goes to an off-screen image whose pixels are then counted.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "widgets/grid_gui.h"
#include "widgets/string_grid_gui.h"

TEST(FitGridToCells, MakesEveryCellJustFit) {
    for (int count : {5, 3, 4}) {
        TStringGrid grid;
        // This start size is too small for five cells, which need 205 pixels, and too large for
        // three, which need 123, so the fit has to both grow and shrink the grid.
        grid.resize(190, 189);
        grid.SetColCount(count);
        grid.SetRowCount(count);
        FitGridToCells(grid);
        // 40-pixel cells, each with its 1-pixel grid line.
        EXPECT_EQ(grid.size(), QSize(41 * count, 41 * count)) << count;
        EXPECT_EQ(grid.VisibleColCount(), count);
        grid.resize(grid.width() - 1, grid.height() - 1);
        EXPECT_EQ(grid.VisibleColCount(), count - 1) << "no pixel to spare";
        EXPECT_EQ(grid.VisibleRowCount(), count - 1);
    }
}

TEST(PaintCellText, PaintsOnlyTheSelectedCell) {
    TStringGrid grid;
    QFont font("Arial");
    // A size in pixels keeps the glyph independent of the screen's resolution.
    font.setPixelSize(31);
    grid.setFont(font);
    grid.SetCell(1, 0, "W");
    const QRect cell(10, 10, 40, 40);
    const QColor red(255, 0, 0);

    for (bool selected : {false, true}) {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(red);
        TGridDrawState state;
        state.Selected = selected;
        state.Focused = selected;
        {
            // The block ends the painter before the pixels are read, so its drawing is complete.
            QPainter painter(&image);
            EXPECT_EQ(PaintCellText(painter, grid, 1, 0, cell, state), selected);
        }
        int background = 0, text = 0, outsideChanged = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                // Red marks untouched pixels. Inside the cell, anything neither red nor the grid's
                // colour counts as text, including the blended edges of the glyph.
                const QColor pixel = image.pixelColor(x, y);
                if (!cell.contains(x, y))
                    outsideChanged += pixel != red;
                else if (pixel == grid.Color())
                    ++background;
                else if (pixel != red)
                    ++text;
            }
        EXPECT_EQ(outsideChanged, 0) << "clipped to the cell";
        if (selected) {
            EXPECT_GT(background, 0);
            EXPECT_GT(text, 0);
            // The text starts 2 pixels in: the cell's first two columns stay background.
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                EXPECT_EQ(image.pixelColor(cell.left() + 1, y), grid.Color());
        } else {
            EXPECT_EQ(background + text, 0) << "nothing painted";
        }
    }
}
