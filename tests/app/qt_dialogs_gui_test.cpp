// The real open dialog as the dictionary loader sets it up: its filters, and a
// name typed without an extension.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

#include "app/qt_dialogs.h"

namespace {

// Checks how a filter string of description|patterns pairs becomes Qt's name filters, and a
// pattern its default suffix, first by direct calls and then in a live dialog. The live test
// forces Qt's widget dialog, types into it from a timer while RunOpenDialog blocks, and compares
// what the dialog showed and returned.
const char* const kDictionaryFilter =
    "Dictionaries (*.dic)|*.dic|Text files (*.txt)|*.txt|Any file (*.*)|*.*";

TEST(QtNameFilters, ShowEachPatternListOnce) {
    EXPECT_EQ(QtNameFilters(kDictionaryFilter),
              QStringList({"Dictionaries (*.dic)", "Text files (*.txt)", "Any file (*.*)"}));
    // A description without its patterns gets them added in parentheses, with the semicolon turned
    // into a space.
    EXPECT_EQ(QtNameFilters("Word lists|*.dic;*.txt"), QStringList({"Word lists (*.dic *.txt)"}));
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
    QtOwnFileDialog(const QtOwnFileDialog&) = delete;
    QtOwnFileDialog& operator=(const QtOwnFileDialog&) = delete;

private:
    // This initializer runs before the constructor body, so it holds the setting from before the
    // switch for the destructor to restore.
    bool was_ = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
};

TEST(QtOpenDialog, ATypedNameGetsTheDefaultExtension) {
    const QtOwnFileDialog ownDialog;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    std::ofstream(folder + "General.dic") << "tub\n";
    OpenDialogState state{"Select Medium dictionary", folder, kDictionaryFilter, "*.dic", "", 1};

    QStringList shownFilters;
    QString shownSuffix;
    // The timer must be set before RunOpenDialog, which blocks; it fires inside the dialog's own
    // event loop, when the dialog is the active modal widget.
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
        // Return should have closed the dialog; rejecting one that is still open lets
        // RunOpenDialog return instead of waiting on.
        if (chooser->isVisible()) {
            ADD_FAILURE() << "the typed name was not taken";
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

} // namespace
