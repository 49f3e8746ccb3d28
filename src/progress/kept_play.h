#pragma once
// The puzzle in play, kept between runs of the window: the case, what the grid
// and the pool show, the undo history, the clock and the help taken, so that
// "Continue last puzzle" brings it back exactly. Kept in the player's data
// folder as a small INI file, written with the safe save.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/play_timer.h"
#include "play/undo_history.h"
#include "puzzle/caserec.h"

inline constexpr const char* kKeptPlayFileName = "tessel-play.ini";

struct KeptPlay {
    TCaserec Case;
    std::vector<std::int32_t> HintOrder;
    bool CaseModified = false;
    // The window's choices that go with the case: the duplicates box and the
    // dictionary (0 medium, 1 large).
    bool Duplicates = false;
    std::int32_t DictionaryChoice = 0;
    PlayState Shown;
    UndoHistory History;
    PlayTimer::Kept Time;
    // A next step, a revealed hint or a letter check was used on this case.
    bool Helped = false;
    // The date (YYYY-MM-DD) of the puzzle of the day this case is; "" for another case.
    std::string DayOfPuzzle;
};

// What tells one puzzle from another whatever hints it shows: its size and
// solution, or for a case without one its letters.
std::string PuzzleOfCase(const TCaserec& c);

// The file's text, and the play it holds: nothing for a text that is not a
// kept play of this program or whose grids do not fit its case.
std::string KeptPlayText(const KeptPlay& play);
std::optional<KeptPlay> ParseKeptPlay(std::string_view text);

// Reading and writing the file; a missing or unusable file reads as nothing.
std::optional<KeptPlay> ReadKeptPlay(const std::string& path);
bool SaveKeptPlay(const std::string& path, const KeptPlay& play, std::string& reason);
