#include "output/widgets/QtSheetPrinter.h"

#include "base/Rounding.h"
#include "output/PrintSettings.h"
#include "output/widgets/PrinterDialog.h"
#include "platform/Bitmap24.h"

#include <QPageLayout>

#include <algorithm>

namespace {

// Resolutions above this only make the sheet bitmap larger: the print
// system rasterises it for the printer's own dots.
constexpr int kMostPrintDpi = 600;
// A PDF file is drawn at a printer's resolution.
constexpr int kPdfPrintDpi = 300;

QPageLayout paperLayout(const PaperInches& paper)
{
    const double shorter = std::min(paper.width, paper.height), longer = std::max(paper.width, paper.height);
    return QPageLayout(QPageSize(QSizeF(shorter, longer), QPageSize::Inch),
        paper.width > paper.height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

QtSheetPrinter::QtSheetPrinter(
    PrinterDialog& dialog, PrintSettings& settings, PaperInches paper, QWidget* parent)
    : dialog_(dialog)
    , settings_(settings)
    , parent_(parent)
{
    if (paper.width > 0 && paper.height > 0)
        printer_.setPageLayout(paperLayout(paper));
}

QtSheetPrinter::~QtSheetPrinter()
{
    if (painter_.isActive())
        painter_.end();
}

bool QtSheetPrinter::choose(const QString& title)
{
    printer_.setDocName(title);
    if (!dialog_.exec(printer_, settings_, parent_) || printer_.copyCount() < 1)
        return false;
    printer_.setDocName(title);
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        // A file has no unprintable border.
        printer_.setPageMargins(QMarginsF());
        printer_.setResolution(kPdfPrintDpi);
    } else if (printer_.resolution() > kMostPrintDpi) {
        printer_.setResolution(kMostPrintDpi);
    }
    return true;
}

bool QtSheetPrinter::begin()
{
    if (!painter_.begin(&printer_))
        return false;
    // The print system gets the sheet without JPEG's blur on lines and text.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    return true;
}

SheetPrinter::Setup QtSheetPrinter::setup() const
{
    const int dpi = printer_.resolution();
    const QPageLayout layout = printer_.pageLayout();
    const QRect paper = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    Setup s;
    s.device = { double(dpi), double(dpi), printable.left() - paper.left(), printable.top() - paper.top(),
        paper.width(), paper.height() };
    const PrinterCalibration c = settings_.calibrationOf(printerKey(printer_));
    s.calibration = { roundEven(c.offsetXMm / 25.4 * dpi), roundEven(c.offsetYMm / 25.4 * dpi) };
    s.options.cropMarks = settings_.cropMarks;
    return s;
}

void QtSheetPrinter::sendTile(QPoint at, const Bitmap24& tile)
{
    painter_.drawImage(at, tile.image());
}

bool QtSheetPrinter::end()
{
    return painter_.end();
}

void QtSheetPrinter::abort()
{
    printer_.abort();
    if (painter_.isActive())
        painter_.end();
}

int QtSheetPrinter::sheets() const
{
    // Printers make their copies themselves; a file gets one page per copy.
    const bool fileOrPlain
        = printer_.outputFormat() == QPrinter::PdfFormat || !printer_.supportsMultipleCopies();
    return fileOrPlain ? printer_.copyCount() : 1;
}

void QtSheetPrinter::nextSheet()
{
    printer_.newPage();
}
