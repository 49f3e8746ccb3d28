// Stand-in until the puzzle library lands.
#include "app/U_Tessel3.h"

bool TForm1::ConfirmSaveCase() {
    return false;
}
void TForm1::LoadPuzzle() {}
void TForm1::SavePuzzle() {}
void TForm1::LoadBtnClick() {}
void TForm1::SaveBtnClick() {}
