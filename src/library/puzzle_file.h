#pragma once
// The puzzle library: one INI file ("PuzzleFile.ini") with a section per saved
// case. Section and key names are matched without regard to case; sections
// keep their order in the file. The file is read afresh for every load or
// save. A save edits the lines of its section only, keeping every other line
// byte for byte, and replaces the whole file at once (temporary file + rename)
// under a lock that other copies of the program take too, so a failed save
// leaves the previous library as it was and concurrent saves all land.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/caserec.h"

// The keys of a case's section.
namespace puzzle_keys {
inline constexpr const char* SizeKey = "Size";
inline constexpr const char* FillLettersKey = "FillLetters";
inline constexpr const char* GridLettersKey = "GridLetters";
inline constexpr const char* SolutionKey = "Solution";
inline constexpr const char* DictionaryKey = "Dictionary";
inline constexpr const char* DuplicatesKey = "Duplicates";
} // namespace puzzle_keys

// A case as read from its section, with the "Duplicates" setting that goes
// with it (the latter belongs to the window, not to the case).
struct StoredPuzzle {
    TCaserec Case;
    bool Duplicates = true;
    // Why the section cannot be loaded whatever the case's checks say (a whole
    // number too large for its key), naming the key; nothing when it can.
    std::optional<std::string> Refusal = std::nullopt;
};

// What a save writes into the section of the case's name.
struct PuzzleSection {
    std::string Name;
    std::int32_t Size = 3;
    std::string FillLetters;
    std::string GridLetters;
    std::string Solution;
    std::int32_t Dictionary = 0;
    bool Duplicates = false;
};

// The library's contents, parsed once from a file or from text.
class TPuzzleFile {
public:
    // Files above this size are not read: a library of saved cases stays far below it.
    static constexpr std::uintmax_t MaxFileSize = 64u << 20;

    // A missing file reads as an empty library; one that cannot be read as one
    // whose cases are those of the part that could be read (none when it
    // cannot be read at all; only the first MaxFileSize bytes of a larger one;
    // the text before a NUL byte). Readable() is false for such a file, and
    // Problem() says why, naming the line where reading stopped: a save must
    // not replace it.
    static TPuzzleFile Open(const std::string& path);
    static TPuzzleFile FromText(std::string_view text);
    TPuzzleFile(TPuzzleFile&&) noexcept;
    TPuzzleFile& operator=(TPuzzleFile&&) noexcept;
    ~TPuzzleFile();

    bool Readable() const { return problem_.empty(); }
    // Why the file could not be read whole, in words; empty when it could.
    const std::string& Problem() const { return problem_; }
    // The section names in file order (keys outside any section are not a case).
    const std::vector<std::string>& Names() const { return names_; }
    // The case of section name, with the key defaults where keys are missing
    // or not a number.
    StoredPuzzle Read(const std::string& name) const;

private:
    struct Ini;
    TPuzzleFile();
    void CollectNames();
    std::string Text(const char* section, const char* key, const char* byDefault) const;
    std::int32_t Integer(const char* section, const char* key, std::int32_t byDefault) const;

    std::unique_ptr<Ini> ini_;
    std::vector<std::string> names_;
    std::string problem_;
};

// The message shown when the library at path could not be read whole.
std::string UnreadLibraryMessage(const std::string& path, const std::string& problem);

// An integer value as the library writes and reads it: optional sign, then
// decimal digits, or 0x/0X and hexadecimal digits; it must fit in 32 bits.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);
// Whether text is written as such a value, whether it fits or not.
bool LooksLikeWholeNumber(std::string_view text);

// The first failing check of a case read from the library, as the detail
// shown to the user (long values shortened), or nothing when the case may be
// loaded: the size, the characters of a GridLetters of Size×Size characters
// (A to Z, and "." for an empty cell), the lengths of the letter strings, then
// the letters of the others (A to Z). Linear in the lengths.
std::optional<std::string> CheckStoredPuzzle(const TCaserec& c);

// Why a load would refuse the case once it is saved: CheckStoredPuzzle on the
// case as the library reads it back (its pre-filled count taken from its
// GridLetters), or nothing when it can be saved. A save checks this first, so
// that no saved puzzle is one that cannot be loaded again.
std::optional<std::string> CheckPuzzleToSave(const TCaserec& c);

// The message of a section that a load refuses: "Error in puzzle <name>. Not
// loaded", a line break and the detail.
std::string RefusedPuzzleMessage(const std::string& name, const std::string& detail);

// The message of a case that a save refuses (CheckPuzzleToSave): "Cannot save
// the current case: it could not be loaded again", a line break and the detail.
std::string UnsavablePuzzleMessage(const std::string& detail);

// The entry of names equal to name without regard to case, else the first
// entry; -1 for an empty list.
int EntryToSelect(const std::vector<std::string>& names, const std::string& name);

// Whether two names name the same section: A-Z match a-z, as the INI reader has it.
bool SamePuzzleName(std::string_view a, std::string_view b);

// The entry of names that is name without regard to case, as the library
// spells it, or nothing when there is none.
std::optional<std::string> SavedPuzzleName(const std::vector<std::string>& names,
                                           const std::string& name);

// Why a name cannot be a section of the library file, or nothing when it can.
std::optional<std::string> CheckPuzzleName(const std::string& name);

// Library text with the six keys of section set: the lines of those keys in
// the section (every part of it, named without regard to case) give way to the
// six new lines, at the place of the first of them; a missing section is added
// at the end. Every other line stays as it was, byte for byte.
std::string WithPuzzleSection(std::string_view text, const PuzzleSection& section);

// Saving stops when another program has held the library's lock this long.
inline constexpr std::chrono::milliseconds kLibraryLockWait{5000};

// NotFound and NameTaken come from deleting and renaming: the puzzle is no
// longer there, or another one already has the new name.
enum class SaveResult { Saved, BadName, Unwritable, NotAFile, Busy, NotFound, NameTaken };

// Writes the six keys into the section (WithPuzzleSection). A symbolic link is
// followed to the file it names; a folder, device or pipe in its place is not
// replaced (NotAFile). A lock file beside the library (its name + ".lock") is
// held from the read to the rename; another holder for all of lockWait gives Busy. The old file
// stays untouched unless the new one has been written in full. A library that exists but cannot be
// read whole is never replaced (Unwritable), so its cases are not lost. For
// NotAFile and Unwritable, reason says why in words.
SaveResult WritePuzzleSection(const std::string& path, const PuzzleSection& section,
                              std::string& reason,
                              std::chrono::milliseconds lockWait = kLibraryLockWait);

// The message shown to the user for a save that did not happen, with the
// reason WritePuzzleSection gave.
std::string SaveFailureMessage(SaveResult result, const std::string& path, const std::string& name,
                               const std::string& reason);

// Library text without section name: every part of it (named without regard
// to case), from its section line up to the next section, whose comment lines
// just before it stay with it. Every other line stays as it was, byte for byte.
std::string WithoutPuzzleSection(std::string_view text, const std::string& name);

// Library text with section from named to: only the names in its section lines
// change (every part of it, named without regard to case).
std::string WithRenamedPuzzleSection(std::string_view text, const std::string& from,
                                     const std::string& to);

// Deletes a saved puzzle (WithoutPuzzleSection) and renames one
// (WithRenamedPuzzleSection) with the safe save and the lock that
// WritePuzzleSection uses. NotFound when the library holds no such puzzle (any
// more); a rename onto a name that another puzzle has gives NameTaken, and a
// name the library cannot hold BadName. Nothing is written unless the result
// is Saved; reason as for WritePuzzleSection.
SaveResult DeletePuzzleSection(const std::string& path, const std::string& name,
                               std::string& reason,
                               std::chrono::milliseconds lockWait = kLibraryLockWait);
SaveResult RenamePuzzleSection(const std::string& path, const std::string& from,
                               const std::string& to, std::string& reason,
                               std::chrono::milliseconds lockWait = kLibraryLockWait);

// The message shown to the user for a delete or a rename (from to to; to is
// from for a delete) that did not happen.
std::string EditFailureMessage(SaveResult result, const std::string& path, const std::string& from,
                               const std::string& to, const std::string& reason);
