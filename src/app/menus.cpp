// The menu bar and the status bar: commands and information beyond the window's
// design, kept outside its client area. Each subsystem adds its own commands to
// the menus built here.

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "app/U_Tessel3.h"

// The handler runs behind a check of IsBusy(), so a command chosen, or its shortcut pressed,
// during a long operation does nothing. Stop and Quit must work at such a time, which is why they
// are connected to their actions directly instead of through here.
QAction* TForm1::AddMenuCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                                std::function<void()> handler) {
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        if (IsBusy())
            return;
        handler();
    });
    return action;
}

// The three menus must exist before the calls that fill them. Entries are appended, so the order
// of the calls is the order the user sees: moving a call moves its commands, and AddQuitCommand
// comes last to keep Quit at the end of the Game menu.
void TForm1::BuildMenus() {
    GameMenu = menuBar()->addMenu(QStringLiteral("&Game"));
    EditMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    AddButtonCommands();
    AddPuzzleCodeCommands();
    BuildPlayHistory();
    AddCheckLettersCommand();
    AddMenuCommand(GameMenu, QStringLiteral("New puzzle with one answer"), QKeySequence::New,
                   [this] { OneAnswerClick(); });
    // An empty key sequence leaves the command without a shortcut.
    AddMenuCommand(GameMenu, QStringLiteral("Manage puzzles…"), QKeySequence(),
                   [this] { ManagePuzzlesClick(); });
    AddLevelChoices();
    AddNextStepCommand();
    AddPencilMarksCommand();
    BuildKeptPlay();
    AddDailyPuzzleCommand();
    AddStatisticsCommands();
    AddPrintCommands();
    AddMenuCommand(HelpMenu, QStringLiteral("About Tessel..."), QKeySequence::HelpContents,
                   [this] { AboutClick(); });
    AddMenuCommand(HelpMenu, QStringLiteral("Read about the program"), QKeySequence(),
                   [this] { StaticText1Click(); });
    AddQuitCommand();
}

// Both labels must be made before BuildStatusMessages, which measures their fonts to fix their
// widths. As permanent widgets they stay visible while a temporary message is shown.
void TForm1::BuildStatusBar() {
    AnswersLbl = new QLabel(statusBar());
    PlayTimeLbl = new QLabel(statusBar());
    statusBar()->addPermanentWidget(AnswersLbl);
    statusBar()->addPermanentWidget(PlayTimeLbl);
    statusBar()->setSizeGripEnabled(false);
    BuildPlayTimer();
    BuildStatusMessages();
    // The answer count follows the duplicates rule.
    connect(Duplicates, &QCheckBox::toggled, this, [this] { CountAnswersOfCase(); });
}

void TForm1::AboutClick() {
    dialogs.ShowMessage("Tessel 3, a word-grid puzzle.\rEvery row and every column of the grid "
                        "is a word of the dictionary.");
}
