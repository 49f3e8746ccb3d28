// Not a check: writes pictures of both pages of the main window for a person to
// look at. Runs only when TESSEL_SCREENSHOT_DIR names a folder.

#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include "support/window_fixture_gui.h"

TEST_F(WindowTest, ScreenshotOfBothPages) {
    const QString folder = qEnvironmentVariable("TESSEL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set TESSEL_SCREENSHOT_DIR to write the pictures";
    TForm1& window = StartWindow();
    window.show();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/tessel-introduction.png")));
    window.PageControl1->setCurrentWidget(window.PlayPage);
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/tessel-play.png")));
    window.ShowStopPanel(window.GenBtn->x(), window.GenBtn->y());
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/tessel-busy.png")));
    window.HideStopPanel();
    // A long name and a long message, each cut short.
    TCaserec named = window.CurCase;
    named.Name = "A puzzle whose name is far too long for the label beside the instructions";
    window.ShowCase(named);
    window.WaitForAnswerCount();
    window.statusBar()->showMessage(QStringLiteral("Puzzle code copied: tessel1-") +
                                    QString(80, QLatin1Char('x')));
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/tessel-long-texts.png")));
}
