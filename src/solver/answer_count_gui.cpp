#include "solver/answer_count_gui.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

#include "app/U_Tessel3.h"
#include "dictionary/udict.h"
#include "grading/level_status.h"
#include "puzzle/case.h"
#include "solver/answer_count.h"

TAnswerCounter::TAnswerCounter(QObject& receiver, std::function<void(const QString&)> show)
    : receiver_(receiver), show_(std::move(show)) {}

TAnswerCounter::~TAnswerCounter() {
    Cancel();
}

void TAnswerCounter::Start(TCaserec c, std::vector<std::string> words, bool duplicates) {
    Cancel();
    const std::uint64_t generation = ++generation_;
    worker_ =
        std::thread([this, generation, c = std::move(c), words = std::move(words), duplicates] {
            const std::optional<std::string> report =
                AnswersAndLevelText(c, words, duplicates, [this] { return cancelled_.load(); });
            if (!report)
                return;
            const QString text = QString::fromStdString(*report);
            QMetaObject::invokeMethod(
                &receiver_,
                [this, generation, text] {
                    if (generation == generation_)
                        show_(text);
                },
                Qt::QueuedConnection);
        });
}

void TAnswerCounter::Cancel() {
    ++generation_;
    cancelled_ = true;
    Join();
    cancelled_ = false;
}

void TAnswerCounter::Wait() {
    Join();
    QCoreApplication::sendPostedEvents(&receiver_, QEvent::MetaCall);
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
