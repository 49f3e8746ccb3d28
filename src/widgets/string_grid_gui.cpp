/*
 * Turns Qt key events into Windows-style key codes and 8-bit characters, and runs a small letter
 * grid that stores, edits and paints its cell texts. A keystroke enters through keyPressEvent, may
 * be wrapped by OnKeystroke, and then passes through the key-code step and the character step,
 * each offering it to the owner's callback before the grid acts on what is left. Cursor changes go
 * through MoveTo, which relies on its callers for the range check, ends typing and notifies screen
 * readers. The editing_ flag ties these paths together: it decides whether the next character
 * replaces the current cell's text or extends it.
 */
#include "widgets/string_grid_gui.h"

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "util/vkeys.h"
#include "widgets/cell_colours_gui.h"
#include "widgets/grid_accessible_gui.h"

namespace {

constexpr int MinCount = 3;
constexpr int MaxCount = 5;

// Keys of the numeric keypad with Num Lock on.
std::uint16_t KeypadKeyCode(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::uint16_t>(vk::Numpad0 + (qtKey - Qt::Key_0));
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return vk::Multiply;
    case Qt::Key_Plus:
        return vk::Add;
    case Qt::Key_Minus:
        return vk::Subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return vk::Decimal;
    case Qt::Key_Slash:
        return vk::Divide;
    // Returning 0 lets VirtualKeyCode go on to its general tables; that is how the keypad's Enter
    // still becomes vk::Return, and its arrows the ordinary arrow codes.
    default:
        return 0;
    }
}

// Punctuation and shifted digits: the key that carries them on a US keyboard.
std::uint16_t CharacterKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Exclam:
        return vk::Digit0 + 1;
    case Qt::Key_At:
        return vk::Digit0 + 2;
    case Qt::Key_NumberSign:
        return vk::Digit0 + 3;
    case Qt::Key_Dollar:
        return vk::Digit0 + 4;
    case Qt::Key_Percent:
        return vk::Digit0 + 5;
    case Qt::Key_AsciiCircum:
        return vk::Digit0 + 6;
    case Qt::Key_Ampersand:
        return vk::Digit0 + 7;
    // Only the main keyboard's asterisk should end up here, as the 8 key; the keypad's has already
    // become vk::Multiply, because VirtualKeyCode asks the keypad table first. Plus, minus, comma,
    // period and slash depend on the same order.
    case Qt::Key_Asterisk:
        return vk::Digit0 + 8;
    case Qt::Key_ParenLeft:
        return vk::Digit0 + 9;
    case Qt::Key_ParenRight:
        return vk::Digit0;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return vk::OemSemicolon;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return vk::OemPlus;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return vk::OemComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return vk::OemMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return vk::OemPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return vk::OemSlash;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return vk::OemTilde;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return vk::OemOpenBracket;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return vk::OemBackslash;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return vk::OemCloseBracket;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return vk::OemQuote;
    default:
        return 0;
    }
}

// Both Enter keys share one code, and so do Tab and Backtab, so the single vk::Tab test in
// keyPressEvent covers moving the focus in either direction.
std::uint16_t ControlKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace:
        return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vk::Tab;
    case Qt::Key_Clear:
        return vk::Clear;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Shift:
        return vk::Shift;
    case Qt::Key_Control:
        return vk::Control;
    case Qt::Key_Alt:
        return vk::Menu;
    case Qt::Key_Pause:
        return vk::Pause;
    case Qt::Key_CapsLock:
        return vk::Capital;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_Space:
        return vk::Space;
    case Qt::Key_PageUp:
        return vk::Prior;
    case Qt::Key_PageDown:
        return vk::Next;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Print:
        return vk::Snapshot;
    case Qt::Key_Insert:
        return vk::Insert;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_Help:
        return vk::Help;
    case Qt::Key_Meta:
        return vk::LWin;
    case Qt::Key_Menu:
        return vk::Apps;
    case Qt::Key_NumLock:
        return vk::NumLock;
    case Qt::Key_ScrollLock:
        return vk::ScrollLock;
    default:
        return 0;
    }
}

} // namespace

// The keypad table must come first, since its digits and operators have the same Qt keys as the
// main keyboard's. The ranges work by offset: Qt::Key_C is 2 past Qt::Key_A and gives vk::A + 2. A
// key found in no table gives 0, for which HandleKeystroke does not call OnKeyDown.
std::uint16_t VirtualKeyCode(int qtKey, bool keypad) {
    if (keypad) {
        if (const std::uint16_t code = KeypadKeyCode(qtKey))
            return code;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::uint16_t>(vk::A + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::uint16_t>(vk::Digit0 + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::uint16_t>(vk::F1 + (qtKey - Qt::Key_F1));
    if (const std::uint16_t code = ControlKeyCode(qtKey))
        return code;
    return CharacterKeyCode(qtKey);
}

std::optional<char> KeyCharacter(const QKeyEvent& event) {
    const int key = event.key();
    // Ctrl without Alt (Ctrl+Alt is AltGr on many keyboards).
    const bool control =
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    // These keys are settled before the Ctrl test and without looking at the event's text, so
    // Ctrl+Space still gives a space and Ctrl+Escape still gives 27.
    switch (key) {
    case Qt::Key_Backspace:
        return control ? '\x7f' : '\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? '\n' : '\r';
    case Qt::Key_Escape:
        return '\x1b';
    case Qt::Key_Space:
        return ' ';
    default:
        break;
    }
    if (control) {
        // Ctrl+A .. Ctrl+Z give the control characters 1 .. 26, Ctrl+[ \ ] give 27 .. 29,
        // whatever text the platform attaches; Ctrl with any other key types nothing.
        if (key >= Qt::Key_A && key <= Qt::Key_BracketRight)
            return static_cast<char>(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    // Exactly one UTF-16 unit is accepted: arrows and function keys carry no text, and longer text
    // would not fit the single char that OnKeyPress receives.
    const QString text = event.text();
    if (text.size() != 1)
        return std::nullopt;
    const char16_t code = text.front().unicode();
    if (code < 32 || code == 127 || code > 255)
        return std::nullopt;
    // Codes above 127 become negative where char is signed, which is why OwnCharacter converts
    // back to unsigned char before comparing.
    return static_cast<char>(code);
}

TStringGrid::TStringGrid(QWidget* parent) : QWidget(parent) {
    QFont gridFont("Arial");
    gridFont.setPixelSize(31);
    setFont(gridFont);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the background before painting, so paintEvent has to fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallGridAccessibility();
    cells_.assign(static_cast<std::size_t>(colCount_ * rowCount_), std::string());
}

void TStringGrid::SetColCount(int count) {
    Resize(count, rowCount_);
}

void TStringGrid::SetRowCount(int count) {
    Resize(colCount_, count);
}

// Texts keep their column and row, not their index: going from 3 to 4 columns, cell (1, 2) moves
// from index 2 * 3 + 1 = 7 to 2 * 4 + 1 = 9. Texts cut off by shrinking are lost, and growing
// again brings back empty cells.
void TStringGrid::Resize(int cols, int rows) {
    cols = std::clamp(cols, MinCount, MaxCount);
    rows = std::clamp(rows, MinCount, MaxCount);
    if (cols == colCount_ && rows == rowCount_)
        return;
    std::vector<std::string> cells(static_cast<std::size_t>(cols * rows));
    // Cell() computes its index from the old colCount_, so the copy has to finish before cells_
    // and the counts are replaced.
    for (int r = 0; r < std::min(rows, rowCount_); ++r)
        for (int c = 0; c < std::min(cols, colCount_); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] = Cell(c, r);
    cells_ = std::move(cells);
    colCount_ = cols;
    rowCount_ = rows;
    // Comes after the new counts are in place, so that the announcement describes the resized
    // grid. If the cursor still fits, MoveTo returns at once, hence the separate update() below.
    MoveTo(std::min(col_, cols - 1), std::min(row_, rows - 1));
    updateGeometry();
    update();
}

void TStringGrid::SetCol(int col) {
    if (col >= 0 && col < colCount_)
        MoveTo(col, row_);
}

void TStringGrid::SetRow(int row) {
    if (row >= 0 && row < rowCount_)
        MoveTo(col_, row);
}

// Does not check the range: callers must pass a cell inside the grid, because CurrentText indexes
// cells_ with the result unchecked. Moving to the same cell does nothing, so typing in progress
// there goes on.
void TStringGrid::MoveTo(int col, int row) {
    if (col == col_ && row == row_)
        return;
    col_ = col;
    row_ = row;
    editing_ = false;
    update();
    AnnounceCurrentCell(*this);
}

// The returned reference points into cells_ and does not survive a change of the grid's size.
// Outside the grid it refers to a static empty string, so it is valid there too.
const std::string& TStringGrid::Cell(int col, int row) const {
    static const std::string none;
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
        return none;
    return cells_[static_cast<std::size_t>(row * colCount_ + col)];
}

void TStringGrid::ClearCells() {
    for (int r = 0; r < rowCount_; ++r)
        for (int c = 0; c < colCount_; ++c)
            SetCell(c, r, " ");
}

void TStringGrid::SetCell(int col, int row, std::string text) {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
        return;
    cells_[static_cast<std::size_t>(row * colCount_ + col)] = std::move(text);
    if (col == col_ && row == row_)
        editing_ = false; // the text was replaced: typing starts afresh
    update(CellRect(col, row));
}

std::string& TStringGrid::CurrentText() {
    return cells_[static_cast<std::size_t>(row_ * colCount_ + col_)];
}

// Each column needs 41 pixels including its line: a width of 123 shows 3 columns, 122 only 2.
// FitGridToCells widens the grid until this count is reached.
int TStringGrid::VisibleColCount() const {
    return std::min(colCount_, width() / (DefaultColWidth() + GridLineWidth()));
}

int TStringGrid::VisibleRowCount() const {
    return std::min(rowCount_, height() / (DefaultRowHeight() + GridLineWidth()));
}

QColor TStringGrid::Color() const {
    return palette().color(QPalette::Base);
}

// Cell (2, 1) starts at x = 82, y = 41 and covers x = 82 to 121; its right-hand line is at x =
// 122.
QRect TStringGrid::CellRect(int col, int row) const {
    return QRect(col * (DefaultColWidth() + GridLineWidth()),
                 row * (DefaultRowHeight() + GridLineWidth()), DefaultColWidth(),
                 DefaultRowHeight());
}

QSize TStringGrid::sizeHint() const {
    return QSize(colCount_ * (DefaultColWidth() + GridLineWidth()),
                 rowCount_ * (DefaultRowHeight() + GridLineWidth()));
}

void TStringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Beyond its cells the grid shows the background it stands on.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    PaintGridLines(painter);
    for (int r = 0; r < rowCount_; ++r) {
        for (int c = 0; c < colCount_; ++c) {
            const QRect rect = CellRect(c, r);
            if (!rect.intersects(event->rect()))
                continue;
            const bool current = c == col_ && r == row_;
            const TGridDrawState state{current, current && hasFocus(), false};
            // Saving and restoring around each cell keeps the clip, and whatever OnDrawCell
            // changes on the painter, from reaching the next cell.
            painter.save();
            painter.setFont(font());
            painter.setClipRect(rect);
            painter.fillRect(rect, Color());
            if (OnDrawCell)
                OnDrawCell(painter, c, r, rect, state);
            painter.restore();
        }
    }
}

void TStringGrid::PaintGridLines(QPainter& painter) const {
    const int colStep = DefaultColWidth() + GridLineWidth();
    const int rowStep = DefaultRowHeight() + GridLineWidth();
    const QColor line = CellColoursOf(palette()).Line;
    for (int c = 0; c < colCount_; ++c)
        painter.fillRect(c * colStep + DefaultColWidth(), 0, GridLineWidth(), rowCount_ * rowStep,
                         line);
    for (int r = 0; r < rowCount_; ++r)
        painter.fillRect(0, r * rowStep + DefaultRowHeight(), colCount_ * colStep, GridLineWidth(),
                         line);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    const std::uint16_t code =
        VirtualKeyCode(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (code == vk::Tab) {
        event->ignore();
        return;
    }
    // Captures the event and the code by reference, so OnKeystroke must call it before returning
    // and must not store it. If it is never called, the keystroke has no effect but is still
    // accepted.
    const auto handle = [&] { HandleKeystroke(*event, code); };
    if (OnKeystroke)
        OnKeystroke(handle);
    else
        handle();
    event->accept();
}

void TStringGrid::HandleKeystroke(const QKeyEvent& event, std::uint16_t code) {
    std::uint16_t key = code;
    if (key != 0 && OnKeyDown)
        OnKeyDown(key);
    OwnKeyDown(key);

    if (const std::optional<char> produced = KeyCharacter(event)) {
        char ch = *produced;
        // Noted after OwnKeyDown, so that only a move made by OnKeyPress itself stops the
        // character from being typed.
        const int col = col_;
        const int row = row_;
        if (OnKeyPress)
            OnKeyPress(ch);
        if (col == col_ && row == row_)
            OwnCharacter(ch);
    }
}

// A code of 0, left by a callback that consumed the key, matches no case. At an edge, SetCol and
// SetRow ignore the out-of-range target, so the cursor stays put.
void TStringGrid::OwnKeyDown(std::uint16_t key) {
    switch (key) {
    case vk::Left:
        SetCol(col_ - 1);
        break;
    case vk::Right:
        SetCol(col_ + 1);
        break;
    case vk::Up:
        SetRow(row_ - 1);
        break;
    case vk::Down:
        SetRow(row_ + 1);
        break;
    default:
        break;
    }
}

// With "X" in the cell, typing a and then b gives "a" and then "ab"; after Backspace the text is
// empty and the next character is appended to it. A character zeroed by OnKeyPress falls into the
// last branch and changes nothing.
void TStringGrid::OwnCharacter(char ch) {
    const auto code = static_cast<unsigned char>(ch);
    if (code == '\b') {
        CurrentText().clear();
        editing_ = true;
    } else if (code > ' ' && code != 127) {
        if (!editing_)
            CurrentText().clear();
        CurrentText() += ch;
        editing_ = true;
    } else {
        return;
    }
    update(CellRect(col_, row_));
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int col = at.x() / (DefaultColWidth() + GridLineWidth());
    const int row = at.y() / (DefaultRowHeight() + GridLineWidth());
    // The sign tests are needed because integer division rounds towards zero: x = -5 would
    // otherwise count as column 0. A click on a grid line selects the cell to its left or above
    // it.
    if (col < colCount_ && row < rowCount_ && at.x() >= 0 && at.y() >= 0)
        MoveTo(col, row);
    QWidget::mousePressEvent(event);
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    // After the focus returns, the first character typed replaces the cell's text instead of
    // extending it.
    editing_ = false;
    update();
    QWidget::focusOutEvent(event);
}
