// The window's choice between the medium and the large dictionary, and the plain
// words of the main dictionary for the search and the generator.

#include "app/U_Tessel3.h"
#include "dictionary/udict.h"
#include "solver/candidates.h"
#include "widgets/form_controls_gui.h"

void TForm1::DicGrpClick() {
    if (IsBusy())
        return;
    switch (DicGrp->ItemIndex()) {
    case 0:
        MainDic.LoadMediumDic();
        break;
    case 1:
        MainDic.LoadLargeDic();
        break;
    default:
        break;
    }
    // Whatever cursor the load left behind, the window is idle again.
    HideStopPanel();
    // Another dictionary may give the case other answers.
    CountAnswersOfCase();
}

bool TForm1::NextPlainWord(std::string& Word) {
    return MainDic.GetNextPlainWord(Word);
}

std::vector<std::string> TForm1::WordsOfLength(int length) {
    const auto size = static_cast<std::uint8_t>(length);
    MainDic.SetRange('a', size, 'z', size);
    return CollectWords([this](std::string& word) { return NextPlainWord(word); });
}
