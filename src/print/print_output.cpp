#include "print/print_output.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

#include "print/puzzle_sheet.h"
#include "util/message_text.h"
#include "util/safe_save.h"

namespace {

// The margin of every page, in millimetres.
constexpr double kMarginMm = 15;
// Pictures are drawn at this resolution, in dots per inch.
constexpr int kPictureDpi = 150;
constexpr double kMmPerInch = 25.4;

const char* const kCreator = "Tessel";

std::string Extension(const std::string& file) {
    const std::size_t dot = file.find_last_of('.');
    const std::size_t slash = file.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    std::string extension = file.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

QPageSize PageSizeOf(Paper paper) {
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

// The area a painter on a paged device draws in: its printable rectangle,
// whose top-left corner is the painter's origin.
QRectF PageArea(const QPagedPaintDevice& device) {
    return QRectF(0, 0, device.width(), device.height());
}

void SetUpPdf(QPdfWriter& writer, Paper paper, const std::string& title) {
    writer.setCreator(QString::fromLatin1(kCreator));
    writer.setTitle(QString::fromStdString(title));
    writer.setPageSize(PageSizeOf(paper));
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                          QPageLayout::Millimeter);
}

// Paths quoted in messages are shortened, as everywhere in the program.
std::string CannotWrite(const std::string& file) {
    return "cannot write \"" + Shortened(file) + "\"";
}

int SheetPages(const PrintedPuzzle& puzzle, bool withAnswer) {
    return withAnswer && !puzzle.Solution.empty() ? 2 : 1;
}

// A picture of a sheet: its pages, A4 at the picture resolution, one below the
// other on white, drawn by painter once it has begun on the picture's device.
class SheetPicture {
public:
    SheetPicture(const PrintedPuzzle& puzzle, bool withAnswer)
        : puzzle_(puzzle), withAnswer_(withAnswer),
          page_(PageSizeOf(Paper::A4).sizePixels(kPictureDpi)),
          pages_(SheetPages(puzzle, withAnswer)) {}

    QSize Size() const { return QSize(page_.width(), page_.height() * pages_); }

    void Draw(QPainter& painter) const {
        painter.fillRect(QRect(QPoint(0, 0), Size()), Qt::white);
        const double margin = kMarginMm / kMmPerInch * kPictureDpi;
        const QRectF area =
            QRectF(QPointF(0, 0), QSizeF(page_)).adjusted(margin, margin, -margin, -margin);
        DrawSheet(painter, area, puzzle_, withAnswer_,
                  [&painter, this] { painter.translate(0, page_.height()); });
    }

private:
    const PrintedPuzzle& puzzle_;
    const bool withAnswer_;
    const QSize page_;
    const int pages_;
};

// Writes a file as a whole or not at all: what write puts into the temporary
// file that QSaveFile keeps beside it replaces the file only when all went well.
// QSaveFile would rename that file over a device or a named pipe as well, so
// such a place is refused first, as every other save of the program refuses it.
template <typename Write>
std::optional<std::string> WriteWholeFile(const std::string& file, const Write& write) {
    std::string reason;
    if (!SaveTarget(file, reason))
        return CannotWrite(file) + ": " + reason;
    QSaveFile out(QString::fromStdString(file));
    if (out.open(QIODevice::WriteOnly) && write(out) && out.commit())
        return std::nullopt;
    // The file's own reason (no such folder, no room left), when it gave one.
    if (out.error() == QFileDevice::NoError)
        return CannotWrite(file);
    return CannotWrite(file) + ": " + out.errorString().toStdString();
}

std::optional<std::string> ExportPng(const std::string& file, const SheetPicture& picture) {
    QImage image(picture.Size(), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(kPictureDpi / kMmPerInch * 1000 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.Draw(painter);
    }
    return WriteWholeFile(file, [&image](QSaveFile& out) { return image.save(&out, "PNG"); });
}

std::optional<std::string> ExportSvg(const std::string& file, const SheetPicture& picture) {
    return WriteWholeFile(file, [&picture](QSaveFile& out) {
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(picture.Size());
        svg.setViewBox(QRect(QPoint(0, 0), picture.Size()));
        svg.setResolution(kPictureDpi);
        svg.setTitle(QString::fromLatin1(kCreator));
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        picture.Draw(painter);
        return painter.end();
    });
}

std::optional<std::string> ExportPdf(const std::string& file, const PrintedPuzzle& puzzle,
                                     bool withAnswer) {
    return WriteWholeFile(file, [&puzzle, withAnswer](QSaveFile& out) {
        QPdfWriter writer(&out);
        SetUpPdf(writer, Paper::A4, "Tessel puzzle");
        return PrintSheet(writer, puzzle, withAnswer);
    });
}

} // namespace

bool PrintSheet(QPagedPaintDevice& device, const PrintedPuzzle& puzzle, bool withAnswer) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    DrawSheet(painter, PageArea(device), puzzle, withAnswer, [&device] { device.newPage(); });
    return painter.end();
}

std::optional<std::string> ExportSheet(const std::string& file, const PrintedPuzzle& puzzle,
                                       bool withAnswer) {
    const std::string extension = Extension(file);
    if (extension == "pdf")
        return ExportPdf(file, puzzle, withAnswer);
    const SheetPicture picture(puzzle, withAnswer);
    if (extension == "svg")
        return ExportSvg(file, picture);
    if (extension == "png")
        return ExportPng(file, picture);
    return "a puzzle is exported as .pdf, .svg or .png, not \"" + Shortened(file) + "\"";
}

std::optional<std::string> WriteBookPdf(const std::string& file,
                                        const std::vector<PrintedPuzzle>& puzzles, Paper paper) {
    return WriteWholeFile(file, [&puzzles, paper](QSaveFile& out) {
        QPdfWriter writer(&out);
        SetUpPdf(writer, paper, "Tessel puzzles");
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        DrawBook(painter, PageArea(writer), puzzles, [&writer] { writer.newPage(); });
        return painter.end();
    });
}
