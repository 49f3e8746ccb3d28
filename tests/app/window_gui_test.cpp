// The main window right after start-up, its controls, the busy state and closing.

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <fstream>
#include <iterator>

#include "app/form_texts.h"
#include "support/sample_cases.h"
#include "support/window_fixture_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// Checks the main window against its design and its start-up state, then its behaviour while an
// operation runs. The layout tests compare tables of expected places, captions and fonts with the
// live controls, and Blocks supplies memo text paragraph by paragraph, so that wrapping on screen
// does not matter. The busy tests stand in for a real operation: ShowStopPanel makes the window
// busy, the test then clicks, pumps or closes, and HideStopPanel ends the state. Tag and
// StopSearch are the flags that carry the stop request.
std::vector<std::string> Blocks(const QPlainTextEdit& memo) {
    std::vector<std::string> blocks;
    for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next())
        blocks.push_back(b.text().toStdString());
    return blocks;
}

} // namespace

TEST_F(WindowTest, StartsOnTheIntroductionWithTheDefaultCase) {
    TForm1& w = StartWindow();
    EXPECT_EQ(w.PageControl1->currentWidget(), w.IntroPage);
    EXPECT_EQ(GridTexts(), kDefaultCaseCells);
    // The default case has the nine letters AABENRTUY; the one pre-filled B is out of the pool,
    // which leaves eight.
    EXPECT_EQ(Pool(), "AAENRTUY");
    EXPECT_EQ(w.Prefill->value(), 1);
    EXPECT_EQ(w.Label4->text(), "0 solutions found");
    EXPECT_EQ(w.CurrentLbl->text(), "Current Puzzle: Default");
    EXPECT_EQ(w.DicGrp->ItemIndex(), 0);
    EXPECT_EQ(w.Sizegrp->ItemIndex(), 0);
    EXPECT_FALSE(w.IsBusy());
    EXPECT_TRUE(w.StopPanel->isHidden());
    EXPECT_EQ(dialogs.cursor, MouseCursor::Normal);
    EXPECT_EQ(w.CurCase.Name, "Default");
    EXPECT_EQ(w.CurCase.StartHints, 1);
    // A permutation of the cell numbers 1 to 9, counted from 1. Its last entry, 3, is the cell of
    // the B shown at start, which is index 2 in GridTexts.
    EXPECT_EQ(w.HintOrder, (std::vector<std::int32_t>{9, 4, 7, 8, 1, 5, 6, 2, 3}));
    EXPECT_FALSE(w.ManualEntry);
    EXPECT_FALSE(w.CaseModified);
    EXPECT_TRUE(w.Prefill->isEnabled());
    EXPECT_EQ(w.PuzzleFileName, FilePath("PuzzleFile.ini"));
    EXPECT_EQ(dic->DicFileName(), FilePath("General.Dic"));
    EXPECT_EQ(ReadFile("Dic.ini"), "") << "start-up writes no Dic.ini";
}

TEST_F(WindowTest, WindowHasItsCaptionSizeAndPages) {
    TForm1& w = StartWindow();
    EXPECT_EQ(w.windowTitle(), "Tessel, Versiob 3.0");
    EXPECT_EQ(w.centralWidget()->size(), QSize(738, 629));
    ASSERT_EQ(w.PageControl1->count(), 2);
    EXPECT_EQ(w.PageControl1->tabText(0), "  Introduction  ");
    EXPECT_EQ(w.PageControl1->tabText(1), "  Play  ");
    // The footer is the bottom strip of the client area: 609 + 20 gives the full height of 629.
    EXPECT_EQ(w.StaticText1->geometry(), QRect(0, 609, 738, 20));
    EXPECT_TRUE(w.StaticText1->font().bold());
    EXPECT_TRUE(w.StaticText1->font().underline());
    EXPECT_EQ(w.StaticText1->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(WindowTest, ControlsStandInTheirPlacesWithTheirCaptions) {
    TForm1& w = StartWindow();
    struct Row {
        QWidget* control;
        QWidget* parent;
        QRect place;
        QString caption;
    };
    // Places are relative to the parent in the same row, so moving a control to another parent
    // changes its numbers. The stop panel's entry is its place before first use; ShowStopPanel
    // moves it.
    const Row rows[] = {
        {w.Memo2, w.IntroPage, {24, 31, 697, 522}, {}},
        {w.DicGrp, w.PlayPage, {19, 6, 364, 76}, "Select Dictionary"},
        {w.Sizegrp, w.PlayPage, {19, 119, 364, 51}, "Puzzle size"},
        {w.UserPlayGrp, w.PlayPage, {19, 175, 370, 145}, "User play"},
        {w.Unused, w.UserPlayGrp, {13, 50, 276, 27}, {}},
        {w.Prefill, w.UserPlayGrp, {69, 84, 44, 29}, {}},
        {w.SetCurrentBtn, w.UserPlayGrp, {219, 81, 139, 20}, "Set as current case"},
        {w.ResetBtn, w.UserPlayGrp, {219, 113, 145, 19}, "Restart current case"},
        {w.Grid, w.PlayPage, {19, 332, 190, 189}, {}},
        {w.SaveBtn, w.PlayPage, {237, 489, 139, 20}, "Save current puzzle..."},
        {w.LoadBtn, w.PlayPage, {235, 527, 139, 19}, "Load a puzzle... "},
        {w.StopPanel, w.PlayPage, {392, -8, 313, 100}, "STOP"},
        {w.Memo1, w.PlayPage, {401, 13, 314, 188}, {}},
        {w.GenBtn, w.PlayPage, {408, 205, 313, 44}, "Generate a new random puzzle. "},
        {w.SearchBtn,
         w.PlayPage,
         {399, 261, 314, 52},
         "Show or run a program search for  solution"},
        {w.Debug, w.PlayPage, {408, 320, 153, 41}, "Show intermediate solution search steps"},
        {w.Duplicates, w.PlayPage, {568, 320, 145, 41}, "Allow duplicate words in solutions"},
        {w.SolutionMemo, w.PlayPage, {407, 400, 314, 153}, {}},
    };
    for (const Row& row : rows) {
        const QString name = row.control->metaObject()->className();
        EXPECT_EQ(row.control->parentWidget(), row.parent) << name.toStdString();
        EXPECT_EQ(row.control->geometry(), row.place) << row.caption.toStdString();
        QString caption;
        // Each kind of control keeps its caption in a different property. A control of none of
        // these kinds leaves the caption empty, which matches the {} in its row.
        if (auto* box = qobject_cast<QGroupBox*>(row.control))
            caption = box->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(row.control))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(row.control))
            caption = label->text();
        EXPECT_EQ(caption, row.caption);
    }
    // Labels are compared by position alone, so their sizes may follow the text and the font.
    const std::pair<QLabel*, QPoint> labels[] = {
        {w.CurrentLbl, {25, 94}}, {w.Label3, {13, 25}},   {w.Label1, {19, 88}},
        {w.Label2, {113, 88}},    {w.Label4, {407, 381}},
    };
    for (const auto& [label, place] : labels)
        EXPECT_EQ(label->pos(), place) << label->text().toStdString();
    EXPECT_EQ(w.Label3->text(), "Use these letters to fill  in grid words");
    EXPECT_EQ(w.Label1->text(), "Show");
    EXPECT_EQ(w.Label2->text(), " hint letters");
    EXPECT_EQ(w.DicGrp->Item(0)->text(), "Medium (Faster searches with fewer word choices}");
    EXPECT_EQ(w.DicGrp->Item(1)->text(), "Large (Slower searches but with more word choices) ");
    EXPECT_EQ(w.Sizegrp->Count(), 3);
    EXPECT_EQ(w.Sizegrp->Item(2)->text(), "5x5");
    EXPECT_EQ(w.Prefill->minimum(), 0);
    // One hint for each cell of the 3x3 grid is the most that can be shown.
    EXPECT_EQ(w.Prefill->maximum(), 9);
    // The window is not shown in this test, so isVisible would be false for every control;
    // isHidden tells whether this button itself is hidden.
    EXPECT_TRUE(w.SetCurrentBtn->isHidden());
    EXPECT_FALSE(w.Debug->isChecked());
    EXPECT_FALSE(w.Duplicates->isChecked());
    EXPECT_EQ(w.Grid->ColCount(), 3);
    EXPECT_EQ(w.Grid->RowCount(), 3);
}

TEST_F(WindowTest, FontsFollowTheDesign) {
    TForm1& w = StartWindow();
    struct Row {
        QWidget* control;
        int pixels;
        bool bold;
    };
    const Row rows[] = {
        {&w, 16, false},           {w.PlayPage, 13, false},     {w.Memo2, 13, false},
        {w.UserPlayGrp, 17, true}, {w.Label3, 17, true},        {w.Unused, 17, true},
        {w.Prefill, 17, true},     {w.SetCurrentBtn, 13, true}, {w.ResetBtn, 13, false},
        {w.Grid, 31, false},       {w.StopPanel, 20, true},     {w.GenBtn, 17, true},
        {w.SearchBtn, 17, true},   {w.Debug, 13, false},        {w.SolutionMemo, 13, false},
        {w.StaticText1, 13, true},
    };
    for (const Row& row : rows) {
        // QFont::family gives the requested name, not the font the system found for it, so this
        // holds even where Arial is not installed.
        EXPECT_EQ(row.control->font().family(), "Arial") << row.control->metaObject()->className();
        // pixelSize is -1 for a font set in points, so a control must have its size set in pixels
        // to pass.
        EXPECT_EQ(row.control->font().pixelSize(), row.pixels)
            << row.control->metaObject()->className();
        EXPECT_EQ(row.control->font().bold(), row.bold) << row.control->metaObject()->className();
    }
}

TEST_F(WindowTest, IntroductionIsSixReflowedParagraphsInsideAMargin) {
    TForm1& w = StartWindow();
    const auto blocks = Blocks(*w.Memo2);
    // Six one-line paragraphs with one empty line between each two.
    ASSERT_EQ(blocks.size(), 11u);
    // Six paragraphs and five separators make the 11 blocks: text at the even indices 0 to 10,
    // empty lines at the odd ones. Index 4 is therefore the third paragraph.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].empty(), i % 2 == 1) << "block " << i;
    EXPECT_NE(blocks[4].find("\"An initial 3x3 default puzzle with one letter pre-filled is "
                             "presented.\""),
              std::string::npos);
    EXPECT_EQ(w.Memo2->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const QRect area = w.Memo2->viewport()->geometry();
    // The contents rectangle leaves out the frame, and the scroll bar's width is taken off its
    // right side. What remains must surround the viewport with 20 pixels on each side, hence the
    // 40 less in width and in height.
    const QRect client = w.Memo2->contentsRect().adjusted(
        0, 0, -w.Memo2->verticalScrollBar()->sizeHint().width(), 0);
    EXPECT_EQ(area.topLeft(), client.topLeft() + QPoint(20, 20));
    EXPECT_EQ(area.width(), client.width() - 40);
    EXPECT_EQ(area.height(), client.height() - 40);
    EXPECT_EQ(w.Memo2->palette().color(QPalette::Base), QColor(255, 255, 234));
}

TEST_F(WindowTest, ManualEntryInstructionsStandAsWritten) {
    TForm1& w = StartWindow();
    // The comparison is exact, down to the spaces at line ends. The last empty block means that
    // the text ends with a line break.
    EXPECT_EQ(Blocks(*w.Memo1), (std::vector<std::string>{
                                    "To enter a new puzzle manually:",
                                    "",
                                    "1. Select the size if different from current size.",
                                    "2. Into the \"Use these letters\" area, enter the 9, 16, ",
                                    "   or  25 letters to be used to fill the grid.",
                                    "3. If one or more of the letters are to be pre-filled, ",
                                    "   key them into the grid in their proper position.",
                                    "4.. Click the \"Set as current puzzle\" button.",
                                    "5. Solve manually or let the program search as with ",
                                    "any other puzzle",
                                    "",
                                }));
}

TEST_F(WindowTest, StopPanelMakesTheWindowBusyAndAClickSetsBothFlags) {
    TForm1& w = StartWindow();
    w.show();
    w.PageControl1->setCurrentWidget(w.PlayPage);
    // Both flags are cleared first, so that their values after the click can come only from the
    // click.
    w.Tag = 0;
    w.StopSearch = false;
    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    EXPECT_TRUE(w.IsBusy());
    // The panel takes the place of the button passed in. Both are children of PlayPage, so the
    // button's x and y, 408 and 205, can be used without mapping.
    EXPECT_EQ(w.StopPanel->pos(), QPoint(408, 205));
    EXPECT_EQ(dialogs.cursor, MouseCursor::Wait);

    QTest::mouseClick(w.StopPanel, Qt::LeftButton);
    EXPECT_EQ(w.Tag, 1);
    EXPECT_TRUE(w.StopSearch);
    EXPECT_TRUE(w.IsBusy()) << "the running operation hides the panel itself";

    w.HideStopPanel();
    EXPECT_FALSE(w.IsBusy());
    EXPECT_EQ(dialogs.cursor, MouseCursor::Normal);
}

TEST_F(WindowTest, GuardedHandlersDoNothingWhileBusy) {
    TForm1& w = StartWindow();
    w.show();
    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    // Copied once the panel is up, so the comparison below covers just the clicks and the value
    // change made while busy.
    const TCaserec before = w.CurCase;
    ClickItem(*w.Sizegrp, 2);
    EXPECT_EQ(w.Sizegrp->ItemIndex(), 2) << "the selection on screen follows the click";
    EXPECT_EQ(w.Grid->ColCount(), 3);
    // The value really changes, from 1 to 5, so the spin box reports it and the handler has to
    // turn it down itself.
    w.Prefill->setValue(5);
    QTest::mouseClick(w.ResetBtn, Qt::LeftButton);
    ClickItem(*w.DicGrp, 1); // no dialog may come
    EXPECT_EQ(w.CurCase, before);
    // Index 2 is the third cell of the top row. A restart or a new hint count carried out by
    // mistake could change the texts.
    EXPECT_EQ(GridTexts()[2], "B");
    EXPECT_EQ(dic->DicFileName(), FilePath("General.Dic"));
    EXPECT_EQ(w.GridSize, 3);
    w.HideStopPanel();
}

TEST_F(WindowTest, PumpHandlesAPendingStopClick) {
    TForm1& w = StartWindow();
    w.show();
    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    w.StopSearch = false;
    const QPointF at(5, 5);
    // Posting leaves the press in the event queue, where it waits until PumpEvents runs; sending
    // it would handle it at once and prove nothing about the pump. The queue takes ownership of
    // the event, so it must come from new and is not deleted here.
    QCoreApplication::postEvent(
        w.StopPanel, new QMouseEvent(QEvent::MouseButtonPress, at, w.StopPanel->mapToGlobal(at),
                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // Clears the record of the last pump, so that the next call is expected to handle the waiting
    // press at once.
    w.LastPump = {};
    EXPECT_TRUE(w.PumpEvents());
    EXPECT_TRUE(w.StopSearch);
    w.HideStopPanel();
}

TEST_F(WindowTest, ClosingNeverAsksAndStopsARunningOperation) {
    TForm1& w = StartWindow();
    w.show();
    // No yes-or-no answer is queued, so closing with a modified case has to succeed without a
    // question.
    w.CaseModified = true;
    EXPECT_TRUE(w.close());

    // The close above only hid the window; the object lives on and can be shown again for the busy
    // half of the test.
    w.show();
    w.Tag = 0;
    w.StopSearch = false;
    w.ShowStopPanel(w.GenBtn->x(), w.GenBtn->y());
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.Tag, 1);
    EXPECT_TRUE(w.StopSearch);
    // Closing only asks the operation to stop. No real operation runs here to take the panel down,
    // so the test does it.
    w.HideStopPanel();
}

TEST_F(WindowTest, PoolBoxTurnsTypedLettersToUpperCase) {
    TForm1& w = StartWindow();
    w.show();
    w.ManualEntry = true; // typing then asks nothing
    // The box starts with the default pool, which would otherwise stand in front of the typed
    // text.
    w.Unused->clear();
    w.Unused->setFocus();
    // Covers a small letter, a capital that stays as it is and a character without case: aZb.
    // becomes AZB. with its full stop kept.
    QTest::keyClicks(w.Unused, "aZb.");
    EXPECT_EQ(Pool(), "AZB.");
}

TEST(FooterLink, OpensThePageShippedBesideTheProgram) {
    // The slash is joined to the build folder's name at compile time, so the function gets a
    // folder that ends in a separator.
    const QUrl url = FooterLinkUrl(TESSEL_BUILD_DIR "/");
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_TRUE(QFileInfo::exists(url.toLocalFile())) << url.toLocalFile().toStdString();
}

TEST_F(WindowTest, StartsWithTheShippedMediumDictionaryAndNoQuestion) {
    std::ifstream shipped(TESSEL_SOURCE_DIR "/data/General.Dic", std::ios::binary);
    ASSERT_TRUE(shipped) << "the medium dictionary ships in data/";
    // Must come before StartWindow, because start-up loads this file. The stream is binary and is
    // read through istreambuf_iterator, which skips no white space, so the copy keeps the line
    // ends of the shipped file.
    WriteFile("General.Dic", std::string(std::istreambuf_iterator<char>(shipped), {}));
    StartWindow();
    EXPECT_TRUE(dic->DicLoaded());
    // A lower bound rather than an exact count lets words be added to the shipped list without
    // touching the test.
    EXPECT_GT(dic->LineCount(), 1000u);
    EXPECT_EQ(dialogs.cursor, MouseCursor::Normal);
}
