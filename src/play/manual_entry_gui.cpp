// Stand-in until manual entry lands.
#include "app/U_Tessel3.h"

void TForm1::UnusedKeyDown(std::uint16_t) {}
void TForm1::SetCurrentBtnClick() {}
