#pragma once
// Working the "Manage puzzles" dialog as a person does, and reading what it shows.

#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "library/manage_puzzles_dlg_gui.h"

// Clicks the puzzle of that row of the list.
inline void ClickPuzzleRow(TManagePuzzlesDlg& dialog, int row) {
    QTreeWidgetItem* item = dialog.PuzzleTable->topLevelItem(row);
    ASSERT_NE(item, nullptr) << "no row " << row;
    QTest::mouseClick(dialog.PuzzleTable->viewport(), Qt::LeftButton, {},
                      dialog.PuzzleTable->visualItemRect(item).center());
}

// The name of the selected puzzle, or "" for none.
inline std::string SelectedPuzzle(const TManagePuzzlesDlg& dialog) {
    const QList<QTreeWidgetItem*> selected = dialog.PuzzleTable->selectedItems();
    return selected.isEmpty() ? "" : selected.front()->text(0).toStdString();
}
