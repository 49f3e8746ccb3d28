#include "library/puzzle_overview.h"

#include "library/puzzle_file.h"
#include "puzzle/case.h"

namespace {

// The dictionary a stored choice loads: as loading takes it, any number above
// the large one's is the large one.
std::string DictionaryText(std::int32_t stored) {
    if (stored < 0)
        return "none";
    return stored == 0 ? "Medium" : "Large";
}

} // namespace

std::vector<PuzzleOverview> OverviewOf(const TPuzzleFile& library) {
    std::vector<PuzzleOverview> rows;
    for (const std::string& name : library.Names()) {
        const TCaserec c = library.Read(name).Case;
        const std::string side = std::to_string(c.Size);
        rows.push_back({name, side + "x" + side, DictionaryText(c.Dictionary),
                        HasFullSolution(c) ? "known" : "not known"});
    }
    return rows;
}
