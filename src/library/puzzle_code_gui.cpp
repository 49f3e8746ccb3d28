// The window's side of the puzzle code: Edit → "Copy puzzle code" puts the
// current case on the clipboard as a code, "Paste puzzle code" makes a code the
// current case as loading a library section does.

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QStatusBar>
#include <algorithm>

#include "app/U_Tessel3.h"
#include "library/puzzle_code.h"
#include "widgets/form_controls_gui.h"

namespace {

// A pasted case is not in the library yet: this is its name until it is saved.
const char* const PastedCaseName = "Pasted code";
const int StatusMessageMs = 5000;

} // namespace

void TForm1::AddPuzzleCodeCommands() {
    // Ctrl+C and Ctrl+V stay with the grid and the pool box.
    EditMenu->addSeparator();
    AddMenuCommand(EditMenu, QStringLiteral("Copy puzzle code"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { CopyPuzzleCode(); });
    AddMenuCommand(EditMenu, QStringLiteral("Paste puzzle code"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { PastePuzzleCode(); });
}

void TForm1::CopyPuzzleCode() {
    if (RefusedDuringManualEntry())
        return;
    // What a save would store: the case with the window's dictionary and
    // duplicates choices. A code is copied only when pasting it gives this case
    // back, so a case left half changed (a new size chosen) is refused here.
    StoredPuzzle puzzle{CurCase, Duplicates->isChecked()};
    puzzle.Case.Dictionary = std::max(0, DicGrp->ItemIndex());
    std::optional<std::string> refusal = CodeCannotCarry(puzzle);
    std::string code;
    if (!refusal) {
        code = EncodePuzzleCode(puzzle);
        const DecodedPuzzleCode decoded = DecodePuzzleCode(code);
        refusal = decoded.Puzzle ? CheckStoredPuzzle(decoded.Puzzle->Case) : decoded.Error;
    }
    if (refusal) {
        dialogs.ShowMessage("Cannot copy the current case as a puzzle code\r" + *refusal);
        return;
    }
    SetClipboardText(code);
    statusBar()->showMessage(QStringLiteral("Puzzle code copied: ") + QString::fromStdString(code),
                             StatusMessageMs);
}

void TForm1::PastePuzzleCode() {
    std::string code = ClipboardText();
    if (!LooksLikePuzzleCode(code))
        code = dialogs.InputBox(
            "Paste puzzle code",
            "Enter a puzzle code (it begins with \"" + std::string(PuzzleCodeTag) + "\")", "");
    if (code.empty())
        return;
    const DecodedPuzzleCode decoded = DecodePuzzleCode(code);
    if (!decoded.Puzzle) {
        dialogs.ShowMessage(decoded.Error);
        return;
    }
    if (!ConfirmSaveCase())
        return;
    StoredPuzzle puzzle = *decoded.Puzzle;
    puzzle.Case.Name = PastedCaseName;
    if (!ApplyStoredPuzzle(puzzle))
        return;
    SavedAs.clear();
    // The case came from outside the library: leaving it offers to save it.
    CaseModified = true;
    statusBar()->showMessage(QStringLiteral("Puzzle code pasted"), StatusMessageMs);
}

std::string TForm1::ClipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void TForm1::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
