// The window on light and dark desktops: the grid, its current cell, its marks
// and the texts stand out in both palettes, marks have a shape besides their
// colour, and screen readers get a name and a value for every control and cell.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>

#include "play/play_window_gui.h"
#include "util/contrast.h"
#include "widgets/form_controls_gui.h"

namespace {

// Grabs the window's widgets as images and measures contrast between pixels, and asks Qt's
// accessibility interfaces what a screen reader would hear. DesktopLooksTest runs its tests once
// per PaletteCase: its constructor installs the palette before a test body calls Start(), and its
// destructor removes the window and then puts the old palette back. The pixel tests take a fill
// colour from an empty spot of the same image and pass it to InkContrast, so no expected colours
// are written down for letters, marks or lines. The screen reader tests use the plain play window
// fixture and leave the palette alone.
Rgb ToRgb(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

double Contrast(const QColor& a, const QColor& b) {
    return ContrastRatio(ToRgb(a), ToRgb(b));
}

// The strongest contrast of any pixel in area to the background colour.
double InkContrast(const QImage& image, const QRect& area, const QColor& background) {
    // An area without pixels, or one that is all background, gives 1, the contrast of two equal
    // colours.
    double best = 1;
    // QRect's bottom() and right() are the last row and column inside the rectangle, so both loops
    // include them.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, Contrast(image.pixelColor(x, y), background));
    return best;
}

QPalette LightPalette() {
    return QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
}

// A dark desktop theme, as dark themes are made: light letters on dark grey.
QPalette DarkPalette() {
    // A default QPalette starts from the application's palette, so roles not set below keep their
    // colours from there. setColor without a group sets the active, inactive and disabled colours
    // alike.
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), light(230, 230, 230);
    for (auto role : {QPalette::Window, QPalette::Button})
        p.setColor(role, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, light);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Mid, QColor(80, 80, 80));
    return p;
}

// The palette is held as a function, so it is built when the fixture's constructor calls it and
// not when the cases are listed. The name becomes part of the test's name and of the screenshot's
// file name.
struct PaletteCase {
    const char* name;
    QPalette (*palette)();
};

class DesktopLooksTest : public PlayWindowTest, public ::testing::WithParamInterface<PaletteCase> {
protected:
    // The old palette is copied in the initializer, before the body replaces it.
    DesktopLooksTest() : saved(QApplication::palette()) {
        QApplication::setPalette(GetParam().palette());
    }
    ~DesktopLooksTest() override {
        // The window belongs to a base class, whose destructor runs after this one. Resetting it
        // here means it is gone before the palette changes back.
        form.reset();
        QApplication::setPalette(saved);
    }
    // Rows of the cell below the letters' baseline, where an underline goes.
    QRect BelowBaseline(const QRect& cell) const {
        // The letter's top is taken to be 2 pixels below the cell's. With a cell top of 0 and an
        // ascent of 20 the baseline is 22, and the strip covers rows 23 to 26.
        const int baseline = cell.top() + 2 + QFontMetrics(form->Grid->font()).ascent();
        return QRect(cell.left() + 2, baseline + 1, cell.width() - 4, 4);
    }

    QPalette saved;
};

TEST_P(DesktopLooksTest, LettersMarksAndTheCurrentCellStandOut) {
    TForm1& w = Start();
    TypeIntoCell(0, 0, "AU"); // A is wrong in the top-left cell, U right beside it
    TriggerGameCommand(QStringLiteral("Check letters"));
    ASSERT_EQ(Cursor(), std::pair(2, 0)) << "the current cell holds the hint B";
    const QImage image = w.Grid->grab().toImage();
    const QRect wrong = w.Grid->CellRect(0, 0);
    const QRect right = w.Grid->CellRect(1, 0);
    const QRect current = w.Grid->CellRect(2, 0);
    // Two pixels in from the corner lies beside the letter, so this is plain cell colour. The
    // right letter's fill serves for the wrong one too; the current cell has a fill of its own.
    const QColor fill = image.pixelColor(right.topLeft() + QPoint(2, 2));
    const QColor currentFill = image.pixelColor(current.topLeft() + QPoint(2, 2));

    // The 2 pixels cut off on each side keep the cell lines from counting as ink.
    EXPECT_GE(InkContrast(image, right.adjusted(2, 2, -2, -2), fill), kLargeTextContrast);
    EXPECT_GE(InkContrast(image, wrong.adjusted(2, 2, -2, -2), fill), kLargeTextContrast);
    EXPECT_GE(InkContrast(image, current.adjusted(2, 2, -2, -2), currentFill), kLargeTextContrast);
    EXPECT_GE(Contrast(currentFill, fill), 1.2) << "the current cell shows";
    // right() is still inside the cell, so one pixel further is the line between this cell and the
    // next.
    const QPoint gridLine(right.right() + 1, right.center().y());
    EXPECT_GE(Contrast(image.pixelColor(gridLine), fill), 1.5) << "the cell lines show";

    // The wrong letter is underlined; a right one is not.
    EXPECT_GE(InkContrast(image, BelowBaseline(wrong), fill), kLargeTextContrast);
    EXPECT_LT(InkContrast(image, BelowBaseline(right), fill), 1.2);
    if (const QString folder = qEnvironmentVariable("TESSEL_SCREENSHOT_DIR"); !folder.isEmpty())
        w.grab().save(folder + "/tessel-" + GetParam().name + ".png");
}

// The next step's cell is framed, in a colour that stands out from the cell.
TEST_P(DesktopLooksTest, TheNextStepsFrameStandsOut) {
    TForm1& w = Start();
    TriggerGameCommand(QStringLiteral("Next step"));
    ASSERT_EQ(w.NextStepCell, 0);
    // Makes a far cell the current one, so that neither the framed cell nor cell (1, 1), whose
    // fill is sampled below, has the current cell's colour.
    ClickCell(2, 2);
    const QImage image = w.Grid->grab().toImage();
    const QRect cell = w.Grid->CellRect(0, 0);
    const QColor fill = image.pixelColor(w.Grid->CellRect(1, 1).topLeft() + QPoint(2, 2));
    // The frame's left side, beside the letter.
    const QRect side(cell.left() + 1, cell.top() + 10, 4, cell.height() - 20);
    EXPECT_GE(InkContrast(image, side, fill), kLargeTextContrast);
    // The offset between the two cells moves the same strip into the neighbour, which must show
    // almost nothing there.
    EXPECT_LT(InkContrast(image, side.translated(w.Grid->CellRect(1, 0).topLeft() - cell.topLeft()),
                          fill),
              1.2)
        << "an unframed cell";
}

TEST_P(DesktopLooksTest, TheFooterLinkAndThePagesTextsCanBeRead) {
    TForm1& w = Start();
    const QImage footer = w.StaticText1->grab().toImage();
    const QColor behind = footer.pixelColor(1, 1);
    EXPECT_GE(InkContrast(footer, footer.rect(), behind), kTextContrast);
    const QColor link = w.StaticText1->palette().color(QPalette::WindowText);
    EXPECT_GT(link.blue(), std::max(link.red(), link.green())) << "the link stays blue";

    const QPalette intro = w.Memo2->palette();
    // The introduction keeps its pale paper in both palettes, so its text colour may not follow
    // the dark theme: that theme's light grey letters would hardly show on it.
    EXPECT_EQ(intro.color(QPalette::Base), QColor(255, 255, 234));
    EXPECT_GE(Contrast(intro.color(QPalette::Text), intro.color(QPalette::Base)), kTextContrast);

    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    const QImage stop = w.StopPanel->grab().toImage();
    // Cuts off the panel's border, so that its top left pixel is background and the border is not
    // taken for text.
    const QRect inside = stop.rect().adjusted(4, 4, -4, -4);
    EXPECT_GE(InkContrast(stop, inside, stop.pixelColor(inside.topLeft())), kTextContrast);
    w.HideStopPanel();
}

INSTANTIATE_TEST_SUITE_P(Palettes, DesktopLooksTest,
                         ::testing::Values(PaletteCase{"Light", LightPalette},
                                           PaletteCase{"Dark", DarkPalette}),
                         [](const auto& info) { return std::string(info.param.name); });

using ScreenReaderTest = PlayWindowTest;

// Asks the way a screen reader does, so a name that Qt derives itself, such as a button's text,
// counts as well.
QString Name(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

TEST_F(ScreenReaderTest, GridCellsTellTheirRowColumnAndLetter) {
    TForm1& w = Start();
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(w.Grid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), "Letter grid");
    ASSERT_EQ(grid->childCount(), 9);
    // Cells are numbered row by row from 0: child 2 ends the first row, and child 7 is 2 * 3 + 1,
    // the second cell of the third row.
    EXPECT_EQ(grid->child(2)->text(QAccessible::Name), "Row 1, column 3");
    EXPECT_EQ(grid->child(2)->text(QAccessible::Value), "B");
    EXPECT_EQ(grid->child(7)->text(QAccessible::Name), "Row 3, column 2");
    EXPECT_EQ(grid->child(7)->text(QAccessible::Value), "");
    EXPECT_EQ(grid->indexOfChild(grid->child(7)), 7);

    // The column comes first here: column 1 of row 2 is child 7 again.
    TypeIntoCell(1, 2, "N");
    EXPECT_EQ(grid->child(7)->text(QAccessible::Value), "N");
    ClickCell(0, 1);
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), "Row 2, column 1");
    EXPECT_TRUE(grid->focusChild()->state().focused);

    // The third size is 5x5. The interface fetched before the change must report the new cells.
    w.Sizegrp->SetItemIndex(2);
    EXPECT_EQ(grid->childCount(), 25);
    EXPECT_EQ(grid->child(24)->text(QAccessible::Name), "Row 5, column 5");
}

TEST_F(ScreenReaderTest, ThePoolGivesItsLettersAndEveryControlHasAName) {
    TForm1& w = Start();
    QAccessibleInterface* pool = QAccessible::queryAccessibleInterface(w.Unused);
    EXPECT_EQ(pool->text(QAccessible::Name), "Letters to place");
    // Eight letters for nine cells: the B is already in the grid as the hint.
    EXPECT_EQ(pool->text(QAccessible::Value), "AAENRTUY");
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
            qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
            widget == w.Grid || widget == w.StopPanel;
        // A spin box's own line edit is part of the spin box.
        const bool part = qobject_cast<QAbstractSpinBox*>(widget->parentWidget());
        // isVisibleTo asks whether the widget would show if the window did, so controls hidden on
        // their own account are passed over.
        if (control && !part && widget->isVisibleTo(&w)) {
            EXPECT_FALSE(Name(widget).isEmpty()) << widget->metaObject()->className();
        }
    }
    // The panel is hidden while nothing runs, so the loop above does not reach its name.
    EXPECT_EQ(Name(w.StopPanel), "Stop");
}

} // namespace
