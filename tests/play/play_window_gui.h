#pragma once
// The main window on its Play page for the play tests, with helpers that click
// and type on the grid as a person does.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <utility>

#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

class PlayWindowTest : public WindowTest {
protected:
    // Starts the window on the default case (pool AAENRTUY, B in the top-right
    // cell), shows the Play page and gives the grid the focus.
    TForm1& Start() {
        TForm1& w = StartWindow();
        w.PageControl1->setCurrentWidget(w.PlayPage);
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.Grid->setFocus();
        return w;
    }
    void ClickCell(int col, int row) {
        QTest::mouseClick(form->Grid, Qt::LeftButton, Qt::NoModifier,
                          form->Grid->CellRect(col, row).center());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->Grid, key, modifiers);
    }
    void Type(const char* text) { QTest::keyClicks(form->Grid, text); }
    void TypeIntoCell(int col, int row, const char* text) {
        ClickCell(col, row);
        Type(text);
    }
    // Runs the Game menu's command of that text, as a click on it does.
    void TriggerGameCommand(const QString& text) {
        for (QAction* action : form->GameMenu->actions())
            if (action->text() == text)
                action->trigger();
    }
    // Starts a manual entry on the 3x3 grid: types poolLetters into the pool
    // box, answering Yes to the question that its first key brings.
    void BeginEntry(const char* poolLetters) {
        form->Unused->setFocus();
        dialogs.ExpectYesNo("Do you want to manually enter a new puzzle?", Answer::Yes);
        dialogs.ExpectMessage("Enter 9 letters here, then enter into the grid letters from this "
                              "set to be pre-filled.");
        QTest::keyClicks(form->Unused, poolLetters);
        dialogs.VerifyDone();
    }
    std::pair<int, int> Cursor() const { return {form->Grid->Col(), form->Grid->Row()}; }
    std::string Cell(int col, int row) const { return form->Grid->Cell(col, row); }
    // The grid row by row as one string, a space for an empty cell.
    std::string Letters() const {
        std::string letters;
        for (const std::string& cell : GridTexts())
            letters += cell.empty() ? ' ' : cell.front();
        return letters;
    }
    // Types the default case's answer (TUB, ERA, ANY) into the grid from the
    // top-left cell, as a player does, and takes the congratulation.
    void SolveDefaultCase() {
        ClickCell(0, 0);
        Type("tu");
        Key(Qt::Key_Right);
        dialogs.ExpectMessage("You solved it! \r   Congratulations!");
        Type("eraany");
        dialogs.VerifyDone();
    }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Key(Qt::Key_Y, Qt::ControlModifier); }
};
