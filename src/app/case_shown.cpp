// What follows every case the window shows.

#include <QStatusBar>

#include "app/U_Tessel3.h"

void TForm1::CaseShown() {
    // A message about the case before is no longer true.
    statusBar()->clearMessage();
    StartPlayAfresh();
    CountAnswersOfCase();
}
