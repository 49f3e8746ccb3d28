// The menu bar and the status bar around the window's client area.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "support/window_fixture_gui.h"

namespace {

// Checks that the bars add to the window's height rather than take from the client area, and that
// a menu command is silent while the stop panel is up. Actions are looked up by exact text, with
// null when none matches, so a caller asserts before it triggers.
QAction* FindAction(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

TEST_F(WindowTest, MenuAndStatusBarsStandOutsideTheClientArea) {
    TForm1& w = StartWindow();
    w.show();
    EXPECT_EQ(w.centralWidget()->size(), QSize(738, 629));
    EXPECT_EQ(w.centralWidget()->y(), w.menuBar()->height());
    EXPECT_EQ(w.height(), 629 + w.menuBar()->height() + w.statusBar()->height());
    EXPECT_EQ(w.GameMenu->title(), "&Game");
    EXPECT_EQ(w.EditMenu->title(), "&Edit");
    EXPECT_EQ(w.HelpMenu->title(), "&Help");
}

TEST_F(WindowTest, MenuCommandsAnswerOnlyWhenNotBusy) {
    TForm1& w = StartWindow();
    w.show();
    QAction* about = FindAction(*w.HelpMenu, "About Tessel...");
    ASSERT_NE(about, nullptr);

    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    about->trigger(); // no message may come
    w.HideStopPanel();

    // Queued only after the busy trigger, so a message shown too early would find no expectation
    // waiting for it.
    dialogs.ExpectMessage("Tessel 3, a word-grid puzzle.\rEvery row and every column of the grid "
                          "is a word of the dictionary.");
    about->trigger();
    dialogs.VerifyDone();
}
