// The play timer in the status bar: running from the first letter placed on a
// shown case until the solved message, paused while the window is minimised.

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
    if (Timer.Running() && !PlayTimeTicker->isActive())
        PlayTimeTicker->start();
    ShowPlayTime();
}

void TForm1::StopPlayTime() {
    Timer.Stop(PlayClock());
    PlayTimeTicker->stop();
    ShowPlayTime();
}

void TForm1::ResetPlayTime() {
    Timer.Reset();
    PlayTimeTicker->stop();
    ShowPlayTime();
}

void TForm1::ShowPlayTime() {
    PlayTimeLbl->setText(QString::fromStdString(Timer.Caption(PlayClock())));
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            Timer.Pause(PlayClock());
            PlayTimeTicker->stop();
        } else {
            Timer.Resume(PlayClock());
            if (Timer.Running())
                PlayTimeTicker->start();
        }
        ShowPlayTime();
    }
    if (event->type() == QEvent::PaletteChange)
        ColourFooterLink();
    QMainWindow::changeEvent(event);
}
