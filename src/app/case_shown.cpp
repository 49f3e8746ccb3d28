// What follows every case the window shows.

#include "app/U_Tessel3.h"

void TForm1::CaseShown() {
    StartPlayAfresh();
    PlayHelped = false;
    DayOfPuzzle.clear();
    NotePlayChanged();
    CountAnswersOfCase();
}
