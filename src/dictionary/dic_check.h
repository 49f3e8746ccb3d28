#pragma once
// The check that a compressed dictionary text keeps to the line format.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The first line that breaks the format, counted from 1, and why.
struct FormatBreak {
    std::size_t line;
    std::string reason;
};

// The first line of text (compressed lines, followed by a zero byte as a
// TextBuffer's are) that does not start with a flag byte, shares more letters
// than the word before has, adds anything but the letters a to z, holds no
// word, or comes before the line above it in dictionary order; nothing when
// every line keeps to the format.
std::optional<FormatBreak> FindFormatBreak(std::string_view text);

// The check of a text in pieces, on helper threads from Start while the caller
// goes on with other work, and on the caller in Finish, which takes the pieces
// left: the text must stay as it is until then. Work given to Start is done
// for each piece on the thread that checks it.
class FormatCheck {
public:
    // Piece number piece (of PieceCount) runs from the line start from up to
    // the next piece's, to.
    using PieceWork = std::function<void(std::size_t piece, std::size_t from, std::size_t to)>;

    explicit FormatCheck(std::string_view text);
    FormatCheck(const FormatCheck&) = delete;
    FormatCheck& operator=(const FormatCheck&) = delete;
    ~FormatCheck();

    std::size_t PieceCount() const;
    // Starts the helper threads (none for a small text).
    void Start(PieceWork work = {});
    // Waits until every piece is checked.
    void Finish();
    // Whether every line keeps to the format (FindFormatBreak then finds
    // nothing); finishes the check first.
    bool Passed();

private:
    struct Pieces;
    std::unique_ptr<Pieces> pieces_;
};
