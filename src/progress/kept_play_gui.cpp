// Keeping the puzzle in play between runs of the window, and "Continue last
// puzzle" (Game menu), which brings the kept one back as it was left.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include "app/U_Tessel3.h"
#include "play/grid_play_gui.h"
#include "progress/kept_play.h"
#include "puzzle/case.h"
#include "util/message_text.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// Changes that come in a burst (typing) are kept together, soon after the last.
constexpr auto kKeepDelay = std::chrono::milliseconds(300);

} // namespace

void TForm1::BuildKeptPlay() {
    ContinueAction = AddMenuCommand(GameMenu, QStringLiteral("Continue last puzzle"),
                                    QKeySequence(), [this] { ContinueLastPuzzleClick(); });
    ContinueAction->setEnabled(ReadKeptPlay(KeptPlayPath()).has_value());
    KeepPlayTimer = new QTimer(this);
    KeepPlayTimer->setSingleShot(true);
    KeepPlayTimer->setInterval(kKeepDelay);
    connect(KeepPlayTimer, &QTimer::timeout, this, [this] { KeepPlayNow(); });
    connect(Duplicates, &QCheckBox::toggled, this, [this] { NotePlayChanged(); });
}

void TForm1::StartKeepingPlay() {
    KeepingPlay = true;
}

std::string TForm1::KeptPlayPath() const {
    return DataFolder + kKeptPlayFileName;
}

void TForm1::NotePlayChanged() {
    if (!KeepingPlay)
        return;
    // From now on the kept play is this window's own.
    PlayChanged = true;
    ContinueAction->setEnabled(false);
    KeepPlayTimer->start();
}

void TForm1::NoteHelpTaken() {
    PlayHelped = true;
    NotePlayChanged();
}

void TForm1::KeepPlayNow() {
    KeepPlayTimer->stop();
    if (!PlayChanged)
        return;
    // What a search or a generation puts on the grid is not the player's: the
    // play is kept once it is over (and was kept as it started).
    if (IsBusy()) {
        KeepPlayTimer->start();
        return;
    }
    // A case the grid does not show (the size was just changed) is not kept:
    // the play kept before stays.
    if (!CaseIsValid(CurCase) || Grid->ColCount() != CurCase.Size)
        return;
    KeptPlay play;
    play.Case = CurCase;
    play.HintOrder = HintOrder;
    play.CaseModified = CaseModified;
    play.Duplicates = Duplicates->isChecked();
    play.DictionaryChoice = DicGrp->ItemIndex() == 1 ? 1 : 0;
    play.Shown = CurrentPlayState();
    play.History = History;
    play.Time = Timer.Keep(PlayClock());
    play.Helped = PlayHelped;
    play.DayOfPuzzle = DayOfPuzzle;
    std::string reason;
    if (!SaveKeptPlay(KeptPlayPath(), play, reason))
        statusBar()->showMessage(QStringLiteral("Cannot keep the puzzle in play in ") +
                                 QString::fromStdString(Shortened(KeptPlayPath()) + ": " + reason));
}

void TForm1::ContinueLastPuzzleClick() {
    if (!ConfirmSaveCase())
        return;
    const std::optional<KeptPlay> kept = ReadKeptPlay(KeptPlayPath());
    ContinueAction->setEnabled(false);
    if (!kept) {
        statusBar()->showMessage(QStringLiteral("The last puzzle can no longer be read from ") +
                                 QString::fromStdString(Shortened(KeptPlayPath())));
        return;
    }
    // The case is shown as loading shows one, with the choices that went with it.
    Duplicates->setChecked(kept->Duplicates);
    DicGrp->SetItemIndex(kept->DictionaryChoice);
    Sizegrp->SetItemIndex(kept->Case.Size - 3);
    ManualEntry = true;
    Prefill->setValue(kept->Shown.HintCount);
    EndManualEntry();
    HintOrder = kept->HintOrder;
    ShowCase(kept->Case);
    // Then the play on it, as it was left.
    RestorePlayState(kept->Shown);
    History = kept->History;
    Timer.TakeUp(kept->Time, PlayClock());
    if (Timer.Running())
        PlayTimeTicker->start();
    ShowPlayTime();
    CaseModified = kept->CaseModified;
    PlayHelped = kept->Helped;
    DayOfPuzzle = kept->DayOfPuzzle;
    ShowDayCode();
    PageControl1->setCurrentWidget(PlayPage);
    NotePlayChanged();
}
