/*
 * Supplies the longer texts of the main window and the address of the page its footer opens. The
 * introduction is one string with its line breaks inside, while the entry instructions are a list
 * of lines that the window joins; both end up in read-only memos. Nothing here keeps state, so the
 * functions can be called in any order.
 */
#include "app/form_texts.h"

// The compiler joins the adjacent pieces into one literal, so each line must bring its own \n;
// without it, its last word would run straight into the next line. A piece holding only \n makes
// the blank line between paragraphs.
QString IntroductionText() {
    return QStringLiteral(
        "Tessel grows out of an earlier puzzle by the same maker, whose grids hold the\n"
        "same set of words across and down: the first row equals the first column, the\n"
        "second row the second column, and so on.\n"
        "\n"
        "Here every row and every column must still be a word, but the words across need\n"
        "not be the words down. Such grids are harder to build and harder to solve, since\n"
        "there are far more ways to try; even so, many results for the smaller grids\n"
        "turn out to have rows equal to their columns.\n"
        "\n"
        "You can choose between two dictionary sizes and between grids of 3x3, 4x4 or\n"
        "5x5 letters. \"An initial 3x3 default puzzle with one letter pre-filled is\n"
        "presented.\" Complete the grid from the letters not yet placed: select a cell\n"
        "with a mouse click or the arrow keys and type one of the available letters.\n"
        "The \"Del\" or \"Space\" key, or typing over a placed letter, puts a letter back\n"
        "into the \"Unused\" string. Raise the value of the \"Prefilled Letters\" box to\n"
        "see more letters in their cells.\n"
        "\n"
        "The \"Generate\" button makes a new random puzzle with the current settings; a\n"
        "large puzzle with the large dictionary may take a minute or two. The \"Let\n"
        "program solve\" button can take a very long time on a large puzzle, and once\n"
        "every minute it offers to \"cheat\" and show the solution that Generate found.\n"
        "Either operation can be interrupted with the \"Stop\" button.\n"
        "\n"
        "Version 2 added entering a new puzzle by hand, by changing the \"Use these\n"
        "letters\" area (the Play page tells you how), and saving and restoring changed,\n"
        "generated or hand-entered puzzles.\n"
        "\n"
        "Version 3 rewrote the solution search, so that even 5x5 puzzles are solved in a\n"
        "few seconds; earlier versions could only reproduce puzzles that the program had\n"
        "generated itself. A puzzle published elsewhere is now part of the puzzle library\n"
        "and is solved quickly. A new check box shows intermediate results while the\n"
        "search runs, and a check box for duplicate words allows or refuses solutions\n"
        "whose rows are the same words as their columns.\n");
}

// The entries carry no line breaks, because BuildCommands puts one between each two when it joins
// them. An empty entry therefore gives a blank line, and the empty one at the end makes the text
// finish with a line break. Long steps are split by hand, with spaces in front of some continued
// lines.
QStringList ManualEntryInstructions() {
    return {
        QStringLiteral("To enter a new puzzle manually:"),
        QString(),
        QStringLiteral("1. Select the size if different from current size."),
        QStringLiteral("2. Into the \"Use these letters\" area, enter the 9, 16, "),
        QStringLiteral("   or  25 letters to be used to fill the grid."),
        QStringLiteral("3. If one or more of the letters are to be pre-filled, "),
        QStringLiteral("   key them into the grid in their proper position."),
        QStringLiteral("4.. Click the \"Set as current puzzle\" button."),
        QStringLiteral("5. Solve manually or let the program search as with "),
        QStringLiteral("any other puzzle"),
        QString(),
    };
}

QUrl FooterLinkUrl(const std::string& programFolder) {
    // The folder must end in a separator, as none is added: "/opt/tessel/" works, while
    // "/opt/tessel" would fuse with the page's name. fromLocalFile treats the whole string as a
    // path, so a # in a folder name does not start a fragment.
    return QUrl::fromLocalFile(QString::fromStdString(programFolder + FooterLinkPage));
}
