#include "library/puzzle_file.h"
#include "puzzle/case.h"

#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <new>

struct TPuzzleFile::Ini {
    CSimpleIniA ini{false, false, false};
};

namespace {

const char* const SizeKey = "Size";
const char* const FillLettersKey = "FillLetters";
const char* const GridLettersKey = "GridLetters";
const char* const SolutionKey = "Solution";
const char* const DictionaryKey = "Dictionary";
const char* const DuplicatesKey = "Duplicates";

int DigitValue(char ch, int base) {
    int value = 99;
    if (ch >= '0' && ch <= '9')
        value = ch - '0';
    else if (ch >= 'a' && ch <= 'f')
        value = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F')
        value = ch - 'A' + 10;
    return value < base ? value : -1;
}

bool IsLineEnd(char ch) {
    return ch == '\n' || ch == '\r';
}

// The INI reader takes a line that opens a section but never closes it as the
// start of a section name running on into the following lines, so keys would
// move between sections when the library is written back. Such a line names
// no section; it is blanked before parsing, as other lines that hold no entry
// are ignored.
std::string WithoutUnclosedSectionLines(std::string_view text) {
    std::string result(text);
    std::size_t start = 0;
    while (start < result.size()) {
        std::size_t end = start;
        while (end < result.size() && !IsLineEnd(result[end]))
            ++end;
        std::size_t first = start;
        while (first < end && (result[first] == ' ' || result[first] == '\t'))
            ++first;
        if (first < end && result[first] == '[' && result.find(']', first) >= end)
            std::fill(result.begin() + static_cast<std::ptrdiff_t>(first),
                      result.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        start = end + 1;
    }
    return result;
}

// Reads the whole file, or nothing when it is missing; an empty optional means
// the file is there but cannot be taken as a library.
std::optional<std::string> ReadLibraryText(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return std::string();
    if (ec || status.type() != fs::file_type::regular)
        return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > TPuzzleFile::MaxFileSize)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The permissions the library keeps: those of the file it replaces, or the
// usual ones of a new file.
mode_t ModeFor(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0)
        return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes text to a temporary file beside path and renames it over path.
bool ReplaceFile(const std::string& path, const std::string& text) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, text) && ::fchmod(fd, ModeFor(path)) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

} // namespace

TPuzzleFile::TPuzzleFile() : ini_(std::make_unique<Ini>()) {
    ini_->ini.SetSpaces(false);
}
TPuzzleFile::TPuzzleFile(TPuzzleFile&&) noexcept = default;
TPuzzleFile& TPuzzleFile::operator=(TPuzzleFile&&) noexcept = default;
TPuzzleFile::~TPuzzleFile() = default;

TPuzzleFile TPuzzleFile::Open(const std::string& path) {
    const std::optional<std::string> text = ReadLibraryText(path);
    if (!text) {
        TPuzzleFile unreadable;
        unreadable.readable_ = false;
        return unreadable;
    }
    return FromText(*text);
}

TPuzzleFile TPuzzleFile::FromText(std::string_view text) {
    TPuzzleFile file;
    // The reader stops at a NUL byte: what follows cannot be listed, and a
    // save must not drop it.
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) {
        text = text.substr(0, nul);
        file.readable_ = false;
    }
    const std::string cleaned = WithoutUnclosedSectionLines(text);
    if (file.ini_->ini.LoadData(cleaned.data(), cleaned.size()) < 0) {
        file.ini_->ini.Reset();
        file.ini_->ini.SetSpaces(false);
        file.readable_ = false;
    }
    file.CollectNames();
    return file;
}

void TPuzzleFile::CollectNames() {
    CSimpleIniA::TNamesDepend sections;
    ini_->ini.GetAllSections(sections);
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
    c.FillLetters = Text(section, FillLettersKey, " ");
    c.GridLetters = Text(section, GridLettersKey, " ");
    c.Solution = Text(section, SolutionKey, " ");
    c.Dictionary = Integer(section, DictionaryKey, 1);
    c.PrefilledCount = CountLetters(c.GridLetters);
    c.StartHints = c.PrefilledCount;
    stored.Duplicates = Integer(section, DuplicatesKey, 1) != 0;
    return stored;
}

void TPuzzleFile::Write(const PuzzleSection& s) {
    CSimpleIniA& ini = ini_->ini;
    const char* section = s.Name.c_str();
    ini.SetLongValue(section, SizeKey, s.Size);
    ini.SetValue(section, FillLettersKey, s.FillLetters.c_str());
    ini.SetValue(section, GridLettersKey, s.GridLetters.c_str());
    ini.SetValue(section, SolutionKey, s.Solution.c_str());
    ini.SetLongValue(section, DictionaryKey, s.Dictionary);
    ini.SetLongValue(section, DuplicatesKey, s.Duplicates ? 1 : 0);
    CollectNames();
}

std::string TPuzzleFile::ToText() const {
    std::string text;
    ini_->ini.Save(text);
    return text;
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (char ch : text) {
        const int digit = DigitValue(ch, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::string> CheckStoredPuzzle(const TCaserec& c) {
    if (c.Size < 3 || c.Size > 5)
        return "Size must be 3, 4 or 5 (" + std::to_string(c.Size) + ")";
    const std::size_t cells = static_cast<std::size_t>(c.Size * c.Size);
    const std::string count = std::to_string(cells);
    if (c.FillLetters.size() + static_cast<std::size_t>(c.PrefilledCount) != cells)
        return "Must be " + count + " Fill letters (" + c.FillLetters + ")+grid letters (" +
               c.GridLetters + ")";
    if (c.GridLetters.size() != cells)
        return "Must be " + count + " dots and grid letters (" + c.GridLetters + ")";
    if (!c.Solution.empty() && c.Solution.size() != cells)
        return "If solution exists, it m contain " + count + " letters(" + c.Solution + ")";
    return std::nullopt;
}

int EntryToSelect(const std::vector<std::string>& names, const std::string& name) {
    // Section names are matched as the INI reader matches them: A-Z as a-z.
    const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; };
    const auto sameName = [&](const std::string& entry) {
        return entry.size() == name.size() &&
               std::equal(entry.begin(), entry.end(), name.begin(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    };
    const auto found = std::find_if(names.begin(), names.end(), sameName);
    if (found != names.end())
        return static_cast<int>(found - names.begin());
    return names.empty() ? -1 : 0;
}

std::optional<std::string> CheckPuzzleName(const std::string& name) {
    const char* const refused = "Cannot save the puzzle under this name: ";
    if (name.empty())
        return std::string(refused) + "a puzzle needs a name";
    if (name.find_first_of("[]") != std::string::npos)
        return std::string(refused) + "a name must not contain \"[\" or \"]\"";
    const auto isControl = [](char ch) {
        const auto code = static_cast<unsigned char>(ch);
        return code < 0x20 || code == 0x7F;
    };
    if (std::any_of(name.begin(), name.end(), isControl))
        return std::string(refused) +
               "a name must not contain line breaks or other control characters";
    if (name.front() == ' ' || name.back() == ' ')
        return std::string(refused) + "a name must not begin or end with a space";
    return std::nullopt;
}

SaveResult WritePuzzleSection(const std::string& path, const PuzzleSection& section) {
    if (CheckPuzzleName(section.Name))
        return SaveResult::BadName;
    try {
        TPuzzleFile library = TPuzzleFile::Open(path);
        if (!library.Readable())
            return SaveResult::Unwritable;
        library.Write(section);
        return ReplaceFile(path, library.ToText()) ? SaveResult::Saved : SaveResult::Unwritable;
    } catch (const std::bad_alloc&) {
        return SaveResult::Unwritable;
    }
}

std::string SaveFailureMessage(SaveResult result, const std::string& path,
                               const std::string& name) {
    if (result == SaveResult::BadName)
        return CheckPuzzleName(name).value_or("");
    return "Unable to write to " + path;
}
