/*
 * Shows a modal list of names and returns the index of the one picked. Choose runs the whole
 * exchange: it fills the list, centres the window, waits in exec and reads the selection back. The
 * OK button follows the list's selection through EnableOK, and a double click is accepted under
 * the same condition. Rows are added in the order of the entries and are not sorted, so a row
 * number serves as an index into the caller's vector.
 */
#include "library/puzzle_dlg_gui.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

TPuzzleDlg* PuzzleDlg = nullptr;

namespace {

constexpr int kDesignDpi = 120;
constexpr int kEntryHeight = 23;

} // namespace

TPuzzleDlg::TPuzzleDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Available Puzzles"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(Scaled(20));
    setFont(font);
    setFixedSize(Scaled(518), Scaled(263));

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(Scaled(10), Scaled(10), Scaled(503), Scaled(198));

    Label1 = new QLabel(QStringLiteral("Select a puzzle to load"), this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(Scaled(32), Scaled(40), Scaled(132), Scaled(46));

    PuzzleList = new QListWidget(this);
    PuzzleList->setSelectionMode(QAbstractItemView::SingleSelection);
    PuzzleList->setSortingEnabled(false);
    PuzzleList->setUniformItemSizes(true);
    PuzzleList->setGeometry(Scaled(216), Scaled(24), Scaled(265), Scaled(169));
    connect(PuzzleList, &QListWidget::itemDoubleClicked, this, [this] { PuzzleListDblClick(); });
    connect(PuzzleList, &QListWidget::itemSelectionChanged, this, [this] { EnableOK(); });

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(Scaled(185), Scaled(222), Scaled(93), Scaled(30));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(Scaled(300), Scaled(222), Scaled(92), Scaled(30));
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The list is still empty here, so OK starts disabled.
    EnableOK();
}

TPuzzleDlg::~TPuzzleDlg() {
    // The check keeps the destruction of another instance from clearing the pointer to the
    // program's own one.
    if (PuzzleDlg == this)
        PuzzleDlg = nullptr;
}

// At 96 dots per inch the design width 518 becomes 518 * 96 / 120 = 414.4, rounded to 414. With no
// screen the length stays as designed.
int TPuzzleDlg::Scaled(int pixels) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : kDesignDpi;
    return qRound(pixels * dpi / kDesignDpi);
}

void TPuzzleDlg::PuzzleListDblClick() {
    if (OKBtn->isEnabled())
        accept();
}

void TPuzzleDlg::EnableOK() {
    OKBtn->setEnabled(!PuzzleList->selectedItems().isEmpty());
}

void TPuzzleDlg::Fill(const std::vector<std::string>& entries, int selected) {
    PuzzleList->clear();
    for (const std::string& entry : entries) {
        // Giving the list as parent appends the item and makes the list its owner, so clear()
        // deletes it on the next Fill.
        auto* item = new QListWidgetItem(QString::fromStdString(entry), PuzzleList);
        item->setSizeHint(QSize(0, Scaled(kEntryHeight)));
    }
    if (selected >= 0 && selected < PuzzleList->count()) {
        PuzzleList->setCurrentRow(selected);
    } else {
        PuzzleList->setCurrentRow(-1);
        PuzzleList->clearSelection();
    }
    // Called directly because the selection signal need not fire when the selection stays empty.
    EnableOK();
}

std::optional<int> TPuzzleDlg::Choose(const std::vector<std::string>& entries, int selected) {
    Fill(entries, selected);
    PuzzleList->setFocus();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    const QList<QListWidgetItem*> chosen = PuzzleList->selectedItems();
    if (chosen.isEmpty())
        return std::nullopt;
    return PuzzleList->row(chosen.front());
}
