// The window's side of the puzzle library: offering to save a changed case,
// loading a case chosen from the library, saving the current case, and the
// "Manage puzzles" dialog that deletes and renames saved puzzles.

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>

#include "app/U_Tessel3.h"
#include "library/manage_puzzles_dlg_gui.h"
#include "library/puzzle_file.h"
#include "util/message_text.h"
#include "widgets/form_controls_gui.h"

namespace {

const int SavedMessageMs = 5000;

// The dictionary choice a stored index selects: -1 or below none, above 1 the large one.
int DictionaryChoice(std::int32_t stored) {
    if (stored <= -1)
        return -1;
    return stored > 1 ? 1 : stored;
}

// Asks for the name to save under until it is one to use: a name the library
// can hold, and not the name of another saved puzzle than the one shown
// (savedAs) unless the user agrees to replace that one; No there asks for the
// name again. Nothing when the user cancels or the name is refused.
std::optional<std::string> AskNameToSave(Dialogs& dialogs, const std::string& libraryPath,
                                         const std::string& proposed, const std::string& savedAs) {
    std::string shown = proposed;
    while (true) {
        const std::optional<std::string> typed =
            dialogs.InputQuery("Save current puzzle", "Enter puzzle name", shown);
        if (!typed)
            return std::nullopt;
        if (const std::optional<std::string> refused = CheckPuzzleName(*typed)) {
            dialogs.ShowMessage(*refused);
            return std::nullopt;
        }
        const std::optional<std::string> saved =
            SavedPuzzleName(TPuzzleFile::Open(libraryPath).Names(), *typed);
        if (!saved || SamePuzzleName(*saved, savedAs))
            return typed;
        switch (dialogs.AskYesNoCancel("Replace the saved puzzle \"" + Shortened(*saved) + "\"?")) {
        case Answer::Yes:
            return typed;
        case Answer::No:
            shown = *typed;
            break;
        case Answer::Cancel:
            return std::nullopt;
        }
    }
}

} // namespace

bool TForm1::ConfirmSaveCase() {
    if (!CaseModified)
        return true;
    const Answer answer = dialogs.AskYesNoCancel("Save current case first?");
    if (answer == Answer::Cancel)
        return false;
    CaseModified = false;
    if (answer == Answer::Yes && !SaveCurrentCase()) {
        // Nothing was saved: the case still counts as changed, and the command
        // that asked stops here.
        CaseModified = true;
        return false;
    }
    return true;
}

void TForm1::LoadPuzzle() {
    if (!ConfirmSaveCase())
        return;
    const TPuzzleFile library = TPuzzleFile::Open(PuzzleFileName);
    if (!library.Readable())
        dialogs.ShowMessage(UnreadLibraryMessage(PuzzleFileName, library.Problem()));
    const std::vector<std::string>& names = library.Names();
    const std::optional<int> chosen =
        dialogs.ChooseFromList(names, EntryToSelect(names, CurCase.Name));
    if (!chosen || *chosen < 0 || static_cast<std::size_t>(*chosen) >= names.size())
        return;
    const std::string& name = names[static_cast<std::size_t>(*chosen)];
    if (ApplyStoredPuzzle(library.Read(name)))
        SavedAs = name;
}

bool TForm1::ApplyStoredPuzzle(const StoredPuzzle& stored) {
    TCaserec record = stored.Case;
    Duplicates->setChecked(stored.Duplicates);
    DicGrp->SetItemIndex(DictionaryChoice(record.Dictionary));
    if (const std::optional<std::string> detail =
            stored.Refusal ? stored.Refusal : CheckStoredPuzzle(record)) {
        dialogs.ShowMessage(RefusedPuzzleMessage(record.Name, *detail));
        return false;
    }
    CurCase = record;
    Sizegrp->SetItemIndex(record.Size - 3);
    // The hint count takes the stored pre-filled letters without redrawing the
    // case; this also ends a manual entry in progress.
    ManualEntry = true;
    Prefill->setValue(record.PrefilledCount);
    EndManualEntry();
    MakeHints(record, true);
    ShowCase(record);
    return true;
}

void TForm1::SavePuzzle() {
    SaveCurrentCase();
}

bool TForm1::SaveCurrentCase() {
    // A case that a load would refuse is not saved, before any question: in
    // the library it would be lost. The case stays unsaved.
    if (const std::optional<std::string> refused = CheckPuzzleToSave(CurCase)) {
        dialogs.ShowMessage(UnsavablePuzzleMessage(*refused));
        return false;
    }
    Answer answer = Answer::Yes;
    if (CurCase.Solution.empty())
        answer = dialogs.AskYesNoCancel("Solution not known, save anyway?");
    if (answer == Answer::Yes) {
        // Cancel in the name box cancels the save, as Cancel does in the questions.
        const std::optional<std::string> typed =
            AskNameToSave(dialogs, PuzzleFileName, CurCase.Name, SavedAs);
        if (!typed)
            return false;
        const std::string& name = *typed;
        CurCase.Name = name;
        const PuzzleSection section{name,
                                    CurCase.Size,
                                    CurCase.FillLetters,
                                    CurCase.GridLetters,
                                    CurCase.Solution,
                                    DicGrp->ItemIndex(),
                                    Duplicates->isChecked()};
        std::string reason;
        const SaveResult result = WritePuzzleSection(PuzzleFileName, section, reason);
        if (result != SaveResult::Saved) {
            dialogs.ShowMessage(SaveFailureMessage(result, PuzzleFileName, name, reason));
            return false;
        }
        SavedAs = name;
        statusBar()->showMessage(QString::fromStdString("Saved \"" + Shortened(name) + "\""),
                                 SavedMessageMs);
    }
    if (answer != Answer::Cancel)
        CaseModified = false;
    return true;
}

void TForm1::LoadBtnClick() {
    if (IsBusy())
        return;
    LoadPuzzle();
}

void TForm1::SaveBtnClick() {
    if (IsBusy())
        return;
    SavePuzzle();
}

void TForm1::ManagePuzzlesClick() {
    TManagePuzzlesDlg dialog(dialogs, PuzzleFileName, CurCase.Name, this);
    // The shown case follows its saved puzzle: renamed, it takes the new name;
    // deleted, it is saved nowhere.
    dialog.OnRenamed = [this](const std::string& from, const std::string& to) {
        if (!SamePuzzleName(from, SavedAs))
            return;
        SavedAs = to;
        CurCase.Name = to;
        CurrentLbl->setText(QStringLiteral("Current Puzzle: ") + QString::fromStdString(to));
    };
    dialog.OnDeleted = [this](const std::string& name) {
        if (SamePuzzleName(name, SavedAs))
            SavedAs.clear();
    };
    dialog.exec();
}
