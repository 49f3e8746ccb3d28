// The status bar's messages: each goes after a few seconds or when the next
// puzzle is shown, and one too long for the room left of the answer count is
// cut short with "…" after a whole letter, before the first field shown.

#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "app/U_Tessel3.h"
#include "solver/answer_count.h"

namespace {

// The message area begins this far from the status bar's left edge, and keeps
// this gap before the answer count.
constexpr int kMessageLeft = 6;
constexpr int kMessageGap = 16;

} // namespace

void TForm1::BuildStatusMessages() {
    // The fields keep their places whatever they show, so a message fitted to
    // the room left of them stays clear of them.
    AnswersLbl->setMinimumWidth(AnswersLbl->fontMetrics().horizontalAdvance(
        QString::fromStdString(AnswerCountText(kAnswerCap + 1))));
    PlayTimeLbl->setMinimumWidth(
        PlayTimeLbl->fontMetrics().horizontalAdvance(QStringLiteral("Solved in 00:00")));
    StatusMessageTimer = new QTimer(this);
    StatusMessageTimer->setSingleShot(true);
    connect(StatusMessageTimer, &QTimer::timeout, statusBar(), &QStatusBar::clearMessage);
    connect(statusBar(), &QStatusBar::messageChanged, this,
            [this](const QString& text) { StatusMessageChanged(text); });
}

void TForm1::StatusMessageChanged(const QString& text) {
    if (text.isEmpty()) {
        StatusMessageTimer->stop();
        return;
    }
    StatusMessageTimer->start(StatusMessageTime);
    // A hidden window's fields have no room laid out to measure. The message
    // ends before the first field shown: "Pencil", when it is on, stands
    // before the answer count.
    int fields = AnswersLbl->geometry().left();
    if (PencilModeLbl && PencilModeLbl->isVisible())
        fields = std::min(fields, PencilModeLbl->geometry().left());
    const int room = fields - kMessageLeft - kMessageGap;
    if (room <= 0 || !statusBar()->isVisible())
        return;
    const QString fitted = statusBar()->fontMetrics().elidedText(text, Qt::ElideRight, room);
    if (fitted != text)
        statusBar()->showMessage(fitted); // comes back here, and fits
}
