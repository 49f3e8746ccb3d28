// The Play page as the person meets it: the grid takes the keys when the page
// comes to the front, and the pool box shows every letter of the case.

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "play/play_window_gui.h"
#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

TEST_F(WindowTest, ThePlayPageBroughtToTheFrontGivesTheGridTheKeys) {
    TForm1& w = StartWindow();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.PageControl1->currentWidget(), w.IntroPage);
    QTabBar* tabs = w.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    ASSERT_EQ(w.PageControl1->currentWidget(), w.PlayPage);
    EXPECT_TRUE(w.Grid->hasFocus());
    // Typed into the window, without a click on a cell.
    QTest::keyClick(w.windowHandle(), Qt::Key_T);
    EXPECT_EQ(w.Grid->Cell(0, 0), "T");
    EXPECT_EQ(Pool(), "AAENRUY");
}

// A case of that size with every letter in the pool.
TCaserec AllInThePool(int size, std::string pool) {
    TCaserec c;
    c.Size = size;
    c.FillLetters = std::move(pool);
    c.GridLetters = std::string(static_cast<std::size_t>(size * size), '.');
    return c;
}

TEST_F(WindowTest, ThePoolBoxShowsEveryLetterOfAFiveByFiveCase) {
    TForm1& w = StartWindow();
    w.show();
    const QRect place = w.Unused->geometry();
    const QFont design = w.UserPlayGrp->font();
    for (const char* pool : {"AADEEEGHIILMNNOORRSSTTUWY", "MMMMMMMMMMMMWWWWWWWWWWWWW"}) {
        ClickItem(*w.Sizegrp, 2);
        w.ShowCase(AllInThePool(5, pool));
        ASSERT_EQ(Pool(), pool);
        const QFont shown = w.Unused->font();
        EXPECT_LE(QFontMetrics(shown).horizontalAdvance(w.Unused->text()),
                  w.Unused->TextRect().width())
            << pool;
        EXPECT_LT(shown.pixelSize(), design.pixelSize()) << pool;
        QFont larger = shown;
        larger.setPixelSize(shown.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).horizontalAdvance(w.Unused->text()),
                  w.Unused->TextRect().width())
            << pool << ": the largest size that fits";
        EXPECT_EQ(shown.family(), design.family());
        EXPECT_EQ(shown.bold(), design.bold());
        EXPECT_EQ(w.Unused->geometry(), place);
    }
    // A pool that fits gets the design font back.
    ClickItem(*w.Sizegrp, 0);
    w.ShowCase(AllInThePool(3, "AABENRTUY"));
    EXPECT_EQ(w.Unused->font().pixelSize(), design.pixelSize());
}

} // namespace

namespace {

// Tab walks the Play page as it reads: the grid, the pool, the hint count, the
// size and the dictionary (the selected item of each), the buttons from the
// top down, the check boxes; and on round to the grid.
using PlayPageTest = PlayWindowTest;

TEST_F(PlayPageTest, TabWalksThePlayPageInReadingOrder) {
    TForm1& w = Start();
    const std::vector<QWidget*> expected = {
        w.Unused,   w.Prefill, w.Sizegrp->Item(0), w.DicGrp->Item(0), w.GenBtn,    w.SearchBtn,
        w.ResetBtn, w.SaveBtn, w.LoadBtn,          w.Debug,           w.Duplicates};
    std::vector<QWidget*> walked;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(walked, expected);
}

} // namespace
