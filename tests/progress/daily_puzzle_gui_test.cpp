// Game menu "Puzzle of the day" with the shipped dictionaries: the window makes
// the puzzle tessel-cli daily makes for the date, shows its code, and its solve
// is marked in the statistics.

#include <QLineEdit>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "play/play_window_gui.h"
#include "progress/statistics.h"

namespace {

const char* const Solved = "You solved it! \r   Congratulations!";
const char* const Day = "2026-12-31";

std::string ShippedFile(const char* name) {
    std::ifstream in(std::string(TESSEL_BUILD_DIR "/") + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DailyWindowTest : public PlayWindowTest {
protected:
    DailyWindowTest() {
        WriteFile("General.Dic", ShippedFile("General.Dic"));
        WriteFile("Familiar.Dic", ShippedFile("Familiar.Dic"));
    }
    // tessel-cli daily's line for the day, split at its spaces.
    std::vector<std::string> ToolsPuzzle() {
        const std::string command = "'" TESSEL_CLI_PATH "' daily --dic '" +
                                    FilePath("General.Dic") + "' --date " + Day + " > '" +
                                    FilePath("daily.out") + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::istringstream in(ReadFile("daily.out"));
        std::vector<std::string> fields;
        for (std::string field; in >> field;)
            fields.push_back(field);
        return fields;
    }
};

TEST_F(DailyWindowTest, IsTheToolsPuzzleOfTheDateAndItsSolveIsMarked) {
    TForm1& w = Start();
    w.Today = [] { return std::string(Day); };
    TriggerGameCommand(QStringLiteral("Puzzle of the day"));
    const std::vector<std::string> tool = ToolsPuzzle();
    ASSERT_EQ(tool.size(), 3u);
    EXPECT_EQ(w.CurCase.Name, std::string("Puzzle of the day ") + Day);
    EXPECT_EQ(w.CurCase.Solution, tool[0]);
    EXPECT_EQ(w.CurCase.GridLetters, tool[1]);
    EXPECT_TRUE(w.DayCodeEdit->isVisible());
    EXPECT_EQ(w.DayCodeEdit->text().toStdString(), tool[2]);
    EXPECT_EQ(w.Grid->ColCount(), 5);

    std::vector<int> open;
    for (int cell = 0; cell < 25; ++cell)
        if (tool[1][static_cast<std::size_t>(cell)] == '.')
            open.push_back(cell);
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (i + 1 == open.size())
            dialogs.ExpectMessage(Solved);
        const char letter[] = {static_cast<char>(tool[0][static_cast<std::size_t>(open[i])] + 32),
                               '\0'};
        TypeIntoCell(open[i] % 5, open[i] / 5, letter);
    }
    dialogs.VerifyDone();
    const Statistics stats = ReadStatistics(FilePath(kStatisticsFileName));
    ASSERT_EQ(stats.Solves.size(), 1u);
    EXPECT_TRUE(stats.Solves[0].OfTheDay);
    EXPECT_EQ(stats.Solves[0].Size, 5);
    EXPECT_EQ(stats.Solves[0].Level, "Medium");
    EXPECT_FALSE(stats.Solves[0].Helped);
    EXPECT_NE(StatisticsReport(stats, Day).find("Puzzle of the day (2026-12-31): solved in"),
              std::string::npos);

    TriggerGameCommand(QStringLiteral("New puzzle with one answer"));
    EXPECT_FALSE(w.DayCodeEdit->isVisible()) << "another puzzle has no code of the day";
}

// A puzzle entered by hand and not saved is offered for saving before the
// day's puzzle takes its place, as every other new puzzle offers it; Cancel
// keeps it on the grid.
TEST_F(DailyWindowTest, AnUnsavedPuzzleIsOfferedForSavingFirst) {
    TForm1& w = Start();
    w.Today = [] { return std::string(Day); };
    BeginEntry("tuberaany");
    TypeIntoCell(1, 1, "r");
    QTest::mouseClick(w.SetCurrentBtn, Qt::LeftButton);
    ASSERT_TRUE(w.CaseModified);
    const TCaserec entered = w.CurCase;

    dialogs.ExpectYesNoCancel("Save current case first?", Answer::Cancel);
    TriggerGameCommand(QStringLiteral("Puzzle of the day"));
    dialogs.VerifyDone();
    EXPECT_EQ(w.CurCase.GridLetters, entered.GridLetters);
    EXPECT_EQ(w.CurCase.FillLetters, entered.FillLetters);
    EXPECT_FALSE(w.DayCodeEdit->isVisible());

    dialogs.ExpectYesNoCancel("Save current case first?", Answer::No);
    TriggerGameCommand(QStringLiteral("Puzzle of the day"));
    dialogs.VerifyDone();
    EXPECT_EQ(w.CurCase.Name, std::string("Puzzle of the day ") + Day);
}

} // namespace
