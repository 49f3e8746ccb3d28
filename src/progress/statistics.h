#pragma once
// The record of play: every puzzle solved, with its day, size, level, time and
// whether help was taken (a next step, a revealed hint, a letter check), and
// what the Statistics command shows of it: counts, best and median times per
// size and level, help apart, and the streaks of days with a solved puzzle.
// Kept in the player's data folder as an INI file, written with the safe save.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kStatisticsFileName = "tessel-statistics.ini";

struct SolveRecord {
    std::string Day; // YYYY-MM-DD, the player's local date
    int Size = 3;
    std::string Level; // "Easy", "Medium", "Hard"; "" for a puzzle without one
    bool Helped = false;
    std::int64_t Seconds = 0;
    bool OfTheDay = false; // the puzzle of the day of Day
    bool operator==(const SolveRecord&) const = default;
};

struct Statistics {
    std::vector<SolveRecord> Solves; // in the order they were solved
    bool operator==(const Statistics&) const = default;
};

// The file's text and its solves; lines that are no solve of ours are passed over.
std::string StatisticsText(const Statistics& stats);
Statistics ParseStatistics(std::string_view text);
// A missing or unreadable file holds no solves.
Statistics ReadStatistics(const std::string& path);
bool SaveStatistics(const std::string& path, const Statistics& stats, std::string& reason);
// Adds one solve to the file as it stands on disk.
bool AddSolve(const std::string& path, const SolveRecord& solve, std::string& reason);

// The solves of one size and level, helped or not.
struct SolveGroup {
    int Size = 3;
    std::string Level;
    bool Helped = false;
    int Count = 0;
    std::int64_t BestSeconds = 0;
    std::int64_t MedianSeconds = 0; // of an even count, the mean of the middle two
    bool operator==(const SolveGroup&) const = default;
};
// By size, then level (none, Easy, Medium, Hard), unhelped before helped.
std::vector<SolveGroup> GroupSolves(const Statistics& stats);

struct Streaks {
    int Current = 0; // days in a row up to today, or up to yesterday while today has none yet
    int Longest = 0;
    bool operator==(const Streaks&) const = default;
};
// today: YYYY-MM-DD.
Streaks DayStreaks(const Statistics& stats, const std::string& today);

// The text of the Statistics message for the day today (YYYY-MM-DD).
std::string StatisticsReport(const Statistics& stats, const std::string& today);

// The day as YYYY-MM-DD, and the day a text names; nothing for text that is no date.
std::string DayText(int year, unsigned month, unsigned day);
std::optional<std::int64_t> DayNumber(std::string_view day);

// The player's local date now, YYYY-MM-DD.
std::string LocalToday();
