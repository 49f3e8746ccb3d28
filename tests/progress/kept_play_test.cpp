// The kept play's file: what is written comes back the same, and a file that is
// not a kept play of ours, or does not fit its case, reads as nothing.

#include <gtest/gtest.h>

#include "progress/kept_play.h"
#include "support/temporary_folder.h"

namespace {

// Builds one kept play with nothing left at its default, turns it into text, reads the text back
// and compares the two field by field. The bad inputs are made by spoiling that same good text,
// one place at a time, so FullPlay and the key=value pairs searched for in it must change
// together. The last test takes the same play through a real file in a temporary folder.
PlayState State(std::vector<std::string> cells, std::string pool, CellPos cursor) {
    PlayState s;
    s.Cells = std::move(cells);
    s.Pool = std::move(pool);
    s.Cursor = cursor;
    s.HintCount = 1;
    s.StartFill = "AAENRTUY";
    s.StartGrid = "..B......";
    s.Marks.Cells = std::vector<std::string>(9);
    return s;
}

// Every field set, with the characters the file has to keep apart.
KeptPlay FullPlay() {
    KeptPlay play;
    // The title carries what could be mistaken for the file's own syntax: the equals sign of a
    // key, the comma of a list, the percent sign of an escape such as %0A. It also has a two-byte
    // UTF-8 letter and a trailing space that trimming would lose.
    play.Case = {
        "Mine; 50% = \"odd\", \xC3\xA9 ", 3, "AAENRTUY", "..B......", 1, "TUBERAANY", 1, 1};
    play.HintOrder = {9, 4, 7, 8, 1, 5, 6, 2, 3};
    play.CaseModified = true;
    play.Duplicates = true;
    play.DictionaryChoice = 1;
    const PlayState start =
        State({" ", " ", "B", " ", " ", " ", " ", " ", " "}, "AAENRTUY", {0, 0});
    // The T has moved from the pool to cell 0, so the pool drops from eight letters to seven.
    PlayState placed = State({"T", " ", "B", " ", " ", " ", " ", " ", " "}, "AAENRUY", {1, 0});
    placed.Marks.Cells[4] = "AR";
    PlayState typed = placed;
    typed.Cells[1] = "ey"; // the grid's own typing while busy
    typed.ManualEntry = true;
    play.Shown = placed;
    // Two steps with one done: the second is undone, so the shown state is the one the first step
    // ended in.
    play.History = UndoHistory({{start, placed}, {placed, typed}}, 1);
    play.Time = {true, true, std::chrono::milliseconds(42500), std::chrono::seconds(40)};
    play.Helped = true;
    play.DayOfPuzzle = "2026-12-31";
    return play;
}

// Compares member by member, so that a failure names the field. A field added to KeptPlay goes
// unchecked until it gets a line here.
void ExpectSame(const KeptPlay& a, const KeptPlay& b) {
    EXPECT_EQ(a.Case, b.Case);
    EXPECT_EQ(a.HintOrder, b.HintOrder);
    EXPECT_EQ(a.CaseModified, b.CaseModified);
    EXPECT_EQ(a.Duplicates, b.Duplicates);
    EXPECT_EQ(a.DictionaryChoice, b.DictionaryChoice);
    EXPECT_EQ(a.Shown, b.Shown);
    EXPECT_EQ(a.History.Steps(), b.History.Steps());
    EXPECT_EQ(a.History.DoneCount(), b.History.DoneCount());
    EXPECT_EQ(a.Time, b.Time);
    EXPECT_EQ(a.Helped, b.Helped);
    EXPECT_EQ(a.DayOfPuzzle, b.DayOfPuzzle);
}

TEST(KeptPlay, WhatIsWrittenComesBackTheSame) {
    const KeptPlay play = FullPlay();
    const std::optional<KeptPlay> back = ParseKeptPlay(KeptPlayText(play));
    ASSERT_TRUE(back);
    ExpectSame(play, *back);

    KeptPlay fresh;
    fresh.Case = play.Case;
    fresh.HintOrder = play.HintOrder;
    fresh.Shown = State({" ", " ", "B", " ", " ", " ", " ", " ", " "}, "AAENRTUY", {0, 0});
    // An empty list of marks must come back empty, not as nine empty strings.
    fresh.Shown.Marks.Cells.clear(); // no marks at all
    const std::optional<KeptPlay> freshBack = ParseKeptPlay(KeptPlayText(fresh));
    ASSERT_TRUE(freshBack);
    ExpectSame(fresh, *freshBack);
}

TEST(KeptPlay, AFileThatDoesNotFitItsCaseReadsAsNothing) {
    const std::string good = KeptPlayText(FullPlay());
    // Changes the first match in a copy of the good text. If the pattern is absent the expectation
    // names it, and replace then throws, as npos lies past the end.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // HintOrder=9,9 names a cell twice, and Done=3 exceeds the two steps held. The last text gives
    // its length of 9 because a plain literal would end before the zero byte.
    const std::string texts[] = {
        "",
        "[Files]\nMedium Dictionary=x\n",
        replaced("Format=", "Format=Other"),
        replaced("Size=3", "Size=4"),
        replaced("Size=3", "Size=9"),
        replaced("Solution=TUBERAANY", "Solution=TUBERAAN%0A"),
        replaced("HintOrder=9", "HintOrder=99"),
        replaced("HintOrder=9,4", "HintOrder=9,9"),
        replaced("Done=1", "Done=3"),
        replaced("Steps=2", "Steps=3"),
        replaced("ClockHeld=1", "ClockHeld=yes"),
        replaced("FirstSolve=40", "FirstSolve=-40"),
        replaced("Played=42500", "Played=-1"),
        // Times longer than any play, which the clock could not hold.
        replaced("Played=42500", "Played=9000000000000000000"),
        replaced("FirstSolve=40", "FirstSolve=9000000000000000"),
        replaced("Shown=T", "Shown=%ZZ"),
        replaced("Shown=T,", "Shown=T,,"), // ten cells
        replaced("\nDictionary=1\n", "\nDictionary=2\n"),
        good.substr(0, good.size() / 2),
        replaced("Helped=1", std::string("Helped=1\0", 9)),
    };
    for (const std::string& text : texts)
        EXPECT_FALSE(ParseKeptPlay(text)) << text.substr(0, 300);
}

TEST(KeptPlay, IsSavedAndReadBackFromItsFile) {
    TemporaryFolder folder;
    const std::string path = (folder.path() / kKeptPlayFileName).string();
    EXPECT_FALSE(ReadKeptPlay(path)) << "no file yet";
    std::string reason;
    ASSERT_TRUE(SaveKeptPlay(path, FullPlay(), reason)) << reason;
    const std::optional<KeptPlay> back = ReadKeptPlay(path);
    ASSERT_TRUE(back);
    ExpectSame(FullPlay(), *back);
    // Saving leaves nothing else in the folder, such as a temporary file.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{kKeptPlayFileName});
}

} // namespace
