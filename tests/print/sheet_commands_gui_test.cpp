// Game → "Print puzzle…" (Ctrl+P) and "Export puzzle…" on the default case:
// the sheet's text read back from the PDF, the pictures' pages, and the
// dialogs' answers that end the commands early.

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>

#include "library/puzzle_code.h"
#include "play/play_window_gui.h"
#include "util/message_text.h"

namespace {

// Drives the print and export commands with real clicks and keys and reads back the files they
// leave. A test starts the window, then queues the dialogs it expects in the order they will open,
// then runs the command and has VerifyDone check the script. The helpers reach the window through
// form, so Start comes first in every test. PDF sheets are compared as text from pdftotext,
// pictures by their proportions, and the SVG also as plain text. Printing is steered by replacing
// the window's RunPrintDialog, except where the real dialog is tested.
const char* const ExportTitle = "Export puzzle";
const char* const AnswerQuestion = "Put the answer on a second page?";

class SheetCommandsTest : public PlayWindowTest {
protected:
    // Picks "Export puzzle…" from the Game menu with the mouse.
    void ClickExport() {
        QMenu& menu = *form->GameMenu;
        QAction* exportAction = nullptr;
        for (QAction* action : menu.actions())
            if (action->text() == QStringLiteral("Export puzzle…"))
                exportAction = action;
        // ASSERT macros return from this helper alone, so a failure here does not end the calling
        // test.
        ASSERT_NE(exportAction, nullptr);
        // popup returns at once, where exec would block, so the test can wait for the menu and
        // click in it.
        menu.popup(form->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier,
                          menu.actionGeometry(exportAction).center());
    }

    // Exports to file without the answer, which must be refused for reason.
    void ExpectExportRefused(const std::string& file, const std::string& reason) {
        // The file name is asked first, then the answer page; the refusal comes only after both,
        // so the script keeps this order.
        dialogs.ExpectOpenDialog(ExportTitle, file);
        dialogs.ExpectYesNoCancel(AnswerQuestion, Answer::No);
        // The path goes through Shortened here, so callers pass the full path whatever its length.
        dialogs.ExpectMessage("Cannot export the puzzle\rcannot write \"" + Shortened(file) +
                              "\": " + reason);
        ClickExport();
        dialogs.VerifyDone();
    }

    // The text of a PDF file, page by page.
    std::vector<std::string> PdfPages(const std::string& file) {
        const std::string text = FilePath("pdf.txt");
        // -raw gives the text in the order of the PDF's content stream; the quotes keep a path
        // with spaces in one argument.
        const std::string command = "pdftotext -raw '" + file + "' '" + text + "'";
        // std::system returns a wait status, not an exit code: WEXITSTATUS has a meaning only once
        // WIFEXITED holds.
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::vector<std::string> pages;
        std::istringstream in(ReadFile("pdf.txt"));
        // pdftotext ends each page with a form feed. Text such as "one\ftwo\f" gives two pages, as
        // getline finds nothing after the last feed and adds no empty one.
        for (std::string page; std::getline(in, page, '\f');)
            pages.push_back(page);
        return pages;
    }

    // The code the sheet of the default case carries: the window's choices.
    std::string DefaultCaseCode() const {
        // A copy, so that setting Dictionary to 0 leaves the window's own case as it is.
        TCaserec c = form->CurCase;
        c.Dictionary = 0;
        return EncodePuzzleCode(StoredPuzzle{c, false});
    }

    // The sheet's first page: the hint, the pool, the level and the code; and
    // its second, when there is one: the answer under its heading.
    void ExpectDefaultSheet(const std::vector<std::string>& pages, bool withAnswer) {
        // The count is asserted first because the lines below index pages[0] and, with the answer,
        // pages[1].
        ASSERT_EQ(pages.size(), withAnswer ? 2u : 1u);
        EXPECT_NE(pages[0].find("B\n"), std::string::npos) << pages[0];
        EXPECT_NE(pages[0].find("A A E N R T U Y"), std::string::npos) << pages[0];
        // The six words of the test dictionary leave TUB the one word of the
        // top row, and then one word to every column.
        EXPECT_NE(pages[0].find("Easy " + DefaultCaseCode()), std::string::npos) << pages[0];
        if (withAnswer) {
            // The solution's nine letters are read row by row, three to a line, directly under the
            // heading.
            EXPECT_NE(pages[1].find("Answer\nT U B\nE R A\nA N Y"), std::string::npos) << pages[1];
        }
    }
};

TEST_F(SheetCommandsTest, ExportWritesThePdfSheetWithOrWithoutTheAnswer) {
    Start();
    // Each round writes a file of its own, so the second cannot pass by reading what the first one
    // left.
    for (const bool withAnswer : {true, false}) {
        const std::string file = FilePath(withAnswer ? "with.pdf" : "without.pdf");
        dialogs.ExpectOpenDialog(ExportTitle, file);
        dialogs.ExpectYesNoCancel(AnswerQuestion, withAnswer ? Answer::Yes : Answer::No);
        ClickExport();
        dialogs.VerifyDone();
        EXPECT_TRUE(dialogs.lastOpenDialog.ForSaving);
        ExpectDefaultSheet(PdfPages(file), withAnswer);
        // The status bar names the file without its folder, although the dialog returned a full
        // path.
        EXPECT_EQ(form->statusBar()->currentMessage().toStdString(),
                  std::string("Puzzle exported to ") + (withAnswer ? "with.pdf" : "without.pdf"));
    }
}

TEST_F(SheetCommandsTest, ACaseWithoutSolutionIsExportedWithoutQuestion) {
    TForm1& w = Start();
    w.CurCase.Solution.clear(); // as a case entered by hand stands
    const std::string file = FilePath("sheet.pdf");
    // Only the file dialog is scripted: with an empty Solution there is no answer page to ask
    // about.
    dialogs.ExpectOpenDialog(ExportTitle, file);
    ClickExport();
    dialogs.VerifyDone();
    const std::vector<std::string> pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("A A E N R T U Y"), std::string::npos) << pages[0];
}

// One export to try: the ending of Name picks the format, and Pages is the expected count, written
// out rather than worked out from WithAnswer.
struct PictureCase {
    const char* Name;
    bool WithAnswer;
    int Pages;
};

class SheetPictureTest : public SheetCommandsTest,
                         public ::testing::WithParamInterface<PictureCase> {};

TEST_P(SheetPictureTest, APictureHoldsTheSheetsPagesOneBelowTheOther) {
    const PictureCase picture = GetParam();
    Start();
    const std::string file = FilePath(picture.Name);
    dialogs.ExpectOpenDialog(ExportTitle, file);
    dialogs.ExpectYesNoCancel(AnswerQuestion, picture.WithAnswer ? Answer::Yes : Answer::No);
    ClickExport();
    dialogs.VerifyDone();
    const QImage image(QString::fromStdString(file));
    // A null image has width 0, so this must stop the test before the division below.
    ASSERT_FALSE(image.isNull()) << picture.Name;
    // A4 pages: 210 x 297 mm.
    EXPECT_NEAR(static_cast<double>(image.height()) / image.width(), picture.Pages * 297.0 / 210,
                0.01);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SheetPictureTest,
                         ::testing::Values(PictureCase{"sheet.png", false, 1},
                                           PictureCase{"answer.png", true, 2},
                                           PictureCase{"sheet.svg", false, 1},
                                           PictureCase{"answer.svg", true, 2}),
                         [](const auto& info) {
                             // Test names may not hold a dot, so "sheet.png" becomes "sheet_png".
                             std::string name = info.param.Name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST_F(SheetCommandsTest, TheSvgSheetHoldsItsTextAsText) {
    Start();
    const std::string file = FilePath("sheet.svg");
    dialogs.ExpectOpenDialog(ExportTitle, file);
    dialogs.ExpectYesNoCancel(AnswerQuestion, Answer::No);
    ClickExport();
    dialogs.VerifyDone();
    const std::string svg = ReadFile("sheet.svg");
    // Letters drawn as outlines would leave neither the code nor the pool to be found in the file.
    EXPECT_NE(svg.find(DefaultCaseCode()), std::string::npos);
    EXPECT_NE(svg.find("A A E N R T U Y"), std::string::npos);
}

TEST_F(SheetCommandsTest, CancelOrAnotherKindOfFileWritesNothing) {
    Start();
    // No file chosen ends the command before the question, so no answer is scripted for this
    // round.
    dialogs.ExpectOpenDialog(ExportTitle, std::nullopt);
    ClickExport();
    dialogs.ExpectOpenDialog(ExportTitle, FilePath("sheet.pdf"));
    dialogs.ExpectYesNoCancel(AnswerQuestion, Answer::Cancel);
    ClickExport();
    const std::string text = FilePath("sheet.txt");
    // The ending is judged after the question: the answer No is still asked for and the message
    // follows it.
    dialogs.ExpectOpenDialog(ExportTitle, text);
    dialogs.ExpectYesNoCancel(AnswerQuestion, Answer::No);
    dialogs.ExpectMessage("Cannot export the puzzle\ra puzzle is exported as .pdf, .svg or .png, "
                          "not \"" +
                          text + "\"");
    ClickExport();
    dialogs.VerifyDone();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(FilePath("sheet.pdf"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(text)));
}

TEST_F(SheetCommandsTest, AnExportThatCannotBeWrittenSaysWhy) {
    Start();
    ExpectExportRefused(FilePath("no such folder/sheet.png"), "No such file or directory");
    // The first 18 characters are exactly "Puzzle exported to"; a success message would go on with
    // the file's name.
    EXPECT_NE(form->statusBar()->currentMessage().left(18), QStringLiteral("Puzzle exported to"));
}

// A long path is named shortened in the message, as every path is.
TEST_F(SheetCommandsTest, AnExportToALongPathNamesItShortened) {
    Start();
    // With its ending the name has 244 characters, within the usual limit of 255, so the export
    // fails for the missing folder and not for the name's length.
    const std::string longName = std::string(240, 'n');
    const std::string unwritable = FilePath("no such folder/" + longName + ".png");
    ExpectExportRefused(unwritable, "No such file or directory");
    // This path lies in a folder that exists, so it is refused for its ending alone; that message
    // must shorten the path too.
    const std::string text = FilePath(longName + ".txt");
    dialogs.ExpectOpenDialog(ExportTitle, text);
    dialogs.ExpectYesNoCancel(AnswerQuestion, Answer::No);
    dialogs.ExpectMessage("Cannot export the puzzle\ra puzzle is exported as .pdf, .svg or .png, "
                          "not \"" +
                          Shortened(text) + "\"");
    ClickExport();
    dialogs.VerifyDone();
}

TEST_F(SheetCommandsTest, AnExportOntoANamedPipeIsRefusedAndThePipeStays) {
    Start();
    for (const char* name : {"sheet.pdf", "sheet.svg", "sheet.png"}) {
        const std::string file = FilePath(name);
        // Opening a pipe for writing normally waits for a reader, and there is none here, so the
        // refusal has to come before such an open.
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0) << name;
        ExpectExportRefused(file, "it is not a regular file");
        // The pipe must be neither removed nor replaced by a finished sheet.
        EXPECT_TRUE(std::filesystem::is_fifo(file)) << name;
    }
}

// A new size leaves the case not fitting the grid (its nine letters on a 5x5
// grid): no sheet is made of it, printed or exported, as no code is copied.
TEST_F(SheetCommandsTest, ACaseLeftByANewSizeIsNeitherPrintedNorExported) {
    TForm1& w = Start();
    ClickItem(*w.Sizegrp, 2);
    // Eight fill letters and the one B among the dots make 9, where 5 x 5 needs 25. Both commands
    // give this reason under their own first line.
    const std::string refusal = "Must be 25 Fill letters (AAENRTUY)+grid letters (..B......)";
    bool printDialogShown = false;
    // Returns false, as a cancelled dialog does, so nothing would be printed even if it were
    // called; the flag tells whether it was.
    w.RunPrintDialog = [&printDialogShown](QPrinter&, bool&) {
        printDialogShown = true;
        return false;
    };
    dialogs.ExpectMessage("Cannot print the puzzle\r" + refusal);
    Key(Qt::Key_P, Qt::ControlModifier);
    dialogs.VerifyDone();
    EXPECT_FALSE(printDialogShown);

    // No file dialog is scripted, because the case is refused before a file is asked for.
    dialogs.ExpectMessage("Cannot export the puzzle\r" + refusal);
    ClickExport();
    dialogs.VerifyDone();
    EXPECT_NE(w.statusBar()->currentMessage().left(18), QStringLiteral("Puzzle exported to"));
}

TEST_F(SheetCommandsTest, CtrlPPrintsWhatTheExportWrites) {
    TForm1& w = Start();
    // The print dialog's stand-in prints to the PDF file chosen in the
    // scripted file dialog, with the answer page.
    w.RunPrintDialog = [this](QPrinter& printer, bool& withAnswer) {
        OpenDialogState printTo;
        printTo.Title = "Print to file";
        if (!dialogs.RunOpenDialog(printTo))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(printTo.FileName));
        // The answer page is chosen through this reference, which is why printing needs no
        // scripted question.
        withAnswer = true;
        return true;
    };
    dialogs.ExpectOpenDialog("Print to file", std::nullopt);
    Key(Qt::Key_P, Qt::ControlModifier);
    dialogs.VerifyDone();
    EXPECT_EQ(w.statusBar()->currentMessage(), "");

    dialogs.ExpectOpenDialog("Print to file", FilePath("printed.pdf"));
    Key(Qt::Key_P, Qt::ControlModifier);
    dialogs.VerifyDone();
    EXPECT_EQ(w.statusBar()->currentMessage(), "Puzzle printed");
    const std::vector<std::string> printed = PdfPages(FilePath("printed.pdf"));
    ExpectDefaultSheet(printed, true);

    dialogs.ExpectOpenDialog(ExportTitle, FilePath("exported.pdf"));
    dialogs.ExpectYesNoCancel(AnswerQuestion, Answer::Yes);
    ClickExport();
    // The extracted texts are compared, not the bytes, since PDF files can differ in details such
    // as their creation time.
    EXPECT_EQ(PdfPages(FilePath("exported.pdf")), printed);
}

// The system's print dialog, driven as a person does: the Answer tab's box,
// then Print.
struct PrintDialogRun {
    // All flags start false, so a dialog that is not found, or has no such box, fails the caller's
    // expectations.
    bool Accepted = false;
    bool WithAnswer = false;
    bool BoxFound = false;
    bool BoxEnabled = false;
};

PrintDialogRun RunRealPrintDialog(TForm1& w, const std::string& file, bool tick) {
    PrintDialogRun run;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    // Queued before the dialog opens, because RunPrintDialog blocks; the timer then fires inside
    // the dialog's own event loop. Capturing run by reference works as this function is still
    // waiting there.
    QTimer::singleShot(0, [&run, tick] {
        QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("Print the answer on a second page")) {
                run.BoxFound = true;
                run.BoxEnabled = box->isEnabled();
                // The click lands half the box's height in from the left edge, on the tick mark,
                // however wide the layout makes the box.
                if (tick && box->isEnabled())
                    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                                      QPoint(box->height() / 2, box->height() / 2));
            }
        dialog->accept();
    });
    run.Accepted = w.RunPrintDialog(printer, run.WithAnswer);
    return run;
}

TEST_F(SheetCommandsTest, ThePrintDialogAsksForTheAnswerPage) {
    TForm1& w = Start();
    PrintDialogRun run = RunRealPrintDialog(w, FilePath("printed.pdf"), true);
    EXPECT_TRUE(run.Accepted);
    EXPECT_TRUE(run.BoxFound);
    EXPECT_TRUE(run.BoxEnabled);
    EXPECT_TRUE(run.WithAnswer);

    // Without a solution the box is still shown but disabled, so the request to tick it is passed
    // over and WithAnswer stays false.
    w.CurCase.Solution.clear();
    run = RunRealPrintDialog(w, FilePath("printed.pdf"), true);
    EXPECT_TRUE(run.BoxFound);
    EXPECT_FALSE(run.BoxEnabled);
    EXPECT_FALSE(run.WithAnswer);
}

} // namespace
