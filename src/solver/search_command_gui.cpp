// Stand-in until the search command lands.
#include "app/U_Tessel3.h"

void TForm1::SearchBtnClick() {}
void TForm1::ShowSolutionCount() {}
