// Feeds arbitrary bytes to the puzzle library reader. Besides not crashing,
// every case that could be read must survive a save of another case: the
// rewritten library lists the same sections and reads the same values.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "library/puzzle_file.h"

namespace {

bool SameStored(const StoredPuzzle& a, const StoredPuzzle& b) {
    return a.Case == b.Case && a.Duplicates == b.Duplicates;
}

bool IsAddedName(const std::string& name) {
    const std::string added = "fuzz case";
    if (name.size() != added.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != added[i])
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TPuzzleFile library = TPuzzleFile::FromText(text);
    const std::vector<std::string> names = library.Names();
    std::vector<StoredPuzzle> before;
    for (const std::string& name : names) {
        before.push_back(library.Read(name));
        (void)CheckStoredPuzzle(before.back().Case);
        (void)CheckPuzzleName(name);
    }

    if (!library.Readable())
        return 0; // a save never replaces such a library

    const PuzzleSection added{
        "Fuzz case", 4, "ABCDEFGHIJKLMNO", "P...............", "PABCDEFGHIJKLMNO", 1, false};
    const TPuzzleFile reread = TPuzzleFile::FromText(WithPuzzleSection(text, added));
    const std::vector<std::string>& after = reread.Names();
    if (after.size() < names.size())
        std::abort();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (after[i] != names[i])
            std::abort();
        if (!IsAddedName(names[i]) && !SameStored(reread.Read(names[i]), before[i]))
            std::abort();
    }
    const StoredPuzzle written = reread.Read("Fuzz case");
    if (written.Case.FillLetters != added.FillLetters || written.Case.Size != 4 ||
        written.Case.Solution != added.Solution || written.Duplicates)
        std::abort();
    return 0;
}
