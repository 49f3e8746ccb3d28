#pragma once
// The "Manage puzzles" dialog: the saved puzzles with their size, dictionary and
// whether a solution is known, and the commands that delete and rename them.
// Its questions and messages go through Dialogs; every change is written to the
// library at once, with the save's lock and safe save, and the list is read
// afresh after it.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Dialogs;
class QPushButton;
class QTreeWidget;

class TManagePuzzlesDlg : public QDialog {
    Q_OBJECT
public:
    // libraryPath: the puzzle library file; selected: the name of the puzzle to
    // select first (the first one when there is none of that name).
    TManagePuzzlesDlg(Dialogs& dialogs, std::string libraryPath, const std::string& selected,
                      QWidget* parent = nullptr);

    QTreeWidget* PuzzleTable = nullptr;
    QPushButton* RenameBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

    // Told after each change that was written: a puzzle renamed (from, to), a
    // puzzle deleted.
    std::function<void(const std::string& from, const std::string& to)> OnRenamed;
    std::function<void(const std::string& name)> OnDeleted;

    void RenameBtnClick();
    void DeleteBtnClick();

private:
    // Reads the library and lists its puzzles, selecting the one named (or the
    // entry at row, or the last, when none has that name).
    void Refill(const std::string& select, int row = 0);
    std::optional<std::string> SelectedName() const;
    void EnableCommands();

    Dialogs& dialogs_;
    const std::string libraryPath_;
    // The names of the listed puzzles as the library spells them, row by row
    // (the list shows them converted from UTF-8).
    std::vector<std::string> names_;
};
