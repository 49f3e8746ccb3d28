#include "widgets/search_memo_gui.h"

#include <malloc.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

namespace {

constexpr int kKeptBlock = 1;                   // the user state of a block never dropped
constexpr const char* kKeptCount = "keptLines"; // the memo's count of such blocks

// Lines are dropped in batches of a tenth of what is kept, so that the cost of
// dropping is spread over many appended lines.
int Slack(int kept) {
    return std::max(kept / 10, 1);
}

// The memo is written only by the program: an undo history would hold every
// line a second time.
QTextDocument& WrittenDocument(QPlainTextEdit& memo) {
    QTextDocument& document = *memo.document();
    if (document.isUndoRedoEnabled())
        document.setUndoRedoEnabled(false);
    return document;
}

int KeptCount(const QPlainTextEdit& memo, const QTextDocument& document) {
    const int counted = memo.property(kKeptCount).toInt();
    if (counted <= document.blockCount())
        return counted;
    // Cleared behind our back: count again.
    int kept = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        kept += block.userState() == kKeptBlock ? 1 : 0;
    return kept;
}

// Removes the oldest `count` blocks that are not kept, in runs of adjacent ones.
void DropOldestTraceLines(QTextDocument& document, int count) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextBlock block = document.begin();
    while (count > 0 && block.isValid()) {
        if (block.userState() == kKeptBlock) {
            block = block.next();
            continue;
        }
        const int start = block.position();
        while (count > 0 && block.isValid() && block.userState() != kKeptBlock) {
            --count;
            block = block.next();
        }
        cursor.setPosition(start);
        if (block.isValid())
            cursor.setPosition(block.position(), QTextCursor::KeepAnchor);
        else
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        block = cursor.block();
    }
    cursor.endEditBlock();
}

} // namespace

void AppendTraceLine(QPlainTextEdit& memo, const std::string& line, int kept) {
    QTextDocument& document = WrittenDocument(memo);
    memo.appendPlainText(QString::fromStdString(line));
    const int traceLines = document.blockCount() - KeptCount(memo, document);
    if (traceLines > kept + Slack(kept))
        DropOldestTraceLines(document, traceLines - kept);
}

void AppendKeptLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
    QTextDocument& document = WrittenDocument(memo);
    // One append for all lines: an empty first line then stays even in an
    // empty memo.
    QStringList text;
    for (const std::string& line : lines)
        text.append(QString::fromStdString(line));
    memo.appendPlainText(text.join(QLatin1Char('\n')));
    QTextBlock block = document.lastBlock();
    for (std::size_t i = 0; i < lines.size() && block.isValid(); ++i, block = block.previous())
        block.setUserState(kKeptBlock);
    memo.setProperty(kKeptCount, KeptCount(memo, document) + static_cast<int>(lines.size()));
}

void ClearSearchMemo(QPlainTextEdit& memo) {
    memo.clear();
    memo.setProperty(kKeptCount, 0);
    // The freed lines are many small blocks: without a trim the allocator
    // keeps them, and the process stays as large as the longest trace.
    malloc_trim(0);
}
