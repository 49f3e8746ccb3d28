/*
 * Puts the program's questions and messages to the user in modal Qt boxes, turning its strings
 * into Qt's and the answers back. Each call that opens a box waits until it is closed and holds a
 * normal cursor over the application meanwhile. The file dialog takes its settings from an
 * OpenDialogState, whose filter text is first rewritten in Qt's form, and writes the choice back
 * into it only when the user accepts. The wait cursor has no variable of its own: it lives in Qt's
 * stack of override cursors, which the boxes use too.
 */
#include "app/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "library/puzzle_dlg_gui.h"

namespace {

const QString kTitle = QStringLiteral("Tessel");

// "\r" in a message is a line break.
QString MessageText(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// A question asked while the program is busy must not show the wait cursor over
// its buttons: the normal cursor stands while the box is open, and the cursor of
// the moment comes back after it.
class NormalCursorWhileOpen {
public:
    // Qt keeps override cursors on a stack. This pushes one and the destructor pops one, so a wait
    // cursor underneath returns by itself.
    NormalCursorWhileOpen() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NormalCursorWhileOpen() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would pop a second cursor that it had never pushed.
    NormalCursorWhileOpen(const NormalCursorWhileOpen&) = delete;
    NormalCursorWhileOpen& operator=(const NormalCursorWhileOpen&) = delete;
};

// Escape or the close button counts as Cancel where that button is offered. With only Yes and No,
// Qt takes No for it, so AskYesNo then gives Answer::No.
Answer Ask(const std::string& text, QMessageBox::StandardButtons buttons) {
    const NormalCursorWhileOpen normalCursor;
    switch (
        QMessageBox::question(QApplication::activeWindow(), kTitle, MessageText(text), buttons)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

} // namespace

QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns =
            QLatin1Char('(') +
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')) +
            QLatin1Char(')');
        // A description that already shows its patterns ("Dictionaries (*.dic)")
        // is what Qt wants as it stands.
        filters << (parts[i].contains(patterns) ? parts[i]
                                                : parts[i] + QLatin1Char(' ') + patterns);
    }
    return filters;
}

// Every leading star and dot goes, so "*.*" leaves nothing and Qt then adds no extension.
QString QtDefaultSuffix(const std::string& defaultExt) {
    QString suffix = QString::fromStdString(defaultExt);
    while (suffix.startsWith(QLatin1Char('*')) || suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    return suffix;
}

// Only word characters right after "*." count, so "Pictures (*.jpeg *.jpg)" gives "jpeg" and "*.*"
// does not match.
QString QtFilterSuffix(const QString& nameFilter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

void QtDialogs::ShowMessage(const std::string& text) {
    const NormalCursorWhileOpen normalCursor;
    QMessageBox::information(QApplication::activeWindow(), kTitle, MessageText(text));
}

Answer QtDialogs::AskYesNo(const std::string& text) {
    return Ask(text, QMessageBox::Yes | QMessageBox::No);
}

Answer QtDialogs::AskYesNoCancel(const std::string& text) {
    return Ask(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

std::optional<std::string> QtDialogs::InputQuery(const std::string& caption,
                                                 const std::string& prompt,
                                                 const std::string& defaultText) {
    const NormalCursorWhileOpen normalCursor;
    // Cancelling also returns an empty text, so only this flag tells it from an empty text that
    // was confirmed.
    bool confirmed = false;
    const QString typed =
        QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(caption),
                              QString::fromStdString(prompt), QLineEdit::Normal,
                              QString::fromStdString(defaultText), &confirmed);
    if (!confirmed)
        return std::nullopt;
    return typed.toStdString();
}

// Returns false and leaves the dialog state as it was when the user cancels. On success FileName
// and FilterIndex hold the choice, ready for the next opening.
bool QtDialogs::RunOpenDialog(OpenDialogState& dialog) {
    const NormalCursorWhileOpen normalCursor;
    QFileDialog chooser(QApplication::activeWindow(), QString::fromStdString(dialog.Title),
                        QString::fromStdString(dialog.InitialDir));
    chooser.setFileMode(dialog.ForSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    chooser.setAcceptMode(dialog.ForSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const QStringList filters = QtNameFilters(dialog.Filter);
    chooser.setNameFilters(filters);
    // FilterIndex counts from 1: 2 selects filters[1]. A value outside the list leaves Qt's own
    // selection.
    if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
        chooser.selectNameFilter(filters[dialog.FilterIndex - 1]);
    chooser.setDefaultSuffix(QtDefaultSuffix(dialog.DefaultExt));
    if (dialog.ForSaving) {
        // A name typed without an extension gets the one of the kind chosen.
        const auto followFilter = [&chooser](const QString& filter) {
            // A kind without an extension of its own, such as "*.*", keeps the suffix set before.
            if (const QString suffix = QtFilterSuffix(filter); !suffix.isEmpty())
                chooser.setDefaultSuffix(suffix);
        };
        // The signal connected below reports only later changes, so the filter selected at opening
        // is applied by hand.
        if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
            followFilter(filters[dialog.FilterIndex - 1]);
        QObject::connect(&chooser, &QFileDialog::filterSelected, &chooser, followFilter);
    }
    if (!dialog.FileName.empty())
        chooser.selectFile(QString::fromStdString(dialog.FileName));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return false;
    dialog.FileName = chooser.selectedFiles().front().toStdString();
    // A filter not found in the list gives -1 + 1 = 0, which the range checks above pass over next
    // time.
    dialog.FilterIndex = static_cast<int>(filters.indexOf(chooser.selectedNameFilter())) + 1;
    return true;
}

std::optional<int> QtDialogs::ChooseFromList(const std::vector<std::string>& entries,
                                             int selected) {
    // PuzzleDlg is set in main after the main window is built. Before that there is no list to
    // show, and the result is the same as no choice.
    if (!PuzzleDlg)
        return std::nullopt;
    const NormalCursorWhileOpen normalCursor;
    return PuzzleDlg->Choose(entries, selected);
}

void QtDialogs::Beep() {
    QApplication::beep();
}

// Any override cursor other than the wait cursor counts as normal, including the arrow held while
// a box is open.
MouseCursor QtDialogs::GetCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor ? MouseCursor::Wait : MouseCursor::Normal;
}

void QtDialogs::SetCursor(MouseCursor cursor) {
    if (cursor == MouseCursor::Wait) {
        // Changing the top cursor instead of pushing another keeps repeated calls from piling up.
        if (QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    // Restoring once would only uncover the cursor below, so the whole stack is emptied.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
