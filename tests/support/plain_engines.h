#pragma once
// The search and the generator written the plain way, step by step as the
// algorithms read: every candidate of a slot is scanned and tested cell by
// cell, every placement copies the grid, every row prefix is binary-searched.
// They are the yardstick the fast engines are measured against and must agree
// with: same solutions in the same order, same grids for the same draws.
//
// PlainSearch with a trace is the literal walk: every word that fits the cells
// is tried, with its Trying and Removing lines, and the pool is compared with
// full grids only. Without a trace a word is tried only when the pool still
// holds the letters it adds; the solutions are the same either way.

#include <optional>
#include <string>
#include <vector>

#include "generator/grid_filler.h"
#include "solver/search_engine.h"

SearchResult PlainSearch(const SearchPlan& plan, bool duplicates, const SearchEvents& events);

// What the solution memo shows after a whole traced search, from the literal
// walk: the preparation lines, every step, each solution as its block.
std::vector<std::string> PlainTracedMemo(const SearchPlan& plan, bool duplicates);

std::optional<std::string> PlainGenerate(const std::vector<std::string>& sortedWords, int size,
                                         const GenerateEvents& events);

// True when the solutions first stand, in order, at the start of all: what a
// stopped or cut-off search reports against a whole one.
bool StartsWith(const std::vector<std::string>& all, const std::vector<std::string>& first);
