// Tessel3: the program entry. The dictionaries exist before the main window, the
// window before the message loop; closing the window ends the program.

#include <QApplication>
#include <QStyleFactory>

#include "app/U_Tessel3.h"
#include "app/qt_dialogs.h"
#include "dictionary/udict.h"
#include "library/puzzle_dlg_gui.h"
#include "util/random.h"

namespace {

int Tessel3(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QtDialogs dialogs;
    SeedProgramRandomFromClock();
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    TDic mainDic(dialogs, programFolder);
    TDic spareDic(dialogs, programFolder);
    MainDic = &mainDic;
    SpareDic = &spareDic;
    TForm1 form(dialogs, mainDic, programFolder);
    TPuzzleDlg puzzleDlg;
    PuzzleDlg = form.PuzzleDlg = &puzzleDlg;
    form.show();
    const int result = QApplication::exec();
    MainDic = SpareDic = nullptr;
    return result;
}

} // namespace

int main(int argc, char** argv) {
    return Tessel3(argc, argv);
}
