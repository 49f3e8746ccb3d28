// tessel-book-render: the drawing of a puzzle book, apart from tessel-cli so
// that the command-line tool stays one static program without Qt. It reads the
// book's puzzles from standard input, one JSON object a line as "tessel-cli
// book" writes a .jsonl book, and writes them as a PDF file. Any problem is one
// line on standard error, "tessel-book-render: ...", and exit status 2.

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "print/print_output.h"

namespace {

const char* const kUsage = "usage: tessel-book-render --paper a4|letter --out FILE.pdf "
                           "< puzzles.jsonl\n";

// Thrown with the bare reason; ReadPuzzles puts the input line in front of it, and main the
// program's name.
struct Failure {
    std::string Message;
};

struct Options {
    Paper PaperSize = Paper::A4;
    std::string Out;
};

// Takes arguments strictly in pairs of name and value. A repeated option overrides the earlier
// one, and a known name with a bad value, such as "--paper a5", ends in the same failure as an
// unknown name.
Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc)
            throw Failure{"option " + name + " needs a value"};
        const std::string value = argv[++i];
        if (name == "--out")
            options.Out = value;
        else if (name == "--paper" && (value == "a4" || value == "letter"))
            options.PaperSize = value == "a4" ? Paper::A4 : Paper::Letter;
        else
            throw Failure{"unknown option or value " + name + " " + value};
    }
    // An empty value given to --out is refused here too; the paper needs no such check because it
    // starts as A4.
    if (options.Out.empty())
        throw Failure{"missing option --out"};
    return options;
}

// A missing key yields an undefined value, which is refused like a number would be; an empty
// string passes.
std::string Text(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        throw Failure{std::string("\"") + key + "\" must be a string"};
    return value.toString().toStdString();
}

PrintedPuzzle PuzzleOfLine(const std::string& line, int number) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    // Text that fails to parse gives a null document, so this one test refuses both broken JSON
    // and a top-level array.
    if (!document.isObject())
        throw Failure{"not a JSON object"};
    const QJsonObject object = document.object();
    PrintedPuzzle puzzle;
    puzzle.Number = number;
    // A missing or non-numeric size becomes 0 and so fails the range check below.
    puzzle.Size = object.value(QLatin1String("size")).toInt(0);
    if (puzzle.Size < 3 || puzzle.Size > 5)
        throw Failure{"\"size\" must be 3, 4 or 5"};
    puzzle.Pool = Text(object, "pool");
    puzzle.Grid = Text(object, "grid");
    puzzle.Solution = Text(object, "solution");
    puzzle.Code = Text(object, "code");
    puzzle.Level = Text(object, "level");
    // Size 4 needs 16 characters in each text. The lengths are counted in UTF-8 bytes, so a letter
    // outside ASCII counts more than once.
    const auto cells = static_cast<std::size_t>(puzzle.Size * puzzle.Size);
    if (puzzle.Grid.size() != cells || puzzle.Solution.size() != cells)
        throw Failure{"\"grid\" and \"solution\" must hold size x size cells"};
    return puzzle;
}

std::vector<PrintedPuzzle> ReadPuzzles(std::istream& in) {
    std::vector<PrintedPuzzle> puzzles;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        try {
            puzzles.push_back(PuzzleOfLine(line, static_cast<int>(puzzles.size()) + 1));
        } catch (const Failure& failure) {
            throw Failure{"line " + std::to_string(lineNumber) + ": " + failure.Message};
        }
        // The book's page layout is chosen from the first puzzle's size, so the others must match
        // it.
        if (puzzles.back().Size != puzzles.front().Size)
            throw Failure{"line " + std::to_string(lineNumber) +
                          ": every puzzle of a book has the same size"};
    }
    if (puzzles.empty())
        throw Failure{"no puzzles on standard input"};
    return puzzles;
}

int Render(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    const std::vector<PrintedPuzzle> puzzles = ReadPuzzles(std::cin);
    // Fonts need an application; no window is ever shown.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt is shown only the program's name, not this tool's own options. The count must outlive
    // app, which keeps a reference to it.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (const std::optional<std::string> error =
            WriteBookPdf(options.Out, puzzles, options.PaperSize))
        throw Failure{*error};
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        return Render(argc, argv);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "tessel-book-render: %s\n", failure.Message.c_str());
        return 2;
    }
}
