#pragma once
// The traced search: the slot-by-slot walk step for step. Level k tries every
// word of Slots[k] that fits the cells already filled (and, with duplicates
// refused, is not yet on the path), in list order, each with its Trying and
// Removing lines. The pool's letters are checked only when the grid is full:
// a full grid whose letters are not exactly the pool is not a solution, and
// the walk goes on. After a stop the levels still running go on through their
// remaining words, writing their lines, and every deeper call returns at once.

#include "solver/search_engine.h"

SearchResult RunLiteralWalk(const SearchPlan& plan, bool duplicates, const SearchEvents& events);
