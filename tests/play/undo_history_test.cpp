// The undo history of play: steps as states before and after, undo and redo in
// any order, and a history forgotten for a new case.

#include <gtest/gtest.h>

#include "play/undo_history.h"

namespace {

// The default case's start: B in the top-right cell, the rest in the pool.
PlayState Start() {
    PlayState state;
    state.Cells = {" ", " ", "B", " ", " ", " ", " ", " ", " "};
    state.Pool = "AAENRTUY";
    state.HintCount = 1;
    state.StartFill = "AAENRTUY";
    state.StartGrid = "..B......";
    return state;
}

std::size_t At(CellPos cell) {
    return static_cast<std::size_t>(cell.Row * 3 + cell.Col);
}

// Types a letter into the cursor's cell as play does: from the pool, the old
// letter back, the cursor one cell on.
PlayState Typed(PlayState state, char letter) {
    EXPECT_TRUE(PlaceFromPool(state.Pool, state.Cells[At(state.Cursor)], letter));
    state.Cursor = NextCellPos(state.Cursor, 3, 3);
    return state;
}

PlayState Emptied(PlayState state) {
    ClearCell(state.Pool, state.Cells[At(state.Cursor)], 9);
    return state;
}

PlayState MovedTo(PlayState state, CellPos cell) {
    state.Cursor = cell;
    return state;
}

// Records each state as a step from the one before it.
UndoHistory Played(const std::vector<PlayState>& states) {
    UndoHistory history;
    for (std::size_t i = 1; i < states.size(); ++i)
        EXPECT_TRUE(history.Record(states[i - 1], states[i])) << "step " << i;
    return history;
}

TEST(UndoHistory, UndoPutsBackCellPoolAndCursorAndRedoDoesTheStepAgain) {
    const PlayState before = MovedTo(Start(), {0, 1});
    const PlayState placed = Typed(before, 'e');
    const PlayState over = Typed(MovedTo(placed, {0, 1}), 't'); // E goes back to the pool
    const PlayState emptied = Emptied(MovedTo(over, {2, 0}));   // B goes to the pool
    EXPECT_EQ(over.Pool, "AAENRUY");
    EXPECT_EQ(emptied.Pool, "AABENRUY");

    UndoHistory history = Played({before, placed});
    ASSERT_TRUE(history.Record(MovedTo(placed, {0, 1}), over));
    ASSERT_TRUE(history.Record(MovedTo(over, {2, 0}), emptied));
    EXPECT_EQ(history.Undo(), MovedTo(over, {2, 0}));
    EXPECT_EQ(history.Undo(), MovedTo(placed, {0, 1}));
    EXPECT_EQ(history.Undo(), before);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(), std::nullopt);
    EXPECT_EQ(history.Redo(), placed);
    EXPECT_EQ(history.Redo(), over);
    EXPECT_EQ(history.Redo(), emptied);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Redo(), std::nullopt);
}

TEST(UndoHistory, ACursorMoveOrAKeyThatChangesNothingIsNoStep) {
    UndoHistory history;
    EXPECT_FALSE(history.Record(Start(), MovedTo(Start(), {1, 2})));
    EXPECT_FALSE(history.Record(Start(), Start()));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(ChangesPlay(Start(), Emptied(MovedTo(Start(), {2, 0}))));
}

TEST(UndoHistory, ANewStepAfterUndoForgetsTheStepsUndone) {
    const PlayState a = Typed(Start(), 't');
    const PlayState b = Typed(a, 'u');
    UndoHistory history = Played({Start(), a, b});
    EXPECT_EQ(history.Undo(), a);
    EXPECT_EQ(history.Undo(), Start());
    const PlayState other = Typed(Start(), 'a');
    ASSERT_TRUE(history.Record(Start(), other));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(), Start());
    EXPECT_EQ(history.Redo(), other);
}

TEST(UndoHistory, UndoAndRedoInTurnMoveOneStepEachWay) {
    std::vector<PlayState> states = {Start()};
    for (char letter : std::string("tuerany"))
        states.push_back(Typed(states.back(), letter));
    UndoHistory history = Played(states);
    const std::size_t last = states.size() - 1;
    // Undo three, redo two, undo four, redo all.
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(history.Undo(), states[last - i]);
    for (std::size_t i = 2; i >= 1; --i)
        EXPECT_EQ(history.Redo(), states[last - i]);
    for (std::size_t i = 2; i <= 5; ++i)
        EXPECT_EQ(history.Undo(), states[last - i]);
    for (std::size_t i = last - 4; i <= last; ++i)
        EXPECT_EQ(history.Redo(), states[i]);
    EXPECT_FALSE(history.CanRedo());
}

TEST(UndoHistory, AChangeMadeAfterTheLastStepComesBackWithRedo) {
    const PlayState a = Typed(Start(), 't');
    PlayState typedIntoPool = a;
    typedIntoPool.Pool += "X";
    UndoHistory history = Played({Start(), a});
    history.TakeUnrecordedChanges(typedIntoPool);
    EXPECT_EQ(history.Undo(), Start());
    EXPECT_EQ(history.Redo(), typedIntoPool);

    // Only the cursor moved: the step stays as recorded.
    history.TakeUnrecordedChanges(MovedTo(typedIntoPool, {2, 2}));
    EXPECT_EQ(history.Undo(), Start());
    EXPECT_EQ(history.Redo(), typedIntoPool);

    // With no step done there is no step to take it; the undone one stays.
    ASSERT_TRUE(history.Undo());
    history.TakeUnrecordedChanges(a);
    EXPECT_EQ(history.Redo(), typedIntoPool);
}

TEST(UndoHistory, ARestartIsOneStepBackToTheStartAndCanBeUndone) {
    PlayState played = Typed(Typed(Start(), 't'), 'u');
    played.HintCount = 3;
    played.StartFill = "AENRTUY";
    played.StartGrid = "..B..A...";
    UndoHistory history = Played({Start(), Typed(Start(), 't')});
    ASSERT_TRUE(history.Record(Typed(Start(), 't'), played));
    ASSERT_TRUE(history.Record(played, Start()));
    EXPECT_EQ(history.Undo(), played);
    EXPECT_EQ(history.Redo(), Start());
}

TEST(UndoHistory, ClearForgetsEveryStepForANewCase) {
    UndoHistory history = Played({Start(), Typed(Start(), 't'), Typed(Typed(Start(), 't'), 'u')});
    EXPECT_TRUE(history.Undo());
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(), std::nullopt);
    EXPECT_EQ(history.Redo(), std::nullopt);
}

} // namespace
