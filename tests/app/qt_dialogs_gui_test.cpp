// The real open dialog as the dictionary loader sets it up: its filters, and a
// name typed without an extension.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

#include "app/qt_dialogs.h"

namespace {

// Checks how filter strings of the form "label|patterns|label|patterns" become Qt's name filters
// and default suffixes, first on the helper functions and then in real file dialogs. RunOpenDialog
// blocks until its dialog closes, so each dialog test queues a timer beforehand; its function runs
// inside the dialog's own event loop, types a name and presses Return. QtOwnFileDialog has to be
// alive during that time, since the typing relies on finding the child widgets of Qt's dialog. The
// outcome comes back in the OpenDialogState.
const char* const kDictionaryFilter =
    "Dictionaries (*.dic)|*.dic|Text files (*.txt)|*.txt|Any file (*.*)|*.*";

TEST(QtNameFilters, ShowEachPatternListOnce) {
    EXPECT_EQ(QtNameFilters(kDictionaryFilter),
              QStringList({"Dictionaries (*.dic)", "Text files (*.txt)", "Any file (*.*)"}));
    // Semicolons between patterns become spaces, and a label without its pattern list gets one in
    // brackets. The labels above already carry theirs, so it is not added twice.
    EXPECT_EQ(QtNameFilters("Word lists|*.dic;*.txt"), QStringList({"Word lists (*.dic *.txt)"}));
}

TEST(QtFilterSuffix, IsTheExtensionOfTheFirstPattern) {
    EXPECT_EQ(QtFilterSuffix("PNG picture (*.png)"), "png");
    EXPECT_EQ(QtFilterSuffix("Word lists (*.dic *.txt)"), "dic");
    // A pattern for any file names no extension, so nothing can be added to a typed name.
    EXPECT_EQ(QtFilterSuffix("Any file (*.*)"), "");
}

TEST(QtDefaultSuffix, IsTheExtensionWithoutPatternOrDot) {
    EXPECT_EQ(QtDefaultSuffix("*.dic"), "dic");
    EXPECT_EQ(QtDefaultSuffix(".dic"), "dic");
    EXPECT_EQ(QtDefaultSuffix("dic"), "dic");
    EXPECT_EQ(QtDefaultSuffix(""), "");
}

// Qt's own dialog, whatever the desktop offers, for the length of a test.
class QtOwnFileDialog {
public:
    QtOwnFileDialog() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true); }
    ~QtOwnFileDialog() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, was_); }
    // A copy would put the attribute back a second time, perhaps in the middle of another test.
    QtOwnFileDialog(const QtOwnFileDialog&) = delete;
    QtOwnFileDialog& operator=(const QtOwnFileDialog&) = delete;

private:
    // Member initializers run before the constructor's body, so this is the setting from before
    // the change.
    bool was_ = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
};

TEST(QtOpenDialog, ATypedNameGetsTheDefaultExtension) {
    const QtOwnFileDialog ownDialog;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // dialog looks for it.
    std::ofstream(folder + "General.dic") << "tub\n";
    // The filter index counts from 1, so this selects the *.dic filter.
    OpenDialogState state{"Select Medium dictionary", folder, kDictionaryFilter, "*.dic", "", 1};

    QStringList shownFilters;
    QString shownSuffix;
    // Queued now, run once the dialog's event loop turns. The locals captured by reference outlive
    // it, because RunOpenDialog returns before they go.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser) {
            ADD_FAILURE() << "no file dialog is open";
            return;
        }
        shownFilters = chooser->nameFilters();
        shownSuffix = chooser->defaultSuffix();
        if (auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            QTest::keyClicks(name, "General");
            QTest::keyClick(name, Qt::Key_Return);
        }
        if (chooser->isVisible()) {
            ADD_FAILURE() << "the typed name was not taken";
            // Without this an unaccepted name would leave the dialog open, and the test would hang
            // in RunOpenDialog.
            chooser->reject();
        }
    });
    QtDialogs dialogs;
    const bool chosen = dialogs.RunOpenDialog(state);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(state.FileName, folder + "General.dic");
    EXPECT_EQ(state.FilterIndex, 1);
    EXPECT_EQ(shownSuffix, "dic");
    EXPECT_EQ(shownFilters,
              QStringList({"Dictionaries (*.dic)", "Text files (*.txt)", "Any file (*.*)"}));
}

// The export's save dialog: a name typed without an extension after another
// kind was chosen in the list of kinds gets that kind's extension.
TEST(QtSaveDialog, ATypedNameGetsTheExtensionOfTheChosenKind) {
    const QtOwnFileDialog ownDialog;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    OpenDialogState state{"Export puzzle",
                          folder,
                          "PDF document (*.pdf)|*.pdf|SVG picture (*.svg)|*.svg|"
                          "PNG picture (*.png)|*.png",
                          "pdf",
                          "",
                          1};
    state.ForSaving = true;
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* kinds =
            chooser ? chooser->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")) : nullptr;
        auto* name =
            chooser ? chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!kinds || !name) {
            ADD_FAILURE() << "no save dialog with a list of kinds is open";
            // Closes a dialog that lacks the expected widgets, so that RunOpenDialog can return
            // and the test can end.
            if (chooser)
                chooser->reject();
            return;
        }
        // Two steps down go from PDF past SVG to PNG, the third kind. If the choice had no effect,
        // the default would make the name sheet.pdf.
        QTest::keyClick(kinds, Qt::Key_Down);
        QTest::keyClick(kinds, Qt::Key_Down);
        QTest::keyClicks(name, "sheet");
        QTest::keyClick(name, Qt::Key_Return);
        if (chooser->isVisible()) {
            ADD_FAILURE() << "the typed name was not taken";
            chooser->reject();
        }
    });
    QtDialogs dialogs;
    EXPECT_TRUE(dialogs.RunOpenDialog(state));
    EXPECT_EQ(state.FileName, folder + "sheet.png");
    EXPECT_EQ(state.FilterIndex, 3);
}

} // namespace
