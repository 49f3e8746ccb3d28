/*
 * Done and undone steps share one vector split at done_. Undo and Redo move that boundary and
 * return a copy, so an undone step stays until Record cuts it off or Clear empties the vector.
 */
#include "play/undo_history.h"

#include <algorithm>

UndoHistory::UndoHistory(std::vector<Step> steps, std::size_t done)
    : steps_(std::move(steps)), done_(std::min(done, steps_.size())) {}

bool ChangesPlay(const PlayState& before, const PlayState& after) {
    PlayState moved = before;
    moved.Cursor = after.Cursor;
    return moved != after;
}

bool UndoHistory::Record(PlayState before, PlayState after) {
    if (!ChangesPlay(before, after))
        return false;
    // With three steps and done_ at 1, the last two go before the new one is added.
    steps_.resize(done_);
    steps_.push_back({std::move(before), std::move(after)});
    done_ = steps_.size();
    return true;
}

void UndoHistory::TakeUnrecordedChanges(PlayState shown) {
    if (done_ > 0 && ChangesPlay(steps_[done_ - 1].After, shown))
        steps_[done_ - 1].After = std::move(shown);
}

std::optional<PlayState> UndoHistory::Undo() {
    if (!CanUndo())
        return std::nullopt;
    return steps_[--done_].Before;
}

std::optional<PlayState> UndoHistory::Redo() {
    if (!CanRedo())
        return std::nullopt;
    return steps_[done_++].After;
}

void UndoHistory::Clear() {
    steps_.clear();
    done_ = 0;
}
