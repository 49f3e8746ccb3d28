// Game menu "New puzzle with one answer": a generated grid with the fewest
// hints that leave it the only answer under the duplicates box's rule.

#include <QCheckBox>

#include "app/U_Tessel3.h"
#include "generator/grid_filler.h"
#include "generator/unique_hints.h"
#include "puzzle/case.h"
#include "util/random.h"

void TForm1::OneAnswerClick() {
    if (IsBusy() || !ConfirmSaveCase())
        return;
    ClearForGenerate();
    const int size = CurCase.Size;
    // The rule holds for the whole command, whatever the box does meanwhile.
    const bool duplicates = Duplicates->isChecked();
    const std::vector<std::string> words = GeneratorWords(size);
    std::optional<std::string> grid = GenerateSolutionGrid(TablesForGenerate(size), !duplicates);
    std::string hintLetters;
    if (grid) {
        const std::optional<std::vector<int>> hints =
            ChooseUniqueHints(*grid, size, words, duplicates, ProgramRandom(), [this] {
                PumpEvents();
                return Tag > 0;
            });
        if (hints)
            hintLetters = HintLetters(*grid, *hints);
        else
            grid.reset();
    }
    FinishGeneration(grid, size, hintLetters);
    // Restart hands the puzzle back as it was made: with its hints, which
    // fewer could not leave it one answer.
    if (grid)
        CurCase.StartHints = CountLetters(hintLetters);
}
