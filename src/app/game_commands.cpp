// The Game menu's commands for the Play page's buttons, each with its usual
// shortcut and the handler of its button; Stop (Escape) while a long operation
// runs, as a click on the STOP panel; and Quit.

#include <QAction>
#include <QMenu>

#include "app/U_Tessel3.h"

void TForm1::AddButtonCommands() {
    AddMenuCommand(GameMenu, QStringLiteral("Generate"), QKeySequence(Qt::CTRL | Qt::Key_G),
                   [this] { genBtnClick(); });
    AddMenuCommand(GameMenu, QStringLiteral("Search"), QKeySequence(Qt::CTRL | Qt::Key_F),
                   [this] { SearchBtnClick(); });
    // Usable only while busy, so that at other times Escape reaches the grid.
    StopAction = GameMenu->addAction(QStringLiteral("Stop"));
    StopAction->setShortcut(QKeySequence(Qt::Key_Escape));
    StopAction->setEnabled(false);
    connect(StopAction, &QAction::triggered, this, [this] { StopPanelClick(); });
    AddMenuCommand(GameMenu, QStringLiteral("Restart"), QKeySequence(Qt::CTRL | Qt::Key_R),
                   [this] { ResetBtnClick(); });
    GameMenu->addSeparator();
    AddMenuCommand(GameMenu, QStringLiteral("Save current puzzle..."),
                   QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveBtnClick(); });
    AddMenuCommand(GameMenu, QStringLiteral("Load a puzzle..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                   [this] { LoadBtnClick(); });
    GameMenu->addSeparator();
}

// Closing is never refused, also while busy (see closeEvent).
void TForm1::AddQuitCommand() {
    GameMenu->addSeparator();
    QAction* quit = GameMenu->addAction(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, [this] { close(); });
}
