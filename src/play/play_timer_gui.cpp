// The play timer in the status bar: running from the first letter placed on a
// shown case while the grid is not solved, paused while the window is minimised.

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "app/U_Tessel3.h"

namespace {

constexpr auto kTickInterval = std::chrono::milliseconds(500);

} // namespace

void TForm1::BuildPlayTimer() {
    PlayTimeTicker = new QTimer(this);
    PlayTimeTicker->setInterval(kTickInterval);
    connect(PlayTimeTicker, &QTimer::timeout, this, [this] { ShowPlayTime(); });
}

void TForm1::StartPlayTime() {
    if (ManualEntry)
        return;
    Timer.Start(PlayClock());
    ShowPlayTime();
}

void TForm1::FollowGridWithPlayTime(bool solved) {
    Timer.FollowGrid(PlayClock(), solved);
    ShowPlayTime();
}

void TForm1::ResetPlayTime() {
    Timer.Reset();
    ShowPlayTime();
}

void TForm1::ShowPlayTime() {
    PlayTimeLbl->setText(QString::fromStdString(Timer.Caption(PlayClock())));
    if (!Timer.Running())
        PlayTimeTicker->stop();
    else if (!PlayTimeTicker->isActive())
        PlayTimeTicker->start();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized())
            Timer.Pause(PlayClock());
        else
            Timer.Resume(PlayClock());
        ShowPlayTime();
    }
    if (event->type() == QEvent::PaletteChange)
        ColourFooterLink();
    QMainWindow::changeEvent(event);
}
