#pragma once
// The letter grid for screen readers: a table whose cells each tell their row
// and column (counted from 1, as a person counts) as their name and their
// letter as their value; the current cell is the table's focused child.

class TStringGrid;

// Makes every letter grid describe itself so; the grid's constructor calls it.
void InstallGridAccessibility();

// Tells screen readers that the grid's current cell has moved.
void AnnounceCurrentCell(TStringGrid& grid);
