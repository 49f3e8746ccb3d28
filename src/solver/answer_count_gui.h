#pragma once
// The window's answer count: counts the answers of a case on a worker thread
// and, for one answer, grades its level, so that the window never waits for
// it, and hands the status bar's text back to the GUI thread. One count runs
// at a time; a new one cancels the last.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "puzzle/caserec.h"

class TAnswerCounter {
public:
    // show: called on receiver's thread with the text of each finished count.
    TAnswerCounter(QObject& receiver, std::function<void(const QString&)> show);
    ~TAnswerCounter();
    TAnswerCounter(const TAnswerCounter&) = delete;
    TAnswerCounter& operator=(const TAnswerCounter&) = delete;

    // Counts c's answers from words (its length, upper case) under the rule,
    // and grades it when it has one.
    void Start(TCaserec c, std::vector<std::string> words, bool duplicates);
    // Abandons the running count; its result never arrives.
    void Cancel();
    // Waits for the running count and delivers its text at once.
    void Wait();

private:
    void Join();

    QObject& receiver_;
    std::function<void(const QString&)> show_;
    std::thread worker_;
    std::atomic<bool> cancelled_{false};
    std::uint64_t generation_ = 0; // the count whose text may still be shown
};
