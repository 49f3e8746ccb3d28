/*
 * Lists the saved puzzles in a table and deletes or renames the selected one, writing each change
 * straight to the library file. Refill reads the file again after every attempted change,
 * successful or not, and rebuilds the table together with names_, through which SelectedName turns
 * the selected row back into the library's own spelling. Both click methods take the same course:
 * get the name, ask, write, then report a failure or call the owner's callback, and refill.
 */
#include "library/manage_puzzles_dlg_gui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "library/puzzle_file.h"
#include "library/puzzle_overview.h"
#include "util/dialogs.h"
#include "util/message_text.h"

TManagePuzzlesDlg::TManagePuzzlesDlg(Dialogs& dialogs, std::string libraryPath,
                                     const std::string& selected, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), libraryPath_(std::move(libraryPath)) {
    setWindowTitle(QStringLiteral("Manage puzzles"));

    PuzzleTable = new QTreeWidget(this);
    PuzzleTable->setRootIsDecorated(false);
    PuzzleTable->setItemsExpandable(false);
    PuzzleTable->setSelectionMode(QAbstractItemView::SingleSelection);
    PuzzleTable->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"),
                                  QStringLiteral("Dictionary"), QStringLiteral("Solution")});
    PuzzleTable->header()->setStretchLastSection(false);
    PuzzleTable->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    PuzzleTable->setMinimumSize(480, 260);
    connect(PuzzleTable, &QTreeWidget::itemSelectionChanged, this, [this] { EnableCommands(); });

    RenameBtn = new QPushButton(QStringLiteral("&Rename…"), this);
    DeleteBtn = new QPushButton(QStringLiteral("&Delete…"), this);
    CloseBtn = new QPushButton(QStringLiteral("Close"), this);
    // Qt makes a dialog's push buttons auto-default, so Enter would press whichever has the focus;
    // with that off, Enter goes to Close and not to a change of the library.
    for (QPushButton* button : {RenameBtn, DeleteBtn})
        button->setAutoDefault(false);
    CloseBtn->setDefault(true);
    connect(RenameBtn, &QPushButton::clicked, this, [this] { RenameBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    // On the list, Delete and F2 do what the buttons do, as in a file manager.
    new QShortcut(
        QKeySequence::Delete, PuzzleTable, this, [this] { DeleteBtnClick(); }, Qt::WidgetShortcut);
    // Qt::WidgetShortcut lets both keys work only while the list itself has the focus. They reach
    // the click methods even when the buttons are disabled, so those methods check for a selection
    // themselves.
    new QShortcut(
        QKeySequence(Qt::Key_F2), PuzzleTable, this, [this] { RenameBtnClick(); },
        Qt::WidgetShortcut);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RenameBtn);
    buttons->addWidget(DeleteBtn);
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PuzzleTable);
    layout->addLayout(buttons);

    // The buttons must exist by now, because Refill ends in EnableCommands, which sets their
    // state.
    Refill(selected);
    PuzzleTable->setFocus();
}

void TManagePuzzlesDlg::Refill(const std::string& select, int row) {
    PuzzleTable->clear();
    names_.clear();
    const std::vector<PuzzleOverview> rows = OverviewOf(TPuzzleFile::Open(libraryPath_));
    for (const PuzzleOverview& puzzle : rows) {
        names_.push_back(puzzle.Name);
        auto* item = new QTreeWidgetItem(PuzzleTable);
        item->setText(0, QString::fromStdString(puzzle.Name));
        item->setText(1, QString::fromStdString(puzzle.Size));
        item->setText(2, QString::fromStdString(puzzle.Dictionary));
        item->setText(3, QString::fromStdString(puzzle.Solution));
        if (SamePuzzleName(puzzle.Name, select))
            row = PuzzleTable->topLevelItemCount() - 1;
    }
    // Column 0 is left out because it stretches over the width the others leave.
    for (int column = 1; column < PuzzleTable->columnCount(); ++column)
        PuzzleTable->resizeColumnToContents(column);
    // Keeps the row in range: after the last of five puzzles is deleted, row 4 becomes min(4, 3)
    // and the new last one is selected. In an empty list the index is -1, for which topLevelItem
    // gives null.
    if (QTreeWidgetItem* item =
            PuzzleTable->topLevelItem(std::min(row, PuzzleTable->topLevelItemCount() - 1)))
        PuzzleTable->setCurrentItem(item);
    // Called outright, since an empty list makes no item current and the buttons must still be
    // turned off.
    EnableCommands();
}

std::optional<std::string> TManagePuzzlesDlg::SelectedName() const {
    const QList<QTreeWidgetItem*> selected = PuzzleTable->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // The index fits because Refill adds to names_ and to the table in step, and the table is not
    // sorted.
    return names_[static_cast<std::size_t>(PuzzleTable->indexOfTopLevelItem(selected.front()))];
}

void TManagePuzzlesDlg::EnableCommands() {
    const bool chosen = !PuzzleTable->selectedItems().isEmpty();
    RenameBtn->setEnabled(chosen);
    DeleteBtn->setEnabled(chosen);
}

void TManagePuzzlesDlg::DeleteBtnClick() {
    const std::optional<std::string> name = SelectedName();
    if (!name)
        return;
    if (dialogs_.AskYesNo("Delete the saved puzzle \"" + Shortened(*name) + "\"?") != Answer::Yes)
        return;
    // Taken before Refill clears the table, so that the selection can stay near the deleted
    // puzzle's place.
    const int row = PuzzleTable->indexOfTopLevelItem(PuzzleTable->selectedItems().front());
    std::string reason;
    const SaveResult result = DeletePuzzleSection(libraryPath_, *name, reason);
    if (result != SaveResult::Saved) {
        dialogs_.ShowMessage(EditFailureMessage(result, libraryPath_, *name, *name, reason));
        Refill(*name, row);
        return;
    }
    if (OnDeleted)
        OnDeleted(*name);
    Refill(std::string(), row);
}

void TManagePuzzlesDlg::RenameBtnClick() {
    const std::optional<std::string> from = SelectedName();
    if (!from)
        return;
    const std::optional<std::string> to =
        dialogs_.InputQuery("Rename puzzle", "New name for \"" + Shortened(*from) + "\"", *from);
    // The comparison is exact, so a name that differs only in upper and lower case still goes on
    // to the rename.
    if (!to || *to == *from)
        return;
    std::string reason;
    const SaveResult result = RenamePuzzleSection(libraryPath_, *from, *to, reason);
    if (result != SaveResult::Saved) {
        dialogs_.ShowMessage(EditFailureMessage(result, libraryPath_, *from, *to, reason));
        Refill(*from);
        return;
    }
    if (OnRenamed)
        OnRenamed(*from, *to);
    Refill(*to);
}
