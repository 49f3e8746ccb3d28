/*
 * Each name is built in one pass over the bytes, with plain ASCII comparisons, so the locale
 * cannot change it. The functions keep no state, and empty input still gives a word, since
 * GoogleTest refuses an empty parameter name. Names must also be unique within a suite, and
 * distinct inputs can meet: "a-b" and "a b" both give "AB" as descriptions, while their spelled
 * names differ.
 */
#include "support/test_names.h"

#include <cstdio>

namespace {

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char Capital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ByteName(char c) {
    switch (c) {
    case ' ':
        return "Space";
    case '-':
        return "Minus";
    case '+':
        return "Plus";
    case '.':
        return "Dot";
    case ',':
        return "Comma";
    case ';':
        return "Semicolon";
    case '=':
        return "Equals";
    case '#':
        return "Hash";
    case '[':
        return "LeftBracket";
    case ']':
        return "RightBracket";
    case '\n':
        return "Newline";
    case '\r':
        return "Return";
    case '\t':
        return "Tab";
    case '\0':
        return "Nul";
    default:
        break;
    }
    char hex[4];
    // The cast keeps a negative char from being widened with its sign: byte C3 prints as "xC3",
    // three characters that fill the buffer with the terminator.
    std::snprintf(hex, sizeof hex, "x%02X", static_cast<unsigned char>(c));
    return hex;
}

} // namespace

std::string DescriptionName(std::string_view description) {
    std::string name;
    bool wordStart = true;
    for (char c : description) {
        if (c == '\'')
            continue; // "the section's line" gives "TheSectionsLine"
        if (!IsLetterOrDigit(c)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? Capital(c) : c;
        wordStart = false;
    }
    return name.empty() ? "Empty" : name;
}

std::string SpelledName(std::string_view text) {
    std::string name;
    bool inRun = false;
    for (char c : text) {
        const bool letterOrDigit = IsLetterOrDigit(c);
        // A separator goes before each piece but the first, unless a run simply continues: "--"
        // gives "Minus_Minus", "12" stays "12".
        if (!name.empty() && !(inRun && letterOrDigit))
            name += '_';
        name += letterOrDigit ? std::string(1, c) : ByteName(c);
        inRun = letterOrDigit;
    }
    return name.empty() ? "Empty" : name;
}

std::string AnswerName(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    case Answer::Cancel:
        return "Cancel";
    }
    return "Unknown";
}
