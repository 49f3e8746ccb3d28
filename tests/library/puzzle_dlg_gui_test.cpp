// The "Available Puzzles" dialog on the real widget: its layout, and how a choice
// is made or cancelled with the mouse and the keyboard while it runs modally.

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/qt_dialogs.h"
#include "library/puzzle_dlg_gui.h"
#include "support/test_names.h"

namespace {

// Three entries give rows 0 to 2; the tests below click and select by those row numbers, so adding
// or reordering names changes their expected results.
const std::vector<std::string> kNames = {"Default", "Four by four", "Five"};

// Runs Choose and, once the dialog is up, does what the user does; a dialog
// still open afterwards is cancelled so that a failing test cannot hang.
std::optional<int> ChooseWhileRunning(TPuzzleDlg& dialog, const std::vector<std::string>& entries,
                                      int selected, const std::function<void()>& user) {
    // A zero timer fires only when an event loop runs, so it is armed before Choose blocks in the
    // modal loop. Capturing by reference works because this function stays on the stack until
    // Choose returns.
    QTimer::singleShot(0, &dialog, [&] {
        user();
        // An action that already closed the dialog leaves nothing to reject, so the result then
        // comes from the user's action alone.
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.Choose(entries, selected);
}

// The point is in the coordinates of the list's viewport, so a click using it must be sent to
// viewport() and not to the list itself. The row must exist.
QPoint EntryCentre(const TPuzzleDlg& dialog, int row) {
    return dialog.PuzzleList->visualItemRect(dialog.PuzzleList->item(row)).center();
}

// A double-click as the mouse gives it: a click, then the second press that
// the system reports as a double-click.
void DoubleClick(TPuzzleDlg& dialog, int row) {
    QWidget* viewport = dialog.PuzzleList->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, EntryCentre(dialog, row));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, EntryCentre(dialog, row));
}

// Converts a measure laid out for 120 dots per inch to the primary screen. At 96 dpi, 518 becomes
// 414.4 and rounds to 414; at 120 dpi it stays 518.
int Design(int pixels) {
    return qRound(pixels * QGuiApplication::primaryScreen()->logicalDotsPerInch() / 120.0);
}

TEST(PuzzleDlg, HasItsCaptionTextsAndFixedLayout) {
    TPuzzleDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Available Puzzles"));
    EXPECT_EQ(dialog.size(), QSize(Design(518), Design(263)));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Arial"));
    // QFont gives -1 here when its size was set in points, so this also holds the font to a pixel
    // size that scales with the layout.
    EXPECT_EQ(dialog.font().pixelSize(), Design(20));
    EXPECT_EQ(dialog.Bevel1->frameShadow(), QFrame::Sunken);
    // Position, width and height are each scaled and rounded separately, never derived from one
    // another, so expected values must be built the same way.
    EXPECT_EQ(dialog.Bevel1->geometry(), QRect(Design(10), Design(10), Design(503), Design(198)));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Select a puzzle to load"));
    EXPECT_TRUE(dialog.Label1->wordWrap());
    EXPECT_EQ(dialog.PuzzleList->geometry(),
              QRect(Design(216), Design(24), Design(265), Design(169)));
    EXPECT_EQ(dialog.PuzzleList->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(dialog.OKBtn->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    EXPECT_EQ(dialog.OKBtn->geometry(), QRect(Design(185), Design(222), Design(93), Design(30)));
    EXPECT_EQ(dialog.CancelBtn->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.CancelBtn->geometry(),
              QRect(Design(300), Design(222), Design(92), Design(30)));
}

TEST(PuzzleDlg, ListsTheEntriesUnsortedWithTheGivenOneSelected) {
    TPuzzleDlg dialog;
    // Sorting would show in either form: by byte value the order would be Mid, Zeta, alpha, and
    // without regard to case alpha, Mid, Zeta.
    const std::vector<std::string> names = {"Zeta", "alpha", "Mid"};
    // The checks leave the dialog open, so the helper rejects it afterwards; the returned choice
    // does not matter here.
    ChooseWhileRunning(dialog, names, 1, [&] {
        // ASSERT leaves only this lambda, which is enough to keep the item() calls below from
        // using a null item when the list is short.
        ASSERT_EQ(dialog.PuzzleList->count(), 3);
        EXPECT_EQ(dialog.PuzzleList->item(0)->text(), QStringLiteral("Zeta"));
        EXPECT_EQ(dialog.PuzzleList->item(2)->text(), QStringLiteral("Mid"));
        EXPECT_EQ(dialog.PuzzleList->visualItemRect(dialog.PuzzleList->item(0)).height(),
                  Design(23));
        EXPECT_EQ(dialog.PuzzleList->currentRow(), 1);
        EXPECT_TRUE(dialog.OKBtn->isEnabled());
    });
}

// One way of ending the dialog: `selected` is the row it opens with, -1 for none, and an empty
// `result` means that nothing was chosen.
struct ChoiceCase {
    const char* what;
    int selected;
    std::function<void(TPuzzleDlg&)> user;
    std::optional<int> result;
};

class PuzzleDlgChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PuzzleDlgChoice, GivesTheChosenEntryOrNothing) {
    TPuzzleDlg dialog;
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChooseWhileRunning(dialog, kNames, c.selected, [&] { c.user(dialog); }), c.result)
        << c.what;
    EXPECT_FALSE(dialog.isVisible()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PuzzleDlgChoice,
    testing::Values(
        ChoiceCase{"double-click loads that entry at once", 0,
                   [](TPuzzleDlg& d) { DoubleClick(d, 2); }, 2},
        ChoiceCase{"Enter takes the selected entry", 1,
                   [](TPuzzleDlg& d) { QTest::keyClick(d.PuzzleList, Qt::Key_Return); }, 1},
        ChoiceCase{"arrow keys then Enter", 0,
                   [](TPuzzleDlg& d) {
                       // Moves from row 0 to row 1, so the expected 1 shows that the key changed
                       // the selection and not merely that Enter accepted the initial row.
                       QTest::keyClick(d.PuzzleList, Qt::Key_Down);
                       // The keypad's Enter has its own key code, apart from Key_Return used in
                       // the case above, and both must accept.
                       QTest::keyClick(d.PuzzleList, Qt::Key_Enter, Qt::KeypadModifier);
                   },
                   1},
        ChoiceCase{"the OK button", 2,
                   [](TPuzzleDlg& d) { QTest::mouseClick(d.OKBtn, Qt::LeftButton); }, 2},
        ChoiceCase{"Escape cancels", 1,
                   [](TPuzzleDlg& d) { QTest::keyClick(d.PuzzleList, Qt::Key_Escape); },
                   std::nullopt},
        ChoiceCase{"the Cancel button", 1,
                   [](TPuzzleDlg& d) { QTest::mouseClick(d.CancelBtn, Qt::LeftButton); },
                   std::nullopt},
        ChoiceCase{"closing the frame cancels", 1, [](TPuzzleDlg& d) { d.close(); }, std::nullopt},
        ChoiceCase{"a click on an entry when none was selected enables OK", -1,
                   [](TPuzzleDlg& d) {
                       EXPECT_FALSE(d.OKBtn->isEnabled());
                       QTest::mouseClick(d.PuzzleList->viewport(), Qt::LeftButton, {},
                                         EntryCentre(d, 1));
                       EXPECT_TRUE(d.OKBtn->isEnabled());
                       QTest::mouseClick(d.OKBtn, Qt::LeftButton);
                   },
                   1}),
    NameByWhat);

TEST(PuzzleDlg, OKDoesNothingWhileNoEntryIsSelected) {
    // An empty list and a filled one without a selection must behave alike.
    for (const std::vector<std::string>& entries : {std::vector<std::string>{}, kNames}) {
        TPuzzleDlg dialog;
        bool stillOpen = false;
        const std::optional<int> result = ChooseWhileRunning(dialog, entries, -1, [&] {
            EXPECT_FALSE(dialog.OKBtn->isEnabled());
            QTest::keyClick(dialog.PuzzleList, Qt::Key_Return);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
            // Has to be noted before Escape: once Choose returns the dialog is closed in either
            // case, and its result would not tell whether Return or OK had closed it.
            stillOpen = dialog.isVisible();
            QTest::keyClick(dialog.PuzzleList, Qt::Key_Escape);
        });
        EXPECT_TRUE(stillOpen) << entries.size() << " entries";
        EXPECT_EQ(result, std::nullopt);
    }
}

TEST(PuzzleDlg, IsThePuzzleListOfTheRealDialogsWhileItIsTheProgramsOne) {
    QtDialogs dialogs;
    {
        TPuzzleDlg dialog;
        // ChooseFromList takes no dialog argument and finds the running one through this global,
        // so it must be set before the call.
        PuzzleDlg = &dialog;
        QTimer::singleShot(0, &dialog, [&] {
            // Starts at row 2 and goes up to row 1, the choice expected below.
            QTest::keyClick(dialog.PuzzleList, Qt::Key_Up);
            QTest::keyClick(dialog.PuzzleList, Qt::Key_Return);
        });
        EXPECT_EQ(dialogs.ChooseFromList(kNames, 2), 1);
    }
    EXPECT_EQ(PuzzleDlg, nullptr) << "the dialog forgets itself when it goes";
    // With no dialog registered there is nothing to ask with, and the answer is the same as for a
    // cancelled choice.
    EXPECT_EQ(dialogs.ChooseFromList(kNames, 2), std::nullopt);
}

} // namespace
