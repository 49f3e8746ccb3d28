#pragma once
// The "Available Puzzles" dialog: the list of saved cases, from which the user
// picks one to load. One instance, PuzzleDlg, lives from start-up to the end.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class TPuzzleDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPuzzleDlg(QWidget* parent = nullptr);
    // Forgets itself as the program's puzzle list when it is that one.
    ~TPuzzleDlg() override;

    // Fills the list with entries, selects entry selected (-1: none), shows the
    // dialog modally and gives the index of the chosen entry, or nothing when
    // the user cancels or nothing is selected.
    std::optional<int> Choose(const std::vector<std::string>& entries, int selected);

    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* PuzzleList = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void PuzzleListDblClick();

private:
    // A length of the dialog's design (at 120 pixels per inch) on this screen.
    int Scaled(int pixels) const;
    void Fill(const std::vector<std::string>& entries, int selected);
    void EnableOK();
};

// The one puzzle list of the program, created at start-up beside the main window.
extern TPuzzleDlg* PuzzleDlg;
