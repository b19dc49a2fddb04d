/*
 * Answers the printer dialog from a queue. Every call first switches the printer to PDF output and
 * records the title, page size and shown calibration, then takes the next answer.
 */
#include "output/widgets/PrinterDialogScripted.h"

#include <QPrinter>

bool PrinterDialogScripted::exec(QPrinter& printer, PrintSettings& settings, QWidget*)
{
    // Set before the key is read, so the recorded calibration is the one kept for the PDF file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    calls.append(
        { printer.docName(), printer.pageLayout().pageSize(), settings.calibrationOf(printerKey(printer)) });
    if (answers_.isEmpty())
        return false;
    const Answer answer = answers_.takeFirst();
    if (!answer.accept)
        return false;
    printer.setOutputFileName(answer.pdfFile);
    printer.setCopyCount(answer.copies);
    // Only the fields an answer sets overwrite the settings.
    if (answer.calibration)
        settings.calibrations.insert(printerKey(printer), *answer.calibration);
    if (answer.cropMarks)
        settings.cropMarks = *answer.cropMarks;
    return true;
}
