// Entering a puzzle by hand: starting the mode from the pool box, and making the
// entered letters the current case.
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include "app/U_Tessel3.h"
#include "play/grid_play.h"
#include "play/grid_play_gui.h"
#include "play/manual_entry.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

void TForm1::UnusedKeyDown(std::uint16_t) {
    if (ManualEntry)
        return;
    if (dialogs.AskYesNo(ManualEntryQuestion) != Answer::Yes)
        return;
    if (!ConfirmSaveCase())
        return;
    const PlayState before = CurrentPlayState(); // starting the entry is one step
    BeginManualEntry();
    Prefill->setValue(0);
    if (Unused->text().size() != 1)
        Unused->clear();
    const int size = Sizegrp->ItemIndex() + 3;
    dialogs.ShowMessage(EnterLettersMessage(size * size));
    Grid->ClearCells();
    RecordStep(before);
}

void TForm1::SetCurrentBtnClick() {
    if (IsBusy())
        return;
    if (!ConfirmSaveCase())
        return;
    const int size = Sizegrp->ItemIndex() + 3;
    std::vector<std::string> cells;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            cells.push_back(Grid->Cell(c, r));
            if (!CellHasLetter(cells.back()))
                Grid->SetCell(c, r, " ");
        }
    }
    const TCaserec entered = HandEnteredCase(size, PoolText(*Unused), cells, DicGrp->ItemIndex());
    const std::int32_t total = HandEnteredLetterCount(entered);
    if (total != size * size) {
        dialogs.ShowMessage(LetterCountMessage(size * size, total));
        return;
    }
    CaseModified = true;
    CurCase = entered;
    SavedAs.clear();
    ShowCase(CurCase);
    // The count went up with every letter placed, also over another letter or into
    // a cell cleared later; the case's hint count is its pre-filled letters. The
    // mode is still on here, so the change runs no hint handler.
    Prefill->setValue(CurCase.PrefilledCount);
    EndManualEntry();
}

bool TForm1::RefusedDuringManualEntry() {
    if (!ManualEntry)
        return false;
    statusBar()->showMessage(QString::fromUtf8(SetEnteredCaseFirstMessage));
    return true;
}

void TForm1::BeginManualEntry() {
    ManualEntry = true;
    Prefill->setEnabled(false);
    SetCurrentBtn->show();
}

void TForm1::EndManualEntry() {
    ManualEntry = false;
    SetCurrentBtn->hide();
    Prefill->setEnabled(true);
}
