#include "widgets/memo_gui.h"

#include <QMargins>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

#include "util/memo_text.h"

namespace {

// The text area of a memo is its viewport; Qt keeps the margins around it for
// subclasses, and this one reaches them on behalf of the helpers above.
struct MarginAccess : QPlainTextEdit {
    static void Set(QPlainTextEdit& memo, const QMargins& margins) {
        void (QAbstractScrollArea::*set)(const QMargins&) = &MarginAccess::setViewportMargins;
        (memo.*set)(margins);
    }
};

// The memo's lines joined by CR LF, and back.
std::string MemoText(const QPlainTextEdit& memo) {
    return memo.toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toStdString();
}

void SetMemoText(QPlainTextEdit& memo, const std::string& text) {
    memo.setPlainText(
        QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

} // namespace

void ReformatMemo(QPlainTextEdit& memo) {
    SetMemoText(memo, ReformatText(MemoText(memo)));
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void SetMemoMargins(QPlainTextEdit& memo, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom) {
    MarginAccess::Set(memo, QMargins(std::max(left, 0), std::max(top, 0), std::max(right, 0),
                                     std::max(bottom, 0)));
    ReformatMemo(memo);
}

void MemoToTop(QPlainTextEdit& memo) {
    QTextCursor cursor = memo.textCursor();
    cursor.movePosition(QTextCursor::Start);
    memo.setTextCursor(cursor);
    memo.ensureCursorVisible();
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->minimum());
}
