#pragma once
// Where printed puzzles go: a printer or a PDF file (both paged devices), or a
// picture (SVG or PNG) that holds a sheet's pages one below the other. Every
// one is drawn by the functions of puzzle_sheet.h. A file is written whole or
// not at all: a failed write leaves what stood there.

#include <optional>
#include <string>
#include <vector>

#include "library/printed_puzzle.h"

class QPagedPaintDevice;

enum class Paper { A4, Letter };

// A player's sheet on a printer or a PDF writer set up by the caller; false
// when the device cannot be painted on.
bool PrintSheet(QPagedPaintDevice& device, const PrintedPuzzle& puzzle, bool withAnswer);

// A sheet as a file of the kind its name ends in (".pdf", ".svg" or ".png",
// any case), on A4 pages. Returns why it could not be written, or nothing.
std::optional<std::string> ExportSheet(const std::string& file, const PrintedPuzzle& puzzle,
                                       bool withAnswer);

// A book as a PDF file on paper of the size given. Returns why it could not be
// written, or nothing.
std::optional<std::string> WriteBookPdf(const std::string& file,
                                        const std::vector<PrintedPuzzle>& puzzles, Paper paper);
