/*
 * Writes a play as INI text and reads it back strictly, each kind of value having one function
 * that makes its text and one that parses it. Reading checks the format first, then the case,
 * whose size decides which hint order, states and undo steps fit. One missing or unfit key makes
 * the whole read give nothing, so no half-restored play gets out. Writer and reader share key
 * names and field order and have to change together.
 */
#include "progress/kept_play.h"

#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "dictionary/dic_files.h"
#include "puzzle/case.h"
#include "util/safe_save.h"

namespace {

const char* const kSection = "Play";
// Compared whole when a file is read: changing this text makes each play kept before read as
// nothing, which is the way to drop files of another layout.
const char* const kFormat = "Tessel play 1";
// A kept play holds a few thousand steps at most; anything bigger is not ours.
constexpr std::size_t kMaxFileBytes = 64 << 20;

// Values are written with every byte but letters, digits and "." as %XX, so
// that the separators below, line ends and spaces at either end stay apart.
std::string Escaped(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // A plain char can be negative for bytes above 127, and its shifted value would then index
        // hex out of range.
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '.') {
            out += c;
        } else {
            out += '%';
            // High four bits first: ";" is byte 0x3B, so it becomes "%3B".
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

// Takes upper case only, as Escaped writes it; -1 marks any other character, so "%3b" is refused
// by Unescaped.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The reverse of Escaped, though looser: a byte other than "%" is taken as it stands, even one
// that Escaped would have written as %XX. Nothing comes back for a broken escape.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: in "A%4" the sign is at 1 and 1 + 2 reaches the size of 3, so
        // the text is refused before reading past its end.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // Passes the two digits; the loop's own step passes the sign.
        i += 2;
    }
    return out;
}

// Keeps empty parts, so n separators give n + 1 parts: "a;;b" gives "a", "" and "b", and an empty
// text gives one empty part. ParsedState counts on this to find its fields by position. The parts
// are views into the text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A comma inside an item is escaped to "%2C", so each bare comma in the result is a separator.
std::string JoinedList(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        out += Escaped(items[i]);
    }
    return out;
}

std::optional<std::vector<std::string>> ParsedList(std::string_view text) {
    std::vector<std::string> items;
    // Split would give one empty part here, which would read as a list of one empty item; a list
    // without items, such as absent marks, has to come back empty.
    if (text.empty())
        return items;
    for (std::string_view part : Split(text, ',')) {
        std::optional<std::string> item = Unescaped(part);
        if (!item)
            return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

// The number has to take up the whole text: "12x", an empty text, a leading space or a value too
// large for long long all give nothing.
std::optional<long long> ParsedNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The reader of a number from low to high.
auto NumberIn(long long low, long long high = std::numeric_limits<long long>::max()) {
    return [low, high](std::string_view text) -> std::optional<long long> {
        const auto value = ParsedNumber(text);
        if (!value || *value < low || *value > high)
            return std::nullopt;
        return value;
    };
}

// The longest time in play a file can give: a hundred years, in seconds. A
// longer one is none of ours, and the clock (counting in nanoseconds) could
// not hold it.
constexpr long long kMostPlaySeconds = 100LL * 366 * 24 * 60 * 60;

// "1" or "0" (as a number: "01" and "-0" read too).
std::optional<bool> ParsedFlag(std::string_view text) {
    const auto number = NumberIn(0, 1)(text);
    return number ? std::optional<bool>(*number == 1) : std::nullopt;
}

const char* FlagText(bool on) {
    return on ? "1" : "0";
}

// A play state on one line: its fields separated by ";", lists by ",".
std::string StateText(const PlayState& s) {
    // ParsedState finds these nine fields by position, so a field added or moved here has to be
    // added or moved there. Escaped texts hold neither ";" nor ",", and numbers hold neither by
    // nature, so the line splits without doubt.
    return JoinedList(s.Cells) + ";" + Escaped(s.Pool) + ";" + std::to_string(s.Cursor.Col) + ";" +
           std::to_string(s.Cursor.Row) + ";" + std::to_string(s.HintCount) + ";" +
           FlagText(s.ManualEntry) + ";" + Escaped(s.StartFill) + ";" + Escaped(s.StartGrid) + ";" +
           JoinedList(s.Marks.Cells);
}

// Checks only the form of the line, not whether the grids and cursor suit a case; StateOfSize adds
// that with FitsSize, and the file's states are read through it.
std::optional<PlayState> ParsedState(std::string_view text) {
    const std::vector<std::string_view> f = Split(text, ';');
    if (f.size() != 9)
        return std::nullopt;
    auto cells = ParsedList(f[0]);
    auto pool = Unescaped(f[1]);
    auto col = ParsedNumber(f[2]);
    auto row = ParsedNumber(f[3]);
    auto hints = ParsedNumber(f[4]);
    auto fill = Unescaped(f[6]);
    auto grid = Unescaped(f[7]);
    auto marks = ParsedList(f[8]);
    if (!cells || !pool || !col || !row || !hints || !fill || !grid || !marks ||
        (f[5] != "0" && f[5] != "1"))
        return std::nullopt;
    PlayState s;
    s.Cells = std::move(*cells);
    s.Pool = std::move(*pool);
    s.Cursor = {static_cast<int>(*col), static_cast<int>(*row)};
    s.HintCount = static_cast<std::int32_t>(*hints);
    s.ManualEntry = f[5] == "1";
    s.StartFill = std::move(*fill);
    s.StartGrid = std::move(*grid);
    s.Marks.Cells = std::move(*marks);
    return s;
}

// Letters A to Z, and "." for an empty cell where dots are allowed.
bool PuzzleLetters(std::string_view text, bool dots) {
    return std::all_of(text.begin(), text.end(),
                       [dots](char c) { return (c >= 'A' && c <= 'Z') || (dots && c == '.'); });
}

// A case the window can show: its letters make its grid, and its solution,
// when it has one, fills it.
bool CaseFits(const TCaserec& c) {
    // For size 5 both the grid and a solution need 25 characters. The grid may have dots for empty
    // cells, while the pool and the solution may not.
    const auto cells = static_cast<std::size_t>(c.Size * c.Size);
    return CaseIsValid(c) && c.GridLetters.size() == cells &&
           (c.Solution.empty() || c.Solution.size() == cells) &&
           PuzzleLetters(c.FillLetters, false) && PuzzleLetters(c.GridLetters, true) &&
           PuzzleLetters(c.Solution, false);
}

// A state the window can show for a case of that size.
bool FitsSize(const PlayState& s, int size) {
    // Cursor positions count from 0, so a 5x5 grid takes 0 to 4 in each direction, while the hint
    // count may go up to all 25 cells. Marks may be absent altogether, but otherwise need one
    // entry for each cell.
    const auto cells = static_cast<std::size_t>(size * size);
    return s.Cells.size() == cells && (s.Marks.Cells.empty() || s.Marks.Cells.size() == cells) &&
           s.Cursor.Col >= 0 && s.Cursor.Col < size && s.Cursor.Row >= 0 && s.Cursor.Row < size &&
           s.HintCount >= 0 && s.HintCount <= size * size;
}

std::string HintOrderText(const std::vector<std::int32_t>& order) {
    std::vector<std::string> items;
    for (std::int32_t cell : order)
        items.push_back(std::to_string(cell));
    return JoinedList(items);
}

// The reader of a hint order for a case of that size.
auto HintOrderOfSize(int size) {
    return [size](std::string_view text) -> std::optional<std::vector<std::int32_t>> {
        const auto items = ParsedList(text);
        if (!items)
            return std::nullopt;
        std::vector<std::int32_t> order;
        for (const std::string& item : *items) {
            const auto cell = ParsedNumber(item);
            if (!cell)
                return std::nullopt;
            order.push_back(static_cast<std::int32_t>(*cell));
        }
        // The numbers alone prove little: the list as a whole has to be an order for this size
        // before it is handed on.
        if (!IsHintOrderFor(order, size))
            return std::nullopt;
        return order;
    };
}

// The reader of a play state that fits a case of that size.
auto StateOfSize(int size) {
    return [size](std::string_view text) -> std::optional<PlayState> {
        auto state = ParsedState(text);
        if (!state || !FitsSize(*state, size))
            return std::nullopt;
        return state;
    };
}

// "-" for a time never solved, or the seconds of its first solve; nothing for
// other text.
std::optional<std::optional<std::chrono::seconds>> ParsedFirstSolve(std::string_view text) {
    // The outer optional tells whether the text could be read, the inner one whether there was a
    // solve. A plain nullopt here would mean bad text and refuse the whole play. So "-" reads as
    // no solve, "75" as 75 seconds and "x" as nothing.
    if (text == "-")
        return std::optional<std::chrono::seconds>();
    const auto seconds = NumberIn(0, kMostPlaySeconds)(text);
    if (!seconds)
        return std::nullopt;
    return std::optional<std::chrono::seconds>(std::chrono::seconds(*seconds));
}

std::string StepKey(std::size_t step, const char* side) {
    return "Step" + std::to_string(step) + side;
}

// The reader of one file's keys, each by a function from its text to its
// value or nothing; a missing key reads as nothing.
class Keys {
public:
    // Keeps a reference only, so the INI object has to outlive this reader.
    explicit Keys(const CSimpleIniA& ini) : ini_(ini) {}
    template <typename Parse>
    auto Parsed(const std::string& key, Parse parse) const -> decltype(parse(std::string_view())) {
        // The null default sets a missing key apart from an empty value: an empty "Solution" is
        // read as a case without one, while a missing key refuses the file.
        const char* value = ini_.GetValue(kSection, key.c_str(), nullptr);
        if (!value)
            return std::nullopt;
        return parse(value);
    }
    // Puts the key's value into field; false, with field as it was, when
    // there is none.
    template <typename Parse, typename Field>
    bool Read(const std::string& key, Parse parse, Field& field) const {
        auto value = Parsed(key, parse);
        if (!value)
            return false;
        // The conversion is spelled out because the parsers give long long for numbers, while the
        // fields are narrower integers or durations, and a duration takes a bare number only
        // explicitly. The range has to be checked by the parser, before this point.
        field = Field(std::move(*value));
        return true;
    }

private:
    const CSimpleIniA& ini_;
};

// The size comes first and is held to 3 to 5, and CaseFits comes last because it compares the
// other fields with each other. When this gives false the case may be partly filled, so the caller
// has to drop it.
bool ReadCase(const Keys& keys, TCaserec& c) {
    return keys.Read("Size", NumberIn(3, 5), c.Size) && keys.Read("Name", Unescaped, c.Name) &&
           keys.Read("FillLetters", Unescaped, c.FillLetters) &&
           keys.Read("GridLetters", Unescaped, c.GridLetters) &&
           keys.Read("PrefilledCount", ParsedNumber, c.PrefilledCount) &&
           keys.Read("Solution", Unescaped, c.Solution) &&
           keys.Read("CaseDictionary", ParsedNumber, c.Dictionary) &&
           keys.Read("StartHints", ParsedNumber, c.StartHints) && CaseFits(c);
}

bool ReadHistory(const Keys& keys, int size, UndoHistory& history) {
    long long steps = 0;
    long long done = 0;
    // Steps has to be read before Done, as it is the upper limit of Done: no more steps can be
    // done than there are.
    if (!keys.Read("Steps", NumberIn(0), steps) || !keys.Read("Done", NumberIn(0, steps), done))
        return false;
    std::vector<UndoHistory::Step> list;
    // The list grows as steps are found and is not sized from the count, so a file claiming a
    // billion steps but holding two stops at the third, whose key is missing. Keys count from 1,
    // as KeptPlayText writes them.
    for (long long i = 1; i <= steps; ++i) {
        UndoHistory::Step step;
        const auto index = static_cast<std::size_t>(i);
        if (!keys.Read(StepKey(index, ".Before"), StateOfSize(size), step.Before) ||
            !keys.Read(StepKey(index, ".After"), StateOfSize(size), step.After))
            return false;
        list.push_back(std::move(step));
    }
    // Set only after each step has been read, so a failure leaves the caller's history as it was.
    history = UndoHistory(std::move(list), static_cast<std::size_t>(done));
    return true;
}

// The keys of the play of a case of that size.
bool ReadPlay(const Keys& keys, int size, KeptPlay& play) {
    // The size has to come from a case already checked, since the hint order and states are
    // measured against it. The limit for Played is the limit in seconds times 1000: 3,162,240,000
    // seconds are about 3.16e18 nanoseconds, which still fits in 64 bits, whose largest value is
    // about 9.22e18. The history is last, being the longest to read.
    return keys.Read("HintOrder", HintOrderOfSize(size), play.HintOrder) &&
           keys.Read("CaseModified", ParsedFlag, play.CaseModified) &&
           keys.Read("Duplicates", ParsedFlag, play.Duplicates) &&
           keys.Read("Dictionary", NumberIn(0, 1), play.DictionaryChoice) &&
           keys.Read("ClockStarted", ParsedFlag, play.Time.Started) &&
           keys.Read("ClockHeld", ParsedFlag, play.Time.Held) &&
           keys.Read("Played", NumberIn(0, kMostPlaySeconds * 1000), play.Time.Played) &&
           keys.Read("FirstSolve", ParsedFirstSolve, play.Time.FirstSolve) &&
           keys.Read("Helped", ParsedFlag, play.Helped) &&
           keys.Read("DayOfPuzzle", Unescaped, play.DayOfPuzzle) &&
           keys.Read("Shown", StateOfSize(size), play.Shown) &&
           ReadHistory(keys, size, play.History);
}

} // namespace

// A 3x3 case with the solution CATARETEN gives "3:CATARETEN" whichever hints it shows. Without a
// solution the pool and grid letters stand in, so there a letter moved from pool to grid does
// change the result.
std::string PuzzleOfCase(const TCaserec& c) {
    return std::to_string(c.Size) + ":" +
           (c.Solution.empty() ? c.FillLetters + c.GridLetters : c.Solution);
}

std::string KeptPlayText(const KeptPlay& play) {
    CSimpleIniA ini;
    ini.SetSpaces(false);
    // SimpleIni copies the key and value, so the temporary strings made for each call may go at
    // once.
    const auto set = [&](const std::string& key, const std::string& value) {
        ini.SetValue(kSection, key.c_str(), value.c_str());
    };
    const TCaserec& c = play.Case;
    set("Format", Escaped(kFormat));
    set("Name", Escaped(c.Name));
    set("Size", std::to_string(c.Size));
    set("FillLetters", Escaped(c.FillLetters));
    set("GridLetters", Escaped(c.GridLetters));
    set("PrefilledCount", std::to_string(c.PrefilledCount));
    set("Solution", Escaped(c.Solution));
    set("CaseDictionary", std::to_string(c.Dictionary));
    set("StartHints", std::to_string(c.StartHints));
    set("HintOrder", HintOrderText(play.HintOrder));
    set("CaseModified", FlagText(play.CaseModified));
    set("Duplicates", FlagText(play.Duplicates));
    set("Dictionary", std::to_string(play.DictionaryChoice));
    set("ClockStarted", FlagText(play.Time.Started));
    set("ClockHeld", FlagText(play.Time.Held));
    set("Played", std::to_string(play.Time.Played.count()));
    set("FirstSolve", play.Time.FirstSolve ? std::to_string(play.Time.FirstSolve->count()) : "-");
    set("Helped", FlagText(play.Helped));
    set("DayOfPuzzle", Escaped(play.DayOfPuzzle));
    set("Shown", StateText(play.Shown));
    const auto& steps = play.History.Steps();
    set("Steps", std::to_string(steps.size()));
    set("Done", std::to_string(play.History.DoneCount()));
    // Each step takes two keys, "Step1.Before" and "Step1.After" for the first, with whole states
    // on both sides.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        set(StepKey(i + 1, ".Before"), StateText(steps[i].Before));
        set(StepKey(i + 1, ".After"), StateText(steps[i].After));
    }
    std::string text;
    ini.Save(text);
    return text;
}

std::optional<KeptPlay> ParseKeptPlay(std::string_view text) {
    CSimpleIniA ini;
    // SimpleIni works with zero-ended strings, so a zero byte would cut the rest off unnoticed;
    // such a text is refused first. Its results below zero are errors.
    if (text.find('\0') != std::string_view::npos || ini.LoadData(text.data(), text.size()) < 0)
        return std::nullopt;
    const Keys keys(ini);
    KeptPlay play;
    // A missing format key gives an empty optional, which differs from the expected text and so
    // refuses the file too. The order matters: ReadPlay is given the size only once ReadCase has
    // filled and checked it.
    if (keys.Parsed("Format", Unescaped) != std::optional<std::string>(kFormat) ||
        !ReadCase(keys, play.Case) || !ReadPlay(keys, play.Case.Size, play))
        return std::nullopt;
    return play;
}

// The reason for a failed read is dropped: callers learn only that there is no play to continue.
std::optional<KeptPlay> ReadKeptPlay(const std::string& path) {
    TextBuffer text;
    std::string reason;
    if (!ReadWholeFile(path, kMaxFileBytes, text, reason))
        return std::nullopt;
    return ParseKeptPlay(std::string_view(text));
}

// The whole play is written each time, not just what changed since the last save; when this gives
// false, the window shows the reason to the player.
bool SaveKeptPlay(const std::string& path, const KeptPlay& play, std::string& reason) {
    return SaveWholeFile(path, KeptPlayText(play), reason);
}
