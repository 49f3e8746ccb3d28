#include "solver/answer_count_gui.h"

#include <QCheckBox>
#include <QLabel>

#include "app/U_Tessel3.h"
#include "dictionary/udict.h"
#include "grading/level_status.h"
#include "puzzle/case.h"
#include "solver/answer_count.h"

namespace {

// How often the GUI thread looks for the text while a count runs.
constexpr int kPollMs = 15;

} // namespace

TAnswerCounter::TAnswerCounter(QObject& receiver, std::function<void(const QString&)> show)
    : show_(std::move(show)) {
    poll_.setInterval(kPollMs);
    poll_.callOnTimeout(&receiver, [this] { ShowFinished(); });
}

TAnswerCounter::~TAnswerCounter() {
    Cancel();
}

void TAnswerCounter::Start(TCaserec c, std::vector<std::string> words, bool duplicates) {
    Cancel();
    worker_ = std::thread([this, c = std::move(c), words = std::move(words), duplicates] {
        std::optional<std::string> report =
            AnswersAndLevelText(c, words, duplicates, [this] { return cancelled_.load(); });
        const std::lock_guard<std::mutex> lock(mutex_);
        finished_ = std::move(report);
        ended_ = true;
    });
    poll_.start();
}

void TAnswerCounter::ShowFinished() {
    std::optional<std::string> text;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!ended_)
            return;
        text = std::exchange(finished_, std::nullopt);
        ended_ = false;
    }
    poll_.stop();
    Join();
    if (text)
        show_(QString::fromStdString(*text));
}

// The box is emptied once the worker has ended, so its text never shows.
void TAnswerCounter::Cancel() {
    cancelled_ = true;
    Join();
    cancelled_ = false;
    poll_.stop();
    const std::lock_guard<std::mutex> lock(mutex_);
    finished_.reset();
    ended_ = false;
}

void TAnswerCounter::Wait() {
    Join();
    ShowFinished();
}

void TAnswerCounter::Join() {
    if (worker_.joinable())
        worker_.join();
}

void TForm1::CountAnswersOfCase() {
    if (!AnswerCounter)
        AnswerCounter = std::make_unique<TAnswerCounter>(
            *this, [this](const QString& text) { AnswersLbl->setText(text); });
    if (!CaseIsValid(CurCase)) {
        AnswerCounter->Cancel();
        AnswersLbl->clear();
        return;
    }
    if (!MainDic.DicLoaded()) {
        AnswerCounter->Cancel();
        AnswersLbl->setText("No dictionary");
        return;
    }
    const int size = CurCase.Size;
    WordList words = WordsOfLength(size);
    AnswersLbl->setText(QString::fromUtf8("Counting answers\u2026"));
    AnswerCounter->Start(CurCase, std::move(words), Duplicates->isChecked());
}

void TForm1::WaitForAnswerCount() {
    if (AnswerCounter)
        AnswerCounter->Wait();
}
