#pragma once
// The undo history of play on one case: every change the person makes to the
// grid is one step, kept as the play state before and after it, so that Undo
// puts back exactly what was shown before the step and Redo what was shown after.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/grid_play.h"
#include "play/pencil_marks.h"

// What the window shows of a case in play.
struct PlayState {
    std::vector<std::string> Cells; // the grid's texts, row by row
    std::string Pool;
    CellPos Cursor;
    std::int32_t HintCount = 0;
    bool ManualEntry = false;
    // The case's starting letters (its pool and pre-filled cells), which a
    // restart may draw anew from the case's solution.
    std::string StartFill;
    std::string StartGrid;
    PencilMarks Marks;

    bool operator==(const PlayState&) const = default;
};

// Whether after differs from before in more than the cursor.
bool ChangesPlay(const PlayState& before, const PlayState& after);

class UndoHistory {
public:
    struct Step {
        PlayState Before;
        PlayState After;
        bool operator==(const Step&) const = default;
    };

    UndoHistory() = default;
    // A history as it was kept: its steps, of which the first done are done
    // (at most all of them).
    UndoHistory(std::vector<Step> steps, std::size_t done);
    const std::vector<Step>& Steps() const { return steps_; }
    std::size_t DoneCount() const { return done_; }

    // Records a step from before to after and forgets the steps undone so far.
    // A step that only moves the cursor is not one; returns whether it was recorded.
    bool Record(PlayState before, PlayState after);
    // Takes shown, what the window shows now, as the state after the last step
    // done when it differs from that in more than the cursor: changes made since
    // that were no step of their own (the pool typed during a hand entry) then
    // come back with Redo after an Undo instead of being lost.
    void TakeUnrecordedChanges(PlayState shown);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The state before the last step done, which becomes the next step to redo;
    // nothing when no step is done.
    std::optional<PlayState> Undo();
    // The state after the next step undone, which becomes done again; nothing
    // when no step is undone.
    std::optional<PlayState> Redo();
    // Forgets every step (a new case is shown).
    void Clear();

private:
    std::vector<Step> steps_;
    std::size_t done_ = 0; // steps_[0, done_) are done, the rest undone
};
