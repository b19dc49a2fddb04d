#pragma once

#include "output/PrintSettings.h"

#include <QString>

class QPrinter;
class QWidget;

// The printer dialog: the user picks the printer (or a PDF file), the
// paper and the number of copies, and, on its options page, the chosen
// printer's calibration and the crop marks. The editor shows the platform's
// dialog; tests answer it themselves.
class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;
    // Shows the dialog for `printer`, whose job title and paper are set.
    // On OK the printer is set up as chosen and `settings` holds the chosen
    // printer's calibration (under printerKey) and the crop marks; false,
    // with `settings` untouched, when the user cancels.
    virtual bool exec(QPrinter& printer, PrintSettings& settings, QWidget* parent) = 0;
};

// The name a printer's calibration is kept under: the printer's own name,
// or one name for every PDF file.
QString printerKey(const QPrinter& printer);
