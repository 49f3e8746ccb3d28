// The window's answer count under timings that vary: counts that end at once
// or after many milliseconds, started, cancelled, waited for and left to the
// poll in random order, with random pauses around the poll's interval. Every
// text shown is the one of the count started last, shown once, and a count
// cancelled or replaced never shows.

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <chrono>
#include <random>
#include <thread>

#include "dictionary/udict.h"
#include "grading/level_status.h"
#include "solver/answer_count_gui.h"
#include "support/scripted_dialogs.h"
#include "support/stored_puzzle.h"

namespace {

struct CountedCase {
    TCaserec c;
    const WordList* words;
    std::string text; // its count's text, found beforehand
};

TCaserec Case(int size, std::string pool, std::string grid) {
    return MakeStoredPuzzle(size, std::move(pool), std::move(grid), "", 0, false).Case;
}

WordList FiveLetterWordsOf(const std::string& shippedDictionary) {
    ScriptedDialogs dialogs;
    TDic dic(dialogs);
    dic.LoadDicFile(TESSEL_SOURCE_DIR "/data/" + shippedDictionary);
    dic.SetRange('a', 5, 'z', 5);
    WordList words;
    dic.AppendPlainWords(words);
    return words;
}

TEST(AnswerCountTiming, OnlyTheCountStartedLastShowsAndOnlyOnce) {
    const WordList threeLetters = {"ANY", "BAY", "ERA", "TEA", "TUB", "URN"};
    const WordList medium = FiveLetterWordsOf("General.Dic");
    const WordList large = FiveLetterWordsOf("Full.Dic");
    // Each with a text of its own: no answer, one Easy, one Hard, two.
    std::vector<CountedCase> cases = {
        {Case(3, "AABENRTUZ", "........."), &threeLetters, ""},
        {Case(3, "AAENRTUY", "..B......"), &threeLetters, ""},
        // A few milliseconds, and some 20 ms: longer than the poll's interval.
        {Case(5, "REBUSADOREGENIEAMENDSADS", ".......................E."), &medium, ""},
        {Case(5, "PLUSHRANCEOTTARUTILEDEEDS", "........................."), &large, ""},
    };
    for (CountedCase& counted : cases)
        counted.text = *AnswersAndLevelText(counted.c, *counted.words, false);

    QObject receiver;
    const CountedCase* running = nullptr; // the count started last, until cancelled
    int shows = 0;
    TAnswerCounter counter(receiver, [&](const QString& text) {
        ++shows;
        ASSERT_NE(running, nullptr) << "a cancelled count showed " << text.toStdString();
        EXPECT_EQ(text.toStdString(), running->text);
        running = nullptr; // shown: nothing more may come
    });

    std::mt19937 random(20261231);
    const auto pause = [&] {
        const int kind = static_cast<int>(random() % 4);
        const int micros = kind == 0 ? 0 : static_cast<int>(random() % (kind == 3 ? 30000 : 3000));
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
    };
    for (int round = 0; round < 200; ++round) {
        // The count longer than the poll's interval, as often as the others together.
        const CountedCase& counted =
            cases[random() % 2 ? cases.size() - 1 : random() % cases.size()];
        counter.Start(counted.c, *counted.words, false);
        running = &counted;
        pause();
        switch (random() % 4) {
        case 0: // waited for: its text shows at once
            counter.Wait();
            EXPECT_EQ(running, nullptr) << "waited for, " << counted.text << " did not show";
            break;
        case 1: // cancelled: nothing shows, however long the poll runs
            counter.Cancel();
            running = nullptr;
            QTest::qWait(static_cast<int>(random() % 40));
            break;
        case 2: // left to the poll for a while, shown or not
            QTest::qWait(static_cast<int>(random() % 40));
            break;
        default: // replaced by the next start at once
            break;
        }
    }
    counter.Wait();
    EXPECT_GT(shows, 0);
}

} // namespace
