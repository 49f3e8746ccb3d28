#include "library/puzzle_code.h"

#include <algorithm>
#include <vector>

#include "puzzle/case.h"
#include "util/letters.h"

namespace {

// The symbols of a code after its tag, in the order of their values 0 to 35.
constexpr std::string_view Symbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char Separator = '-';
// The word of the tag, and the versions this program reads: version 1 ends in
// one check character, version 2 (the one it writes) in two.
constexpr std::string_view TagWord = "TESSEL";
constexpr std::string_view FirstVersion = "1";
constexpr std::string_view Version = "2";
// The longest text after the tag that a code of a 5x5 case needs, with room to spare.
constexpr std::size_t MaxBodyLength = 120;
constexpr int DuplicatesFlag = 1;
constexpr int SolutionFlag = 2;
constexpr int LetterCount = 26;

const char* const Damaged = "This puzzle code is damaged: ";

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsLetter(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

bool IsWhiteSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

// The value of a symbol; the separator counts as 0.
int SymbolValue(char ch) {
    return ch == Separator ? 0 : static_cast<int>(Symbols.find(ch));
}

// The spaces, in UTF-8, that text copied from a web page, a mail or a chat
// may bring along with a code: the no-break space, the thin and the narrow
// no-break space, the zero-width space, the word joiner and the byte-order mark.
constexpr std::string_view CopiedSpaces[] = {"\u00A0", "\u2009", "\u202F",
                                             "\u200B", "\u2060", "\uFEFF"};

// The length of the copied space that text begins with, or 0.
std::size_t CopiedSpaceAt(std::string_view text) {
    for (std::string_view space : CopiedSpaces)
        if (text.starts_with(space))
            return space.size();
    return 0;
}

// The code as it is read: white space taken out, a to z upper case.
std::string Compact(std::string_view code) {
    std::string text;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (const std::size_t space = CopiedSpaceAt(code.substr(i)))
            i += space - 1;
        else if (!IsWhiteSpace(code[i]))
            text += code[i];
    }
    return UpperLetters(std::move(text));
}

// The amount the solution letters are shifted by, drawn from the parts before them.
int ScrambleKey(std::string_view parts) {
    int key = 0;
    for (std::size_t i = 0; i < parts.size(); ++i)
        key = (key + static_cast<int>(i + 1) * SymbolValue(parts[i])) % LetterCount;
    return key;
}

// Shifts every letter of solution forward (direction 1) or back (-1) by an
// amount that depends on the key and on its position.
std::string Scrambled(std::string solution, int key, int direction) {
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const int amount = (key + 7 * static_cast<int>(i) + 11) % LetterCount;
        const int letter = solution[i] - 'A' + direction * amount + LetterCount;
        solution[i] = static_cast<char>('A' + letter % LetterCount);
    }
    return solution;
}

// "..B......" as "2B6": a letter stands for itself, a count for a run of empty cells.
std::string RunLengthGrid(const std::string& grid) {
    std::string field;
    std::size_t empty = 0;
    for (char cell : grid) {
        if (cell == '.') {
            ++empty;
            continue;
        }
        if (empty > 0)
            field += std::to_string(empty);
        empty = 0;
        field += cell;
    }
    if (empty > 0)
        field += std::to_string(empty);
    return field;
}

// The grid letters of a grid part, or nothing when it holds something else
// than letters and counts of 1 to 99 without a leading zero.
std::optional<std::string> ExpandedGrid(std::string_view field) {
    std::string grid;
    for (std::size_t i = 0; i < field.size();) {
        if (IsLetter(field[i])) {
            grid += field[i++];
            continue;
        }
        std::size_t end = i;
        while (end < field.size() && IsDigit(field[end]))
            ++end;
        if (end == i || field[i] == '0' || end - i > 2)
            return std::nullopt;
        grid.append(static_cast<std::size_t>(std::stoi(std::string(field.substr(i, end - i)))),
                    '.');
        i = end;
    }
    return grid;
}

std::vector<std::string_view> Split(std::string_view body) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = body.find(Separator, start)) != std::string_view::npos;
         start = end + 1)
        parts.push_back(body.substr(start, end - start));
    parts.push_back(body.substr(start));
    return parts;
}

bool AllLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsLetter);
}

DecodedPuzzleCode Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

// The version of the tag that text begins with; a refusal when it has none or
// one this program does not read.
DecodedPuzzleCode ReadTag(std::string_view text, std::string_view& version) {
    const std::string wrongTag = "This is not a puzzle code: a puzzle code begins with \"" +
                                 std::string(PuzzleCodeTag) + "\"";
    if (text.substr(0, TagWord.size()) != TagWord)
        return Refused(wrongTag);
    std::size_t end = TagWord.size();
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    version = text.substr(TagWord.size(), end - TagWord.size());
    if (version.empty() || end == text.size() || text[end] != Separator)
        return Refused(wrongTag);
    if (version != Version && version != FirstVersion)
        return Refused("This puzzle code is of version " + std::string(version) +
                       "; this Tessel reads codes of versions " + std::string(FirstVersion) +
                       " and " + std::string(Version));
    return {};
}

// The check of version 1: ISO 7064 MOD 37,36 over the text between the tag and
// the last "-", with "-" counted as 0. Every single changed symbol changes it,
// and so do nearly all swaps of two neighbours, but not swaps 36 apart.
char FirstVersionCheckCharacter(std::string_view checked) {
    const int modulus = static_cast<int>(Symbols.size());
    int product = modulus;
    for (char ch : checked) {
        int sum = (product + SymbolValue(ch)) % modulus;
        if (sum == 0)
            sum = modulus;
        product = (2 * sum) % (modulus + 1);
    }
    return Symbols[static_cast<std::size_t>((modulus + 1 - product) % modulus)];
}

// The check of version 2: a weighted sum of the symbols after the tag, the two
// check characters included, is 0 modulo the prime CheckPrime. The symbols have
// distinct values 0 to 36 ("-" is 36); the weights of the text before the check
// characters are CheckWeightBase plus the position, those of the two check
// characters 36 and 1, all distinct and nonzero modulo the prime. A changed
// symbol changes the sum by its weight times the change of value, a swap by the
// difference of two weights times the difference of two values: neither is a
// multiple of the prime, so every single change and every swap is caught.
constexpr int CheckPrime = 157;
constexpr int CheckWeightBase = 37;
static_assert(CheckWeightBase + static_cast<int>(MaxBodyLength) - 3 < CheckPrime);
static_assert(36 * 36 + 35 >= CheckPrime - 1, "two check characters cover every remainder");

int CheckValue(char ch) {
    return ch == Separator ? static_cast<int>(Symbols.size()) : SymbolValue(ch);
}

// The weighted sum of the text before the check characters, modulo the prime.
int WeightedSum(std::string_view checked) {
    int sum = 0;
    for (std::size_t i = 0; i < checked.size(); ++i)
        sum = (sum + (CheckWeightBase + static_cast<int>(i)) * CheckValue(checked[i])) % CheckPrime;
    return sum;
}

// Whether the text after the tag ends in its two check characters.
bool CheckCharactersMatch(std::string_view body) {
    const std::size_t check = body.size() - 2;
    const int sum = WeightedSum(body.substr(0, check)) + 36 * CheckValue(body[check]) +
                    CheckValue(body[check + 1]);
    return sum % CheckPrime == 0;
}

// Why a character of body cannot stand in a code, or nothing when all can.
std::optional<std::string> CharacterRefusal(std::string_view body) {
    const auto bad = std::find_if(body.begin(), body.end(), [](char ch) {
        return ch != Separator && Symbols.find(ch) == std::string_view::npos;
    });
    if (bad == body.end())
        return std::nullopt;
    std::string refusal = std::string(Damaged) + "it may hold only letters, digits and \"-\"";
    const auto code = static_cast<unsigned char>(*bad);
    if (code > 0x20 && code < 0x7F)
        refusal += std::string(", not \"") + *bad + "\"";
    return refusal;
}

std::string LengthRefusal() {
    return std::string(Damaged) + "it is too short or too long (a part is missing or cut)";
}

} // namespace

std::optional<std::string> CodeCannotCarry(const StoredPuzzle& puzzle) {
    const TCaserec& c = puzzle.Case;
    const char* const cannot = "A puzzle code cannot carry ";
    if (c.Size < 0 || c.Size > 9)
        return std::string(cannot) + "a size of " + std::to_string(c.Size);
    if (c.Dictionary != 0 && c.Dictionary != 1)
        return std::string(cannot) + "a dictionary choice of " + std::to_string(c.Dictionary);
    if (!AllLetters(c.FillLetters) || !AllLetters(c.Solution))
        return std::string(cannot) + "letters other than A to Z";
    const auto cellOk = [](char cell) { return cell == '.' || IsLetter(cell); };
    if (!std::all_of(c.GridLetters.begin(), c.GridLetters.end(), cellOk))
        return std::string(cannot) + "grid cells other than letters A to Z and \".\"";
    return std::nullopt;
}

std::string EncodePuzzleCode(const StoredPuzzle& puzzle) {
    const TCaserec& c = puzzle.Case;
    const int flags =
        (puzzle.Duplicates ? DuplicatesFlag : 0) | (c.Solution.empty() ? 0 : SolutionFlag);
    std::string body = std::to_string(c.Size) + std::to_string(c.Dictionary) +
                       std::to_string(flags) + Separator + RunLengthGrid(c.GridLetters) +
                       Separator + c.FillLetters;
    if (!c.Solution.empty())
        body += Separator + Scrambled(c.Solution, ScrambleKey(body), 1);
    return std::string(PuzzleCodeTag) + body + Separator + PuzzleCodeCheck(body);
}

DecodedPuzzleCode DecodePuzzleCode(std::string_view code) {
    const std::string text = Compact(code);
    std::string_view version;
    if (DecodedPuzzleCode refused = ReadTag(text, version); !refused.Error.empty())
        return refused;
    const std::string_view body = std::string_view(text).substr(PuzzleCodeTag.size());
    if (std::optional<std::string> refusal = CharacterRefusal(body))
        return Refused(std::move(*refusal));
    const std::vector<std::string_view> parts = Split(body);
    const bool firstVersion = version == FirstVersion;
    const std::size_t checkSize = firstVersion ? 1 : 2;
    if (body.size() > MaxBodyLength || parts.size() < 4 || parts.size() > 5 ||
        parts.front().size() != 3 || parts.back().size() != checkSize)
        return Refused(LengthRefusal());
    const bool checks =
        firstVersion ? FirstVersionCheckCharacter(body.substr(0, body.size() - 2)) == body.back()
                     : CheckCharactersMatch(body);
    if (!checks)
        return Refused(std::string(Damaged) + "its check characters do not match (a character "
                                              "was changed, mistyped or swapped)");

    const std::string_view header = parts[0];
    if (!IsDigit(header[0]) || (header[1] != '0' && header[1] != '1') || header[2] < '0' ||
        header[2] > '3')
        return Refused(std::string(Damaged) + "its first part must be three digits: the size, "
                                              "the dictionary (0 or 1) and the choices (0 to 3)");
    const int flags = header[2] - '0';
    const bool hasSolution = (flags & SolutionFlag) != 0;
    if (parts.size() != (hasSolution ? 5u : 4u))
        return Refused(LengthRefusal());
    const std::optional<std::string> grid = ExpandedGrid(parts[1]);
    if (!grid)
        return Refused(std::string(Damaged) +
                       "its grid part may hold only letters A to Z and counts of empty cells");
    if (!AllLetters(parts[2]))
        return Refused(std::string(Damaged) + "its letters to place must be A to Z");
    const std::string_view solution = hasSolution ? parts[3] : std::string_view();
    if (!AllLetters(solution))
        return Refused(std::string(Damaged) + "its solution must be letters A to Z");

    StoredPuzzle puzzle;
    TCaserec& c = puzzle.Case;
    c.Size = header[0] - '0';
    c.Dictionary = header[1] - '0';
    c.GridLetters = *grid;
    c.FillLetters = std::string(parts[2]);
    const std::size_t keyed = parts[0].size() + parts[1].size() + parts[2].size() + 2;
    c.Solution = Scrambled(std::string(solution), ScrambleKey(body.substr(0, keyed)), -1);
    c.PrefilledCount = CountLetters(c.GridLetters);
    c.StartHints = c.PrefilledCount;
    puzzle.Duplicates = (flags & DuplicatesFlag) != 0;
    return {std::move(puzzle), std::string()};
}

std::string PuzzleCodeCheck(std::string_view body) {
    const int value = (CheckPrime - WeightedSum(std::string(body) + Separator)) % CheckPrime;
    return {Symbols[static_cast<std::size_t>(value / 36)],
            Symbols[static_cast<std::size_t>(value % 36)]};
}

bool LooksLikePuzzleCode(std::string_view text) {
    return Compact(text).substr(0, TagWord.size()) == TagWord;
}
