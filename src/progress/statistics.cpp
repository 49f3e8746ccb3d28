/*
 * Stores solved puzzles as numbered lines of an INI file and works out a report from them: counts,
 * best and median times, and runs of days. Adding a solve reads the stored list, appends to it and
 * writes the whole of it again. Reading is lenient line by line: a line that does not parse is
 * left out and the others stay. The report needs today's date from its caller, so the same records
 * and date give the same text.
 */
#include "progress/statistics.h"

#include <SimpleIni.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "dictionary/dic_files.h"
#include "play/play_timer.h"
#include "util/safe_save.h"

namespace {

const char* const kSection = "Statistics";
constexpr std::size_t kMaxFileBytes = 64 << 20;
// The place in this list is the level's rank, which sets the order of groups in the report. The
// empty text at 0 stands for a solve without a level.
const char* const kLevels[] = {"", "Easy", "Medium", "Hard"};

// An unknown level gives 0, the same as no level, which is why ParsedSolve asks KnownLevel instead
// of relying on the rank.
int LevelRank(const std::string& level) {
    for (int i = 0; i < 4; ++i)
        if (level == kLevels[i])
            return i;
    return 0;
}

bool KnownLevel(const std::string& level) {
    return std::find(std::begin(kLevels), std::end(kLevels), level) != std::end(kLevels);
}

// "2026-12-31 5 Medium 0 123 1": day, size, level ("-" for none), helped,
// seconds, of the day.
std::string SolveLine(const SolveRecord& s) {
    // The "-" keeps the line at six fields: the reader splits at blanks, so an empty level would
    // let the next field slip into its place.
    return s.Day + " " + std::to_string(s.Size) + " " + (s.Level.empty() ? "-" : s.Level) + " " +
           (s.Helped ? "1" : "0") + " " + std::to_string(s.Seconds) + " " +
           (s.OfTheDay ? "1" : "0");
}

std::optional<SolveRecord> ParsedSolve(const std::string& line) {
    std::istringstream in(line);
    SolveRecord s;
    std::string level;
    int helped = 0, ofTheDay = 0;
    // Reading the last number has to run into the end of the line, so "... 123 1 x" is refused.
    // The two flags are read as numbers so that a 2 is noticed and refused, not taken as true.
    if (!(in >> s.Day >> s.Size >> level >> helped >> s.Seconds >> ofTheDay) || !in.eof() ||
        !DayNumber(s.Day) || s.Size < 3 || s.Size > 5 || s.Seconds < 0 || helped < 0 ||
        helped > 1 || ofTheDay < 0 || ofTheDay > 1)
        return std::nullopt;
    s.Level = level == "-" ? "" : level;
    if (!KnownLevel(s.Level))
        return std::nullopt;
    s.Helped = helped == 1;
    s.OfTheDay = ofTheDay == 1;
    return s;
}

// Takes its own copy, as sorting would disturb the caller's list. The list must not be empty, or
// the middle would lie outside it. For 60, 90, 100 and 200 the middle two are 90 and 100, giving
// 90 + 10 / 2 = 95; an odd difference rounds down.
std::int64_t Median(std::vector<std::int64_t> times) {
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    // The mean of the middle two without their sum, which a time read from a
    // file edited by hand could take past the largest number.
    return times.size() % 2 ? times[middle]
                            : times[middle - 1] + (times[middle] - times[middle - 1]) / 2;
}

std::string TimeText(std::int64_t seconds) {
    return PlayTimeText(std::chrono::seconds(seconds));
}

std::string Plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Does not say whether help was taken: StatisticsReport puts helped groups under a heading of
// their own.
std::string GroupLine(const SolveGroup& g) {
    const std::string size = std::to_string(g.Size) + "x" + std::to_string(g.Size);
    return size + (g.Level.empty() ? "" : " " + g.Level) + ": " + std::to_string(g.Count) +
           " solved" + ", best " + TimeText(g.BestSeconds) + ", median " +
           TimeText(g.MedianSeconds);
}

std::string DayOfPuzzleLine(const Statistics& stats, const std::string& today) {
    // The first matching record wins, and AddSolve appends, so solving the day's puzzle again does
    // not change the time shown.
    for (const SolveRecord& s : stats.Solves)
        if (s.OfTheDay && s.Day == today)
            return "Puzzle of the day (" + today + "): solved in " + TimeText(s.Seconds) +
                   (s.Helped ? " with help" : "");
    return "Puzzle of the day (" + today + "): not solved yet";
}

} // namespace

// The zeros in front matter: DayNumber takes ten characters exactly, so March 7 has to be
// "2026-03-07" and not "2026-3-7".
std::string DayText(int year, unsigned month, unsigned day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, month, day);
    return text;
}

// Counts days from 1970-01-01, so "1970-01-02" gives 1. Neighbouring dates differ by one across
// ends of months and years too, which DayStreaks relies on.
std::optional<std::int64_t> DayNumber(std::string_view day) {
    int y = 0;
    unsigned m = 0, d = 0;
    if (day.size() != 10 || day[4] != '-' || day[7] != '-')
        return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length, auto& value) {
        const char* first = day.data() + from;
        const auto [end, error] = std::from_chars(first, first + length, value);
        // The number has to fill its whole field, so a month of "1x" is refused though it starts
        // with a digit.
        return error == std::errc() && end == first + length;
    };
    if (!number(0, 4, y) || !number(5, 2, m) || !number(8, 2, d))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(m),
                                           std::chrono::day(d)};
    // A date such as 2026-02-30 has to stop here, as the conversion below would quietly turn it
    // into March 2.
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count();
}

std::string StatisticsText(const Statistics& stats) {
    CSimpleIniA ini;
    ini.SetSpaces(false);
    ini.SetValue(kSection, "Solves", std::to_string(stats.Solves.size()).c_str());
    for (std::size_t i = 0; i < stats.Solves.size(); ++i)
        ini.SetValue(kSection, ("Solve" + std::to_string(i + 1)).c_str(),
                     SolveLine(stats.Solves[i]).c_str());
    std::string text;
    ini.Save(text);
    return text;
}

namespace {

// The number of a solve's key, "Solve12" (in any case, as the reader matches
// names) giving 12; nothing for another key.
std::optional<long> SolveNumber(std::string_view key) {
    constexpr std::string_view prefix = "solve";
    // The length is checked first, so the later tests stay inside the key. A leading zero is
    // refused, so "Solve01" cannot compete with "Solve1" for the same number. The count's own key,
    // "Solves", passes these tests but fails below, as "s" is no number.
    if (key.size() <= prefix.size() || key[prefix.size()] == '0' ||
        !std::equal(prefix.begin(), prefix.end(), key.begin(), [](char p, char k) {
            return p == std::tolower(static_cast<unsigned char>(k));
        }))
        return std::nullopt;
    const std::string_view digits = key.substr(prefix.size());
    long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

} // namespace

// The stored count is only an upper limit: with a count of 2 and the keys Solve1 and Solve3, just
// Solve1 is read. A missing count reads as 0 and so gives no solves.
Statistics ParseStatistics(std::string_view text) {
    Statistics stats;
    CSimpleIniA ini;
    if (text.find('\0') != std::string_view::npos || ini.LoadData(text.data(), text.size()) < 0)
        return stats;
    // The solves the file holds, by their numbers up to its count: the keys are
    // gone through, not the numbers, as a count edited by hand can be any number.
    const long count = ini.GetLongValue(kSection, "Solves", 0);
    // Ordered by number, so Solve10 comes after Solve9 wherever the lines stand in the file. The
    // texts belong to the INI object and are parsed before it goes.
    std::map<long, const char*> lines;
    CSimpleIniA::TNamesDepend keys;
    ini.GetAllKeys(kSection, keys);
    for (const CSimpleIniA::Entry& key : keys)
        if (const std::optional<long> number = SolveNumber(key.pItem);
            number && *number >= 1 && *number <= count)
            lines[*number] = ini.GetValue(kSection, key.pItem);
    for (const auto& [number, line] : lines)
        if (std::optional<SolveRecord> solve = ParsedSolve(line))
            stats.Solves.push_back(std::move(*solve));
    return stats;
}

Statistics ReadStatistics(const std::string& path) {
    TextBuffer text;
    std::string reason;
    if (!ReadWholeFile(path, kMaxFileBytes, text, reason))
        return {};
    return ParseStatistics(std::string_view(text));
}

bool SaveStatistics(const std::string& path, const Statistics& stats, std::string& reason) {
    return SaveWholeFile(path, StatisticsText(stats), reason);
}

// The new solve goes last, which keeps the records in the order they were added.
bool AddSolve(const std::string& path, const SolveRecord& solve, std::string& reason) {
    Statistics stats = ReadStatistics(path);
    stats.Solves.push_back(solve);
    return SaveStatistics(path, stats, reason);
}

std::vector<SolveGroup> GroupSolves(const Statistics& stats) {
    // The key's order is the report's order: by size, then by level from none to Hard, then solves
    // without help before those with it.
    std::map<std::tuple<int, int, bool>, std::vector<std::int64_t>> times;
    for (const SolveRecord& s : stats.Solves)
        times[{s.Size, LevelRank(s.Level), s.Helped}].push_back(s.Seconds);
    std::vector<SolveGroup> groups;
    for (const auto& [key, list] : times) {
        const auto& [size, rank, helped] = key;
        // A group exists only once a time was put in it, so the smallest time and the median have
        // something to work on.
        groups.push_back({size, kLevels[rank], helped, static_cast<int>(list.size()),
                          *std::min_element(list.begin(), list.end()), Median(list)});
    }
    return groups;
}

Streaks DayStreaks(const Statistics& stats, const std::string& today) {
    // A set, so several solves on one day count once and the days come out in order whatever the
    // order of the records.
    std::set<std::int64_t> days;
    for (const SolveRecord& s : stats.Solves)
        if (const auto day = DayNumber(s.Day))
            days.insert(*day);
    Streaks streaks;
    int run = 0;
    std::int64_t previous = 0;
    for (const std::int64_t day : days) {
        // Days 100, 101 and 103 give runs of 1, 2 and 1, so the longest is 2 and the run left at
        // the end is the latest one.
        run = run > 0 && day == previous + 1 ? run + 1 : 1;
        previous = day;
        streaks.Longest = std::max(streaks.Longest, run);
    }
    const std::optional<std::int64_t> now = DayNumber(today);
    // A run that ended yesterday still counts as current, as today's solve may yet come; one that
    // ended earlier does not.
    if (now && !days.empty() && (previous == *now || previous == *now - 1))
        streaks.Current = run;
    return streaks;
}

std::string StatisticsReport(const Statistics& stats, const std::string& today) {
    if (stats.Solves.empty())
        return "No puzzle solved yet.\r\r" + DayOfPuzzleLine(stats, today);
    const std::vector<SolveGroup> groups = GroupSolves(stats);
    std::string own, helped;
    int helpedCount = 0;
    for (const SolveGroup& g : groups) {
        // Each group line starts with its own line break, so the headings below are joined to the
        // lists without one.
        std::string& list = g.Helped ? helped : own;
        list += '\r';
        list += GroupLine(g);
        helpedCount += g.Helped ? g.Count : 0;
    }
    // Each solve falls into exactly one group, so the rest were solved without help: 10 solves
    // with 3 helped leave 7.
    const int ownCount = static_cast<int>(stats.Solves.size()) - helpedCount;
    std::string text = "Puzzles solved: " + std::to_string(ownCount) + " on your own, " +
                       std::to_string(helpedCount) + " with help\r";
    if (!own.empty())
        text += "\rOn your own:" + own + "\r";
    if (!helped.empty())
        text += "\rWith help (next step, hints or a letter check):" + helped + "\r";
    const Streaks streaks = DayStreaks(stats, today);
    text += "\rCurrent streak: " + Plural(streaks.Current, "day", "days") +
            "\rLongest streak: " + Plural(streaks.Longest, "day", "days") + "\r\r" +
            DayOfPuzzleLine(stats, today);
    return text;
}

// The day changes at midnight of the computer's own time zone. The C library counts years from
// 1900 and months from 0, so 126 and 2 stand for March 2026.
std::string LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DayText(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                   static_cast<unsigned>(local.tm_mday));
}
