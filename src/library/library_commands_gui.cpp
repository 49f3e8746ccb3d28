// The window's side of the puzzle library: offering to save a changed case,
// loading a case chosen from the library, and saving the current case.

#include <QCheckBox>
#include <QSpinBox>

#include "app/U_Tessel3.h"
#include "library/puzzle_file.h"
#include "widgets/form_controls_gui.h"

namespace {

// The dictionary choice a stored index selects: -1 or below none, above 1 the large one.
int DictionaryChoice(std::int32_t stored) {
    if (stored <= -1)
        return -1;
    return stored > 1 ? 1 : stored;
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
    ApplyStoredPuzzle(library.Read(names[static_cast<std::size_t>(*chosen)]));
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
    Answer answer = Answer::Yes;
    if (CurCase.Solution.empty())
        answer = dialogs.AskYesNoCancel("Solution not known, save anyway?");
    if (answer == Answer::Yes) {
        // Cancel in the name box cancels the save, as Cancel does in the questions.
        const std::optional<std::string> typed =
            dialogs.InputQuery("Save current puzzle", "Enter puzzle name", CurCase.Name);
        if (!typed)
            return false;
        const std::string& name = *typed;
        if (const std::optional<std::string> refused = CheckPuzzleName(name)) {
            dialogs.ShowMessage(*refused);
            return false;
        }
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
