#pragma once
// Helpers for the window's multi-line text boxes (memos).

#include <cstdint>

class QPlainTextEdit;

// Joins the hard line breaks inside each paragraph, keeps the paragraph breaks
// (an empty line) and switches word wrap on, so that each paragraph flows.
void ReformatMemo(QPlainTextEdit& memo);

// Narrows the area in which the memo lays out its text: left and top become the
// area's left and top edges, right and bottom are taken off its far edges; a
// negative value leaves that edge where it is. Then reflows the text.
void SetMemoMargins(QPlainTextEdit& memo, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom);
// Caret before the first character, nothing selected, first lines in view.
void MemoToTop(QPlainTextEdit& memo);
