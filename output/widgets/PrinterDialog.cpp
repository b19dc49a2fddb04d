/*
 * Maps a printer to its calibration key, so every PDF output shares one key whatever its file
 * name.
 */
#include "output/widgets/PrinterDialog.h"

#include <QPrinter>

QString printerKey(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("PDF file");
    return printer.printerName();
}
