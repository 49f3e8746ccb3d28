/*
 * Fills a letter grid by rules alone, without guessing, and grades it by the rules it took.
 * PuzzleGrader narrows the dictionary once; each accepted Reason call then makes a fresh RulesRun,
 * which keeps the words still possible for each row and column, filters them against the cells and
 * the pool, and places letters by the first rule that applies. Crossings are checked only when no
 * rule places a letter. GradePuzzle counts answers only where the rules stall, and the last
 * functions put recorded steps into words.
 */
#include "grading/reasoning.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "solver/answer_count.h"

namespace {

using LetterSet = std::uint32_t; // bit L: letter 'A' + L
constexpr int kLetters = 26;

bool IsLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsEmptyCell(char c) {
    return !IsLetter(c);
}

LetterSet Bit(int letter) {
    return LetterSet{1} << letter;
}

// One run of the rules from one state. Lines are numbered 0..size-1 for the
// rows and size..2*size-1 for the columns; a line's candidates are indexes of
// words, and only ever shrink.
class RulesRun {
public:
    // The words and their letters are held by reference and must outlive the run.
    RulesRun(int size, const WordList& words, const std::vector<std::uint8_t>& letters,
             bool duplicates, bool withSteps)
        : size_(size), words_(words), letters_(letters), duplicates_(duplicates),
          withSteps_(withSteps), candidates_(static_cast<std::size_t>(2 * size)),
          seen_(static_cast<std::size_t>(2 * size * size)) {}

    Reasoning Run(const std::string& pool, const std::string& cells) {
        reasoning_.Cells = cells;
        // Whatever is not a letter from A to Z becomes '.', because Empty, EmptyCellCount and Fits
        // test for that character alone.
        for (char& cell : reasoning_.Cells)
            if (IsEmptyCell(cell))
                cell = '.';
        if (!TakePool(pool))
            return Finish(RulesOutcome::Contradiction);
        for (int line = 0; line < 2 * size_; ++line) {
            auto& list = candidates_[static_cast<std::size_t>(line)];
            list.resize(words_.size());
            for (std::size_t w = 0; w < words_.size(); ++w)
                list[w] = static_cast<int>(w);
        }
        // Each pass filters anew, since a placed letter changes both the cells and the pool. A
        // full grid is accepted only after the filter, so its rows and columns are then known to
        // be listed words. The loop ends because a pass that goes on has either filled a cell or
        // struck a candidate.
        while (true) {
            if (!FilterCandidates())
                return Finish(RulesOutcome::Contradiction);
            if (EmptyCellCount() == 0)
                return Finish(RulesOutcome::Filled);
            // The letter rules and the crossing check read these sets, so they must be taken after
            // the filter and before any rule.
            SeeLetters();
            const std::optional<bool> placed = PlaceOneStep();
            if (!placed)
                return Finish(RulesOutcome::Contradiction);
            if (*placed)
                continue;
            // The flag is set even when nothing is struck, but then the run ends as stalled; in a
            // filled grid it means that a strike was needed.
            reasoning_.CrossingCheckRan = true;
            const std::optional<bool> struck = CrossingCheck();
            if (!struck)
                return Finish(RulesOutcome::Contradiction);
            if (!*struck)
                return Finish(RulesOutcome::Stalled);
        }
    }

private:
    int CellOf(int line, int k) const {
        return line < size_ ? line * size_ + k : k * size_ + (line - size_);
    }
    // The line that crosses line at its k-th cell, and where that cell lies in it.
    int CrossingLine(int line, int k) const { return line < size_ ? size_ + k : k; }
    int PlaceInCrossing(int line) const { return line < size_ ? line : line - size_; }
    int LetterOf(int word, int k) const {
        return letters_[static_cast<std::size_t>(word * size_ + k)];
    }
    char CellAt(int cell) const { return reasoning_.Cells[static_cast<std::size_t>(cell)]; }
    bool Empty(int cell) const { return CellAt(cell) == '.'; }
    LetterSet& Seen(int line, int k) { return seen_[static_cast<std::size_t>(line * size_ + k)]; }
    std::vector<int>& Candidates(int line) { return candidates_[static_cast<std::size_t>(line)]; }

    Reasoning Finish(RulesOutcome outcome) {
        reasoning_.Outcome = outcome;
        // The result is moved out and the pool stays as the run left it, so one object serves one
        // Run.
        return std::move(reasoning_);
    }

    bool TakePool(const std::string& pool) {
        int letters = 0;
        for (char c : pool) {
            if (!IsLetter(c))
                continue;
            ++pool_[static_cast<std::size_t>(c - 'A')];
            ++letters;
        }
        // Place takes one empty cell and one pool letter together, so this equality lasts through
        // the run and a full grid means an empty pool.
        return letters == EmptyCellCount();
    }

    int EmptyCellCount() const {
        return static_cast<int>(std::count(reasoning_.Cells.begin(), reasoning_.Cells.end(), '.'));
    }

    // True when word agrees with the line's filled cells and the pool can give
    // its letters in the line's empty cells.
    bool Fits(int line, int word) const {
        // Counts what the word would draw from the pool; letters already in the grid cost nothing.
        // With one E left, a word that needs E in two empty cells fails at the second.
        std::array<int, kLetters> taken{};
        for (int k = 0; k < size_; ++k) {
            const int letter = LetterOf(word, k);
            const char cell = CellAt(CellOf(line, k));
            if (cell == '.') {
                if (++taken[static_cast<std::size_t>(letter)] >
                    pool_[static_cast<std::size_t>(letter)])
                    return false;
            } else if (cell - 'A' != letter) {
                return false;
            }
        }
        return true;
    }

    bool Complete(int line) const {
        for (int k = 0; k < size_; ++k)
            if (Empty(CellOf(line, k)))
                return false;
        return true;
    }

    // Brings every line's candidates up to the state; false when a line has none.
    bool FilterCandidates() {
        for (int line = 0; line < 2 * size_; ++line) {
            std::vector<int>& list = Candidates(line);
            // A candidate dropped here can be forgotten for good: cells are only filled and the
            // pool only shrinks, so it could not fit again later.
            std::erase_if(list, [&](int word) { return !Fits(line, word); });
            if (list.empty())
                return false;
        }
        if (duplicates_)
            return true;
        // A complete line keeps only its own word, which no other line may have.
        for (int line = 0; line < 2 * size_; ++line) {
            if (!Complete(line))
                continue;
            // The loop above left each list with at least one word, and a list emptied below ends
            // the method at once, so there is a front here. If two complete lines hold the same
            // word, striking it from the second empties that list and shows the contradiction.
            const int word = Candidates(line).front();
            for (int other = 0; other < 2 * size_; ++other) {
                if (other == line)
                    continue;
                std::vector<int>& list = Candidates(other);
                std::erase(list, word);
                if (list.empty())
                    return false;
            }
        }
        return true;
    }

    // The letters the candidates of each line have at each of its cells, and
    // those the pool holds.
    void SeeLetters() {
        for (int line = 0; line < 2 * size_; ++line)
            SeeLettersOf(line);
        poolLetters_ = 0;
        for (int letter = 0; letter < kLetters; ++letter)
            if (pool_[static_cast<std::size_t>(letter)] > 0)
                poolLetters_ |= Bit(letter);
    }
    // The sets are cleared first because candidates only shrink, and a letter whose last word has
    // gone must vanish. CrossingCheckOf calls this for a single line after striking words from it.
    void SeeLettersOf(int line) {
        for (int k = 0; k < size_; ++k)
            Seen(line, k) = 0;
        for (int word : Candidates(line))
            for (int k = 0; k < size_; ++k)
                Seen(line, k) |= Bit(LetterOf(word, k));
    }

    // The letters an empty cell allows: those of its row's and its column's
    // candidates there that the pool holds.
    LetterSet Allowed(int cell) {
        const int row = cell / size_, column = cell % size_;
        // If the row's words have A or E here, the column's E or T, and the pool still holds all
        // three, only E remains. An empty result means the grid cannot be completed from this
        // state.
        return Seen(row, column) & Seen(size_ + column, row) & poolLetters_;
    }

    // Candidates and seen letters are not brought up to date here, so a rule that has placed its
    // letters must return to the loop in Run before another rule looks at them.
    void Place(int cell, int letter) {
        reasoning_.Cells[static_cast<std::size_t>(cell)] = static_cast<char>('A' + letter);
        --pool_[static_cast<std::size_t>(letter)];
    }

    void Record(ReasonStep step) {
        if (withSteps_)
            reasoning_.Steps.push_back(std::move(step));
    }

    // Places the letters of the first rule that gives any: true when it did,
    // false when none does, nothing when a cell or a pool letter has no place.
    std::optional<bool> PlaceOneStep() {
        if (PlaceOneWord())
            return true;
        const std::optional<bool> letter = PlaceOneLetter();
        // Both a contradiction and a placed letter end the step; only a plain false lets the next
        // rule try.
        if (!letter || *letter)
            return letter;
        return PlaceLastLetters();
    }

    bool PlaceOneWord() {
        for (int line = 0; line < 2 * size_; ++line) {
            // A complete line also has a single candidate. Without the second test it would be
            // reported as a step that fills no cell, over and over, and Run would not end.
            if (Candidates(line).size() != 1 || Complete(line))
                continue;
            const int word = Candidates(line).front();
            ReasonStep step;
            step.Rule = StepRule::OneWord;
            step.Line = {line < size_, line < size_ ? line : line - size_};
            step.Word = words_[static_cast<std::size_t>(word)];
            for (int k = 0; k < size_; ++k) {
                const int cell = CellOf(line, k);
                if (!Empty(cell))
                    continue;
                // The pool has these letters, as Fits checked the whole word against it in this
                // pass.
                Place(cell, LetterOf(word, k));
                step.Cells.push_back(cell);
            }
            std::sort(step.Cells.begin(), step.Cells.end());
            Record(std::move(step));
            return true;
        }
        return false;
    }

    std::optional<bool> PlaceOneLetter() {
        for (int cell = 0; cell < size_ * size_; ++cell) {
            if (!Empty(cell))
                continue;
            const LetterSet allowed = Allowed(cell);
            if (allowed == 0)
                return std::nullopt;
            // Two or more letters leave the cell open, and the search goes on to the next one.
            if (std::popcount(allowed) != 1)
                continue;
            // With one bit set, the count of zeros below it is the letter's number: bit 4 alone
            // gives 4, which is E.
            const int letter = std::countr_zero(allowed);
            Place(cell, letter);
            ReasonStep step;
            step.Rule = StepRule::OneLetter;
            step.Letter = static_cast<char>('A' + letter);
            step.Cells = {cell};
            Record(std::move(step));
            return true;
        }
        return false;
    }

    // The pool must be used up exactly, so each letter needs as many cells as it has copies left.
    // With two S left, three possible cells decide nothing, two cells must both be S, and a single
    // cell is a contradiction.
    std::optional<bool> PlaceLastLetters() {
        for (int letter = 0; letter < kLetters; ++letter) {
            const int left = pool_[static_cast<std::size_t>(letter)];
            if (left == 0)
                continue;
            std::vector<int> taking;
            for (int cell = 0; cell < size_ * size_; ++cell)
                if (Empty(cell) && (Allowed(cell) & Bit(letter)))
                    taking.push_back(cell);
            if (static_cast<int>(taking.size()) < left)
                return std::nullopt;
            if (static_cast<int>(taking.size()) > left)
                continue;
            // The cells were all gathered before the first is filled, because Place changes the
            // pool and the cells the search reads.
            for (int cell : taking)
                Place(cell, letter);
            ReasonStep step;
            step.Rule = StepRule::LastLetters;
            step.Letter = static_cast<char>('A' + letter);
            step.Cells = std::move(taking);
            Record(std::move(step));
            return true;
        }
        return false;
    }

    // Strikes, until nothing more goes, every candidate whose letter in an empty
    // cell no candidate of the crossing line has there: true when it struck
    // any, nothing when a line has no candidate left.
    std::optional<bool> CrossingCheck() {
        bool struckAny = false;
        // A strike can take away a letter that words of a crossing line relied on, including lines
        // already looked at, so the rounds repeat until one strikes nothing. Each further round
        // needs a strike, so this comes to an end.
        for (bool struck = true; struck;) {
            struck = false;
            for (int line = 0; line < 2 * size_; ++line) {
                const std::optional<bool> lineStruck = CrossingCheckOf(line);
                if (!lineStruck)
                    return std::nullopt;
                struck = struck || *lineStruck;
            }
            struckAny = struckAny || struck;
        }
        return struckAny;
    }

    std::optional<bool> CrossingCheckOf(int line) {
        ReasonStep step;
        step.Rule = StepRule::CrossingCheck;
        step.Line = {line < size_, line < size_ ? line : line - size_};
        std::vector<int>& list = Candidates(line);
        const std::size_t before = list.size();
        // The test reads only the seen letters of the crossing lines, not of this line, so
        // removing words while it runs does not affect its answers.
        std::erase_if(list, [&](int word) {
            if (FitsCrossings(line, word))
                return false;
            if (withSteps_)
                step.Struck.push_back(words_[static_cast<std::size_t>(word)]);
            return true;
        });
        if (list.empty())
            return std::nullopt;
        if (list.size() == before)
            return false;
        // Refreshed at once, so that lines checked later in the same round already work with the
        // narrower sets.
        SeeLettersOf(line);
        Record(std::move(step));
        return true;
    }

    bool FitsCrossings(int line, int word) {
        // Filled cells are passed over because the filter has already matched both lines' words to
        // the letter there.
        for (int k = 0; k < size_; ++k)
            if (Empty(CellOf(line, k)) &&
                !(Seen(CrossingLine(line, k), PlaceInCrossing(line)) & Bit(LetterOf(word, k))))
                return false;
        return true;
    }

    const int size_;
    const WordList& words_;
    const std::vector<std::uint8_t>& letters_;
    const bool duplicates_;
    const bool withSteps_;
    // Copies of each letter not yet placed, by letter number from 0 for A.
    std::array<int, kLetters> pool_{};
    LetterSet poolLetters_ = 0; // as SeeLetters found them
    // For each line, indexes into words_ of the words still possible there, in ascending order.
    std::vector<std::vector<int>> candidates_;
    std::vector<LetterSet> seen_; // line * size + k
    Reasoning reasoning_;
};

// The letter test matters beyond spelling: letters are later stored as c - 'A' and used as indexes
// into arrays of 26 counts.
bool PlainWord(const std::string& word, int size) {
    return static_cast<int>(word.size()) == size && std::all_of(word.begin(), word.end(), IsLetter);
}

} // namespace

// letters should hold the whole grid's letters, pool and filled cells together, since a word
// outside them is dropped for good. With no letters at all, words are kept by length and
// characters alone.
PuzzleGrader::PuzzleGrader(int size, const WordList& words, bool duplicates,
                           const std::string& letters)
    : size_(size), duplicates_(duplicates) {
    std::string spelling = letters;
    std::erase_if(spelling, [](char c) { return !IsLetter(c); });
    PoolSpeller speller(spelling);
    WordList kept;
    for (const std::string& word : words)
        if (PlainWord(word, size) && (spelling.empty() || speller.Spells(word)))
            kept.push_back(word);
    // A word listed twice would count as two candidates, and PlaceOneWord would miss that only one
    // word is left.
    words_ = DistinctWords(kept);
    // The letters of word w start at w * size_, the layout LetterOf reads, so words_ must not be
    // reordered afterwards.
    for (const std::string& word : words_)
        for (char c : word)
            letters_.push_back(static_cast<std::uint8_t>(c - 'A'));
}

Reasoning PuzzleGrader::Reason(const std::string& pool, const std::string& cells,
                               bool withSteps) const {
    // Other sizes, or a cell count that does not match, are answered as a contradiction with the
    // cells handed back unchanged and no steps.
    if (size_ < 3 || size_ > 5 || static_cast<int>(cells.size()) != size_ * size_) {
        Reasoning nothing;
        nothing.Outcome = RulesOutcome::Contradiction;
        nothing.Cells = cells;
        return nothing;
    }
    // All changing state lives in this temporary run, so one grader can reason about many grids of
    // its size and letters.
    return RulesRun(size_, words_, letters_, duplicates_, withSteps).Run(pool, cells);
}

// The level means something only for a puzzle already known to have one answer: a contradiction
// would come out as Hard here, just like a stall.
PuzzleLevel LevelOfOneAnswer(const Reasoning& reasoning) {
    if (reasoning.Outcome != RulesOutcome::Filled)
        return PuzzleLevel::Hard;
    return reasoning.CrossingCheckRan ? PuzzleLevel::Medium : PuzzleLevel::Easy;
}

namespace {

// The pool with the letters taken away that the rules placed in empty cells.
std::string PoolLeft(const std::string& pool, const std::string& cells,
                     const std::string& reasoned) {
    std::string left = pool;
    for (std::size_t p = 0; p < cells.size(); ++p) {
        // Only cells that were empty before and are filled now cost a letter; given letters were
        // not in the pool.
        if (!IsEmptyCell(cells[p]) || IsEmptyCell(reasoned[p]))
            continue;
        const std::size_t at = left.find(reasoned[p]);
        // One copy goes for each placed cell, so repeats survive: the pool "SEES" with one S
        // placed leaves "EES".
        if (at != std::string::npos)
            left.erase(at, 1);
    }
    return left;
}

} // namespace

std::optional<Grading> GradePuzzle(int size, const std::string& pool, const std::string& cells,
                                   const WordList& words, bool duplicates,
                                   const std::function<bool()>& stop) {
    const PuzzleGrader grader(size, words, duplicates, pool + cells);
    Reasoning reasoning = grader.Reason(pool, cells, true);
    Grading grading;
    grading.Steps = std::move(reasoning.Steps);
    // The rules place only what is forced, so a filled grid is the one answer and needs no count.
    // A contradiction returns its steps without a level.
    if (reasoning.Outcome == RulesOutcome::Filled)
        grading.Level = LevelOfOneAnswer(reasoning);
    if (reasoning.Outcome != RulesOutcome::Stalled)
        return grading;
    // Every answer holds what the rules placed: the answers are counted from
    // where they stalled, with the words the grader kept.
    TCaserec c;
    c.Size = size;
    c.FillLetters = PoolLeft(pool, cells, reasoning.Cells);
    c.GridLetters = reasoning.Cells;
    const std::optional<int> answers = CountAnswers(c, grader.Words(), duplicates, 1, stop);
    // A stopped count gives no grading at all, which differs from a grading whose level is empty.
    if (!answers)
        return std::nullopt;
    // With any other count the level stays empty, but the steps found before the stall are still
    // returned.
    if (*answers == 1)
        grading.Level = PuzzleLevel::Hard;
    return grading;
}

std::optional<Grading> GradeCase(const TCaserec& c, const WordList& words, bool duplicates,
                                 const std::function<bool()>& stop) {
    return GradePuzzle(c.Size, c.FillLetters, c.GridLetters, words, duplicates, stop);
}

std::optional<PuzzleLevel> LevelWithinSteps(const TCaserec& c, const WordList& words,
                                            bool duplicates, long mostSteps) {
    // With mostSteps at 100, the first 100 questions let the count go on and the 101st stops it.
    // The rules themselves are not counted, as only CountAnswers is given this function. Callers
    // cannot tell running out of steps from a puzzle without exactly one answer, as both give
    // nothing.
    long steps = 0;
    const std::optional<Grading> grading =
        GradeCase(c, words, duplicates, [&steps, mostSteps] { return ++steps > mostSteps; });
    return grading ? grading->Level : std::nullopt;
}

std::string GradingName(const Grading& grading) {
    return grading.Level ? LevelName(*grading.Level) : "not one answer";
}

std::string LineName(GridLine line) {
    return (line.Row ? "row " : "column ") + std::to_string(line.Index + 1);
}

// Cells count from 0 and names from 1: cell 6 in a grid of size 4 is row 2, column 3.
std::string CellName(int cell, int size) {
    return "row " + std::to_string(cell / size + 1) + ", column " + std::to_string(cell % size + 1);
}

namespace {

// One or two words are spelled out; from three on only their number is given, which keeps the
// sentence short however many were struck.
std::string WordsText(const std::vector<std::string>& words) {
    if (words.size() == 1)
        return words.front();
    if (words.size() == 2)
        return words[0] + " and " + words[1];
    return std::to_string(words.size()) + " words";
}

} // namespace

std::string StepReason(const ReasonStep& step, int size) {
    switch (step.Rule) {
    case StepRule::OneWord:
        return "Only " + step.Word + " fits " + LineName(step.Line);
    case StepRule::OneLetter:
        return std::string("Only ") + step.Letter + " fits " + CellName(step.Cells.front(), size);
    case StepRule::LastLetters:
        if (step.Cells.size() == 1)
            return std::string("Only one cell can take the last ") + step.Letter;
        // The rule applies only when cells and copies are equal in number, so one count serves for
        // both: "Only 2 cells can take the last 2 Ss".
        return "Only " + std::to_string(step.Cells.size()) + " cells can take the last " +
               std::to_string(step.Cells.size()) + " " + step.Letter + "s";
    case StepRule::CrossingCheck:
        // The verb follows the number of words struck, and the crossing lines are of the other
        // kind than the step's own: a row's words fail against columns.
        return WordsText(step.Struck) + (step.Struck.size() == 1 ? " does" : " do") +
               " not fit the " + (step.Line.Row ? "columns" : "rows") + " crossing " +
               LineName(step.Line);
    }
    return "";
}

// Both letter rules share the mark R2. Cells 1 and 11 of a grid of size 4 taking S give "R2 row 1,
// column 2; row 3, column 4 S".
std::string StepLine(const ReasonStep& step, int size) {
    switch (step.Rule) {
    case StepRule::OneWord:
        return "R1 " + LineName(step.Line) + " " + step.Word;
    case StepRule::OneLetter:
    case StepRule::LastLetters: {
        std::string line = "R2 ";
        for (std::size_t i = 0; i < step.Cells.size(); ++i)
            line += (i > 0 ? "; " : "") + CellName(step.Cells[i], size);
        return line + " " + step.Letter;
    }
    case StepRule::CrossingCheck: {
        std::string line = "R3 " + LineName(step.Line);
        // Unlike StepReason, this names every struck word, however many there are.
        for (const std::string& word : step.Struck)
            line += " -" + word;
        return line;
    }
    }
    return "";
}
