#include "progress/kept_play.h"

#include <SimpleIni.h>

#include <algorithm>
#include <charconv>

#include "dictionary/dic_files.h"
#include "puzzle/case.h"
#include "util/safe_save.h"

namespace {

const char* const kSection = "Play";
const char* const kFormat = "Tessel play 1";
// A kept play holds a few thousand steps at most; anything bigger is not ours.
constexpr std::size_t kMaxFileBytes = 64 << 20;

// Values are written with every byte but letters, digits and "." as %XX, so
// that the separators below, line ends and spaces at either end stay apart.
std::string Escaped(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '.') {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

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

std::optional<long long> ParsedNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A play state on one line: its fields separated by ";", lists by ",".
std::string StateText(const PlayState& s) {
    return JoinedList(s.Cells) + ";" + Escaped(s.Pool) + ";" + std::to_string(s.Cursor.Col) + ";" +
           std::to_string(s.Cursor.Row) + ";" + std::to_string(s.HintCount) + ";" +
           (s.ManualEntry ? "1" : "0") + ";" + Escaped(s.StartFill) + ";" + Escaped(s.StartGrid) +
           ";" + JoinedList(s.Marks.Cells);
}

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
    const auto cells = static_cast<std::size_t>(c.Size * c.Size);
    return CaseIsValid(c) && c.GridLetters.size() == cells &&
           (c.Solution.empty() || c.Solution.size() == cells) &&
           PuzzleLetters(c.FillLetters, false) && PuzzleLetters(c.GridLetters, true) &&
           PuzzleLetters(c.Solution, false);
}

// A state the window can show for a case of that size.
bool FitsSize(const PlayState& s, int size) {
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

std::optional<std::vector<std::int32_t>> ParsedHintOrder(std::string_view text, int size) {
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
    if (!IsHintOrderFor(order, size))
        return std::nullopt;
    return order;
}

// "-" for a time never solved, or the seconds of its first solve; nothing for
// other text.
std::optional<std::optional<std::chrono::seconds>>
ParsedFirstSolve(std::optional<std::string_view> text) {
    if (!text)
        return std::nullopt;
    if (*text == "-")
        return std::optional<std::chrono::seconds>();
    const auto seconds = ParsedNumber(*text);
    if (!seconds || *seconds < 0)
        return std::nullopt;
    return std::optional<std::chrono::seconds>(std::chrono::seconds(*seconds));
}

// The reader of one file's keys; a missing key reads as nothing.
class Keys {
public:
    explicit Keys(const CSimpleIniA& ini) : ini_(ini) {}
    std::optional<std::string_view> Text(const char* key) const {
        const char* value = ini_.GetValue(kSection, key, nullptr);
        return value ? std::optional<std::string_view>(value) : std::nullopt;
    }
    std::optional<std::string> String(const char* key) const {
        const auto text = Text(key);
        return text ? Unescaped(*text) : std::nullopt;
    }
    std::optional<long long> Number(const char* key) const {
        const auto text = Text(key);
        return text ? ParsedNumber(*text) : std::nullopt;
    }
    std::optional<bool> Flag(const char* key) const {
        const auto number = Number(key);
        if (!number || (*number != 0 && *number != 1))
            return std::nullopt;
        return *number == 1;
    }

private:
    const CSimpleIniA& ini_;
};

std::optional<UndoHistory> ParsedHistory(const Keys& keys, int size) {
    const auto steps = keys.Number("Steps");
    const auto done = keys.Number("Done");
    if (!steps || !done || *steps < 0 || *done < 0 || *done > *steps)
        return std::nullopt;
    std::vector<UndoHistory::Step> list;
    for (long long i = 1; i <= *steps; ++i) {
        const std::string name = "Step" + std::to_string(i);
        const auto before = keys.Text((name + ".Before").c_str());
        const auto after = keys.Text((name + ".After").c_str());
        if (!before || !after)
            return std::nullopt;
        auto b = ParsedState(*before);
        auto a = ParsedState(*after);
        if (!b || !a || !FitsSize(*b, size) || !FitsSize(*a, size))
            return std::nullopt;
        list.push_back({std::move(*b), std::move(*a)});
    }
    return UndoHistory(std::move(list), static_cast<std::size_t>(*done));
}

} // namespace

std::string PuzzleOfCase(const TCaserec& c) {
    return std::to_string(c.Size) + ":" +
           (c.Solution.empty() ? c.FillLetters + c.GridLetters : c.Solution);
}

std::string KeptPlayText(const KeptPlay& play) {
    CSimpleIniA ini;
    ini.SetSpaces(false);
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
    set("CaseModified", play.CaseModified ? "1" : "0");
    set("Duplicates", play.Duplicates ? "1" : "0");
    set("Dictionary", std::to_string(play.DictionaryChoice));
    set("ClockStarted", play.Time.Started ? "1" : "0");
    set("ClockHeld", play.Time.Held ? "1" : "0");
    set("Played", std::to_string(play.Time.Played.count()));
    set("FirstSolve", play.Time.FirstSolve ? std::to_string(play.Time.FirstSolve->count()) : "-");
    set("Helped", play.Helped ? "1" : "0");
    set("DayOfPuzzle", Escaped(play.DayOfPuzzle));
    set("Shown", StateText(play.Shown));
    const auto& steps = play.History.Steps();
    set("Steps", std::to_string(steps.size()));
    set("Done", std::to_string(play.History.DoneCount()));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string name = "Step" + std::to_string(i + 1);
        set(name + ".Before", StateText(steps[i].Before));
        set(name + ".After", StateText(steps[i].After));
    }
    std::string text;
    ini.Save(text);
    return text;
}

std::optional<KeptPlay> ParseKeptPlay(std::string_view text) {
    CSimpleIniA ini;
    if (text.find('\0') != std::string_view::npos || ini.LoadData(text.data(), text.size()) < 0)
        return std::nullopt;
    const Keys keys(ini);
    if (keys.String("Format") != std::optional<std::string>(kFormat))
        return std::nullopt;
    KeptPlay play;
    TCaserec& c = play.Case;
    const auto size = keys.Number("Size");
    const auto name = keys.String("Name");
    const auto fill = keys.String("FillLetters");
    const auto grid = keys.String("GridLetters");
    const auto prefilled = keys.Number("PrefilledCount");
    const auto solution = keys.String("Solution");
    const auto caseDictionary = keys.Number("CaseDictionary");
    const auto startHints = keys.Number("StartHints");
    if (!size || *size < 3 || *size > 5 || !name || !fill || !grid || !prefilled || !solution ||
        !caseDictionary || !startHints)
        return std::nullopt;
    c.Size = static_cast<std::int32_t>(*size);
    c.Name = *name;
    c.FillLetters = *fill;
    c.GridLetters = *grid;
    c.PrefilledCount = static_cast<std::int32_t>(*prefilled);
    c.Solution = *solution;
    c.Dictionary = static_cast<std::int32_t>(*caseDictionary);
    c.StartHints = static_cast<std::int32_t>(*startHints);
    if (!CaseFits(c))
        return std::nullopt;

    const auto order = keys.Text("HintOrder");
    const auto hintOrder = order ? ParsedHintOrder(*order, c.Size) : std::nullopt;
    const auto modified = keys.Flag("CaseModified");
    const auto duplicates = keys.Flag("Duplicates");
    const auto dictionary = keys.Number("Dictionary");
    const auto started = keys.Flag("ClockStarted");
    const auto held = keys.Flag("ClockHeld");
    const auto played = keys.Number("Played");
    const auto firstSolve = ParsedFirstSolve(keys.Text("FirstSolve"));
    const auto helped = keys.Flag("Helped");
    const auto day = keys.String("DayOfPuzzle");
    const auto shownText = keys.Text("Shown");
    auto shown = shownText ? ParsedState(*shownText) : std::nullopt;
    auto history = ParsedHistory(keys, c.Size);
    if (!hintOrder || !modified || !duplicates || !dictionary || *dictionary < 0 ||
        *dictionary > 1 || !started || !held || !played || *played < 0 || !firstSolve || !helped ||
        !day || !shown || !FitsSize(*shown, c.Size) || !history)
        return std::nullopt;
    play.HintOrder = *hintOrder;
    play.CaseModified = *modified;
    play.Duplicates = *duplicates;
    play.DictionaryChoice = static_cast<std::int32_t>(*dictionary);
    play.Time.Started = *started;
    play.Time.Held = *held;
    play.Time.Played = std::chrono::milliseconds(*played);
    play.Time.FirstSolve = *firstSolve;
    play.Helped = *helped;
    play.DayOfPuzzle = *day;
    play.Shown = std::move(*shown);
    play.History = std::move(*history);
    return play;
}

std::optional<KeptPlay> ReadKeptPlay(const std::string& path) {
    TextBuffer text;
    std::string reason;
    if (!ReadWholeFile(path, kMaxFileBytes, text, reason))
        return std::nullopt;
    return ParseKeptPlay(std::string_view(text));
}

bool SaveKeptPlay(const std::string& path, const KeptPlay& play, std::string& reason) {
    return SaveWholeFile(path, KeptPlayText(play), reason);
}
