// What follows every case the window shows.

#include "app/U_Tessel3.h"
#include "progress/kept_play.h"

void TForm1::CaseShown() {
    StartPlayAfresh();
    if (const std::string puzzle = PuzzleOfCase(CurCase); puzzle != PuzzleInPlay) {
        PuzzleInPlay = puzzle;
        PlayHelped = false;
        DayOfPuzzle.clear();
    }
    NotePlayChanged();
    CountAnswersOfCase();
}
