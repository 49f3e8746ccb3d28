#include "print/puzzle_sheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace {

// Proportions of a puzzle's area, as parts of its height.
constexpr double kNumberHeight = 0.09;
constexpr double kPoolHeight = 0.10;
constexpr double kSmallTypeHeight = 0.05;
// A page's foot, with its number, as a part of the page's height.
constexpr double kFootHeight = 0.04;
// The space around each puzzle of a book page, as a part of its cell's side.
constexpr double kPadding = 0.06;

const QColor kHintShade(225, 225, 225);

QFont TextFont(double pixelHeight, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(pixelHeight)));
    font.setBold(bold);
    return font;
}

// A font for text in one line of box: as high as the box allows, smaller when
// the text would be wider than the box.
QFont FittingFont(const QString& text, const QRectF& box, bool bold = false) {
    QFont font = TextFont(box.height() * 0.8, bold);
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > box.width() && width > 0)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * box.width() / width)));
    return font;
}

void DrawLine(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment align,
              bool bold = false) {
    painter.setFont(FittingFont(text, box, bold));
    painter.drawText(box, static_cast<int>(align | Qt::AlignVCenter), text);
}

// The square grid of size x size cells, as large as box allows, centred at its
// top; letters row by row, "." for an empty cell; shaded: the cells of hints.
void DrawGrid(QPainter& painter, const QRectF& box, int size, const std::string& letters,
              const std::string& shaded) {
    const double side = std::min(box.width(), box.height());
    const double cell = side / size;
    const QRectF grid(box.left() + (box.width() - side) / 2, box.top(), side, side);
    painter.save();
    painter.setPen(QPen(Qt::black, std::max(1.0, cell / 40)));
    painter.setFont(TextFont(cell * 0.6, true));
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const QRectF square(grid.left() + c * cell, grid.top() + r * cell, cell, cell);
            const auto at = static_cast<std::size_t>(r * size + c);
            if (at < shaded.size() && shaded[at] != '.')
                painter.fillRect(square, kHintShade);
            painter.drawRect(square);
            if (at < letters.size() && letters[at] != '.')
                painter.drawText(square, Qt::AlignCenter, QString(QLatin1Char(letters[at])));
        }
    }
    painter.restore();
}

// The band of area for the number and what is left below it.
QRectF NumberBand(const QRectF& area, const PrintedPuzzle& puzzle, QPainter& painter) {
    if (puzzle.Number <= 0)
        return area;
    const QRectF band(area.left(), area.top(), area.width(), area.height() * kNumberHeight);
    DrawLine(painter, band, QString::number(puzzle.Number) + QLatin1Char('.'), Qt::AlignLeft, true);
    return area.adjusted(0, band.height(), 0, 0);
}

QString LevelAndCode(const PrintedPuzzle& puzzle) {
    QString level = QString::fromStdString(puzzle.Level);
    if (!level.isEmpty())
        level[0] = level[0].toUpper();
    const QString code = QString::fromStdString(puzzle.Code);
    if (level.isEmpty() || code.isEmpty())
        return level + code;
    return level + QStringLiteral("   ") + code;
}

// The rectangle of one of columns x rows equal cells of box, numbered row by
// row from 0, less its padding.
QRectF CellOf(const QRectF& box, int columns, int rows, int index) {
    const double width = box.width() / columns;
    const double height = box.height() / rows;
    const QRectF cell(box.left() + (index % columns) * width,
                      box.top() + (index / columns) * height, width, height);
    const double pad = std::min(width, height) * kPadding;
    return cell.adjusted(pad, pad, -pad, -pad);
}

// The page less its foot, after the foot shows the page's number.
QRectF NumberedPage(QPainter& painter, const QRectF& page, int number) {
    const double foot = page.height() * kFootHeight;
    const QRectF footBox(page.left(), page.bottom() - foot, page.width(), foot * 0.6);
    DrawLine(painter, footBox, QString::number(number), Qt::AlignHCenter);
    return page.adjusted(0, 0, 0, -foot);
}

// Draws pages of items, perPage to a page in a grid of columns x rows, each by
// draw; the page numbers count on from page; returns the next page number.
int DrawPages(QPainter& painter, const QRectF& page, const std::vector<PrintedPuzzle>& puzzles,
              int columns, int rows, int pageNumber, const NextPage& nextPage,
              void (*draw)(QPainter&, const QRectF&, const PrintedPuzzle&)) {
    const std::size_t perPage = static_cast<std::size_t>(columns * rows);
    for (std::size_t first = 0; first < puzzles.size(); first += perPage) {
        if (pageNumber > 1)
            nextPage();
        const QRectF body = NumberedPage(painter, page, pageNumber++);
        for (std::size_t i = first; i < std::min(puzzles.size(), first + perPage); ++i)
            draw(painter, CellOf(body, columns, rows, static_cast<int>(i - first)), puzzles[i]);
    }
    return pageNumber;
}

} // namespace

void DrawPuzzle(QPainter& painter, const QRectF& area, const PrintedPuzzle& puzzle) {
    painter.save();
    const QRectF below = NumberBand(area, puzzle, painter);
    const double poolHeight = area.height() * kPoolHeight;
    const double smallHeight = area.height() * kSmallTypeHeight;
    const QRectF gridBox(below.left(), below.top(), below.width(),
                         below.height() - poolHeight - smallHeight);
    DrawGrid(painter, gridBox, puzzle.Size, puzzle.Grid, puzzle.Grid);
    const double side = std::min(gridBox.width(), gridBox.height());
    const QRectF poolBox(below.left(), gridBox.top() + side + poolHeight * 0.2, below.width(),
                         poolHeight * 0.7);
    DrawLine(painter, poolBox, QString::fromStdString(SpacedLetters(puzzle.Pool)),
             Qt::AlignHCenter);
    const QRectF smallBox(below.left(), poolBox.bottom() + poolHeight * 0.1, below.width(),
                          smallHeight);
    DrawLine(painter, smallBox, LevelAndCode(puzzle), Qt::AlignHCenter);
    painter.restore();
}

void DrawAnswer(QPainter& painter, const QRectF& area, const PrintedPuzzle& puzzle) {
    painter.save();
    const QRectF below = NumberBand(area, puzzle, painter);
    DrawGrid(painter, below, puzzle.Size, puzzle.Solution, puzzle.Grid);
    painter.restore();
}

void DrawSheet(QPainter& painter, const QRectF& page, const PrintedPuzzle& puzzle, bool withAnswer,
               const NextPage& nextPage) {
    // The puzzle takes the page's upper part, so that the grid is a grid's size
    // rather than a page's.
    const QRectF area(page.left(), page.top(), page.width(), page.height() * 0.75);
    DrawPuzzle(painter, area, puzzle);
    if (!withAnswer || puzzle.Solution.empty())
        return;
    nextPage();
    const QRectF answerArea(page.left(), page.top(), page.width(), page.height() * 0.5);
    DrawLine(painter, QRectF(answerArea.topLeft(), QSizeF(page.width(), page.height() * 0.05)),
             QStringLiteral("Answer"), Qt::AlignLeft, true);
    DrawAnswer(painter, answerArea.adjusted(0, page.height() * 0.07, 0, 0), puzzle);
}

BookLayout BookLayoutFor(int size) {
    switch (size) {
    case 5:
        return {2, 2, 3, 4};
    case 4:
        return {2, 3, 3, 4};
    default:
        return {3, 3, 4, 5};
    }
}

void DrawBook(QPainter& painter, const QRectF& page, const std::vector<PrintedPuzzle>& puzzles,
              const NextPage& nextPage) {
    if (puzzles.empty())
        return;
    const BookLayout layout = BookLayoutFor(puzzles.front().Size);
    const int answersFrom = DrawPages(painter, page, puzzles, layout.PuzzleColumns,
                                      layout.PuzzleRows, 1, nextPage, DrawPuzzle);
    DrawPages(painter, page, puzzles, layout.AnswerColumns, layout.AnswerRows, answersFrom,
              nextPage, DrawAnswer);
}
