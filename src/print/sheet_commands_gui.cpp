// Game → "Print puzzle…" and "Export puzzle…": the current case as a player's
// sheet (the grid with its hints, the pool's letters, the level and the code),
// on a printer through the system's print dialog, or as a PDF, SVG or PNG
// file. The drawing is the book's (print/puzzle_sheet.h).

#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/U_Tessel3.h"
#include "grading/reasoning.h"
#include "library/printed_puzzle.h"
#include "library/puzzle_file.h"
#include "print/print_output.h"
#include "puzzle/case.h"
#include "widgets/form_controls_gui.h"

namespace {

const char* const AnswerQuestion = "Put the answer on a second page?";
const char* const AnswerOption = "Print the answer on a second page";
const int StatusMessageMs = 5000;
const std::string PrintFailure = "Cannot print the puzzle";
const std::string ExportFailure = "Cannot export the puzzle";

// The system's print dialog with a tab that asks for the answer page, which
// only a case with a solution offers.
bool RunSystemPrintDialog(QWidget* parent, QPrinter& printer, bool hasAnswer, bool& withAnswer) {
    QPrintDialog dialog(&printer, parent);
    auto* tab = new QWidget;
    tab->setWindowTitle(QStringLiteral("Answer"));
    auto* answer = new QCheckBox(QString::fromUtf8(AnswerOption), tab);
    answer->setEnabled(hasAnswer);
    (new QVBoxLayout(tab))->addWidget(answer);
    dialog.setOptionTabs({tab});
    if (dialog.exec() != QDialog::Accepted)
        return false;
    withAnswer = answer->isChecked();
    return true;
}

// The sheet of a case under the window's choices: the dictionary and the
// duplicates rule go into its code, and its level is graded with the words
// of the main dictionary. A count that runs long prints the sheet without a
// level rather than hold up the window.
PrintedPuzzle SheetOf(TCaserec c, int dictionary, bool duplicates, const WordList& words) {
    c.Dictionary = std::max(0, dictionary);
    const std::optional<PuzzleLevel> level = LevelWithinSteps(c, words, duplicates);
    return PrintedPuzzleOf(c, duplicates, level ? LevelName(*level) : "");
}

// A case that a load would not take back, such as one that no longer fits its
// grid (a new size was chosen), makes no sheet: its grid and its code would not
// be the puzzle. True, after telling why, then.
bool RefusedSheet(Dialogs& dialogs, const TCaserec& c, const std::string& cannot) {
    const std::optional<std::string> refusal = CheckPuzzleToSave(c);
    if (refusal)
        dialogs.ShowMessage(cannot + "\r" + *refusal);
    return refusal.has_value();
}

} // namespace

void TForm1::AddPrintCommands() {
    GameMenu->addSeparator();
    AddMenuCommand(GameMenu, QStringLiteral("Print puzzle…"), QKeySequence::Print,
                   [this] { PrintPuzzleClick(); });
    AddMenuCommand(GameMenu, QStringLiteral("Export puzzle…"), QKeySequence(),
                   [this] { ExportPuzzleClick(); });
    RunPrintDialog = [this](QPrinter& printer, bool& withAnswer) {
        return RunSystemPrintDialog(this, printer, HasFullSolution(CurCase), withAnswer);
    };
    ExportDialog.Title = "Export puzzle";
    ExportDialog.Filter = "PDF document (*.pdf)|*.pdf|SVG picture (*.svg)|*.svg|"
                          "PNG picture (*.png)|*.png";
    ExportDialog.DefaultExt = "pdf";
    ExportDialog.ForSaving = true;
}

void TForm1::PrintPuzzleClick() {
    if (RefusedDuringManualEntry() || RefusedSheet(dialogs, CurCase, PrintFailure))
        return;
    QPrinter printer(QPrinter::HighResolution);
    bool withAnswer = false;
    if (!RunPrintDialog(printer, withAnswer))
        return;
    const PrintedPuzzle sheet =
        SheetOf(CurCase, DicGrp->ItemIndex(), Duplicates->isChecked(), WordsOfLength(CurCase.Size));
    if (!PrintSheet(printer, sheet, withAnswer)) {
        dialogs.ShowMessage(PrintFailure);
        return;
    }
    statusBar()->showMessage(QStringLiteral("Puzzle printed"), StatusMessageMs);
}

void TForm1::ExportPuzzleClick() {
    if (RefusedDuringManualEntry() || RefusedSheet(dialogs, CurCase, ExportFailure))
        return;
    if (!dialogs.RunOpenDialog(ExportDialog))
        return;
    bool withAnswer = false;
    if (HasFullSolution(CurCase)) {
        const Answer answer = dialogs.AskYesNoCancel(AnswerQuestion);
        if (answer == Answer::Cancel)
            return;
        withAnswer = answer == Answer::Yes;
    }
    const std::string& file = ExportDialog.FileName;
    const PrintedPuzzle sheet =
        SheetOf(CurCase, DicGrp->ItemIndex(), Duplicates->isChecked(), WordsOfLength(CurCase.Size));
    if (const std::optional<std::string> error = ExportSheet(file, sheet, withAnswer)) {
        dialogs.ShowMessage(ExportFailure + "\r" + *error);
        return;
    }
    // The file's name alone: the folder was chosen a moment ago, and a whole
    // path would crowd out the name in the status bar.
    statusBar()->showMessage(QStringLiteral("Puzzle exported to ") +
                                 QFileInfo(QString::fromStdString(file)).fileName(),
                             StatusMessageMs);
}
