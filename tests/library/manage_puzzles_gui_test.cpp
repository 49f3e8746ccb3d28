// Game → "Manage puzzles…" on the window: the dialog runs modally over it, and
// what it changes is what the next load and save meet.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <functional>

#include "support/manage_puzzles_gui.h"
#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"

namespace {

// Caption and prompt of the box in which a save asks for the name; the tests set this expectation
// before they click the save button.
const char* const NameCaption = "Save current puzzle";
const char* const NamePrompt = "Enter puzzle name";

// ConcA and Other share pool and grid but differ in name and solution, so a mix-up of the two
// shows in the file. Both header lines are seven characters long, which is why substr(7) gives a
// section's body.
const std::string ConcA = "[ConcA]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n"
                          "Solution=TUBERAANY\nDictionary=0\nDuplicates=0\n";
const std::string Other = "[Other]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\n"
                          "Solution=TEAURNBAY\nDictionary=0\nDuplicates=0\n";

class ManageCommandTest : public WindowTest {
protected:
    std::string Library() const { return ReadFile("PuzzleFile.ini"); }
    QAction* Command() const {
        // The entry is found by its shown text, so a changed caption makes it count as absent;
        // null comes back then, and callers must check for it.
        for (QAction* action : form->GameMenu->actions())
            if (action->text() == QStringLiteral("Manage puzzles…"))
                return action;
        return nullptr;
    }
    // Runs the command and, once its dialog is up, does what the user does; a
    // dialog still open afterwards is closed so that a failing test cannot hang.
    void Manage(const std::function<void(TManagePuzzlesDlg&)>& user) {
        QAction* command = Command();
        ASSERT_NE(command, nullptr);
        bool shown = false;
        // Queued before the trigger, because the trigger returns only once the modal dialog is
        // closed; the timer then fires in the dialog's own event loop. It captures shown and user
        // by reference, so it has to run while Manage is still active.
        QTimer::singleShot(0, form.get(), [&] {
            auto* dialog = form->findChild<TManagePuzzlesDlg*>();
            // With no dialog, shown stays false and the check after the trigger reports it.
            if (!dialog)
                return;
            shown = dialog->isVisible();
            user(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        command->trigger();
        EXPECT_TRUE(shown) << "the dialog did not come";
    }
    void LoadConcA() {
        dialogs.ExpectList({"ConcA", "Other"}, 0, 0);
        QTest::mouseClick(form->LoadBtn, Qt::LeftButton);
    }
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

} // namespace

TEST_F(ManageCommandTest, ADeletedPuzzleIsGoneFromTheNextLoad) {
    WriteFile("PuzzleFile.ini", ConcA + "\n" + Other);
    StartWindow().show();
    Manage([&](TManagePuzzlesDlg& dialog) {
        ClickPuzzleRow(dialog, 0);
        dialogs.ExpectYesNo("Delete the saved puzzle \"ConcA\"?", Answer::Yes);
        Click(dialog.DeleteBtn);
        Click(dialog.CloseBtn);
    });
    dialogs.VerifyDone();
    EXPECT_EQ(Library(), Other);
    // No entry is chosen here; only the names offered matter.
    dialogs.ExpectList({"Other"}, 0, std::nullopt);
    QTest::mouseClick(form->LoadBtn, Qt::LeftButton);
}

TEST_F(ManageCommandTest, TheShownPuzzleRenamedKeepsBeingTheSavedOne) {
    WriteFile("PuzzleFile.ini", ConcA + "\n" + Other);
    TForm1& w = StartWindow();
    w.show();
    LoadConcA();
    Manage([&](TManagePuzzlesDlg& dialog) {
        EXPECT_EQ(SelectedPuzzle(dialog), "ConcA") << "the shown puzzle comes up";
        dialogs.ExpectInput("Rename puzzle", "New name for \"ConcA\"", "ConcA", "Concert");
        Click(dialog.RenameBtn);
    });
    EXPECT_EQ(w.CurCase.Name, "Concert");
    EXPECT_EQ(w.CurrentLbl->text(), "Current Puzzle: Concert");
    dialogs.ExpectInput(NameCaption, NamePrompt, "Concert", "Concert");
    QTest::mouseClick(w.SaveBtn, Qt::LeftButton);
    dialogs.VerifyDone();
    EXPECT_EQ(w.statusBar()->currentMessage(), "Saved \"Concert\"");
    // Only the header line changes, and the section keeps its place ahead of Other.
    EXPECT_EQ(Library(), "[Concert]" + ConcA.substr(7) + "\n" + Other);
}

TEST_F(ManageCommandTest, APuzzleGivenTheDeletedShownOnesNameIsNotReplacedUnasked) {
    WriteFile("PuzzleFile.ini", ConcA + "\n" + Other);
    TForm1& w = StartWindow();
    w.show();
    LoadConcA();
    Manage([&](TManagePuzzlesDlg& dialog) {
        // No row is clicked first: the shown puzzle comes up selected, and once it is deleted
        // Other is the selected one that the rename meets.
        dialogs.ExpectYesNo("Delete the saved puzzle \"ConcA\"?", Answer::Yes);
        Click(dialog.DeleteBtn);
        dialogs.ExpectInput("Rename puzzle", "New name for \"Other\"", "Other", "ConcA");
        Click(dialog.RenameBtn);
    });
    EXPECT_EQ(w.CurrentLbl->text(), "Current Puzzle: ConcA");
    dialogs.ExpectInput(NameCaption, NamePrompt, "ConcA", "ConcA");
    // Deleting ConcA ended the shown puzzle's claim on that section, so saving under the same name
    // must ask before it overwrites the renamed Other.
    dialogs.ExpectYesNoCancel("Replace the saved puzzle \"ConcA\"?", Answer::Cancel);
    QTest::mouseClick(w.SaveBtn, Qt::LeftButton);
    EXPECT_EQ(Library(), "[ConcA]" + Other.substr(7));
}

TEST_F(ManageCommandTest, DoesNothingWhileBusy) {
    TForm1& w = StartWindow();
    w.ShowStopPanel(0, 0);
    ASSERT_NE(Command(), nullptr);
    bool opened = false;
    // When no dialog opens, the timer is still waiting after the trigger, and it must run before
    // opened goes out of scope.
    QTimer::singleShot(0, &w, [&] {
        if (auto* dialog = w.findChild<TManagePuzzlesDlg*>()) {
            opened = true;
            dialog->reject();
        }
    });
    Command()->trigger();
    QCoreApplication::processEvents(); // the check runs now if no dialog ran it
    w.HideStopPanel();
    EXPECT_FALSE(opened);
}
