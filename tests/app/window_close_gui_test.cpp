// Closing the main window while a long operation runs: the operation stops and
// nothing is shown after the window is gone.

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"

namespace {

// Closes the window at the operation's first look at pending events.
void CloseWhenBusy(TForm1& w) {
    w.LastPump = {};
    QTimer::singleShot(0, &w, [&w] {
        ASSERT_TRUE(w.IsBusy());
        EXPECT_TRUE(w.close());
    });
}

TEST_F(WindowTest, ClosingDuringAGenerationEndsItWithoutAMessage) {
    WriteFile("General.Dic", "abc\nabd\n"); // no grid: the generation goes on until stopped
    TForm1& w = StartWindow();
    w.show();
    CloseWhenBusy(w);
    QTest::mouseClick(w.GenBtn, Qt::LeftButton); // no "No solution found" may come
    dialogs.VerifyDone();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_EQ(w.Tag, 1);
    EXPECT_EQ(dialogs.cursor, MouseCursor::Normal);
}

TEST_F(WindowTest, ClosingDuringASearchEndsItWithoutAQuestion) {
    TForm1& w = StartWindow();
    w.show();
    dialogs.ExpectYesNo("Solution already exists, search anyway?", Answer::Yes);
    CloseWhenBusy(w);
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton); // no solution may be offered
    dialogs.VerifyDone();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_EQ(w.SolutionCount, 0);
}

TEST_F(WindowTest, AStopAfterAClosedOperationStillShowsItsMessage) {
    WriteFile("General.Dic", "abc\nabd\n");
    TForm1& w = StartWindow();
    w.show();
    CloseWhenBusy(w);
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    // Shown again, the window's next generation is stopped by the STOP panel.
    w.show();
    w.LastPump = {};
    QTimer::singleShot(0, &w, [&w] { QTest::mouseClick(w.StopPanel, Qt::LeftButton); });
    dialogs.ExpectMessage("No solution found");
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_TRUE(w.StopPanel->isHidden());
}

} // namespace
