// Tessel3: the program entry. The dictionaries exist before the main window, the
// window before the message loop; closing the window ends the program.

#include <QApplication>
#include <QStyleFactory>

#include "app/U_Tessel3.h"
#include "app/qt_dialogs.h"
#include "dictionary/checked_files.h"
#include "dictionary/udict.h"
#include "library/puzzle_dlg_gui.h"
#include "util/file_places.h"
#include "util/random.h"

namespace {

int Tessel3(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The dialogs outlive the dictionaries, which live until the process ends.
    static QtDialogs dialogs;
    SeedProgramRandomFromClock();
    const FilePlaces places = ChooseFilePlaces(ExecutableFolder());
    // Start-up reports nothing: a data folder that cannot be made shows when a
    // file in it is saved, with its path.
    std::string reason;
    PrepareDataFolder(places, reason);
    CreateDictionaries(dialogs, places.ShippedFolder, places.DataFolder);
    for (TDic* dic : {MainDic, SpareDic})
        dic->RememberCheckedFiles(places.Data(kCheckedDicsFile));
    TForm1 form(dialogs, *MainDic, places);
    TPuzzleDlg puzzleDlg;
    PuzzleDlg = &puzzleDlg;
    form.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    return Tessel3(argc, argv);
}
