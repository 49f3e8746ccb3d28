// The menu bar and the status bar around the window's client area.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// Drives the main window's menus, shortcuts and status bar through real widgets, while scripted
// dialogs stand in for the questions and messages. A test states the dialog it expects, triggers
// the command and then calls VerifyDone. FindAction looks a command up by its exact text and gives
// nullptr when the menu has none, so callers assert on the result before using it. The status bar
// tests show the window on the Play page first, because they compare text widths with the places
// of labels.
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
    // The bars add to the window's height and take nothing from the client area, which stays 629
    // high.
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

    // Showing the panel is what makes the window busy here; no operation is running.
    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    about->trigger(); // no message may come
    w.HideStopPanel();

    // The message is expected from here on, so the trigger during the busy time had none to match.
    dialogs.ExpectMessage("Tessel 3, a word-grid puzzle.\rEvery row and every column of the grid "
                          "is a word of the dictionary.");
    about->trigger();
    dialogs.VerifyDone();
}

namespace {

struct ButtonCommand {
    const char* text;
    QKeySequence shortcut;
};

} // namespace

// The Play page's commands are in the Game menu too, with their usual
// shortcuts, and no two commands share a shortcut.
TEST_F(WindowTest, TheGameMenuListsThePageCommandsWithTheirShortcuts) {
    TForm1& w = StartWindow();
    const ButtonCommand commands[] = {
        {"Generate", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"Search", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"Restart", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"Save current puzzle...", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Load a puzzle...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Stop", QKeySequence(Qt::Key_Escape)},
        {"Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const ButtonCommand& command : commands) {
        const QAction* action = FindAction(*w.GameMenu, command.text);
        ASSERT_NE(action, nullptr) << command.text;
        EXPECT_EQ(action->shortcut(), command.shortcut) << command.text;
    }
    QList<QKeySequence> shortcuts;
    // The shortcuts of all three menus go into one list, so a key used in two different menus is
    // counted twice and fails below. An action without a shortcut adds nothing.
    for (const QMenu* menu : {w.GameMenu, w.EditMenu, w.HelpMenu})
        for (const QAction* action : menu->actions())
            shortcuts += action->shortcuts();
    for (const QKeySequence& shortcut : shortcuts)
        EXPECT_EQ(shortcuts.count(shortcut), 1) << shortcut.toString().toStdString();
}

// Each shortcut, pressed on the grid, runs its button's handler.
TEST_F(WindowTest, TheGameMenuShortcutsRunTheButtonsHandlers) {
    // Two saved puzzles, which the load command has to list below.
    WriteFile("PuzzleFile.ini", "[Default]\n[Zeta]\n");
    TForm1& w = StartWindow();
    w.PageControl1->setCurrentWidget(w.PlayPage);
    w.show();
    QApplication::setActiveWindow(&w);
    // Qt runs a window's shortcuts while that window is active, so the key presses have to wait
    // for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto press = [&w](Qt::Key key) {
        // A command may leave the focus elsewhere, so it goes back to the grid before each
        // shortcut.
        w.Grid->setFocus();
        QTest::keyClick(w.Grid, key, Qt::ControlModifier);
    };
    // Puts a letter in the first cell, so that the restart has something to clear.
    QTest::keyClicks(w.Grid, "t");
    press(Qt::Key_R);
    EXPECT_EQ(GridTexts()[0], " ") << "restarted";

    dialogs.ExpectYesNo("Solution already exists, search anyway?", Answer::No);
    press(Qt::Key_F);
    dialogs.VerifyDone();
    EXPECT_EQ(Pool(), "");

    // The empty answer stands for a cancelled prompt: the shortcut is proved by the question
    // alone, and nothing is saved.
    dialogs.ExpectInput("Save current puzzle", "Enter puzzle name", "Default", std::nullopt);
    press(Qt::Key_S);
    dialogs.VerifyDone();

    dialogs.ExpectList({"Default", "Zeta"}, 0, std::nullopt);
    press(Qt::Key_O);
    dialogs.VerifyDone();

    press(Qt::Key_G);
    // All nine letters of the 3x3 puzzle are in the pool, so it starts without a hint.
    EXPECT_EQ(Pool(), "AABENRTUY") << "a new puzzle";

    press(Qt::Key_Q);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(dialogs.beeps, 0);
}

namespace {

class StatusBarTest : public WindowTest {
protected:
    TForm1& Start() {
        TForm1& w = StartWindow();
        w.PageControl1->setCurrentWidget(w.PlayPage);
        w.show();
        // Widths and positions count once the window is laid out, hence the wait.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
};

} // namespace

// A message too long for the room before the answer count is cut short after
// a whole letter and ends in "…"; one that fits stays as it is.
TEST_F(StatusBarTest, ALongMessageIsCutShortBeforeTheAnswerCount) {
    TForm1& w = Start();
    // Lets the count finish first, so that its label does not change while the message is being
    // fitted beside it.
    w.WaitForAnswerCount();
    const QString code =
        QStringLiteral("Puzzle code copied: tessel1-") + QString(300, QChar(u'\u00e9'));
    w.statusBar()->showMessage(code, 5000);
    // currentMessage gives the text as cut, not the one passed in.
    const QString shown = w.statusBar()->currentMessage();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Puzzle code copied: tessel1-\u00e9")))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The cut message, with 6 pixels to spare, ends before the answer count begins.
    EXPECT_LT(w.statusBar()->fontMetrics().horizontalAdvance(shown) + 6, w.AnswersLbl->x());
    w.statusBar()->showMessage(QStringLiteral("Puzzle code pasted"));
    EXPECT_EQ(w.statusBar()->currentMessage(), "Puzzle code pasted");
}

TEST_F(StatusBarTest, AMessageGoesAfterAWhileAndWithTheNextPuzzle) {
    TForm1& w = Start();
    // With no time given to showMessage, this one applies; a millisecond lets the message go
    // almost at once.
    w.StatusMessageTime = std::chrono::milliseconds(1);
    w.statusBar()->showMessage(QStringLiteral("Puzzle code pasted"));
    QTRY_VERIFY(w.statusBar()->currentMessage().isEmpty());

    // A minute is far longer than the test, so it must be the new puzzle that clears the message.
    w.StatusMessageTime = std::chrono::minutes(1);
    w.statusBar()->showMessage(QStringLiteral("Puzzle code pasted"));
    QTest::mouseClick(w.GenBtn, Qt::LeftButton);
    EXPECT_EQ(w.statusBar()->currentMessage(), "");
}

// A long name is cut short with "…" after a whole letter; the label keeps the
// whole name.
TEST_F(StatusBarTest, ALongPuzzleNameIsCutShortWithAnEllipsis) {
    TForm1& w = Start();
    TCaserec c = w.CurCase;
    // The \xc3\xa9 is the two UTF-8 bytes of one letter, and the W's make the name wider than the
    // label.
    c.Name = std::string("Caf\xc3\xa9 ") + std::string(120, 'W');
    w.ShowCase(c);
    const QString name = QString::fromStdString(c.Name);
    EXPECT_EQ(w.CurrentLbl->text(), QStringLiteral("Current Puzzle: ") + name);
    const QString shown = w.CurrentLbl->ShownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Current Puzzle: Caf\u00e9 W")))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("W\u2026"))) << shown.toStdString();
    EXPECT_LE(w.CurrentLbl->fontMetrics().horizontalAdvance(shown), w.CurrentLbl->width());
    // A short name after a long one is shown whole: nothing of the earlier cut remains.
    c.Name = "Short";
    w.ShowCase(c);
    EXPECT_EQ(w.CurrentLbl->ShownText(), "Current Puzzle: Short");
}
