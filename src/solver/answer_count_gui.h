#pragma once
// The window's answer count: counts the answers of a case on a worker thread
// and, for one answer, grades its level, so that the window never waits for
// it. The worker leaves the status bar's text in a box under a mutex, and the
// GUI thread looks there on a timer while a count runs: nothing is posted
// from the worker. One count runs at a time; a new one cancels the last.

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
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
    // On the GUI thread: shows the text of the count that has ended, if any.
    void ShowFinished();

    std::function<void(const QString&)> show_;
    std::thread worker_;
    std::atomic<bool> cancelled_{false};
    QTimer poll_; // looks for the ended count's text
    std::mutex mutex_;
    std::optional<std::string> finished_; // under mutex_: the ended count's text
    bool ended_ = false;                  // under mutex_: the worker is done
};
