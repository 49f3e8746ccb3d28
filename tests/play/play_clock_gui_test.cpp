// The play clock in the status bar follows the grid through undo, redo and
// restart: "Solved in m:ss" with the first solve's time exactly while the grid
// is solved, and running on from where it stood while it is not.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "play/play_window_gui.h"

namespace {

using namespace std::chrono_literals;

const char* const Solved = "You solved it! \r   Congratulations!";

class PlayClockTest : public PlayWindowTest {
protected:
    TForm1& StartWithClock() {
        TForm1& w = Start();
        w.PlayClock = [this] { return now; };
        return w;
    }
    // The clock as the status bar shows it at the time given.
    std::string ClockAt(std::chrono::seconds at) {
        now = PlayTimer::Clock::time_point{} + at;
        form->ShowPlayTime();
        return form->PlayTimeLbl->text().toStdString();
    }
    void At(std::chrono::seconds at) { now = PlayTimer::Clock::time_point{} + at; }
    // The first letter at 0 s, the last at 56 s.
    void SolveTheDefaultCase() {
        At(0s);
        TypeIntoCell(0, 0, "tu");
        Key(Qt::Key_Right);
        Type("eraan");
        At(56s);
        dialogs.ExpectMessage(Solved);
        Type("y");
        dialogs.VerifyDone();
    }

    PlayTimer::Clock::time_point now{};
};

TEST_F(PlayClockTest, SolvedShowsOnlyWhileTheGridIsSolvedThroughRestartUndoAndRedo) {
    TForm1& w = StartWithClock();
    SolveTheDefaultCase();
    EXPECT_EQ(ClockAt(100s), "Solved in 0:56");
    EXPECT_FALSE(w.PlayTimeTicker->isActive());

    QTest::mouseClick(w.ResetBtn, Qt::LeftButton); // at 100 s: in play again
    EXPECT_EQ(ClockAt(110s), "1:06");
    EXPECT_TRUE(w.PlayTimeTicker->isActive());

    At(120s);
    w.Grid->setFocus();
    Undo(); // solved again: no second message, the first solve's time
    EXPECT_EQ(ClockAt(200s), "Solved in 0:56");
    EXPECT_FALSE(w.PlayTimeTicker->isActive());

    Redo(); // at 200 s the clock runs on from 76 s
    EXPECT_EQ(Letters(), "  B      ");
    EXPECT_EQ(ClockAt(204s), "1:20");
    EXPECT_TRUE(w.PlayTimeTicker->isActive());
    dialogs.VerifyDone();
}

TEST_F(PlayClockTest, ALetterTakenOutOfASolvedGridLetsTheClockRunOn) {
    TForm1& w = StartWithClock();
    SolveTheDefaultCase();
    At(60s);
    ClickCell(1, 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(ClockAt(70s), "1:06");
    Type("r"); // solved again, without a second message
    EXPECT_EQ(ClockAt(80s), "Solved in 0:56");
    EXPECT_FALSE(w.PlayTimeTicker->isActive());
    dialogs.VerifyDone();
}

} // namespace
