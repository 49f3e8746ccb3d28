// Stand-in until the generate command lands.
#include "app/U_Tessel3.h"

void TForm1::genBtnClick() {}
void TForm1::ClearForGenerate() {}
