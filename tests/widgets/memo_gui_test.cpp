/*
 * Checks memo reflow, margins and the return to the top on real text widgets. The geometry tests
 * use a memo without frame or scroll bars, so that the expected rectangles follow from its size
 * alone.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>

#include "widgets/memo_gui.h"

namespace {

// A memo whose client area is exactly width x height: no frame, no scroll bars.
std::unique_ptr<QPlainTextEdit> BareMemo(int width, int height) {
    auto memo = std::make_unique<QPlainTextEdit>();
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->resize(width, height);
    return memo;
}

} // namespace

TEST(ReformatMemo, FlowsEachParagraphAndSwitchesWordWrapOn) {
    QPlainTextEdit memo;
    // Wrapping at the widget's width is the default, so without this line the last check would
    // pass even if the mode were never set.
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.setPlainText("one\ntwo\n\nthree\n");
    ReformatMemo(memo);
    EXPECT_EQ(memo.toPlainText(), "one two\n\nthree ");
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST(SetMemoMargins, NarrowsTheTextAreaAndLeavesNegativeEdges) {
    struct Row {
        int left, top, right, bottom;
        QRect area;
    };
    // QRect's corner points are inclusive: with margins of 20 in 400 x 300 the last column is 400
    // - 20 - 1 = 379 and the last row 279. In the second row only the top edge moves, leaving a
    // height of 295.
    const Row rows[] = {
        {20, 20, 20, 20, QRect(QPoint(20, 20), QPoint(379, 279))},
        {-1, 5, -1, -1, QRect(0, 5, 400, 295)},
        {0, 0, 0, 0, QRect(0, 0, 400, 300)},
    };
    for (const Row& row : rows) {
        auto memo = BareMemo(400, 300);
        memo->setPlainText("a\nb");
        SetMemoMargins(*memo, row.left, row.top, row.right, row.bottom);
        EXPECT_EQ(memo->viewport()->geometry(), row.area) << row.left << "," << row.top;
        EXPECT_EQ(memo->toPlainText(), "a b") << "the text is reflowed";
    }
}

TEST(MemoToTop, PutsTheCaretFirstAndShowsTheFirstLines) {
    auto memo = BareMemo(200, 100);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QString::number(i);
    memo->setPlainText(lines.join('\n'));
    memo->show();
    // Selecting everything puts the caret at the end and the anchor at the start, so both the
    // position and the selection have something to reset.
    memo->selectAll();
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    // Without a scrolled view to begin with, the final check for 0 would prove nothing.
    ASSERT_GT(memo->verticalScrollBar()->value(), 0);
    MemoToTop(*memo);
    EXPECT_EQ(memo->textCursor().position(), 0);
    EXPECT_FALSE(memo->textCursor().hasSelection());
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
}
