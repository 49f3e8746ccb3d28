// Stand-in until grid play lands.
#include "app/U_Tessel3.h"

void TForm1::GridDrawCell(QPainter&, int, int, const QRect&, const TGridDrawState&) {}
void TForm1::GridKeyDown(std::uint16_t&) {}
void TForm1::GridKeyPress(char&) {}
