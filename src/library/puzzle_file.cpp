#include "library/puzzle_file.h"
#include "puzzle/case.h"

#include "util/message_text.h"
#include "util/safe_save.h"

#include <SimpleIni.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <new>

// Defined here so that the header needs no INI library. The three flags turn off UTF-8 storage,
// repeated keys and multi-line values.
struct TPuzzleFile::Ini {
    CSimpleIniA ini{false, false, false};
};

namespace {

using namespace puzzle_keys;

int DigitValue(char ch, int base) {
    // 99 lies above both bases in use, so a character that is no digit fails the final test. A
    // letter does so too in base 10: 'a' gives 10, which is not below 10.
    int value = 99;
    if (ch >= '0' && ch <= '9')
        value = ch - '0';
    else if (ch >= 'a' && ch <= 'f')
        value = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F')
        value = ch - 'A' + 10;
    return value < base ? value : -1;
}

// A UTF-8 signature may open the file; the INI reader passes over it.
const std::string_view Utf8Signature = "\xEF\xBB\xBF";

bool IsLineEnd(char ch) {
    return ch == '\n' || ch == '\r';
}

// The INI reader takes a line that opens a section but never closes it as the
// start of a section name running on into the following lines, so keys would
// move between sections when the library is written back. Such a line starts
// no section of a case: it is read as a section without a name ("[]"), which
// lists nothing, so that the keys after it join no case.
std::string WithoutUnclosedSectionLines(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = text.starts_with(Utf8Signature) ? Utf8Signature.size() : 0;
    result.append(text.substr(0, start));
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && !IsLineEnd(text[end]))
            ++end;
        const std::string_view line = text.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos && line[first] == '[' &&
            line.find(']', first) == std::string_view::npos)
            result.append("[]");
        else
            result.append(line);
        if (end < text.size())
            result += text[end];
        start = end + 1;
    }
    return result;
}

// The number of the line (from 1) that holds the byte at offset. A line ends,
// as the INI reader takes it, at LF, at CR LF or at a lone CR.
std::size_t LineNumberAt(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    return line;
}

// A library file's text as far as it could be read, and why not all of it
// could be (empty when it all was).
struct LibraryText {
    std::string text;
    std::string problem;
};

// Reads the whole file; a missing file is an empty text. Of a file larger than
// MaxFileSize the lines within its first MaxFileSize bytes are read, each
// ended by LF, CR LF or a lone CR.
LibraryText ReadLibraryText(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (ec)
        return {"", ec.message()};
    if (status.type() != fs::file_type::regular)
        return {"", status.type() == fs::file_type::directory ? "it is a folder"
                                                              : "it is not a regular file"};
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return {"", ec.message()};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {"", std::strerror(errno)};
    LibraryText read;
    read.text.resize(static_cast<std::size_t>(std::min(size, TPuzzleFile::MaxFileSize)));
    in.read(read.text.data(), static_cast<std::streamsize>(read.text.size()));
    if (in.bad())
        return {"", std::strerror(errno)};
    read.text.resize(static_cast<std::size_t>(in.gcount()));
    if (size > TPuzzleFile::MaxFileSize) {
        const std::size_t lastLineEnd = read.text.find_last_of("\r\n");
        read.text.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
        read.problem = "it is larger than " + std::to_string(TPuzzleFile::MaxFileSize >> 20) +
                       " MB, and the puzzles from line " +
                       std::to_string(LineNumberAt(read.text, read.text.size())) +
                       " on cannot be read";
    }
    return read;
}

} // namespace

TPuzzleFile::TPuzzleFile() : ini_(std::make_unique<Ini>()) {}
// The moves and the destructor are defined in this file because unique_ptr needs the complete Ini
// type to delete it. A moved-from object has no ini_ and must not be asked for values.
TPuzzleFile::TPuzzleFile(TPuzzleFile&&) noexcept = default;
TPuzzleFile& TPuzzleFile::operator=(TPuzzleFile&&) noexcept = default;
TPuzzleFile::~TPuzzleFile() = default;

TPuzzleFile TPuzzleFile::Open(const std::string& path) {
    const LibraryText read = ReadLibraryText(path);
    TPuzzleFile file = FromText(read.text);
    if (!read.problem.empty())
        file.problem_ = read.problem;
    return file;
}

TPuzzleFile TPuzzleFile::FromText(std::string_view text) {
    TPuzzleFile file;
    // The reader stops at a NUL byte: what follows cannot be listed, and a
    // save must not drop it.
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) {
        file.problem_ = "line " + std::to_string(LineNumberAt(text, nul)) +
                        " holds a NUL byte, and the puzzles from there on cannot be read";
        text = text.substr(0, nul);
    }
    const std::string cleaned = WithoutUnclosedSectionLines(text);
    if (file.ini_->ini.LoadData(cleaned.data(), cleaned.size()) < 0) {
        file.ini_->ini.Reset();
        file.problem_ = "there is not enough memory to read it";
    }
    file.CollectNames();
    return file;
}

std::string UnreadLibraryMessage(const std::string& path, const std::string& problem) {
    return "The puzzle library " + Shortened(path) + " cannot be read whole: " + problem;
}

void TPuzzleFile::CollectNames() {
    CSimpleIniA::TNamesDepend sections;
    ini_->ini.GetAllSections(sections);
    // The sections come ordered by name; sorting by load order restores their order in the file.
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    names_.clear();
    for (const CSimpleIniA::Entry& section : sections)
        if (*section.pItem != '\0')
            names_.emplace_back(section.pItem);
}

std::string TPuzzleFile::Text(const char* section, const char* key, const char* byDefault) const {
    return ini_->ini.GetValue(section, key, byDefault);
}

std::int32_t TPuzzleFile::Integer(const char* section, const char* key,
                                  std::int32_t byDefault) const {
    // The null default tells a missing key from a present one. Both "Size=abc" and a value beyond
    // 32 bits still end in byDefault.
    const char* value = ini_->ini.GetValue(section, key, nullptr);
    if (value == nullptr)
        return byDefault;
    return ParseWholeNumber(value).value_or(byDefault);
}

StoredPuzzle TPuzzleFile::Read(const std::string& name) const {
    const char* section = name.c_str();
    StoredPuzzle stored;
    TCaserec& c = stored.Case;
    c.Name = name;
    c.Size = Integer(section, SizeKey, 3);
    if (const char* size = ini_->ini.GetValue(section, SizeKey, nullptr);
        size && LooksLikeWholeNumber(size) && !ParseWholeNumber(size))
        stored.Refusal = std::string(SizeKey) + " must be 3, 4 or 5 (" + Shortened(size) + ")";
    c.FillLetters = Text(section, FillLettersKey, " ");
    c.GridLetters = Text(section, GridLettersKey, " ");
    c.Solution = Text(section, SolutionKey, " ");
    c.Dictionary = Integer(section, DictionaryKey, 1);
    c.PrefilledCount = CountLetters(c.GridLetters);
    c.StartHints = c.PrefilledCount;
    stored.Duplicates = Integer(section, DuplicatesKey, 1) != 0;
    return stored;
}

namespace {

// A whole number's text: its sign taken off, and its base (16 after 0x or 0X).
struct NumberText {
    bool negative = false;
    int base = 10;
    std::string_view digits;
};

NumberText SplitNumber(std::string_view text) {
    NumberText number;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        number.base = 16;
        text.remove_prefix(2);
    }
    number.digits = text;
    return number;
}

} // namespace

bool LooksLikeWholeNumber(std::string_view text) {
    const NumberText number = SplitNumber(text);
    return !number.digits.empty() &&
           std::all_of(number.digits.begin(), number.digits.end(),
                       [&](char ch) { return DigitValue(ch, number.base) >= 0; });
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    const NumberText number = SplitNumber(text);
    if (!LooksLikeWholeNumber(text))
        return std::nullopt;
    const bool negative = number.negative;
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (char ch : number.digits) {
        value = value * number.base + DigitValue(ch, number.base);
        if (value > limit)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

namespace {

// Section and key names are matched as the INI reader matches them: A-Z as a-z.
bool SameIniName(std::string_view a, std::string_view b) {
    const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; };
    // The sizes are compared first, as std::equal takes the length from a alone and would read
    // past a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::string RefusedPuzzleMessage(const std::string& name, const std::string& detail) {
    return "Error in puzzle " + Shortened(name) + ". Not loaded" + "\r" + detail;
}

std::string UnsavablePuzzleMessage(const std::string& detail) {
    return "Cannot save the current case: it could not be loaded again\r" + detail;
}

namespace {

std::vector<std::string>::const_iterator FindName(const std::vector<std::string>& names,
                                                  std::string_view name) {
    return std::find_if(names.begin(), names.end(),
                        [&](const std::string& entry) { return SameIniName(entry, name); });
}

} // namespace

int EntryToSelect(const std::vector<std::string>& names, const std::string& name) {
    const auto found = FindName(names, name);
    if (found != names.end())
        return static_cast<int>(found - names.begin());
    return names.empty() ? -1 : 0;
}

bool SamePuzzleName(std::string_view a, std::string_view b) {
    return SameIniName(a, b);
}

std::optional<std::string> SavedPuzzleName(const std::vector<std::string>& names,
                                           const std::string& name) {
    const auto found = FindName(names, name);
    if (found == names.end())
        return std::nullopt;
    return *found;
}

std::optional<std::string> CheckPuzzleName(const std::string& name) {
    const char* const refused = "Cannot save the puzzle under this name: ";
    if (name.empty())
        return std::string(refused) + "a puzzle needs a name";
    // A section name ends at the first "]", so "A]B" would be read back as "A".
    if (name.find_first_of("[]") != std::string::npos)
        return std::string(refused) + "a name must not contain \"[\" or \"]\"";
    const auto isControl = [](char ch) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto code = static_cast<unsigned char>(ch);
        return code < 0x20 || code == 0x7F;
    };
    if (std::any_of(name.begin(), name.end(), isControl))
        return std::string(refused) +
               "a name must not contain line breaks or other control characters";
    // Outer spaces are trimmed when a section line is read, so such a name would not find its own
    // section again.
    if (name.front() == ' ' || name.back() == ' ')
        return std::string(refused) + "a name must not begin or end with a space";
    return std::nullopt;
}

namespace {

// One line of library text: its content [begin, end) and its line end [end, next).
struct TextLine {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

// In "ab\r\ncd" the line at 0 gives {0, 2, 4} and the line at 4 gives {4, 6, 6}. For a begin
// inside the text, next lies beyond it, so a loop that continues at next comes to an end.
TextLine LineAt(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && !IsLineEnd(text[end]))
        ++end;
    std::size_t next = end;
    if (next < text.size())
        next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    return {begin, end, next};
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A line as the INI reader takes it: a section line names a section (a line
// that opens one without closing it names none), a key line names a key;
// comments, blank lines and lines without "=" are neither.
struct LineMeaning {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;
};

LineMeaning MeaningOf(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == ';' || line[first] == '#')
        return {};
    if (line[first] == '[') {
        // A line that opens a section without closing it ends the section
        // before and starts none a case can have.
        const std::size_t close = line.find(']', first);
        if (close == std::string_view::npos)
            return {LineMeaning::Section, {}};
        return {LineMeaning::Section, Trimmed(line.substr(first + 1, close - first - 1))};
    }
    const std::size_t equals = line.find('=', first);
    if (equals == std::string_view::npos || equals == first)
        return {};
    return {LineMeaning::Key, Trimmed(line.substr(first, equals - first))};
}

bool IsPuzzleKey(std::string_view key) {
    const char* const keys[] = {SizeKey,     FillLettersKey, GridLettersKey,
                                SolutionKey, DictionaryKey,  DuplicatesKey};
    return std::any_of(std::begin(keys), std::end(keys),
                       [&](const char* k) { return SameIniName(key, k); });
}

// The line end the file already uses, or "\n" for a file without one.
std::string_view LineEndOf(std::string_view text) {
    // The first line decides for the whole file. The result may point into text, so text must
    // outlive it.
    const TextLine first = LineAt(text, 0);
    return first.next > first.end ? text.substr(first.end, first.next - first.end) : "\n";
}

std::string PuzzleKeyLines(const PuzzleSection& s, std::string_view lineEnd) {
    std::string lines;
    const auto add = [&](const char* key, const std::string& value) {
        lines.append(key).append("=").append(value).append(lineEnd);
    };
    add(SizeKey, std::to_string(s.Size));
    add(FillLettersKey, s.FillLetters);
    add(GridLettersKey, s.GridLetters);
    add(SolutionKey, s.Solution);
    add(DictionaryKey, std::to_string(s.Dictionary));
    add(DuplicatesKey, s.Duplicates ? "1" : "0");
    return lines;
}

// A new section goes at the end, after a blank line.
void AppendSection(std::string& text, const PuzzleSection& s, std::string_view lineEnd) {
    // Two steps: finish a last line that has no line end, then add a blank line unless one is
    // there. "Size=3" becomes "Size=3\n\n" before the header, and an empty text gets neither.
    if (!text.empty() && !IsLineEnd(text.back()))
        text.append(lineEnd);
    if (!text.empty() && !text.ends_with(std::string(lineEnd) + std::string(lineEnd)))
        text.append(lineEnd);
    text.append("[").append(s.Name).append("]").append(lineEnd);
    text.append(PuzzleKeyLines(s, lineEnd));
}

} // namespace

std::string WithPuzzleSection(std::string_view text, const PuzzleSection& section) {
    const std::string_view lineEnd = LineEndOf(text);
    std::string result;
    result.reserve(text.size() + section.Name.size() + 128);
    std::size_t start = text.starts_with(Utf8Signature) ? Utf8Signature.size() : 0;
    // The signature is copied apart from the lines; left in front of the first line, it would hide
    // a "[" there.
    result.append(text.substr(0, start));
    bool inSection = false;
    std::optional<std::size_t> keysAt;      // where the first of the six key lines stood
    std::optional<std::size_t> afterHeader; // just after the section's first line
    while (start < text.size()) {
        const TextLine line = LineAt(text, start);
        const LineMeaning meaning = MeaningOf(text.substr(line.begin, line.end - line.begin));
        // Set anew at each section line, so a second section of the same name loses its old key
        // lines too.
        if (meaning.kind == LineMeaning::Section)
            inSection = SameIniName(meaning.name, section.Name);
        if (inSection && meaning.kind == LineMeaning::Key && IsPuzzleKey(meaning.name)) {
            // An offset into result, not into text. It stays valid because later lines are
            // appended behind it. For "[A]\nSize=3\n;x\n" it is 4, and the new lines go in ahead
            // of ";x".
            if (!keysAt)
                keysAt = result.size();
        } else {
            result.append(text.substr(line.begin, line.next - line.begin));
            if (inSection && meaning.kind == LineMeaning::Section && !afterHeader) {
                // A header that ends the file without a line end gets one, or the first key would
                // land on the header's line.
                if (line.next == line.end)
                    result.append(lineEnd);
                afterHeader = result.size();
            }
        }
        start = line.next;
    }
    // The old place of the keys comes first, then the spot under the first matching header, and a
    // new section is the last resort.
    if (keysAt)
        result.insert(*keysAt, PuzzleKeyLines(section, lineEnd));
    else if (afterHeader)
        result.insert(*afterHeader, PuzzleKeyLines(section, lineEnd));
    else
        AppendSection(result, section, lineEnd);
    return result;
}

namespace {

// Changes the library's text under its lock: edit gives the new text (in
// edited) or the result it ends with, and the new text replaces the file with
// the safe save. A library that exists but cannot be read whole is never
// replaced. For NotAFile and Unwritable, reason says why in words.
using LibraryEdit = std::function<SaveResult(const TPuzzleFile& library, std::string_view text,
                                             std::string& edited)>;

SaveResult EditLibrary(const std::string& path, std::chrono::milliseconds lockWait,
                       const LibraryEdit& edit, std::string& reason) {
    try {
        const std::optional<std::string> target = SaveTarget(path, reason);
        if (!target)
            return SaveResult::NotAFile;
        const std::string lockPath = *target + ".lock";
        const FileLock lock(lockPath, lockWait);
        if (lock.GetStatus() == FileLock::Status::Busy)
            return SaveResult::Busy;
        if (lock.GetStatus() != FileLock::Status::Held) {
            reason = "its lock file " + Shortened(lockPath) + " cannot be opened: " + lock.Reason();
            return SaveResult::Unwritable;
        }
        const LibraryText read = ReadLibraryText(*target);
        const TPuzzleFile library = TPuzzleFile::FromText(read.text);
        const std::string problem = read.problem.empty() ? library.Problem() : read.problem;
        if (!problem.empty()) {
            reason = "it cannot be read whole (" + problem + ")";
            return SaveResult::Unwritable;
        }
        std::string edited;
        const SaveResult result = edit(library, read.text, edited);
        if (result != SaveResult::Saved)
            return result;
        // A library is read up to MaxFileSize: past it, what the save wrote
        // could not be listed and no later save could be made.
        if (edited.size() > TPuzzleFile::MaxFileSize) {
            reason =
                "it would be larger than " + std::to_string(TPuzzleFile::MaxFileSize >> 20) + " MB";
            return SaveResult::Unwritable;
        }
        return ReplaceWholeFile(*target, edited, reason) ? SaveResult::Saved
                                                         : SaveResult::Unwritable;
    } catch (const std::bad_alloc&) {
        reason = "there is not enough memory";
        return SaveResult::Unwritable;
    }
}

} // namespace

SaveResult WritePuzzleSection(const std::string& path, const PuzzleSection& section,
                              std::string& reason, std::chrono::milliseconds lockWait) {
    if (CheckPuzzleName(section.Name))
        return SaveResult::BadName;
    return EditLibrary(
        path, lockWait,
        [&](const TPuzzleFile&, std::string_view text, std::string& edited) {
            edited = WithPuzzleSection(text, section);
            return SaveResult::Saved;
        },
        reason);
}

std::string SaveFailureMessage(SaveResult result, const std::string& path, const std::string& name,
                               const std::string& reason) {
    switch (result) {
    case SaveResult::BadName:
        return CheckPuzzleName(name).value_or("");
    case SaveResult::Busy:
        return "Unable to write to " + Shortened(path) +
               ": another program is saving to it. Try again in a moment.";
    default:
        return "Unable to write to " + Shortened(path) + ": " + reason;
    }
}

namespace {

bool IsCommentLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && (line[first] == ';' || line[first] == '#');
}

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

std::string WithoutPuzzleSection(std::string_view text, const std::string& name) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = text.starts_with(Utf8Signature) ? Utf8Signature.size() : 0;
    result.append(text.substr(0, start));
    bool inSection = false;
    // Where the run of comment (and blank) lines began that stands just before
    // the line being read inside the section: they go with a section line that
    // follows them (npos: no such run).
    std::size_t commentsFrom = std::string_view::npos;
    while (start < text.size()) {
        const TextLine line = LineAt(text, start);
        const std::string_view content = text.substr(line.begin, line.end - line.begin);
        const LineMeaning meaning = MeaningOf(content);
        if (meaning.kind == LineMeaning::Section) {
            if (inSection && commentsFrom != std::string_view::npos)
                result.append(text.substr(commentsFrom, line.begin - commentsFrom));
            inSection = SameIniName(meaning.name, name);
            commentsFrom = std::string_view::npos;
        }
        if (!inSection) {
            result.append(text.substr(line.begin, line.next - line.begin));
        } else if (IsCommentLine(content)) {
            if (commentsFrom == std::string_view::npos)
                commentsFrom = line.begin;
        } else if (!IsBlankLine(content)) {
            commentsFrom = std::string_view::npos;
        }
        start = line.next;
    }
    return result;
}

std::string WithRenamedPuzzleSection(std::string_view text, const std::string& from,
                                     const std::string& to) {
    std::string result;
    result.reserve(text.size() + to.size());
    std::size_t start = text.starts_with(Utf8Signature) ? Utf8Signature.size() : 0;
    result.append(text.substr(0, start));
    while (start < text.size()) {
        const TextLine line = LineAt(text, start);
        const LineMeaning meaning = MeaningOf(text.substr(line.begin, line.end - line.begin));
        std::size_t copied = line.begin;
        if (meaning.kind == LineMeaning::Section && SameIniName(meaning.name, from)) {
            const auto nameAt = static_cast<std::size_t>(meaning.name.data() - text.data());
            result.append(text.substr(line.begin, nameAt - line.begin)).append(to);
            copied = nameAt + meaning.name.size();
        }
        result.append(text.substr(copied, line.next - copied));
        start = line.next;
    }
    return result;
}

SaveResult DeletePuzzleSection(const std::string& path, const std::string& name,
                               std::string& reason, std::chrono::milliseconds lockWait) {
    return EditLibrary(
        path, lockWait,
        [&](const TPuzzleFile& library, std::string_view text, std::string& edited) {
            if (!SavedPuzzleName(library.Names(), name))
                return SaveResult::NotFound;
            edited = WithoutPuzzleSection(text, name);
            return SaveResult::Saved;
        },
        reason);
}

SaveResult RenamePuzzleSection(const std::string& path, const std::string& from,
                               const std::string& to, std::string& reason,
                               std::chrono::milliseconds lockWait) {
    if (CheckPuzzleName(to))
        return SaveResult::BadName;
    return EditLibrary(
        path, lockWait,
        [&](const TPuzzleFile& library, std::string_view text, std::string& edited) {
            if (!SavedPuzzleName(library.Names(), from))
                return SaveResult::NotFound;
            if (!SameIniName(from, to) && SavedPuzzleName(library.Names(), to))
                return SaveResult::NameTaken;
            edited = WithRenamedPuzzleSection(text, from, to);
            return SaveResult::Saved;
        },
        reason);
}

std::string EditFailureMessage(SaveResult result, const std::string& path, const std::string& from,
                               const std::string& to, const std::string& reason) {
    switch (result) {
    case SaveResult::NotFound:
        return "There is no saved puzzle \"" + Shortened(from) + "\" any more";
    case SaveResult::NameTaken:
        return "Cannot rename \"" + Shortened(from) + "\": a saved puzzle is already called \"" +
               Shortened(to) + "\"";
    default:
        return SaveFailureMessage(result, path, to, reason);
    }
}
