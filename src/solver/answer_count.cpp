/*
 * Counts a case's solutions with the search and words the number for display. The case's letters
 * and distinct words become a plan, which the search walks while reporting through two callbacks.
 * One counts solutions until just past the cap, the other passes on the caller's wish to stop.
 */
#include "solver/answer_count.h"

#include <unordered_set>

#include "solver/search_engine.h"

WordList DistinctWords(const WordList& words) {
    WordList distinct;
    std::unordered_set<std::string> seen;
    for (const std::string& word : words)
        if (seen.insert(word).second)
            distinct.push_back(word);
    return distinct;
}

std::string StartingCells(const TCaserec& c) {
    std::string cells(static_cast<std::size_t>(c.Size * c.Size), ' ');
    for (std::size_t i = 0; i < cells.size() && i < c.GridLetters.size(); ++i)
        if (c.GridLetters[i] != '.')
            cells[i] = c.GridLetters[i];
    return cells;
}

std::optional<int> CountAnswers(const TCaserec& c, const WordList& words, bool duplicates, int cap,
                                const std::function<bool()>& stop) {
    const SearchPlan plan =
        PrepareSearch(c.Size, LetterPool(c), StartingCells(c), DistinctWords(words));
    SearchEvents events;
    bool cancelled = false;
    events.Pump = [&stop, &cancelled] {
        // Once stop has said true it is not asked again, and the flag later tells an abandoned
        // count from a finished one.
        cancelled = cancelled || (stop && stop());
        return cancelled;
    };
    int count = 0;
    // With cap 1000 the 1001st solution still raises count but returns false, so 1001 stands for
    // "more than the cap".
    events.Solution = [&count, cap](const std::string&) { return ++count <= cap; };
    RunSearch(plan, duplicates, events);
    if (cancelled)
        return std::nullopt;
    return count;
}

namespace {

// The number with a comma between every three digits: 1,000.
std::string GroupedDigits(int n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1000 the comma falls at i = 1, with three digits left; i > 0 keeps 100 from starting
        // with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

std::string AnswerCountText(int count) {
    if (count > kAnswerCap)
        return "more than " + GroupedDigits(kAnswerCap) + " answers";
    if (count == 0)
        return "No answer";
    if (count == 1)
        return "One answer";
    return GroupedDigits(count) + " answers";
}
