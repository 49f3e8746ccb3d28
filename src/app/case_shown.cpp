// What follows every case the window shows.

#include <QStatusBar>

#include "app/U_Tessel3.h"
#include "progress/kept_play.h"

void TForm1::CaseShown() {
    // A message about the case before is no longer true.
    statusBar()->clearMessage();
    StartPlayAfresh();
    if (const std::string puzzle = PuzzleOfCase(CurCase); puzzle != PuzzleInPlay) {
        PuzzleInPlay = puzzle;
        PlayHelped = false;
        DayOfPuzzle.clear();
        ShowDayCode();
    }
    NotePlayChanged();
    CountAnswersOfCase();
}
