/*
 * Turns the letters typed into the pool and the grid into a case record and words the messages
 * shown along the way. The record from HandEnteredCase goes to HandEnteredLetterCount, whose total
 * the caller compares with the cell count. A mismatch is only reported through LetterCountMessage;
 * building the record does not reject it.
 */
#include "play/manual_entry.h"

#include "play/grid_play.h"

const char* const ManualEntryQuestion = "Do you want to manually enter a new puzzle?";
const char* const SetEnteredCaseFirstMessage = "Set the hand-entered puzzle as current case first";

TCaserec HandEnteredCase(std::int32_t size, const std::string& pool,
                         const std::vector<std::string>& cells, std::int32_t dictionary) {
    TCaserec c;
    c.Size = size;
    c.FillLetters = pool;
    c.Dictionary = dictionary;
    // Cells "A", "" and "B" give "A.B" and a count of 2.
    for (const std::string& cell : cells) {
        if (CellHasLetter(cell)) {
            c.GridLetters += cell.front();
            ++c.PrefilledCount;
        } else {
            c.GridLetters += '.';
        }
    }
    c.StartHints = c.PrefilledCount;
    return c;
}

std::int32_t HandEnteredLetterCount(const TCaserec& c) {
    return static_cast<std::int32_t>(c.FillLetters.size()) + c.PrefilledCount;
}

std::string EnterLettersMessage(std::int32_t cellCount) {
    return "Enter " + std::to_string(cellCount) +
           " letters here, then enter into the grid letters from this set to be pre-filled.";
}

std::string LetterCountMessage(std::int32_t cellCount, std::int32_t total) {
    return "There must be " + std::to_string(cellCount) +
           " unused letters + prefilled grid letters\rYou have defined " + std::to_string(total) +
           " letters, correct and retry";
}
