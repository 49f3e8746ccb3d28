// The letter grid widget on its own: key codes, the two-step key model with real
// key events, its own navigation and typing, mouse selection and cell painting.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "util/vkeys.h"
#include "widgets/string_grid_gui.h"

namespace {

// The keypad flag is part of the input because the same Qt key can have two codes: Key_0 is 48 on
// the main row and 96 on the keypad, while Home is 36 on both.
struct KeyCodeCase {
    int qtKey;
    bool keypad;
    std::uint16_t code;
};

// The codes name keys, not characters, so the exclamation mark gives 49, the code of the 1 key it
// shares. A key without a code gives 0.
TEST(VirtualKeyCode, MapsQtKeysAsWindowsDoes) {
    const KeyCodeCase cases[] = {
        {Qt::Key_A, false, 65},
        {Qt::Key_Z, false, 90},
        {Qt::Key_0, false, 48},
        {Qt::Key_9, false, 57},
        {Qt::Key_Space, false, 32},
        {Qt::Key_Return, false, 13},
        {Qt::Key_Enter, true, 13},
        {Qt::Key_Backspace, false, 8},
        {Qt::Key_Escape, false, 27},
        {Qt::Key_Delete, false, 46},
        {Qt::Key_Left, false, 37},
        {Qt::Key_Up, false, 38},
        {Qt::Key_Right, false, 39},
        {Qt::Key_Down, false, 40},
        {Qt::Key_Home, false, 36},
        {Qt::Key_Home, true, 36},
        {Qt::Key_Tab, false, 9},
        {Qt::Key_Shift, false, 16},
        {Qt::Key_0, true, 96},
        {Qt::Key_1, true, 97},
        {Qt::Key_9, true, 105},
        {Qt::Key_Asterisk, true, 106},
        {Qt::Key_Plus, true, 107},
        {Qt::Key_Minus, true, 109},
        {Qt::Key_Period, true, 110},
        {Qt::Key_Slash, true, 111},
        {Qt::Key_F1, false, 112},
        {Qt::Key_F11, false, 122},
        {Qt::Key_F12, false, 123},
        {Qt::Key_Comma, false, 188},
        {Qt::Key_Minus, false, 189},
        {Qt::Key_Exclam, false, 49},
        {Qt::Key_BracketLeft, false, 219},
        {Qt::Key_Apostrophe, false, 222},
        {Qt::Key_unknown, false, 0},
    };
    for (const KeyCodeCase& c : cases)
        EXPECT_EQ(VirtualKeyCode(c.qtKey, c.keypad), c.code)
            << "Qt key 0x" << std::hex << c.qtKey << (c.keypad ? " (keypad)" : "");
}

// One keystroke as the callbacks saw it.
struct Seen {
    // One keystroke can give several codes, since modifier keys report their own key-down.
    std::vector<std::uint16_t> codes;
    std::vector<char> characters;
};

// Shows a grid and a line edit in one window and gives the grid the focus. Both handlers record
// what arrives and then pass it to the test's own hook, if one is set. The hooks get the same
// reference as the handler, so clearing or changing a key in a hook reaches the grid.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        layout = new QVBoxLayout(&window);
        grid = new TStringGrid;
        other = new QLineEdit;
        // Adding the widgets to the layout makes the window their parent, which deletes them with
        // itself; the fixture's pointers do not own them.
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->OnKeyDown = [this](std::uint16_t& key) {
            // Recorded before the hook runs, so the list holds the original code even when the
            // hook replaces it.
            seen.codes.push_back(key);
            if (keyDown)
                keyDown(key);
        };
        grid->OnKeyPress = [this](char& key) {
            seen.characters.push_back(key);
            if (keyPress)
                keyPress(key);
        };
        window.show();
        // Keyboard focus takes effect only in an active window, so the fixture waits for
        // activation before it checks the focus. A failed ASSERT here keeps the test body from
        // running.
        QApplication::setActiveWindow(&window);
        grid->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(grid->hasFocus());
    }

    void Type(const char* text) {
        for (const char* p = text; *p; ++p)
            QTest::keyClick(grid, *p);
    }

    QWidget window;
    QVBoxLayout* layout = nullptr;
    TStringGrid* grid = nullptr;
    QLineEdit* other = nullptr;
    Seen seen;
    std::function<void(std::uint16_t&)> keyDown;
    std::function<void(char&)> keyPress;
};

struct KeystrokeCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::uint16_t code;
    // Empty when the keystroke must give a key-down but no character, as with Delete or the
    // arrows.
    std::optional<char> character;
};

// The key-down codes of a keystroke: QTest presses Shift and Ctrl first, as a
// person does, and each gives its own key-down.
std::vector<std::uint16_t> KeyDownCodes(const KeystrokeCase& c) {
    // Ctrl+Shift+A gives Shift, Control and then 65; the order has to match the order in which
    // QTest presses the modifiers.
    std::vector<std::uint16_t> codes;
    if (c.modifiers & Qt::ShiftModifier)
        codes.push_back(vk::Shift);
    if (c.modifiers & Qt::ControlModifier)
        codes.push_back(vk::Control);
    codes.push_back(c.code);
    return codes;
}

TEST_F(GridTest, EachKeystrokeGivesKeyDownThenItsCharacter) {
    // A control character is the low five bits of the key's code: T is 84, and 84 - 64 = 20 =
    // 0x14; the right bracket is 93 as a character and gives 29 = 0x1d. Ctrl turns Backspace into
    // 0x7f and Return into a line feed, leaves Space as it is and takes the character from the
    // digit 5.
    const KeystrokeCase cases[] = {
        {Qt::Key_E, Qt::NoModifier, 69, 'e'},
        {Qt::Key_5, Qt::NoModifier, 53, '5'},
        {Qt::Key_1, Qt::KeypadModifier, 97, '1'},
        {Qt::Key_Comma, Qt::NoModifier, 188, ','},
        {Qt::Key_Space, Qt::NoModifier, 32, ' '},
        {Qt::Key_Return, Qt::NoModifier, 13, '\r'},
        {Qt::Key_Backspace, Qt::NoModifier, 8, '\b'},
        {Qt::Key_Escape, Qt::NoModifier, 27, '\x1b'},
        {Qt::Key_Delete, Qt::NoModifier, 46, std::nullopt},
        {Qt::Key_Up, Qt::NoModifier, 38, std::nullopt},
        {Qt::Key_F5, Qt::NoModifier, 116, std::nullopt},
        // Ctrl: a letter gives its control character, as a Windows keyboard does.
        {Qt::Key_T, Qt::ControlModifier, 84, '\x14'},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, 65, '\x01'},
        {Qt::Key_Z, Qt::ControlModifier, 90, '\x1a'},
        {Qt::Key_BracketRight, Qt::ControlModifier, 221, '\x1d'},
        {Qt::Key_Backspace, Qt::ControlModifier, 8, '\x7f'},
        {Qt::Key_Return, Qt::ControlModifier, 13, '\n'},
        {Qt::Key_Space, Qt::ControlModifier, 32, ' '},
        {Qt::Key_5, Qt::ControlModifier, 53, std::nullopt},
    };
    keyDown = [](std::uint16_t& key) { key = 0; }; // consumed: the character still follows
    // Clearing the character keeps the grid from typing it, which is why the cell is still empty
    // at the end.
    keyPress = [](char& key) { key = 0; };
    for (const KeystrokeCase& c : cases) {
        seen = {};
        QTest::keyClick(grid, c.key, c.modifiers);
        EXPECT_EQ(seen.codes, KeyDownCodes(c)) << "key 0x" << std::hex << c.key;
        const std::vector<char> expected =
            c.character ? std::vector<char>{*c.character} : std::vector<char>{};
        EXPECT_EQ(seen.characters, expected) << "key 0x" << std::hex << c.key;
    }
    seen = {};
    // Given as a character, the capital comes without a Shift key-down, so 69 is the only code
    // while the character is still 'E'.
    QTest::keyClick(grid, 'E');
    EXPECT_EQ(seen.codes, std::vector<std::uint16_t>{69});
    EXPECT_EQ(seen.characters, std::vector<char>{'E'});
    EXPECT_EQ(grid->Cell(0, 0), "");
}

TEST_F(GridTest, ArrowsLeftToTheGridMoveOneCellWithoutWrapping) {
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(std::pair(grid->Col(), grid->Row()), std::pair(0, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(std::pair(grid->Col(), grid->Row()), std::pair(1, 1));
    // From (1, 1) four more steps each way would reach 5; the cursor has to stop at 2, the last
    // index of the three columns and rows.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
    }
    EXPECT_EQ(std::pair(grid->Col(), grid->Row()), std::pair(2, 2));
}

TEST_F(GridTest, ConsumedOrReplacedCodesSteerTheGridsNavigation) {
    keyDown = [](std::uint16_t& key) {
        if (key == vk::Down)
            key = 0;
        else if (key == vk::Left)
            key = vk::Right;
    };
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 0);
    // An unchanged Left would stay in column 0, so reaching column 1 shows that the grid acts on
    // the replaced code.
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->Col(), 1);
}

// What a character does depends on whether an edit is under way: the first one of an edit replaces
// the cell's text, later ones are appended. Moving the cursor, losing the focus and setting the
// text each end the edit, and the test goes through them in turn.
TEST_F(GridTest, LeftoverCharactersAreTypedIntoTheCurrentCell) {
    grid->SetCell(0, 0, "T");
    Type("xy");
    EXPECT_EQ(grid->Cell(0, 0), "xy"); // the first replaces, the next is appended
    // Space, Return and Escape do give characters, but none of them may be typed into the cell.
    Type(" ");
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(grid->Cell(0, 0), "xy");
    // The cursor comes back to the same cell, so comparing positions at the next key would miss
    // the move; without an ended edit the text would be "xyz".
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Left);
    Type("z");
    EXPECT_EQ(grid->Cell(0, 0), "z"); // the cursor left the cell: a new edit
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(grid->Cell(0, 0), "");
    Type("q");
    EXPECT_EQ(grid->Cell(0, 0), "q");
    other->setFocus(); // leaving the grid ends the edit
    grid->setFocus();
    // Had the edit survived the change of focus, this would give "qr".
    Type("r");
    EXPECT_EQ(grid->Cell(0, 0), "r");
    grid->SetCell(0, 0, "T"); // so does a text set anew
    Type("s");
    EXPECT_EQ(grid->Cell(0, 0), "s");
}

TEST_F(GridTest, LeftoverControlCharactersTypeNothingButCtrlHErases) {
    grid->SetCell(0, 0, "T");
    // Ctrl+E arrives as 0x05 and Ctrl+Backspace as 0x7f; neither is a printable letter nor the
    // Backspace character 0x08, so the text stays.
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(grid->Cell(0, 0), "T");
    // Ctrl+H is the Backspace character.
    QTest::keyClick(grid, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(grid->Cell(0, 0), "");
}

TEST_F(GridTest, ConsumedOrReplacedCharactersAreNotTypedAsIs) {
    // 'a' becomes 0 and is dropped; 'b' becomes 'K', and the grid types that instead.
    keyPress = [](char& key) { key = key == 'a' ? 0 : 'K'; };
    Type("ab");
    EXPECT_EQ(grid->Cell(0, 0), "K");
}

TEST_F(GridTest, ACharacterWhoseHandlerMovedTheCursorIsNotTyped) {
    // The handler places the letter itself and steps on, but leaves the character unconsumed. If
    // the grid still typed it, the letter would land in the next cell: after "AB" the stray 'B'
    // would show in column 2, which is why that cell is checked too.
    keyPress = [this](char& key) {
        grid->SetCell(grid->Col(), grid->Row(), std::string(1, key));
        grid->SetCol(grid->Col() + 1);
    };
    Type("AB");
    EXPECT_EQ(grid->Cell(0, 0), "A");
    EXPECT_EQ(grid->Cell(1, 0), "B");
    EXPECT_EQ(grid->Cell(2, 0), "");
}

// Qt uses Tab for moving the focus before the widget's normal key handling, so neither a code nor
// a character is recorded.
TEST_F(GridTest, TabMovesTheFocusOnWithoutReachingTheHandlers) {
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_TRUE(seen.codes.empty());
    EXPECT_TRUE(seen.characters.empty());
}

TEST_F(GridTest, MousePressSelectsTheCell) {
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(2, 1).center());
    EXPECT_EQ(std::pair(grid->Col(), grid->Row()), std::pair(2, 1));
    // The focus is taken away first, so the second click has to bring it back as well as select.
    // It hits the cell's top left pixel, which must already belong to that cell.
    other->setFocus();
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(0, 2).topLeft());
    EXPECT_EQ(std::pair(grid->Col(), grid->Row()), std::pair(0, 2));
    EXPECT_TRUE(grid->hasFocus());
}

// A copy of what one draw call received, kept for checking after the painting is over.
struct Painted {
    int col, row;
    QRect rect;
    TGridDrawState state;
};

// repaint() paints before it returns, so the list is complete when it is handed back; the widget
// must be visible for that. The handler refers to a local variable and is therefore removed before
// the function ends.
std::vector<Painted> PaintAll(TStringGrid& grid) {
    std::vector<Painted> painted;
    grid.OnDrawCell = [&](QPainter&, int col, int row, const QRect& rect,
                          const TGridDrawState& state) {
        painted.push_back({col, row, rect, state});
    };
    grid.repaint();
    grid.OnDrawCell = nullptr;
    return painted;
}

TEST_F(GridTest, EveryCellIsPaintedByTheOwnerFocusedOnlyOnTheCurrentCell) {
    grid->SetColCount(4);
    grid->SetRowCount(4);
    // The grid has grown to four columns and rows; it needs its full size, as cells outside the
    // widget's area could not be counted on to be painted.
    grid->setFixedSize(grid->sizeHint());
    grid->SetCol(3);
    grid->SetRow(1);
    const std::vector<Painted> painted = PaintAll(*grid);
    ASSERT_EQ(painted.size(), 16u);
    for (const Painted& p : painted) {
        const bool current = p.col == 3 && p.row == 1;
        // Cells are 40 pixels wide and high and stand 41 apart because of the line between them:
        // column 3 starts at x = 123.
        EXPECT_EQ(p.rect, QRect(p.col * 41, p.row * 41, 40, 40));
        EXPECT_EQ(p.state.Focused, current) << p.col << "," << p.row;
        EXPECT_EQ(p.state.Selected, current) << p.col << "," << p.row;
        EXPECT_FALSE(p.state.Fixed);
    }
    other->setFocus();
    for (const Painted& p : PaintAll(*grid))
        EXPECT_FALSE(p.state.Focused) << p.col << "," << p.row;
}

TEST(StringGrid, CountsStayInThreeToFiveAndCellsKeepTheirTexts) {
    TStringGrid grid;
    EXPECT_EQ(grid.font().family(), "Arial");
    EXPECT_EQ(grid.font().pixelSize(), 31);
    grid.SetCell(1, 2, "B");
    grid.SetCol(2);
    grid.SetRow(2);
    grid.SetColCount(5);
    // Out-of-range counts are brought to the nearest bound: 9 rows become 5, and further down 1
    // row becomes 3.
    grid.SetRowCount(9);
    EXPECT_EQ(std::pair(grid.ColCount(), grid.RowCount()), std::pair(5, 5));
    EXPECT_EQ(grid.Cell(1, 2), "B");
    EXPECT_EQ(grid.Cell(4, 4), "");
    grid.SetCol(4);
    // The cursor stood in column 4, which no longer exists, so it moves to the last remaining
    // column, 2.
    grid.SetColCount(3);
    grid.SetRowCount(1);
    EXPECT_EQ(std::pair(grid.ColCount(), grid.RowCount()), std::pair(3, 3));
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(2, 2));
    EXPECT_EQ(grid.Cell(1, 2), "B");
    // With three columns, index 3 is outside: the cursor stays in column 2, the text is not
    // stored, and reading that cell gives an empty string.
    grid.SetCol(3);
    grid.SetCell(3, 0, "X");
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Cell(3, 0), "");
}

TEST(StringGrid, FullyVisibleCellsCountTheirGridLines) {
    TStringGrid grid;
    grid.SetColCount(5);
    // One pixel short of five columns: the fifth cell itself would fit, but its grid line would
    // not, so it does not count as fully visible.
    grid.resize(5 * 41 - 1, 3 * 41);
    EXPECT_EQ(grid.VisibleColCount(), 4);
    EXPECT_EQ(grid.VisibleRowCount(), 3);
    // The height now has room for five rows, yet the grid has just three, and the visible count
    // cannot exceed them.
    grid.resize(5 * 41, 5 * 41);
    EXPECT_EQ(grid.VisibleColCount(), 5);
    EXPECT_EQ(grid.VisibleRowCount(), 3);
}

} // namespace
