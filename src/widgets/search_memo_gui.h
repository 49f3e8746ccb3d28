#pragma once
// The solution memo as the search writes it: trace lines pass through, solution
// blocks stay. However long a traced search runs, the memo holds at most about
// `kept` trace lines, the newest; every solution block ("", "Solution #n" and
// the grid's rows) stays, wherever it stands. Clearing gives the memory back.

#include <string>
#include <vector>

class QPlainTextEdit;

constexpr int kSearchMemoTraceLines = 200000;

// Appends a line the memo drops once more than `kept` newer lines follow it.
void AppendTraceLine(QPlainTextEdit& memo, const std::string& line,
                     int kept = kSearchMemoTraceLines);

// Appends lines the memo keeps until it is cleared.
void AppendKeptLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);

// Empties the memo and hands the memory its lines held back to the system.
void ClearSearchMemo(QPlainTextEdit& memo);
