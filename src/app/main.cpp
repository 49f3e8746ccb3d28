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
    // The dialogs outlive the dictionaries, which live until the process ends.
    static QtDialogs dialogs;
    SeedProgramRandomFromClock();
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    CreateDictionaries(dialogs, programFolder);
    TForm1 form(dialogs, *MainDic, programFolder);
    TPuzzleDlg puzzleDlg;
    PuzzleDlg = &puzzleDlg;
    form.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    return Tessel3(argc, argv);
}
